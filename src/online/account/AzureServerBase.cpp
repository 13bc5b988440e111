/*
 * Sends cloud functions to the backend and times their retries. Each delay runs as a global
 * routine, whose handle lets the caller stop a retry that is still waiting.
 */
#include "online/account/AzureServerBase.h"

#include <algorithm>

#include "toolkit/LerpHelper.h"
#include "toolkit/RoutineHelper.h"

namespace {

constexpr float kDelayPerRetry = 0.5f;
constexpr float kLongestDelay = 1.5f;

}  // namespace

void AzureServerBase::CallAzureFunction(std::string functionName,
                                        engine::Callback<const platform::ExecuteFunctionResult&> onSuccess,
                                        BackendErrorAction onError,
                                        std::map<std::string, std::string> functionParameters) {
    Backend().ExecuteFunction({std::move(functionName), std::move(functionParameters)}, onSuccess, onError);
}

float AzureServerBase::GetRetryDelayTime(int retryCount) {
    // The delay grows by half a second per failure up to the limit: 1 gives 0.5 seconds, 2 gives
    // 1, and 3 or more give 1.5.
    return std::min(static_cast<float>(retryCount) * kDelayPerRetry, kLongestDelay);
}

// The type of the first argument picks the overload: an `int` is a count of failures, a `float` is
// seconds. So 2 waits 1 second, while 2.0f waits 2.
engine::RoutineHandle AzureServerBase::RetryAfterSeconds(int retryCount, engine::Callback<> action) {
    return RetryAfterSeconds(GetRetryDelayTime(retryCount), std::move(action));
}

engine::RoutineHandle AzureServerBase::RetryAfterSeconds(float delay, engine::Callback<> action) {
    return RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(delay, std::move(action)));
}

void AzureServerBase::StopRetry(const engine::RoutineHandle& retry) {
    RoutineHelper::StopGlobalRoutine(retry);
}
