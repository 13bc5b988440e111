#pragma once

#include "engine/scene/SceneObject.h"

/// From a table, the player's choice leads back to the lobby. The start scene and the lobby are menus.
enum class MergeDialogPlace { Menu, Table };

/// Adds the dialog that asks which save to keep, hidden, on a canvas of its own over every popup. Every scene has one.
void AddMergeDialog(engine::SceneObject& root, MergeDialogPlace place);
