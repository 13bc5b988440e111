#pragma once

#include <string>

#include "engine/core/Clock.h"
#include "services/ads/AdHandlers.h"

namespace Orvalis::Ads {

/// An interstitial that has waited an hour is stale, and is loaded anew.
class ReloadingInterstitialAdHandler : public IInterstitialAdHandler {
public:
    void CheckIfInterstitialNeedsReload() override;

protected:
    void Reload();

private:
    virtual void LoadAd() = 0;

    engine::DateTime interstitialLoadedTime_ = engine::kMinDateTime;
};

/// Keeps one of the ad network's interstitials loaded.
class InterstitialAdHandlerSupersonic : public ReloadingInterstitialAdHandler, public engine::Owner {
public:
    InterstitialAdHandlerSupersonic();

    /// The network loads by its app key, and needs no id.
    void Init(const std::string&) override { Reload(); }
    void ShowAd(engine::Callback<> callback) override;
    bool IsReady() const override;

private:
    void LoadAd() override;
    void ReportClosed();

    engine::Callback<> OnAdClosed_;
};

/// A network that has no ads to give.
class InterstitialAdHandlerFacebook : public ReloadingInterstitialAdHandler {
public:
    void Init(const std::string&) override {}
    void ShowAd(engine::Callback<>) override {}
    bool IsReady() const override { return isLoaded_; }

private:
    void LoadAd() override {}

    /// Nothing loads, so it stays false.
    bool isLoaded_ = false;
};

}  // namespace Orvalis::Ads
