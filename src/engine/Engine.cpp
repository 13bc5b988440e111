#include "engine/Engine.h"

#include <stdexcept>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {

Static<Engine*> current;

}  // namespace

Engine& Engine::Current() {
    if (!*current) throw std::logic_error("No engine is running");
    return **current;
}

Engine::Engine(std::unique_ptr<Host> host, const Options& options) : host_(std::move(host)) {
    current = this;
    Random::generator = RandomGenerator(options.seed);
    try {
        Log::Open(options.profile / "game.log", options.logToTerminal);
        Settings::Open(options.profile / "settings.db");
    } catch (...) {
        ReleaseRun();
        throw;
    }
}

Engine::~Engine() {
    Quit();
    ReleaseRun();
}

void Engine::RunFrame() {
    Time::BeginFrame(host_->BeginFrame());

    World& world = World::Get();
    for (const Application::Change change : Application::TakeChanges()) world.Announce(change);
    bool sceneIsNew = false;
    if (!Application::IsPaused()) {
        Dispatcher::Deliver();
        Input::Dispatch();
        sceneIsNew = world.RunFrame();
    }
    Settings::Commit();

    // A scene that has not had an update yet is not laid out, so the last picture stays for one more frame.
    if (sceneIsNew && hasDrawn_) return;
    hasDrawn_ = true;
    Guarded([this] { host_->EndFrame(); });
}

void Engine::Quit() {
    World::Get().Quit();
    Settings::Commit();
}

void Engine::ReleaseRun() {
    // Statics may hold on to the host's devices, and the host may use statics as it goes.
    ResetStatics();
    host_.reset();
    ResetStatics();
}

}  // namespace engine
