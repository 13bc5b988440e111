#include "online/account/AzureAdapterPlayer.h"

#include <optional>

#include "engine/core/Log.h"
#include "online/account/PlayFabUserData.h"

using engine::Log;
using engine::wholeRun;

namespace {

/// Shared by all calls of one function.
struct Retries {
    engine::RoutineHandle waiting;
    int failuresInARow = 0;
};

engine::Static<std::map<std::string, Retries>> retriesByFunction;

/// One call of a function, through all of its tries.
struct FunctionCall {
    std::string name;
    /// None for the player who is logged in at the time of each try.
    std::optional<std::string> playerId;
    AzureAdapterPlayer::OnResult onSuccess;
    BackendErrorAction onError;

    Retries& SharedRetries() const { return (*retriesByFunction)[name]; }

    void Send() const {
        AzureServerBase::StopRetry(SharedRetries().waiting);
        AzureServerBase::CallAzureFunction(
            name, {wholeRun, std::bind_front(&FunctionCall::Succeed, *this)},
            {wholeRun, std::bind_front(&FunctionCall::Fail, *this)},
            {{"playerID", playerId.value_or(ZDPlayfab::PlayFabUserData::CurrentPlayfabID())}});
    }

    void Succeed(const platform::ExecuteFunctionResult& result) const {
        SharedRetries().failuresInARow = 0;
        onSuccess(result.FunctionResult);
    }

    void Fail(const platform::BackendError& error) const {
        Log::Error("{} Error: {}", name, error.ErrorMessage);
        Retries& retries = SharedRetries();
        if (++retries.failuresInARow > AzureServerBase::MaximumRetries) {
            retries.failuresInARow = 0;
            return onError(error);
        }
        retries.waiting = AzureServerBase::RetryAfterSeconds(retries.failuresInARow, {wholeRun, [*this] { Send(); }});
    }
};

}  // namespace

void AzureAdapterPlayer::GetPurchaseSegment(OnResult onSuccess, BackendErrorAction onError) {
    FunctionCall{"GetPurchaseSegment", std::nullopt, onSuccess, onError}.Send();
}

void AzureAdapterPlayer::DeactivateAbandonedAccount(const std::string& oldPlayfabID, OnResult onSuccess,
                                                    BackendErrorAction onError) {
    const auto logResult = [onSuccess](const std::string& result) {
        Log::Info("DeactivateAbandonedAccount result = {}", result);
        onSuccess(result);
    };
    FunctionCall{"DeactivateAbandonedAccount", oldPlayfabID, {wholeRun, logResult}, onError}.Send();
}

void AzureAdapterPlayer::SetDeleteAccountFlag(OnResult onSuccess, BackendErrorAction onError) {
    FunctionCall{"SetDeleteAccountFlag", std::nullopt, onSuccess, onError}.Send();
}
