#pragma once

#include "engine/scene/SceneObject.h"

class GotCoinsPopup;
class ShopPopupNew;

/// Adds the coin shop, hidden.
ShopPopupNew& BuildShop(engine::SceneObject& canvas, GotCoinsPopup& gotCoins);
