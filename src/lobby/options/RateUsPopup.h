#pragma once

#include "lobby/Popup.h"

/// Asks whether the player likes the game, and after a yes for a rating in the store.
class RateUsPopup : public Popup {
public:
    engine::SceneObject* step1 = nullptr;
    engine::SceneObject* step2 = nullptr;

    void Show();

    void Yes1ButtonPressed();
    void Yes2ButtonPressed();
    void NoButtonPressed() { CloseButtonPressed(); }

private:
    void ShowStep1();
    void ShowStep2();
};
