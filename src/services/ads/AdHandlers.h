#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace Orvalis::Ads {

class IInterstitialAdHandler {
public:
    virtual ~IInterstitialAdHandler() = default;

    virtual void Init(const std::string& adID) = 0;
    /// `callback` runs once, when the ad has closed or has failed to show.
    virtual void ShowAd(engine::Callback<> callback) = 0;
    virtual bool IsReady() const = 0;
    virtual void CheckIfInterstitialNeedsReload() = 0;
};

class IUnskippableVideoAdHandler {
public:
    virtual ~IUnskippableVideoAdHandler() = default;

    virtual void Init(const std::string& adID) = 0;
    /// `callback` is told whether the reward was earned. A reward that comes after the close calls it a second time.
    virtual void ShowAd(engine::Callback<bool> callback) = 0;
    virtual bool IsReady() const = 0;
};

/// For a build without ads.
class InterstitialAdHandlerDebug : public IInterstitialAdHandler {
public:
    void Init(const std::string&) override {}
    void ShowAd(engine::Callback<>) override {}
    bool IsReady() const override { return false; }
    void CheckIfInterstitialNeedsReload() override {}
};

/// For a build without ads.
class UnskippableVideoAdHandlerDebug : public IUnskippableVideoAdHandler {
public:
    void Init(const std::string&) override {}
    void ShowAd(engine::Callback<bool>) override {}
    bool IsReady() const override { return false; }
};

}  // namespace Orvalis::Ads
