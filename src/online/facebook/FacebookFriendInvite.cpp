/*
 * Runs two flows, a login and an invitation. Login hands over to PlayFabLogin and, when that
 * succeeds, downloads the cloud save before it raises OnLoginCallbackEvent with true.
 * InviteFriends refreshes the access token, asks for a sign-in if the email permission is not
 * granted, opens the request dialog and reports the outcome through callback_. The flags
 * inviteFriends_ and loadUserData_ carry the state of a flow from one SDK callback to the next, so
 * both entry points set them before they start.
 */
#include "online/facebook/FacebookFriendInvite.h"

#include <array>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/core/Log.h"
#include "online/account/PlayFabLogin.h"
#include "online/account/PlayFabUserData.h"
#include "online/save/PlayfabMergeUI.h"
#include "online/startup/StartSceneLogin.h"
#include "state/GlobalsAccessor.h"

using engine::Log;
using engine::wholeRun;
using platform::Facebook;
using platform::LoginResult;
using namespace ZDPlayfab;

namespace {

constexpr const char* kEmailPermission = "email";

void DownloadAndReport(const std::string& previousPlayfabId) {
    // A true answer from HasLeftAccount forces the merge dialog. The event is raised from the
    // download's callback, so that listeners find the save already loaded.
    StartSceneLogin::StaticDownloadSavedPrefs(PlayFabUserData::HasLeftAccount(previousPlayfabId), [] {
        FacebookFriendInvite::HandleFacebookLogin();
        FacebookFriendInvite::OnLoginCallbackEvent->Raise(true);
    });
}

void OnMovedToOtherAccount(const LoginResult& result) {
    Log::Info("newAccount");
    PlayFabUserData::SetPlayfabData(result);
    // Unlike DownloadAndReport, this does not force the merge dialog, and it raises
    // OnLoggedIntoPlayfab before it reports the result.
    StartSceneLogin::StaticDownloadSavedPrefs(false, [] {
        PlayFabLogin::OnLoggedIntoPlayfab->Raise();
        FacebookFriendInvite::OnLoginCallbackEvent->Raise(true);
    });
}

void LogProfile(const Facebook::GraphResult& result) {
    const auto& profile = result.dictionary;
    for (const char* field : {"first_name", "last_name", "id", "email"}) {
        // One missing field ends the function before anything is logged, and that includes the
        // email, which has no log line of its own.
        if (!profile.contains(field)) return;
    }
    // Names and ids are personal data: the log only tells that they arrived.
    Log::Info("Profile: first name: {}", Log::kWithheld);
    Log::Info("Profile: last name: {}", Log::kWithheld);
    Log::Info("Profile: id: {}", Log::kWithheld);
}

}  // namespace

void FacebookFriendInvite::Login(engine::Callback<bool> callback) {
    loginCallback_ = std::move(callback);
    inviteFriends_ = false;
    loadUserData_ = false;

    // A login must reach its download even if the lobby has gone meanwhile, so none of these belongs to it.
    const auto onLoggedIn = [previous = previousPlayfabId](const LoginResult& result) {
        Log::Info("LoggedIn");
        PlayFabUserData::SetPlayfabData(result);
        DownloadAndReport(previous);
    };
    // Both lambdas hold a copy of previousPlayfabId, because the component may be gone by the time
    // they run.
    const auto onLinked = [previous = previousPlayfabId] {
        Log::Info("AccountsLinked");
        DownloadAndReport(previous);
        // Called once the download has been requested; it does not wait in the download's
        // callback.
        PlayFabUserData::OnFacebookLinked();
    };
    PlayFabLogin::LoginWithFacebook({wholeRun, onLoggedIn}, {wholeRun, onLinked}, &OnMovedToOtherAccount, [] {
        Log::Info("Failure");
        StartSceneLogin::RestoreSession();
        OnLoginCallbackEvent->Raise(false);
    });
}

void FacebookFriendInvite::HandleFacebookLogin(engine::Callback<>) {
    GlobalsAccessor::SetFacebookLogged(true);
}

void FacebookFriendInvite::InviteFriends(engine::Callback<bool, int> callback) {
    callback_ = std::move(callback);
    inviteFriends_ = true;
    loadUserData_ = false;
    FacebookSdk().RefreshCurrentAccessToken({this, &FacebookFriendInvite::OnTokenRefreshed});
}

void FacebookFriendInvite::OnTokenRefreshed(const Facebook::TokenResult& result) {
    if (!result.accessToken) Log::Info("result.AccessToken IS NULL");
    // A token that already grants the email permission spares the player a sign-in. loadUserData_
    // then stays false, so the profile is fetched only when this round included a sign-in.
    if (inviteFriends_ && result.accessToken && result.accessToken->Grants(kEmailPermission)) return OpenInviteDialog();
    FacebookSdk().LogInWithReadPermissions(PlayFabFacebook::kReadPermissions,
                                           {this, &FacebookFriendInvite::AuthCallback});
}

void FacebookFriendInvite::AuthCallback(const Facebook::TokenResult& result) {
    Log::Info("AuthCallback");
    if (result.accessToken) {
        for (const std::string& permission : result.accessToken->permissions) Log::Info("{}", permission);
        loadUserData_ = result.accessToken->Grants(kEmailPermission);
        // Login clears inviteFriends_, so if it was called while this sign-in was open, the result
        // is reported and no dialog follows.
        if (!inviteFriends_) return OnLoginCallbackEvent->Raise(true);
    } else {
        Log::Info("User cancelled login");
        OnLoginCallbackEvent->Raise(false);
    }
    OpenInviteDialog();
}

void FacebookFriendInvite::OpenInviteDialog() {
    FacebookSdk().ShowAppRequestDialog(
        {.title = "Invite Friends", .message = "Get Zive Razud, the #1 spin video poker game on mobile!"},
        {this, &FacebookFriendInvite::OnInviteDialogClosed});
}

void FacebookFriendInvite::OnInviteDialogClosed(const Facebook::AppRequestResult& result) {
    const auto& ids = result.recipients;
    // No list at all means that the dialog was cancelled. An empty list, or a single empty id,
    // means that nobody was chosen and also gives false and 0, while two ids give true and 2.
    if (!ids) {
        Log::Info("No friend invited - cancelled");
        callback_(false, 0);
    } else if (ids->empty() || (ids->size() == 1 && ids->front().empty())) {
        Log::Info("No friend invited");
        callback_(false, 0);
    } else {
        callback_(true, static_cast<int>(ids->size()));
    }

    if (!loadUserData_) return;
    Log::Info("FETCH PROFILE");
    // LogProfile is a free function and needs nothing from this component, so the answer may
    // arrive after the lobby has gone.
    FacebookSdk().Graph("/me?fields=first_name,last_name,email", Facebook::GraphMethod::Get, &LogProfile);
}

std::string FacebookFriendInvite::Md5Sum(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    // EVP_Digest returns 0 on failure, for instance when the loaded OpenSSL provider does not
    // offer MD5.
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    // The format applies to each of the 16 bytes. The zero padding keeps small values at two
    // digits, so 10 becomes 0a and the length is 32 for every text.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void FacebookFriendInvite::OnDownloadConflict(const CloudAnswer& cloud, engine::Callback<> onDownloadFinished) {
    const auto onSolved = [onDownloadFinished] {
        // Coins is read anew for each of the two events: the first announces the balance after the
        // merge, the second includes whatever onDownloadFinished changed.
        GlobalsAccessor::OnCoinsChanged->Raise(GlobalsAccessor::Coins());
        onDownloadFinished();
        GlobalsAccessor::OnCoinsChanged->Raise(GlobalsAccessor::Coins());
    };
    PlayfabMergeUI::SolveConflict(cloud, {wholeRun, onSolved});
}

void FacebookFriendInvite::OnNoDataDownloaded() {
    Log::Info("No data was found on the playfab server.");
}
