#pragma once

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"

class GotCoinsPopup;

/// Opens the ad network's offerwall, and pays a coin for each credit that the network reports.
class OfferwallHandler : public engine::Component {
public:
    GotCoinsPopup* gotCoinsPopup = nullptr;

    void ShowOfferwall();
    void CheckForCredits();

private:
    void OnEnable() override;
    void OfferwallAdCreditedEvent(const platform::AdNetwork::CreditReport& report);
};
