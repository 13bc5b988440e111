#pragma once

#include <map>
#include <string>

#include "engine/scene/Routine.h"
#include "online/Backend.h"

/// What all cloud functions share: the request, and the pace of their retries, which outlive scene loads.
class AzureServerBase {
public:
    static constexpr int MaximumRetries = 5;

    static void CallAzureFunction(std::string functionName,
                                  engine::Callback<const platform::ExecuteFunctionResult&> onSuccess,
                                  BackendErrorAction onError, std::map<std::string, std::string> functionParameters);

    /// In seconds.
    static float GetRetryDelayTime(int retryCount);
    static engine::RoutineHandle RetryAfterSeconds(int retryCount, engine::Callback<> action);
    static engine::RoutineHandle RetryAfterSeconds(float delay, engine::Callback<> action);
    static void StopRetry(const engine::RoutineHandle& retry);
};
