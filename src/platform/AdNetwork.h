#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

/// Named as the network names its units.
enum class AdUnit { REWARDED_VIDEO, INTERSTITIAL, OFFERWALL };

struct AdError {
    int code = 0;
    std::string description;
};

/// The ad network. Every request is answered through the events, in a later frame.
class AdNetwork {
public:
    /// "credits" holds what was earned since the last report, and "totalCredits" all that ever was, as decimal text.
    using CreditReport = std::map<std::string, std::string>;

    engine::Event<const AdError&> onInterstitialLoadFailed;
    engine::Event<> onInterstitialShowSucceeded;
    engine::Event<const AdError&> onInterstitialShowFailed;
    engine::Event<> onInterstitialClicked;
    engine::Event<> onInterstitialClosed;

    engine::Event<bool> onRewardedVideoAvailabilityChanged;
    engine::Event<> onRewardedVideoOpened;
    engine::Event<> onRewardedVideoStarted;
    engine::Event<> onRewardedVideoEnded;
    /// With the placement's name. It may come before the close or after it.
    engine::Event<const std::string&> onRewardedVideoRewarded;
    engine::Event<> onRewardedVideoClosed;
    engine::Event<const AdError&> onRewardedVideoShowFailed;

    engine::Event<bool> onOfferwallAvailabilityChanged;
    engine::Event<> onOfferwallOpened;
    engine::Event<const AdError&> onOfferwallShowFailed;
    engine::Event<const CreditReport&> onOfferwallAdCredited;
    engine::Event<const AdError&> onGetOfferwallCreditsFailed;
    engine::Event<> onOfferwallClosed;

    virtual ~AdNetwork() = default;

    // The calls that start the network and show its ads keep the names that the network's own kit gives them.
    virtual void init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    virtual void validateIntegration() = 0;
    virtual void setConsent(bool consent) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void onApplicationPause(bool paused) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;

    virtual void showOfferwall(const std::string& placement) = 0;
    virtual void getOfferwallCredits() = 0;
};

}  // namespace platform
