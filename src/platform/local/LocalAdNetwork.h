#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/local/StandIn.h"

namespace platform::local {

class DeviceDatabase;

/// An ad network whose ads are test sheets. It has ads whenever it is initialised and the device is online.
/// The offerwall's credits are kept in device.db, and each is reported once.
class LocalAdNetwork : public AdNetwork, public StandIn {
public:
    static constexpr float kVideoSeconds = 3;
    /// What the offerwall's tasks pay: the one on `SheetConfirm`, and the one on `SheetSecondTask`.
    static constexpr int kFirstTaskCredits = 120;
    static constexpr int kSecondTaskCredits = 500;

    /// Makes a video's reward come half a second after its close, as it may on a real network.
    bool rewardAfterClose = false;

    /// As the game last gave them.
    std::string appKey;
    std::string userId;
    std::optional<bool> consent;
    bool paused = false;

    explicit LocalAdNetwork(DeviceDatabase& database);

    void init(const std::string& key, const std::vector<AdUnit>& units) override;
    void validateIntegration() override;
    void setConsent(bool given) override { consent = given; }
    void setUserId(const std::string& id) override { userId = id; }
    void onApplicationPause(bool isPaused) override { paused = isPaused; }

    void loadInterstitial() override;
    bool isInterstitialReady() const override { return interstitialLoaded_ && IsAvailable(); }
    void showInterstitial() override;

    bool isRewardedVideoAvailable() const override { return IsAvailable(); }
    void showRewardedVideo() override;

    void showOfferwall(const std::string& placement) override;
    void getOfferwallCredits() override;

    /// What finishing an offerwall task does.
    void EarnCredits(int credits);

private:
    bool IsAvailable() const;
    void ReportAvailability();
    void ReportCredits();
    void EndVideo(bool watched);
    std::int64_t StoredCount(const char* key) const;

    DeviceDatabase& database_;
    bool wasAvailable_ = false;
    bool interstitialLoaded_ = false;
};

}  // namespace platform::local
