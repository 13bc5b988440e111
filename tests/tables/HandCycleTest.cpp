// Hands played through real taps: what they cost, what they pay, when, and what the trainer makes of them.

#include <algorithm>
#include <bit>
#include <ranges>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/Phone.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/graphics/Polyline.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "scenes/art/Cards.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/TestTable.h"
#include "tables/credit/SetBetOverlay.h"
#include "tables/multi/GameCoreMulti.h"
#include "tables/multi/Trainer.h"
#include "tables/multi/TrainerUI.h"
#include "tables/paytable/UIPaytableModule.h"
#include "tables/spin/GameCore.h"
#include "tables/spin/MarkerHandler.h"
#include "tables/spin/MessageHandler.h"
#include "tables/spin/SpinViews.h"
#include "toolkit/AudioNames.h"
#include "toolkit/Format.h"

namespace {

using namespace cards;
using engine::Scenes;
using engine::Settings;
using testing::ElementsAre;
using UIState = TableUIHandler::UIState;
using Variant = Paytables::PaytableType;
using Keys = SavedPrefKeys;

// Plays whole hands on the spin and multi-hand machines and compares coins, labels, sounds and
// timing with values worked out from the cards on screen. A test enters a machine, deals, holds by
// a bit mask, draws and reads the grid back through TestTable; AlongLine and ExpectSettled turn
// that grid into a payout check. Stakes and speeds are shared with the table through the stored
// settings, and TheCore reaches into the running scene for details such as reels and badges. In a
// hold mask, bit 0 is the leftmost card. The trainer tests at the end share a fixture.
constexpr unsigned kAllCards = 0b11111;
constexpr double kFrame = 1.0 / 60;

constexpr Hand kRoyal{Natural(Ten, Spades), Natural(Jack, Spades), Natural(Queen, Spades), Natural(King, Spades),
                      Natural(Ace, Spades)};
// The aces sit at positions 0, 2 and 4, so the mask 0b10101 keeps just them and draws the other
// two.
constexpr Hand kThreeAces{Natural(Ace, Spades), Natural(Five, Clubs), Natural(Ace, Hearts), Natural(Nine, Diamonds),
                          Natural(Ace, Clubs)};
// No pair, straight or flush, and the single jack earns nothing, so holding all five loses.
constexpr Hand kRubbish{Natural(Deuce, Spades), Natural(Four, Hearts), Natural(Seven, Clubs), Natural(Nine, Diamonds),
                        Natural(Jack, Hearts)};

/// The paylines as a player sees them: top, middle or bottom in each column.
constexpr std::string_view kLines[] = {"MMMMM", "TTTTT", "BBBBB", "TMBMT", "BMTMB", "TTMBB", "BBMTT",
                                       "MTMBM", "MBMTM", "TMMMB", "BMMMT", "MTTMB", "MBBMT", "MMTMB",
                                       "MMBMT", "TTMBM", "BBMTM", "MTMBB", "MBMTT", "TTMMB"};

// The row is the letter's position in TMB: T is 0, M is 1, B is 2, in the top-first order of the
// grid. Other letters must not come in, because find would give npos, which is no row.
int RowFromTop(char place) {
    return static_cast<int>(std::string_view("TMB").find(place));
}

Hand AlongLine(const std::vector<Hand>& grid, int line) {
    Hand hand;
    for (int column = 0; column < kHandSize; ++column) hand[column] = grid[RowFromTop(kLines[line][column])][column];
    return hand;
}

// Looks the component up in the current scene at each call, so a table must have been entered, and
// Core must fit its machine: GameCore for spin, GameCoreMulti for multi-hand.
template <class Core>
Core& TheCore() {
    return Scenes::Find("GameCore")->Require<Core>();
}

/// The seconds from a tap until the table is in that state.
double SecondsFromTap(TestTable& table, std::string_view button, UIState state) {
    table.Do(fmt::format("tap {}", button));
    const double start = engine::Time::Elapsed();
    table.WaitFor(state);
    return engine::Time::Elapsed() - start;
}

// The account is checked first, since the coins must be booked while the label may still be
// counting up to them. The label must then show the same sum 0.2 seconds later, which catches a
// count that runs past its goal. A hand without credits has an empty win label, not a zero.
void ExpectSettled(TestTable& table, double coins, int credits) {
    EXPECT_EQ(GlobalsAccessor::Coins(), coins);
    EXPECT_TRUE(table.RunUntil([&] { return table.BalanceLabel() == Format::Dollars(coins); }, 1000));
    table.Wait(0.2f);
    EXPECT_EQ(table.BalanceLabel(), Format::Dollars(coins));
    EXPECT_EQ(table.WinLabel(), credits > 0 ? Format::N0(credits) : "");
}

// Plays all 32 hold masks in each case. The stake is credit value times bet times lines, 25 * 5 *
// 20 = 2,500 coins in the second case, and the winnings are recomputed from the grid, so the
// shuffled cards need not be known in advance.
TEST(SpinTable, PaysWhatTheLinesOnScreenAreWorth) {
    const struct {
        int speed;
        bool stop;
        int bet;
        int lines;
        Variant variant;
    } cases[] = {
        {1, false, 1, 20, Variant::JacksOrBetter},
        {2, false, 5, 20, Variant::DeucesWild},
        {3, false, 3, 7, Variant::DoubleDoubleBonusPokerPlus},
        {1, true, 2, 20, Variant::DeucesAndJokerPoker},
        {2, true, 4, 1, Variant::JokerPoker},
        {3, true, 5, 13, Variant::TensOrBetter},
    };
    TestTable table;
    TableSettings::SetCreditValue(25);
    for (const auto& [speed, stop, bet, lines, variant] : cases) {
        TableSettings::SetSpeed(GameMode::SpinPoker, speed);
        Settings::SetInt(Keys::SELECTED_BET, bet);
        Settings::SetInt(Keys::SELECTED_LINES, lines);
        table.Enter({GameMode::SpinPoker, 3, variant});
        int wins = 0;
        for (unsigned holds = 0; holds <= kAllCards; ++holds) {
            SCOPED_TRACE(fmt::format("speed {}, stop {}, holds {:05b}", speed, stop, holds));
            const double afterCost = GlobalsAccessor::Coins() - 25 * bet * lines;
            table.Do(stop ? "tap DealButton\n tap StopSpinButton" : "tap DealButton");
            table.WaitFor(UIState::AfterDeal);
            ASSERT_EQ(table.BalanceLabel(), Format::Dollars(afterCost));
            const Hand dealt = table.CardsOnScreen()[1];
            table.Hold(holds);
            table.Do(stop ? "tap DrawButton\n tap StopSpinButton" : "tap DrawButton");
            table.WaitFor(UIState::BeforeDeal);

            const std::vector<Hand> grid = table.CardsOnScreen();
            // Starts with the dealt cards, so a discard that comes back counts as a duplicate too.
            // With nothing held, 5 dealt and 15 drawn cards must make 20 different ones.
            std::set<int> seen(dealt.begin(), dealt.end());
            for (const Hand& row : grid) {
                for (int column = 0; column < kHandSize; ++column) {
                    ASSERT_GE(row[column], 0);
                    // A held card must fill its whole column. In an open column, insert reports
                    // false for a card that was already seen in some row.
                    ASSERT_TRUE(holds >> column & 1 ? row[column] == dealt[column] : seen.insert(row[column]).second);
                }
            }
            int credits = 0;
            for (int line = 0; line < lines; ++line) credits += table.CreditsFor(AlongLine(grid, line), bet);
            ExpectSettled(table, afterCost + 25 * credits, credits);
            EXPECT_EQ(table.Sees(fmt::format("GAME PAYS {}", credits)), credits > 0);
            wins += credits > 0;
        }
        // Without a win in the 32 hands, the payout checks would have compared nothing but zeros.
        EXPECT_GT(wins, 0);
    }
}

// The stake counts hands here, not lines: 3 credits on 10 hands at 10 coins cost 300 coins. The
// dealt hand is the last one in the list from CardsOnScreen.
TEST(MultiHandTable, PaysWhatTheHandsOnScreenAreWorth) {
    const struct {
        int speed;
        int bet;
        int size;
        int played;
        Variant variant;
    } cases[] = {
        {1, 1, 3, 3, Variant::JacksOrBetter},
        {2, 5, 5, 5, Variant::BonusDeucesWild},
        {3, 3, 10, 10, Variant::TripleDoubleBonusPoker},
        {3, 2, 10, 4, Variant::JokerPoker},
        {2, 4, 5, 1, Variant::DeucesWild},
    };
    TestTable table;
    TableSettings::SetCreditValue(10);
    for (const auto& [speed, bet, size, played, variant] : cases) {
        TableSettings::SetSpeed(GameMode::MultiHand, speed);
        Settings::SetInt(Keys::SELECTED_BET, bet);
        table.Enter({GameMode::MultiHand, size, variant});
        // A table opens with all its hands in play, and the first tap goes round to 1. So 4 of 10
        // hands take four taps, 1 of 5 takes one, and a full table takes none, as 10 % 10 is 0.
        for (int i = 0; i < played % size; ++i) table.Do("tap SelectHandsPaysButton");
        int wins = 0;
        for (unsigned holds = 0; holds <= kAllCards; ++holds) {
            SCOPED_TRACE(fmt::format("{} of {} hands, holds {:05b}", played, size, holds));
            const double afterCost = GlobalsAccessor::Coins() - 10 * bet * played;
            table.Do("tap DealButton");
            table.WaitFor(UIState::AfterDeal);
            table.Frames(1);
            ASSERT_EQ(table.BalanceLabel(), Format::Dollars(afterCost));
            const Hand dealt = table.CardsOnScreen().back();
            table.Hold(holds);
            table.Draw();
            table.Frames(1);

            std::vector<Hand> hands = table.CardsOnScreen();
            // A hand out of play reads as five times -1. Only such whole hands are dropped, so a
            // hand with a single card still covered stays in and fails below.
            std::erase(hands, Hand{-1, -1, -1, -1, -1});
            ASSERT_EQ(std::ssize(hands), played);
            int credits = 0;
            for (const Hand& hand : hands) {
                // Begins anew for each hand: two hands may draw the same card, but within one hand
                // no card may repeat, nor may a discard return.
                std::set<int> seen(dealt.begin(), dealt.end());
                for (int i = 0; i < kHandSize; ++i) {
                    ASSERT_GE(hand[i], 0);
                    ASSERT_TRUE(holds >> i & 1 ? hand[i] == dealt[i] : seen.insert(hand[i]).second);
                }
                credits += table.CreditsFor(hand, bet);
            }
            // With nothing held, two hands that shared one draw would be equal.
            if (holds == 0 && played > 1) {
                EXPECT_NE(hands[0], hands[1]);
            }
            ExpectSettled(table, afterCost + 10 * credits, credits);
            wins += credits > 0;
        }
        EXPECT_GT(wins, 0);
    }
}

// At the highest bet, 5 credits, a royal flush pays 4000, and since all five cards are held, each
// of the 20 lines or 10 hands wins. At 5 coins a credit the spin machine must gain 5 * 20 * (4000
// - 5) = 399,500 coins and the other one 199,750.
TEST(BothTables, PayAPickedRoyalFlushAtTheCreditValueThatWasCharged) {
    TestTable table;
    for (const auto& [machine, bets] : {std::pair{kSpinMachine, 20}, {{GameMode::MultiHand, 10}, 10}}) {
        TableSettings::SetCreditValue(5);
        table.Enter(machine);
        const double before = GlobalsAccessor::Coins();
        table.DealPicked(kRoyal, "BetMaxButton");
        table.Do("see Royal Flush");
        table.Hold(kAllCards);

        // The credit value changes between deal and draw, as if picked in the overlay. Paying at
        // the new value would give 200 times the winnings, so the hand has to keep the value it
        // was dealt at.
        TableSettings::SetCreditValue(1000);
        SetBetOverlay::OnSelectionClose->Raise();
        table.Draw();
        EXPECT_EQ(GlobalsAccessor::Coins(), before + 5 * bets * (4000 - 5));

        // The labels are read right after this tap without a wait, so it has to bring the running
        // count-up to its end.
        table.Do("tap SpeedButton");
        EXPECT_EQ(table.WinLabel(), Format::N0(4000 * bets));
        EXPECT_EQ(table.BalanceLabel(), Format::Dollars(GlobalsAccessor::Coins()));
    }
}

// The purchase arrives once while the draw is being revealed and once after the hand is over. Both
// times the label has to end at the account's balance, with neither the 7000 coins nor the
// winnings left out or counted twice.
TEST(BothTables, CountUpToTheBalanceWheneverOtherCoinsArrive) {
    TestTable table;
    table.Enter(kMultiMachine);
    const auto buy = [&] {
        GlobalsAccessor::AddCoinsWithEvent(7000, ChipsEarnedType::Purchase);
        table.Screen().CashReceived();
    };
    for (bool duringReveal : {true, false}) {
        table.DealPicked(kThreeAces);
        table.Hold(kAllCards);
        table.Do("tap DrawButton");
        if (duringReveal) buy();
        table.WaitFor(UIState::BeforeDeal);
        if (!duringReveal) buy();
        table.Wait(5);
        EXPECT_EQ(table.BalanceLabel(), Format::Dollars(GlobalsAccessor::Coins()));
    }
}

// Times each phase from its tap, within three frames or 0.05 seconds. The draw depends on the open
// columns: at speed 1 it takes 2 seconds with five reels but 1.6 with only the middle one, mask
// 0b11011. With all cards held, or at speed 3, no reel turns.
TEST(SpinTable, KeepsThePaceOfEachSpeed) {
    const struct {
        int speed;
        unsigned holds;
        double deal;
        double draw;
        bool reels;
    } cases[] = {
        {1, 0, 2, 2, true},
        {1, 0b11011, 2, 1.6, true},
        {1, kAllCards, 2, 0.2, false},
        {2, 0b11110, 1.333, 0.8, true},
        {2, kAllCards, 1.333, 0.133, false},
        {3, 0, 0.2, 0.2, false},
    };
    TestTable table;
    table.Enter(kSpinMachine);
    for (const auto& [speed, holds, deal, draw, reels] : cases) {
        SCOPED_TRACE(fmt::format("speed {}, holds {:05b}", speed, holds));
        TableSettings::SetSpeed(GameMode::SpinPoker, speed);
        EXPECT_NEAR(SecondsFromTap(table, "DealButton", UIState::AfterDeal), deal, 3 * kFrame);
        table.Hold(holds);
        table.Do("tap DrawButton");
        const double start = engine::Time::Elapsed();
        EXPECT_EQ(engine::Audio::IsPlaying(AudioNames::SND_SPIN_LOOP_DRAW), reels);
        for (int column = 0; column < kHandSize; ++column) {
            EXPECT_EQ(TheCore<GameCore>().spinCardHandler->reels[column].spinCards->IsActive(),
                      reels && !(holds >> column & 1));
        }
        table.WaitFor(UIState::BeforeDeal);
        EXPECT_NEAR(engine::Time::Elapsed() - start, draw, 3 * kFrame);
        EXPECT_FALSE(engine::Audio::IsPlaying(AudioNames::SND_SPIN_LOOP_DRAW));
    }
}

TEST(SpinTable, StopEndsEveryReelAtOnceAndNoneOfThemLater) {
    TestTable table;
    TableSettings::SetSpeed(GameMode::SpinPoker, 1);
    table.Enter(kSpinMachine);
    // Counts the plays of SND_HOLD_CARD. The test never holds a card, so no tap can cause that
    // sound, and a reel that ends in the usual way after the stop would show up here.
    int reelEnds = 0;
    engine::Audio::OnPlayed->AddListener(
        *engine::wholeRun, [&reelEnds](std::string_view item) { reelEnds += item == AudioNames::SND_HOLD_CARD; });
    const auto& reels = TheCore<GameCore>().spinCardHandler->reels;

    for (std::string_view button : {"DealButton", "DrawButton"}) {
        SCOPED_TRACE(button);
        // The first reel ends after a second.
        table.Do(fmt::format("tap {}\n wait 0.5", button));
        ASSERT_TRUE(std::ranges::all_of(reels, [](const auto& reel) { return reel.spinCards->IsActive(); }));
        table.Do("tap StopSpinButton");
        EXPECT_TRUE(std::ranges::none_of(reels, [](const auto& reel) { return reel.spinCards->IsActive(); }));
        EXPECT_FALSE(engine::Audio::IsPlaying(AudioNames::SND_SPIN_LOOP_DEAL));
        EXPECT_FALSE(engine::Audio::IsPlaying(AudioNames::SND_SPIN_LOOP_DRAW));
        // The plates cover the outer rows until the draw opens them.
        const std::vector<Hand> grid = table.CardsOnScreen();
        for (int row = 0; row < std::ssize(grid); ++row) {
            if (row == 1 || button == "DrawButton") {
                EXPECT_THAT(grid[row], testing::Each(testing::Ge(0))) << row;
            }
        }

        // At speed 1 five reels take two seconds, and half a second is gone already, so this wait
        // goes past the moment at which the last one would have stopped by itself.
        table.Wait(2);
        EXPECT_TRUE(std::ranges::none_of(reels, [](const auto& reel) { return reel.spinCards->IsActive(); }));
        EXPECT_EQ(reelEnds, 0);
    }
}

// The aces are held, so two cards are drawn in each hand. At 0.15 seconds a step, two cards and a
// badge make 0.45 seconds, and the badges are due at 0.45, 0.9 and 1.35 seconds.
TEST(MultiHandTable, RevealsOneHandAfterAnother) {
    constexpr double kStep = 0.15;
    TestTable table;
    TableSettings::SetSpeed(GameMode::MultiHand, 1);
    table.Enter(kMultiMachine);
    const auto& core = TheCore<GameCoreMulti>();
    const auto badgesShown = [&] {
        return std::ranges::count_if(core.uiMainHand->Object().Parent()->GetAllInChildren<UIPaytableModule>(),
                                     [](auto* badge) { return badge->Object().IsActiveInHierarchy(); });
    };

    // Drawing before the dealt hand's badge has come must not give the result away.
    table.DealPicked(kThreeAces);
    for (int i : {0, 2, 4}) core.uiMainHand->cards[i]->SelectCard();
    // Called directly and not through a tap, so the test lets no frame pass between the holds, the
    // draw and the start of the clock.
    table.Screen().DrawButtonPressed();
    const double start = engine::Time::Elapsed();
    // Every hand wins, so each takes a step for each of its two cards and one for its badge.
    for (int hand = 1; hand <= 3; ++hand) {
        ASSERT_TRUE(table.RunUntil([&] { return badgesShown() == hand; }));
        EXPECT_NEAR(engine::Time::Elapsed() - start, 3 * hand * kStep, 2 * kFrame);
        // The card at index 1 is not held, so it reads -1 until its hand is drawn. Counting it
        // shows that the next hand is still closed when a badge appears.
        EXPECT_EQ(std::ranges::count_if(table.CardsOnScreen(), [](const Hand& cards) { return cards[1] >= 0; }), hand);
    }
    table.Frames(1);
    EXPECT_EQ(table.Screen().CurrentUIState(), UIState::BeforeDeal);
}

TEST(MultiHandTable, SoundsEachStepOfAHand) {
    constexpr Hand kAcesUp{Natural(Ace, Spades), Natural(Five, Clubs), Natural(Ace, Hearts), Natural(Nine, Diamonds),
                           Natural(Jack, Clubs)};
    TestTable table;
    TableSettings::SetSpeed(GameMode::MultiHand, 1);
    table.Enter(kMultiMachine);
    std::vector<std::string> played;
    engine::Audio::OnPlayed->AddListener(*engine::wholeRun,
                                         [&played](std::string_view item) { played.emplace_back(item); });
    // Returns what was heard so far and empties the list in one go, so the next check sees only
    // newer sounds. Calling it without using the result clears the list.
    const auto take = [&played] { return std::exchange(played, {}); };

    table.Do("tap SelectHandsPaysButton\n tap SelectHandsPaysButton");
    EXPECT_THAT(take(), ElementsAre("change_hands1", "change_hands2"));
    const double coins = GlobalsAccessor::Coins();
    GlobalsAccessor::SetCoins(1);
    table.Do("tap BetMaxButton\n see Not Enough Coins");
    EXPECT_THAT(take(), ElementsAre("button1", "bet_max_multi_hand", "no_coins"));
    table.Do("tap CloseButton");
    GlobalsAccessor::SetCoins(coins);

    // At 5 credits a hand, a pair of aces in each of three hands pays just the stake; two trips pay more. The last
    // badge and the sound of the result come at the same moment, in either order.
    const struct {
        int hands;
        Hand dealt;
        unsigned holds;
        // These sounds must come in just this order, before those in atTheEnd. With two hands and
        // the mask 0b11101 only the card at index 1 is drawn, so each hand gives one card sound
        // and one badge sound.
        std::vector<std::string> inOrder;
        std::vector<std::string> atTheEnd;
    } cases[] = {
        {3, kAcesUp, kAllCards, {"button1", "win_hand1", "win_hand1"}, {"win_hand1", "win_hand2"}},
        {2,
         kThreeAces,
         0b11101,
         {"button1", "hold_card_multi", "win_hand1", "hold_card_multi"},
         {"win_hand1", "win_hand3"}},
        {1, kRubbish, kAllCards, {"button1", "lose"}, {}},
    };
    for (const auto& [hands, dealt, holds, inOrder, atTheEnd] : cases) {
        SCOPED_TRACE(hands);
        while (*GameCoreMulti::handQuantity != hands) table.Do("tap SelectHandsPaysButton");
        table.DealPicked(dealt);
        table.Wait(1);
        take();
        table.Hold(holds);
        EXPECT_EQ(take(), std::vector<std::string>(std::popcount(holds), "hold_card_multi"));
        table.Draw();
        table.Wait(1);
        const std::vector<std::string> heard = take();
        ASSERT_EQ(heard.size(), inOrder.size() + atTheEnd.size());
        EXPECT_TRUE(std::ranges::equal(heard | std::views::take(inOrder.size()), inOrder));
        EXPECT_TRUE(std::ranges::is_permutation(heard | std::views::drop(inOrder.size()), atTheEnd));
    }
}

// The drag runs from Card0 to Card2 while Card1 is held, so the marks have to go from "-H---" to
// "H-H--": a drag toggles each card it crosses and does not just set it.
TEST(BothTables, ToggleAHoldOnceForATapAndOnceForEachCardThatADragCrosses) {
    TestTable table;
    for (const Machine& machine : {kSpinMachine, kMultiMachine}) {
        table.Enter(machine);
        const auto at = [](int i) { return Scenes::Find(fmt::format("Card{}", i))->OnScreen().center; };
        const auto held = [] {
            std::string marks;
            for (auto* card : Scenes::Root().GetAllInChildren<MainCardView>()) {
                marks += card->holdLabel->IsActive() ? 'H' : '-';
            }
            return marks;
        };
        // There is nothing to hold before a deal. Once the deal starts, the multi-hand machine
        // takes holds at once, while the spin machine waits until the deal is over.
        EXPECT_FALSE(table.CanTap("Card0"));
        table.Do("tap DealButton");
        EXPECT_EQ(table.CanTap("Card0"), machine.mode == GameMode::MultiHand);
        table.WaitFor(UIState::AfterDeal);

        table.Do("tap Card1\n tap Card4\n tap Card4");
        EXPECT_EQ(held(), "-H---");

        engine::Input::MovePointer(at(3));
        table.Frames(2);
        EXPECT_EQ(held(), "-H---");

        engine::Input::PressPointer(at(0));
        // Moves through 21 positions with a frame after each, so the pointer rests on a card for
        // several frames. Toggling once a frame instead of once a card would spoil the marks.
        for (int step = 0; step <= 20; ++step) {
            engine::Input::MovePointer(at(0) + (at(2) - at(0)) * (static_cast<float>(step) / 20));
            table.Frames(1);
        }
        engine::Input::ReleasePointer(at(2));
        table.Frames(2);
        EXPECT_EQ(held(), "H-H--");

        table.Do("tap DrawButton");
        EXPECT_FALSE(table.CanTap("Card0"));
    }
}

TEST(SpinTable, DrawsEachPaylineThroughTheCellsThatItPays) {
    TestTable table;
    table.Enter(kSpinMachine);
    const auto& core = TheCore<GameCore>();
    const engine::Rect window = core.uiMainHand->Object().OnScreen().Bounds();
    // Cuts the window into three equal bands, counted from the bottom because y grows upwards. A
    // point at half height gives 3 * 0.5 = 1.5, cut to 1, which is M; one at 0.8 gives 2.4, so T.
    // The point must lie inside the window, or the index leaves the three letters.
    const auto placeOf = [&](engine::Vec2 point) {
        return "BMT"[static_cast<int>(3 * (point.y - window.y) / window.height)];
    };

    for (int line = 0; line < GameCore::maxLines; ++line) {
        const Marker& marker = *core.markerHandler->marker[line];
        const engine::Placement origin = marker.line->OnScreen();
        const auto& points = marker.line->Require<engine::Polyline>().points;
        std::string drawn, framed;
        for (int column = 0; column < kHandSize; ++column) {
            // Points are relative to the line's centre and scale, so they are converted to the
            // screen first. Point 0 belongs to no column, hence column + 1.
            drawn += placeOf(origin.center + points[column + 1] * origin.scale);
            framed += placeOf(marker.cards[column]->Object().OnScreen().center);
        }
        EXPECT_EQ(drawn, kLines[line]);
        EXPECT_EQ(framed, kLines[line]);

        const engine::Vec2 point = core.markerHandler->markerPoints[line]->Object().OnScreen().center;
        // The point stands at the left or right end of its line and has to be level with it there:
        // for TTMBB, top on the left and bottom on the right.
        EXPECT_EQ(placeOf(point), point.x < origin.center.x ? kLines[line].front() : kLines[line].back()) << line;
    }
}

TEST(SpinTable, StartsEachReelFromTheCardsThatWereOnScreen) {
    TestTable table;
    table.Enter(kSpinMachine);
    table.Do("tap DealButton");
    table.Draw();
    const std::vector<Hand> before = table.CardsOnScreen();

    // Called directly, so that no frame passes and the strips are seen before they move.
    table.Screen().DealButtonPressed();
    const auto& core = TheCore<GameCore>();
    for (int column = 0; column < kHandSize; ++column) {
        const auto& strip = core.spinCardHandler->reels[column].cards;
        // Cell 1 has to lie level with the main hand. Cell 0 is below cell 2, so a strip counts
        // from the bottom while the grid counts from the top: cell 0 must show row 2, and cell 2
        // row 0.
        EXPECT_NEAR(strip[1]->Object().OnScreen().center.y, core.uiMainHand->cards[0]->Object().OnScreen().center.y, 1);
        EXPECT_LT(strip[0]->Object().OnScreen().center.y, strip[2]->Object().OnScreen().center.y);
        for (int cell = 0; cell < 3; ++cell) {
            EXPECT_EQ(strip[cell]->faceImage->Require<engine::Image>().sprite,
                      art::CardFace(before[2 - cell][column], art::CardShape::Square));
        }
    }
    EXPECT_EQ(table.CardsOnScreen()[1], (Hand{-1, -1, -1, -1, -1}));
}

TEST(SpinTable, PresentsTheWinningLinesInTurnUntilTheLinesChange) {
    TestTable table;
    Settings::SetInt(Keys::SELECTED_LINES, 2);
    table.Enter(kSpinMachine);
    const auto& markers = TheCore<GameCore>().markerHandler->marker;
    const auto shown = [&] {
        std::vector<int> lines;
        for (const Marker* marker : markers) {
            if (marker->Object().IsActive()) lines.push_back(marker->id);
        }
        return lines;
    };
    const auto& lineTexts = TheCore<GameCore>().messageHandler->leftText_colors;
    const auto written = [&] {
        std::vector<int> ids;
        for (int id = 0; id < std::ssize(lineTexts); ++id) {
            if (!lineTexts[id]->text.empty()) ids.push_back(id);
        }
        return ids;
    };

    table.DealPicked(kThreeAces);
    EXPECT_THAT(shown(), ElementsAre());
    table.Hold(kAllCards);
    table.Draw();
    table.Wait(2.6f);
    EXPECT_THAT(shown(), ElementsAre(0, 1));
    EXPECT_TRUE(table.Sees("GAME PAYS 6"));

    table.Wait(0.4f);
    for (int line : {0, 1, 0}) {
        EXPECT_THAT(shown(), ElementsAre(line));
        EXPECT_THAT(written(), ElementsAre(line));
        EXPECT_TRUE(table.Sees("3 OF A KIND PAYS 3"));
        std::string framed;
        // The frames mark the cards that make the win, the aces in columns 0, 2 and 4. Since
        // everything was held, each row shows the same hand.
        for (const auto* frame : markers[line]->markers) framed += frame->IsActive() ? 'W' : '-';
        EXPECT_EQ(framed, "W-W-W");
        table.Wait(0.45f);
        EXPECT_FALSE(markers[line]->line->IsActive());
        EXPECT_TRUE(markers[line]->paytableModule->Object().IsActive());
        table.Wait(1.95f);
    }

    // The tap goes from 2 lines to 3. Five seconds are longer than two turns, so seeing all three
    // lines together means that the turns have ended.
    table.Do("tap SelectHandsPaysButton\n wait 5");
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2));
}

// Sampling starts one second after the lost hand and goes on in steps of two, which puts each look
// in the middle of a text's turn and away from the change.
TEST(SpinTable, PromptsForTheDrawAndTakesTurnsWithItsTextsOnceAHandIsOver) {
    TestTable table;
    table.Enter(kSpinMachine);
    const MessageHandler& texts = *TheCore<GameCore>().messageHandler;
    // The prompt, the total, then the three texts that take turns.
    const auto shown = [&] {
        std::string marks;
        for (const engine::Text* text : {texts.centerText, texts.gamePaysText, texts.rightText_white,
                                         texts.rightText_yellow1, texts.rightText_yellow2}) {
            marks += text->Object().IsActive() ? 'X' : '-';
        }
        return marks;
    };

    table.DealPicked(kRubbish);
    EXPECT_EQ(shown(), "X----");
    table.Hold(kAllCards);
    table.Do("tap DrawButton");
    EXPECT_EQ(shown(), "-----");
    table.WaitFor(UIState::BeforeDeal);
    // A lost hand shows an empty total. Each text stays for two seconds.
    table.Wait(1);
    EXPECT_EQ(texts.gamePaysText->text, "");
    for (const char* marks : {"-XX--", "-X-X-", "-X--X", "-XX--"}) {
        EXPECT_EQ(shown(), marks);
        table.Wait(2);
    }

    // The next deal ends the turns for good.
    table.Do("tap DealButton");
    bool blank = true;
    // The state is looked at first, because the prompt may appear once the deal is over and must
    // not count against blank. Once blank is false it stays false, so a text that shows only
    // briefly is still caught.
    EXPECT_TRUE(table.RunUntil([&] {
        if (table.Screen().CurrentUIState() == UIState::AfterDeal) return true;
        blank = blank && shown() == "-----";
        return false;
    }));
    EXPECT_TRUE(blank);
    table.Wait(2.5f);
    EXPECT_EQ(shown(), "X----");
}

// One hand is played on each machine, and the reports must come in that order. Stakes are reported
// in credits: 2 on 7 lines is 14, 2 on 5 hands is 10. HANDS_UNTIL_RATE_US starts at 1 and has to
// stop at 0 although two hands are played.
TEST(BothTables, CountAndReportEachHand) {
    TestTable table;
    Settings::SetInt(Keys::SELECTED_BET, 2);
    Settings::SetInt(Keys::SELECTED_LINES, 7);
    Settings::SetInt(Keys::HANDS_UNTIL_RATE_US, 1);
    int draws = 0;
    for (auto* event : {&GameCore::OnAfterDrawCheckForMaxedOutGoldenBucket,
                        &GameCoreMulti::OnAfterDrawCheckForMaxedOutGoldenBucket}) {
        (*event)->AddListener(*engine::wholeRun, [&draws] { ++draws; });
    }
    for (const Machine& machine : {kSpinMachine, Machine{GameMode::MultiHand, 5, Variant::DeucesWild}}) {
        table.Enter(machine);
        table.Do("tap DealButton");
        table.Draw();
    }
    table.Do("expect HANDS_PLAYED 2\n expect HANDS_UNTIL_RATE_US 0");
    EXPECT_EQ(draws, 2);

    std::vector<std::string> reports;
    for (const auto& event : table.GetPhone().analytics.Events()) {
        if (event.name == "hands_played") reports.push_back(event.parameters);
    }
    using testing::AllOf, testing::HasSubstr;
    EXPECT_THAT(reports,
                ElementsAre(AllOf(HasSubstr(R"("bet_per_hand":14)"), HasSubstr(R"("spin_game":"JacksOrBetter")")),
                            AllOf(HasSubstr(R"("bet_per_hand":10)"), HasSubstr(R"("multi_hands":"5")"))));
}

// Opens a multi-hand machine with the trainer switched on. The member table is built before the
// constructor's body runs, so the setting and the entry already have a table to work on.
class TrainerTest : public testing::Test {
protected:
    TrainerTest() {
        Settings::SetInt(Keys::OPTIONS_TRAINER_ACTIVE, 1);
        table.Enter(kMultiMachine);
    }

    void Play(const Hand& hand, unsigned holds) {
        table.DealPicked(hand);
        table.Hold(holds);
        table.Draw();
    }
    static int InARow() { return Settings::GetInt(Keys::OPTIMAL_IN_A_ROW); }

    TestTable table;
};

// A streak is announced from the second optimal hold on. The mistake is to hold only the three of
// hearts at position 2 and throw away four cards to a royal flush, which takes the streak to 0.
TEST_F(TrainerTest, CountsOptimalHoldsAndShowsTheBetterOneAfterAMistake) {
    Play(kRoyal, kAllCards);
    EXPECT_TRUE(table.Sees("OPTIMAL HOLD"));
    EXPECT_FALSE(table.Sees("in a row"));
    Play(kRoyal, kAllCards);
    EXPECT_TRUE(table.Sees("2 in a row"));

    Hand fourToARoyal = kRoyal;
    fourToARoyal[2] = Natural(Three, Hearts);
    Play(fourToARoyal, 0b00100);
    EXPECT_EQ(InARow(), 0);
    const TrainerUI& trainer = *TheCore<GameCoreMulti>().trainerUI;
    for (int i = 0; i < kHandSize; ++i) {
        const engine::SceneObject& face = *trainer.smallCards[i]->faceImage;
        EXPECT_EQ(face.IsActiveInHierarchy(), i != 2);
        if (i != 2) {
            EXPECT_EQ(face.Require<engine::Image>().sprite, art::CardFace(kRoyal[i], art::CardShape::Small));
        }
    }

    // The enlarged view lasts as long as the pointer is down. The release comes at the origin and
    // not where the press was, and must close the view all the same.
    engine::Input::PressPointer(trainer.notOptimal->OnScreen().center);
    table.Frames(2);
    EXPECT_TRUE(trainer.zoomHolder->IsActive());
    engine::Input::ReleasePointer({});
    table.Frames(2);
    EXPECT_FALSE(trainer.zoomHolder->IsActive());
    table.Do("expect HIDE_TRAINER_UI_ZOOM 1\n tap DealButton");
    EXPECT_FALSE(table.CanTap("TrainerPanel"));
}

// Hands made-up scores to TrainerDone and reads the verdict from the streak. The cases lie on both
// sides of each limit: 926 of 1000 passes and 924 does not; with two wild deuces 901 passes and
// 899 does not, while one wild deuce gets no such allowance. Holding nothing passes at a winPerc
// of 0.13 but not at 0.15, and a best score of 0 is not optimal even when it is matched.
TEST_F(TrainerTest, ForgivesAHoldThatIsNearlyAsGoodOrADealThatIsHopeless) {
    constexpr HoldPattern kNone{}, kFirst{1}, kBest{1, 1};
    const struct {
        Hand dealt;
        HoldPattern held;
        int score;
        int bestScore;
        float winPerc;
        bool optimal;
    } cases[] = {
        {kRubbish, kFirst, 926, 1000, 1, true},
        {kRubbish, kFirst, 924, 1000, 1, false},
        {{WildDeuce(Spades), WildDeuce(Hearts), 5, 20, 35}, kFirst, 901, 1000, 1, true},
        {{WildDeuce(Spades), WildDeuce(Hearts), 5, 20, 35}, kFirst, 899, 1000, 1, false},
        {{WildDeuce(Spades), 1, 5, 20, 35}, kFirst, 901, 1000, 1, false},
        {kRubbish, kNone, 0, 1000, 0.13f, true},
        {kRubbish, kNone, 0, 1000, 0.15f, false},
        {kRubbish, kFirst, 0, 1000, 0.13f, false},
        {kRubbish, kFirst, 0, 0, 1, false},
    };
    for (const auto& [dealt, held, score, bestScore, winPerc, optimal] : cases) {
        // Starts at 4 so that both verdicts are visible: an optimal hold makes it 5, a mistake 0.
        // A hand that was not rated at all would stay at 4 and fail either way.
        Settings::SetInt(Keys::OPTIMAL_IN_A_ROW, 4);
        table.DealPicked(dealt);
        // The first card's mark serves as the whole mask, 1 or 0, which fits because the cases
        // hold that card or nothing.
        table.Hold(held[0]);
        table.Wait(1);
        Trainer::winPerc = winPerc;
        TheCore<GameCoreMulti>().TrainerDone({{held, score}, {kBest, bestScore}});
        table.Draw();
        EXPECT_EQ(InARow(), optimal ? 5 : 0) << score << " of " << bestScore << " at " << winPerc;
    }
}

// At speed 3 the hand ends before the trainer has its result. The first hand is then dropped by
// the next deal, while the second is rated late, within the two seconds waited. So the streak must
// be 1 and not 2.
TEST_F(TrainerTest, RatesAHandOnceEvenWhenItIsOverBeforeTheTrainer) {
    TableSettings::SetSpeed(GameMode::MultiHand, 3);
    auto& core = TheCore<GameCoreMulti>();
    const auto playAtOnce = [&] {
        core.DebugDeal(kRoyal);
        for (auto* card : core.uiMainHand->cards) card->SelectCard();
        table.WaitFor(UIState::AfterDeal);
        core.Draw();
        table.WaitFor(UIState::BeforeDeal);
    };
    playAtOnce();
    EXPECT_EQ(InARow(), 0);
    // The next deal takes the trainer off the last hand.
    playAtOnce();
    table.Wait(2);
    EXPECT_EQ(InARow(), 1);
}

// The trainer is switched on again only after the deal. A rating of this hand would show either
// way, as it would turn the 1 from the royal flush into 2 or 0.
TEST_F(TrainerTest, DoesNotRateAHandThatWasDealtWhileItWasOff) {
    Play(kRoyal, kAllCards);
    Settings::SetInt(Keys::OPTIONS_TRAINER_ACTIVE, 0);
    table.DealPicked(kRubbish);
    Settings::SetInt(Keys::OPTIONS_TRAINER_ACTIVE, 1);
    table.Draw();
    EXPECT_EQ(InARow(), 1);
}

}  // namespace
