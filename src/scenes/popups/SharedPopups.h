#pragma once

#include "engine/scene/SceneObject.h"
#include "lobby/PopupScreen.h"

class GlobalShopHandler;
class GotCoinsPopup;
class OfferwallHandler;
class OptionsPopup;
class ShopPopupNew;
class SpecialOfferOverlay;

/// Those of a screen's popups that the screen itself opens or refers to.
struct SharedPopups {
    GotCoinsPopup& gotCoins;
    ShopPopupNew& shop;
    OptionsPopup& options;
    SpecialOfferOverlay& offer;
    OfferwallHandler& offerwall;
};

/// Adds all that the lobby and the tables have alike, hidden: the shop, the options, the coins popup, the bucket's
/// popups, and the backend's gifts and offers with their handler.
SharedPopups PlaceSharedPopups(engine::SceneObject& canvas, const PopupScreen& screen);

/// Gives the handler the coins popup and the indicator that it keeps across scene loads.
void AddPurchaseFeedback(GlobalShopHandler& handler);
