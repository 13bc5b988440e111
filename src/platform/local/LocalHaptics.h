#pragma once

#include "platform/Device.h"
#include "platform/Haptics.h"

namespace platform::local {

/// A desktop cannot buzz, so this only counts what it is asked to play. Of the three phones, the iPhone has an engine.
class LocalHaptics : public Haptics {
public:
    bool supported;
    int playCount = 0;
    HapticPattern lastPattern = HapticPattern::None;

    explicit LocalHaptics(const Device& device) : supported(device.Kind() == PlatformKind::IPhone) {}

    bool IsSupported() const override { return supported; }
    void Play(HapticPattern pattern) override {
        ++playCount;
        lastPattern = pattern;
    }
};

}  // namespace platform::local
