/*
 * Plays the game through its buttons and checks that gifts, videos, offers and purchases pay the
 * right number of coins, once. Most tests bring a fresh LobbyGame to a place, run a script of taps
 * and expected texts with PLAY, and compare the coins gained with SettlesAt. A table of sources
 * drives the same two tests for each way to get coins, one confirming and one cancelling. Further
 * tests hold back the store's answer, delay a video's reward or cut the connection, and look at
 * what the player is paid. Bucket, offer and balance are reached through static accessors, so a
 * game has to exist before they are used.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "lobby/GotCoinsPopup.h"
#include "lobby/LobbyGame.h"
#include "lobby/bucket/BucketHandler.h"
#include "lobby/bucket/GoldenBucketMaxedOutPopup.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "lobby/options/OptionsPopup.h"
#include "lobby/screen/ModuleSelection.h"
#include "lobby/shop/ShopPopup.h"
#include "lobby/shop/StandardButton.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/GiftPopups.h"

using engine::Scenes;
using engine::Settings;
using testing::HasSubstr;

namespace {

// The first field names the product and with it the price, $4.99; the second is the bonus in
// percent. The base of 125,000 coins plus 20% makes the 150,000 below.
constexpr const char* kOffer = "liveops_4_99;20;7";
constexpr double kOfferCoins = 150'000;
// This amount and the offer's also serve to recognise what was bought, so no unrelated source may
// pay the same.
constexpr double kBucketCoins = 52'345;

enum class Place { Lobby, SpinTable, MultiTable };

/// A player with a part-filled bucket, in the lobby or at a table.
void Arrive(LobbyGame& game, Place place) {
    PLAY(game, LobbyGame::kToLobby);
    // The fraction must never be paid or shown: each check expects 52,345 exactly.
    BucketHandler::SetBucketValue(kBucketCoins + 0.7);
    if (place == Place::Lobby) return;
    PLAY(game, place == Place::SpinTable ? LobbyGame::kToSpinTable : LobbyGame::kToMultiTable);
}

std::string OpenShop(Place place) {
    // The button that opens the shop has one name in the lobby and another at the tables.
    return place == Place::Lobby ? "tap GetCoinsButton\n" : "tap AddCoinsButton\n";
}

void ReceiveOffer(LobbyGame& game) {
    game.SendOffer(kOffer);
    // The offer is put on the backend, and pausing and resuming makes the game fetch it. The
    // countdown is matched without its last digit, so anything from 23:59:50 to 23:59:59 will do.
    PLAY(game, "pause\n resume\n see + 20% BONUS\n see 125,000\n see 150,000\n see $4.99\n see 23:59:5");
}

// Closing the popup does not use the offer up: it stays on sale as a shop tile and behind the
// lobby's offer button, which is what the sources using this rely on.
void DeclineOffer(LobbyGame& game) {
    ReceiveOffer(game);
    PLAY(game, "tap CloseButton");
}

void StartVideoOffer(LobbyGame&) {
    // The component belongs to the lobby, so this can be called only while that scene is loaded.
    Scenes::FindComponent<ModuleSelection>()->optionsPopup->DebugShowAdOffer();
}

void OpenBucketPopup(LobbyGame&) {
    GoldenBucketMaxedOutPopup::Show();
}

// One way to get coins, told as data so that the tests can run it anywhere it exists. The defaults
// describe a purchase or video outside the shop that opens a sheet and needs no preparation.
struct Source {
    const char* name;
    double coins;
    /// The taps up to a stand-in's sheet, or up to the coins where there is none.
    const char* taps;
    bool inShop = false;
    bool lobbyOnly = false;
    bool hasSheet = true;
    // Runs after the player's arrival and before the shop is opened, so it may leave a popup open
    // for the taps to use.
    void (*prepare)(LobbyGame&) = [](LobbyGame&) {};
};

// Amounts are in coins, and money texts show a hundredth of them: the backend gift of 62,550
// appears as $625.5. The names become parts of test names, so they must be unique and made of
// letters and digits.
const Source kSources[] = {
    {.name = "FreeGift", .coins = 2500, .taps = "tap CollectCoinsButton", .inShop = true, .hasSheet = false},
    {.name = "ShopVideo", .coins = 250, .taps = "tap WatchVideoButton", .inShop = true},
    {.name = "Pack", .coins = 625'000, .taps = "see $9.99\n tap pack3", .inShop = true},
    {.name = "BucketTile", .coins = kBucketCoins, .taps = "see 52,345\n tap bucket1", .inShop = true},
    {.name = "OfferTile",
     .coins = kOfferCoins,
     .taps = "see +20% BONUS\n tap liveops_4_99",
     .inShop = true,
     .prepare = DeclineOffer},
    {.name = "BucketPopup", .coins = kBucketCoins, .taps = "see $2.99\n tap BuyButton", .prepare = OpenBucketPopup},
    {.name = "OfferPopup", .coins = kOfferCoins, .taps = "tap BuyButton", .prepare = ReceiveOffer},
    {.name = "BackendGift",
     .coins = 62'550,
     .taps = "pause\n resume\n see $625.5\n tap ClaimButton",
     .hasSheet = false,
     .prepare = [](LobbyGame& game) { game.SendGift("62550"); }},
    {.name = "LobbyVideo", .coins = 250, .taps = "tap WatchVideoButton", .lobbyOnly = true},
    {.name = "VideoOffer",
     .coins = 2500,
     .taps = "tap LimitedAdButton\n see 2,500\n tap WatchVideoButton",
     .lobbyOnly = true,
     .prepare = StartVideoOffer},
    {.name = "LobbyBucket", .coins = kBucketCoins, .taps = "tap Bucket\n tap BuyButton", .lobbyOnly = true},
    {.name = "OfferButton",
     .coins = kOfferCoins,
     .taps = "tap SpecialOfferButton\n tap BuyButton",
     .lobbyOnly = true,
     .prepare = DeclineOffer},
    {.name = "Offerwall", .coins = 120, .taps = "tap MoreGamesButton", .lobbyOnly = true},
    {.name = "Facebook", .coins = 2500, .taps = "tap FacebookLoginButton", .lobbyOnly = true},
};

class EverySource : public testing::TestWithParam<Source> {
protected:
    // A fatal failure in here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void Begin(LobbyGame& game, Place place) {
        const Source& source = GetParam();
        Arrive(game, place);
        source.prepare(game);
        // The shop is opened first where the source lies inside it. The script ends at the sheet,
        // or at the coins if there is none, and the caller decides how it goes on.
        PLAY(game, (source.inShop ? OpenShop(place) : "") + source.taps);
    }
};

TEST_P(EverySource, PaysItsAmountOnceAndShowsItOnTheBalance) {
    const Source& source = GetParam();
    for (const Place place : {Place::Lobby, Place::SpinTable, Place::MultiTable}) {
        // A source found only in the lobby has no button to tap at a table.
        if (source.lobbyOnly && place != Place::Lobby) continue;
        SCOPED_TRACE(static_cast<int>(place));
        LobbyGame game;
        ASSERT_NO_FATAL_FAILURE(Begin(game, place));
        if (source.hasSheet) {
            PLAY(game, "tap SheetConfirm");
        }
        PLAY(game, "see " + Format::N0(source.coins) + " Coins.\n tap CollectButton");
        // Regaining focus makes the game ask the backend again, which must not bring the same
        // coins a second time.
        PLAY(game, LobbyGame::kFocusGain);
        EXPECT_TRUE(game.SettlesAt(source.coins));
        // No popup that could pay again may be left over.
        EXPECT_FALSE(game.CanTap("CollectButton") || game.CanTap("ClaimButton") || game.CanTap("BuyButton"));

        // What was bought is used up, and nothing else is.
        EXPECT_EQ(BucketHandler::BucketCoinValue(), source.coins == kBucketCoins ? 1000 : kBucketCoins);
        EXPECT_FALSE(LiveOpsPackData::PackIsActive() || game.CanTap("liveops_4_99"));

        game.Restart();
        PLAY(game, LobbyGame::kToLobby);
        // The restarted game must neither lose the coins nor pay them again from something it had
        // kept as pending.
        EXPECT_TRUE(game.SettlesAt(source.coins));
    }
}

TEST_P(EverySource, PaysNothingWhenAbandonedAndCanBeLeft) {
    // Without a sheet there is nothing to cancel, so such a source passes here without a check.
    if (!GetParam().hasSheet) return;
    LobbyGame game;
    ASSERT_NO_FATAL_FAILURE(Begin(game, Place::Lobby));
    PLAY(game, "tap SheetCancel");
    EXPECT_TRUE(game.SettlesAt(0));
    // A cancelled purchase must not mark the player as a buyer, which would for one thing end the
    // video offers.
    EXPECT_FALSE(GlobalsAccessor::HasMadePurchase());
    // Reaching the game buttons again proves that no overlay was left blocking the screen.
    PLAY(game, "back\n tap SelectAGameButton");
}

INSTANTIATE_TEST_SUITE_P(, EverySource, testing::ValuesIn(kSources), [](const auto& info) { return info.param.name; });

// Takes the lobby's offer and video, then the shop's gift, video and bucket in a single visit, and
// compares the events sent with the coins paid.
TEST(CoinSources, AreReportedToAnalytics) {
    LobbyGame game;
    Arrive(game, Place::Lobby);
    StartVideoOffer(game);
    PLAY(game, R"(tap LimitedAdButton
                  tap WatchVideoButton
                  tap SheetConfirm
                  tap CollectButton
                  tap WatchVideoButton
                  tap SheetConfirm
                  tap CollectButton
                  tap FreeCoinsButton
                  tap CollectCoinsButton
                  tap CollectButton
                  tap WatchVideoButton
                  tap SheetConfirm
                  tap CollectButton
                  tap bucket1
                  tap SheetConfirm
                  see Ads Removed)");
    EXPECT_TRUE(game.SettlesAt(2500 + 250 + 2500 + 250 + kBucketCoins));
    // Three videos were watched but two are reported: the one behind the lobby's own video button
    // sends no such event.
    EXPECT_EQ(game.Reported("rewarded_video"), R"({"placement":"home_offer"}{"placement":"store"})");
    EXPECT_EQ(game.Reported("bonus_collected"), "{}");
    // The event carries the whole coins paid, without the fraction that was in the bucket.
    EXPECT_EQ(game.Reported("golden_bucket"), R"({"bucket_id":"1","coins_1":52345.0,"maxed":"false"})");
}

TEST(CoinSources, ABalanceStoredBelowZeroIsNoneAndTheGiftBringsItUp) {
    // The second value lies near the lowest a double can hold. Adding 2500 to it would change
    // nothing, so the balance has to be raised to zero before the gift is added.
    for (const char* stored : {"-2500", "-1.7e308"}) {
        SCOPED_TRACE(stored);
        LobbyGame game;
        // Runs the game until the coins in the player's cloud save equal the given text. The save
        // is JSON inside a string, and the balance in it is text too, so "0" and "0.0" would
        // differ.
        const auto cloudHas = [&game](const char* coins) {
            return game.RunUntil([&] {
                const std::string save = game.Line().Store().PlayerData(LobbyGame::Player())["SaveData"].value;
                return nlohmann::json::parse(save, nullptr, false).value(SavedPrefKeys::COINS, "") == coins;
            });
        };
        PLAY(game, LobbyGame::kToLobby);
        game.Restart();
        // Written after the restart and before the script goes on, so that the game meets the bad
        // balance while it loads.
        Settings::SetString(SavedPrefKeys::COINS, stored);

        PLAY(game, "tap SpinPokerButton\n see $0.00");
        EXPECT_TRUE(cloudHas("0"));
        EXPECT_FALSE(game.Sees("$-"));
        PLAY(game, "tap JacksOrBetter\n see Your free bonus\n tap GetMoreCoinsButton\n tap CollectCoinsButton");
        PLAY(game, "tap CollectButton\n see $25.00");
        EXPECT_FALSE(game.Sees("$-"));
        // Exactly the gift, counted from zero and not from the stored debt; the table shows it as
        // $25.00.
        EXPECT_EQ(GlobalsAccessor::Coins(), 2500);
        EXPECT_TRUE(cloudHas("2500"));
    }
}

TEST(CoinSources, OfferwallCreditsArePolledInTheLobbyAndAfterADeal) {
    LobbyGame game;
    PLAY(game, "tap SpinPokerButton\n wait 2");
    game.GetPhone().ads.EarnCredits(70);
    game.Wait(25);
    // Earned credits are not paid at once: after 25 s the balance is unchanged, and they arrive
    // while SettlesAt runs on.
    EXPECT_EQ(game.Gained(), 0);
    EXPECT_TRUE(game.SettlesAt(70));

    using Report = platform::AdNetwork::CreditReport;
    // These reports lack a total, carry a negative amount or hold text that is no number. None may
    // change the balance or throw out of the event.
    for (const Report& report : {Report{{"credits", "9"}}, Report{{"credits", "-9"}, {"totalCredits", "0"}},
                                 Report{{"credits", "x"}, {"totalCredits", "0"}}}) {
        game.GetPhone().ads.onOfferwallAdCredited.Raise(report);
    }
    EXPECT_EQ(game.Gained(), 70);

    PLAY(game, std::string("back\n") + LobbyGame::kToMultiTable);
    game.GetPhone().ads.EarnCredits(500);
    PLAY(game, "tap DealButton\n see 500 Coins.");
    // The deal itself costs 15 coins, so 70 + 500 - 15 = 555 are gained in all.
    EXPECT_TRUE(game.SettlesAt(70 + 500 - 15));
}

TEST(Videos, ARewardAfterTheCloseIsPaidOnceWhateverThePlayerDidMeanwhile) {
    struct Case {
        Place place;
        const char* before;
        const char* after;
        double coins;
    };
    // Kept in a variable because the loop recognises the offer's cases by this very pointer and
    // not by comparing text. A case that spelled the script out again would go without its
    // preparation.
    const char* const offer = "tap LimitedAdButton\n tap WatchVideoButton";
    for (const Case& c : {Case{Place::Lobby, "tap WatchVideoButton", "", 250},
                          Case{Place::Lobby, "tap WatchVideoButton", "tap JacksOrBetter", 250},
                          Case{Place::Lobby, "tap WatchVideoButton", "tap GetCoinsButton", 250},
                          Case{Place::SpinTable, "tap AddCoinsButton\n tap WatchVideoButton", "tap CloseButton", 250},
                          Case{Place::Lobby, offer, "", 2500}, Case{Place::Lobby, offer, "wait 0.2\n back", 2500}}) {
        SCOPED_TRACE(std::string(c.before) + " / " + c.after);
        LobbyGame game;
        // The reward is reported after the sheet has closed, by which time the player may have
        // left the screen that asked for the video.
        game.GetPhone().ads.rewardAfterClose = true;
        Arrive(game, c.place);
        if (c.before == offer) StartVideoOffer(game);
        PLAY(game, std::string(c.before) + "\n tap SheetConfirm\n" + c.after);
        // Nothing may be paid on the close alone, as the reward has yet to come.
        EXPECT_EQ(game.Gained(), 0);
        EXPECT_TRUE(game.SettlesAt(c.coins));
        // The popup has to appear on whatever screen the player has reached by then.
        EXPECT_TRUE(game.CanTap("CollectButton"));
    }
}

TEST(Videos, ButtonsFollowTheConnection) {
    for (const auto device : {platform::local::DeviceType::Android, platform::local::DeviceType::FireOS}) {
        LobbyGame game({.device = device});
        // The button follows the connection with some delay, so the script waits 2.1 s after each
        // change before looking.
        PLAY(game, "tap SpinPokerButton\n tap GetCoinsButton\n offline\n wait 2.1");
        EXPECT_FALSE(game.CanTap("WatchVideoButton"));
        PLAY(game, "online\n wait 2.1");
        // The next video fails: it must pay nothing and leave the button usable, as the tap after
        // going back shows.
        game.GetPhone().ads.FailNext();
        PLAY(game, "tap WatchVideoButton");
        EXPECT_TRUE(game.SettlesAt(0));
        PLAY(game, "back\n tap WatchVideoButton\n tap SheetConfirm");
        EXPECT_TRUE(game.SettlesAt(250));
    }
}

// Holds the store's answer, lets the player wander through other screens, and then releases it.
// The payment must follow the product bought and not whichever popup is open when the answer
// comes.
TEST(Purchases, ArePaidOnceAsTheProductBoughtWhicheverScreensAreOpen) {
    struct Case {
        const char* buy;
        /// While the store has yet to answer.
        const char* meanwhile;
        double coins;
        // Opens the bucket popup just before the answer. It sells a different product in some
        // cases, so it must not take the payment for its own.
        bool alsoBucketPopup = false;
    };
    const char* const bucket = "tap Bucket\n tap BuyButton";
    const char* const offer = "tap SpecialOfferButton\n tap BuyButton";
    // Some cases tap a second product while the first is pending. The expected coins remain those
    // of the first alone.
    const Case cases[] = {
        {bucket, "back", kBucketCoins},
        {bucket, "back\n tap JacksOrBetter", kBucketCoins},
        {bucket, "back\n tap GetCoinsButton\n tap pack6\n tap CloseButton", kBucketCoins},
        {bucket, "back\n tap SpecialOfferButton", kBucketCoins},
        {offer, "back", kOfferCoins},
        {offer, "back\n tap Bucket\n tap BuyButton", kOfferCoins},
        {offer, "back\n tap GetCoinsButton", kOfferCoins, true},
        {"tap GetCoinsButton\n tap pack1", "back\n wait 1\n see Coin Shop", 62'500, true},
        {"tap GetCoinsButton\n tap bucket1", "", kBucketCoins, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.buy) + " / " + c.meanwhile);
        LobbyGame game;
        Arrive(game, Place::Lobby);
        // Leaves the offer on sale beside the bucket, so that paying or using up the wrong one of
        // the two would show.
        DeclineOffer(game);
        PLAY(game, c.buy);
        game.GetPhone().store.HoldNext();
        PLAY(game, std::string("tap SheetConfirm\n") + c.meanwhile);
        if (c.alsoBucketPopup) OpenBucketPopup(game);
        game.Wait(1);
        game.GetPhone().store.Release();

        EXPECT_TRUE(game.SettlesAt(c.coins));
        EXPECT_TRUE(game.CanTap("CollectButton"));
        EXPECT_EQ(BucketHandler::BucketCoinValue(), c.coins == kBucketCoins ? 1000 : kBucketCoins);
        // The offer ends if it was the thing bought and stays active otherwise, just as the bucket
        // falls back to 1000 only when it was sold.
        EXPECT_EQ(LiveOpsPackData::PackIsActive(), c.coins != kOfferCoins);
    }
}

TEST(Purchases, TheShopRecoversFromAStoreThatWasNotThereAtLaunch) {
    LobbyGame game({.offline = true});
    // One product stays unknown even once the store can be reached, so its tile must fail with a
    // log line and without a payment.
    game.GetPhone().store.listings.erase("pack2");
    PLAY(game, "tap SpinPokerButton\n tap GetCoinsButton");
    EXPECT_FALSE(game.CanTap("pack1") || game.CanTap("bucket1") || game.CanTap("CollectCoinsButton"));
    EXPECT_TRUE(game.SettlesAt(0));

    // Opening the shop again after reconnecting is enough to bring the prices; no restart is
    // needed.
    PLAY(game, "back\n online\n tap GetCoinsButton\n see $1.99\n see $2.99\n tap pack2");
    EXPECT_TRUE(game.SettlesAt(0));
    EXPECT_GT(game.Logged("productID pack2 not found"), 0);

    game.Line().Store().SetSegment(game.Player(), "Whale");
    PLAY(game, "tap bucket1\n tap SheetConfirm\n tap CollectButton");
    // The bucket was never filled in this test, so it sells its starting 1000 coins.
    EXPECT_TRUE(game.SettlesAt(1000));
    EXPECT_TRUE(game.CanTap("bucket2")) << "the segment is asked for again after a purchase";
}

/// No scene has the older shop, so this one is laid out in a plain row.
ShopPopup& BuildOlderShop() {
    const auto build = [](engine::SceneObject& holder) {
        auto& canvas = engine::Canvas::AddTo(holder, "Canvas", kit::PopupLayer);
        auto& root = kit::Veil(canvas, "OlderShop");
        auto& shop = root.Add<ShopPopup>();
        // x is the lambda's own copy and keeps its value between calls, hence mutable. Each button
        // lands 200 further right, at 200, 400 and so on, so none covers another and every one can
        // be tapped.
        auto add = [&, x = 0.0f](const char* name, engine::Callback<> onClick) mutable {
            const auto place = engine::Pinned(engine::anchor::kLeft, {200, 200}, {x += 200, 0});
            return &kit::Button(root, name, place, {}, std::move(onClick)).Object().Add<StandardButton>();
        };
        // The shop has six item slots and the test uses one. The other five share a single button
        // without an action, so that no pointer stays null.
        shop.ItemButton1 = shop.ItemButton3 = shop.ItemButton4 = shop.ItemButton5 = shop.ItemButton6 = add("Other", {});
        shop.ItemButton2 = add("Item2Button", {&shop, &ShopPopup::Item2ButtonPressed});
        shop.WatchVideoButton = add("WatchVideoButton", {&shop, &ShopPopup::WatchVideoButtonPressed});
        shop.CollectCoinsButton = add("CollectCoinsButton", {&shop, &ShopPopup::CollectCoinsButtonPressed});
        shop.CollectCoinsText = &kit::Label(root, "", kit::Body());
        shop.infoNoPurchase = &kit::Label(root, "Nothing bought", kit::Body());
        shop.infoPurchaseMade = &kit::Label(root, "Thank you", kit::Body());
        shop.activityIndicatorSmall = &kit::Spinner(root, engine::Stretched());
        shop.activityIndicator = &kit::ActivityOverlay(root, "Indicator");
        shop.gotCoinsPopup = &BuildGotCoinsPopup(canvas);
    };
    // The builder refers to nothing local outside itself. The popup returned belongs to the scene,
    // so the reference is good only while that scene is loaded.
    return *Scenes::Root().Instantiate({"Holder", build}).GetAllInChildren<ShopPopup>().front();
}

TEST(OlderShop, PaysItsGiftVideoAndPacksEvenWhenClosedEarly) {
    LobbyGame game;
    Arrive(game, Place::SpinTable);
    BuildOlderShop().Show({});
    // The second tap on CollectCoinsButton comes right after the gift was taken and must pay
    // nothing, so the total below holds 2500 once.
    PLAY(game, R"(see Nothing bought
                  tap CollectCoinsButton
                  tap CollectButton
                  tap CollectCoinsButton
                  tap WatchVideoButton
                  tap SheetConfirm
                  tap CollectButton
                  tap Item2Button
                  tap SheetConfirm
                  tap CollectButton
                  see Thank you
                  tap Item2Button)");
    game.GetPhone().store.HoldNext();
    // The shop is closed while the second pack awaits its answer. Both packs of 250,000 are still
    // paid.
    PLAY(game, "tap SheetConfirm\n back\n wait 1");
    EXPECT_FALSE(game.CanTap("Item2Button"));
    game.GetPhone().store.Release();
    EXPECT_TRUE(game.SettlesAt(2500 + 250 + 2 * 250'000));
    // Unlike the newer shop, this one sends neither event, for its video or for its gift.
    EXPECT_EQ(game.Reported("rewarded_video") + game.Reported("bonus_collected"), "");
}

}  // namespace
