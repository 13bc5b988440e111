#pragma once

#include "platform/Device.h"

namespace platform::local {

class DeviceDatabase;

enum class DeviceType { Android, IOS, FireOS };

/// A make-believe phone of one of three types. Its unique id is drawn once, and kept in the profile.
class LocalDevice : public Device {
public:
    PlatformKind kind;
    std::string model;
    std::string operatingSystem;
    int apiLevel;
    bool online = true;

    LocalDevice(DeviceType type, DeviceDatabase& database);

    PlatformKind Kind() const override { return kind; }
    std::string Model() const override { return model; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string UniqueIdentifier() const override { return uniqueId_; }
    bool IsInternetReachable() const override { return online; }
    int ApiLevel() const override { return apiLevel; }
    std::string AdvertisingId() const override { return advertisingId_; }

private:
    std::string uniqueId_;
    std::string advertisingId_;
};

}  // namespace platform::local
