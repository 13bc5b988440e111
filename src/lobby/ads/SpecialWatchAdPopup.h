#pragma once

#include "engine/graphics/Text.h"
#include "lobby/Popup.h"

class GotCoinsPopup;
class ModuleSelection;
class UILimitedAdButton;

/// The limited offer itself: one video for ten times the usual coins. While it shows, the lobby pays for no video.
class SpecialWatchAdPopup : public Popup {
public:
    int rewardMult = 10;
    ModuleSelection* msInstance = nullptr;
    UILimitedAdButton* adButton = nullptr;
    GotCoinsPopup* coinsPopup = nullptr;
    engine::Text* oldOfferText = nullptr;
    engine::Text* newOfferText = nullptr;

    void Show();
    void WatchVideoButtonPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUnskippableVideoAdFinished();
    void OnUnskippableVideoAdAborted();
    void OnUnskippableVideoAdOpended() {}
    engine::Routine WaitForLateReward();
    double Reward() const;

    bool showsLoader_ = false;
};
