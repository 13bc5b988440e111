/*
 * Plays haptic patterns through the platform service, provided that a controller exists and the
 * saved switch is not off. Repeated patterns run as routines on that controller, one for each
 * pulse, and each ends in Trigger.
 */
#include "services/HapticFeedbackController.h"

#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "platform/Services.h"
#include "state/SavedPrefKeys.h"

namespace {

engine::Routine TriggerAfter(float seconds, Haptic type) {
    if (seconds > 0) co_await engine::Seconds(seconds);
    HapticFeedbackController::Trigger(type);
}

}  // namespace

HapticFeedbackController* HapticFeedbackController::instance() {
    if (!*instance_) instance_ = engine::Scenes::FindComponent<HapticFeedbackController>();
    return (*instance_).Get();
}

void HapticFeedbackController::Trigger(FeedbackType feedbackType) {
    if (!instance() || engine::Settings::GetInt(SavedPrefKeys::HAPTIC_DEACTIVE) == 1) return;
    platform::Get<platform::Haptics>().Play(feedbackType);
}

void HapticFeedbackController::TriggerFeedbackMultipleTimes(FeedbackType type, int loopTimes,
                                                            float delayBetweenTriggers) {
    HapticFeedbackController* controller = instance();
    if (!controller) return;
    for (int i = 0; i < loopTimes; ++i) {
        // Three loops with a delay of 0.2 wait 0, 0.2 and 0.4 seconds; Trigger reads the switch
        // again at each pulse.
        controller->StartRoutine(TriggerAfter(static_cast<float>(i) * delayBetweenTriggers, type));
    }
}

bool HapticFeedbackController::IsSupported() {
    return instance() && platform::Get<platform::Haptics>().IsSupported();
}

void HapticFeedbackController::OnCreate() {
    if (!*instance_) instance_ = this;
    // instance() may have found this object before its OnCreate ran, so the test is for identity
    // and not for who assigned it.
    if (*instance_ == this) {
        Object().KeepAcrossLoads();
    } else {
        Object().Destroy();
    }
}
