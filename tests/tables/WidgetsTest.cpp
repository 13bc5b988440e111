// The widgets of the tables and of the credit value, each on its own.

#include <gmock/gmock.h>

#include "app/Phone.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "scenes/lobby/CreditStrip.h"
#include "scenes/tables/CreditPicker.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/TableSettings.h"
#include "tables/TestTable.h"
#include "tables/credit/CreditButtons.h"
#include "tables/paytable/UIPaytableRow.h"
#include "tables/spin/WinningHandCardsTester.h"
#include "tables/widgets/Counters.h"
#include "tables/widgets/UIDealButton.h"
#include "tables/widgets/UIMessage.h"

namespace {

using engine::SceneObject;
using engine::Scenes;
using engine::Settings;
using Keys = SavedPrefKeys;

// The label may not overshoot: from 800 a step of 400 would give 1,200, so the last step is cut to
// land on 1,001.
TEST(Counter, StepsToExactlyItsTargetAndBuzzesForTheFirstSevenBeats) {
    TestTable table({.device = platform::local::DeviceType::IOS});
    table.Enter(kSpinMachine);
    UICoinCounter& counter = *table.Screen().winCoinCounter;

    counter.updateStep = 400;
    counter.AddCoins(1001, false, false);
    std::vector<std::string> labels{table.WinLabel()};
    for (int frame = 0; frame < 30; ++frame) {
        table.Frames(1);
        // Only changes are recorded, so frames that leave the label alone do not matter.
        if (labels.back() != table.WinLabel()) labels.push_back(table.WinLabel());
    }
    EXPECT_THAT(labels, testing::ElementsAre("", "400", "800", "1,001"));

    const int buzzes = table.GetPhone().haptics.playCount;
    counter.updateStep = 0;
    counter.AddCoins(200, true, true);
    table.Wait(1);
    // One second in, currentValue must already be the full 1,201, whatever the label shows by
    // then; otherwise the end would not be 1,001 + 200 + 50 = 1,251.
    counter.SetCoins(counter.currentValue + 50);
    table.Wait(15);
    EXPECT_EQ(table.WinLabel(), "1,251");
    EXPECT_EQ(table.GetPhone().haptics.playCount - buzzes, 1 + 7);

    // With the third argument set, the amount is taken as cents and written as dollars with
    // grouping; without it the bare digits appear.
    counter.Init(123450, false, true, false);
    EXPECT_EQ(table.WinLabel(), "$1,234.50");
    counter.Init(123450, false, false, false);
    EXPECT_EQ(table.WinLabel(), "123450");
}

TEST(IdleTable, LightsTheDealButtonAndRunsTheMarquee) {
    TestTable table;
    table.Enter({GameMode::MultiHand, 10});
    const SceneObject& glow = *Scenes::FindComponent<UIDealButton>()->glow;
    UIMessage& marquee = *table.Screen().uiMessage;
    // A hidden marquee counts as empty, whatever text it still holds.
    const auto shown = [&] { return marquee.Object().IsActive() ? marquee.messageText->text : ""; };

    table.Wait(1);
    EXPECT_FALSE(glow.IsActive());
    // The readings fall 1, 3, 5, 7 and 9 seconds after entering, in between the changes of text.
    // The last wait ends at 11 seconds, by when the glow must be on.
    for (const char* text : {"", "JACKS OR BETTER", "PLAY 50 CREDITS", "GOOD LUCK", "JACKS OR BETTER"}) {
        EXPECT_EQ(shown(), text);
        table.Wait(2);
    }
    EXPECT_TRUE(glow.IsActive());

    table.Do("tap DealButton\n wait 5");
    table.Draw();
    // After a hand the marquee stays away for about three seconds: nothing at 2.8, the first text
    // again at 3.2.
    table.Wait(2.8f);
    EXPECT_EQ(shown(), "");
    table.Wait(0.4f);
    EXPECT_EQ(shown(), "JACKS OR BETTER");

    // A message shown explicitly holds its place; five seconds would be enough for the idle texts
    // to have replaced it.
    marquee.Show("JACKPOT");
    table.Wait(5);
    EXPECT_EQ(shown(), "JACKPOT");
}

// Puts the credit strip and its picker, connected to each other, in a scene of their own inside
// the running game. SetUp only registers that scene. A test stores its settings first and then
// calls Open, which loads the scene and points strip at the new instance, so pointers taken from
// an earlier Open should not be kept.
class CreditStripTest : public testing::Test {
protected:
    void Open() {
        Scenes::Load("Strip");
        game.Frames(2);
        strip = Scenes::FindComponent<CreditButtonNew>();
    }
    void SetUp() override {
        Scenes::Register("Strip", [](SceneObject& root) {
            SceneObject& canvas = engine::Canvas::AddTo(root, "Canvas");
            auto& built = BuildCreditStrip(canvas, engine::Centered(kCreditStripSize));
            Connect(built, BuildCreditPicker(canvas, SetBetOverlay::GameType::None));
        });
    }

    TestTable game;
    CreditButtonNew* strip = nullptr;
};

// The window starts two ids below the bet index, within limits: 3 gives 1 and 8 gives 6, but 0
// gives 0 and 12 gives 9, so that the last id is 13. An index out of range, such as 99, falls back
// to 0. A stored credit id inside the window is kept; one outside gives way to the window's first,
// as with index 8 and id 0, where id 6 with its value 500 is chosen.
TEST_F(CreditStripTest, ShowsAWindowAroundTheLastPickAndChoosesWithinIt) {
    const struct {
        int betIndex;
        int creditId;
        int first;
        const char* value;
        // Position of the one lit border within the strip, or -1 when none is lit.
        int border;
    } cases[] = {
        {0, 0, 0, "5", -1},  {3, 5, 1, "200", -1},     {4, 6, 2, "500", 0},  {7, 7, 5, "1000", 3},
        {8, 0, 6, "500", 4}, {12, 13, 9, "100000", 4}, {99, -3, 0, "5", -1},
    };
    for (const auto& [betIndex, creditId, first, value, border] : cases) {
        SCOPED_TRACE(betIndex);
        Settings::SetInt(Keys::BET_INDEX, betIndex);
        Settings::SetInt(Keys::CREDIT_ID, creditId);
        Open();
        EXPECT_EQ(Settings::GetString(Keys::CREDIT_VALUE), value);
        for (int k = 0; k < CreditButtonNew::kModuleCount; ++k) {
            const BetAmountModule& module = *strip->betAmountModules[k];
            EXPECT_EQ(module.bet->id, first + k);
            // Compared with the setting as it is after opening, not with the case's creditId,
            // since opening may have replaced that.
            EXPECT_EQ(module.image->sprite == module.bet->activeIcon,
                      module.bet->id == Settings::GetInt(Keys::CREDIT_ID));
            EXPECT_EQ(strip->highrollerBorders[k]->IsActive(), k == border);
        }
    }
}

// A chip tap selects id 4 and leaves the window at 0, although a window centred on 4 would start
// at 2. Picking id 7 in the picker does move it, to 7 - 2 = 5.
TEST_F(CreditStripTest, MovesForThePickerButNotForItsOwnChips) {
    GlobalsAccessor::SetPlayedSessions(2);
    Open();
    int selections = 0;
    CreditButtonNew::OnCreditSelected->AddListener(strip, [&selections] { ++selections; });

    game.Do("see High-roller\n tap CreditModule4\n expect CREDIT_VALUE 100");
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(strip->betAmountModules[0]->bet->id, 0);

    game.Do("tap MoreCreditsButton\n tap CreditValue7\n expect CREDIT_VALUE 1000");
    EXPECT_EQ(strip->betAmountModules[0]->bet->id, 5);
    EXPECT_FALSE(game.Sees("High-roller"));
}

// This selector numbers its amounts differently from the strip: 500 belongs to id 4 here and to id
// 6 there. It must therefore leave CREDIT_ID unwritten and store the value alone.
TEST(OlderCreditSelector, MarksAndStoresOnlyTheAmount) {
    TestEngine test;
    TableSettings::SetCreditValue(500);
    TableChoice::gameMode = GameMode::MultiHand;
    int refreshes = 0;
    auto& selector = test.Build([](SceneObject& object) {
                             auto& buttons = object.Add<CreditButtons>();
                             for (int id = 0; id < 8; ++id) {
                                 SceneObject& child = object.AddChild("Button");
                                 child.Add<engine::Button>();
                                 auto& button = child.Add<CreditButton>();
                                 button.id = id;
                                 button.handler = &buttons;
                                 button.activeState = &child.AddChild("On");
                                 button.deactiveState = &child.AddChild("Off");
                                 buttons.creditButtons.push_back(&button);
                             }
                         })
                         .Require<CreditButtons>();
    // Connected before the first frame, so a refresh during the buttons' start would be counted
    // too.
    selector.moduleSelection = {selector, [&refreshes] { ++refreshes; }};
    // One character for each button in id order, X for a button whose active state is on.
    const auto marked = [&] {
        std::string marks;
        for (const auto* button : selector.creditButtons) marks += button->activeState->IsActive() ? 'X' : '-';
        return marks;
    };
    test.Frames(1);
    EXPECT_EQ(marked(), "----X---");

    selector.creditButtons[6]->ButtonPressed();
    EXPECT_EQ(marked(), "------X-");
    EXPECT_EQ(Settings::GetString(Keys::CREDIT_VALUE), "10000");
    EXPECT_FALSE(Settings::HasKey(Keys::CREDIT_ID));

    // The ids run from 0 to 7, so 8 matches no button and the stored value has to stay.
    selector.CreditButtonPressed(8);
    EXPECT_EQ(Settings::GetString(Keys::CREDIT_VALUE), "10000");
    EXPECT_EQ(refreshes, 2);
}

TEST(PaytableRowView, ShowsItsPaysAndTheMarkerOfItsPlace) {
    TestEngine test;
    auto& row = test.Spawn<UIPaytableRow>();
    // The row is spawned bare, so its text and image fields are wired by hand before Setup and
    // ShowMarker use them.
    for (auto* text : {&row.column1, &row.column2, &row.column3, &row.column4, &row.column5, &row.column6}) {
        *text = &row.Object().AddChild("Column").Add<engine::Text>();
    }
    for (auto* image : {&row.marker, &row.marker2, &row.marker3}) {
        *image = &row.Object().AddChild("Marker").Add<engine::Image>();
    }

    // Each place has its own marker, and showing one must hide the other two, including the one
    // left on by the previous round.
    for (const auto& [bottom, top, marker] :
         {std::tuple{false, false, row.marker}, {true, true, row.marker2}, {false, true, row.marker3}}) {
        row.Setup({HandCombinations::Type::RoyalFlush, 250, 0, 0, 0, 4000}, bottom, top);
        row.ShowMarker();
        for (auto* image : {row.marker, row.marker2, row.marker3}) {
            EXPECT_EQ(image->Object().IsActive(), image == marker);
        }
    }
    // A pay of 0 is filled in from the first one: column3 shows 250 * 2 = 500. The last pay is
    // given, so 4000 appears as it is and not 250 * 5.
    EXPECT_EQ(row.column1->text + " " + row.column3->text + " " + row.column6->text, "ROYAL FLUSH 500 4000");
}

// The tester brings its own hand and logs by itself within the first frame: four cards marked as
// winning, the fifth not.
TEST(WinningHandCardsTester, LogsTheMarksOfItsHand) {
    TestEngine test;
    test.Spawn<WinningHandCardsTester>();
    test.Frames(1);
    EXPECT_EQ(test.Logged("RESULT: True, True, True, True, False"), 1);
}

}  // namespace
