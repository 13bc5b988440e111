#pragma once

#include "lobby/liveops/SpecialOfferView.h"
#include "lobby/shop/StorePopup.h"

/// The popup that sells the current special offer.
class SpecialOfferOverlay : public StorePopup, public SpecialOfferView {
public:
    static inline engine::Static<engine::Event<>> OnOpen;
    /// Raised when the offer has been bought.
    static inline engine::Static<engine::Event<>> OnClosed;

    engine::SceneObject* buttonBuy = nullptr;
    engine::SceneObject* buttonBuyInactive = nullptr;
    engine::SceneObject* spinner = nullptr;

    /// `offerString` is the stored offer's text. One that cannot be sold opens nothing.
    void Show(const std::string& offerString);
    void ShowActivityIndicator() { SetBusy(true); }
    void HideActivityIndicator() { SetBusy(false); }

    void OnBuyButtonPressed();
    void OnCloseButtonPressed() { CloseButtonPressed(); }

private:
    void Update() override;
    void SetBusy(bool busy) override { spinner->SetActive(busy); }
    void OnProductPurchased(const PurchaseEvent& purchase) override;
    engine::Routine UnlockItemWithDelay(PurchaseEvent purchase);

    std::string offerString_;
};
