#pragma once

#include "engine/scene/SceneObject.h"

/// The spin table: a grid of three rows on five reels, with twenty paylines.
void BuildSpinTableScene(engine::SceneObject& root);

/// The multi-hand table, with the hands of all three machines; the core shows those of the chosen one.
void BuildMultiTableScene(engine::SceneObject& root);
