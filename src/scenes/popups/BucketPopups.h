#pragma once

#include "engine/scene/SceneObject.h"

class GoldenBucketInfoPopup;
class GoldenBucketMaxedOutPopup;
class GotCoinsPopup;

// The golden bucket's two popups. Each is added hidden.

GoldenBucketMaxedOutPopup& BuildBucketPopup(engine::SceneObject& canvas, GotCoinsPopup& gotCoins);
GoldenBucketInfoPopup& BuildBucketInfoPopup(engine::SceneObject& canvas);
