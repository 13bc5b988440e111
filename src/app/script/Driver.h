#pragma once

#include <functional>
#include <iosfwd>
#include <vector>

#include "app/script/Script.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

class App;

/// Plays the game from a script, through the same input path as a finger.
class Driver {
public:
    /// `print` and `list` write to `output`.
    Driver(App& app, std::ostream& output);

    /// Throws, with the line and the reason, at the first command that fails or during which the engine caught an
    /// exception. Stops early when the game is asked to quit.
    void Run(const std::vector<ScriptCommand>& commands);

private:
    void Execute(const ScriptCommand& command);
    void Tap(const std::string& name);
    void TapAt(engine::Vec2 point);
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, const char* failure);
    void List();
    void MakeRandomInput();
    void Frame();

    App& app_;
    std::ostream& output_;
    /// Its own, so that choosing an input does not change the cards.
    engine::RandomGenerator chance_;
    int exceptionsBefore_ = 0;
};
