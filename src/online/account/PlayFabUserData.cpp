/*
 * Keeps the player's ids, names and deletion flag in the settings, and fills in what Facebook and
 * the backend tell about the player. After a login, SetPlayfabData takes the Facebook id from the
 * login's answer, asks for the names and gives a nameless account its first display name. A
 * display name goes to the backend first and is stored, announced and uploaded with the saved
 * prefs only when the backend has confirmed it.
 */
#include "online/account/PlayFabUserData.h"

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "online/facebook/PlayFabFacebook.h"
#include "online/save/PlayFabDataSync.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/BoolExtension.h"
#include "toolkit/IntExtension.h"

using engine::Log;
using engine::Settings;

namespace ZDPlayfab {
namespace {

constexpr const char* kOwnProfile = "me";

void TakeFacebookID(const platform::AccountInfoResult& result) {
    // An account without a Facebook identity gives an empty id, which replaces one left from an
    // earlier account.
    PlayFabUserData::FacebookID = result.AccountInfo.FacebookInfo.value_or(platform::FacebookIdentity()).FacebookId;
}

/// The first character, which in UTF-8 may be several bytes.
std::string Initial(const std::string& name) {
    // Bytes after the first of a UTF-8 character have the form 10xxxxxx. "É" is C3 89: the search
    // starts at 89, which continues the character, so both bytes are kept. The name must not be
    // empty, since the search starts at its second byte.
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    return {name.begin(), std::find_if_not(name.begin() + 1, name.end(), continues)};
}

}  // namespace

std::string PlayFabUserData::CurrentPlayfabID() {
    return Settings::GetString(PlayFabIdSavedPrefKey);
}

void PlayFabUserData::SetCurrentPlayfabID(std::string_view id) {
    Settings::SetString(PlayFabIdSavedPrefKey, id);
}

std::string PlayFabUserData::CurrentEntityId() {
    return Settings::GetString(PlayFabEntityIdSavedPrefKey);
}

void PlayFabUserData::SetCurrentEntityId(std::string_view id) {
    Settings::SetString(PlayFabEntityIdSavedPrefKey, id);
}

std::string PlayFabUserData::DisplayName() {
    return Settings::GetString(PlayFabDisplayNameSavedPrefKey);
}

void PlayFabUserData::SetDisplayName(std::string_view name) {
    Settings::SetString(PlayFabDisplayNameSavedPrefKey, name);
}

std::string PlayFabUserData::AvatarId() {
    return Settings::GetString(PlayFabAvatarIdSavedPrefKey);
}

void PlayFabUserData::SetAvatarId(std::string_view id) {
    Settings::SetString(PlayFabAvatarIdSavedPrefKey, id);
}

int PlayFabUserData::FrameId() {
    return Settings::GetInt(PlayFabFrameIdSavedPrefKey);
}

void PlayFabUserData::SetFrameId(int id) {
    Settings::SetInt(PlayFabFrameIdSavedPrefKey, id);
}

bool PlayFabUserData::AccountDeleted() {
    return IntExtension::Bool(Settings::GetInt(SavedPrefKeys::ACCOUNT_DELETED));
}

void PlayFabUserData::SetAccountDeleted(bool deleted) {
    Settings::SetInt(SavedPrefKeys::ACCOUNT_DELETED, BoolExtension::Int(deleted));
    // The flag is stored first, so a listener that asks AccountDeleted gets the new answer.
    if (deleted) OnAccountDeleted->Raise();
}

void PlayFabUserData::SetPlayfabData(const platform::LoginResult& loginResult, engine::Callback<> onSetDataFinished) {
    TakeFacebookID(loginResult.InfoResultPayload);
    if (PlayFabFacebook::IsLoggedIn()) SetFacebookData();
    SetInitialDisplayName();
    onSetDataFinished();
}

void PlayFabUserData::SetInitialDisplayName() {
    Log::Info("SetInitialDisplayName");
    if (!DisplayName().empty()) return;

    // Used both without a Facebook login and when Facebook fails to give the names. For the id
    // "AB12" the name is "Player #AB12".
    const auto nameAfterId = [] { UpdateDisplayName("Player #" + CurrentPlayfabID()); };
    if (!PlayFabFacebook::IsLoggedIn()) return nameAfterId();
    PlayFabFacebook::GetFirstAndLastName(&UpdateDisplayNameWithFacebook, nameAfterId, kOwnProfile);
}

void PlayFabUserData::UpdateDisplayName(const std::string& name, engine::Callback<> success, engine::Callback<> error) {
    UpdateDisplayNameSuccessAction = std::move(success);
    UpdateDisplayNameErrorAction = std::move(error);

    // The actions are read from the shared fields when the answer comes, not captured when the
    // request is sent.
    const auto onResult = [](const platform::DisplayNameResult& result) {
        (*UpdateDisplayNameSuccessAction)();
        // The name stored is the one in the backend's answer, not the one that was sent. It is in
        // place before the event and the upload, which both rely on it.
        SetDisplayName(result.DisplayName);
        OnDisplayNameChanged->Raise();
        Log::Info("Set new display name to <b>{}</b>", Log::kWithheld);
        PlayFabDataSync::UploadSavedPrefKeys();
    };
    const auto onError = [] {
        (*UpdateDisplayNameErrorAction)();
        Log::Error("Update Display Name failed!");
    };
    Backend().UpdateUserTitleDisplayName(name, onResult, onError);
}

void PlayFabUserData::UpdateDisplayNameWithFacebook(const std::string& firstname, const std::string& lastname) {
    UpdateDisplayName(lastname.empty() ? firstname : firstname + " " + Initial(lastname));
}

void PlayFabUserData::SetFacebookData() {
    // If Facebook does not answer with names, both are emptied, so that those of an earlier
    // profile do not linger.
    const auto forgetNames = [] { SetFacebookName("", ""); };
    PlayFabFacebook::GetFirstAndLastName(&SetFacebookName, forgetNames, kOwnProfile);
}

void PlayFabUserData::SetFacebookName(const std::string& firstname, const std::string& lastname) {
    FacebookFirstName = firstname;
    FacebookLastName = lastname;
}

void PlayFabUserData::SetFacebookID() {
    Backend().GetAccountInfo(&TakeFacebookID, [] { Log::Info("GET ACCOUNT INFO FAILED"); });
}

void PlayFabUserData::OnFacebookLinked() {
    SetFacebookData();
    SetFacebookID();
    // This makes its own request for the names, so it need not wait for the one that
    // SetFacebookData has just started.
    SetInitialDisplayName();
}

}  // namespace ZDPlayfab
