#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "toolkit/EngineEventExtension.h"

class CoinGiftPopup;
class SpecialOfferOverlay;

/// Looks for a gift and a special offer in the player's data, once there is a login and again at every focus gain, and
/// shows what it finds when the mode chooser is out of the way. A malformed one is logged and not shown.
class GrabEventHandler : public engine::Component {
public:
    /// Raised with whether there was one.
    static inline engine::Static<EngineEventBool> OnOfferDataReceived;
    static inline engine::Static<EngineEventBool> OnCoinsDataReceived;
    /// Whether this poll cycle's request has been sent.
    static inline engine::Static<bool> grabbedCoinsEvent;
    static inline engine::Static<bool> grabbedOfferEvent;
    static inline engine::Static<bool> dataReceivedCoins;
    static inline engine::Static<bool> dataReceivedOffer;

    /// Without its popup, that kind is never shown.
    CoinGiftPopup* giftedCoinsPopup = nullptr;
    SpecialOfferOverlay* offerPopup = nullptr;

    static bool IsWaitingToGrab();

    void CheckGrabEvents();
    void ShowCoinsPopup(const std::string& coins);
    /// Starts the offer's 24 hours.
    void ShowOfferPopup(const std::string& offer);
    void ShowOfferAfterInit(const std::string& offer);

private:
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;
    void StartPolling();

    void OnCoinsAnswer(const std::string& coins);
    void OnCoinsError();
    void OnOfferAnswer(const std::string& offer);
    void OnOfferError();

    /// Each owns the one wait, for the chooser or for the store, of the latest answer of its kind.
    engine::Owner coinsWait_;
    engine::Owner offerWait_;
};
