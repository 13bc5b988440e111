/*
 * Creates the service components and fills them from the JSON configuration. The overloads of
 * Configure each take one kind of configuration component, and all of these share one object with
 * the ORVConfiguration that is added after them. The shop handler is made early because the
 * purchase configuration points to it, and it is returned for the caller to complete.
 */
#include "scenes/start/ServiceObjects.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"
#include "services/EngineScriptUpdater.h"
#include "services/HapticFeedbackController.h"
#include "services/ORV.h"
#include "services/ORVConfiguration.h"
#include "services/ads/AdConfiguration.h"
#include "services/ads/AdHelpers.h"
#include "services/analytics/AnalyticsConfiguration.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/notifications/NotificationTracker.h"

namespace {

using engine::Assets;
using engine::SceneObject;
using namespace Orvalis::Ads;
using namespace Orvalis::Purchase;
using ProductType = ProductConfiguration::ProductType;

// The match is exact, including case. An unknown name throws, so a mistake in the catalogue stops
// the set-up instead of becoming some default type.
ProductType ReadProductType(const nlohmann::json& name) {
    if (name == "Consumable") return ProductType::Consumable;
    if (name == "NonConsumable") return ProductType::NonConsumable;
    if (name == "Subscription") return ProductType::Subscription;
    throw std::invalid_argument("config/catalogue.json has the unknown product type " + name.dump());
}

AdConfigurationData ReadAdUnit(const char* name) {
    // The unit itself must be present, or at() throws. An identifier missing for one platform just
    // becomes an empty string.
    const auto& unit = Assets::Config("ads").at(name);
    return {unit.value("iOSID", ""), unit.value("androidID", ""), unit.value("kindleFireID", "")};
}

void Configure(PlatformStringConfiguration& strings) {
    for (const auto& entry : Assets::Config("platform_strings")) {
        strings.stringData.push_back(
            {entry.at("id"), entry.at("stringIOS"), entry.at("stringAndroid"), entry.at("stringFireOS")});
    }
}

void Configure(PurchaseConfiguration& purchases, GlobalShopHandler& shopHandler) {
    for (const auto& entry : Assets::Config("catalogue")) {
        // Filled by position: the product's own id, then those of the three stores, then the type.
        // Each key is required.
        purchases.productConfigurations.push_back({entry.at("id"), entry.at("AppleAppStoreID"),
                                                   entry.at("GooglePlayID"), entry.at("AmazonStoreID"),
                                                   ReadProductType(entry.at("productType"))});
    }
    purchases.globalShopHandler = &shopHandler;
}

void Configure(AdConfiguration& ads, SceneObject& root) {
    ads.intersitialAd = ReadAdUnit("intersitialAd");
    ads.unskippableVideoAd = ReadAdUnit("unskippableVideoAd");
    ads.scriptUpdater = &root.AddChild("EngineScriptUpdater").Add<EngineScriptUpdater>();
    ads.supersonicHelper = &root.AddChild("IronSourceHelper").Add<IronSourceHelper>();
    // Unlike the two helpers above, this one is passed as a name and a function that adds the
    // component to the object it is given.
    ads.facebookAdsHelper = {"FBAdsHelper", [](SceneObject& object) { object.Add<FBAdsHelper>(); }};
}

}  // namespace

GlobalShopHandler& AddServiceObjects(SceneObject& root) {
    root.AddChild("HapticFeedbackController").Add<HapticFeedbackController>();
    root.AddChild("FirebaseInitializer").Add<FirebaseInitializer>();
    root.AddChild("NotificationTracker").Add<NotificationTracker>();
    auto& shopHandler = root.AddChild("GlobalShopHandler").Add<GlobalShopHandler>();

    SceneObject& object = root.AddChild("ORVConfiguration");
    Configure(object.Add<PlatformStringConfiguration>());
    Configure(object.Add<PurchaseConfiguration>(), shopHandler);
    Configure(object.Add<AdConfiguration>(), root);
    object.Add<Orvalis::Analytics::AnalyticsConfiguration>();

    // Added when the other configurations are already filled. The flags are set after Add returns,
    // so nothing that runs during Add can see them.
    auto& bootstrap = object.Add<ORVConfiguration>();
    bootstrap.IAP = true;
    bootstrap.Ads = true;
    bootstrap.Notifications = true;
    bootstrap.Analytics = true;
    return shopHandler;
}
