#pragma once

#include "engine/scene/Component.h"
#include "platform/Haptics.h"

/// The one entry for haptic feedback, which the player can switch off. Its operations are static and safe to call
/// whether or not a controller exists: `HapticFeedbackController::Trigger(Haptic::SelectionChange)`.
class HapticFeedbackController : public engine::Component {
public:
    using FeedbackType = platform::HapticPattern;

    /// The first controller of the run, which outlives scene loads; or null.
    static HapticFeedbackController* instance();

    static void Trigger(FeedbackType feedbackType);
    /// The first comes at once; the delay is in scaled seconds.
    static void TriggerFeedbackMultipleTimes(FeedbackType type, int loopTimes, float delayBetweenTriggers);
    static bool IsSupported();

private:
    static inline engine::Static<engine::Ref<HapticFeedbackController>> instance_;

    void OnCreate() override;
};

using Haptic = HapticFeedbackController::FeedbackType;
