#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "app/ProfileLock.h"
#include "engine/Engine.h"

struct Phone;

/// One run of the game: the engine, the phone under it and the game on top. Its first frame builds the first scene.
class App {
public:
    /// Throws a clear error when the game cannot start. Whatever can be checked is, before the profile is touched.
    explicit App(const LaunchOptions& options);
    /// In a host of the caller's own.
    App(const LaunchOptions& options, std::unique_ptr<engine::Host> host);
    ~App();

    void RunFrame() { engine_.RunFrame(); }
    Phone& GetPhone() const { return *phone_; }

private:
    ProfileLock lock_;
    engine::Engine engine_;
    std::unique_ptr<Phone> phone_;
};
