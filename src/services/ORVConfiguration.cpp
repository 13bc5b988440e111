/*
 * Settles the platform name first, then sets up the texts and whichever services are switched on.
 * Two static flags outlive the object: one keeps a later scene's copy from starting everything
 * again, the other remembers that the run began offline. Update polls the second flag until a
 * connection appears, then retries the ads once.
 */
#include "services/ORVConfiguration.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/CurrentPlatform.h"
#include "services/ORV.h"
#include "services/ads/AdConfiguration.h"
#include "services/analytics/AnalyticsConfiguration.h"

namespace {

bool IsReachable() {
    return platform::Get<platform::Device>().IsInternetReachable();
}

}  // namespace

void ORVConfiguration::OnCreate() {
    // A later copy also skips the connection test below, so it leaves a pending retry as it was.
    if (*isInitialised_) return;
    Init();
    startedWithoutInternetConnection_ = !IsReachable();
}

void ORVConfiguration::Update() {
    if (!*startedWithoutInternetConnection_ || !IsReachable()) return;
    engine::Log::Info("INTERNET CONNECTION! RETRY INIT");
    startedWithoutInternetConnection_ = false;
    // With Ads off this reaches the manager's default handlers, whose Init does nothing.
    ORV::ads().RetryInit();
}

void ORVConfiguration::Init() {
    isInitialised_ = true;
    // This has to come before the texts and ad ids are set up, since both pick their platform's
    // entry once and keep the result.
    if (isAmazon) CurrentPlatform::instance->SetPlatformToAmazon();
    engine::Log::Info("Platform is {}", CurrentPlatform::instance->platform);
    if (!CurrentPlatform::Is(CurrentPlatform::FIREOS)) {
        if (engine::SceneObject* gameCircle = engine::Scenes::Find("AmazonGameCircleManager")) gameCircle->Destroy();
    }

    InitPlatformString();
    if (IAP) InitPurchasing();
    if (Ads) InitAds();
    if (Notifications) InitNotifications();
    if (Analytics) InitAnalytics();
}

void ORVConfiguration::InitPlatformString() {
    ORV::platformString().Init(Object().Require<PlatformStringConfiguration>());
}

void ORVConfiguration::InitPurchasing() {
    const auto& configuration = Object().Require<Orvalis::Purchase::PurchaseConfiguration>();
    if (GlobalShopHandler* shopHandler = configuration.globalShopHandler) {
        shopHandler->Object().KeepAcrossLoads();
        shopHandler->Init();
    }
    ORV::purchase().Init(configuration);
}

void ORVConfiguration::InitAds() {
    auto& configuration = Object().Require<Orvalis::Ads::AdConfiguration>();
    configuration.facebookAdsHelperGO = &Object().Instantiate(configuration.facebookAdsHelper);
    ORV::ads().Init(configuration);
}

void ORVConfiguration::InitNotifications() {
    ORV::notifications().Init();
}

void ORVConfiguration::InitAnalytics() {
    // Events go through FirebaseEventCreator, so no handler is made from the configuration.
    Object().Require<Orvalis::Analytics::AnalyticsConfiguration>();
}
