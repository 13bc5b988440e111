#pragma once

#include "lobby/Popup.h"
#include "lobby/PopupScreen.h"

/// Tells a player at a table that the free gift is ready, and leads to the shop, where it is collected.
class CollectFreeCoinsPopup : public Popup {
public:
    PopupScreen screen;

    void Show() { Object().SetActive(true); }

    void GetMoreCoinsButtonPressed() {
        CloseButtonPressed();
        screen.ShowShop();
    }
};
