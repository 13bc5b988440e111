/*
 * Builds the whole lobby under `root`, with its parts already connected.
 */
#pragma once

#include "engine/scene/SceneObject.h"

void BuildLobbyScene(engine::SceneObject& root);
