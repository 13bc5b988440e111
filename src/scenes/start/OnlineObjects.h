#pragma once

#include "engine/scene/SceneObject.h"

/// Adds the start-up itself to the start scene: the connection, the country and consent, the logins and the way on to
/// the lobby. Comes after the phone services.
void AddOnlineObjects(engine::SceneObject& root);
