/*
 * Fills the shop's tile from the current pack, and fills it again when the popup raises `OnOpen`
 * while the tile is enabled.
 */
#include "lobby/liveops/SpecialOfferShopModule.h"

#include "lobby/liveops/LiveOpsPackData.h"
#include "lobby/liveops/SpecialOfferOverlay.h"

void SpecialOfferShopModule::OnEnable() {
    ShopTile::OnEnable();
    // A newer offer may arrive while the shop is open.
    ListenWhileEnabled(*SpecialOfferOverlay::OnOpen, &SpecialOfferShopModule::UpdateUI);
}

void SpecialOfferShopModule::UpdateUI() {
    ShopTile::UpdateUI();
    ShowTerms("+");
    // Copied last, because `ShowTerms` has just rewritten the bonus line.
    if (bonusShadowText) bonusShadowText->text = bonusText->text;
}

std::string SpecialOfferShopModule::ProductID() const {
    return LiveOpsPackData::PackID();
}
