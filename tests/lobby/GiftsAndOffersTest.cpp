/*
 * Checks the free gift's countdown, gifts and offers sent from the backend, and the timed video
 * offer, above all when requests fail, hang or arrive in an awkward order. Gifts and offers are
 * placed on the backend with SendGift or SendOffer, and the game picks them up in a cycle started
 * by a resume or a gain of focus. Faults on the line make a named request fail or hold it until
 * Release, so a test can choose what happens before the answer. SettlesAt compares the gain since
 * the game was created, across restarts.
 */
#include "lobby/LobbyGame.h"
#include "lobby/gift/CoinGift.h"
#include "lobby/liveops/CoinIconIdSelector.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "online/clock/ZDTime.h"

using engine::Settings;
using Fault = LobbyGame::Fault;

namespace {

TEST(FreeGift, CountsDownFromItsStoredStart) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    // The wait is 7200 s: a start 7199 s ago leaves 1, and anything older leaves 0 and never a
    // negative number. A start 60 s in the future adds to the wait and gives 7260.
    for (const auto& [secondsAgo, remaining] : {std::pair{0, 7200}, {7199, 1}, {7200, 0}, {90'000, 0}, {-60, 7260}}) {
        GlobalsAccessor::SetGiftCountdownStartTime(Format::Date(ZDTime::Now() - std::chrono::seconds(secondsAgo)));
        EXPECT_EQ(CoinGift::getInstance().getRemainingSeconds(), remaining) << secondsAgo;
    }
    GlobalsAccessor::SetGiftCountdownStartTime("rubbish");
    // A start that cannot be read counts as no wait at all, so a damaged value does not lock the
    // gift.
    EXPECT_EQ(CoinGift::getInstance().getRemainingSeconds(), 0);
}

TEST(FreeGift, IsNotOfferedOfflineNorAfterAResumeUntilTheServerHasToldTheTime) {
    LobbyGame game;
    PLAY(game, "tap SpinPokerButton\n offline\n see You are offline\n tap FreeCoinsButton");
    EXPECT_FALSE(game.CanTap("CollectCoinsButton"));
    // The first gift is taken here, which starts a new countdown. Going back closes the shop
    // before the pause.
    PLAY(game, "online\n tap CollectCoinsButton\n back\n back");

    // The player sets the phone's clock on, with the shop closed, and then tries it in the lobby and at a table.
    game.Line().SetFault(Fault::Fail, "GetTime");
    PLAY(game, "pause");
    // Moving the start back three hours looks to the countdown like a clock moved on, and is past
    // the two-hour wait. The gift may still not be offered while GetTime fails.
    GlobalsAccessor::SetGiftCountdownStartTime(Format::Date(ZDTime::Now() - std::chrono::hours(3)));
    PLAY(game, "resume\n see Connecting...\n tap FreeCoinsButton\n wait 5");
    EXPECT_FALSE(game.CanTap("CollectCoinsButton"));
    PLAY(game, "back\n tap JacksOrBetter\n tap GetMoreCoinsButton\n see Connecting...");
    EXPECT_FALSE(game.CanTap("CollectCoinsButton"));

    game.Line().SetFault(Fault::None);
    PLAY(game, "tap CollectCoinsButton");
    // Two gifts of 2500: the one before the pause and the one given once the server's time was
    // known.
    EXPECT_TRUE(game.SettlesAt(5000));
}

TEST(BackendGift, WaitsForTheChooserAndSurvivesAQuitOrASceneChangeUnclaimed) {
    LobbyGame game;
    PLAY(game, "see Zive Razud");
    game.SendGift("250000");
    PLAY(game, LobbyGame::kFocusGain);
    // The gift has been fetched, but the popup must wait until the player has left the first
    // screen.
    EXPECT_FALSE(game.CanTap("ClaimButton"));
    PLAY(game, "tap SpinPokerButton\n see $2,500\n wait 1");
    // The gift is removed from the backend once shown, though unclaimed. From here on the game's
    // own record is all that keeps it through the restart and the scene change.
    EXPECT_FALSE(game.BackendHas(GrabPlayfabEvent::kFreeCoins));

    game.Restart();
    PLAY(game, "tap SpinPokerButton\n see $2,500");
    engine::Scenes::Load("GameModeSelection");
    PLAY(game, "wait 1\n back");
    EXPECT_TRUE(game.SettlesAt(250'000));
}

TEST(BackendGift, IsPaidOnceWhenASecondCycleHasReadItBeforeItsDeletion) {
    LobbyGame game;
    PLAY(game, "see Zive Razud");
    game.SendGift("500");
    PLAY(game, LobbyGame::kFocusGain);
    // Holds the second cycle's read, whose answer still contains the gift. It is released after
    // the gift was paid and deleted, and must not open the popup again.
    game.Line().SetFault(Fault::Hold, "GetUserData");
    PLAY(game, LobbyGame::kFocusGain);
    game.Line().SetFault(Fault::None);
    PLAY(game, "tap SpinPokerButton\n tap ClaimButton\n tap CollectButton\n wait 1");

    game.Line().Release();
    EXPECT_TRUE(game.SettlesAt(500));
    EXPECT_FALSE(game.CanTap("ClaimButton"));
}

TEST(BackendGift, IsPaidOnceWhenItsDeletionFailsAndAnEqualOneIsPaidLater) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    game.SendGift("500");
    // Deleting the gift fails, so the backend goes on offering it. The game has to remember that
    // it was paid.
    game.Line().SetFault(Fault::Fail, "UpdateUserData");
    PLAY(game, "pause\n resume\n tap ClaimButton\n tap CollectButton\n pause\n resume\n wait 1");
    EXPECT_FALSE(game.CanTap("ClaimButton"));
    EXPECT_TRUE(game.BackendHas(GrabPlayfabEvent::kFreeCoins));

    game.Restart();
    PLAY(game, "tap SpinPokerButton\n wait 1");
    EXPECT_FALSE(game.CanTap("ClaimButton"));
    // The restart has made up for the failed deletion without paying again.
    EXPECT_FALSE(game.BackendHas(GrabPlayfabEvent::kFreeCoins));

    // The same amount sent anew is a new gift, so the memory of the paid one must not outlast its
    // deletion: 500 + 500 = 1000.
    game.SendGift("500");
    PLAY(game, "pause\n resume\n tap ClaimButton");
    EXPECT_TRUE(game.SettlesAt(1000));
}

TEST(BackendGift, IsPaidOnceWhenItArrivesWhileTheLastOneIsBeingDeleted) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    game.SendGift("500");
    // The deletion of the first gift hangs while the second takes its place on the backend. When
    // it is released it must neither lose the 70 nor bring back the 500, which makes 570.
    game.Line().SetFault(Fault::Hold, "UpdateUserData");
    PLAY(game, "pause\n resume\n tap ClaimButton\n tap CollectButton\n wait 1");
    game.Line().SetFault(Fault::None);
    game.SendGift("70");
    PLAY(game, LobbyGame::kFocusGain);
    game.Line().Release();

    // Several cycles run, so that a gift read twice would have time to be paid twice.
    for (int cycle = 0; cycle < 3; ++cycle) {
        PLAY(game, LobbyGame::kFocusGain);
        PLAY(game, "back\n back");
    }
    EXPECT_TRUE(game.SettlesAt(570));
}

TEST(BackendGift, ThatOpensUnderASheetIsLeftAloneByTheBackKey) {
    LobbyGame game;
    PLAY(game, "tap SpinPokerButton\n tap MoreGamesButton");
    game.SendGift("500");
    PLAY(game, LobbyGame::kFocusGain);
    // The back key belongs to the sheet on top. The balance is still 10000 afterwards and the
    // claim button still works, so the gift beneath was neither claimed nor dismissed.
    PLAY(game, "back\n expect COINS 10000\n tap OnClaimButton");
    EXPECT_TRUE(game.SettlesAt(500));
}

TEST(BackendGift, ThatIsMalformedIsLoggedAndShowsNothing) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    // A sign, a fraction, a word, an exponent and a number too large for 64 bits: an amount has to
    // be plain digits within range. Each is logged once.
    for (const std::string gift : {"-500", "12.5", "lots", "1e9", "99999999999999999999"}) {
        game.SendGift(gift);
        PLAY(game, LobbyGame::kFocusGain);
        EXPECT_FALSE(game.CanTap("ClaimButton")) << gift;
        EXPECT_EQ(game.Logged("is malformed, and is not shown: " + gift), 1) << gift;
    }
    EXPECT_TRUE(game.SettlesAt(0));
}

TEST(CoinPictures, AreThoseOfTheNearestAmount) {
    // 81,250 still gives the first picture and 81,251 the second, so a tie goes to the smaller
    // one. Amounts past the last step keep a valid id.
    for (const auto& [coins, id] :
         {std::pair{0, 0}, {81'250, 0}, {81'251, 1}, {250'000, 2}, {18'750'000, 6}, {20'000'000, 7}}) {
        EXPECT_EQ(CoinIconIdSelector::GetId(static_cast<float>(coins)), id) << coins;
    }
}

TEST(SpecialOffer, IsWorthWhatItsTextSays) {
    TestGame game;
    // The price sets the base and the percentage is added: $3.50 gives 100,000 and 12.5% makes it
    // 112,500. A price that is not understood or a field too few makes the offer worth 0.
    for (const auto& [text, coins] : {std::pair{"liveops_4_99;20;1", 150'000.0f},
                                      {"liveops_2_50;0;1", 50'000.0f},
                                      {"liveops_3_50;12.5;1", 112'500.0f},
                                      {"liveops_4_9;50;1", 0.0f},
                                      {"liveops_4_99;20", 0.0f}}) {
        LiveOpsPackData::SetCurrentLiveOpsPack(text);
        EXPECT_EQ(LiveOpsPackData::RewardCoins(), coins) << text;
    }
}

TEST(SpecialOffer, WaitsForTheStoreAndRunsForADay) {
    LobbyGame game;
    // Without the store's answer there is no price to show, so the offer has to wait, even through
    // a second fetch.
    game.GetPhone().store.HoldNext();
    PLAY(game, LobbyGame::kToLobby);
    game.SendOffer("liveops_9_99;50;1");
    PLAY(game, "pause\n resume\n wait 1\n pause\n resume\n wait 1");
    EXPECT_FALSE(game.Sees("BONUS"));
    game.GetPhone().store.Release();
    // 250,000 and 50% make 375,000. Once offline, the popup stays but its buy button goes.
    PLAY(game, "see 375,000\n wait 0.5\n offline\n wait 1.1");
    EXPECT_FALSE(game.CanTap("BuyButton"));
    EXPECT_FALSE(game.BackendHas(GrabPlayfabEvent::kSpecialOffer));

    // The offer runs for 86,400 s. The clock jumps almost to the end, and 1.1 s after the last
    // second is seen, the offer must be gone from both the lobby and the shop.
    PLAY(game, "online\n back\n clock 86390\n see 00:00:01");
    EXPECT_TRUE(game.CanTap("SpecialOfferButton"));
    game.Wait(1.1f);
    EXPECT_FALSE(game.CanTap("SpecialOfferButton"));
    PLAY(game, "tap GetCoinsButton");
    EXPECT_FALSE(game.CanTap("liveops_9_99"));
}

TEST(SpecialOffer, ThatIsMalformedIsLoggedAndLeavesTheRunningOneAlone) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    game.SendOffer("liveops_4_99;20;1");
    PLAY(game, "pause\n resume\n see 150,000\n back");
    // Fields too few or too many, a negative, unreadable or huge bonus, and product names that
    // will not do. Each must be refused before it touches the offer already running.
    for (const std::string offer :
         {"liveops_4_99;20", "liveops_4_99;20;1;1", "liveops_4_99;-300;1", "pack1;20;1", "liveops_4_99;much;1",
          "liveops_4_99;1e38;1", "liveops_;20;1", "liveops_7_77;5;1"}) {
        game.SendOffer(offer);
        PLAY(game, LobbyGame::kFocusGain);
        EXPECT_TRUE(game.CanTap("SpecialOfferButton")) << offer;
        EXPECT_EQ(game.Logged("is malformed, and is not shown: " + offer), 1) << offer;
    }
    PLAY(game, "tap SpecialOfferButton\n tap BuyButton\n tap SheetConfirm");
    EXPECT_TRUE(game.SettlesAt(150'000));
}

/// Goes to a table and back until the video offer shows, and says whether it came to.
bool VideoOfferComes(LobbyGame& game) {
    // The offer need not come on the first visit, so up to twelve are made, and false means that
    // none of them brought it.
    for (int visit = 0; visit < 12; ++visit) {
        EXPECT_TRUE(game.Play("tap JacksOrBetter\n see Your free bonus\n back\n tap MoreGamesButton\n wait 0.1"));
        if (game.CanTap("LimitedAdButton")) return true;
    }
    return false;
}

TEST(VideoOffer, ComesToRegularsWhoNeverBoughtForHalfAMinuteInTenMinutes) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    GlobalsAccessor::SetPlayedSessions(7);
    // Seven sessions are one too few; with eight the offer comes.
    EXPECT_FALSE(VideoOfferComes(game));

    GlobalsAccessor::SetPlayedSessions(8);
    ASSERT_TRUE(VideoOfferComes(game));
    // The half minute goes on through a visit to a table: after 20 s and 5 s more the button is
    // still there, and after another 7 s it has gone.
    PLAY(game, "wait 20\n tap JacksOrBetter\n see Your free bonus\n back\n tap MoreGamesButton\n wait 5");
    EXPECT_TRUE(game.CanTap("LimitedAdButton"));
    game.Wait(7);
    EXPECT_FALSE(game.CanTap("LimitedAdButton"));
    EXPECT_FALSE(VideoOfferComes(game));

    // The clock is moved past the ten minutes, as the offer has just been shown not to return
    // before then.
    PLAY(game, "clock 600");
    EXPECT_TRUE(VideoOfferComes(game));
    // The pause is over again by now, so the purchase alone can be what keeps the offer away.
    PLAY(game, "clock 600");
    GlobalsAccessor::SetHasMadePurchase(true);
    EXPECT_FALSE(VideoOfferComes(game));
}

}  // namespace
