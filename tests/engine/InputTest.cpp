/*
 * Plays pointer and back key input against live widgets and checks what they report and where they
 * are laid out. The fixture owns a running engine and a canvas under the scene root; tests hang
 * widgets on that canvas, press and release at screen positions, and let frames pass before they
 * read results. Clicks on placed targets and a captured back key add to one shared counter, so a
 * test with several targets can't tell from it which was hit.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    template <class T = Button>
    T& Place(SceneObject& parent, Vec2 position) {
        T& target = parent.AddChild("Target", Centered({200, 200}, position)).Add<T>();
        target.onClick.AddListener(wholeRun, [this] { ++clicks; });
        return target;
    }

    static Vec2 CenterOf(const Component& target) { return target.Object().OnScreen().center; }

    // Runs a frame after each step, so that press, move and release arrive one by one and not as a
    // single final state.
    void Swipe(Vec2 from, Vec2 to) {
        Input::PressPointer(from);
        run.Frames();
        Input::MovePointer(to);
        run.Frames();
        Input::ReleasePointer(to);
        run.Frames();
    }
    void Tap(const Component& target) { Swipe(CenterOf(target), CenterOf(target)); }

    // Must stay ahead of canvas: members are initialised in this order, and the initialiser of
    // canvas already asks for the scene root.
    TestEngine run;
    SceneObject& canvas = Canvas::AddTo(Scenes::Root(), "Canvas");
    int clicks = 0;
};

TEST_F(Widgets, TheCanvasFollowsTheScreensShape) {
    const auto& corner = canvas.AddChild("Corner", Pinned(anchor::kTopRight, {100, 100}, {-50, -50}));
    // The height stays 1536 units and the width follows the screen's shape: 1950 / 900 * 1536 =
    // 3328. For 600 x 900 that would give 1024, but the width stops at 2048.
    const std::pair<Vec2, float> widths[]{{{1200, 900}, 2048}, {{1950, 900}, 3328}, {{600, 900}, 2048}};
    for (const auto& [screen, width] : widths) {
        Screen::size = screen;
        run.Frames();
        EXPECT_NEAR(canvas.Size().x, width, 0.01f);
        EXPECT_NEAR(canvas.Size().y, 1536, 0.01f);
        // The centre lies 100 units in from the right edge: 50 of offset and half the corner's own
        // width.
        EXPECT_NEAR(corner.OnScreen().center.x, screen.x * (1 - 100 / width), 0.01f);
    }
}

TEST_F(Widgets, AClickNeedsAPressAndAReleaseOnAnUncoveredButton) {
    Button& button = Place(canvas, {});
    std::vector<Button::State> states;
    button.onStateChanged.AddListener(wholeRun, [&](Button::State state) { states.push_back(state); });

    Tap(button);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(states, ElementsAre(Button::State::Pressed, Button::State::Normal));

    // Pressing and releasing in different places, a disabled button and a covered one must each
    // leave the count at 1.
    Swipe(CenterOf(button), {1, 1});
    Swipe({1, 1}, CenterOf(button));
    button.SetInteractable(false);
    Tap(button);
    button.SetInteractable(true);
    auto& cover = Canvas::AddTo(Scenes::Root(), "Cover", 1);
    cover.Add<PointerBlocker>();
    Tap(button);
    EXPECT_EQ(clicks, 1);

    cover.SetActive(false);
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, ThePointerEntersOnlyWhileItIsDown) {
    struct Counter : PointerTarget {
        int enters = 0;
        void OnPointerEnter() override { ++enters; }
    };
    const auto& left = canvas.AddChild("Left", Centered({200, 200}, {-200, 0})).Add<Counter>();
    const auto& right = canvas.AddChild("Right", Centered({200, 200}, {200, 0})).Add<Counter>();

    // Passes over the right target with nothing pressed, which must not count as entering it.
    Input::MovePointer(CenterOf(right));
    Swipe(CenterOf(left), CenterOf(left) + Vec2{5, 5});
    EXPECT_EQ(left.enters, 1);
    EXPECT_EQ(right.enters, 0);

    Swipe(CenterOf(left), CenterOf(right));
    EXPECT_EQ(left.enters, 2);
    EXPECT_EQ(right.enters, 1);
}

TEST_F(Widgets, AGroupKeepsOneToggleOn) {
    auto& group = canvas.Add<ToggleGroup>();
    Toggle& first = Place<Toggle>(canvas, {-200, 0});
    Toggle& second = Place<Toggle>(canvas, {200, 0});
    group.Add(first);
    group.Add(second);
    first.SetOn(true);
    // Added once first is on, so it hears first being switched off. By then second must already be
    // on, or the listener would see an empty group.
    first.onValueChanged.AddListener(wholeRun, [&] { EXPECT_THAT(group.ActiveToggles(), ElementsAre(&second)); });

    Tap(second);
    Tap(second);

    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
}

TEST_F(Widgets, ADropdownUnfoldsAndReportsTheChoice) {
    auto& object = canvas.Instantiate({"Dropdown", [](SceneObject& self) {
                                           self.rect = Centered({400, 80});
                                           auto& dropdown = self.Add<Dropdown>();
                                           dropdown.caption = &self.Add<Text>();
                                           dropdown.list = &self.AddChild("List", Across(anchor::kTop, 0, -80));
                                           dropdown.itemTemplate.build = [](SceneObject& item) {
                                               item.rect = Centered({400, 80});
                                               item.Add<Button>();
                                               item.Add<Text>();
                                           };
                                       }});
    auto& dropdown = object.Require<Dropdown>();
    dropdown.AddOptions({"stale"});
    // Clearing must restart the numbering too: with "stale" left in place, "three" would be
    // reported as 3, not 2.
    dropdown.ClearOptions();
    dropdown.AddOptions({"one", "two", "three"});
    int chosen = -1;
    dropdown.onValueChanged.AddListener(wholeRun, [&](int value) { chosen = value; });

    Tap(dropdown);
    Tap(object.FindChild("three")->Require<Button>());

    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dropdown.caption->text, "three");
    EXPECT_FALSE(dropdown.list->IsActive());
}

TEST_F(Widgets, ADragTurnsThePageInsteadOfClickingAndThePageIsRemembered) {
    const Prefab pages{"Pages", [this](SceneObject& self) {
                           self.rect = Centered({1000, 600});
                           auto& view = self.Add<PagedScrollView>("slider");
                           for (int i = 0; i < 2; ++i) Place(view.AddPage(), {});
                       }};
    auto& view = canvas.Instantiate(pages).Require<PagedScrollView>();
    const Button& onSecondPage = *view.Object().GetAllInChildren<Button>().at(1);
    const Vec2 middle = CenterOf(view);

    Tap(onSecondPage);
    // The first drag turns to page 1. The second finds no further page and must stay there, and
    // neither may click a button.
    for (int i = 0; i < 2; ++i) Swipe(middle, middle - Vec2{100, 0});
    run.Wait(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_EQ(CenterOf(onSecondPage), middle);

    view.Object().Destroy();
    // Nobody has swiped this new view, so its page 1 can only come from what the destroyed one
    // left behind.
    EXPECT_EQ(canvas.Instantiate(pages).Require<PagedScrollView>().CurrentPage(), 1);
}

TEST_F(Widgets, ARowClosesUpAndShrinksToFit) {
    auto& row = canvas.AddChild("Row", Centered({300, 200}));
    row.Add<HorizontalLayoutGroup>();
    auto& first = Place(row, {}).Object();
    auto& second = Place(row, {}).Object();
    run.Frames();
    // Two children of 200 need 400 in a row of 300, so the scale is 300 / 400 = 0.75. Each then
    // takes 150, with centres at -75 and 75.
    EXPECT_FLOAT_EQ(first.rect.scale.x, 0.75f);
    EXPECT_FLOAT_EQ(second.rect.anchoredPosition.x, 75);

    first.SetActive(false);
    run.Frames();
    EXPECT_FLOAT_EQ(second.rect.scale.x, 1);
    EXPECT_FLOAT_EQ(second.rect.anchoredPosition.x, 0);
}

TEST_F(Widgets, ARowThatWidensItsChildrenTakesTheRoomBackForOneThatReturns) {
    auto& row = canvas.AddChild("Row", Centered({920, 200})).Add<HorizontalLayoutGroup>();
    row.spacing = 20;
    row.widensChildren = true;
    auto& narrow = row.Object().AddChild("Narrow", Centered({100, 200}));
    auto& wide = row.Object().AddChild("Wide", Centered({200, 200}));
    // With both shown, 920 less 20 of spacing leaves 900, shared 100 to 200, so wide gets 600;
    // alone it gets all 920. The third pass shows that the shares come from the original widths,
    // not from those the row set last.
    for (const auto& [bothShow, width] : {std::pair{true, 600.0f}, {false, 920.0f}, {true, 600.0f}}) {
        narrow.SetActive(bothShow);
        run.Frames();
        EXPECT_FLOAT_EQ(wide.Size().x, width);
        EXPECT_FLOAT_EQ(wide.rect.anchoredPosition.x + width / 2, 460);
    }
}

TEST_F(Widgets, TheBackKeyIsDownForOneFrameUnlessItIsCaptured) {
    Owner sheet;
    Input::CaptureBackKey({sheet, [this] { ++clicks; }});
    Input::PressBackKey();
    run.Frames();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::IsBackKeyDown());

    // Ends the capture through its owner, so the next press shows up in IsBackKeyDown for one
    // frame, with no release sent.
    sheet.Disown();
    Input::PressBackKey();
    run.Frames();
    EXPECT_TRUE(Input::IsBackKeyDown());
    run.Frames();
    EXPECT_FALSE(Input::IsBackKeyDown());
}

}  // namespace
