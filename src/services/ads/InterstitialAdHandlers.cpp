/*
 * Requests interstitials from the ad network and reports the end of each show to the callback
 * given to ShowAd. Init, a close and a check that finds the ad stale all go through Reload, which
 * stamps the time and calls the subclass's LoadAd. A close and a failed show both end in
 * ReportClosed.
 */
#include "services/ads/InterstitialAdHandlers.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/AdNetwork.h"
#include "platform/Services.h"

namespace Orvalis::Ads {
namespace {

using engine::Log;
using platform::AdError;
using platform::AdNetwork;

constexpr std::chrono::minutes kStaleAfter{60};

}  // namespace

void ReloadingInterstitialAdHandler::CheckIfInterstitialNeedsReload() {
    // The cast drops the seconds: 59 minutes 59 seconds counts as 59 and is left alone, 60 minutes
    // reloads.
    const auto age = duration_cast<std::chrono::minutes>(engine::Clock::LocalNow() - interstitialLoadedTime_);
    Log::Info("Interstitial loaded for {} minutes.", age.count());
    if (age >= kStaleAfter) Reload();
}

void ReloadingInterstitialAdHandler::Reload() {
    // This is the time of the request and not of the network's answer, so a load that fails is
    // also measured from here.
    interstitialLoadedTime_ = engine::Clock::LocalNow();
    LoadAd();
}

InterstitialAdHandlerSupersonic::InterstitialAdHandlerSupersonic() {
    auto& network = platform::Get<AdNetwork>();
    network.onInterstitialLoadFailed.AddListener(this, [](const AdError& error) {
        Log::Info("InterstitialLoadFailedEvent, code: {}, description : {}", error.code, error.description);
    });
    network.onInterstitialShowSucceeded.AddListener(this, [] { Log::Info("InterstitialShowSuccessEvent"); });
    network.onInterstitialShowFailed.AddListener(this, [this](const AdError& error) {
        Log::Info("InterstitialShowFailEvent, code :  {}, description : {}", error.code, error.description);
        // No close will follow, and whoever asked has muted the music and is waiting for one.
        ReportClosed();
    });
    network.onInterstitialClicked.AddListener(this, [] { Log::Info("InterstitialAdClickedEvent"); });
    network.onInterstitialClosed.AddListener(this, [this] {
        Reload();
        ReportClosed();
    });
}

void InterstitialAdHandlerSupersonic::ShowAd(engine::Callback<> callback) {
    OnAdClosed_ = std::move(callback);
    platform::Get<AdNetwork>().showInterstitial();
}

bool InterstitialAdHandlerSupersonic::IsReady() const {
    return platform::Get<AdNetwork>().isInterstitialReady();
}

void InterstitialAdHandlerSupersonic::LoadAd() {
    platform::Get<AdNetwork>().loadInterstitial();
}

void InterstitialAdHandlerSupersonic::ReportClosed() {
    // The callback is taken out before it runs, so a second report cannot repeat it, and a new
    // ShowAd made from inside it keeps its own callback.
    std::exchange(OnAdClosed_, nullptr)();
}

}  // namespace Orvalis::Ads
