/*
 * Drives the interface kit and the test sheets much as a player would. A test builds a scene in a
 * TestEngine, presses the pointer or the back key, and steps frames so that the input takes
 * effect. Callbacks made by Note or Show append to heard, which tests compare with the answers
 * they expect, in order.
 */
#include "scenes/kit/Kit.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/Services.h"
#include "platform/SheetPresenter.h"
#include "scenes/art/Variants.h"
#include "scenes/start/TestSheets.h"
#include "support/TestEngine.h"

using namespace engine;
using platform::Sheet;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class KitTest : public testing::Test {
protected:
    /// Presses where the object is, whatever may lie over it.
    void Tap(std::string_view name) {
        const SceneObject* object = Scenes::Find(name);
        // A failed assertion leaves just this helper, and the calling test runs on.
        ASSERT_NE(object, nullptr) << name;
        const Vec2 point = object->OnScreen().center;
        Input::PressPointer(point);
        run.Frames();
        Input::ReleasePointer(point);
        run.Frames();
    }

    void PressBack() {
        Input::PressBackKey();
        run.Frames(2);
    }

    Callback<> Note(std::string what) {
        return {wholeRun, [this, what] { heard.push_back(what); }};
    }

    // Declared before the engine and so destroyed after it: a callback that runs during teardown
    // can still write here.
    std::vector<std::string> heard;
    TestEngine run;
};

TEST_F(KitTest, ThePopupShownLastTakesThePresses) {
    std::vector<SceneObject*> popups;
    run.Build([&](SceneObject& root) {
        SceneObject& canvas = Canvas::AddTo(root, "Canvas");
        kit::Button(canvas, "Behind", Pinned(anchor::kTopLeft, {200, 100}), {"BEHIND"}, Note("behind"));
        for (const std::string name : {"first", "second"}) {
            const auto popup = kit::Popup(canvas.AddChild("Holder"), name, name, {900, 700});
            popup.AddCloseButton(Note(name));
            popups.push_back(&popup.root);
        }
    });
    Tap("Behind");

    // Both popups have a CloseButton in the same place, so the one in front gets the tap. It must
    // be the one activated last, not the one added last.
    popups[1]->SetActive(true);
    popups[0]->SetActive(true);
    run.Frames();
    Tap("CloseButton");
    Tap("Behind");

    popups[1]->SetActive(false);
    popups[1]->SetActive(true);
    run.Frames();
    Tap("CloseButton");

    EXPECT_THAT(heard, ElementsAre("behind", "first", "second"));
}

TEST_F(KitTest, APopupThatIsHiddenOnItsWayInStillSettlesInItsPlace) {
    SceneObject& scene = run.Build([](SceneObject& root) {
        kit::Popup(Canvas::AddTo(root, "Canvas"), "Popup", "", {900, 700});
    });
    // The way in must not depend on game time, which stands still here.
    Time::timeScale = 0;
    for (bool shown : {true, false, true, false, true}) {
        scene.FindChild("Popup")->SetActive(shown);
        run.Frames(2);
    }
    run.Frames(30);

    EXPECT_NEAR(scene.FindChild("Panel")->rect.anchoredPosition.y, 0, 0.01);
    EXPECT_EQ(scene.FindChild("Panel")->opacity, 1);
}

TEST_F(KitTest, AButtonThatIsDisabledUnderTheFingerRisesAndTurnsGrey) {
    kit::PushButton* button = nullptr;
    run.Build([&](SceneObject& root) {
        button = &kit::Button(Canvas::AddTo(root, "Canvas"), "Deal", Centered({300, 150}), {"DEAL"}, Note("deal"));
    });
    const Vec2 point = button->Object().OnScreen().center;
    Input::PressPointer(point);
    run.Frames();
    EXPECT_LT(button->body->rect.anchoredPosition.y, 0);

    // The button is disabled between press and release, so the release must not count as a click,
    // and one frame must bring the body back to 0.
    button->SetInteractable(false);
    Input::ReleasePointer(point);
    run.Frames();
    EXPECT_EQ(button->body->rect.anchoredPosition.y, 0);
    EXPECT_TRUE(button->inactiveFace->IsActive());
    EXPECT_THAT(heard, IsEmpty());
}

void ExpectAllDifferent(const std::vector<Sprite>& sprites) {
    for (std::size_t i = 0; i < sprites.size(); ++i) EXPECT_EQ(std::ranges::count(sprites, sprites[i]), 1) << i;
}

TEST_F(KitTest, EveryCardVariantAndIconHasAPictureOfItsOwn) {
    using enum art::CardShape;
    for (auto shape : {Portrait, Square, Wide, Small}) ExpectAllDifferent(art::CardFaces(shape));
    for (int code : {-1, cards::kCodeCount}) EXPECT_THROW(art::CardFace(code, Portrait), std::out_of_range);

    std::vector<Sprite> pictures;
    // This loop and the next rely on SuperAcesBonusPoker and Zoom being the last enumerators.
    // Their pictures share one list, so a fan may not equal an icon either.
    for (int i = 0; i <= static_cast<int>(Paytables::PaytableType::SuperAcesBonusPoker); ++i) {
        pictures.push_back(art::VariantFan(static_cast<Paytables::PaytableType>(i)));
        pictures.push_back(art::VariantBackdrop(static_cast<Paytables::PaytableType>(i), false));
    }
    for (int i = 0; i <= static_cast<int>(art::Icon::Zoom); ++i)
        pictures.push_back(art::Glyph(static_cast<art::Icon>(i)));
    ExpectAllDifferent(pictures);
}

class TestSheetsTest : public KitTest {
protected:
    TestSheetsTest() { run.Build(AddTestSheets); }

    // Uses the choice's text for both fields, so Tap finds its button by the same text that heard
    // records. Returns after one frame without waiting for an answer.
    void Show(const std::string& title, const std::vector<std::string>& choices, float playSeconds = 0) {
        Sheet sheet{.title = title, .playSeconds = playSeconds};
        for (const std::string& choice : choices) sheet.choices.push_back({choice, choice});
        const auto note = [this, title](const std::string& choice) { heard.push_back(title + " " + choice); };
        platform::Get<platform::SheetPresenter>().Show(sheet, {wholeRun, note});
        run.Frames();
    }
};

TEST_F(TestSheetsTest, SheetsWaitTheirTurnAndOutliveTheScene) {
    Show("store", {Sheet::kCancel, Sheet::kConfirm});
    Show("login", {"Ann", "Bob", "Cy", Sheet::kCancel});
    EXPECT_EQ(Scenes::Find("Bob"), nullptr);

    // The next scene is empty, so the sheets answered below must live outside the scene they were
    // opened in.
    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    run.Frames(2);
    Tap(Sheet::kConfirm);
    Tap("Bob");

    EXPECT_THAT(heard, ElementsAre("store SheetConfirm", "login Bob"));
    EXPECT_EQ(Scenes::Find("Sheet"), nullptr);
}

TEST_F(TestSheetsTest, AVideoCanBeConfirmedOnlyAtItsEndEvenWhileGameTimeStandsStill) {
    Time::timeScale = 0;
    Show("video", {Sheet::kCancel, Sheet::kConfirm}, 2);
    // The end of the 2 seconds must fall between the two taps, some 100 and 130 frames after the
    // sheet opens, so these counts depend on the engine's frame length.
    run.Frames(100);
    Tap(Sheet::kConfirm);
    EXPECT_THAT(heard, IsEmpty());

    run.Frames(30);
    Tap(Sheet::kConfirm);
    EXPECT_THAT(heard, ElementsAre("video SheetConfirm"));
}

TEST_F(TestSheetsTest, TheBackKeyCancelsASheetThatAllowsItAndReachesTheGameOnlyAfterwards) {
    Input::CaptureBackKey(Note("game"));
    Show("store", {Sheet::kCancel, Sheet::kConfirm});
    Show("notice", {Sheet::kConfirm});
    // The first press cancels the store sheet. The second meets a notice without a cancel choice
    // and is swallowed, reaching neither its callback nor the game; the third, with no sheet left,
    // gets through.
    PressBack();
    PressBack();
    Tap(Sheet::kConfirm);
    PressBack();

    EXPECT_THAT(heard, ElementsAre("store SheetCancel", "notice SheetConfirm", "game"));
}

}  // namespace
