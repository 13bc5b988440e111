#pragma once

#include <vector>

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "lobby/shop/StorePopup.h"

class GoldenBucket;

/// Sells the golden bucket: by itself after the draw that follows its filling, and from the lobby at any time.
class GoldenBucketMaxedOutPopup : public StorePopup {
public:
    static inline engine::Static<engine::Ref<GoldenBucketMaxedOutPopup>> instance;
    /// Raised after this popup has paid out a bucket.
    static inline engine::Static<engine::Event<>> OnBucketPurchased;

    engine::Text* coinAmountText = nullptr;
    std::vector<engine::Text*> buyButtonTexts;
    engine::SceneObject* maxBadge = nullptr;
    GoldenBucket* bucket = nullptr;
    engine::SceneObject* loader = nullptr;
    engine::Button* buyButton = nullptr;

    static void Show();
    static std::string storeID();
    /// Also ends the wait for the next draw: a bucket that was declined does not ask again.
    void Hide() override;

    void BuyButtonPressed();
    void InfoButtonPressed();

private:
    void OnEnable() override;
    void BackKeyPressed() override { Hide(); }
    void Init();
    void ActivateButton(bool active);

    void SetBusy(bool busy) override { loader->SetActive(busy); }
    void OnInitialised() override;
    /// The purchase that the loader waits for goes on.
    void OnInitialisedFailed() override {}
    void OnProductPurchased(const PurchaseEvent& purchase) override;
};
