/*
 * Checks what happens to accounts, balances and personal data when a player signs in with Facebook
 * or Apple. In the tests with two phones, PlayFirstPhone leaves a linked account with 54321 coins
 * in a backend file, and a second phone opened on the same file signs in and has to move to that
 * account. Faults on single requests cut such a move short at chosen points. The later tests turn
 * to the log, token revocation, Facebook names, invitations and app requests.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "online/OnlineGame.h"
#include "online/account/PlayFabInfoQuery.h"
#include "online/account/PlayFabLogin.h"
#include "online/apple/AppleSignInHandler.h"
#include "online/facebook/FacebookFriendInvite.h"
#include "state/SavedPrefKeysNotSync.h"
#include "toolkit/CanvasLoader.h"

using engine::Settings;
using engine::wholeRun;
using platform::local::DeviceType;
using platform::local::kTestPersons;
using Fault = OnlineGame::Fault;
using namespace ZDPlayfab;

namespace {

// A login button and the kind of phone it is tried on. The pairing is not exclusive: the iOS phone
// can use the Facebook button too.
struct Provider {
    const char* button;
    DeviceType device;
};
constexpr Provider kFacebook{"FacebookLoginButton", DeviceType::Android};
constexpr Provider kApple{"AppleLoginButton", DeviceType::IOS};

/// Phones that share one backend, to be played one after the other.
class SocialLogin : public testing::Test {
protected:
    // Phones made from these options share accounts through the one backend file, until
    // PlayFirstPhone replaces the folder.
    LaunchOptions NewPhone(const Provider& provider) const {
        // The lobby's reward for a first Facebook login would only blur the balances.
        return {.backend = *folder_ / "backend.db",
                .device = provider.device,
                .settings = {{SavedPrefKeys::FACEBOOK_LOGIN_REWARD_CLAIMED, "1"}}};
    }

    // Success means that the taps could be made, not that the login worked: it is also expected
    // with a cancelled sheet or a failing request. The first tap is left out where its button is
    // not on show.
    static testing::AssertionResult LogIn(OnlineGame& game, const Provider& provider, const char* as = "SheetConfirm") {
        const char* leaveChooser = game.CanTap("SpinPokerButton") ? "tap SpinPokerButton" : "";
        return game.Play(fmt::format("{}\n tap {}\n tap {}\n wait 2", leaveChooser, provider.button, as));
    }

    /// On a new backend, a phone saves 54,321 coins and links its account, whose id is returned.
    std::string PlayFirstPhone(const Provider& provider) {
        // A fresh folder gives every call a new backend, so rounds of a loop do not see each
        // other's accounts. A phone still running on the old folder would be cut off from later
        // ones, so call this before creating the second phone.
        folder_ = std::make_unique<TempFolder>();
        // Lives only until the return, so the first phone has stopped before another one opens the
        // backend.
        OnlineGame game(NewPhone(provider));
        EXPECT_TRUE(game.ReachLobby());
        EXPECT_TRUE(LogIn(game, provider));
        EXPECT_TRUE(game.SaveGameOf(54321));
        return game.Player();
    }

    static bool IsBusy() { return CanvasLoader::instance->activityIndicator->IsActive(); }

private:
    std::unique_ptr<TempFolder> folder_ = std::make_unique<TempFolder>();
};

TEST_F(SocialLogin, ALinkKeepsTheAccountAndIsRememberedAtTheNextStart) {
    for (const auto& [provider, operation] : {std::pair{kFacebook, "LoginWithFacebook"}, {kApple, "LoginWithApple"}}) {
        SCOPED_TRACE(provider.button);
        // Takes the settings of NewPhone but not its backend path, so the two rounds do not meet
        // in the fixture's file.
        OnlineGame game({.device = provider.device, .settings = NewPhone(provider).settings});
        ASSERT_TRUE(game.SaveGameOf(777));
        const std::string account = game.Player();
        ASSERT_TRUE(LogIn(game, provider));
        EXPECT_FALSE(IsBusy());
        EXPECT_FALSE(game.CanTap(provider.button));

        game.Restart();
        ASSERT_TRUE(game.ReachLobby());
        EXPECT_EQ(game.Line().RequestCount(operation), 1);
        EXPECT_EQ(game.Player(), account);
        ASSERT_TRUE(game.Play("expect COINS 777\n tap SpinPokerButton\n wait 2"));
        // Proves that the expected screen is open; otherwise the missing login button below would
        // prove nothing.
        ASSERT_TRUE(game.CanTap("JacksOrBetter"));
        EXPECT_FALSE(game.CanTap(provider.button));
    }
}

TEST_F(SocialLogin, ASecondPhoneMovesToTheAccountAndThePlayerChoosesItsSave) {
    for (const Provider& provider : {kFacebook, kApple}) {
        for (const auto& [choice, coins] : {std::pair{"UseCloudButton", "54321"}, {"UseLocalSaveButton", "42"}}) {
            SCOPED_TRACE(fmt::format("{} and {}", provider.button, choice));
            const std::string account = PlayFirstPhone(provider);

            // More uploads than the first phone made: this phone's data version is the higher of the two.
            OnlineGame game(NewPhone(provider));
            // These are twelve uploads, from 30 to 41. If the version known from them were held
            // against the other account's lower one, the conflict rule would ignore the cloud save
            // and the player would never be asked.
            for (int balance = 30; balance < 42; ++balance) ASSERT_TRUE(game.SaveGameOf(balance));
            const std::string abandoned = game.Player();
            ASSERT_TRUE(LogIn(game, provider));
            EXPECT_EQ(game.Player(), account);
            // Forces an upload while the question is open. The phone already belongs to the other
            // account, so letting it through would overwrite the 54321 before the player has
            // chosen.
            game.GrantUpTo(42);
            ASSERT_TRUE(game.Play("see 543.21\n wait 5"));
            EXPECT_EQ(game.CloudCoins(), "54321");

            ASSERT_TRUE(game.Play(fmt::format("tap {}\n wait 5\n expect COINS {}", choice, coins)));
            EXPECT_EQ(game.CloudCoins(), coins);
            EXPECT_FALSE(IsBusy());
            // After the move, the account that the second phone started with is closed on the
            // backend.
            EXPECT_TRUE(game.Line().Store().GetPlayer(abandoned).deactivated);

            // The restart still has its settings. The reinstall has only the key store, so it must
            // find the same account again and fetch the chosen balance from the cloud.
            for (const bool reinstall : {false, true}) {
                reinstall ? game.Reinstall() : game.Restart();
                ASSERT_TRUE(game.ReachLobby());
                EXPECT_EQ(game.Player(), account);
                EXPECT_EQ(Settings::GetString(SavedPrefKeys::COINS), coins);
            }
        }
    }
}

TEST_F(SocialLogin, TheFacebookRewardIsPaidOnTopOfTheSaveThatWasChosen) {
    PlayFirstPhone(kFacebook);
    LaunchOptions options = NewPhone(kFacebook);
    // Drops the mark that the reward was claimed, so this login earns it.
    options.settings.clear();
    OnlineGame game(options);
    ASSERT_TRUE(game.ReachLobby());
    ASSERT_TRUE(LogIn(game, kFacebook));
    // The balance stays at 10000 while the question is open, and the 2500 follow after the choice.
    // Paid earlier, the reward would be lost whenever the cloud save was chosen.
    EXPECT_TRUE(game.Play("expect COINS 10000\n tap UseLocalSaveButton\n wait 1\n expect COINS 12500"));
    EXPECT_TRUE(game.SyncsTo("12500"));
}

TEST_F(SocialLogin, AMoveThatIsCutShortIsDecidedAtTheNextStart) {
    PlayFirstPhone(kFacebook);
    OnlineGame game(NewPhone(kFacebook));
    ASSERT_TRUE(game.ReachLobby());
    // The login moves the phone to the account, but the answer with its save never arrives, so the
    // game ends with the question not yet asked.
    game.Line().SetFault(Fault::Hang, "GetUserData");
    ASSERT_TRUE(LogIn(game, kFacebook));

    game.Restart();
    // The unfinished move has to be remembered across the restart: both balances are offered,
    // 54321 and the phone's own 10000, and nothing is uploaded in the meantime.
    ASSERT_TRUE(game.Play("see 543.21\n see 100.00\n wait 5"));
    EXPECT_EQ(game.CloudCoins(), "54321");
    EXPECT_TRUE(game.Play("tap UseCloudButton\n expect COINS 54321"));
}

TEST_F(SocialLogin, AMoveThatFailsHalfWayLeavesThePhoneWithItsCoinsAndAnAccount) {
    const std::string account = PlayFirstPhone(kFacebook);
    OnlineGame game(NewPhone(kFacebook));
    ASSERT_TRUE(game.SaveGameOf(42));
    // Only this request fails, so the attempt gets as far as leaving the phone's own account for
    // the linked one and stops there.
    game.Line().SetFault(Fault::Fail, "LoginWithFacebook");
    ASSERT_TRUE(LogIn(game, kFacebook));

    game.GrantUpTo(43);
    // Reads the account the phone has now, whichever that is, while the next line names the first
    // phone's account to show that it was not touched.
    EXPECT_TRUE(game.SyncsTo("43"));
    EXPECT_EQ(game.CloudCoins(account), "54321");
    EXPECT_FALSE(IsBusy());
}

TEST_F(SocialLogin, TheStartsRetriesDoNotUndoALoginThatOvertookThem) {
    // A failed device login is tried again soon, while a hanging one may still be waiting when the
    // player signs in. Both leave the start unfinished behind the Facebook login.
    for (const Fault deviceLogin : {Fault::Fail, Fault::Hang}) {
        const std::string account = PlayFirstPhone(kFacebook);
        OnlineGame game(NewPhone(kFacebook));
        game.Line().SetFault(deviceLogin, "LoginWithAndroidDeviceID");
        ASSERT_TRUE(game.ReachLobby());
        ASSERT_TRUE(LogIn(game, kFacebook));

        game.Line().SetFault(Fault::None);
        // Gives the retries twenty seconds on a working line. A late device login must not move
        // the phone off the Facebook account.
        EXPECT_TRUE(game.Play("wait 20\n expect COINS 54321"));
        EXPECT_EQ(game.Player(), account);
    }
}

TEST_F(SocialLogin, AnUploadUnderWayStaysWithTheAccountThatItWasFor) {
    // Catches the upload at two stages: without a fault, five frames leave the save still being
    // collected; with Hold, 120 frames are enough for the request to be sent and kept waiting.
    for (const Fault upload : {Fault::None, Fault::Hold}) {
        const std::string account = PlayFirstPhone(kFacebook);
        OnlineGame game(NewPhone(kFacebook));
        ASSERT_TRUE(game.SaveGameOf(1));
        game.Line().SetFault(upload, "UpdateUserData");
        game.GrantUpTo(2);
        game.Frames(upload == Fault::Hold ? 120 : 5);

        // Signs in without the buttons, as the taps and waits of LogIn would give the upload time
        // to finish.
        game.GetPhone().facebook.LogInAs(kTestPersons[0], PlayFabFacebook::kReadPermissions);
        PlayFabLogin::LoginToPlayfabWithFacebook(FacebookLoginResult::Success, {}, {});
        game.Wait(2);
        // Lets the old account's upload complete after the move. It must not reach the new
        // account's save.
        game.Line().Release();
        game.Wait(5);
        EXPECT_EQ(game.CloudCoins(account), "54321");
        // The data version belongs to the account that was left. Recorded here, it would be
        // compared with the new account's versions and could hide a conflict or a newer save.
        EXPECT_FALSE(Settings::HasKey(PlayFabDataSync::LastUploadedDataVersionSaveKey));
    }
}

TEST_F(SocialLogin, AConflictInTheAppleButtonsOwnDownloadIsPutToThePlayer) {
    OnlineGame game(NewPhone(kApple));
    ASSERT_TRUE(game.SaveGameOf(100));
    // An older save under a higher version is a conflict. There is no restart before the login, so
    // the download made by the button itself has to find it.
    game.SaveElsewhere(9000, -600);
    ASSERT_TRUE(LogIn(game, kApple));
    EXPECT_TRUE(game.Play("tap UseCloudButton\n expect COINS 9000"));
    EXPECT_FALSE(IsBusy());
}

TEST_F(SocialLogin, ACancelledSheetSendsNothingAndLeavesNoSpinner) {
    for (const Provider& provider : {kFacebook, kApple}) {
        SCOPED_TRACE(provider.button);
        OnlineGame game(NewPhone(provider));
        ASSERT_TRUE(game.ReachLobby());
        ASSERT_TRUE(LogIn(game, provider, "SheetCancel"));
        // Both the link and the login requests are counted, since a sign-in may use either.
        for (const char* operation : {"LinkApple", "LoginWithApple", "LinkFacebookAccount", "LoginWithFacebook"}) {
            EXPECT_EQ(game.Line().RequestCount(operation), 0) << operation;
        }
        EXPECT_FALSE(IsBusy());
        // A time scale other than 1 would leave the game paused or slowed after the sheet has
        // closed.
        EXPECT_EQ(*engine::Time::timeScale, 1.0f);
    }
}

TEST_F(SocialLogin, NoSecretReachesTheLogOrTheSettings) {
    OnlineGame game(NewPhone(kApple));
    Phone& phone = game.GetPhone();
    game.Line().Store().SetTitleData("AppleJWT", "the-client-secret");
    phone.geolocation.FailNext();
    ASSERT_TRUE(game.ReachLobby());
    ASSERT_TRUE(LogIn(game, kApple));
    ASSERT_TRUE(LogIn(game, kFacebook));

    // Sent only to have a recent request whose header carries the session ticket.
    Backend().GetTime({}, {});
    const std::string ticket = platform::FieldValue(game.Line().Requests().back().headers, "X-Authorization");
    // The identity token must stay second in this list, because the answers below quote it as
    // secrets[1].
    std::vector<std::string> secrets{"the-client-secret",
                                     AppleSignInHandler::IdentityToken(),
                                     phone.facebook.CurrentAccessToken()->text,
                                     ticket,
                                     PlayFabLogin::GetDeviceID(),
                                     kTestPersons[0].email,
                                     kTestPersons[0].firstName,
                                     kTestPersons[0].lastName,
                                     Settings::GetString(SavedPrefKeysNotSync::APPLE_SIGN_IN_USER_ID),
                                     phone.onlineConfig.geolocationClientKey,
                                     phone.onlineConfig.geolocationLookupKey};

    // Services that quote the request back.
    game.Line().AnswerNext({400, fmt::format(R"({{"errorCode":1263,"errorMessage":"Bad {}"}})", secrets[1])});
    // Logs the error report on purpose, so the quoted token would reach the log if the report
    // passed it on unchanged.
    PlayFabLogin::LoginWithApple({}, {}, {}, [](const auto& error) { engine::Log::Error("{}", error.Report()); });
    phone.appleRevocation.AnswerNext({200, "revoked " + secrets[1]});
    AppleSignInHandler::RevokeToken();
    game.Wait(2);
    // Shows that both answers really were logged, so the absence of the secrets is not due to a
    // silent log.
    EXPECT_EQ(game.Logged("Bad "), 1);
    EXPECT_EQ(game.Logged("REVOKE...SUCCESS"), 1);

    for (const std::string& secret : secrets) EXPECT_EQ(game.Logged(secret), 0) << secret;
    EXPECT_FALSE(Settings::HasKey("APPLE_SIGN_ID_TOKEN"));
}

TEST_F(SocialLogin, ARevocationTriesThreeTimesWithTheTokenThatAnOldInstallLeft) {
    OnlineGame game(NewPhone(kApple));
    auto& endpoint = game.GetPhone().appleRevocation;
    const std::string token = kTestPersons[0].NewToken(platform::local::LoginProvider::Apple);
    // Puts the token in the plain settings, where an old install kept it. It has to end up in the
    // key store and be gone from the settings, as the last two checks show.
    Settings::SetString("APPLE_SIGN_ID_TOKEN", token);
    ASSERT_TRUE(game.ReachLobby());
    AppleSignInHandler::JWT = "";
    AppleSignInHandler::RevokeToken();
    EXPECT_TRUE(endpoint.Requests().empty());

    AppleSignInHandler::JWT = "secret";
    // With two failures the third attempt succeeds; with three the revocation gives up. That makes
    // 3 + 3 = 6 requests, 2 + 3 = 5 errors and one success.
    for (const int failures : {2, 3}) {
        endpoint.FailNext(failures);
        AppleSignInHandler::RevokeToken();
        game.Wait(1);
    }
    EXPECT_EQ(endpoint.Requests().size(), 6u);
    EXPECT_EQ(game.Logged("REVOKE ...ERROR"), 5);
    EXPECT_EQ(game.Logged("REVOKE...SUCCESS"), 1);
    EXPECT_EQ(game.GetPhone().keyStore.Get("APPLE_SIGN_ID_TOKEN"), token);
    EXPECT_FALSE(Settings::HasKey("APPLE_SIGN_ID_TOKEN"));
}

TEST_F(SocialLogin, FindsAFriendsFacebookIdentityByPlayerId) {
    const std::string friendId = PlayFirstPhone(kFacebook);
    OnlineGame game(NewPhone(kFacebook));
    ASSERT_TRUE(game.ReachLobby());
    // Signs in as a different person than the first phone did, so the friend's name cannot be
    // mistaken for the player's own.
    ASSERT_TRUE(LogIn(game, kFacebook, kTestPersons[1].sheetChoice));
    EXPECT_EQ(*PlayFabUserData::FacebookID, kTestPersons[1].facebookId);
    EXPECT_EQ(*PlayFabUserData::FacebookFirstName, "Robin");

    // Returns the friend's name or, on failure, the name of the error code. The callbacks write to
    // a local variable, so the wait has to outlast the answer.
    const auto find = [&](const std::string& id) {
        std::string found;
        PlayFabInfoQuery::GetFriendFacebookFriendDataByPlayfabId(
            id, {wholeRun, [&](const FacebookFriendData& data) { found = data.UserName; }},
            {wholeRun, [&](const platform::BackendError& error) { found = error.CodeName(); }});
        game.Wait(1);
        return found;
    };
    EXPECT_EQ(find(friendId), "Sam Lee");
    EXPECT_EQ(find("Stranger"), "AccountNotFound");
}

TEST(Facebook, AsksOnlyForThePermissionsThatItLacksAndNamesThePlayer) {
    OnlineGame game;
    auto& facebook = game.GetPhone().facebook;
    ASSERT_TRUE(game.ReachLobby());
    // The session already holds one of the permissions, so the sheet may ask only for the missing
    // email.
    facebook.LogInAs(kTestPersons[0], {"public_profile"});
    PlayFabFacebook::AuthentificateWithFacebook();
    ASSERT_TRUE(game.Play("tap SheetConfirm\n wait 1\n expect FACEBOOK_LOGGED 1"));
    EXPECT_EQ(facebook.RequestedPermissions(), std::vector<std::string>{"email"});

    PlayFabUserData::SetDisplayName("");
    PlayFabUserData::SetInitialDisplayName();
    game.Wait(1);
    EXPECT_EQ(PlayFabUserData::DisplayName(), "Sam L");
    // The last name is shortened to its first character, not its first byte: the Ø takes two bytes
    // in UTF-8 and must stay whole.
    PlayFabUserData::UpdateDisplayNameWithFacebook("Zoë", "Østby");
    game.Wait(1);
    EXPECT_EQ(PlayFabUserData::DisplayName(), "Zoë Ø");
}

TEST(Facebook, AFailedNameRequestLeavesNoNamesAndTheAccountIsNamedAfterItsId) {
    OnlineGame game;
    auto& facebook = game.GetPhone().facebook;
    ASSERT_TRUE(game.ReachLobby());
    // With all read permissions granted beforehand, the login below needs no sheet.
    facebook.LogInAs(kTestPersons[0], PlayFabFacebook::kReadPermissions);
    PlayFabFacebook::AuthentificateWithFacebook();
    game.Wait(1);
    ASSERT_TRUE(PlayFabFacebook::IsLoggedIn());
    PlayFabUserData::SetFacebookData();
    game.Wait(1);
    ASSERT_EQ(*PlayFabUserData::FacebookFirstName, "Sam");

    // The names from the earlier request are still in memory here. The failure has to clear them;
    // otherwise the account would be named after old data and not after its id.
    facebook.FailNext(2);
    PlayFabUserData::SetFacebookData();
    PlayFabUserData::SetDisplayName("");
    PlayFabUserData::SetInitialDisplayName();
    game.Wait(1);
    EXPECT_EQ(*PlayFabUserData::FacebookFirstName + *PlayFabUserData::FacebookLastName, "");
    const std::string fallback = "Player #" + game.Player();
    EXPECT_EQ(PlayFabUserData::DisplayName(), fallback);
    EXPECT_EQ(game.Line().Store().GetPlayer(game.Player()).displayName, fallback);

    // Once the backend has confirmed a name, Facebook's no longer replaces it.
    PlayFabUserData::SetInitialDisplayName();
    game.Wait(1);
    EXPECT_EQ(PlayFabUserData::DisplayName(), fallback);
}

TEST(Facebook, AnInvitationReportsItsRecipients) {
    struct Case {
        std::vector<std::string> permissions;
        std::vector<std::string> friends;
        const char* taps;
        int invited;
        int profiles;
    };
    // With email granted, the only sheet is the invitation's. Without it, a permission sheet comes
    // first; refusing that one still lets the invitation go out but leaves no profile line in the
    // log. A single empty recipient counts as nobody invited.
    const Case cases[] = {
        {{"email"}, {"1", "2", "3"}, "tap SheetConfirm", 3, 0},
        {{"email"}, {""}, "tap SheetConfirm", 0, 0},
        {{"email"}, {"1"}, "tap SheetCancel", 0, 0},
        {{"public_profile"}, {"1"}, "tap SheetConfirm\n tap SheetConfirm", 1, 1},
        {{"public_profile"}, {"1"}, "tap SheetCancel\n tap SheetConfirm", 1, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.taps);
        OnlineGame game;
        ASSERT_TRUE(game.ReachLobby());
        game.GetPhone().facebook.LogInAs(kTestPersons[0], test.permissions);
        game.GetPhone().facebook.invitableFriends = test.friends;

        // A count of -1 matches no case, so a callback that never arrives fails the test even
        // where no invitation is expected.
        std::pair result{false, -1};
        engine::Scenes::Root().AddChild("Inviter").Add<FacebookFriendInvite>().InviteFriends(
            {wholeRun, [&](bool sent, int count) {
                 result = {sent, count};
             }});
        ASSERT_TRUE(game.Play(std::string(test.taps) + "\n wait 1"));
        EXPECT_EQ(result, std::pair(test.invited > 0, test.invited));
        // The profile line may appear in the log, but without the person's name or address.
        EXPECT_EQ(game.Logged("Profile: first name: "), test.profiles);
        EXPECT_EQ(game.Logged(kTestPersons[0].firstName), 0);
        EXPECT_EQ(game.Logged(kTestPersons[0].email), 0);
    }
}

TEST(Facebook, ListsAndDeletesAppRequestsAndAFailedDeletionIsOnlyAnError) {
    OnlineGame game;
    auto& facebook = game.GetPhone().facebook;
    ASSERT_TRUE(game.ReachLobby());
    facebook.LogInAs(kTestPersons[0], PlayFabFacebook::kReadPermissions);
    const std::string id = facebook.ReceiveAppRequest("Play with me");

    std::string heard;
    const auto hear = [&](const char* word) { return engine::Callback<>(wholeRun, [&heard, word] { heard += word; }); };
    // Sends the list through JSON and back before reading it, so the text heard also proves that
    // sender and message survive the conversion.
    const auto hearRequests = [&](const std::vector<AppRequest>& requests) {
        const auto copy = FacebookAppRequestList::FromJson(Serialize::ToJson({requests}))->Requests.at(0);
        heard += copy.From.Name + ": " + copy.Message;
    };
    // In the first round the deletion fails and the request stays listed; the second lists it
    // again and deletes it; the third finds none, and deleting it once more is an error.
    for (const int failures : {1, 0, 0}) {
        PlayFabFacebook::CheckForPendingAppRequests({wholeRun, hearRequests}, hear("none"), {});
        game.Wait(1);
        // Set after the listing has been answered, so that the failure hits the deletion.
        facebook.FailNext(failures);
        PlayFabFacebook::DeletePendingAppRequest(id, hear(" deleted;"), {wholeRun, hear(" error;")});
        game.Wait(1);
    }
    EXPECT_EQ(heard, "Robin Vale: Play with me error;Robin Vale: Play with me deleted;none error;");
}

TEST(Facebook, Md5SumIsLowerCaseHexadecimal) {
    // This digest starts with the byte 0c, so it also shows that a byte below 16 keeps its leading
    // zero.
    EXPECT_EQ(FacebookFriendInvite::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
