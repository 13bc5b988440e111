#pragma once

#include "engine/scene/SceneObject.h"

class DeleteAccountPopup;
class RateUsPopup;

// The popups that put a question to the player. Each is added hidden.

DeleteAccountPopup& BuildDeleteAccountPopup(engine::SceneObject& canvas);
RateUsPopup& BuildRateUsPopup(engine::SceneObject& canvas);
