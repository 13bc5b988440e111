/*
 * Runs routines and events one simulated frame at a time and records what they call, in order, in
 * one list. Values passed to the callbacks and a marker for completion share that list, so a
 * single comparison covers count, order and values. The callbacks have different owners: one ends
 * with the starting scene, the other lasts for the whole run. Tests that load another scene rely
 * on this difference to tell what should survive.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"
#include "toolkit/BehaviourEvents.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/RoutineHelper.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

/// Stands for the end of a routine among the recorded values.
constexpr float kDone = -1;

// The event tests use this fixture too, under another name.
class TimedCalls : public testing::Test, public TestEngine {
protected:
    // A frame is run after the load, so the tests look at the state after the switch.
    void LoadAnotherScene() {
        Scenes::Register("Other", [](SceneObject&) {});
        Scenes::Load("Other");
        Frames();
    }

    // Belongs to the starting scene, so the tests start routines on it only before they load
    // another one.
    Component& host = Spawn<Component>();
    std::vector<float> calls;
    // Owned by the host, so a listener made from it disappears with the scene.
    Callback<float> record{host, [this](float value) { calls.push_back(value); }};
    // Owned by the whole run, so it can still report after a scene change.
    Callback<> done{wholeRun, [this] { calls.push_back(kDone); }};
};

TEST_F(TimedCalls, InterpolationsBeginAtOnceAndEndExactly) {
    // Two and a half frames at 60 a second: progress is 0 at the start, then 1/2.5 = 0.4 and 0.8,
    // and the third frame's 1.2 is cut to 1.
    const float duration = 2.5f / 60;
    // Each key holds time, value and slope, which makes a straight line of 2 + 2t: at 0.4 it gives
    // 2.8.
    const Curve raised{{{0, 2, 2}, {1, 4, 2}}};
    const auto expect = [this](Routine routine, std::vector<float> values) {
        calls.clear();
        host.StartRoutine(std::move(routine));
        // The first value must come inside StartRoutine, before any frame has passed.
        EXPECT_EQ(calls.size(), 1u);
        // More frames than any case needs, so that surplus calls would show.
        Frames(6);
        EXPECT_THAT(calls, Pointwise(FloatNear(1e-4f), values));
    };
    expect(LerpHelper::Interpolate(duration, record, done), {0, 0.4f, 0.8f, 1, kDone});
    // Without a positive duration both ends are still reported.
    expect(LerpHelper::Interpolate(0, record), {0, 1});
    expect(LerpHelper::Interpolate(-1, record), {0, 1});
    expect(LerpHelper::Interpolate(duration, raised, record), {2, 2.8f, 3.6f, 4});
    // Easing in squares the progress: 0.4 becomes 0.16.
    expect(LerpHelper::Interpolate(duration, LerpEasing::EaseIn, record, done), {0, 0.16f, 0.64f, 1, kDone});
    expect(LerpHelper::InterpolateToZero(duration, record, done), {1, 0.6f, 0.2f, 0, kDone});
    // Going to zero reads the curve backwards: after one frame it is evaluated at 0.6, which gives
    // 3.2.
    expect(LerpHelper::InterpolateToZero(duration, raised, record), {4, 3.2f, 2.4f, 0});
    expect(LerpHelper::InterpolateToZero(duration, LerpEasing::EaseOut, record), {1, 0.84f, 0.36f, 0});
}

TEST_F(TimedCalls, EveryEasingHasItsShape) {
    // The value 9 names no easing and must fall back to the shape of EaseInAndOut, 3t² - 2t³,
    // which is 0.784 at 0.7.
    const std::pair<LerpEasing, float> atSevenTenths[] = {
        {LerpEasing::EaseIn, 0.49f},       {LerpEasing::EaseOut, 0.91f}, {LerpEasing::EaseInAndOut, 0.784f},
        {LerpEasing::EaseOvershoot, 1.1f}, {LerpEasing::Linear, 0.7f},   {LerpEasing{9}, 0.784f},
    };
    for (const auto& [easing, value] : atSevenTenths) {
        const Curve curve = LerpHelper::GetCurveForEaseType(easing);
        // The ends are compared exactly, since an interpolation must land on its target.
        EXPECT_EQ(curve.Evaluate(0), 0);
        EXPECT_NEAR(curve.Evaluate(0.7f), value, 1e-4);
        EXPECT_EQ(curve.Evaluate(1), 1);
    }
}

TEST_F(TimedCalls, DelayedCallsComeInTheirFrame) {
    // Gives 0 when the call comes inside StartRoutine, and 100 when it does not come at all.
    const auto framesUntilCall = [this](Routine routine) {
        calls.clear();
        host.StartRoutine(std::move(routine));
        int frames = 0;
        for (; calls.empty() && frames < 100; ++frames) Frames();
        return frames;
    };
    // Even a delay of zero waits for the next frame.
    EXPECT_EQ(framesUntilCall(LerpHelper::CallAfter(0, done)), 1);
    EXPECT_EQ(framesUntilCall(LerpHelper::CallAfterOneFrame(done)), 1);
    EXPECT_EQ(framesUntilCall(LerpHelper::CallAfterTwoFrames(done)), 2);
    EXPECT_EQ(framesUntilCall(LerpHelper::CallWhile([] { return false; }, {}, done)), 0);
    Time::timeScale = 0.5f;
    // The delay is in scaled time: half a second at half speed takes about 60 frames. Summed frame
    // times may round either way, hence the tolerance of one.
    EXPECT_NEAR(framesUntilCall(LerpHelper::CallAfter(0.5f, done)), 60, 1);
    EXPECT_FALSE(host.StartRoutine(LerpHelper::WaitFrames(-1)).IsRunning());
}

TEST_F(TimedCalls, CallWhileCallsOnceAFrame) {
    // The condition reads the list that the callback fills, so it turns false after the third
    // call. One call comes at the start and one in each frame, then the completion.
    host.StartRoutine(LerpHelper::CallWhile([this] { return calls.size() < 3; }, {host, [this] { record(1); }}, done));
    Frames();
    EXPECT_THAT(calls, ElementsAre(1, 1));
    Frames(5);
    EXPECT_THAT(calls, ElementsAre(1, 1, 1, kDone));
}

TEST_F(TimedCalls, OnlyAGlobalRoutineOutlivesItsScene) {
    host.StartRoutine(LerpHelper::CallAfter(1, done));
    RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(1, done));
    // Stopped at once, so it must not add a second completion.
    RoutineHelper::StopGlobalRoutine(RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(1, done)));
    // A helper placed in the scene must not take over from the one that holds the global routines.
    Spawn<RoutineHelper>();
    LoadAnotherScene();
    Wait(2);
    EXPECT_THAT(calls, ElementsAre(kDone));
    EXPECT_EQ(RoutineHelper::instance->Object().name, "RoutineHelperHolder");
}

using Events = TimedCalls;

TEST_F(Events, ASingleCallListenerRunsOncePerAdd) {
    Event<float> event;
    EngineEventExtension::AddSingleCallListener(event, record);
    // Removal takes the handle that the add returned. Two of the three adds remain, hence two
    // calls.
    event.RemoveListener(EngineEventExtension::AddSingleCallListener(event, record));
    EngineEventExtension::AddSingleCallListener(event, record);
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre(1, 1));
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(Events, ASingleCallListenerRunsOnceThoughItRaisesAgainAndThrows) {
    static Static<Event<float, int>> event;
    // The listener must be removed before it runs: otherwise the nested Raise would call it again,
    // and the exception would skip a later removal.
    const auto listener = [this](float value, int) {
        record(value);
        event->Raise(2, 0);
        throw std::runtime_error("On purpose");
    };
    EngineEventExtension::AddSingleCallListener(event, {host, listener});
    event->Raise(1, 0);
    event->Raise(3, 0);
    EXPECT_THAT(calls, ElementsAre(1));
    EXPECT_FALSE(event->HasListeners());
    // The exception is kept for the test to collect and does not escape from Raise.
    EXPECT_EQ(ClaimExceptions(), 1);
}

TEST_F(Events, ASingleCallListenerGoesWithItsOwner) {
    Event<float> event;
    EngineEventExtension::AddSingleCallListener(event, record);
    LoadAnotherScene();
    EXPECT_FALSE(event.HasListeners());
    event.Raise(1);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Events, OneRelayForwardsFocusPauseAndQuitAcrossScenes) {
    std::vector<std::string> heard;
    BehaviourEvents::AddFocusListener({wholeRun, [&](bool focus) { heard.push_back(focus ? "focus" : "blur"); }});
    // Noted before the switch, so that the address can show afterwards that the same object still
    // serves.
    const SceneObject* relay = Scenes::Find("BehaviourEvents");
    LoadAnotherScene();
    BehaviourEvents::AddPauseListener({wholeRun, [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); }});
    BehaviourEvents::AddQuitListener({wholeRun, [&] { heard.push_back("quit"); }});
    EXPECT_EQ(&BehaviourEvents::instance->Object(), relay);

    // Pausing takes the focus away before it reports the pause; resuming reports the resume before
    // the focus returns.
    for (const bool paused : {true, false}) {
        Application::SetPaused(paused);
        Frames();
    }
    Restart();
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus", "quit"));
}

}  // namespace
