#pragma once

namespace platform {

enum class HapticPattern { SelectionChange, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Failure, None };

/// The phone's haptic engine.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool IsSupported() const = 0;
    /// Does nothing on a phone without one.
    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace platform
