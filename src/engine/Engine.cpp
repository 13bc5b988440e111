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
    if (!Application::IsPaused()) {
        Dispatcher::Deliver();
        Input::Dispatch();
        world.RunFrame();
    }
    Settings::Commit();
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
