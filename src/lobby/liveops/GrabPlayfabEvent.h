#pragma once

#include <string>

#include "online/Backend.h"

/// Reads and deletes the keys that the game's operators put into a player's data on the backend.
class GrabPlayfabEvent {
public:
    /// Is given the empty text for a key that is not there.
    using OnResult = engine::Callback<const std::string&>;

    static constexpr const char* kFreeCoins = "GrabEvent_FreeCoins";
    static constexpr const char* kSpecialOffer = "GrabEvent_SpecialOffer";

    static void GrabEvent(const std::string& key, OnResult onResult, BackendErrorAction onError);
    /// Succeeds for a key that is not there.
    static void DeleteGrabEvent(const std::string& key, engine::Callback<> onSuccess, BackendErrorAction onError);

    static void GrabEventFreeCoins(OnResult onResult, BackendErrorAction onError) {
        GrabEvent(kFreeCoins, std::move(onResult), std::move(onError));
    }
    static void GrabEventSpecialOffer(OnResult onResult, BackendErrorAction onError) {
        GrabEvent(kSpecialOffer, std::move(onResult), std::move(onError));
    }
    static void DeleteGrabEventFreeCoins(engine::Callback<> onSuccess = {}, BackendErrorAction onError = {}) {
        DeleteGrabEvent(kFreeCoins, std::move(onSuccess), std::move(onError));
    }
    static void DeleteGrabEventSpecialOffer(engine::Callback<> onSuccess = {}, BackendErrorAction onError = {}) {
        DeleteGrabEvent(kSpecialOffer, std::move(onSuccess), std::move(onError));
    }
};
