/*
 * Calls the account's cloud functions and retries them when they fail. Each public method packs
 * its actions into a `FunctionCall` and sends it; a failure schedules a copy of the same call,
 * until too many failures in a row are reported through `onError`. The retry handle and the
 * failure count are kept per function in the adapter's statics, so separate calls of one function
 * affect each other.
 */
#include "online/account/AzureAdapterPlayer.h"

#include <optional>

#include "engine/core/Log.h"
#include "online/account/PlayFabUserData.h"

using engine::Log;
using engine::wholeRun;

namespace {

/// One cloud function: its name, what its failures are logged with, and where its retries are kept.
struct AzureFunction {
    const char* name;
    const char* errorText;
    // References, so that the constants below work on the adapter's own statics rather than on
    // copies.
    engine::Static<engine::RoutineHandle>& retry;
    engine::Static<int>& retryCounter;
};

const AzureFunction kGetPurchaseSegment{"GetPurchaseSegment",
                                        "GetPurchaseSegment Error: ", AzureAdapterPlayer::retryGetPurchaseSegment,
                                        AzureAdapterPlayer::retryCounterGetPurchaseSegment};
const AzureFunction kDeactivateAbandonedAccount{"DeactivateAbandonedAccount", "DeactivateAbandonedAccount Error: ",
                                                AzureAdapterPlayer::retryDeactivateAbandonedAccount,
                                                AzureAdapterPlayer::retryCounterDeactivateAbandonedAccount};
const AzureFunction kSetDeleteAccountFlag{"SetDeleteAccountFlag",
                                          "SetDeleteAccountFlag Error: ", AzureAdapterPlayer::retrySetDeleteAccountFlag,
                                          AzureAdapterPlayer::retryCounterSetDeleteAccountFlag};

/// One call of a function, through all of its tries.
struct FunctionCall {
    // Points to one of the constants above, so each copy of the call works on the same retry
    // state.
    const AzureFunction* function;
    /// None for the player who is logged in at the time of each try.
    std::optional<std::string> playerId;
    AzureAdapterPlayer::OnResult onSuccess;
    BackendErrorAction onError;

    void Send() const {
        // This drops only a retry that is still waiting. A request that has already been sent can
        // still answer, and its answer changes the shared failure count.
        AzureServerBase::StopRetry(*function->retry);
        *function->retry = engine::RoutineHandle();
        // Both actions hold a copy of this call, since the temporary that a public method sends
        // may be gone when the answer arrives.
        AzureServerBase::CallAzureFunction(
            function->name, {wholeRun, std::bind_front(&FunctionCall::Succeed, *this)},
            {wholeRun, std::bind_front(&FunctionCall::Fail, *this)},
            {{"playerID", playerId.value_or(ZDPlayfab::PlayFabUserData::CurrentPlayfabID())}});
    }

    void Succeed(const platform::ExecuteFunctionResult& result) const {
        *function->retryCounter = 0;
        onSuccess(result.FunctionResult);
    }

    void Fail(const platform::BackendError& error) const {
        Log::Error("{}{}", function->errorText, error.ErrorMessage);
        int& failures = *function->retryCounter;
        // With `MaximumRetries` at 5, failures 1 to 5 each schedule another try, and the sixth
        // reports the error. The count goes back to 0 first, so that the next call has all its
        // tries again.
        if (++failures > AzureServerBase::MaximumRetries) {
            failures = 0;
            return onError(error);
        }
        *function->retry = AzureServerBase::RetryAfterSeconds(failures, {wholeRun, [*this] { Send(); }});
    }
};

}  // namespace

void AzureAdapterPlayer::GetPurchaseSegment(OnResult onSuccess, BackendErrorAction onError) {
    FunctionCall{&kGetPurchaseSegment, std::nullopt, onSuccess, onError}.Send();
}

void AzureAdapterPlayer::DeactivateAbandonedAccount(const std::string& oldPlayfabID, OnResult onSuccess,
                                                    BackendErrorAction onError) {
    const auto logResult = [onSuccess](const std::string& result) {
        Log::Info("DeactivateAbandonedAccount result = {}", result);
        onSuccess(result);
    };
    // The old account's id is fixed in the call, so every try names that account, even if the
    // logged-in player changes in between.
    FunctionCall{&kDeactivateAbandonedAccount, oldPlayfabID, {wholeRun, logResult}, onError}.Send();
}

void AzureAdapterPlayer::SetDeleteAccountFlag(OnResult onSuccess, BackendErrorAction onError) {
    FunctionCall{&kSetDeleteAccountFlag, std::nullopt, onSuccess, onError}.Send();
}
