/*
 * Asks the backend for the segment, stores its name in the settings and then tells listeners.
 * Reading goes through the stored name alone, so the last answer holds between requests and after
 * a failed one.
 */
#include "online/tuning/PlayFabSegments.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "online/JsonMembers.h"
#include "online/account/AzureAdapterPlayer.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"

using engine::Log;
using engine::Settings;

PurchaseSegment PlayFabSegments::CurrentPurchaseSegment() {
    return StringToPurchaseSegment(Settings::GetString(SavedPrefKeys::LOCAL_PURCHASE_SEGMENT));
}

void PlayFabSegments::SetCurrentPurchaseSegment(PurchaseSegment segment) {
    Settings::SetString(SavedPrefKeys::LOCAL_PURCHASE_SEGMENT, Name(segment));
}

PurchaseSegment PlayFabSegments::StringToPurchaseSegment(std::string_view text) {
    // The position in `kNames` is the enum's value: "Whale" is found at index 3, which is
    // `PurchaseSegment::Whale`. Reordering one without the other would misread stored segments.
    const auto name = std::ranges::find(kNames, text);
    return name == kNames.end() ? PurchaseSegment::NonSpender : static_cast<PurchaseSegment>(name - kNames.begin());
}

void PlayFabSegments::GetPurchaseSegment(engine::Callback<const std::string&> onSuccess, engine::Callback<> onError) {
    // No request, no event and no change to the first-purchase flag on this path.
    if (*SetPurchaseSegmentByDebug) return onSuccess(std::string(Name(CurrentPurchaseSegment())));

    const auto onAnswer = [onSuccess, onError](const std::string& text) {
        const auto answer = json_members::Parse(text);
        if (!answer.is_object()) return onError();

        const std::string name = json_members::Text(answer, "segment");
        const PurchaseSegment segment = StringToPurchaseSegment(name);
        SetCurrentPurchaseSegment(segment);
        // Set but not cleared here: a `NonSpender` answer leaves the flag as it was.
        if (segment != PurchaseSegment::NonSpender) GlobalsAccessor::SetFirstPurchaseDone(true);
        Log::Info("USER CURRENT PURCHASE SEGMENT = {}", Name(segment));
        // Comes after the segment is stored, so that listeners read the new one; raised even if it
        // has not changed.
        OnPurchaseSegmentChanged->Raise();
        onSuccess(name);
    };
    const auto onFailure = [onError](const platform::BackendError& error) {
        onError();
        Log::Info("Get Purchase Segement Failed = {}", error.Report());
    };
    AzureAdapterPlayer::GetPurchaseSegment({engine::wholeRun, onAnswer}, {engine::wholeRun, onFailure});
}
