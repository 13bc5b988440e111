#pragma once

#include "engine/scene/Component.h"

/// Starts the phone services, once a run, from the configuration components on its object. If the game started without
/// a connection and one comes while this object is still there, it starts the ads again.
class ORVConfiguration : public engine::Component {
public:
    bool IAP = false;
    bool CloudSave = false;
    bool Achievements = false;
    bool Leaderboards = false;
    bool Ads = false;
    bool Sharing = false;
    bool Notifications = false;
    bool Analytics = false;
    bool isAmazon = false;

private:
    static inline engine::Static<bool> isInitialised_;
    static inline engine::Static<bool> startedWithoutInternetConnection_;

    void OnCreate() override;
    void Update() override;

    void Init();
    void InitPlatformString();
    void InitPurchasing();
    void InitAds();
    void InitNotifications();
    void InitAnalytics();
};
