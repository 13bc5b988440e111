#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

/// A folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Steps a headless run at 60 frames a second and records its log. A run that ends with a caught exception that the
/// test has not claimed fails the test.
class TestLoop {
public:
    void Frames(int count = 1);
    void Wait(float seconds);
    /// Runs frames until the condition holds, and says whether it came to.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// How many lines of this run's log contain `text`.
    int Logged(std::string_view text) const;
    /// How many exceptions the engine has caught since the last call.
    int ClaimExceptions();

protected:
    void BeginRun();
    void EndRun();

private:
    std::vector<std::string> log_;
    int claimedExceptions_ = 0;
};

/// The engine alone, with an empty scene and a fresh profile.
class TestEngine : public TestLoop {
public:
    explicit TestEngine(engine::Vec2 screen = {1600, 900});
    ~TestEngine();

    /// Builds an object at the top of the scene, and creates and enables it once it is whole.
    engine::SceneObject& Build(engine::Builder build, std::string name = "Object");
    /// A new object with one component.
    template <class T>
    T& Spawn() {
        return Build([](engine::SceneObject& object) { object.Add<T>(); }).template Require<T>();
    }

    /// Quits, and starts again on the same profile. `between` runs while no engine does.
    void Restart(const std::function<void()>& between = {});
    const std::filesystem::path& Profile() const { return profile_.Path(); }

private:
    void Start();
    void Quit();

    TempFolder profile_;
    engine::Vec2 screen_;
    std::unique_ptr<engine::Engine> engine_;
};
