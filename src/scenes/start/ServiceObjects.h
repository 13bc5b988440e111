#pragma once

#include "engine/scene/SceneObject.h"

class GlobalShopHandler;

/// Adds the phone services to the start scene, configured from assets/config. Comes before anything that uses them.
/// The shop handler's coins popup and activity indicator are the caller's to place, under the handler's object.
GlobalShopHandler& AddServiceObjects(engine::SceneObject& root);
