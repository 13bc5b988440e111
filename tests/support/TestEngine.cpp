/*
 * Runs an engine without a window and steps it by hand. TestLoop works on whichever engine is
 * current and keeps the log and the count of claimed exceptions, while TestEngine owns an engine
 * and its profile folder. BeginRun follows the engine's creation, and EndRun has to come before
 * its destruction because it calls the current engine. The folder outlives both, which lets
 * Restart find the same profile.
 */
#include "support/TestEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdl/Hosts.h"

namespace {

int FramesIn(float seconds) {
    // Rounds to the nearest frame: 0.01 s is 0.6 frames and becomes 1.
    return static_cast<int>(std::lround(seconds * 60));
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "cardhall-XXXXXX";
    // mkdtemp writes the final name into `pattern`, so the path is taken from it afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TestLoop::Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Current().RunFrame();
}

void TestLoop::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

bool TestLoop::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and again after the last: 1 s allows 60 frames and
    // 61 tests. A limit of 0 still tests it once.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Frames();
    }
    return true;
}

int TestLoop::Logged(std::string_view text) const {
    const auto holdsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(log_, holdsText));
}

int TestLoop::ClaimExceptions() {
    const int caught = engine::CaughtExceptionCount();
    // With 3 caught so far and 1 claimed earlier this returns 2, and 0 if called again at once.
    return caught - std::exchange(claimedExceptions_, caught);
}

void TestLoop::BeginRun() {
    log_.clear();
    claimedExceptions_ = 0;
    engine::Log::OnLine->AddListener(engine::wholeRun,
                                     [this](engine::Log::Level, std::string_view line) { log_.emplace_back(line); });
}

void TestLoop::EndRun() {
    // Quitting comes first so that exceptions caught during it count as well.
    engine::Engine::Current().Quit();
    EXPECT_EQ(ClaimExceptions(), 0) << "The last one: " << engine::LastCaughtException();
}

TestEngine::TestEngine(engine::Vec2 screen) : screen_(screen) {
    Start();
}

TestEngine::~TestEngine() {
    Quit();
}

engine::SceneObject& TestEngine::Build(engine::Builder build, std::string name) {
    return engine::Scenes::Root().Instantiate({std::move(name), std::move(build)});
}

void TestEngine::Restart(const std::function<void()>& between) {
    Quit();
    if (between) between();
    Start();
}

void TestEngine::Start() {
    const engine::Engine::Options options{.profile = Profile(), .seed = 1, .logToTerminal = false};
    engine_ = std::make_unique<engine::Engine>(engine::MakeHeadlessHost(screen_), options);
    BeginRun();
}

void TestEngine::Quit() {
    // `engine_` is empty here if `between` threw during a restart.
    if (!engine_) return;
    EndRun();
    engine_.reset();
}
