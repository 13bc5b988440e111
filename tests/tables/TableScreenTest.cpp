// Everything on a table but the hand itself: buttons, overlays, the back key, ads, and stored settings gone bad.

#include <algorithm>
#include <climits>

#include <fmt/core.h>

#include "engine/audio/Audio.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "online/save/PlayFabDataSync.h"
#include "scenes/art/Pictures.h"
#include "scenes/art/Theme.h"
#include "scenes/kit/Surfaces.h"
#include "services/ORV.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/TableCore.h"
#include "tables/TestTable.h"
#include "tables/cards/CardView.h"
#include "tables/multi/GameCoreMulti.h"
#include "tables/multi/MultiViews.h"
#include "tables/paytable/GamePaytable.h"
#include "tables/paytable/UIPaytableModule.h"
#include "toolkit/SceneNames.h"

namespace {

using engine::Scenes;
using engine::Settings;
using UIState = TableUIHandler::UIState;
using Variant = Paytables::PaytableType;
using Keys = SavedPrefKeys;

// Checks the controls around the hand on both machines: which buttons can be tapped in which
// state, what the overlays store, and when ads and popups appear. The EitherTable tests run once
// for each game mode, with IsSpin choosing the expected values where the machines differ. Settings
// and coins are written first, then Enter opens the table, and taps lead to checks on labels,
// settings and coins; some tests change the stored values again while the table is open. The tests
// at the end cover themes, hands out of play and the layout of the side paytable.
constexpr Hand kRoyal{8, 9, 10, 11, 12};

/// Stands for one of the lobby's popups.
struct CountingPopup : engine::Component {
    int shows = 0;

    void Show() { ++shows; }
    // Leaves the count alone, so shows adds up over the whole test.
    void Hide() {}
};

// Puts a new counting popup into the current scene and binds it to the slot. The slot belongs to
// the table's screen, so call this after Enter; the scene owns the popup, and the reference is
// good only as long as that scene lasts.
CountingPopup& Count(PopupSlot<>& slot) {
    auto& popup = Scenes::Root().AddChild("Popup").Add<CountingPopup>();
    slot.Bind(popup);
    return popup;
}

// The machine comes from the test parameter, and Enter leaves the size and variant at their
// defaults, which give three hands on the multi-hand machine.
class EitherTable : public testing::TestWithParam<GameMode> {
protected:
    void Enter() { table.Enter({GetParam()}); }
    bool IsSpin() const { return GetParam() == GameMode::SpinPoker; }
    static bool IsAtTable() { return Scenes::ActiveName() != SceneNames::kLobby; }

    TestTable table;
};

INSTANTIATE_TEST_SUITE_P(, EitherTable, testing::Values(GameMode::SpinPoker, GameMode::MultiHand),
                         [](const auto& test) { return test.param == GameMode::SpinPoker ? "Spin" : "MultiHand"; });

// The settings are stored before Enter so that each button starts next to its end. The bet goes
// from 4 to 5 and round to 1; the stake shown is 5 * 20 = 100 credits on spin and 5 * 3 = 15 on
// multi-hand. The speed goes from 2 to 3 and round to 1.
TEST_P(EitherTable, ButtonsStepRoundAndAreLockedDuringAHand) {
    Settings::SetInt(Keys::SELECTED_BET, 4);
    Settings::SetInt(Keys::SELECTED_LINES, 20);
    TableSettings::SetSpeed(GetParam(), 2);
    Enter();
    table.Do("tap BetPerHandButton\n see 4000\n expect SELECTED_BET 5");
    EXPECT_EQ(table.Screen().betText->text, IsSpin() ? "100" : "15");
    table.Do("tap BetPerHandButton\n tap SelectHandsPaysButton\n expect SELECTED_BET 1");
    EXPECT_EQ(table.Screen().betText->text, "1");
    EXPECT_FALSE(table.Sees("4000"));
    // The multi-hand button changes the number of hands, so the stored lines must stay at 20
    // there.
    EXPECT_EQ(TableSettings::Lines(), IsSpin() ? 1 : 20);

    table.Do("tap SpeedButton");
    EXPECT_EQ(table.Sees("TURBO"), IsSpin());
    EXPECT_TRUE(table.Screen().gameSpeedIndicator3->IsActive());
    table.Do("tap SpeedButton\n tap CreditDisplayButton");
    EXPECT_EQ(TableSettings::Speed(GetParam()), 1);
    // The display now counts credits instead of dollars: 1,000,000 coins at 5 coins a credit are
    // 200,000.
    EXPECT_EQ(table.BalanceLabel(), "200,000");

    table.Do("see Tap the chip\n tap DealButton\n expect HAS_SEEN_BUBBLEPOPUP 1");
    // The two states are visited in the order in which a hand passes them, as waiting for
    // DuringDeal after the deal is over would come too late.
    for (UIState state : {UIState::DuringDeal, UIState::AfterDeal}) {
        table.WaitFor(state);
        for (const char* name : {"MoreGamesButton", "SeePaysButton", "SpeedButton", "SelectHandsPaysButton",
                                 "BetPerHandButton", "BetMaxButton", "DealButton", "CreditIndicator"}) {
            EXPECT_FALSE(table.CanTap(name)) << name;
        }
        EXPECT_EQ(table.CanTap("DrawButton"), state == UIState::AfterDeal);
        EXPECT_TRUE(table.CanTap("AddCoinsButton"));
    }
}

// The highest stake is 5 credits of 5 coins on 20 lines or 3 hands, so 500 or 75 coins. One coin
// less must be refused without a charge. The refused tap still leaves the highest bet selected,
// which is why the plain deal afterwards takes the balance to 0.
TEST_P(EitherTable, DealsForTheLastCoinButNotForLess) {
    const double cost = 5 * 5 * (IsSpin() ? 20 : 3);
    GlobalsAccessor::SetCoins(cost - 1);
    Enter();
    table.Do("tap BetMaxButton\n see Not Enough Coins\n tap CloseButton\n expect INTERSTITIALS_ENABLED 1");
    EXPECT_EQ(GlobalsAccessor::Coins(), cost - 1);
    EXPECT_EQ(table.Screen().CurrentUIState(), UIState::BeforeDeal);

    GlobalsAccessor::SetCoins(cost);
    table.Do("tap DealButton\n expect COINS 0");
}

// With 50 coins the highest bet is out of reach, so the last overlay is the one for too few coins.
// One press may close only the overlay and not leave the table as well, and none of this may cost
// coins. During a hand the key does nothing; after the draw it leads away from the table.
TEST_P(EitherTable, BackKeyClosesWhatIsOnTopAndLeavesOnlyABareIdleTable) {
    const struct {
        const char* open;
        const char* showing;
    } overlays[] = {
        {"tap SeePaysButton", "RetunToGameButton"},
        {"tap CreditIndicator", "CreditValue0"},
        {"tap DealButton", "DebugDealButton"},
        {"tap BetMaxButton", "GetMoreCoinsButton"},
    };
    Settings::SetInt(Keys::OPTIONS_DEBUG_DEAL_ENABLED, 1);
    GlobalsAccessor::SetCoins(50);
    Enter();
    for (const auto& [open, showing] : overlays) {
        table.Do(open);
        table.Wait(0.3f);
        ASSERT_TRUE(table.CanTap(showing));
        engine::Input::PressBackKey(10);
        table.Frames(12);
        EXPECT_FALSE(table.CanTap(showing));
        ASSERT_TRUE(IsAtTable()) << open;
    }
    table.Do("expect COINS 50");

    GlobalsAccessor::SetCoins(1000);
    table.DealPicked(kRoyal);
    table.Do("back\n wait 0.1");
    ASSERT_TRUE(IsAtTable());
    table.Draw();
    table.Do("back\n wait 0.1\n expect FROM_GAME_SCREEN 1");
    EXPECT_FALSE(IsAtTable());
}

// The bet runs from 1 to 5, and the button that would leave this range cannot be tapped. The steps
// go from 1 to 2, by the column to 5, and down to 4, which must be on the table's own label after
// the return.
TEST_P(EitherTable, PaytableOverlaySetsTheBetWithinItsEnds) {
    Enter();
    table.Do("tap SeePaysButton\n see JACKS OR BETTER ...\n see BET 1");
    EXPECT_FALSE(table.CanTap("BetDownButton"));
    table.Do("tap BetUpButton\n see BET 2\n tap PaytableColumn5\n see BET 5");
    EXPECT_FALSE(table.CanTap("BetUpButton"));
    table.Do("tap BetDownButton\n tap RetunToGameButton\n expect SELECTED_BET 4");
    EXPECT_EQ(table.Screen().betPerHandText->text, "4");
}

TEST_P(EitherTable, CreditPickerSetsWhatTheNextHandCosts) {
    Enter();
    table.Do("tap CreditDisplayButton\n tap CreditIndicator\n wait 0.3\n expect HAS_SEEN_BUBBLEPOPUP 1");
    EXPECT_EQ(table.CanTap("CreditValue6"), IsSpin());
    table.Do("tap CreditValue4\n expect CREDIT_VALUE 100\n expect CREDIT_ID 4\n expect BET_INDEX 4");
    EXPECT_EQ(table.Screen().creditIndicator->sprite, art::Chip(100));
    EXPECT_EQ(table.BalanceLabel(), "10,000");
    table.Do("tap DealButton");
    // At a bet of 1 the spin machine plays a single line by default and costs 100 coins, while
    // three hands cost 300.
    EXPECT_EQ(GlobalsAccessor::Coins(), TestTable::kStartingCoins - (IsSpin() ? 100 : 300));

    Settings::SetInt(Keys::CREDIT_ID, 6);
    TableSettings::SetCreditValue(500);
    Enter();
    table.Do("tap CreditIndicator\n wait 0.3");
    EXPECT_TRUE(table.CanTap("CreditValue13"));
    EXPECT_EQ(table.CanTap("CreditValue5"), IsSpin());
    // Tapping Fader closes the picker without a choice, so the stored 500 must survive.
    table.Do("tap Fader\n tap DealButton\n expect CREDIT_VALUE 500");
}

TEST_P(EitherTable, DebugPickerOffersWhatIsLeftOfTheDeckAndOpensOnceAHand) {
    Settings::SetInt(Keys::OPTIONS_DEBUG_DEAL_ENABLED, 1);
    TableSettings::SetDebugCards(kRoyal);
    table.Enter({GetParam(), 3, Variant::DeucesWild});
    // Closing the picker must not use up its one opening for this hand, so the second tap on the
    // deal button has to open it again.
    table.Do("tap DealButton\n tap CloseButton\n tap DealButton\n wait 0.3");
    for (const char* name : {"Pick0", "Pick56", "Pick8", "Slot0"}) EXPECT_FALSE(table.CanTap(name)) << name;
    // A pick goes into the selected slot, which stays selected. From 8 9 10 11 12, Pick52 replaces
    // the 8 in slot 0 and frees it; slot 3 then takes 20 and after it 8, which gives 52 9 10 8 12.
    // The setting's name counts from 1, so slot 3 is DEBUG_DEAL_CARD_4.
    table.Do("tap Pick52\n tap Slot3\n tap Pick20\n tap Pick8\n expect DEBUG_DEAL_CARD_4 8");

    // A balance that has shrunk meanwhile refuses the deal, and the picked cards wait for the next one.
    GlobalsAccessor::SetCoins(0);
    table.Do("tap DebugDealButton\n see Not Enough Coins\n back");
    GlobalsAccessor::SetCoins(100);
    table.Do("tap DealButton\n wait 3");
    EXPECT_EQ(table.CardsOnScreen()[IsSpin() ? 1 : 2], (Hand{52, 9, 10, 8, 12}));

    table.Draw();
    table.Do("tap DealButton\n see Pick the Next Deal");
}

// Each case is spoiled twice, before the table opens and while it is open, and a whole hand must
// then be played on the defaults: bet 1, 5 coins a credit, one line or three hands.
TEST_P(EitherTable, PlaysOnTheDefaultsWhenStoredSettingsAreUnusable) {
    // A number of 0 means that the text is stored instead, so keys that are read as integers also
    // meet a string. CREDIT_VALUE gets the text in every case.
    const auto spoil = [](int number, const char* text) {
        for (const char* key : {Keys::SELECTED_GAME_SPEED, Keys::SELECTED_GAME_SPEED_MULTI, Keys::SELECTED_BET,
                                Keys::SELECTED_LINES, Keys::OPTIONS_COLOR_THEME, Keys::CREDIT_ID, Keys::BET_INDEX,
                                Keys::DEBUG_DEAL_CARD_1, Keys::DEBUG_DEAL_CARD_5}) {
            if (number != 0) {
                Settings::SetInt(key, number);
            } else {
                Settings::SetString(key, text);
            }
        }
        Settings::SetString(Keys::CREDIT_VALUE, text);
    };
    const std::pair<int, const char*> cases[] = {{-1, "-5"},       {57, "0"},   {INT_MAX, "1e300"},
                                                 {INT_MIN, "0.2"}, {0, "five"}, {99, "NaN"}};
    Settings::SetInt(Keys::OPTIONS_DEBUG_DEAL_ENABLED, 1);
    Settings::SetInt(Keys::CREDIT_COUNTER_DISPLAYS_CREDITS, 1);
    for (const auto& [number, text] : cases) {
        SCOPED_TRACE(text);
        GlobalsAccessor::SetCoins(1000);
        TableSettings::SetDebugCards(kRoyal);
        spoil(number, text);
        Enter();
        table.Do("expect SELECTED_BET 1\n expect CREDIT_VALUE 5");
        EXPECT_EQ(TableSettings::Speed(GetParam()), IsSpin() ? 2 : 1);

        // Again with the table open, as a cloud save would.
        spoil(number, text);
        table.Screen().UpdateBackgroundColor();
        table.Do("tap CreditIndicator\n tap CloseButton\n tap DealButton\n expect DEBUG_DEAL_CARD_1 0");
        // Only the first and last debug cards were spoiled, and the first has fallen back to 0.
        // Putting 8 into slot 0 and 12 into slot 4 makes the royal flush whole again.
        table.Do("tap Pick8\n tap Slot4\n tap Pick12\n tap DebugDealButton");
        EXPECT_EQ(table.Screen().backgroundImage->color, art::Themes()[0].room);
        EXPECT_EQ(table.Screen().creditIndicator->sprite, art::Chip(5));
        table.Hold(0b11111);
        table.Draw();

        const int bets = IsSpin() ? 1 : 3;
        const int credits = bets * table.CreditsFor(kRoyal, 1);
        EXPECT_EQ(GlobalsAccessor::Coins(), 1000 + 5 * (credits - bets));
        table.Wait(0.07f * static_cast<float>(credits));
        // Starts from 1000 / 5 = 200 credits. The text is built without a thousands separator, so
        // the expected balance has to stay below 1000.
        EXPECT_EQ(table.BalanceLabel(), std::to_string(200 + credits - bets));
    }
}

TEST_P(EitherTable, ShowsTheBalanceAndTheSpeedOfACloudSaveThatArrives) {
    Enter();
    Settings::SetString(Keys::COINS, "12345");
    TableSettings::SetSpeed(GetParam(), 3);
    ZDPlayfab::PlayFabDataSync::OnLoadedDataFromCloud->Raise();
    EXPECT_EQ(table.BalanceLabel(), "$123.45");
    EXPECT_TRUE(table.Screen().gameSpeedIndicator3->IsActive());
}

// An ad needs 8 sessions, no purchase and InterstitialsEnabled. The first ad clears only
// FirstInterstitial, while a later one clears InterstitialsEnabled, as the last two cases show.
// While an ad is up it covers the deal button and silences the music.
TEST_P(EitherTable, ShowsAnInterstitialOnEntryOnlyWhenOneIsOwed) {
    const struct {
        int sessions;
        bool purchased;
        bool first;
        bool dealt;
        bool shown;
        bool stillDealt;
    } cases[] = {
        {7, false, true, true, false, true},    {8, true, true, true, false, true},
        {8, false, false, false, false, false}, {8, false, false, true, true, false},
        {8, false, true, true, true, true},
    };
    for (const auto& [sessions, purchased, first, dealt, shown, stillDealt] : cases) {
        // Waits until an ad could be shown, so a case without one cannot pass merely because none
        // was loaded.
        ASSERT_TRUE(table.RunUntil([] { return ORV::ads().IsInterstitialAdReady(); }));
        Settings::SetInt(Keys::SESSION_COUNT, sessions);
        GlobalsAccessor::SetHasMadePurchase(purchased);
        GlobalsAccessor::SetFirstInterstitial(first);
        GlobalsAccessor::SetInterstitialsEnabled(dealt);
        Enter();
        table.Wait(0.5f);
        EXPECT_EQ(table.CanTap("DealButton"), !shown);
        EXPECT_EQ(engine::Audio::CategoryVolume(engine::Audio::kMusic), shown ? 0 : 1);
        EXPECT_EQ(GlobalsAccessor::InterstitialsEnabled(), stillDealt);
        EXPECT_EQ(GlobalsAccessor::FirstInterstitial(), first && !shown);
        if (!shown) continue;

        table.Do("back\n tap DealButton");
        table.Draw();
        EXPECT_EQ(engine::Audio::CategoryVolume(engine::Audio::kMusic), 1);
    }
}

// Hand 39 comes too early, and a pair of jacks on hand 40 only returns the stake, so the first
// request is due after the royal flush on hand 40. Consent is asked for at hand 250 and not at
// 249.
TEST_P(EitherTable, AsksForARatingOnceAfterABigWinAndForConsentAfterManyHands) {
    Enter();
    const CountingPopup& rateUs = Count(table.Screen().rateUsPopup);
    Settings::SetInt(Keys::HAS_SEEN_RATE_US, 0);
    const auto playHandNumber = [&](int number, const Hand& hand) {
        // The hand about to be played adds one itself, hence number - 1.
        GlobalsAccessor::SetHandsPlayed(number - 1);
        table.DealPicked(hand);
        table.Hold(0b11111);
        table.Draw();
        table.Wait(1.5f);
    };
    constexpr Hand kPairOfJacks{9, 22, 0, 15, 30};

    playHandNumber(39, kRoyal);
    playHandNumber(40, kPairOfJacks);
    EXPECT_EQ(rateUs.shows, 0) << "winning the stake back is no big win";
    playHandNumber(40, kRoyal);
    table.Do("expect HANDS_UNTIL_RATE_US 50");
    // Clears the countdown, so that on hand 100 only the earlier request can hold back a second
    // one.
    Settings::SetInt(Keys::HANDS_UNTIL_RATE_US, 0);
    playHandNumber(100, kRoyal);
    EXPECT_EQ(rateUs.shows, 1);

    GlobalsAccessor::SetUserWithinEU(true);
    Settings::DeleteKey(Keys::GDPR);
    playHandNumber(249, kPairOfJacks);
    EXPECT_TRUE(table.CanTap("DealButton"));
    playHandNumber(250, kPairOfJacks);
    EXPECT_FALSE(table.CanTap("DealButton"));
}

// Each value stays for three frames, so a popup opened on every frame at 0 would be counted too
// often. Only after the time has gone up to 7200 may the next 0 open it a second time.
TEST_P(EitherTable, OffersTheGiftOnceEachTimeItBecomesReady) {
    Enter();
    const CountingPopup& gift = Count(table.Screen().collectFreeCoinsPopup);
    for (const auto& [seconds, shows] : {std::pair{5, 0}, {0, 1}, {7200, 1}, {0, 2}}) {
        table.Screen().giftRemainingSeconds = [remaining = seconds] { return remaining; };
        table.Frames(3);
        EXPECT_EQ(gift.shows, shows);
    }
}

TEST(MultiHandTable, TakesEachThemeAtOnce) {
    TestTable table;
    table.Enter({GameMode::MultiHand, 10});
    for (int theme = TableSettings::kThemeCount - 1; theme >= 0; --theme) {
        Settings::SetInt(Keys::OPTIONS_COLOR_THEME, theme);
        table.Screen().UpdateBackgroundColor();
        EXPECT_EQ(table.Screen().backgroundImage->color, art::Themes().at(theme).room);
        for (const CardView* card : Scenes::Root().GetAllInChildren<CardView>()) {
            if (!card->Object().IsActiveInHierarchy()) continue;
            // Each card carries one back for each theme, and only the one of the current theme may
            // be switched on. Hidden cards are passed over.
            for (int back = 0; back < TableSettings::kThemeCount; ++back) {
                ASSERT_EQ(card->cardBacks[back]->IsActive(), back == theme);
            }
        }
    }
}

TEST(MultiHandTable, CoversTheHandsOutOfPlayAndCallsOutEachCount) {
    TestTable table;
    table.Enter({GameMode::MultiHand, 10});
    const auto& views = Scenes::Find("GameCore")->Require<GameCoreMulti>().uiHands10;
    const auto expectInPlay = [&](int hands) {
        EXPECT_EQ(table.Screen().handsText->text, std::to_string(hands));
        // The main hand is not among these views, so view i belongs to hand i + 2. At 4 hands,
        // views 0 to 2 are open and those from 3 on are covered.
        for (int i = 0; i < std::ssize(views); ++i) EXPECT_EQ(views[i]->faderHolder->IsActive(), i + 1 >= hands) << i;
    };
    expectInPlay(10);
    std::string calledOut;
    engine::Audio::OnPlayed->AddListener(*engine::wholeRun, [&](std::string_view item) { calledOut = item; });

    for (int hands : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}) {
        table.Do("tap SelectHandsPaysButton");
        EXPECT_EQ(calledOut, "change_hands" + std::to_string(hands));
        expectInPlay(hands);
    }
    table.Do("tap BetMaxButton");
    expectInPlay(10);
}

TEST(SidePaytable, FitsBesideTheCardsForEveryVariantAndScreenShape) {
    TestTable table;
    // Runs through the variants by number, so SuperAcesBonusPoker has to be the last of them. Odd
    // numbers use the spin machine and even ones the multi-hand machine.
    for (int variant = 0; variant <= static_cast<int>(Variant::SuperAcesBonusPoker); ++variant) {
        table.Enter({variant % 2 ? GameMode::SpinPoker : GameMode::MultiHand, 3, static_cast<Variant>(variant)});
        const GamePaytable& paytable = *Scenes::FindComponent<GamePaytable>();
        // The right side may have as many entries as the left or one more. If the left had more,
        // the unsigned difference would wrap to a huge number and fail as well.
        EXPECT_LE(paytable.rightContainer->Children().size() - paytable.leftContainer->Children().size(), 1u);

        for (const auto& [width, scale] :
             {std::pair{2048.0f, 0.77f}, {2390.0f, 0.885f}, {2730.0f, 1.0f}, {3328.0f, 1.0f}}) {
            SCOPED_TRACE(fmt::format("variant {} at {}", variant, width));
            engine::Screen::size = engine::Vec2{width, 1536};
            table.Frames(2);
            EXPECT_NEAR(paytable.leftContainer->rect.scale.x, scale, 0.001);

            // Begins with the stage and the bottom bar. Each badge is tested against what is in
            // the list and then joins it, so later badges are also tested against earlier ones.
            std::vector<engine::Rect> taken{Scenes::Find("Stage")->OnScreen().Bounds(),
                                            {0, 0, width, kit::kBottomBarHeight}};
            for (const auto* badge : paytable.Object().GetAllInChildren<UIPaytableModule>()) {
                const engine::Rect box =
                    (badge->hasTwoLines ? badge->frameTwoLines : badge->frameOneLine)->Object().OnScreen().Bounds();
                EXPECT_TRUE(box.x >= 0 && box.x + box.width <= width);
                EXPECT_TRUE(std::ranges::none_of(taken, [&](const engine::Rect& other) { return box.Overlaps(other); }))
                    << badge->nameText->text;
                taken.push_back(box);
            }
        }
    }
}

}  // namespace
