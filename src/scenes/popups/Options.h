#pragma once

#include "engine/scene/SceneObject.h"
#include "lobby/PopupScreen.h"

class DeleteAccountPopup;
class OptionsPopup;

/// Adds the options, hidden, with the links of assets/config/links.json. The themes' toggles are named "ColorToggle0"
/// and up.
OptionsPopup& BuildOptions(engine::SceneObject& canvas, const PopupScreen& screen, DeleteAccountPopup& deleteAccount);
