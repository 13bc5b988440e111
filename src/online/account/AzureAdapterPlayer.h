#pragma once

#include <string>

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
};
