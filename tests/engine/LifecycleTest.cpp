/*
 * Pins down the order in which the engine calls components and what becomes of routines, listeners
 * and timed calls when objects, scenes or the whole run end. Probes write each callback they get
 * into a shared trace and can then act from inside it, for example by destroying their own object;
 * tests compare the trace with the exact order expected. Small coroutines do the same for waits.
 * Setup often leaves entries of its own, so tests empty the trace before the part they check.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "support/TestEngine.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// Relies on a new TestEngine starting with an empty trace: the loop over callbacks below counts
// one destroy per engine without clearing in between.
Static<Trace> trace;

Trace TakeTrace() {
    return std::exchange(*trace, {});
}

/// Notes each call that the engine makes, and then does what the test has set for it.
class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> on;

    // Records the call before acting, since the action may destroy this very object. The lookup
    // with contains keeps on[call] from inserting an empty function, which would throw when
    // called.
    void Note(const std::string& call) {
        trace->push_back(Object().name + "." + call);
        if (on.contains(call)) on[call]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class Idle : public Component {
public:
    int calls = 0;

    void Count() { ++calls; }
    void ListenTo(Event<>& event) { ListenWhileEnabled(event, &Idle::Count); }
};

Routine Tick(int* ticks) {
    for (;; co_await NextFrame()) ++*ticks;
}

// Takes the note by value because the coroutine outlives the call; a reference to a temporary
// would dangle after the wait.
Routine WaitThenNote(float seconds, std::string note) {
    co_await Seconds(seconds);
    trace->push_back(note);
}

Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("on purpose");
}

TEST(Lifecycle, ASceneIsCreatedWholeThenEnabledThenStarted) {
    TestEngine run;
    Scenes::Register("Scene", [](SceneObject& root) {
        auto& parent = root.AddChild("parent");
        parent.Add<Probe>();
        parent.AddChild("child").Add<Probe>();
        auto& hidden = root.AddChild("hidden");
        hidden.Add<Probe>();
        hidden.SetActive(false);
    });
    Scenes::Load("Scene");
    run.Frames(2);
    // Children come before their parents in each phase. The hidden object is created but neither
    // enabled nor started, and just one of the two frames brings updates.
    EXPECT_THAT(TakeTrace(), ElementsAre("child.create", "parent.create", "hidden.create", "child.enable",
                                         "parent.enable", "child.start", "parent.start", "child.update",
                                         "parent.update", "child.late", "parent.late"));

    EXPECT_EQ(Scenes::Find("hidden"), nullptr);
    Scenes::Find("parent")->SetActive(false);
    Scenes::Root().FindChild("hidden")->SetActive(true);
    Scenes::Root().FindChild("parent")->SetActive(true);
    TakeTrace();
    run.Frames();
    // Only hidden starts, as the others did so before. Updates now follow the order of activation,
    // not the order in the tree.
    EXPECT_THAT(TakeTrace(), ElementsAre("hidden.start", "hidden.update", "child.update", "parent.update",
                                         "hidden.late", "child.late", "parent.late"));
}

TEST(Lifecycle, ObjectsAreRemovedAndScenesLoadedFromTheirOwnCallbacks) {
    for (const char* call : {"create", "enable", "start", "update", "late"}) {
        SCOPED_TRACE(call);
        TestEngine run;
        Ref<SceneObject> doomed, kept, loader;
        Scenes::Register("Next", [](SceneObject&) {});
        Scenes::Register("First", [&](SceneObject& root) {
            doomed = &root.AddChild("doomed");
            doomed->Add<Probe>().on[call] = [&] { doomed->Destroy(); };
            kept = &root.AddChild("kept");
            kept->Add<Probe>().on["create"] = [&] { kept->KeepAcrossLoads(); };
            loader = &root.AddChild("loader");
            auto& probe = loader->Add<Probe>();
            probe.on[call] = [] { Scenes::Load("Next"); };
            // Destroying an object that is already being destroyed must not bring a second destroy
            // call.
            probe.on["destroy"] = [&] { loader->Destroy(); };
        });
        Scenes::Load("First");
        run.Frames(3);

        EXPECT_EQ(Scenes::ActiveName(), "Next");
        EXPECT_FALSE(doomed);
        EXPECT_FALSE(loader);
        EXPECT_THROW(loader->SetActive(true), std::logic_error);
        EXPECT_EQ(Scenes::Find("kept"), kept.Get());
        EXPECT_EQ(std::ranges::count(*trace, "doomed.destroy"), 1);
        EXPECT_EQ(std::ranges::count(*trace, "loader.destroy"), 1);
    }
}

TEST(Lifecycle, NothingRunsOnceItsOwnerHasGone) {
    TestEngine run;
    Event<> event;
    int calls = 0;
    auto& owner = run.Spawn<Idle>();
    const Callback<> count{&owner, [&calls] { ++calls; }};
    event.AddListener(count);
    owner.Invoke(1, count);
    owner.InvokeRepeating(1, 1, count);
    owner.StartRoutine(WaitThenNote(1, "routine"));
    Dispatcher::Post(count, 1);

    owner.Object().Destroy();
    // Outlasts all the one-second delays above, so a call that survived its owner would have shown
    // up by now.
    run.Wait(3);
    event.Raise();
    count();

    EXPECT_EQ(calls, 0);
    EXPECT_THAT(*trace, IsEmpty());
    EXPECT_FALSE(event.HasListeners());
}

TEST(Lifecycle, GoingInactiveEndsRoutinesAndListeningButNotTimedCalls) {
    TestEngine run;
    Event<> event;
    int ticks = 0;
    auto& idle = run.Spawn<Idle>();
    idle.ListenTo(event);
    idle.StartRoutine(Tick(&ticks));
    // Due at 0.5 and 1.5 seconds, so it fires twice in the inactive two seconds, which makes up
    // the 2 calls expected. The raise after reactivation adds none, because listening does not
    // resume by itself.
    idle.InvokeRepeating(0.5f, 1, {&idle, &Idle::Count});

    idle.Object().SetActive(false);
    EXPECT_FALSE(idle.StartRoutine(Tick(&ticks)).IsRunning());
    run.Wait(2);
    idle.Object().SetActive(true);
    event.Raise();
    idle.CancelInvokes();
    run.Wait(2);

    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(idle.calls, 2);
}

TEST(Lifecycle, AnExceptionEndsOnlyTheCallThatThrew) {
    TestEngine run;
    auto& thrower = run.Spawn<Probe>();
    thrower.on["update"] = [] { throw std::runtime_error("on purpose"); };
    const RoutineHandle routine = thrower.StartRoutine(Throw());
    Event<> event;
    // Throws something other than a std::exception. It still counts among the 3 exceptions, but
    // just 2 of them log "on purpose".
    event.AddListener([] { throw 1; });
    event.AddListener([] { trace->push_back("second listener"); });
    TakeTrace();

    run.Frames();
    event.Raise();

    EXPECT_THAT(TakeTrace(), ElementsAre("Object.start", "Object.update", "Object.late", "second listener"));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(run.ClaimExceptions(), 3);
    EXPECT_EQ(run.Logged("on purpose"), 2);
}

TEST(Lifecycle, APauseStopsTheGameBetweenAFocusLossAndAFocusGain) {
    TestEngine run;
    run.Spawn<Probe>();
    run.Frames();
    TakeTrace();

    Application::SetPaused(true);
    run.Frames(3);
    Application::SetPaused(false);
    run.Frames();

    EXPECT_THAT(TakeTrace(), ElementsAre("Object.blur", "Object.pause", "Object.resume", "Object.focus",
                                         "Object.update", "Object.late"));
}

TEST(Lifecycle, ARestartHasFreshStaticsAndTheSameSettings) {
    static Static<int> counter{7};
    TestEngine run;
    counter = 8;
    // Writes while the run is being torn down, so the setting must be kept even when it changes
    // that late.
    run.Spawn<Probe>().on["disable"] = [] { Settings::SetInt("at the very end", 1); };

    run.Restart();

    EXPECT_EQ(*counter, 7);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Settings::GetInt("at the very end"), 1);
}

TEST(Events, ListenersComeAndGoDuringARaise) {
    TestEngine run;
    auto& removed = run.Spawn<Idle>();
    auto& added = run.Spawn<Idle>();
    auto& bystander = run.Spawn<Idle>();
    Event<int> event;
    ListenerId first{};
    first = event.AddListener(wholeRun, [&](int) {
        // Changes made during a raise: removed is taken out before its turn and is never called,
        // while added has to wait for the second raise and ends at 1.
        event.RemoveListener(first);
        event.RemoveListener(&removed, &Idle::Count);
        event.AddListener(&added, &Idle::Count);
    });
    event.AddListener(&removed, &Idle::Count);
    event.AddListener(&bystander, &Idle::Count);

    event.Raise(1);
    event.Raise(2);

    EXPECT_EQ(removed.calls, 0);
    EXPECT_EQ(added.calls, 1);
    EXPECT_EQ(bystander.calls, 2);
}

Routine NoteFramesOfEachWait(std::vector<std::int64_t>* frames) {
    const auto note = [frames] { frames->push_back(Time::FrameCount()); };
    note();
    co_await Frames(0);
    note();
    co_await Seconds(0);
    note();
    co_await WaitThenNote(0.2f, "nested");
    note();
    co_await Until([] { return Time::FrameCount() >= 20; });
    note();
    co_await EndOfFrame();
    note();
    try {
        co_await Throw();
    } catch (const std::runtime_error&) {
        note();
    }
}

TEST(Routines, EachWaitEndsInItsFrame) {
    TestEngine run;
    std::vector<std::int64_t> frames;
    run.Spawn<Idle>().StartRoutine(NoteFramesOfEachWait(&frames));
    run.Wait(1);
    // Frames(0) goes on at once, but Seconds(0) costs a frame. The nested 0.2 seconds take 12
    // frames, from 1 to 13. Until ends in frame 20, EndOfFrame stays in it, and the exception from
    // Throw reaches its awaiter one frame later, in 21.
    EXPECT_THAT(frames, ElementsAre(0, 0, 1, 13, 20, 20, 21));
}

TEST(Routines, SecondsAreScaledAndPlatformAnswersAreNot) {
    TestEngine run;
    run.Spawn<Idle>().StartRoutine(WaitThenNote(1, "routine"));
    Dispatcher::Post([] { trace->push_back("answer"); }, 1);

    Time::timeScale = 0.0f;
    run.Wait(5);
    EXPECT_THAT(TakeTrace(), ElementsAre("answer"));
    Time::timeScale = 2.0f;
    // At double speed, half a second covers the full second the routine waits for; at scale 0 it
    // had made no progress.
    run.Wait(0.5f);
    EXPECT_THAT(TakeTrace(), ElementsAre("routine"));
}

Routine EndFromWithin(std::function<void()> end) {
    // Read again after end(), to show that the routine's locals outlive its own ending until the
    // next wait.
    const std::string local(100, 'x');
    co_await NextFrame();
    end();
    trace->push_back(local.substr(99));
    co_await WaitThenNote(0, "too late");
}

TEST(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    TestEngine run;
    auto& idle = run.Spawn<Idle>();
    RoutineHandle handle;
    // Deactivation has to come last, because an inactive object starts no routines.
    const std::function<void()> endings[]{[&] { handle.Stop(); }, [&] { idle.StopAllRoutines(); },
                                          [&] { idle.Object().SetActive(false); }};
    for (const auto& end : endings) {
        handle = idle.StartRoutine(EndFromWithin(end));
        run.Frames(5);
        EXPECT_THAT(TakeTrace(), ElementsAre("x"));
        EXPECT_FALSE(handle.IsRunning());
    }
}

}  // namespace
