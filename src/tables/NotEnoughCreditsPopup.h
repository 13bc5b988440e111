#pragma once

#include "engine/scene/SceneObject.h"

class TableUIHandler;

/// Tells the player that a deal costs more than the balance, and leads to the shop. The back key closes it.
class NotEnoughCreditsPopup : public engine::Component {
public:
    TableUIHandler* gameUIHandler = nullptr;

    void Show();
    void Hide() { Object().SetActive(false); }

    void CloseButtonPressed();
    void GetMoreCoinsButtonPressed();

private:
    void LateUpdate() override;
};
