/*
 * Fills in a test phone from a fixed table with one row per device type, and gives it a unique id
 * that outlives the run by way of the device database.
 */
#include "platform/local/LocalDevice.h"

#include <array>

#include "platform/SecureRandom.h"
#include "platform/local/DeviceDatabase.h"

namespace platform::local {
namespace {

struct Make {
    PlatformKind kind;
    const char* model;
    const char* operatingSystem;
    int apiLevel;
    const char* advertisingId;
};

/// In the order of `DeviceType`.
constexpr std::array<Make, 3> kMakes{{
    {PlatformKind::Android, "Test Phone", "Android OS 13 / API-33", 33, "7e57ad00-0000-4000-8000-00000000a9d0"},
    {PlatformKind::IPhone, "iPhone (test)", "iOS 17.0", 0, ""},
    {PlatformKind::Android, "Amazon Test Tablet", "Android OS 9 / API-28", 28, ""},
}};

constexpr const char* kUniqueIdKey = "uniqueId";
constexpr std::size_t kUniqueIdBytes = 16;

}  // namespace

LocalDevice::LocalDevice(DeviceType type, DeviceDatabase& database) : uniqueId_(database.Get(kUniqueIdKey)) {
    // The enum value is the row number, so a new type needs its row at the same place; `at` throws
    // when there is none.
    const Make& make = kMakes.at(static_cast<std::size_t>(type));
    kind = make.kind;
    model = make.model;
    operatingSystem = make.operatingSystem;
    apiLevel = make.apiLevel;
    advertisingId_ = make.advertisingId;

    // Empty until the first run has stored an id. Later runs find it and draw nothing.
    if (uniqueId_.empty()) {
        uniqueId_ = SecureRandomHex(kUniqueIdBytes);
        database.Set(kUniqueIdKey, uniqueId_);
    }
}

}  // namespace platform::local
