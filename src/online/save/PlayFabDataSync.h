#pragma once

#include "engine/core/Event.h"
#include "online/Backend.h"
#include "online/save/SaveDictionary.h"
#include "state/SettingKeys.h"

namespace ZDPlayfab {

/// All of a player's data on the backend, of which the cloud save is three keys.
using CloudAnswer = platform::UserDataResult;

/// Mirrors the synced settings to the player's account, and back.
///
/// Nothing is uploaded until the account's cloud save is *settled*: read in this run, and either taken, found to hold
/// nothing newer, or overruled by the player. An upload that is asked for before then goes out afterwards.
class PlayFabDataSync {
public:
    static constexpr const char* LastUploadedDataVersionSaveKey = SettingKeys::kLastUploadedDataVersion;
    static constexpr const char* LastSavedDictEntryName = SettingKeys::kLastSaved;
    static constexpr const char* uploadDictEntryName = "SaveData";
    static constexpr const char* backendVersionName = "backend_version";
    static constexpr const char* backendVersion = "1";
    /// The least number of seconds from one attempt to the next that is not forced.
    static constexpr int uploadDelay = 20;

    /// Raised after values from the cloud have been written into the stored settings.
    static inline engine::Static<engine::Event<>> OnLoadedDataFromCloud;

    /// An unforced request that comes too soon after the last is dropped, and calls nothing.
    static void UploadSavedPrefKeys(engine::Callback<> onSuccess = {}, BackendErrorAction onFailure = {},
                                    bool force = false);
    /// Reads the cloud save and settles it, unless the player must choose: then `onConflict` has to end in one of the
    /// three decisions below. Without a login it fails at once.
    static void DownloadSavedPrefKeys(engine::Callback<> onSuccess, engine::Callback<> onNoDataToDownload,
                                      engine::Callback<const CloudAnswer&> onConflict, BackendErrorAction onFailure,
                                      bool forceMerge);

    static void SolveConflictWithCloudSave(const CloudAnswer& cloud);
    static void SolveConflictWithLocalSave();
    static void InitializeNewSaveGame(engine::Callback<> onDone = {});

    static bool IsSettled();
    /// For a login to another account than the last: what this device knew of the cloud no longer holds.
    static void OnAccountChanged();

    /// A key that the cloud lacks, or whose text makes no sense for it, keeps its local value.
    static void WriteDownloadedData(const CloudAnswer& cloud, bool isResolvingConflict);
    /// Empty when the answer holds no readable save.
    static SaveDictionary DeserializeActualSaveData(const CloudAnswer& cloud);
    static bool AreSavesIdentical(const SaveDictionary& first, const SaveDictionary& second);
};

}  // namespace ZDPlayfab
