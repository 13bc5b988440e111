#pragma once

#include <string>

#include "services/ads/AdHandlers.h"

namespace Orvalis::Ads {

/// Starts the ad network, and turns its rewarded-video events into one answer: whether the reward was earned.
class UnskippableVideoAdHandlerSupersonic : public IUnskippableVideoAdHandler, public engine::Owner {
public:
    UnskippableVideoAdHandlerSupersonic();

    void Init(const std::string& adID) override;
    void ShowAd(engine::Callback<bool> callback) override;
    bool IsReady() const override;

private:
    engine::Callback<bool> OnVideoFinishedcallback_;
    bool getReward_ = false;
    bool adIsShowing_ = false;
};

}  // namespace Orvalis::Ads
