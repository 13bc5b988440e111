/*
 * Picks this platform's ad ids, hands them to one handler for each kind of ad, and turns the
 * handlers' callbacks into events. Init must come first: until then the ids are empty, and the
 * show, ready and reload calls throw. Handlers and ids are kept, so RetryInit can start the
 * networks again without the configuration.
 */
#include "services/ads/AdManager.h"

#include "platform/AdNetwork.h"
#include "platform/Services.h"
#include "services/MissingValueInConfigurationException.h"
#include "services/ads/AdConfiguration.h"
#include "services/ads/InterstitialAdHandlers.h"
#include "services/ads/UnskippableVideoAdHandlerSupersonic.h"

namespace Orvalis::Ads {
namespace {

PerPlatform<std::string> IdsOf(const AdConfigurationData& unit) {
    // The editor field is not given, so it copies the iOS id.
    return {unit.iOSID, unit.androidID, unit.kindleFireID};
}

}  // namespace

engine::Static<AdManager> AdManager::instance;

void AdManager::Init(AdConfiguration& adConfiguration) {
    configuration = &adConfiguration;
    unskippableVideoHandler_ = std::make_unique<UnskippableVideoAdHandlerSupersonic>();
    interstitialAdHandler_ = std::make_unique<InterstitialAdHandlerSupersonic>();
    videoAdIDs_ = IdsOf(adConfiguration.unskippableVideoAd);
    interstitialAdIDs_ = IdsOf(adConfiguration.intersitialAd);
    unskippableVideoAdID_ = videoAdIDs_.Current();
    interstitialAdID_ = interstitialAdIDs_.Current();
    InitAdNetworks();
    // This stands outside InitAdNetworks, so a retry does not repeat it.
    platform::Get<platform::AdNetwork>().validateIntegration();
}

void AdManager::InitAdNetworks() {
    // The order matters: the video handler starts the network for every ad kind, and the
    // interstitial handler's Init then asks it for a load.
    unskippableVideoHandler_->Init(unskippableVideoAdID_);
    interstitialAdHandler_->Init(interstitialAdID_);
}

void AdManager::ShowInterstitialAd() {
    InterstitialHandler().ShowAd({this, [this] { OnInterstitialAdClosedEvent.Raise(); }});
}

bool AdManager::IsInterstitialAdReady() const {
    return InterstitialHandler().IsReady();
}

void AdManager::CheckIfInterstitialNeedsReload() {
    InterstitialHandler().CheckIfInterstitialNeedsReload();
}

void AdManager::ShowUnskippableVideoAd() {
    // One show can raise both events: a close without the reward reports false, and a reward that
    // follows reports true.
    const auto report = [this](bool rewarded) {
        (rewarded ? OnUnskippableVideoAdFinishedEvent : OnUnskippableVideoAdAbortedEvent).Raise();
    };
    VideoHandler().ShowAd({this, report});
}

bool AdManager::IsUnskippableVideoAdReady() const {
    return VideoHandler().IsReady();
}

IInterstitialAdHandler& AdManager::InterstitialHandler() const {
    if (interstitialAdID_.empty()) {
        throw MissingValueInConfigurationException("interstitialAdID not found in AdConfiguration");
    }
    return *interstitialAdHandler_;
}

IUnskippableVideoAdHandler& AdManager::VideoHandler() const {
    if (unskippableVideoAdID_.empty()) {
        throw MissingValueInConfigurationException("unskippableVideoAdID not found in AdConfiguration");
    }
    return *unskippableVideoHandler_;
}

}  // namespace Orvalis::Ads
