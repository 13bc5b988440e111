#pragma once

#include "tables/TableCore.h"
#include "tables/TableUIHandler.h"

/// Adds the lobby's popups to a table's canvas, over all that it holds, and fills the table's slots for them.
/// The core and the controller have not been created yet; they will be after everything on the canvas.
void PlaceLobbyPopups(engine::SceneObject& canvas, TableCore& core, TableUIHandler& screen);
