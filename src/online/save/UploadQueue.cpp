/*
 * Sends the local save to the backend on behalf of queued requests. StartNext begins an
 * asynchronous collection when the queue is open, something is due and nothing is under way; Send
 * then moves the served requests from waiting to travelling and uploads. Either result empties the
 * travelling list, calls its requests back and tries StartNext again. That last step is what
 * serves requests that arrived during an upload.
 */
#include "online/save/UploadQueue.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "online/account/PlayFabUserData.h"
#include "online/save/LocalSaveSerializer.h"
#include "online/save/PlayFabDataSync.h"
#include "online/save/PlayfabDictionarySerializer.h"
#include "toolkit/DateParser.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/RoutineHelper.h"

using engine::Settings;

namespace ZDPlayfab {

void UploadQueue::Add(Request request) {
    waiting_.push_back(std::move(request));
    StartNext();
}

void UploadQueue::Open() {
    open_ = true;
    StartNext();
}

void UploadQueue::Close() {
    open_ = false;
    // The requests stay in the waiting list, so Open can begin a fresh collection for them.
    collecting_.Stop();
}

void UploadQueue::StartNext() {
    if (!open_ || !IsDue() || collecting_.IsRunning() || !travelling_.empty()) return;
    // Requests stay queued without a login, until a later Add, Open or finished upload comes here
    // again.
    if (!Backend().IsClientLoggedIn()) return;

    retry_.Stop();
    // A request that comes during the collection may be for a key that has had its turn.
    const std::size_t requests = waiting_.size();
    // Read before the collection starts, so that a save made meanwhile does not lend its newer
    // time to values gathered earlier.
    const std::string savedTime = Settings::GetString(PlayFabDataSync::LastSavedDictEntryName);
    // Noted before the upload, so it stands even if no answer comes back. An older time does not
    // replace a later one here.
    if (DateParser::TryParse(savedTime) > DateParser::TryParse(Settings::GetString(SettingKeys::kLatestSent))) {
        Settings::SetString(SettingKeys::kLatestSent, savedTime);
    }
    collecting_ = LocalSaveSerializer::SerializeLocalSaveAsync(
        {this, [this, savedTime, requests](const SaveDictionary& save) { Send(save, savedTime, requests); }});
}

void UploadQueue::Send(const SaveDictionary& save, const std::string& savedTime, std::size_t requests) {
    // New requests join at the back, so the count still marks the right ones: if two were waiting
    // at the start and a third came during the collection, two travel and the third waits for the
    // next upload.
    const auto served = waiting_.begin() + static_cast<std::ptrdiff_t>(requests);
    travelling_.assign(waiting_.begin(), served);
    waiting_.erase(waiting_.begin(), served);

    const platform::UserDataChanges data{
        {PlayFabDataSync::uploadDictEntryName, PlayfabDictionarySerializer::SerializeJson(save)},
        {PlayFabDataSync::LastSavedDictEntryName, savedTime},
        {PlayFabDataSync::backendVersionName, PlayFabDataSync::backendVersion},
    };
    const auto onResult =
        [this, savedTime, account = PlayFabUserData::CurrentPlayfabID()](const platform::UpdateUserDataResult& result) {
            OnSuccess(account, savedTime, result.DataVersion);
        };
    Backend().UpdateUserData(data, {this, onResult}, {this, &UploadQueue::OnFailure});
}

void UploadQueue::OnSuccess(const std::string& account, const std::string& savedTime, std::uint32_t version) {
    // The account was captured on sending. If another one is logged in by now, this version and
    // time do not belong to it and must not be stored.
    if (account == PlayFabUserData::CurrentPlayfabID()) {
        Settings::SetInt(PlayFabDataSync::LastUploadedDataVersionSaveKey, static_cast<int>(version));
        Settings::SetString(SettingKeys::kLatestSent, savedTime);
        // Every grant asks for an upload, so with none due the cloud has them all.
        if (!IsDue()) Settings::DeleteKey(SettingKeys::kPurchaseNotUploaded);
    }
    // The list is emptied before the callbacks run, so one that adds a request can start the next
    // upload at once.
    for (const Request& request : std::exchange(travelling_, {})) request.onSuccess();
    StartNext();
}

void UploadQueue::OnFailure(const platform::BackendError& error) {
    engine::Log::Error("Error while uploading data to playfab.");
    // The retry keeps its old save time: should it land on a newer save, that save's device asks its player.
    retry_ = RoutineHelper::StartGlobalRoutine(
        LerpHelper::CallAfter(PlayFabDataSync::uploadDelay, {this, [this] { Add(); }}));
    for (const Request& request : std::exchange(travelling_, {})) request.onFailure(error);
    StartNext();
}

}  // namespace ZDPlayfab
