/*
 * Drives the real game for the table tests and reads results back from what is on screen. The
 * constructor runs start-up as far as the lobby; Enter must follow before anything else here,
 * because it loads the scene in which Screen() finds its handler and stores the machine that
 * CreditsFor prices hands for. Actions go through script taps and then run the game until the
 * handler reports the expected UI state. Failed waits are non-fatal expectations, so a test
 * carries on after one.
 */
#include "tables/TestTable.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/Settings.h"
#include "rules/HandDetector.h"
#include "rules/PaytablesMulti.h"
#include "scenes/art/Cards.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/cards/HandView.h"
#include "tables/multi/GameCoreMulti.h"
#include "tables/spin/GameCore.h"
#include "tables/widgets/Counters.h"
#include "toolkit/SceneNames.h"

using namespace engine;

namespace {

// Compares the shown sprite with each card picture until one matches. A hidden or fully
// transparent face, or a sprite that is no card face, gives -1.
int CodeOf(const CardView& card) {
    const Image& face = card.faceImage->Require<Image>();
    if (!face.Object().IsActiveInHierarchy() || face.color.a == 0) return -1;
    for (auto shape : {art::CardShape::Square, art::CardShape::Portrait, art::CardShape::Wide, art::CardShape::Small}) {
        for (int code = 0; code < cards::kCodeCount; ++code) {
            if (face.sprite == art::CardFace(code, shape)) return code;
        }
    }
    return -1;
}

}  // namespace

TestTable::TestTable(LaunchOptions options) : TestGame(std::move(options)) {
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == SceneNames::kLobby; }));
    Frames(2);
    GlobalsAccessor::SetCoins(kStartingCoins);
    Settings::SetInt(SavedPrefKeys::HAS_SEEN_RATE_US, 1);
}

// The variant and hand count are statics, so they are written before the scene loads, and to both
// cores so that the mode does not matter.
void TestTable::Enter(const Machine& machine) {
    machine_ = machine;
    GameCore::currPaytableType = machine.variant;
    GameCore::maxHands = machine.hands;
    GameCoreMulti::currPaytableType = machine.variant;
    GameCoreMulti::maxHands = machine.hands;
    Scenes::Load(machine.mode == GameMode::SpinPoker ? SceneNames::kSpinTable : SceneNames::kMultiTable);
    Frames(1);
    Screen().giftRemainingSeconds = nullptr;
    Frames(1);
}

void TestTable::Do(std::string_view script) {
    EXPECT_TRUE(Play(script));
}

// The debug option is on only around the two taps, so later deals find it off again.
void TestTable::DealPicked(const Hand& hand, std::string_view dealButton) {
    Settings::SetInt(SavedPrefKeys::OPTIONS_DEBUG_DEAL_ENABLED, 1);
    TableSettings::SetDebugCards(hand);
    Do(fmt::format("tap {}\n tap DebugDealButton", dealButton));
    Settings::SetInt(SavedPrefKeys::OPTIONS_DEBUG_DEAL_ENABLED, 0);
    WaitFor(TableUIHandler::UIState::AfterDeal);
}

void TestTable::Hold(unsigned columns) {
    for (int column = 0; column < cards::kHandSize; ++column) {
        // Shift binds tighter than &, so columns 5 (binary 101) taps Card0 and Card2.
        if (columns >> column & 1) Do(fmt::format("tap Card{}", column));
    }
}

void TestTable::Draw() {
    Do("tap DrawButton");
    WaitFor(TableUIHandler::UIState::BeforeDeal);
}

void TestTable::WaitFor(TableUIHandler::UIState state) {
    EXPECT_TRUE(RunUntil([&] { return Screen().CurrentUIState() == state; }));
}

// Looked up at each call, so it stays right after Enter loads another scene.
TableUIHandler& TestTable::Screen() const {
    return Scenes::Find("GameCore")->Require<TableUIHandler>();
}

std::string TestTable::BalanceLabel() const {
    return Screen().creditCoinCounter->label->text;
}

std::string TestTable::WinLabel() const {
    return Screen().winCoinCounter->label->text;
}

std::vector<Hand> TestTable::CardsOnScreen() const {
    std::vector<CardView*> views;
    for (HandViewBase* hand : Scenes::Root().GetAllInChildren<HandViewBase>()) {
        if (!hand->Object().IsActiveInHierarchy()) continue;
        std::ranges::copy(hand->Object().GetAllInChildren<CardView>(), std::back_inserter(views));
    }
    // Negating y puts the highest row first; x decides only between cards of exactly equal y.
    std::ranges::sort(views, {}, [](const CardView* card) {
        const Vec2 center = card->Object().OnScreen().center;
        return std::pair(-center.y, center.x);
    });

    std::vector<Hand> hands(views.size() / cards::kHandSize);
    for (std::size_t i = 0; i < views.size(); ++i) {
        hands[i / cards::kHandSize][i % cards::kHandSize] = CodeOf(*views[i]);
    }
    return hands;
}

// Int() has to run before the dictionary is read. A hand without a row in the table pays 0.
int TestTable::CreditsFor(const Hand& hand, int bet) const {
    Paytables spin;
    PaytablesMulti multi;
    Paytables& paytables = machine_.mode == GameMode::SpinPoker ? spin : multi;
    paytables.Int();
    const PaytableRows& rows = paytables.paytablesDictionary.at(machine_.variant);
    const auto row = std::ranges::find(rows, HandDetector().DetectHand(hand, machine_.variant), &PaytableRow::type);
    return row != rows.end() ? row->Pay(bet) : 0;
}
