#pragma once

#include "engine/scene/SceneObject.h"

/// The first scene of a run: the title, and everything that is kept for the rest of it.
void BuildStartScene(engine::SceneObject& root);
