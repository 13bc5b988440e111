#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "platform/local/LocalDevice.h"

/// How the game is started; `cardhall --help` explains each field.
struct LaunchOptions {
    std::filesystem::path profile;
    /// A database file or an address; empty for the profile's own database.
    std::string backend;
    platform::local::DeviceType device = platform::local::DeviceType::Android;
    engine::Vec2 size{1600, 900};
    std::string country = "US";
    bool offline = false;
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::string script;
    bool logToTerminal = true;
};
