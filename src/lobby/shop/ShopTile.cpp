/*
 * Names a tile's buy button after its product, again once the store is initialised, and passes a
 * press to the shop with the product's id.
 */
#include "lobby/shop/ShopTile.h"

#include "lobby/shop/ShopPopupNew.h"
#include "services/ORV.h"

void ShopTile::OnEnable() {
    UpdateUI();
    ListenWhileEnabled(ORV::purchase().OnInitialisedEvent, &ShopTile::UpdateUI);
}

void ShopTile::UpdateUI() {
    button_active->name = ProductID();
}

void ShopTile::ActivateButton(bool state) {
    button_active->SetActive(state);
    button_inactive->SetActive(!state);
}

void ShopTile::ButtonPressed() {
    PlayClick();
    shop->ShopModuleButtonPressed(ProductID());
}
