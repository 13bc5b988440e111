#include "services/ads/AdHelpers.h"

#include <string>

#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/CurrentPlatform.h"

namespace Orvalis::Ads {

void IronSourceHelper::OnStart() {
    Object().KeepAcrossLoads();
    if (CurrentPlatform::Is(CurrentPlatform::FIREOS)) return;
    // Only Android's system gives one; elsewhere the network goes without a user id.
    const std::string advertisingId = platform::Get<platform::Device>().AdvertisingId();
    if (!advertisingId.empty()) platform::Get<platform::AdNetwork>().setUserId(advertisingId);
}

void IronSourceHelper::OnApplicationPause(bool paused) {
    platform::Get<platform::AdNetwork>().onApplicationPause(paused);
}

}  // namespace Orvalis::Ads
