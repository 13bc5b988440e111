#pragma once

#include "engine/scene/SceneObject.h"

class GameModeSelection;
class ModuleSelection;

inline constexpr const char* kSpinModeName = "Zive Razud";
inline constexpr const char* kMultiHandModeName = "Multi-Hand";

/// Adds the screen on which the player picks a game mode, over all that `canvas` holds so far.
GameModeSelection& BuildModeChooser(engine::SceneObject& canvas, ModuleSelection& lobby);
