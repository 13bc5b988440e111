#pragma once

#include "platform/Services.h"
#include "platform/backend/PlayFabClientAPI.h"

/// What a call does when the backend refuses it, or cannot be reached.
using BackendErrorAction = engine::Callback<const platform::BackendError&>;

inline platform::PlayFabClientAPI& Backend() {
    return platform::Get<platform::PlayFabClientAPI>();
}
