/*
 * Plays the whole game, from a cold start to the lobby and beyond, against a backend, and checks
 * the saved settings, the cloud save and the log. Each test builds its own OnlineGame and changes
 * its phone, settings or backend line. Calls such as ReachLobby, Wait and Play move the game on,
 * so a fault has to be set before the call that should meet it.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "online/OnlineGame.h"
#include "online/clock/ZDNetwork.h"
#include "online/clock/ZDTime.h"
#include "online/startup/StartSceneLogin.h"
#include "support/BackendServer.h"
#include "toolkit/AudioNames.h"

using engine::Settings;
using Fault = OnlineGame::Fault;

namespace {

TEST(Startup, AFreshInstallGetsItsCoinsOnceAndSavesThem) {
    OnlineGame game;
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_TRUE(game.Play(R"(
        expect COINS 10000
        expect CREDIT_VALUE 5
        expect SELECTED_GAME_SPEED 2
        expect SELECTED_GAME_SPEED_MULTI 2
        expect OPTIONS_NOTIFICATIONS_ENABLED 1
        expect SESSION_COUNT 1
        expect APP_STARTS 1)"));
    EXPECT_TRUE(engine::Audio::IsPlaying(AudioNames::SND_GAME_LOOP));
    EXPECT_TRUE(game.SyncsTo("10000"));
    EXPECT_EQ(game.Line().Store().PlayerData(game.Player())["backend_version"].value, "1");
    EXPECT_EQ(game.Line().Store().GetPlayer(game.Player()).displayName, "Player #" + game.Player());

    // Zero coins must not pass for a fresh install: the second start has to show 0, not another
    // 10000, and log in to the same single account.
    game.GrantUpTo(0);
    Settings::SetInt(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED, 0);
    game.Restart();
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_TRUE(game.Play("expect COINS 0\n expect SESSION_COUNT 2\n expect SELECTED_GAME_SPEED 2"));
    EXPECT_EQ(engine::Audio::CategoryVolume(engine::Audio::kMusic), 0);
    EXPECT_TRUE(game.SyncsTo("0"));
    EXPECT_EQ(game.Line().Store().Players().size(), 1u);
    EXPECT_TRUE(game.Line().Store().GetPlayer(game.Player()).registeredForPush);
}

TEST(Startup, MigratesAnOldInstall) {
    // Speed 2 has to come out as 3 here, although a fresh install starts with 2, so the old value
    // is converted and not just kept.
    OnlineGame game({.settings = {{"SESSION_COUNT", "9"},
                                  {"APP_STARTS", "9"},
                                  {"COINS", "77"},
                                  {"SELECTED_GAME_SPEED", "2"},
                                  {"FACEBOOK_LOGGED", "1"},
                                  {"hasMadePurchase", "1"}}});
    // The phone holds a live Facebook session besides the saved flag. Both have to be gone
    // afterwards, without the backend being asked to log in with it.
    game.GetPhone().facebook.LogInAs(platform::local::kTestPersons[0], {"public_profile", "email"});
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_TRUE(game.Play(R"(
        expect COINS 77
        expect HAS_MADE_PURCHASE 1
        expect SELECTED_GAME_SPEED 3
        expect FACEBOOK_LOGGED 0
        expect STARTED_IN_1_4 1
        expect STARTED_IN_1_5 1)"));
    EXPECT_FALSE(game.GetPhone().facebook.IsLoggedIn());
    EXPECT_EQ(game.Line().RequestCount("LoginWithFacebook"), 0);
}

TEST(Startup, AReinstallGetsItsCoinsBackEvenWhenTheDownloadIsSlow) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(54321));
    game.Reinstall();

    // The new display name asks for an upload long before the download has been tried again.
    game.Line().SetFault(Fault::Fail, "GetUserData");
    game.Wait(3);
    EXPECT_EQ(game.Logged("Set new display name"), 1);
    // An upload at this point would replace the saved 54321 with the new install's own coins, so
    // it has to wait until the download has succeeded.
    EXPECT_EQ(game.Line().RequestCount("UpdateUserData"), 0);

    game.Line().SetFault(Fault::None);
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_TRUE(game.Play("wait 5\n expect COINS 54321\n expect SESSION_COUNT 2"));
    EXPECT_EQ(game.CloudCoins(), "54321");
}

TEST(Startup, ReachesTheLobbyThroughAnyOutageAndSyncsAfterIt) {
    struct Outage {
        const char* name;
        bool online;
        Fault fault;
        const char* operation;
    };
    // The last two rows break one named operation while the others still answer, so the login
    // works but the save can't be fetched or can't be stored.
    const Outage outages[] = {
        {"offline", false, Fault::None, ""},
        {"hanging", true, Fault::Hang, ""},
        {"failing", true, Fault::Fail, ""},
        {"rubbish", true, Fault::Rubbish, ""},
        {"no download", true, Fault::Rubbish, "GetUserData"},
        {"no upload", true, Fault::Fail, "UpdateUserData"},
    };
    for (const auto& [name, online, fault, operation] : outages) {
        SCOPED_TRACE(name);
        OnlineGame game({.offline = !online});
        game.Line().SetFault(fault, operation);
        ASSERT_TRUE(game.ReachLobby());
        EXPECT_LT(engine::Time::UnscaledElapsed(), 26);
        EXPECT_EQ(GlobalsAccessor::Coins(), 10000);

        game.GrantUpTo(12345);
        const int loginsBefore = game.Logged("Checking if user can login");
        game.Wait(40);
        // Twenty checks in 40 seconds is one every two seconds on average, which a retry on every
        // frame would far exceed.
        EXPECT_LE(game.Logged("Checking if user can login") - loginsBefore, 20);
        // Nothing may be uploaded during the outage, even where only the download is broken and an
        // upload would get through.
        EXPECT_EQ(game.CloudCoins(), "");

        game.GetPhone().device.online = true;
        game.Line().SetFault(Fault::None);
        EXPECT_TRUE(game.SyncsTo("12345"));
        EXPECT_EQ(GlobalsAccessor::Coins(), 12345);
        EXPECT_TRUE(game.RunUntil([] { return *ZDTime::HasReceivedServerTime; }));
    }
}

TEST(Startup, ABackendTooSlowForTheStartScreenBringsItsSaveAndOptionsLater) {
    OnlineGame game;
    ASSERT_TRUE(game.ReachLobby());
    Settings::SetInt(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED, 0);
    ASSERT_TRUE(game.SaveGameOf(54321));
    game.Reinstall();

    // Holds the answers back, waits for a new request to go out and releases it five seconds
    // later. The limit of 10 keeps a round from waiting forever if the game asks for nothing.
    const auto answerSlowly = [&] {
        game.Line().SetFault(Fault::Hold);
        const std::size_t requests = game.Line().Requests().size();
        game.RunUntil([&] { return game.Line().Requests().size() > requests; }, 10);
        game.Wait(5);
        game.Line().Release();
    };
    for (int round = 0; round < 12 && GlobalsAccessor::Coins() != 54321; ++round) answerSlowly();
    // Exactly one expiry shows that the start screen had given up, so the save came in while the
    // game was already running.
    EXPECT_EQ(game.Logged("Retries expired"), 1);
    EXPECT_EQ(GlobalsAccessor::Coins(), 54321);
    EXPECT_EQ(engine::Audio::CategoryVolume(engine::Audio::kMusic), 0);
}

TEST(Startup, PlayerIdsFollowTheSeedSoThatOtherBackendsGiveOutOthers) {
    const auto firstPlayer = [](std::uint64_t seed) {
        OnlineGame game({.seed = seed});
        EXPECT_TRUE(game.RunUntil([&] { return !game.Player().empty(); }));
        return game.Player();
    };
    EXPECT_EQ(firstPlayer(1), firstPlayer(1));
    EXPECT_NE(firstPlayer(1), firstPlayer(2));
}

TEST(Startup, TheFourthFailureLetsThePlayerIn) {
    OnlineGame game({.offline = true});
    ASSERT_TRUE(game.RunUntil([] { return *StartSceneLogin::instance && StartSceneLogin::instance->IsLoggedIn; }));
    // The retry message comes with the fourth failure as well, so four messages go with a single
    // forced finish.
    EXPECT_EQ(game.Logged("Error during Login. Retrying in 2 Seconds. ("), 4);
    EXPECT_EQ(game.Logged("Retries expired, forcing finish."), 1);
}

TEST(Startup, WhatAnOfflineRunLeftBehindIsUploadedWithoutAnotherHand) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(500));
    game.GetPhone().device.online = false;
    game.GrantUpTo(900);
    game.Restart();
    // The second run has to start offline too, or 900 could be uploaded before the lobby is
    // reached.
    game.GetPhone().device.online = false;
    ASSERT_TRUE(game.ReachLobby());

    game.GetPhone().device.online = true;
    EXPECT_TRUE(game.SyncsTo("900"));
}

TEST(Startup, ADeletedAccountStaysOfflineAndIsNotCreatedAgain) {
    OnlineGame game({.device = platform::local::DeviceType::IOS});
    ASSERT_TRUE(game.ReachLobby());
    ZDPlayfab::PlayFabUserData::SetAccountDeleted(true);
    game.Wait(3);
    EXPECT_FALSE(ZDNetwork::InternetReachable());
    EXPECT_EQ(game.Logged("INTERNET REACHABILITY CHANGED = False"), 1);

    game.Restart();
    ASSERT_TRUE(game.ReachLobby());
    game.GrantUpTo(1);
    ASSERT_TRUE(game.Play("tap SpinPokerButton"));
    for (const std::string button : {"FacebookLoginButton", "AppleLoginButton"}) {
        ASSERT_TRUE(game.Play("tap " + button + "\n wait 5"));
        EXPECT_TRUE(game.CanTap(button)) << "neither a sheet nor the spinner is in the way";
    }
    EXPECT_FALSE(ZDNetwork::InternetReachable());
    // A single login could create the account anew, so the restarted game must send no operation
    // at all.
    EXPECT_TRUE(game.Line().Operations().empty());
}

TEST(Startup, AReinstallGetsItsCoinsBackOverHttp) {
    // Declared in this order so that the game is destroyed first, then the server, then the folder
    // with its database.
    TempFolder folder;
    BackendServer server(folder / "backend.db");
    OnlineGame game({.backend = server.Address()});
    ASSERT_TRUE(game.ReachLobby());

    bool uploaded = false;
    game.GrantUpTo(31337);
    ZDPlayfab::PlayFabDataSync::UploadSavedPrefKeys({engine::wholeRun, [&] { uploaded = true; }}, {}, true);
    // Reinstalling before the upload has finished would wipe the only copy of 31337.
    ASSERT_TRUE(game.RunUntil([&] { return uploaded; }));

    game.Reinstall();
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_TRUE(game.RunUntil([] { return GlobalsAccessor::Coins() == 31337; }));
}

}  // namespace
