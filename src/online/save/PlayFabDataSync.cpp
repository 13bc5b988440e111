#include "online/save/PlayFabDataSync.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "online/account/PlayFabUserData.h"
#include "online/save/LocalSaveSerializer.h"
#include "online/save/PlayFabConflictDetection.h"
#include "online/save/PlayfabDictionarySerializer.h"
#include "online/save/UploadQueue.h"
#include "online/startup/SessionSetup.h"
#include "services/purchase/OwedPurchases.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

using engine::Clock;
using engine::Log;
using engine::Settings;

namespace ZDPlayfab {
namespace {

/// Text keys that hold an amount of coins.
constexpr std::string_view kAmountKeys[] = {SavedPrefKeys::COINS, SavedPrefKeys::CREDIT_VALUE,
                                            SavedPrefKeys::GOLDEN_BUCKET_VALUE};

/// A choice between two saves that the player has yet to make.
struct OpenConflict {
    std::uint32_t cloudVersion;
    /// Coins that were paid now might go with the save that loses.
    OwedPurchases::Hold payments = OwedPurchases::HoldPayments();
};

engine::Static<std::optional<engine::DateTime>> lastTimeSavedDateTime;
engine::Static<std::optional<OpenConflict>> openConflict;
engine::Static<UploadQueue> uploads;

bool HasLocalSave() {
    return Settings::HasKey(SavedPrefKeys::COINS);
}

/// Whether a device that has never uploaded to this account has a balance of its own, which `cloudSave` would wipe.
bool HasUnsyncedCoins(const SaveDictionary& cloudSave) {
    return Settings::GetInt(PlayFabDataSync::LastUploadedDataVersionSaveKey) == 0 && HasLocalSave() &&
           GlobalsAccessor::Coins() != SessionSetup::kFirstRunCoins &&
           cloudSave.Find(SavedPrefKeys::COINS) != Settings::GetString(SavedPrefKeys::COINS);
}

/// Whether the rule cannot be left to decide by itself: the two saves may be different games, or taking the cloud's
/// would wipe coins that it has never held.
bool AreRivals(const CloudAnswer& cloud, const SaveDictionary& cloudSave, ConflictResult rule) {
    if (cloudSave.IsEmpty()) return false;
    const bool wipesCoins = rule == ConflictResult::UseCloud && (Settings::HasKey(SettingKeys::kPurchaseNotUploaded) ||
                                                                 PlayFabConflictDetection::MayBeOwnSave(cloud));
    return Settings::HasKey(SettingKeys::kMergeDue) || wipesCoins || HasUnsyncedCoins(cloudSave);
}

void StampLocalSave() {
    Settings::SetString(PlayFabDataSync::LastSavedDictEntryName, Format::Date(Clock::LocalNow()));
}

enum class Upload { IfAskedFor, Always };

/// From now on the device's save may replace the cloud's.
void Settle(Upload upload = Upload::IfAskedFor) {
    openConflict->reset();
    Settings::DeleteKey(SettingKeys::kMergeDue);
    if (upload == Upload::Always || uploads->IsDue()) StampLocalSave();
    if (upload == Upload::Always) uploads->Add();
    uploads->Open();
}

/// Holds uploads, in this run and the next, until the two saves have been compared in full.
void Unsettle() {
    uploads->Close();
    openConflict->reset();
    Settings::SetInt(SettingKeys::kMergeDue, 1);
}

void WriteValue(const SavedPrefKey& key, const std::string& text) {
    if (key.Has(IntSavedPrefAttribute)) {
        if (const auto value = StringExtension::TryInt(text)) Settings::SetInt(key.name, *value);
    } else if (key.Has(FloatSavedPrefAttribute)) {
        if (const auto value = StringExtension::TryFloat(text)) Settings::SetFloat(key.name, *value);
    } else if (std::ranges::count(kAmountKeys, key.name) == 0 || StringExtension::TryDouble(text) >= 0) {
        Settings::SetString(key.name, text);
    }
}

/// One download, from its request to its outcome.
struct Download {
    engine::Callback<> onSuccess;
    engine::Callback<> onNoDataToDownload;
    engine::Callback<const CloudAnswer&> onConflict;
    BackendErrorAction onFailure;
    bool forceMerge;

    void Send() const {
        const auto onAnswer = [*this, account = PlayFabUserData::CurrentPlayfabID()](const CloudAnswer& cloud) {
            account == PlayFabUserData::CurrentPlayfabID() ? Decide(cloud) : Send();
        };
        Backend().GetUserData({}, {engine::wholeRun, onAnswer}, onFailure);
    }

    void Decide(const CloudAnswer& cloud) const {
        const SaveDictionary cloudSave = PlayFabDataSync::DeserializeActualSaveData(cloud);
        const bool identical = PlayFabDataSync::AreSavesIdentical(LocalSaveSerializer::SerializeLocalSave(), cloudSave);
        const ConflictResult rule = PlayFabConflictDetection::CheckForConflict(cloud);

        if (forceMerge || rule == ConflictResult::Conflict || AreRivals(cloud, cloudSave, rule)) {
            if (!identical || !cloud.Data.contains(PlayFabDataSync::LastSavedDictEntryName)) {
                Unsettle();
                openConflict->emplace(cloud.DataVersion);
                return onConflict(cloud);
            }
            Settle();
        } else if (rule == ConflictResult::Ignore) {
            // An earlier run may have ended offline, or within the delay after its last upload.
            Settle(identical ? Upload::IfAskedFor : Upload::Always);
        } else if (rule == ConflictResult::UseCloud && !cloudSave.IsEmpty()) {
            uploads->Close();
            PlayFabDataSync::WriteDownloadedData(cloud, false);
            Settle();
        } else {
            Settle();
            return onNoDataToDownload();
        }
        onSuccess();
    }
};

}  // namespace

void PlayFabDataSync::UploadSavedPrefKeys(engine::Callback<> onSuccess, BackendErrorAction onFailure, bool force) {
    const engine::DateTime now = Clock::LocalNow();
    if (!force && *lastTimeSavedDateTime && now - **lastTimeSavedDateTime < std::chrono::seconds(uploadDelay)) return;
    lastTimeSavedDateTime = now;

    // Naming a fresh install's player must not make it look like a device with a save.
    if (IsSettled() || HasLocalSave()) StampLocalSave();

    if (!Backend().IsClientLoggedIn()) {
        const platform::BackendError error{platform::BackendErrorCode::UserisNotValid,
                                           "Tried to upload saved prefs, but user is not logged in."};
        Log::Error("{}", error.ErrorMessage);
        return onFailure(error);
    }
    uploads->Add({std::move(onSuccess), std::move(onFailure)});
}

void PlayFabDataSync::DownloadSavedPrefKeys(engine::Callback<> onSuccess, engine::Callback<> onNoDataToDownload,
                                            engine::Callback<const CloudAnswer&> onConflict,
                                            BackendErrorAction onFailure, bool forceMerge) {
    if (!Backend().IsClientLoggedIn()) {
        return onFailure(
            {platform::BackendErrorCode::NotLoggedIn, "Tried to download saved prefs, but user is not logged in."});
    }
    Download{onSuccess, onNoDataToDownload, onConflict, onFailure, forceMerge}.Send();
}

void PlayFabDataSync::SolveConflictWithCloudSave(const CloudAnswer& cloud) {
    WriteDownloadedData(cloud, true);
    SolveConflictWithLocalSave();
}

void PlayFabDataSync::SolveConflictWithLocalSave() {
    if (!*openConflict) return UploadSavedPrefKeys();
    // Should the upload never arrive, the next start must still not ask about this version again.
    Settings::SetInt(LastUploadedDataVersionSaveKey, static_cast<int>((*openConflict)->cloudVersion));
    Settle(Upload::Always);
}

void PlayFabDataSync::InitializeNewSaveGame(engine::Callback<> onDone) {
    UploadSavedPrefKeys(std::move(onDone));
    SolveConflictWithLocalSave();
}

bool PlayFabDataSync::IsSettled() {
    return uploads->IsOpen();
}

void PlayFabDataSync::OnAccountChanged() {
    Unsettle();
    Settings::DeleteKey(LastUploadedDataVersionSaveKey);
}

void PlayFabDataSync::WriteDownloadedData(const CloudAnswer& cloud, bool isResolvingConflict) {
    const SaveDictionary save = DeserializeActualSaveData(cloud);
    if (save.IsEmpty()) return Log::Error("Tried to override local save with empty data. Aborting.");

    for (const SavedPrefKey& key : LocalSaveSerializer::GetSyncPrefsType().keys) {
        if (isResolvingConflict && key.Has(ConflictResolutionUseLocal)) continue;
        if (const auto text = save.Find(key.name)) WriteValue(key, *text);
    }
    OnLoadedDataFromCloud->Raise();
}

SaveDictionary PlayFabDataSync::DeserializeActualSaveData(const CloudAnswer& cloud) {
    const auto entry = cloud.Data.find(uploadDictEntryName);
    if (entry == cloud.Data.end()) return {};
    return PlayfabDictionarySerializer::DeserializeJson(entry->second.Value);
}

bool PlayFabDataSync::AreSavesIdentical(const SaveDictionary& first, const SaveDictionary& second) {
    return std::ranges::is_permutation(first.Entries(), second.Entries());
}

}  // namespace ZDPlayfab
