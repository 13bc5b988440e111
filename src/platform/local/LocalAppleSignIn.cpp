/*
 * Imitates Sign in with Apple using test people chosen on a sheet, and the server call that
 * revokes a sign-in. Login leads through the sheet to Authorize, which remembers the person in the
 * device database. Results then wait in a list until Update runs them, so the game has to keep
 * calling Update to hear anything. Revocation clears the same record, which makes the next sign-in
 * count as a first one again.
 */
#include "platform/local/LocalAppleSignIn.h"

#include <utility>

#include "engine/core/Guard.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/http/Url.h"
#include "platform/local/DeviceDatabase.h"

namespace platform::local {
namespace {

// One key for each person, so revoking one leaves the others signed in.
std::string AuthorizedKey(const TestPerson& person) {
    return "apple.authorized." + person.Id(LoginProvider::Apple);
}

}  // namespace

bool LocalAppleSignIn::IsSupported() const {
    return Get<Device>().Kind() == PlatformKind::IPhone;
}

void LocalAppleSignIn::Update() {
    // The list is emptied before the answers run. One that starts another login may add to it
    // without disturbing this loop, and its result waits for a later Update.
    for (const auto& answer : std::exchange(arrived_, {})) engine::Guarded(answer);
}

void LocalAppleSignIn::Login(LoginOptions options, engine::Callback<const Credential&> onCredential,
                             engine::Callback<const std::string&> onError) {
    if (!IsSupported() || Fails()) return AnswerInUpdate([onError] { onError("Sign in with Apple is unavailable"); });

    Sheet sheet{
        .notice = "Test sign-in: no real account is used",
        .title = "Sign in with Apple",
        .message = "Who would you like to sign in as?",
        .choices = LoginChoices(),
    };
    // Options and callbacks are captured by copy, because Login has returned by the time a choice
    // is made.
    auto onChoice = [this, options, onCredential, onError](const std::string& choice) {
        const TestPerson* person = TestPerson::FromSheetChoice(choice);
        // A choice that names no test person, such as closing the sheet, counts as cancelling.
        if (!person) return AnswerInUpdate([onError] { onError("The sign-in was cancelled"); });
        // Authorize runs now, while the capture is built, so the person is already on record when
        // the credential arrives.
        AnswerInUpdate([onCredential, credential = Authorize(*person, options)] { onCredential(credential); });
    };
    Get<SheetPresenter>().Show(std::move(sheet), {this, std::move(onChoice)});
}

bool LocalAppleSignIn::IsAuthorized(const TestPerson& person) const {
    return !database_.Get(AuthorizedKey(person)).empty();
}

void LocalAppleSignIn::Revoke(const TestPerson& person) {
    // An empty text stands for no authorization, as IsAuthorized tests for emptiness; no row has
    // to be deleted.
    database_.Set(AuthorizedKey(person), "");
}

AppleSignIn::Credential LocalAppleSignIn::Authorize(const TestPerson& person, LoginOptions options) {
    // This must be read before the next line sets the record. The first sign-in gives the name and
    // email if they were asked for; a second gives both empty, so the game has to keep them from
    // the first.
    const bool isFirst = !IsAuthorized(person);
    database_.Set(AuthorizedKey(person), "1");
    return {
        .userId = person.appleId,
        .identityToken = person.NewToken(LoginProvider::Apple),
        .fullName = isFirst && options.includeFullName ? person.FullName() : "",
        .email = isFirst && options.includeEmail ? person.email : "",
    };
}

// Two stages: Answer decides when the result arrives, and Update decides when the game hears it.
void LocalAppleSignIn::AnswerInUpdate(std::function<void()> answer) {
    Answer([this, answer = std::move(answer)] { arrived_.push_back(answer); });
}

// The form must carry the expected client_id and a client_secret that is not empty; otherwise the
// reply is status 400 and nothing is revoked.
void LocalAppleRevocation::Serve(const HttpRequest& request, Reply reply) {
    const HttpFields form = DecodeForm(request.body);
    if (FieldValue(form, "client_id") != clientId_ || FieldValue(form, "client_secret").empty()) {
        return reply({kHttpBadRequest, R"({"error":"invalid_client"})"});
    }
    // A token that is unknown is as good as revoked.
    if (const auto* person = TestPerson::FromToken(LoginProvider::Apple, FieldValue(form, "token"))) {
        // Clears the record that Authorize wrote, through the same sign-in object, so IsAuthorized
        // is false at once.
        signIn_.Revoke(*person);
    }
    reply({.status = kHttpOk});
}

}  // namespace platform::local
