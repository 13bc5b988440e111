#pragma once

#include "tables/spin/GameCore.h"
#include "tables/spin/GameUIHandler.h"

/// The colour of a payline, of its end point and of the text that names its win.
engine::Color PaylineColor(int line);

/// Adds the grid in its frame, as wide as the stage and hanging from `top`: the three rows, the reels, the plates and
/// the paylines. The core's message handler must be there already.
void BuildSpinGrid(engine::SceneObject& stage, float top, GameCore& core, GameUIHandler& screen);
