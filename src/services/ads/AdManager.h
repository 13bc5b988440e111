#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "services/CurrentPlatform.h"
#include "services/ads/AdHandlers.h"

namespace Orvalis::Ads {

class AdConfiguration;

/// Shows interstitials and rewarded videos, and publishes how they ended. Where this platform has no id for a kind of
/// ad, its show, ready and reload operations throw `MissingValueInConfigurationException`.
///
/// The offerwall, the consent and the videos' availability event are on `platform::AdNetwork`.
class AdManager : public engine::Owner {
public:
    using AdEventHandler = engine::Event<>;

    static engine::Static<AdManager> instance;

    /// Raised once for every `ShowInterstitialAd`, also when the ad failed to show.
    AdEventHandler OnInterstitialAdClosedEvent;
    AdEventHandler OnUnskippableVideoAdFinishedEvent;
    /// The finished event may still follow, when the reward comes after the close.
    AdEventHandler OnUnskippableVideoAdAbortedEvent;
    AdEventHandler OnUnskippableVideoAdOpenedEvent;

    engine::Ref<AdConfiguration> configuration;

    void Init(AdConfiguration& adConfiguration);
    void RetryInit() { InitAdNetworks(); }
    void InitAdNetworks();

    void ShowInterstitialAd();
    bool IsInterstitialAdReady() const;
    void CheckIfInterstitialNeedsReload();

    void ShowUnskippableVideoAd();
    bool IsUnskippableVideoAdReady() const;

private:
    IInterstitialAdHandler& InterstitialHandler() const;
    IUnskippableVideoAdHandler& VideoHandler() const;

    std::unique_ptr<IUnskippableVideoAdHandler> unskippableVideoHandler_ =
        std::make_unique<UnskippableVideoAdHandlerDebug>();
    std::unique_ptr<IInterstitialAdHandler> interstitialAdHandler_ = std::make_unique<InterstitialAdHandlerDebug>();
    PerPlatform<std::string> videoAdIDs_;
    PerPlatform<std::string> interstitialAdIDs_;
    std::string unskippableVideoAdID_;
    std::string interstitialAdID_;
};

}  // namespace Orvalis::Ads
