/*
 * Runs the lobby's Apple sign-in from the button press to the settled cloud save. PlayFabLogin
 * answers the press in one of four ways: logged in, linked, moved to another account, or failed.
 * The first two lead to DownloadSavedPrefs, a move uses the start scene's download, and a failure
 * restores the session. The loader shown at the press has to be hidden on each of these paths.
 */
#include "online/apple/AppleLoginButton.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "online/account/PlayFabLogin.h"
#include "online/account/PlayFabUserData.h"
#include "online/apple/AppleSignInHandler.h"
#include "online/save/PlayfabMergeUI.h"
#include "online/startup/StartSceneLogin.h"
#include "toolkit/AudioNames.h"
#include "toolkit/CanvasLoader.h"

using engine::Log;
using engine::wholeRun;
using platform::BackendError;
using platform::LoginResult;
using namespace ZDPlayfab;

void AppleLoginButton::OnStart() {
    // Asked once and kept, as Update needs the answer every frame. It is false while there is no
    // sign-in handler.
    iOSSupportsSignIn = AppleSignInHandler::IsSupported();
}

void AppleLoginButton::Update() {
    // Checked every frame, so a login made elsewhere hides the button without having to tell it.
    UpdateButton(iOSSupportsSignIn && !PlayFabFacebook::IsLoggedIn() && !*AppleSignInHandler::isLoggedIn);
}

void AppleLoginButton::OnLoggedIn() {
    Object().SetActive(!*AppleSignInHandler::isLoggedIn);
    CanvasLoader::Hide();
}

void AppleLoginButton::ButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    CanvasLoader::Show();

    // A login must reach its download even if this button has gone meanwhile, so none of these belongs to it.
    const auto finish = [button = engine::Ref(this)] { button ? button->OnLoggedIn() : CanvasLoader::Hide(); };
    // The id is taken at the press, because a login overwrites the stored one. If "A" was stored
    // and the login opened "B", the download is told to force a merge; after a mere link the id is
    // unchanged and it is not.
    const auto download = [finish, previousPlayfabId = PlayFabUserData::CurrentPlayfabID()] {
        DownloadSavedPrefs(PlayFabUserData::HasLeftAccount(previousPlayfabId), {wholeRun, finish});
    };
    const auto onLoggedIn = [download](const LoginResult& result) {
        Log::Info("Successfully logged into playfab using Apple.");
        PlayFabUserData::SetPlayfabData(result, {wholeRun, download});
    };
    // A link brings no login result and changes no account data, so it goes straight to the
    // download.
    const auto onLinked = [download] {
        Log::Info("Successfully linked playfab to Apple.");
        download();
    };
    const auto onMoved = [finish](const LoginResult& result) {
        Log::Info(
            "The Apple user that was logged in was already linked to a different playfab account. User was logged into "
            "that playfab account.");
        PlayFabUserData::SetPlayfabData(result);
        const auto onDownloaded = [finish] {
            // The login raised this event as well, but before this download was finished;
            // listeners are told again now that it is.
            PlayFabLogin::OnLoggedIntoPlayfab->Raise();
            finish();
        };
        StartSceneLogin::StaticDownloadSavedPrefs(false, {wholeRun, onDownloaded});
    };
    // A failure may come after a move has forgotten the credentials, so the session is restored
    // here.
    const auto onFailure = [](const BackendError& error) {
        Log::Error("Error while trying to login with Apple. \n{}", error.Report());
        CanvasLoader::Hide();
        StartSceneLogin::RestoreSession();
    };
    PlayFabLogin::LoginWithApple({wholeRun, onLoggedIn}, {wholeRun, onLinked}, {wholeRun, onMoved}, onFailure);
}

void AppleLoginButton::DownloadSavedPrefs(bool forceMerge, engine::Callback<> onDownloadFinished) {
    const auto onSuccess = [onDownloadFinished] {
        Log::Info("SAVED PREFS DOWNLOAD SUCCESS");
        onDownloadFinished();
    };
    // The finishing action is not run in this case, so the loader is hidden here.
    const auto onNoData = [] {
        Log::Info("SAVED PREFS DOWNLOAD NO DATA TO DOWNLOAD");
        CanvasLoader::Hide();
    };
    const auto onConflict = [onDownloadFinished](const CloudAnswer& cloud) {
        Log::Info("SAVED PREFS DOWNLOAD CONFLICT");
        // The loader goes before the merge dialog opens, since the player has to answer that
        // dialog. The finishing action is handed on to it.
        CanvasLoader::Hide();
        PlayfabMergeUI::SolveConflict(cloud, onDownloadFinished);
    };
    const auto onFailure = [](const BackendError& error) {
        CanvasLoader::Hide();
        Log::Error("Error while trying download Saved Prefs. \n{}", error.Report());
        // Uploads wait for a download that succeeds, and only the start-up retries one.
        if (!PlayFabDataSync::IsSettled()) StartSceneLogin::instance->OnDownloadFailure(error);
    };
    PlayFabDataSync::DownloadSavedPrefKeys({wholeRun, onSuccess}, onNoData, {wholeRun, onConflict}, onFailure,
                                           forceMerge);
}
