#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A popup that announces coins.
class ICoinsPopup {
public:
    /// Run by `Show`, to refresh the balance of the screen behind the popup.
    engine::Callback<> updateCash;

    virtual ~ICoinsPopup() = default;

    virtual void Show(double coins) = 0;
    virtual void Hide() = 0;
};

/// The feedback for a purchase that no screen is waiting for. It outlives scene loads, with all that is under its
/// object; either of its references may be left unset.
class GlobalShopHandler : public engine::Component {
public:
    ICoinsPopup* gotCoinsPopup = nullptr;
    engine::SceneObject* activityIndicator = nullptr;

    void Init();
    void ShowPurchaseSuccess(double coins);
    /// Clears the popup's `updateCash`.
    void ClearUpdateCash();

    /// For a purchase that the iOS store starts by itself.
    void StartPurchaseFromiOS(const std::string& message);
    void EndPurchaseFromiOS(const std::string& message);

private:
    void SetIndicatorShown(bool shown);
};
