#pragma once

#include "engine/scene/SceneObject.h"

class GotCoinsPopup;
class SpecialOfferOverlay;
class SpecialWatchAdPopup;

// The popups of the two offers that run out. Each is added hidden.

SpecialOfferOverlay& BuildSpecialOfferPopup(engine::SceneObject& canvas, GotCoinsPopup& gotCoins);
SpecialWatchAdPopup& BuildVideoOfferPopup(engine::SceneObject& canvas, GotCoinsPopup& gotCoins);
