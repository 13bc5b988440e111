#pragma once

#include "engine/scene/SceneObject.h"

class ModuleSelection;

/// Adds the three paged lists of assets/config/machines.json, hidden, each filling `rect`. A spin machine is named
/// after its variant, and a multi-hand one after its variant and its hands: "JacksOrBetter", "JacksOrBetter5".
void AddMachineLists(engine::SceneObject& canvas, const engine::RectTransform& rect, ModuleSelection& lobby);
