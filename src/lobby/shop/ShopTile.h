#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

class ShopPopupNew;

/// One product of the coin shop. Its buy button is named after the product.
class ShopTile : public engine::Component {
public:
    ShopPopupNew* shop = nullptr;
    /// The buy button, and the grey one that stands in for it.
    engine::SceneObject* button_active = nullptr;
    engine::SceneObject* button_inactive = nullptr;

    void Activate() { ActivateButton(true); }
    void Deactivate() { ActivateButton(false); }
    void ActivateButton(bool state);

    void ButtonPressed();

protected:
    void OnEnable() override;
    /// Runs when the tile appears, and again when the store's prices arrive.
    virtual void UpdateUI();
    virtual std::string ProductID() const = 0;
};
