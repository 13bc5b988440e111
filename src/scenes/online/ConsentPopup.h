#pragma once

#include "engine/scene/SceneObject.h"

/// Adds the kept canvas of the `PrivacyHandler`, with its popup hidden.
void AddConsentPopup(engine::SceneObject& root);
