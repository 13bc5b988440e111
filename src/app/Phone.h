#pragma once

#include "app/LaunchOptions.h"
#include "platform/local/DeviceDatabase.h"
#include "platform/local/LocalDevice.h"

/// The phone that the game sees on a desktop: every stand-in, each provided under its interface.
struct Phone {
    explicit Phone(const LaunchOptions& options);

    platform::local::DeviceDatabase database;
    platform::local::LocalDevice device;
};
