#pragma once

#include "tables/DebugDrawOverlay.h"
#include "tables/NotEnoughCreditsPopup.h"

NotEnoughCreditsPopup& BuildNotEnoughCreditsPopup(engine::SceneObject& canvas, TableUIHandler& screen);

/// Its slots are named "Slot0" to "Slot4", its cards "Pick0" to "Pick56", and its deal button "DebugDealButton".
DebugDrawOverlay& BuildDebugPicker(engine::SceneObject& canvas, TableCore& core);
