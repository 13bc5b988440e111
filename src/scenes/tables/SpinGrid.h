#pragma once

#include "tables/spin/GameCore.h"
#include "tables/spin/GameUIHandler.h"
#include "tables/spin/Paylines.h"

/// The colour of a payline, of its end point and of the text that names its win.
engine::Color PaylineColor(int line);

/// The window that the cards show in. The paylines' points stand beside it.
inline constexpr engine::Vec2 kSpinGridSize{1285, grid::kRows* grid::kRowPitch};

/// Adds the three rows, the reels, the plates and the paylines. `rect` is `kSpinGridSize` large, and the core's message
/// handler must be there already.
void BuildSpinGrid(engine::SceneObject& cabinet, const engine::RectTransform& rect, GameCore& core,
                   GameUIHandler& screen);
