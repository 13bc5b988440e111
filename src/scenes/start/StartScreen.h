#pragma once

#include "engine/scene/SceneObject.h"

/// Adds what the player looks at while the game starts: the logo, a fan of cards and a spinner.
void AddStartScreen(engine::SceneObject& root);

/// Adds the kept canvas of the `CanvasLoader`, with its indicator hidden.
void AddActivityIndicator(engine::SceneObject& root);
