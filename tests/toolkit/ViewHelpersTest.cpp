/*
 * Builds small scenes around the view components, runs a number of frames and compares positions,
 * sizes, colours, pixels and log messages with expected values. The fixture is itself a test
 * engine, which supplies a simulated screen of 1600 by 900 and a clock of 60 frames a second.
 * Objects are set up inside the function given to Build, so components have their fields before
 * they act. Many tests depend on static state such as the screen size, the time scale or the
 * active render target, and change it before the step they check.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"
#include "toolkit/ButtonTextFader.h"
#include "toolkit/CanvasLoader.h"
#include "toolkit/ColorTool.h"
#include "toolkit/Loader.h"
#include "toolkit/OnButtonDown.h"
#include "toolkit/RotationAnimation.h"
#include "toolkit/ScreenshotTool.h"
#include "toolkit/Texture2DExtension.h"
#include "toolkit/ZDTween.h"
#include "toolkit/layout/AtlasLoader.h"
#include "toolkit/layout/DeviceOrientation.h"
#include "toolkit/layout/ParticleCamera.h"
#include "toolkit/layout/ParticleLayer.h"
#include "toolkit/layout/TabletAdapters.h"
#include "toolkit/layout/TallScreenAdapters.h"
#include "toolkit/layout/TextSizeFitter.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::Key;

constexpr Color kRed{1, 0, 0, 1};
constexpr Vec2 kTallScreen{2436, 1125};

class ViewHelpers : public testing::Test, public TestEngine {
protected:
    /// The rectangle that an adapter leaves of a box of 100 by 50 at (1, 2).
    template <class Adapter>
    RectTransform Adapted(const std::function<void(Adapter&)>& setUp) {
        // The box is placed before the adapter is added, because the adapter starts from the
        // rectangle it finds. No frame is run afterwards: the adapter must have acted by the time
        // Build returns.
        return Build([&](SceneObject& object) {
                   object.rect = Centered({100, 50}, {1, 2});
                   setUp(object.Add<Adapter>());
               })
            .rect;
    }
};

TEST_F(ViewHelpers, ATweenRecordGivesOnlyWhatIsSet) {
    SceneObject& target = Spawn<Component>().Object();
    SceneObject& gone = Spawn<Component>().Object();
    // Both kNull and the largest float mark a coordinate as not set, so only x reaches the table.
    ZDTweenObject record(1, ZDTween::kNull, std::numeric_limits<float>::max(), 2, 3, "");
    record.oncomplete = [] {};
    record.oncompletetarget = &target;
    record.oncompleteparams = 7;
    record.onstarttarget = &gone;
    // A target that no longer exists must be left out like one that was never set, so there is no
    // onstarttarget below.
    gone.Destroy();
    Frames();
    EXPECT_THAT(ZDTween::createHashtable(record),
                ElementsAre(Key("delay"), Key("easeType"), Key("islocal"), Key("oncomplete"), Key("oncompleteparams"),
                            Key("oncompletetarget"), Key("time"), Key("x")));
}

TEST_F(ViewHelpers, TweenRecordsAndShortFormsReachThePackage) {
    auto& image = Spawn<Image>();
    SceneObject& object = image.Object();
    object.rect.anchoredPosition = {0, 5};
    image.color.a = 0;
    // The y coordinate is not set, so the tween must leave it at 5.
    ZDTween::MoveTo(object, {100, ZDTween::kNull, 0, 1, 0, ZDTween::EaseType_easeInQuad});
    ZDTween::ScaleOut(object, 1, 0, ZDTween::EaseType_linear);
    ZDTween::FadeIn(object, 0, 0.25f, "linear", 1);
    // Twelve frames are 0.2 seconds, still within the fade's delay of 0.25.
    Frames(12);
    EXPECT_EQ(image.color.a, 0);
    // Half a second has now passed in all. The move has covered 0.5² of its 100, which is 25, the
    // linear scale is at 0.5, and the fade is over.
    Frames(18);
    ZDTween::Stop(object);
    // Time enough for the move and the scale to finish, had Stop not halted them.
    Wait(1);
    EXPECT_EQ(image.color.a, 1);
    EXPECT_NEAR(object.rect.anchoredPosition.x, 25, 0.01);
    EXPECT_EQ(object.rect.anchoredPosition.y, 5);
    EXPECT_NEAR(object.rect.scale.y, 0.5, 0.001);
}

TEST_F(ViewHelpers, ColorToolRecoloursTheWholeTree) {
    SceneObject& root = Build([](SceneObject&) {});
    SceneObject& hidden = root.AddChild("Hidden");
    // Recolouring must reach inactive objects too.
    hidden.SetActive(false);
    const Image& image = hidden.Add<Image>(Sprite(), kRed);
    const Text& text = hidden.AddChild("Text").Add<Text>("", TextStyle{.outline = {{0, 0, 1, 1}, 2}});

    ColorTool::SetAlpha(root, 0.25f);
    EXPECT_EQ(image.color, kRed.WithAlpha(0.25f));
    EXPECT_EQ(text.color, kWhite.WithAlpha(0.25f));
    ColorTool::SetBrightness(root, 0.5f);
    EXPECT_EQ(image.color, (Color{0.5f, 0, 0, 0.25f}));
    // The outline takes the new brightness but kept its own alpha of 1 when SetAlpha changed the
    // text.
    EXPECT_EQ(text.style.outline.color, (Color{0, 0, 0.5f, 1}));
    ColorTool::SetSaturation(root, 0);
    // Without saturation all channels take the value of the largest, 0.5, rather than a weighted
    // grey.
    EXPECT_EQ(image.color, (Color{0.5f, 0.5f, 0.5f, 0.25f}));
}

TEST_F(ViewHelpers, TheIndicatorThatStartedLastIsTheOneThatShows) {
    // There is no indicator yet, and the call must do no harm.
    CanvasLoader::Show();
    const auto addIndicator = [this] {
        // Build returns the root, so the child is handed out through this pointer.
        SceneObject* indicator = nullptr;
        Build([&](SceneObject& object) {
            indicator = object.Add<CanvasLoader>().activityIndicator = &object.AddChild("Indicator");
            indicator->SetActive(false);
        });
        Frames();
        return Ref(indicator);
    };
    const auto first = addIndicator();
    const auto second = addIndicator();
    // The indicators are used after this switch, so they must outlive the scene that was current
    // when they were built.
    Scenes::Register("Other", [](SceneObject&) {});
    Scenes::Load("Other");
    Frames();

    CanvasLoader::Show();
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
    CanvasLoader::Hide();
    EXPECT_FALSE(second->IsActive());
}

TEST_F(ViewHelpers, SpinnersGoByTimeExceptTheOneThatGoesByFrames) {
    SceneObject& timed = Build([](SceneObject& object) { object.Add<Loader>().gfx = &object; });
    SceneObject& stepped = Build([](SceneObject& object) { object.Add<Loader2>().gfx = &object; });
    SceneObject& own = Spawn<RotationAnimation>().Object();
    Time::timeScale = 0.5f;
    // At half speed these sixty frames are half a second of scaled time. The stepped spinner
    // ignores the scale and turns 5 degrees a frame, 300 in all.
    Frames(60);
    EXPECT_NEAR(timed.rect.rotation, -80, 0.01);
    EXPECT_NEAR(stepped.rect.rotation, -300, 0.01);
    EXPECT_NEAR(own.rect.rotation, -250, 0.01);
}

TEST_F(ViewHelpers, AButtonsTextFadesAndIsNeverLeftHalfWay) {
    SceneObject& object = Build([](SceneObject& built) {
        built.Add<Button>();
        auto& fader = built.Add<ButtonTextFader>();
        fader.buttonText = &built.Add<Text>();
        fader.inactiveColor = kClear;
    });
    auto& fader = object.Require<ButtonTextFader>();
    fader.SetInteractible(false);
    EXPECT_FALSE(object.Require<Button>().IsInteractable());
    Frames(3);
    // Three frames bring the fade exactly half-way, so the next step interrupts it in the middle.
    EXPECT_NEAR(fader.buttonText->color.a, 0.5, 0.001);
    object.SetActive(false);
    // Switching the object off cuts the fade short, and the text must take its final colour at
    // once.
    EXPECT_EQ(fader.buttonText->color, kClear);
    // No fade can run on an inactive object, so the colour has to change immediately.
    fader.SetInteractible(true);
    EXPECT_EQ(fader.buttonText->color, kWhite);
}

TEST_F(ViewHelpers, OnButtonDownDoesNotWaitForTheRelease) {
    int presses = 0;
    Build([&](SceneObject& root) {
        Canvas::AddTo(root, "Canvas").AddChild("Button").Add<OnButtonDown>().Callback = {root, [&] { ++presses; }};
    });
    // The middle of the screen, where the button lies.
    Input::PressPointer({800, 450});
    Frames();
    EXPECT_EQ(presses, 1);
    Input::ReleasePointer({800, 450});
    Frames();
    // The release must not count as a second press.
    EXPECT_EQ(presses, 1);
}

TEST_F(ViewHelpers, AScreenIsLargeFromTwoToOne) {
    // The longer side is divided by the shorter, whichever way the screen is held: 2160 to 1080 is
    // exactly 2 and counts, 2159 falls just short. A side of zero gives false.
    const std::pair<Vec2, bool> cases[] = {
        {{1125, 2436}, true}, {{2160, 1080}, true}, {{2159, 1080}, false}, {{900, 900}, false}, {{900, 0}, false}};
    for (const auto& [size, large] : cases) {
        Screen::size = size;
        EXPECT_EQ(IPhoneXResize::IsLargeScreen(), large) << size.x << 'x' << size.y;
    }
    // The switch overrides the size, which is still 900 by 0 from the last case.
    IPhoneXResize::simulateIPhoneX = true;
    EXPECT_TRUE(IPhoneXResize::IsLargeScreen());
}

TEST_F(ViewHelpers, TallScreenAdaptersActOnALargeScreenOnly) {
    const auto position = [this](bool translate) {
        return Adapted<IPhoneXPosition>([=](auto& a) { a.posX = 10, a.posY = 20, a.translate = translate; })
            .anchoredPosition;
    };
    const auto size = [this](bool translate, bool stretched) {
        return Adapted<IPhoneXRectSize>(
                   [=](auto& a) { a.sizeX = 10, a.sizeY = 20, a.translate = translate, a.stretched = stretched; })
            .sizeDelta;
    };
    // The screen still has its usual shape, so the box keeps its position.
    EXPECT_EQ(position(false), (Vec2{1, 2}));

    Screen::size = kTallScreen;
    EXPECT_EQ(position(false), (Vec2{10, 20}));
    // With translate the values are added to the position, 1 + 10 and 2 + 20; without it they
    // replace it.
    EXPECT_EQ(position(true), (Vec2{11, 22}));
    EXPECT_EQ(size(false, false), (Vec2{10, 20}));
    EXPECT_EQ(size(true, false), (Vec2{110, 70}));
    // A stretched box keeps its size delta even with translate set.
    EXPECT_EQ(size(true, true), (Vec2{100, 50}));
    EXPECT_EQ(Adapted<IPhoneXResize>([](auto& a) { a.scaleX = 2; }).scale, (Vec2{2, 1}));
    // The tablet adapter must leave a tall screen alone.
    EXPECT_EQ(Adapted<IPadScale>([](auto& a) { a.scaleX = 2; }).scale, (Vec2{1, 1}));

    SceneObject& root = Build(
        [](SceneObject& built) { Canvas::AddTo(built, "Canvas").Add<IPhoneXCanvas>().matchWidthOrHeight = 0.25f; });
    EXPECT_EQ(root.FindChild("Canvas")->Require<Canvas>().MatchWidthOrHeight(), 0.25f);
}

TEST_F(ViewHelpers, FittersFollowTheirText) {
    SceneObject& object = Build([](SceneObject& built) {
        built.Add<Text>();
        built.Add<TextSizeFitter>();
        built.Add<TextSizeFitterCoinCounter>();
    });
    auto& text = object.Require<Text>();
    auto& counter = object.Require<TextSizeFitterCoinCounter>();
    // The steps share one object and their order matters: the empty text keeps the 195 of the step
    // before. The width counts characters, not bytes, so "€5" is two. A limit of 0 means none, and
    // where the minimum exceeds the maximum, the maximum wins: 60 and 40 give 40.
    const struct {
        const char* text;
        float minWidth, maxWidth, width;
    } steps[] = {
        {"1,234,567", 0, 0, 195}, {"", 0, 0, 195}, {"€5", 0, 0, 50}, {"1", 60, 0, 60}, {"1\n2\n3", 60, 40, 40}};
    for (const auto& step : steps) {
        text.text = step.text;
        counter.minWidth = step.minWidth;
        counter.maxWidth = step.maxWidth;
        // The fitters notice a changed text during a frame, not when it is assigned.
        Frames();
        EXPECT_NEAR(object.Size().x, step.width, 0.01) << step.text;
        EXPECT_NEAR(object.Size().y, text.PreferredHeight(), 0.01) << step.text;
    }
}

TEST_F(ViewHelpers, OrientationIsReportedAtFirstAndAtEveryTurn) {
    std::vector<std::string_view> heard;
    auto& watcher = Spawn<DeviceOrientation>();
    // Added before any frame has run, so the first report is heard too.
    watcher.OrientationChangedEvent.AddListener(watcher, [&](std::string_view now) { heard.push_back(now); });
    // A square screen is no turn, and 9 by 20 is still portrait. Were the square taken for
    // landscape, four reports would come instead of two.
    for (const Vec2 size : {Vec2{9, 16}, Vec2{9, 9}, Vec2{9, 20}, Vec2{16, 9}}) {
        Screen::size = size * 100;
        Frames(2);
    }
    EXPECT_THAT(heard, ElementsAre("portrait", "landscape"));
}

TEST_F(ViewHelpers, AtlasesAreServedInTheChosenDefinition) {
    Spawn<AtlasLoader>();
    const struct {
        bool useHD;
        const char *tag, *served;
    } cases[] = {{true, "SDCardsSD", "HDCardsHD"}, {true, "HDChipsSD", "HDChipsSD"}, {false, "HDIcons", "SDIcons"}};
    // Every marker in a tag is replaced, so "SDCardsSD" becomes "HDCardsHD". A tag that already
    // begins with the wanted definition stays whole, even with the other one at its end.
    for (const auto& c : cases) {
        AtlasLoader::useHD = c.useHD;
        // Registered under the expected name alone, so a wrongly translated tag finds nothing.
        SpriteAtlas::Register(c.served, {});
        const auto atlas = SpriteAtlas::Request(c.tag);
        ASSERT_TRUE(atlas) << c.tag;
        EXPECT_EQ(atlas->Name(), c.served);
    }
}

TEST_F(ViewHelpers, AParticleLayerShowsItsCamerasPicture) {
    static constexpr Color kSpark = Color::Rgb(0x00ff00);
    SceneObject& particles = Build([](SceneObject& object) {
        auto& camera = object.Add<Camera>();
        // A perspective camera draws the complaint checked below, yet its picture must still be
        // shown.
        camera.orthographic = false;
        camera.backgroundColor = kRed;
        object.Add<ParticleCamera>();
        object.AddChild("Spark", Centered({40, 40})).Add<Image>(Sprite(), kSpark);
    });
    const auto addLayer = [this](Camera* camera) {
        const auto build = [camera](SceneObject& object) {
            object.Add<RawImage>();
            object.Add<ParticleLayer>()._particleCamera = camera;
        };
        return Build(build, "Layer").Get<RawImage>();
    };
    const RawImage* shown = addLayer(particles.Get<Camera>());
    // A layer without a camera must only log its complaint and not disturb the other layer.
    addLayer(nullptr);
    Frames();

    EXPECT_FALSE(particles.IsActive());
    // Drawing into the texture must not leave it as the active target.
    EXPECT_FALSE(*RenderTarget::active);
    ASSERT_TRUE(shown->texture);
    EXPECT_EQ(Texture2DExtension::GetRect(*shown->texture), (Rect{0, 0, 800, 450}));
    // The spark is 40 wide and centred, so it reaches at most 20 pixels from the middle: pixel 400
    // shows it, pixel 420 the background.
    EXPECT_EQ(shown->texture->GetPixel(400, 225), kSpark);
    EXPECT_EQ(shown->texture->GetPixel(420, 225), kRed);
    EXPECT_EQ(Logged("The particle camera must be orthographic in order to work."), 1);
    EXPECT_EQ(Logged("Particle camera on Layer is null"), 1);
}

TEST_F(ViewHelpers, ScreenshotsReadTheScreenOrATarget) {
    Build([](SceneObject& root) {
        // Red fills the quarter from the origin to the middle of the screen at (800, 450).
        Canvas::AddTo(root, "Canvas").AddChild("Corner", Between({0, 0}, anchor::kCenter)).Add<Image>(Sprite(), kRed);
    });
    const auto screen = ScreenshotTool::instance->TakeScreenshot();
    EXPECT_EQ(Texture2DExtension::GetRect(*screen), (Rect{0, 0, 1600, 900}));

    const auto region = ScreenshotTool::instance->TakeScreenshot(790, 440, 20, 20);
    // Pixel (5, 5) of the region is (795, 445) on the screen, inside the red quarter. Ten rows
    // further, (795, 455) is past its edge, so a picture turned upside down would fail.
    EXPECT_EQ(region->GetPixel(5, 5), kRed);
    EXPECT_NE(region->GetPixel(5, 15), kRed);

    const auto blank = std::make_shared<RenderTarget>(8, 8);
    // The same pixel of the screen is red, so black shows that the given target was read.
    EXPECT_EQ(ScreenshotTool::instance->TakeScreenshot(0, 0, 4, 4, blank)->GetPixel(1, 1), kBlack);
    EXPECT_FALSE(*RenderTarget::active);
}

}  // namespace
