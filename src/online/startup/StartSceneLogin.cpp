/*
 * Takes the player from the start screen through login and save download, and ends the wait even
 * when the backend keeps failing. Login picks Facebook, Apple or the device ID, and its success
 * starts the download. Success, no data and a solved conflict all lead through
 * TryInitialFacebookLogin to Complete. A failed login or download goes to Retry, which counts both
 * kinds together and calls Complete once the count is used up. The one instance survives scene
 * loads, so later downloads share its retry timer, its counter and the LoginComplete event.
 */
#include "online/startup/StartSceneLogin.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"
#include "online/account/PlayFabLogin.h"
#include "online/account/PlayFabUserData.h"
#include "online/apple/AppleSignInHandler.h"
#include "online/save/PlayfabMergeUI.h"
#include "online/tuning/PlayFabSegments.h"
#include "online/tuning/PlayFabTitleDataLoader.h"
#include "platform/Device.h"
#include "services/CurrentPlatform.h"
#include "services/notifications/PlayFabAndroidPushNotifications.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/Format.h"
#include "toolkit/IntExtension.h"
#include "toolkit/LerpHelper.h"

using engine::Log;
using engine::Settings;
using namespace ZDPlayfab;

namespace {

/// While the start screen waits, calls give up early: a backend that hangs keeps the player there for four of these.
/// One that is merely slow is reached by the retries that follow, which wait as long as any other call.
constexpr float kStartScreenTimeoutSeconds = 4;

// Guards the EDITOR_ switches, so that they have no effect in a build on a device.
bool InEditor() {
    return platform::Get<platform::Device>().IsEditor();
}

/// At once, or else when Facebook has been initialised.
void LogOutOfFacebook() {
    if (FacebookSdk().IsInitialized()) return PlayFabFacebook::Logout();
    EngineEventExtension::AddSingleCallListener(PlayFabFacebook::onGlobalInitialized, [] {
        PlayFabFacebook::Logout();
        Log::Info("FB logout complete");
    });
}

}  // namespace

void StartSceneLogin::OnCreate() {
    // A second instance has to leave before the timeout is swapped, or it would take the short
    // start screen value for the usual one and restore that in Complete.
    if (*instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossLoads();
    usualTimeoutSeconds_ = std::exchange(Backend().settings.timeoutSeconds, kStartScreenTimeoutSeconds);
    if (DoOnAwake && !Backend().IsClientLoggedIn()) Login();
}

void StartSceneLogin::Login() {
    // For a deleted account the start ends without any login attempt.
    if (PlayFabUserData::AccountDeleted()) return Complete();

    Log::Info("Checking if user can login with facebook.");
    // Must run before the choice below, because it can set the flag that rules out Facebook for
    // this run.
    MigrateTo1_4();

    const PlayFabLogin::OnLogin onSuccess{this, &StartSceneLogin::OnLoginSuccess};
    // The failure callback is tied to `untilDownload_`, which DownloadSavedPrefs disowns. A login
    // failure that arrives after that no longer causes a retry.
    const auto onFailure = BackendErrorAction(this, &StartSceneLogin::OnLoginFailure).OwnedBy(untilDownload_);
    if (!didFacebookLoginTry_ && GlobalsAccessor::FacebookLogged() && !(EDITOR_SkipFacebook && InEditor())) {
        Log::Info("User can login with Facebook, logging in with facebook...");
        // Set before the attempt, so that after a failure the retry moves on to Apple or the
        // device ID instead of trying Facebook again.
        didFacebookLoginTry_ = true;
        PlayFabLogin::LoginWithFacebook(onSuccess, {this, &StartSceneLogin::OnFacebookLinkedWithPlayfab}, onSuccess,
                                        onFailure);
    } else if (AppleSignInHandler::HasStoredUser()) {
        Log::Info("User can login with Apple, logging in with Apple...");
        PlayFabLogin::LoginWithApple(onSuccess, {this, &StartSceneLogin::OnAppleLinkedWithPlayfab}, onSuccess,
                                     onFailure);
    } else {
        Log::Info("User can NOT login with Facebook, logging in with DeviceID...");
        PlayFabLogin::LoginWithDeviceID(onSuccess, onFailure);
        PlayFabFacebook::CanLogin({});
    }
}

void StartSceneLogin::RestoreSession() {
    // A retry that is already scheduled is left to run, rather than starting a second login beside
    // it. An instance must exist by the time this is called without a login.
    if (!Backend().IsClientLoggedIn() && !instance->retry_.IsRunning()) instance->Login();
}

void StartSceneLogin::MigrateTo1_4() {
    if (GlobalsAccessor::StartedIn1_4()) return;
    // The old flag is carried over only when it is set, so a purchase recorded under the new one
    // is not cleared.
    if (IntExtension::Bool(Settings::GetInt(SettingKeys::kLegacyHasMadePurchase))) {
        GlobalsAccessor::SetHasMadePurchase(true);
    }
    GlobalsAccessor::SetStartedIn1_4(true);
    Settings::SetInt(SavedPrefKeys::HIDE_FI_INFO_BUBBLE, 0);
    // Counts Facebook as tried, so the login that follows uses Apple or the device ID.
    didFacebookLoginTry_ = true;
    if (!FacebookSdk().IsLoggedIn()) return;
    LogOutOfFacebook();
    if (FacebookSdk().IsInitialized()) Log::Info("FB logged out");
}

void StartSceneLogin::MigrateTo1_5() {
    // Without any played session the migration is not marked as done, so the question comes up
    // again after a later download.
    if (GlobalsAccessor::StartedIn1_5() || GlobalsAccessor::PlayedSessions() <= 0) return;
    Settings::SetInt(SavedPrefKeys::HIDE_FI_INFO_BUBBLE, 0);
    GlobalsAccessor::SetStartedIn1_5(true);
    didFacebookLoginTry_ = true;
    // The migration is meant for a login that an older version left behind, not for one just made in the lobby.
    if (IsLoggedIn && PlayFabFacebook::IsLoggedIn()) return;
    // With this cleared, Login no longer picks the Facebook branch on later starts either.
    GlobalsAccessor::SetFacebookLogged(false);
    LogOutOfFacebook();
}

void StartSceneLogin::OnLoginSuccess(const platform::LoginResult& result) {
    Log::Info("Successfully logged in. \nData: \nPlayfabID: {} \nLastLogin: {} \nNewAccount: {}", result.PlayFabId,
              result.LastLoginTime ? Format::Date(*result.LastLoginTime) : "", Format::Bool(result.NewlyCreated));
    PlayFabUserData::SetPlayfabData(result);

    PlayFabAndroidPushNotifications::playFabId = result.PlayFabId;
    if (!CurrentPlatform::Is(CurrentPlatform::FIREOS)) PlayFabAndroidPushNotifications::RegisterForPushWhenReady();

    DownloadSavedPrefs(false);
    // Runs beside the save download, and Complete does not wait for it.
    PlayFabTitleDataLoader::GetTitleData(&PlayFabSegments::GetAllSegments);
}

void StartSceneLogin::OnFacebookLinkedWithPlayfab() {
    Log::Info("Successfully linked facebook with Playfab.");
    // Unlike a plain login, linking asks for a forced merge.
    DownloadSavedPrefs(true);
    PlayFabUserData::OnFacebookLinked();
}

void StartSceneLogin::OnAppleLinkedWithPlayfab() {
    Log::Info("Successfully linked Apple with Playfab.");
    // Kept for OnDownloadFailure, so that a repeated download asks for the forced merge again.
    didLinkFacebook_ = true;
    DownloadSavedPrefs(true);
}

void StartSceneLogin::StaticDownloadSavedPrefs(bool forceMerge, engine::Callback<> onFinished) {
    // Registered before the download starts, because without a login that fails at once.
    // LoginComplete is also raised when the retries run out, so `onFinished` does not prove that a
    // download succeeded.
    EngineEventExtension::AddSingleCallListener(instance->LoginComplete, std::move(onFinished));
    instance->DownloadSavedPrefs(forceMerge);
}

void StartSceneLogin::DownloadSavedPrefs(bool forceMerge) {
    // Retrying a login that has been overtaken could take the device off the account that is being downloaded.
    untilDownload_.Disown();
    retry_.Stop();
    PlayFabDataSync::DownloadSavedPrefKeys(
        {this, &StartSceneLogin::OnDownloadSuccess}, {this, &StartSceneLogin::OnNoDataDownloaded},
        {this, &StartSceneLogin::OnDownloadConflict}, {this, &StartSceneLogin::OnDownloadFailure},
        forceMerge || (EDITOR_ForceMerge && InEditor()));
}

void StartSceneLogin::OnDownloadSuccess() {
    Log::Info("Successfully downloaded SavedPrefs.");
    TryInitialFacebookLogin();
}

void StartSceneLogin::OnNoDataDownloaded() {
    Log::Info("No data was found on the playfab server.");
    // Forced, so the minimum delay between uploads cannot drop it. The start goes on without
    // waiting for the result.
    PlayFabDataSync::UploadSavedPrefKeys({}, {}, true);
    TryInitialFacebookLogin();
}

void StartSceneLogin::OnDownloadConflict(const CloudAnswer& cloud) {
    // The start stays open until a choice is made, since TryInitialFacebookLogin is what leads to
    // Complete.
    PlayfabMergeUI::SolveConflict(cloud, {this, &StartSceneLogin::TryInitialFacebookLogin});
}

void StartSceneLogin::TryInitialFacebookLogin() {
    // Has to come before Complete, which sets the `IsLoggedIn` that this migration checks to
    // recognise a login made later in the run.
    MigrateTo1_5();
    Complete();
}

void StartSceneLogin::OnLoginFailure(const platform::BackendError& error) {
    Log::Error("Error during Login. Retrying in {} Seconds. ({}/{}) \nErrorreport: {}", RetryDelay, curRetries_,
               Retries, error.Report());
    Retry({this, &StartSceneLogin::Login});
}

void StartSceneLogin::OnDownloadFailure(const platform::BackendError& error) {
    Log::Error("Error downloading SavedPrefs. Retrying in {} Seconds.({}/{}) \nErrorreport: {}", RetryDelay,
               curRetries_, Retries, error.Report());
    // Once the count is used up, a further try starts over from the login instead of repeating
    // just the download.
    if (curRetries_ >= Retries) return Retry({this, &StartSceneLogin::Login});
    Retry({this, [this] { DownloadSavedPrefs(didLinkFacebook_); }});
}

void StartSceneLogin::Retry(engine::Callback<> again) {
    OnError.Raise();
    // The old value is compared and then raised. With Retries at 3, the failures that find 0, 1
    // and 2 only schedule another try, and the fourth finds 3 and ends the wait. If retrying goes
    // on after that, each further failure completes again.
    if (curRetries_++ >= Retries) {
        Log::Info("Retries expired, forcing finish.");
        Complete();
        if (!KeepRetryingOnRetriesDepleted) return;
    }
    // Keeps at most one try scheduled, whether for a login or for a download.
    retry_.Stop();
    retry_ = StartRoutine(LerpHelper::CallAfter(RetryDelay, std::move(again)));
}

void StartSceneLogin::Complete() {
    // Restored before the event, so that calls made by its listeners already wait the usual time.
    // Doing it again on a later completion changes nothing.
    Backend().settings.timeoutSeconds = usualTimeoutSeconds_;
    LoginComplete.Raise();
    // Set after the event, so listeners of the first completion still see the old value. It is
    // also set when the retries ran out or the account was deleted, so it tells that the start has
    // ended, not that the backend holds a login.
    IsLoggedIn = true;
}
