#pragma once

#include "engine/scene/SceneObject.h"

/// Adds the kept canvas on which the stand-ins' sheets appear. Once created, it is the run's
/// `platform::SheetPresenter`.
void AddTestSheets(engine::SceneObject& root);
