/*
 * Plays the whole game against the embedded backend and checks which balance ends up on the device
 * and which in the account's cloud save. A test brings both to one balance with SaveGameOf, then
 * drives them apart: SaveElsewhere writes a second save dated relative to the device's last one,
 * while faults, lost connections, restarts and reinstalls decide when the game meets it. Since
 * saving and loading run over many frames, a result is read only after a wait or through SyncsTo.
 */
#include "online/OnlineGame.h"
#include "online/save/PlayfabMergeUI.h"
#include "online/startup/StartSceneLogin.h"
#include "services/purchase/Products.h"

using engine::Scenes;
using engine::Settings;
using ZDPlayfab::PlayFabDataSync;
using Fault = OnlineGame::Fault;

namespace {

TEST(Upload, AnUnforcedRequestWithinTwentySecondsIsDropped) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(100));
    // Each step spends one coin, so a dropped upload shows as a cloud balance that lags behind.
    // The waits count as well: 17 + 2 seconds after the upload of 99 is still too early for 98,
    // while the next coin comes after 17 + 2 + 2 = 21 seconds and 97 goes up.
    const auto spendAfter = [&](int seconds) {
        engine::Clock::Advance(std::chrono::seconds(seconds));
        GlobalsAccessor::RemoveCoinsWithEvent(1, ChipsSpentType::None);
        game.Wait(2);
        return game.CloudCoins();
    };
    EXPECT_EQ(spendAfter(20), "99");
    EXPECT_EQ(spendAfter(17), "99");
    EXPECT_EQ(spendAfter(0), "97");
    // The device is down to 96 here, but a clock set back an hour does not count as twenty seconds
    // passed.
    EXPECT_EQ(spendAfter(-3600), "97");
}

TEST(Upload, OneTravelsAtATimeAndTheLastCarriesTheLatestBalance) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(100));
    const int before = game.Line().RequestCount("UpdateUserData");
    // Hold keeps the first upload under way while the other nine grants arrive, so the count may
    // rise by just one until Release.
    game.Line().SetFault(Fault::Hold, "UpdateUserData");
    for (int coins = 101; coins <= 110; ++coins) {
        game.GrantUpTo(coins);
        game.Wait(0.3f);
    }
    EXPECT_EQ(game.Line().RequestCount("UpdateUserData"), before + 1);

    // The fault is lifted before the held request is let go, so that the upload which follows is
    // not held as well. That single request carries 110; the balances between are not sent one by
    // one.
    game.Line().SetFault(Fault::None);
    game.Line().Release();
    game.Wait(5);
    EXPECT_EQ(game.CloudCoins(), "110");
    EXPECT_EQ(game.Line().RequestCount("UpdateUserData"), before + 2);
}

TEST(Upload, ASaveThatIsHalfCollectedNeverLandsOnANewerDownload) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(100));
    game.GrantUpTo(101);
    // A save is collected over several frames, so the one for 101 is still incomplete when the
    // newer save of 9000 is downloaded.
    game.Frames(8);
    game.SaveElsewhere(9000, 600);
    StartSceneLogin::instance->DownloadSavedPrefs(false);

    // Watches for the whole five seconds, because a late upload of the old collection would
    // replace the 9000 only for a while before another one hid it.
    EXPECT_FALSE(game.RunUntil([&] { return game.CloudCoins() != "9000"; }, 5));
    EXPECT_EQ(GlobalsAccessor::Coins(), 9000);
}

TEST(Upload, AWithdrawnConsentDoesNotComeBackWithAReinstall) {
    OnlineGame game({.country = "FR", .settings = {{"GDPR", "ConsentGivenYes"}}});
    ASSERT_TRUE(game.SaveGameOf(100));
    ASSERT_TRUE(
        game.Play("tap SpinPokerButton\n tap OptionsButton\n tap ConsentButton\n tap DontAllowButton\n wait 2"));
    // The stored settings are gone after this, so the withdrawn consent has to come back with the
    // account's cloud save.
    game.Reinstall();
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_TRUE(game.Play("expect GDPR ConsentGivenNo"));
}

TEST(Download, AClockThatWasSetBackDoesNotBringBackTheDevicesOwnEarlierSave) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(100));
    // Any key moves the account's data version on.
    game.Line().Store().SetPlayerData(game.Player(), {{"Note", "from the operator"}});
    game.GetPhone().device.online = false;
    // Dated by this clock, the device's save looks an hour older than the cloud's. With the higher
    // data version, the conflict rule alone would then take the cloud's 100 and lose the 5000, so
    // the player has to be asked.
    engine::Clock::Advance(-std::chrono::hours(1));
    game.GrantUpTo(5000);
    game.Restart();

    ASSERT_TRUE(game.Play("tap UseLocalSaveButton"));
    EXPECT_TRUE(game.SyncsTo("5000"));
}

TEST(Download, TakesANewerSaveAndSurvivesAMalformedOne) {
    // The second text is cut off and the third has values that do not fit their keys. In both
    // cases the device keeps its 100 and later puts it in place of the bad save.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"COINS":"9000"})", "9000"},
        {R"({"COINS":"90)", "100"},
        {R"({"COINS":"","GDPR":"Perhaps","CREDIT_VALUE":"x"})", "100"},
    };
    for (const auto& [save, coins] : cases) {
        SCOPED_TRACE(save);
        OnlineGame game;
        ASSERT_TRUE(game.SaveGameOf(100));
        // Supplies a LastSaved ten minutes ahead of the device's; the next line then replaces the
        // save text alone.
        game.SaveElsewhere(0, 600);
        game.Line().Store().SetPlayerData(game.Player(), {{"SaveData", save}});
        game.Restart();
        ASSERT_TRUE(game.ReachLobby());
        EXPECT_EQ(Settings::GetString(SavedPrefKeys::COINS), coins);
        EXPECT_TRUE(game.SyncsTo(coins));
    }
}

TEST(MergeDialog, HoldsTheStartAndEveryUploadUntilThePlayerHasChosenEvenAcrossAQuit) {
    for (const auto& [button, coins] : {std::pair{"UseCloudButton", "1234500"}, {"UseLocalSaveButton", "700"}}) {
        SCOPED_TRACE(button);
        OnlineGame game;
        ASSERT_TRUE(game.SaveGameOf(100));
        // A cloud save ten minutes older than the device's, under a higher data version, is a
        // conflict and not a plain download.
        game.SaveElsewhere(1234500, -600);
        game.Restart();
        // The dialog shows balances in hundredths: 1234500 reads 12,345.00, and the 700 below
        // reads 7.00.
        ASSERT_TRUE(game.Play("see 12,345.00\n see LOCAL\n see MOST RECENT"));
        // A grant forces an upload, yet the cloud must keep its balance for as long as the
        // question is open.
        game.GrantUpTo(700);
        ASSERT_TRUE(game.Play("back\n wait 30"));
        EXPECT_EQ(Scenes::ActiveName(), SceneNames::kStart);
        EXPECT_EQ(game.CloudCoins(), "1234500");

        // The choice stands although the game ends before its upload.
        game.Restart();
        ASSERT_TRUE(game.Play(std::string("see 7.00\n tap ") + button));
        game.Restart();
        ASSERT_TRUE(game.ReachLobby());
        EXPECT_EQ(Settings::GetString(SavedPrefKeys::COINS), coins);
        EXPECT_TRUE(game.SyncsTo(coins));
    }
}

TEST(MergeDialog, OffersANewGameToADeviceThatHasNeverSaved) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(555));
    game.Reinstall();
    // With no data version known, a reinstalled device would take the cloud save unasked. A
    // different current account makes it ask, and as nothing was saved here, a new game stands in
    // for the local save.
    ZDPlayfab::PlayFabUserData::SetCurrentPlayfabID("AnotherAccount");

    ASSERT_TRUE(game.Play("see Start over\n see 5.55"));
    EXPECT_FALSE(game.CanTap("UseLocalSaveButton"));
    ASSERT_TRUE(game.Play("tap UseNewGameButton"));
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_EQ(GlobalsAccessor::Coins(), 10000);
    EXPECT_TRUE(game.SyncsTo("10000"));
}

TEST(MergeDialog, AsksAfterAnOfflineReinstallOnlyIfThereAreCoinsToLose) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played);
        OnlineGame game;
        ASSERT_TRUE(game.SaveGameOf(54321));
        game.Reinstall();
        game.GetPhone().device.online = false;
        ASSERT_TRUE(game.ReachLobby());
        // Without this grant the download replaces the balance silently; with it, the 80000 stay
        // on the device and the cloud is left alone until the player answers.
        if (played) game.GrantUpTo(80000);

        ASSERT_TRUE(game.Play("online\n wait 10"));
        EXPECT_EQ(game.CanTap("UseCloudButton"), played);
        EXPECT_EQ(GlobalsAccessor::Coins(), played ? 80000 : 54321);
        EXPECT_EQ(game.CloudCoins(), "54321");
    }
}

TEST(MergeDialog, AnOpenQuestionFollowsThePlayerIntoTheNextScene) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(100));
    game.SaveElsewhere(9000, -600);
    game.Restart();
    game.GetPhone().device.online = false;
    // Once the retries have run out, the start no longer waits for the account, so the lobby can
    // be reached with the question still open.
    ASSERT_TRUE(game.RunUntil([&] { return game.Logged("Retries expired") > 0; }));

    ASSERT_TRUE(game.Play("online\n see Choose Your Save"));
    EXPECT_EQ(Scenes::ActiveName(), SceneNames::kStart);
    ASSERT_TRUE(game.ReachLobby());
    EXPECT_TRUE(game.Play("tap UseCloudButton\n expect COINS 9000"));
}

TEST(MergeDialog, AppearsOverATableAndLeadsBackToTheLobby) {
    for (const char* table : {SceneNames::kSpinTable, SceneNames::kMultiTable}) {
        SCOPED_TRACE(table);
        OnlineGame game;
        ASSERT_TRUE(game.SaveGameOf(100));
        game.SaveElsewhere(9000, -600);
        game.Restart();
        game.GetPhone().device.online = false;
        ASSERT_TRUE(game.ReachLobby());
        Scenes::Load(table);
        ASSERT_TRUE(game.Play("tap DealButton\n online\n see Choose Your Save\n back\n wait 1"));
        EXPECT_EQ(Scenes::ActiveName(), table);

        // The chosen save replaces the balance under a hand in play, so the game leaves the table
        // for the lobby.
        ASSERT_TRUE(game.Play("tap UseCloudButton\n wait 5\n expect COINS 9000"));
        EXPECT_EQ(Scenes::ActiveName(), SceneNames::kLobby);
        EXPECT_FALSE(game.CanTap("UseCloudButton"));
    }
}

TEST(MergeDialog, ChoosesByItselfWhereThereIsNoChoiceAndIsStillThereAfterwards) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(100));
    std::vector<MergeDialogueResult> choices;
    PlayfabMergeUI::OnDialogueChoiceMade->AddListener(engine::wholeRun,
                                                      [&](auto choice) { choices.push_back(choice); });
    // Gives the cloud save the device's own LastSaved, so only the save text differs, and returns
    // whether the player is being asked.
    const auto show = [&](const char* save) {
        PlayfabMergeUI::Show({{{"SaveData", {save}}, {"LastSaved", {Settings::GetString("LastSaved")}}}});
        game.Frames(2);
        return game.CanTap("UseCloudButton");
    };

    EXPECT_FALSE(show(""));
    EXPECT_FALSE(show("rubbish"));
    EXPECT_FALSE(show(R"({"COINS":"100"})"));
    EXPECT_TRUE(show(R"({"COINS":"101"})"));
    using enum MergeDialogueResult;
    // Three choices for four calls: an empty or unreadable save falls to the local one, an equal
    // balance to the cloud, and 101 against 100 opens the dialog without choosing.
    EXPECT_EQ(choices, (std::vector{UseLocal, UseLocal, UseCloud}));
}

TEST(MergeDialog, AsksBeforeANewerSaveWipesAPurchaseThatWasNeverUploaded) {
    for (const bool uploaded : {false, true}) {
        SCOPED_TRACE(uploaded);
        OnlineGame game;
        ASSERT_TRUE(game.SaveGameOf(500));
        // With the fault, the purchase exists on the device alone. The newer save of 9000 would
        // normally win without a question, but here that would wipe the 63000.
        game.Line().SetFault(uploaded ? Fault::None : Fault::Fail);
        game.GetPhone().store.Pay("pack1");
        ASSERT_TRUE(game.Play("wait 5\n expect COINS 63000"));

        game.SaveElsewhere(9000, 600);
        game.Restart();
        game.Wait(5);
        EXPECT_EQ(game.CanTap("UseLocalSaveButton"), !uploaded);
        EXPECT_EQ(GlobalsAccessor::Coins(), uploaded ? 9000 : 63000);
    }
}

TEST(PendingPurchase, IsPaidOnTopOfADownloadThatComesLate) {
    OnlineGame game;
    ASSERT_TRUE(game.SaveGameOf(500));
    game.Reinstall();
    game.GetPhone().store.Pay("pack1");
    // Nothing reaches the account at first, so the purchase is there before the download. If the
    // 500 simply replaced the balance when it arrived, the coins paid for would be lost.
    game.Line().SetFault(Fault::Fail);
    ASSERT_TRUE(game.ReachLobby());
    game.Wait(5);

    game.Line().SetFault(Fault::None);
    EXPECT_TRUE(game.SyncsTo(Format::General(500 + Products::FindCoinPack("pack1")->coins)));
}

}  // namespace
