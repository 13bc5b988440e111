#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

class EngineScriptUpdater;

namespace Orvalis::Ads {

class IronSourceHelper;

/// One ad unit's id on each platform.
struct AdConfigurationData {
    std::string iOSID;
    std::string androidID;
    std::string kindleFireID;
};

class AdConfiguration : public engine::Component {
public:
    AdConfigurationData intersitialAd;
    /// Its id is also the ad network's app key.
    AdConfigurationData unskippableVideoAd;
    EngineScriptUpdater* scriptUpdater = nullptr;
    IronSourceHelper* supersonicHelper = nullptr;
    engine::Prefab facebookAdsHelper;
    engine::Ref<engine::SceneObject> facebookAdsHelperGO;
};

}  // namespace Orvalis::Ads
