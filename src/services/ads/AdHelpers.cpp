#include "services/ads/AdHelpers.h"

#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/CurrentPlatform.h"

namespace Orvalis::Ads {

void IronSourceHelper::OnStart() {
    Object().KeepAcrossLoads();
    if (CurrentPlatform::Is(CurrentPlatform::FIREOS)) return;
    platform::Get<platform::AdNetwork>().setUserId(platform::Get<platform::Device>().AdvertisingId());
}

void IronSourceHelper::OnApplicationPause(bool paused) {
    platform::Get<platform::AdNetwork>().onApplicationPause(paused);
}

}  // namespace Orvalis::Ads
