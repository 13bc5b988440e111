#pragma once

#include "engine/scene/SceneObject.h"
#include "lobby/PopupScreen.h"

class CoinGiftPopup;
class CollectFreeCoinsPopup;
class GotCoinsPopup;

// The popups that announce coins. Each is added hidden.

GotCoinsPopup& BuildGotCoinsPopup(engine::SceneObject& canvas);
CollectFreeCoinsPopup& BuildCollectFreeCoinsPopup(engine::SceneObject& canvas, const PopupScreen& screen);
CoinGiftPopup& BuildCoinGiftPopup(engine::SceneObject& canvas, GotCoinsPopup& gotCoins);
