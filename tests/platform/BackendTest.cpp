/*
 * Checks the backend client and the embedded backend together: accounts, player data, linked
 * logins, cloud functions, faults and the check of a backend's location. Most tests send calls
 * through one or two clients and then look at the answer, the request log or the store behind it.
 * Others go below the client, by posting raw requests or by putting a prepared answer in place of
 * the real one. A client has to log in before its other calls, as the ticket from that answer goes
 * out with them.
 */
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "platform/OnlineFixture.h"
#include "platform/backend/Wire.h"
#include "platform/local/TestPersons.h"
#include "platform/local/backend/BackendConnection.h"

namespace {

using namespace platform;
using namespace platform::local;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Fault = BackendConnection::Fault;

// ErrorOf returns an empty optional on success, so both outcomes can be checked with the same
// EXPECT_EQ.
constexpr std::nullopt_t kNoError = std::nullopt;

/// Two phones on one embedded backend.
class Backend : public OnlineFixture {
protected:
    std::string TokenOf(int person, LoginProvider provider) { return kTestPersons.at(person).NewToken(provider); }
    // Reads the ticket from the request sent last, so a signed-in call such as Read has to come
    // just before. A first login won't do, because its ticket only arrives with the answer.
    std::string LastTicket() { return FieldValue(backend.Requests().back().headers, wire::kTicketHeader); }

    // Both clients send through this one object, so they share its store, its request log and its
    // faults. It is declared before them because they are built from it.
    BackendConnection backend{folder / "backend.db", network};
    Client phone{backend, backend.Address()};
    Client other{backend, backend.Address()};
};

TEST_F(Backend, ADeviceFindsItsAccountAgain) {
    // Without CreateAccount an unknown device is an error and leaves no account behind, which is
    // why the next login can still report NewlyCreated.
    EXPECT_EQ(LogIn(phone, "one", {}).error.Error, Code::AccountNotFound);
    EXPECT_FALSE(phone.IsClientLoggedIn());

    const LoginResult first = LogIn(phone, "one").value();
    EXPECT_TRUE(phone.IsClientLoggedIn());
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_FALSE(first.LastLoginTime);

    phone.ForgetAllCredentials();
    EXPECT_EQ(Read(phone).error.Error, Code::NotLoggedIn);
    // No request has gone out, so it is the client itself that refuses a call without credentials.
    EXPECT_EQ(backend.RequestCount("GetUserData"), 0);

    const LoginResult again = LogIn(phone, "one").value();
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_TRUE(again.LastLoginTime);
    EXPECT_EQ(again.PlayFabId, first.PlayFabId);
    EXPECT_EQ(again.EntityToken.Entity.Id, first.EntityToken.Entity.Id);
    EXPECT_NE(LogIn(other, "two").value().PlayFabId, first.PlayFabId);
}

TEST_F(Backend, PlayerDataMergesCountsWritesAndIsPrivate) {
    LogIn(phone, "one");
    EXPECT_EQ(Read(phone).value().DataVersion, 0u);

    // Quotes, a backslash, SQL, a symbol outside ASCII and a hundred open brackets have to come
    // back unchanged, whether the value passes through JSON or the database.
    const std::string awkward = R"({"COINS":"5"}\ '); DROP TABLE players; -- ♠)" + std::string(100, '[');
    // The version counts writes, not keys: three keys in one write give 1, and the removal of b by
    // std::nullopt gives 2.
    EXPECT_EQ(Write(phone, {{"a", awkward}, {"b", "2"}, {"c", ""}}).value().DataVersion, 1u);
    EXPECT_EQ(Write(phone, {{"b", std::nullopt}}).value().DataVersion, 2u);

    const UserDataResult all = Read(phone).value();
    EXPECT_THAT(all.Data, ElementsAre(testing::Key("a"), testing::Key("c")));
    EXPECT_EQ(all.Data.at("a").Value, awkward);
    EXPECT_EQ(all.DataVersion, 2u);
    // A key that doesn't exist is left out of the answer and is no error.
    EXPECT_THAT(Read(phone, {"c", "missing"}).value().Data, ElementsAre(testing::Key("c")));

    LogIn(other, "two");
    EXPECT_TRUE(Read(other).value().Data.empty());
}

TEST_F(Backend, ASecondPhoneReachesTheAccountThroughAProvider) {
    // One table serves both providers, so their link, login and unlink methods must keep the same
    // signatures. Only the error codes differ.
    const struct {
        LoginProvider provider;
        decltype(&Client::LinkApple) link;
        decltype(&Client::LoginWithApple) login;
        decltype(&Client::UnlinkApple) unlink;
        Code invalid, claimed, secondPerson;
    } providers[] = {
        {LoginProvider::Facebook, &Client::LinkFacebookAccount, &Client::LoginWithFacebook,
         &Client::UnlinkFacebookAccount, Code::InvalidFacebookToken, Code::LinkedAccountAlreadyClaimed,
         Code::AccountAlreadyLinked},
        {LoginProvider::Apple, &Client::LinkApple, &Client::LoginWithApple, &Client::UnlinkApple,
         Code::InvalidIdentityProviderId, Code::LinkedIdentifierAlreadyClaimed, Code::LinkedIdentifierAlreadyClaimed},
    };
    const std::string player = LogIn(phone, "one").value().PlayFabId;
    for (const auto& p : providers) {
        EXPECT_EQ(ErrorOf(phone, p.link, "forged"), p.invalid);
        EXPECT_EQ(ErrorOf(phone, p.link, TokenOf(0, p.provider)), kNoError);
        // The account already has person 0, so a second person is refused, with a different code
        // for each provider.
        EXPECT_EQ(ErrorOf(phone, p.link, TokenOf(1, p.provider)), p.secondPerson);

        LogIn(other, "two");
        EXPECT_EQ(ErrorOf(other, p.link, TokenOf(0, p.provider)), p.claimed);
        // The other phone is signed in to its own account, yet this login takes it to the account
        // that holds the link, even though kCreate would allow a new one.
        const LoginResult moved = Ask<LoginResult>(other, p.login, TokenOf(0, p.provider), kCreate).value();
        EXPECT_EQ(moved.PlayFabId, player);
        // The Facebook pass ends by unlinking, so the Apple pass must no longer find any Facebook
        // details on the account.
        EXPECT_EQ(moved.InfoResultPayload.AccountInfo.FacebookInfo.has_value(), p.provider == LoginProvider::Facebook);

        EXPECT_EQ(ErrorOf(phone, p.unlink), kNoError);
        EXPECT_EQ(ErrorOf(phone, p.unlink), Code::AccountNotLinked);
    }
}

TEST_F(Backend, DevicesAreLinkedAndUnlinkedByTheirOwnAccountOnly) {
    const std::string player = LogIn(phone, "one").value().PlayFabId;
    LogIn(other, "two");
    // Device "two" belongs to the other account, so this one can neither link nor unlink it until
    // its owner has let it go.
    EXPECT_EQ(ErrorOf(phone, &Client::LinkAndroidDeviceID, "two"), Code::LinkedDeviceAlreadyClaimed);
    EXPECT_EQ(ErrorOf(phone, &Client::UnlinkAndroidDeviceID, "two"), Code::DeviceNotLinked);
    EXPECT_EQ(ErrorOf(other, &Client::UnlinkAndroidDeviceID, "two"), kNoError);
    EXPECT_EQ(ErrorOf(phone, &Client::LinkAndroidDeviceID, "two"), kNoError);
    // Android and iOS links are kept apart, so the same id can be linked once as each.
    EXPECT_EQ(ErrorOf(phone, &Client::LinkIOSDeviceID, "two"), kNoError);

    // Signing in again makes "one" the device used last, which decides which device the next
    // unlink removes.
    LogIn(phone, "one");
    EXPECT_EQ(ErrorOf(phone, &Client::UnlinkAndroidDeviceID, ""), kNoError);
    EXPECT_FALSE(LogIn(other, "one", {})) << "the device that signed in last goes first";
    EXPECT_EQ(LogIn(other, "two", {}).value().PlayFabId, player);
    // Each kind has one device left, "two", so the first unlink of a kind works and the second
    // finds nothing linked.
    for (const auto unlink : {&Client::UnlinkAndroidDeviceID, &Client::UnlinkIOSDeviceID}) {
        EXPECT_EQ(ErrorOf(phone, unlink, ""), kNoError);
        EXPECT_EQ(ErrorOf(phone, unlink, ""), Code::AccountNotLinked);
    }
}

TEST_F(Backend, CloudFunctionsCheckWhoseAccountItIs) {
    const std::string mine = LogIn(phone, "one").value().PlayFabId;
    const std::string theirs = LogIn(other, "two").value().PlayFabId;
    Write(other, {{"SaveData", "coins"}});
    BackendStore& store = backend.Store();

    EXPECT_EQ(Execute(phone, "GetPurchaseSegment", mine).value().FunctionResult, R"({"segment":"NonSpender"})");
    store.SetSegment(mine, "Whale");
    EXPECT_EQ(Execute(phone, "GetPurchaseSegment", mine).value().FunctionResult, R"({"segment":"Whale"})");
    // The player named in the call has to be the one signed in. Another's id is refused before
    // anything is read or flagged, as the store confirms below.
    EXPECT_EQ(Execute(phone, "GetPurchaseSegment", theirs).error.Error, Code::NotAuthorized);
    EXPECT_EQ(Execute(phone, "SetDeleteAccountFlag", theirs).error.Error, Code::NotAuthorized);
    EXPECT_EQ(Execute(phone, "Jackpot", mine).error.Error, Code::FunctionNotFound);
    EXPECT_TRUE(Execute(phone, "SetDeleteAccountFlag", mine));
    EXPECT_TRUE(store.GetPlayer(mine).flaggedForDeletion);
    EXPECT_FALSE(store.GetPlayer(theirs).flaggedForDeletion);

    // Only a device that has come over from an account can have it deactivated.
    EXPECT_TRUE(Execute(phone, "DeactivateAbandonedAccount", theirs));
    // The call above was accepted but has no effect yet. Device "three" comes from no account, so
    // linking it changes nothing, while linking "two", which signed in to the other account,
    // completes the deactivation.
    EXPECT_EQ(ErrorOf(phone, &Client::LinkAndroidDeviceID, "three"), kNoError);
    EXPECT_FALSE(store.GetPlayer(theirs).deactivated);
    EXPECT_EQ(ErrorOf(phone, &Client::LinkIOSDeviceID, "two"), kNoError);
    EXPECT_TRUE(store.GetPlayer(theirs).deactivated);
    // Deactivating keeps the data, and the next login to the account makes it active again.
    EXPECT_EQ(Read(other).value().Data.at("SaveData").Value, "coins");
    EXPECT_EQ(LogIn(other, "two").value().PlayFabId, theirs);
    EXPECT_FALSE(store.GetPlayer(theirs).deactivated);
}

TEST_F(Backend, NamesAreCheckedAndShownToFriends) {
    const auto rename = [this](Client& client, const std::string& name) {
        return Ask<DisplayNameResult>(client, &Client::UpdateUserTitleDisplayName, name);
    };
    const auto friends = [this] {
        return Ask<FriendsResult>(phone, &Client::GetFriendsList, ProfileConstraints{true, true}).value().Friends;
    };
    const std::string me = LogIn(phone, "one").value().PlayFabId;
    const std::string robin = LogIn(other, "two").value().PlayFabId;
    EXPECT_TRUE(rename(phone, "Player #" + me));
    EXPECT_EQ(rename(other, "Robin V").value().DisplayName, "Robin V");
    EXPECT_EQ(rename(phone, "Robin V").error.Error, Code::NameNotAvailable);
    // Refused are symbols, a name of 26 letters and a line break.
    for (const char* bad : {"♠♣", "abcdefghijklmnopqrstuvwxyz", "two\nlines"}) {
        EXPECT_EQ(rename(phone, bad).error.Error, Code::InvalidParams) << bad;
    }

    // Friends are found through Facebook, so both accounts need a link. With only the other one
    // linked, the list is still empty.
    ErrorOf(other, &Client::LinkFacebookAccount, TokenOf(1, LoginProvider::Facebook));
    EXPECT_TRUE(friends().empty());
    ErrorOf(phone, &Client::LinkFacebookAccount, TokenOf(0, LoginProvider::Facebook));
    const auto found = friends();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].FriendPlayFabId, robin);
    EXPECT_EQ(found[0].Profile.DisplayName, "Robin V");
    EXPECT_EQ(found[0].FacebookInfo.value().FullName, "Robin Vale");
}

TEST_F(Backend, ItsClockIsTheDevices) {
    LogIn(phone, "one");
    // The embedded backend has to follow the device's clock even after a jump of three days. The
    // second of tolerance covers the time the answer takes.
    engine::Clock::Advance(72h);
    const engine::DateTime time = Ask<TimeResult>(phone, &Client::GetTime).value().Time;
    EXPECT_LT(std::chrono::abs(time - engine::Clock::UtcNow()), 1s);
}

TEST_F(Backend, ABadRequestGetsAnErrorEnvelopeAndChangesNothing) {
    LogIn(phone, "one");
    // Sends a signed-in request, from which LastTicket can then read the ticket.
    Read(phone);
    const std::string ticket = LastTicket();
    // Each row is posted past the client, which would never send most of these. A missing ticket
    // gives 1074 and a forged one 1100, and ExecuteFunction doesn't accept the session ticket
    // alone. The 99999 nested brackets must be refused without exhausting the stack.
    const struct {
        std::string path, ticket, body;
        int status, code;
    } requests[] = {
        {"/Client/GetUserData", "", "{}", 401, 1074},
        {"/Client/GetTime", "forged", "{}", 400, 1100},
        {"/CloudScript/ExecuteFunction", ticket, "{}", 401, 1074},
        {"/Client/ExecuteFunction", ticket, "{}", 404, 1000},
        {"/Client/Jackpot", ticket, "{}", 404, 1000},
        {"/Client/GetTime", ticket, "{", 400, 1000},
        {"/Client/GetTime", ticket, "[]", 400, 1000},
        {"/Client/GetUserData", ticket, R"({"Keys":[1]})", 400, 1000},
        {"/Client/GetUserData", ticket, R"({"Keys":)" + std::string(99999, '[') + std::string(99999, ']') + "}", 400,
         1000},
        {"/Client/UpdateUserData", ticket, R"({"Data":{"a":"fine","b":7}})", 400, 1000},
        {"/Client/UpdateUserData", ticket, R"({"Data":"text"})", 400, 1000},
        {"/Client/LoginWithAndroidDeviceID", "", R"({"TitleId":"T","CreateAccount":true,"AndroidDeviceId":""})", 400,
         1000},
        {"/Client/LoginWithAndroidDeviceID", "", R"({"CreateAccount":true,"AndroidDeviceId":"two"})", 400, 1000},
    };
    for (const auto& r : requests) {
        // Cut to 80 characters because one of the bodies is about 200,000 long.
        SCOPED_TRACE(r.path + ' ' + r.body.substr(0, 80));
        auto request = HttpRequest::PostJson(backend.Address() + r.path, r.body);
        request.headers.emplace_back("x-authorization", r.ticket);
        const HttpResponse response = Fetch(backend, request);
        EXPECT_EQ(response.status, r.status);
        EXPECT_THAT(response.body, HasSubstr(R"("errorCode":)" + std::to_string(r.code)));
    }
    // Version 0 shows that the update with a sound "a" and a wrong "b" was refused as a whole, and
    // one player shows that the bad logins created no account.
    EXPECT_EQ(Read(phone).value().DataVersion, 0u);
    EXPECT_EQ(backend.Store().Players().size(), 1u);
}

TEST_F(Backend, CredentialsAreNotStoredInTheClear) {
    const std::string player = LogIn(phone, "secret-device").value().PlayFabId;
    EXPECT_EQ(ErrorOf(phone, &Client::AndroidDevicePushNotificationRegistration, "secret-push"), kNoError);
    EXPECT_TRUE(backend.Store().GetPlayer(player).registeredForPush);

    // With write-ahead logging SQLite keeps recent writes in the -wal file until a checkpoint, so
    // the main file alone could miss them.
    const std::string stored = Contents(folder / "backend.db") + Contents(folder / "backend.db-wal");
    // Finding the player's id proves that the search reads the real data. On empty contents the
    // two checks below would pass for nothing.
    ASSERT_NE(stored.find(player), std::string::npos);
    EXPECT_EQ(stored.find("secret-"), std::string::npos);
    EXPECT_EQ(stored.find(LastTicket()), std::string::npos);
}

TEST_F(Backend, ALockedDatabaseFailsWritesOnlyAndRecovers) {
    LogIn(phone, "one");
    SQLite::Database intruder((folder / "backend.db").string(), SQLite::OPEN_READWRITE);
    // Takes SQLite's write lock from a second connection. Reads go on, but a write fails until the
    // COMMIT, and the version of 1 afterwards shows that the failed write wasn't counted.
    intruder.exec("BEGIN IMMEDIATE");
    EXPECT_EQ(Write(phone, {{"a", "1"}}).error.Error, Code::ServiceUnavailable);
    EXPECT_TRUE(Read(phone));
    intruder.exec("COMMIT");
    EXPECT_EQ(Write(phone, {{"a", "1"}}).value().DataVersion, 1u);
}

TEST_F(Backend, EveryFaultEndsInOneError) {
    const std::string player = LogIn(phone, "one").value().PlayFabId;
    const std::pair<Fault, Code> faults[] = {
        {Fault::Hang, Code::ConnectionError},
        {Fault::Fail, Code::ServiceUnavailable},
        {Fault::Rubbish, Code::MalformedAnswer},
        {Fault::Hold, Code::ConnectionError},
    };
    for (const auto& [fault, code] : faults) {
        // The fault is tied to one operation, so the Read in each round still has to work.
        backend.SetFault(fault, "GetPurchaseSegment");
        EXPECT_EQ(Execute(phone, "GetPurchaseSegment", player).error.Error, code);
        EXPECT_TRUE(Read(phone));
    }
    backend.SetFault(Fault::None);
    EXPECT_TRUE(Execute(phone, "GetPurchaseSegment", player));

    device.online = false;
    EXPECT_EQ(Write(phone, {{"a", "1"}}).error.Error, Code::ConnectionError);
    // The offline write must not have reached the store, so its error is the truth about what was
    // saved.
    EXPECT_TRUE(backend.Store().PlayerData(player).empty());
}

TEST_F(Backend, AnAnswerThatMakesNoSenseIsNeverAnEmptySave) {
    LogIn(phone, "one");
    // A row names its code only if it differs from MalformedAnswer. The version 4294967296 is one
    // more than 32 unsigned bits can hold and must not wrap round to 0. The 302 row carries a
    // sound save, but its status decides first. An error number such as 1199 is passed on as it
    // stands.
    const struct {
        HttpResponse response;
        Code code = Code::MalformedAnswer;
    } answers[] = {
        {{200, ""}},
        {{200, "[1]"}},
        {{200, R"({"code":200,"data":{}})"}},
        {{200, R"({"data":{"DataVersion":4}})"}},
        {{200, R"({"data":{"Data":{},"DataVersion":-1}})"}},
        {{200, R"({"data":{"Data":{},"DataVersion":4294967296}})"}},
        {{200, R"({"data":{"Data":{"SaveData":7},"DataVersion":4}})"}},
        {{200, R"({"data":{"Data":{"SaveData":{"Value":[]}},"DataVersion":4}})"}},
        {{302, R"({"data":{"Data":{},"DataVersion":0}})"}, Code::ServiceUnavailable},
        {{400, R"({"errorCode":"x","errorMessage":{},"errorDetails":[[1],2]})"}, Code::Unknown},
        {{429, R"({"errorCode":1199})"}, Code{1199}},
    };
    for (const auto& [response, code] : answers) {
        backend.AnswerNext(response);
        const auto outcome = Read(phone);
        EXPECT_FALSE(outcome) << response.body;
        EXPECT_EQ(outcome.error.Error, code) << response.body;
    }

    // A failed function still comes with status 200, so the error inside the data has to be
    // noticed.
    backend.AnswerNext({200, R"({"data":{"Error":{"Error":"Crash","Message":"No luck"}}})"});
    EXPECT_EQ(Execute(phone, "GetPurchaseSegment", "id").error.Report(),
              "ExecuteFunction: Crash: No luck (FunctionFailed)");

    // The ticket is sent back later as a header, where its line break would begin a second one.
    // The whole login is therefore refused and the client stays signed out.
    backend.AnswerNext({200, R"({"data":{"PlayFabId":"A","SessionTicket":"t\r\nX-Forged: 1",
                                 "EntityToken":{"EntityToken":"e","Entity":{"Id":"B"}}}})"});
    EXPECT_EQ(LogIn(other, "two").error.Error, Code::MalformedAnswer);
    EXPECT_FALSE(other.IsClientLoggedIn());
}

TEST_F(Backend, AnErrorReportQuotesNoSecret) {
    LogIn(phone, "one");
    Read(phone);
    const std::string ticket = LastTicket();
    backend.AnswerNext({400, R"({"errorCode":1013,"errorMessage":"Bad token 'sesame' of\nsam@example.com",)"
                             R"("errorDetails":{"Ticket":[")" +
                                 ticket + R"("]}})"});
    // Three things are hidden: the token just sent, the mail address and the session ticket in the
    // details. The line break inside the message becomes a space, so that only the details start a
    // new line.
    EXPECT_EQ(Ask<bool>(phone, &Client::LinkFacebookAccount, "sesame").error.Report(),
              "LinkFacebookAccount: Bad token [hidden] of [hidden] (InvalidFacebookToken)\nTicket: [hidden]");
}

TEST_F(Backend, ABadLocationIsRefusedUntouched) {
    std::ofstream(folder / "notes.txt") << "Not a database at all";
    const std::pair<std::string, bool> locations[] = {
        {"https://title.example.com/", true},
        {"http://127.0.0.1:8642", true},
        {"http://LocalHost:8642", true},
        {"http://[::1]:8642", true},
        {folder / "backend.db", true},
        {folder / "new/shared.db", true},
        {"http://example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost:80@example.com", false},
        {"http://example.com#@localhost", false},
        {"https://example.com/?key=sesame", false},
        {"ftp://localhost", false},
        {"https://", false},
        {"localhost:8642", false},
        {folder.Path(), false},
        {folder / "notes.txt", false},
        {folder / "notes.txt/shared.db", false},
    };
    for (const auto& [location, isSound] : locations) {
        const std::string problem = BackendConnection::CheckLocation(location);
        EXPECT_EQ(problem.empty(), isSound) << location << ": " << problem;
        // The problem text may be shown or logged, so it must not repeat the key from the address.
        EXPECT_THAT(problem, Not(HasSubstr("sesame")));
    }
    // Checking "new/shared.db" finds it sound but must not create its folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "new"));
}

TEST(BackendTime, IsReadWithAnyFractionOfASecond) {
    constexpr engine::DateTime kTime = std::chrono::sys_days{2016y / 9 / 30} + 15h;
    // Digits beyond the clock's precision are cut off, so .250000000999 counts as 250 ms. Rows
    // with {} have to be refused: an offset in place of Z, the 30th of February, a five-digit year
    // and a time without seconds.
    const std::pair<const char*, std::optional<engine::DateTime>> times[] = {
        {"2016-09-30T15:00:00Z", kTime},
        {"2016-09-30T15:00:00.25Z", kTime + 250ms},
        {"2016-09-30T15:00:00.250000000999Z", kTime + 250ms},
        {"2016-09-30T15:00:00+02:00", {}},
        {"2016-02-30T15:00:00Z", {}},
        {"99999-09-30T15:00:00Z", {}},
        {"2016-09-30T15:00.033Z", {}},
        {"", {}},
    };
    for (const auto& [text, time] : times) EXPECT_TRUE(wire::ParseTime(text) == time) << text;
}

}  // namespace
