#pragma once

#include <string>

#include "engine/core/Static.h"
#include "online/account/AzureServerBase.h"

/// The cloud functions that concern the player's account. Each call retries by itself before it reports an error.
/// A new call of a function cancels its waiting retry, whose actions are then never called.
class AzureAdapterPlayer : public AzureServerBase {
public:
    /// Is given the function's result as text.
    using OnResult = engine::Callback<const std::string&>;

    static void GetPurchaseSegment(OnResult onSuccess, BackendErrorAction onError);
    static void DeactivateAbandonedAccount(const std::string& oldPlayfabID, OnResult onSuccess = {},
                                           BackendErrorAction onError = {});
    static void SetDeleteAccountFlag(OnResult onSuccess, BackendErrorAction onError);

    // Each function's waiting retry, and its failures in a row, shared by all of its calls.
    static inline engine::Static<engine::RoutineHandle> retryGetPurchaseSegment;
    static inline engine::Static<int> retryCounterGetPurchaseSegment;
    static inline engine::Static<engine::RoutineHandle> retryDeactivateAbandonedAccount;
    static inline engine::Static<int> retryCounterDeactivateAbandonedAccount;
    static inline engine::Static<engine::RoutineHandle> retrySetDeleteAccountFlag;
    static inline engine::Static<int> retryCounterSetDeleteAccountFlag;
};
