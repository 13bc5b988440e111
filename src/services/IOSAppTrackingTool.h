#pragma once

#include <string_view>

#include "engine/core/Log.h"

/// The prompt for ad-tracking consent. None of the phones that the game runs on asks for one.
class IOSAppTrackingTool {
public:
    static constexpr std::string_view TrackingDescription =
        "By allowing tracking, if you see ads, these ads will be personalized.";

    static void RequestPermission() { engine::Log::Info("RequestPermission"); }
    static bool NeedToAskForPermission() { return false; }
    static bool IsIOSVersionAbove14() { return false; }
};
