/*
 * Exercises the local replacements for the online services: key store, Facebook, Apple sign-in,
 * geolocation and the routing of web addresses, and also URL escaping. The fixture registers
 * itself as the SheetPresenter, so a test steers a login or dialog by setting `choice` before it
 * makes the call. Helpers turn answers that come through callbacks into plain return values by
 * waiting until they are in. What a service remembers is checked by building a second object over
 * the same file or database.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/OnlineFixture.h"
#include "platform/http/Url.h"
#include "platform/local/LocalAppleSignIn.h"
#include "platform/local/LocalFacebook.h"
#include "platform/local/LocalGeolocation.h"
#include "platform/local/LocalInternet.h"
#include "platform/local/LocalKeyStore.h"

namespace {

using namespace platform;
using namespace platform::local;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Every sheet is answered at once, with `choice`.
class OnlineStandIns : public OnlineFixture, public SheetPresenter {
protected:
    OnlineStandIns() { Provide<SheetPresenter>(*this); }

    void Show(Sheet sheet, engine::Callback<const std::string&> onChoice) override {
        EXPECT_THAT(sheet.choices, testing::Contains(testing::Field(&Sheet::Choice::name, choice)));
        onChoice(choice);
    }

    void Initialize(Facebook& facebook) {
        facebook.Initialize({}, {this, [this](bool shown) { gameShown.push_back(shown); }});
        ASSERT_TRUE(loop.RunUntil([&] { return facebook.IsInitialized(); }));
    }
    Facebook::TokenResult LogInTo(Facebook& facebook, std::vector<std::string> permissions) {
        return Await<Facebook::TokenResult>([&](auto done) { facebook.LogInWithReadPermissions(permissions, done); });
    }
    Facebook::GraphResult Graph(Facebook& facebook, std::string path, Facebook::GraphMethod method = {}) {
        return Await<Facebook::GraphResult>([&](auto done) { facebook.Graph(path, method, done); });
    }

    std::string choice = Sheet::kConfirm;
    std::vector<bool> gameShown;
};

TEST_F(OnlineStandIns, TheKeyStoreIsPrivateLastingAndSurvivesDamage) {
    namespace fs = std::filesystem;
    const fs::path file = folder / "keystore";
    // Mixes a line break, the separator of a key=value line, characters that URL escaping uses and
    // a byte that is not valid UTF-8, so it comes back whole only if nothing is lost between
    // writing and reading.
    const std::string awkward = "a&b=c%2 +\n\xff";
    {
        LocalKeyStore store(file);
        EXPECT_TRUE(store.Set("token", awkward) && store.Set("gone", "soon") && store.Set("gone", ""));
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(LocalKeyStore(file).Get("token"), awkward);
    EXPECT_EQ(LocalKeyStore(file).Get("gone"), "");

    // The first text lacks its closing line break, as after a write cut short, and the second
    // holds bytes that are not text. Since both rounds use the same file, the second also shows
    // that an earlier keystore.corrupt is replaced.
    for (const char* damaged : {"token=cut", "token=\x01\xfe\n"}) {
        std::ofstream(file) << damaged;
        LocalKeyStore store(file);
        EXPECT_EQ(store.Get("token"), "");
        EXPECT_EQ(Contents(folder / "keystore.corrupt"), damaged);
        EXPECT_TRUE(store.Set("token", "new"));
    }
    EXPECT_EQ(loop.Logged("key store cannot be read"), 2);
    EXPECT_FALSE(LocalKeyStore(folder / "missing/keystore").Set("token", "lost"));
}

TEST_F(OnlineStandIns, FacebookRemembersALoginAndItsPermissions) {
    LocalFacebook facebook(database);
    Initialize(facebook);
    choice = Sheet::kCancel;
    EXPECT_TRUE(LogInTo(facebook, {"public_profile"}).cancelled);
    EXPECT_FALSE(facebook.IsLoggedIn());
    EXPECT_THAT(gameShown, ElementsAre(false, true));

    choice = "SheetSecondPerson";
    LogInTo(facebook, {"public_profile"});
    // The login granted no email, so that field is left out of the answer instead of failing it,
    // while the id comes unasked.
    EXPECT_THAT(Graph(facebook, "/me?fields=first_name,email").dictionary,
                ElementsAre(testing::Pair("first_name", "Robin"), testing::Key("id")));
    LogInTo(facebook, {"email"});

    LocalFacebook nextRun(database);
    // Being offline while the new object initialises shows that the token comes from the database.
    // It holds the permissions of both logins, though each had asked for one.
    device.online = false;
    Initialize(nextRun);
    EXPECT_THAT(nextRun.CurrentAccessToken().value().permissions, ElementsAre("email", "public_profile"));
    EXPECT_TRUE(Graph(nextRun, "/me").Failed());
    device.online = true;
    EXPECT_EQ(Graph(nextRun, "/me?fields=email").dictionary["email"], "robin.vale@example.com");

    nextRun.LogOut();
    LocalFacebook lastRun(database);
    Initialize(lastRun);
    EXPECT_TRUE(Graph(lastRun, "/me").Failed());
}

TEST_F(OnlineStandIns, FacebookSendsListsAndDeletesAppRequests) {
    LocalFacebook facebook(database);
    Initialize(facebook);
    facebook.LogInAs(kTestPersons[0], {});
    const auto invite = [&] {
        return Await<Facebook::AppRequestResult>([&](auto done) { facebook.ShowAppRequestDialog({}, done); });
    };
    EXPECT_EQ(invite().recipients, facebook.invitableFriends);
    choice = Sheet::kCancel;
    EXPECT_FALSE(invite().recipients);

    const std::string id = facebook.ReceiveAppRequest("Come and play");
    EXPECT_THAT(Graph(facebook, "me/apprequests").rawText, HasSubstr("Come and play"));
    EXPECT_FALSE(Graph(facebook, id, Facebook::GraphMethod::Delete).Failed());
    // The first delete has removed the request, so repeating it is an error and not a silent
    // success.
    EXPECT_TRUE(Graph(facebook, id, Facebook::GraphMethod::Delete).Failed());
    EXPECT_EQ(Graph(facebook, "me/apprequests").rawText, R"({"data":[]})");
    EXPECT_EQ(Graph(facebook, "/me/picture?type=large").picture.Size().x, 200);
}

TEST_F(OnlineStandIns, AppleGivesTheEmailOnceUntilTheTokenIsRevoked) {
    LocalAppleSignIn apple(database);
    LocalAppleRevocation revocation(apple, "client");
    // The second callback stores an empty credential, so a cancelled sign-in ends the wait too and
    // shows as an empty identityToken. Update has to run on each pass of the loop, before the
    // answer is looked at.
    const auto signIn = [&] {
        std::optional<AppleSignIn::Credential> answer;
        apple.Login({.includeEmail = true}, {this, [&](const AppleSignIn::Credential& given) { answer = given; }},
                    {this, [&] { answer.emplace(); }});
        loop.RunUntil([&] { return apple.Update(), answer.has_value(); });
        return answer.value();
    };
    const auto revoke = [&](const char* secret, const std::string& token) {
        const HttpFields form{{"client_id", "client"}, {"client_secret", secret}, {"token", token}};
        return Fetch(revocation, HttpRequest::PostForm("https://example.com/revoke", form)).Succeeded();
    };

    const auto first = signIn();
    EXPECT_EQ(first.email, "sam.lee@example.com");
    // A revocation without a client secret is refused and must change nothing, so the next sign-in
    // still withholds the email. Once a revocation succeeds, the sign-in after it counts as a
    // first one again.
    EXPECT_FALSE(revoke("", first.identityToken));
    EXPECT_EQ(signIn().email, "");
    EXPECT_TRUE(revoke("secret", first.identityToken));
    EXPECT_EQ(signIn().email, first.email);

    choice = Sheet::kCancel;
    EXPECT_EQ(signIn().identityToken, "");
}

TEST_F(OnlineStandIns, GeolocationAnswersByCountry) {
    LocalGeolocation geolocation("", {"key"});
    // Offsets are in seconds: 5.5 hours times 3600 gives the 19800 of the half-hour zone. The rows
    // also cover a code given in small letters, a European country outside the EU and a code that
    // falls back to offset 0.
    const struct {
        const char *given, *code;
        bool inEu;
        int offset;
        const char* time;
    } countries[] = {
        {"US", "US", false, -18000, "2024-02-29T21:00:00-05:00"},
        {"fr", "FR", true, 3600, "2024-03-01T03:00:00+01:00"},
        {"NO", "NO", false, 3600, "2024-03-01T03:00:00+01:00"},
        {"IN", "IN", false, 19800, "2024-03-01T07:30:00+05:30"},
        {"ZZ", "ZZ", false, 0, "2024-03-01T02:00:00+00:00"},
    };
    for (const auto& country : countries) {
        // Two hours into 1 March of a leap year, so five hours behind UTC it is still 21:00 on 29
        // February.
        engine::Clock::Simulate(std::chrono::sys_days{2024y / 3 / 1} + 2h);
        geolocation.country = country.given;
        auto answer = nlohmann::json::parse(
            Fetch(geolocation, HttpRequest::Get("https://example.com/check?access_key=key&output=json")).body);
        EXPECT_EQ(answer["country_code"], country.code);
        EXPECT_EQ(answer["location"]["is_eu"], country.inEu);
        EXPECT_EQ(answer["time_zone"]["gmt_offset"], country.offset);
        EXPECT_EQ(answer["time_zone"]["current_time"], country.time);
    }
    EXPECT_THAT(Fetch(geolocation, HttpRequest::Get("https://example.com/check?access_key=wrong")).body,
                HasSubstr("invalid_access_key"));
}

TEST_F(OnlineStandIns, OnlyPlaceholderAddressesStayOffTheNetwork) {
    LocalGeolocation geolocation("US", {"key"});
    LocalInternet internet(network);
    const auto ask = [&](const std::string& address) {
        internet.StandInAt(address, geolocation);
        return Fetch(internet, HttpRequest::Get(address + "check?access_key=key")).ErrorText();
    };
    EXPECT_EQ(ask("https://geo.example.com/"), "");
    // This host merely ends in the same letters as example.com, so a comparison that ignored the
    // dot would wrongly keep it local. It goes on to the real client, which refuses plain http.
    EXPECT_EQ(ask("http://geo.not-example.com/"), "The address is not https");
    device.online = false;
    EXPECT_EQ(ask("https://geo.example.com/"), "No connection");
    EXPECT_EQ(ask("http://127.0.0.1:1/"), "No connection");
}

TEST(UrlEscaping, LeavesOnlyUnreservedCharacters) {
    // Escaping works byte by byte: the spade is three bytes in UTF-8 and gives three escapes. A
    // space becomes %20, not a plus sign.
    EXPECT_EQ(EscapeUrl("a-Z_0.~ &=+/\n♠"), "a-Z_0.~%20%26%3D%2B%2F%0A%E2%99%A0");
}

}  // namespace
