#pragma once

#include <functional>
#include <string>

#include "engine/ui/Animator.h"

namespace kit {

/// A ring of lights that goes round while it is active, even when game time stands still.
engine::SceneObject& Spinner(engine::SceneObject& parent, const engine::RectTransform& rect);
/// Covers `parent`, dims it, takes all presses and shows a spinner. It starts inactive.
engine::SceneObject& ActivityOverlay(engine::SceneObject& parent, std::string name);

/// Glints that come and go across `rect`. Their animator has the one state "SparkleAnim".
engine::Animator& Sparkles(engine::SceneObject& parent, const engine::RectTransform& rect = engine::Stretched());
/// Makes an object fade a little and come back, for as long as it is active.
void Pulse(engine::SceneObject& object);
/// Makes an object float up and down a little around its place.
void Bob(engine::SceneObject& object);
/// Makes an object transparent in every frame in which `condition` does not hold.
void ShowWhile(engine::SceneObject& object, std::function<bool()> condition);

}  // namespace kit
