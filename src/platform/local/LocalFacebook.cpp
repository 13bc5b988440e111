/*
 * Plays Facebook for the test persons. The login is an optional token, whose person and
 * permissions are also written to the device database, so that the constructor of the next run can
 * restore them. Refreshing, graph requests and dialogs first ask `Refusal` for a reason to fail,
 * and hand out their results through `Answer`. The dialogs share `ShowDialog`, which turns the
 * choice on a sheet into a result. App requests live in memory only, and end with the run.
 */
#include "platform/local/LocalFacebook.h"

#include <iterator>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/backend/Wire.h"
#include "platform/http/Url.h"
#include "platform/local/DeviceDatabase.h"

namespace platform::local {
namespace {

using Json = nlohmann::json;

constexpr auto kProvider = LoginProvider::Facebook;
/// Holds the person's id and then the permissions, between blanks. The token is not kept: each run is given its own.
constexpr const char* kLoginKey = "facebook.login";
constexpr const char* kNotice = "Test Facebook: nothing leaves this computer";
constexpr const char* kNotLoggedIn = "Nobody is logged in to Facebook";

Facebook::GraphResult Failure(std::string error) {
    return {{std::move(error)}};
}

// The raw text carries the whole answer, the dictionary only its top-level strings. For
// {"success": true} the dictionary stays empty, as true is not a string.
Facebook::GraphResult Success(const Json& answer) {
    Facebook::GraphResult result{.rawText = wire::Write(answer)};
    for (const auto& [name, value] : answer.items()) {
        if (value.is_string()) result.dictionary[name] = value;
    }
    return result;
}

Json Mention(const TestPerson& person) {
    return {{"id", person.facebookId}, {"name", person.FullName()}};
}

// Without a field list the answer is the id and the name. With one it is the id and whichever
// fields are known: "name,birthday" gives id and name, and drops birthday without an error. Names
// must match exactly, so a blank after a comma spoils the one that follows it.
Json Profile(const TestPerson& person, const std::string& fields, bool withEmail) {
    if (fields.empty()) return Mention(person);
    Json known = Mention(person);
    known["first_name"] = person.firstName;
    known["last_name"] = person.lastName;
    if (withEmail) known["email"] = person.email;

    Json profile{{"id", person.facebookId}};
    std::istringstream names(fields);
    for (std::string name; std::getline(names, name, ',');) {
        if (known.contains(name)) profile[name] = known[name];
    }
    return profile;
}

// The drawing keeps to a view box of 50 by 50, so only the outer size depends on the type: 200 for
// "large", 100 for "normal", and 50 for all else, no type included.
engine::Sprite Portrait(const std::string& type) {
    const int pixels = type == "large" ? 200 : type == "normal" ? 100 : 50;
    return engine::Sprite::FromSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 50 50">)"
                    R"(<rect width="50" height="50" fill="#2440a8"/><circle cx="25" cy="19" r="9" fill="#fbf6e9"/>)"
                    R"(<path d="M7 50C7 25 43 25 43 50Z" fill="#fbf6e9"/></svg>)",
                    pixels));
}

}  // namespace

// The first word of the stored login is the id, and each further one a permission: "123 email
// user_friends" restores two permissions. Without a test person of that id, `token_` stays empty.
LocalFacebook::LocalFacebook(DeviceDatabase& database) : database_(database) {
    std::istringstream login(database.Get(kLoginKey));
    std::string id;
    login >> id;
    if (const TestPerson* person = TestPerson::FromId(kProvider, id)) {
        token_ = {person->NewToken(kProvider), id, {std::istream_iterator<std::string>(login), {}}};
    }
}

void LocalFacebook::Initialize(engine::Callback<> onComplete, engine::Callback<bool> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    // Offline, `Fails` is not even asked, so that a missing connection alone cannot make this
    // fail.
    const bool fails = Get<Device>().IsInternetReachable() && Fails();
    Answer([this, fails, onComplete] {
        // A repeat that fails does not undo an earlier success. The callback carries no outcome;
        // the caller finds it in `IsInitialized`.
        initialized_ = initialized_ || !fails;
        onComplete();
    });
}

std::optional<Facebook::AccessToken> LocalFacebook::CurrentAccessToken() const {
    // Hides a restored login until initialising has succeeded.
    return initialized_ ? token_ : std::nullopt;
}

void LocalFacebook::RefreshCurrentAccessToken(engine::Callback<const TokenResult&> onResult) {
    // The token is filled in even when the request is refused. A refusal takes precedence over the
    // error for a missing login.
    TokenResult result{{Refusal()}, CurrentAccessToken()};
    if (result.error.empty() && !result.accessToken) result.error = kNotLoggedIn;
    Answer([onResult, result] { onResult(result); });
}

void LocalFacebook::LogInWithReadPermissions(std::vector<std::string> permissions,
                                             engine::Callback<const TokenResult&> onResult) {
    // Noted before the sheet opens, so it also tells of logins that are refused or cancelled.
    requestedPermissions_ = permissions;
    Sheet sheet{
        .title = "Log in with Facebook",
        .message = "Who would you like to log in as?",
        .choices = LoginChoices(),
    };
    ShowDialog<TokenResult>(std::move(sheet), onResult, [this, permissions](const auto& choice, auto& result) {
        // The dereference relies on the choice naming a test person. `ShowDialog` does not pass
        // cancelling on to here.
        const TestPerson& person = *TestPerson::FromSheetChoice(choice);
        std::set granted(permissions.begin(), permissions.end());
        // The same person keeps what was granted before: a token with "email" that asks for
        // "user_friends" ends up with both. Another person gets just what is asked for now. The
        // set drops duplicates.
        if (token_ && token_->userId == person.facebookId) {
            granted.insert(token_->permissions.begin(), token_->permissions.end());
        }
        LogInAs(person, {granted.begin(), granted.end()});
        result.accessToken = token_;
    });
}

// Replaces the token and the stored login together, which must stay in step. The constructor
// splits the stored text at blanks, so a permission must not contain one.
void LocalFacebook::LogInAs(const TestPerson& person, const std::vector<std::string>& permissions) {
    token_ = {person.NewToken(kProvider), person.facebookId, permissions};
    database_.Set(kLoginKey, fmt::format("{} {}", person.facebookId, fmt::join(permissions, " ")));
}

void LocalFacebook::LogOut() {
    token_.reset();
    database_.Set(kLoginKey, "");
}

void LocalFacebook::Graph(std::string path, GraphMethod method, engine::Callback<const GraphResult&> onResult) {
    const std::string refusal = Refusal();
    // `Query` runs right here, while the lambda is made. A deletion therefore takes effect at
    // once, and the answer shows the state at the time of the call.
    Answer([onResult, result = refusal.empty() ? Query(path, method) : Failure(refusal)] { onResult(result); });
}

void LocalFacebook::ShowAppRequestDialog(AppRequestDialog dialog, engine::Callback<const AppRequestResult&> onResult) {
    // One list serves both the number on the button and the result, so they agree. With the three
    // default friends the button reads "Invite 3 friends".
    const auto recipients = dialog.recipients.empty() ? invitableFriends : dialog.recipients;
    Sheet sheet{
        .title = dialog.title,
        .message = dialog.message,
        .choices = {{Sheet::kConfirm, fmt::format("Invite {} friends", recipients.size())}, {Sheet::kCancel, "Cancel"}},
    };
    ShowDialog<AppRequestResult>(std::move(sheet), onResult,
                                 [recipients](const auto&, auto& result) { result.recipients = recipients; });
}

void LocalFacebook::ShowFeedShareDialog(std::string, std::string link, engine::Callback<const ShareResult&> onResult) {
    Sheet sheet{
        .title = "Share on Facebook",
        .message = std::move(link),
        .choices = {{Sheet::kConfirm, "Post"}, {Sheet::kCancel, "Cancel"}},
    };
    // Posts and app requests draw on one counter, so their ids do not clash within a run.
    ShowDialog<ShareResult>(std::move(sheet), onResult,
                            [this](const auto&, auto& result) { result.postId = std::to_string(++lastObjectId_); });
}

std::string LocalFacebook::ReceiveAppRequest(std::string message) {
    appRequests_.push_back(
        {std::to_string(++lastObjectId_), std::move(message), wire::FormatTime(engine::Clock::UtcNow())});
    return appRequests_.back().id;
}

// When refused, it answers without a sheet and without hiding the game. Otherwise the game is told
// false before the sheet shows, and true as soon as a choice is made. `onHideGame_` comes from
// `Initialize`, and is not called before that, since `Refusal` turns down whatever comes before
// initialising has succeeded.
template <class DialogResult>
void LocalFacebook::ShowDialog(Sheet sheet, engine::Callback<const DialogResult&> onResult,
                               std::function<void(const std::string&, DialogResult&)> accept) {
    if (DialogResult refused{{Refusal()}}; refused.Failed()) return Answer([onResult, refused] { onResult(refused); });

    auto onChoice = [this, onResult, accept = std::move(accept)](const std::string& choice) {
        onHideGame_(true);
        DialogResult result;
        result.cancelled = choice == Sheet::kCancel;
        // Cancelling skips `accept`, so the token and the id counter stay as they were.
        if (!result.cancelled) accept(choice, result);
        Answer([onResult, result] { onResult(result); });
    };
    sheet.notice = kNotice;
    onHideGame_(false);
    Get<SheetPresenter>().Show(std::move(sheet), {this, std::move(onChoice)});
}

std::string LocalFacebook::Refusal() {
    if (Fails()) return "Facebook cannot be reached";
    return initialized_ ? "" : "Facebook has not been initialised";
}

Facebook::GraphResult LocalFacebook::Query(std::string_view path, GraphMethod method) {
    if (!token_) return Failure(kNotLoggedIn);
    const TestPerson* me = TestPerson::FromId(kProvider, token_->userId);

    // "/node/edge?parameters", where all but the node is optional.
    if (path.starts_with('/')) path.remove_prefix(1);
    // "me/picture?type=large" becomes the node "me", the edge "picture" and the parameter
    // type=large.
    const auto [route, query] = SplitAt(path, '?');
    const auto [node, edge] = SplitAt(route, '/');
    const HttpFields parameters = DecodeForm(query);

    // Here the node is the id of an app request, and the edge is ignored. Methods other than
    // Delete are all treated as reading.
    if (method == GraphMethod::Delete) {
        const auto deleted = std::erase_if(appRequests_, [id = node](const AppRequest& r) { return r.id == id; });
        return deleted > 0 ? Success({{"success", true}}) : Failure("There is no such app request");
    }

    // Both pointers come from the same lookup, so a person's own id works like "me".
    const TestPerson* person = node == "me" ? me : TestPerson::FromId(kProvider, node);
    if (!person) return Failure("There is no such person");
    if (edge.empty()) {
        // The email is shown only in one's own profile, and only if the token grants it.
        return Success(Profile(*person, FieldValue(parameters, "fields"), person == me && token_->Grants("email")));
    }
    if (edge == "picture") return {.picture = Portrait(FieldValue(parameters, "type"))};
    if (edge == "apprequests" && person == me) return {.rawText = AppRequestList(*me)};
    return Failure("Unsupported request");
}

std::string LocalFacebook::AppRequestList(const TestPerson& recipient) const {
    // The first test person hears from the last, and everyone else from the first. Addresses are
    // compared, so the recipient must be the element of `kTestPersons` itself, not a copy.
    const TestPerson& sender = &recipient == &kTestPersons.front() ? kTestPersons.back() : kTestPersons.front();
    Json list{{"data", Json::array()}};
    for (const AppRequest& request : appRequests_) {
        list["data"].push_back({
            {"id", request.id},
            {"message", request.message},
            {"created_time", request.createdTime},
            {"from", Mention(sender)},
            {"to", Mention(recipient)},
        });
    }
    return wire::Write(list);
}

}  // namespace platform::local
