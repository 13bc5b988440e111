/*
 * Folds the network's rewarded-video events into the callback given to ShowAd. Two flags do this:
 * adIsShowing_ spans opened to closed, and getReward_ records a reward since the last ShowAd.
 * Opened, rewarded, closed gives one true; opened, closed, rewarded gives false and then true.
 */
#include "services/ads/UnskippableVideoAdHandlerSupersonic.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/AdNetwork.h"
#include "platform/Services.h"
#include "services/ads/AdManager.h"
#include "toolkit/Format.h"

namespace Orvalis::Ads {

using engine::Log;
using platform::AdNetwork;
using platform::AdUnit;

UnskippableVideoAdHandlerSupersonic::UnskippableVideoAdHandlerSupersonic() {
    auto& network = platform::Get<AdNetwork>();
    network.onRewardedVideoAvailabilityChanged.AddListener(
        this, [](bool available) { Log::Info("VideoAvailabilityChangedEvent: {}", Format::Bool(available)); });
    network.onRewardedVideoOpened.AddListener(this, [this] {
        Log::Info("RewardedVideoAdOpenedEvent");
        adIsShowing_ = true;
    });
    network.onRewardedVideoStarted.AddListener(this, [] {
        Log::Info("VideoStartEvent");
        // The start of the video goes straight to the manager's event, because the callback
        // carries only the outcome.
        AdManager::instance->OnUnskippableVideoAdOpenedEvent.Raise();
    });
    network.onRewardedVideoEnded.AddListener(this, [] { Log::Info("VideoEndEvent"); });
    network.onRewardedVideoRewarded.AddListener(this, [this] {
        Log::Info("RewardedVideoAdRewardedEvent");
        getReward_ = true;
        // While the video is open the reward is only noted, and the close reports it; after the
        // close it has to be reported here.
        if (!adIsShowing_) OnVideoFinishedcallback_(true);
    });
    network.onRewardedVideoClosed.AddListener(this, [this] {
        Log::Info("RewardedVideoAdClosedEvent");
        adIsShowing_ = false;
        // The callback stays stored, since a late reward needs it again.
        OnVideoFinishedcallback_(getReward_);
    });
    network.onRewardedVideoShowFailed.AddListener(this, [this] {
        Log::Info("RewardedVideoAdShowFailedEvent");
        OnVideoFinishedcallback_(false);
    });
}

void UnskippableVideoAdHandlerSupersonic::Init(const std::string& adID) {
    Log::Info("INIT IRONSOURCE WITH AD ID = {}", adID);
    platform::Get<AdNetwork>().init(adID, {AdUnit::REWARDED_VIDEO, AdUnit::INTERSTITIAL, AdUnit::OFFERWALL});
}

void UnskippableVideoAdHandlerSupersonic::ShowAd(engine::Callback<bool> callback) {
    OnVideoFinishedcallback_ = std::move(callback);
    // Cleared for each show, or a close without a reward would report the one earned before.
    getReward_ = false;
    platform::Get<AdNetwork>().showRewardedVideo();
}

bool UnskippableVideoAdHandlerSupersonic::IsReady() const {
    return platform::Get<AdNetwork>().isRewardedVideoAvailable();
}

}  // namespace Orvalis::Ads
