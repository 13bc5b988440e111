#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/PointerTarget.h"

/// What a player could press and read at this moment.
namespace ScreenSurvey {

struct Reachable {
    const engine::SceneObject* object;
    /// Where a press reaches it.
    engine::Vec2 point;
};

/// The targets that would do something when pressed, in drawing order.
std::vector<Reachable> Buttons();
std::optional<Reachable> FindButton(std::string_view name);

/// The texts on the screen, each without its tags and as one line.
std::vector<std::string> Texts();
bool ShowsText(std::string_view part);

/// Turns to the page that holds the button of that name, in a scroll view that a finger could reach.
void ScrollTo(std::string_view name);

}  // namespace ScreenSurvey
