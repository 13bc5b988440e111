#pragma once

#include "engine/graphics/Text.h"
#include "lobby/shop/StorePopup.h"

/// What both shops share: they sell coins, hand out the free gift and play rewarded videos, and stay open while a
/// purchase or a video is on its way.
class CoinShop : public StorePopup {
public:
    engine::SceneObject* activityIndicator = nullptr;
    /// Active at first, until it is known whether the store can be had.
    engine::SceneObject* activityIndicatorSmall = nullptr;
    engine::Text* infoNoPurchase = nullptr;
    engine::Text* infoPurchaseMade = nullptr;

    /// `updateCash` is run whenever this shop has added coins.
    void Show(engine::Callback<> updateCash);

    void CloseButtonPressed() override;
    void CollectCoinsButtonPressed();
    void WatchVideoButtonPressed();

protected:
    void OnEnable() override;
    void SetBusy(bool busy) override { activityIndicator->SetActive(busy); }
    void OnProductPurchased(const PurchaseEvent& purchase) override;

    virtual bool Sells(const std::string& productID) const = 0;
    virtual void SetShopButtonsActive(bool active) = 0;
    virtual void ShowVideoButton(bool ready) = 0;
    virtual void UpdateCollectFreeCoinsButton() = 0;
    /// Refreshes all that depends on what the player has bought.
    virtual void UpdateInfoText();
    /// Both are called before the coins are added.
    virtual void OnGiftCollected() {}
    virtual void OnVideoWatched() {}

private:
    void Update() override;
    void OnInitialised() override { OnStoreAnswered(true); }
    void OnInitialisedFailed() override { OnStoreAnswered(false); }
    void OnStoreAnswered(bool ready);
    void HideSmallActivityIndicator() { activityIndicatorSmall->SetActive(false); }
    engine::Routine UnlockItemWithDelay(PurchaseEvent purchase);

    void OnUnskippableVideoAdFinished();
    void OnUnskippableVideoAdAborted();
    void OnUnskippableVideoAdOpended() { SetBusy(false); }
    void VideoAvailabilityChangedEvent() { UpdateVideoButton(); }
    void UpdateVideoButton();

    float secCounter_ = 0;
    engine::Callback<> updateCash_;
};
