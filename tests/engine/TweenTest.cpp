/*
 * Checks the easing curves by their values and the tweens by where they leave a scene object after
 * a counted number of frames. The fixture is itself a running test engine: it builds an object
 * with a child picture, starts tweens through MoveX or Tween::Start, and lets time pass with
 * Frames or Wait. Callbacks made by Note write into one shared list, which the tests compare for
 * order and for silence. Frame counts matter, as 60 frames make one second of tween time.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Image.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using enum Tween::Kind;
using enum Tween::Mode;
using testing::ElementsAre;

TEST(Eases, FollowTheirFamilysCurveFromZeroToOne) {
    const struct {
        std::string family;
        float in, out, inOut;
    } atThreeTenths[] = {
        {"Quad", 0.09f, 0.51f, 0.18f},         {"Cubic", 0.027f, 0.657f, 0.108f},
        {"Quart", 0.0081f, 0.7599f, 0.0648f},  {"Quint", 0.0024f, 0.8319f, 0.0389f},
        {"Sine", 0.1090f, 0.4540f, 0.2061f},   {"Expo", 0.0078f, 0.875f, 0.0313f},
        {"Circ", 0.0461f, 0.7141f, 0.1f},      {"Bounce", 0.0694f, 0.6806f, 0.045f},
        {"Back", -0.0802f, 0.9071f, -0.0788f}, {"Elastic", -0.0039f, 0.875f, 0.0239f},
    };
    // Whatever the curve does in between, it has to start at 0 and end at 1, or a tween would jump
    // at its ends. The value at 0.3 tells the families apart.
    const auto expect = [](const std::string& name, float value) {
        const Ease ease = FindEase(name);
        EXPECT_NEAR(ease(0), 0, 1e-5) << name;
        EXPECT_NEAR(ease(0.3f), value, 1e-4) << name;
        EXPECT_NEAR(ease(1), 1, 1e-5) << name;
    };
    for (const auto& c : atThreeTenths) {
        expect("easeIn" + c.family, c.in);
        expect("easeOut" + c.family, c.out);
        expect("easeInOut" + c.family, c.inOut);
        // An in-out curve is symmetric about its middle, so its value at 0.7 follows from the one
        // at 0.3: for Quad, 1 - 0.18 = 0.82.
        EXPECT_NEAR(FindEase("easeInOut" + c.family)(0.7f), 1 - c.inOut, 1e-4) << c.family;
    }
    expect("linear", 0.3f);
    expect("spring", 0.7310f);
    // The spring runs past its goal before it settles, so a result must not be clamped to 1.
    EXPECT_GT(FindEase("spring")(0.5f), 1.1f);
    EXPECT_THROW(FindEase("wobble"), std::invalid_argument);
}

// TestEngine is a base class, so the engine is running before the members below are initialised,
// and they may build scene objects. Their order counts too: x refers into object and has to be
// declared after it.
class Tweens : public testing::Test, public TestEngine {
protected:
    void MoveX(float x, float time, TweenOptions options = {}) {
        options.insert({{"x", x}, {"time", time}, {"islocal", true}});
        Tween::Start(object, Move, To, options);
    }
    TweenCallback Note(std::string what) {
        // The callback is tied to wholeRun and not to the object, so stopping or destroying the
        // object does not by itself silence it.
        return {wholeRun, [this, what] { heard.push_back(what); }};
    }

    SceneObject& object = Build([](SceneObject& built) { built.AddChild("Picture").Add<Image>(); });
    float& x = object.rect.anchoredPosition.x;
    std::vector<std::string> heard;
};

TEST_F(Tweens, EachKindAndModeTakesItsWay) {
    float& alpha = object.FindChild("Picture")->Require<Image>().color.a;
    const struct {
        Tween::Kind kind;
        Tween::Mode mode;
        const char* option;
        float& value;
        // Every value starts at 0.5 and the option is 0.25. To ends at 0.25, and From jumps to
        // 0.25 and returns to 0.5. By adds for Move and Rotate, giving 0.75, but multiplies for
        // Scale: 0.5 * 0.25 = 0.125, with 0.3125 half way. The third Scale row moves y and watches
        // x, which has to stay put.
        float atOnce, halfWay, atTheEnd;
    } fromAHalfWithAQuarter[] = {
        {Move, To, "x", x, 0.5f, 0.375f, 0.25f},
        {Move, From, "y", object.rect.anchoredPosition.y, 0.25f, 0.375f, 0.5f},
        {Move, By, "x", x, 0.5f, 0.625f, 0.75f},
        {Scale, To, "x", object.rect.scale.x, 0.5f, 0.375f, 0.25f},
        {Scale, By, "y", object.rect.scale.y, 0.5f, 0.3125f, 0.125f},
        {Scale, To, "y", object.rect.scale.x, 0.5f, 0.5f, 0.5f},
        {Rotate, By, "z", object.rect.rotation, 0.5f, 0.625f, 0.75f},
        {Fade, From, "alpha", alpha, 0.25f, 0.375f, 0.5f},
    };
    for (const auto& c : fromAHalfWithAQuarter) {
        // The index of the row is traced, since the rows have no names.
        SCOPED_TRACE(&c - fromAHalfWithAQuarter);
        c.value = 0.5f;
        Tween::Start(object, c.kind, c.mode, {{c.option, 0.25f}, {"delay", 0.24f}, {"islocal", true}});
        // The delay of 0.24 s is 14.4 frames, so the tween begins by the 15th. Thirty frames later
        // it is half way, and 32 more take it past its end, where the value must be exact.
        Frames(15);
        EXPECT_EQ(c.value, c.atOnce);
        Frames(30);
        EXPECT_NEAR(c.value, c.halfWay, 1e-4);
        Frames(32);
        EXPECT_EQ(c.value, c.atTheEnd);
    }
}

TEST_F(Tweens, ATweenThatIsNotLocalAimsAtTheScreen) {
    object.rect.scale = {2, 2};
    // The parent is turned by 90 and doubled in size, so screen and local values differ. A child
    // aimed at 120 on the screen has to end with a local rotation of 120 - 90 = 30.
    object.rect.rotation = 90;
    SceneObject& child = *object.FindChild("Picture");
    Tween::Start(child, Move, To, {{"x", 300.0f}, {"y", 200.0f}});
    Tween::Start(child, Rotate, To, {{"z", 120.0f}});
    Wait(1.1f);
    EXPECT_NEAR(child.OnScreen().center.x, 300, 0.01);
    EXPECT_NEAR(child.OnScreen().center.y, 200, 0.01);
    EXPECT_NEAR(child.rect.rotation, 30, 0.01);
}

TEST_F(Tweens, CallbacksComeInOrderUnlessTheirTargetHasGone) {
    SceneObject& listener = Build([](SceneObject&) {});
    const TweenCallback withParameter{
        object, [this](const std::any& word) { heard.push_back(std::any_cast<const char*>(word)); }};
    MoveX(1, 2.5f / 60,
          {{"onstart", Note("start")},
           {"onupdate", Note("update")},
           {"onupdatetarget", Ref(&listener)},
           {"oncomplete", withParameter},
           {"oncompleteparams", "done"}});
    listener.Destroy();
    Frames(10);
    // The tween lasts several frames but one update is heard, because the later ones belong to the
    // destroyed listener. The completion is tied to object, which still lives, so it comes with
    // its parameter.
    EXPECT_THAT(heard, ElementsAre("start", "update", "done"));
}

TEST_F(Tweens, ALaterTweenTakesOverItsAxesOnly) {
    MoveX(100, 2, {{"y", 100.0f}});
    Wait(0.5f);
    MoveX(-10, 0.5f);
    Wait(2);
    // The first tween would have run until 2 s. Losing x to the second must not end it, so y still
    // reaches 100 while x stays at -10.
    EXPECT_EQ(object.rect.anchoredPosition, (Vec2{-10, 100}));
}

TEST_F(Tweens, StoppingOrDeactivatingEndsATweenWhereItStands) {
    const std::function<void()> endings[] = {[this] { Tween::Stop(object); }, [this] { object.SetActive(false); }};
    for (const auto& end : endings) {
        Tween::Stop(object);
        x = 0;
        MoveX(60, 1, {{"oncomplete", Note("done")}});
        // This tween is still waiting out its 48 frames of delay when the end comes at frame 30.
        // It has to be ended as well, or it would later pull x from 30 back to 0.
        MoveX(0, 1, {{"delay", 0.8f}});
        Frames(30);
        end();
        // Activating the object again must not revive what its deactivation ended.
        object.SetActive(true);
        Wait(2);
        EXPECT_NEAR(x, 30, 0.01);
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(Tweens, ACallbackMayStopItsTweenAndStartTheNext) {
    const TweenCallback turnBack{object, [this] {
                                     // The tween is stopped from inside its own callback, so the
                                     // code that runs tweens must cope with its list changing
                                     // under it. The stopped tween may neither move x again nor
                                     // report completion.
                                     Tween::Stop(object);
                                     MoveX(-5, 0.5f);
                                 }};
    MoveX(60, 1, {{"onstart", turnBack}, {"oncomplete", Note("done")}});
    Wait(2);
    EXPECT_EQ(x, -5);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
