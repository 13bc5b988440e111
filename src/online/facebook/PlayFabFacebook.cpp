/*
 * Connects the game to the Facebook SDK through static methods that answer by callback or event. A
 * login runs from AuthentificateWithFacebook through InitializeFacebook and a token refresh to
 * OnTokenRefreshed, which either reports success or opens the login dialog that ends in
 * OnLoginClosed. On success both record the login with SetIsLoggedIn before they raise
 * OnAuthentificationCompleted, so listeners find the flag up to date. The Graph requests, the
 * dialogs and Logout do not initialise the SDK themselves, so InitializeFacebook has to finish
 * first.
 */
#include "online/facebook/PlayFabFacebook.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "state/GlobalsAccessor.h"
#include "toolkit/Format.h"

using engine::Log;
using engine::wholeRun;
using platform::Facebook;

namespace {

/// By `FacebookProfileImageSize`.
constexpr const char* profileImageTypes[] = {"small", "normal", "large"};

void GraphGet(std::string path, std::function<void(const Facebook::GraphResult&)> onResult) {
    FacebookSdk().Graph(std::move(path), Facebook::GraphMethod::Get, {wholeRun, std::move(onResult)});
}

// Puts the cancelled flag on the first line and the SDK's error on the second, so that a cancelled
// request can be told from a failed one.
std::string FailureText(const Facebook::Result& result) {
    return fmt::format("Cancelled: {}\n{}", Format::Bool(result.cancelled), result.error);
}

// The common end of a failed login. The stored flag is cleared before the event, so a listener
// that reads it sees the failure.
void FailAuthentification(std::string_view reason) {
    Log::Error("{}", reason);
    GlobalsAccessor::SetFacebookLogged(false);
    PlayFabFacebook::OnAuthentificationCompleted->Raise(FacebookLoginResult::Failiure);
}

void OnLoginClosed(const Facebook::TokenResult& result) {
    // A result without a token counts as a cancelled login, whatever else it carries.
    if (!result.accessToken) return FailAuthentification("User cancelled login");
    PlayFabFacebook::SetIsLoggedIn(true);
    GlobalsAccessor::SetFacebookLogged(true);
    PlayFabFacebook::OnAuthentificationCompleted->Raise(FacebookLoginResult::Success);
}

// Starts from a copy of all the read permissions and strikes out those that the token grants. A
// token with just "public_profile" leaves "email" to ask for; no token at all leaves both, so the
// dialog opens as for a first login.
void OnTokenRefreshed(const Facebook::TokenResult& result) {
    std::vector<std::string> needed = PlayFabFacebook::kReadPermissions;
    if (result.accessToken) {
        std::erase_if(needed, [&](const std::string& permission) { return result.accessToken->Grants(permission); });
    }
    if (!needed.empty()) {
        Log::Info("FACEBOOK LOGIN, we still need Permission. Request them");
        return FacebookSdk().LogInWithReadPermissions(std::move(needed), &OnLoginClosed);
    }
    Log::Info("FACEBOOK LOGIN, We already have the permissions. Report login success");
    PlayFabFacebook::SetIsLoggedIn(true);
    PlayFabFacebook::OnAuthentificationCompleted->Raise(FacebookLoginResult::Success);
}

}  // namespace

void PlayFabFacebook::SetIsLoggedIn(bool loggedIn) {
    // The new value is stored before the event is raised, so a listener that calls IsLoggedIn gets
    // the new state. Setting the same value twice raises nothing the second time.
    if (std::exchange(*isLoggedIn_, loggedIn) != loggedIn) (loggedIn ? OnLoggedIn : OnLoggedOut)->Raise();
}

void PlayFabFacebook::InitializeFacebook(engine::Callback<bool> onFinished) {
    Log::Info("TRY INITIALIZE FACEBOOK");
    // With the SDK already up, onFinished runs before this method returns, and onGlobalInitialized
    // is not raised again.
    if (FacebookSdk().IsInitialized()) {
        Log::Info("FACEBOOK ACTIVATE APP");
        FacebookSdk().ActivateApp();
        return onFinished(true);
    }

    const auto onComplete = [onFinished] {
        Log::Info("FACEBOOK INIT DONE");
        // The completion callback carries no result, so the SDK itself is asked whether it came
        // up. Listeners of onGlobalInitialized run before onFinished, and neither they nor
        // ActivateApp run after a failure.
        const bool initialized = FacebookSdk().IsInitialized();
        if (initialized) {
            FacebookSdk().ActivateApp();
            onGlobalInitialized->Raise();
        }
        onFinished(initialized);
    };
    Log::Info("FACEBOOK INIT");
    FacebookSdk().Initialize({wholeRun, onComplete}, &OnHideEngine);
}

void PlayFabFacebook::CanLogin(engine::Callback<bool> result) {
    // Asks the SDK for its remembered login, not isLoggedIn_, which starts out false in each run.
    InitializeFacebook({wholeRun, [result] { result(FacebookSdk().IsLoggedIn()); }});
}

void PlayFabFacebook::AuthentificateWithFacebook() {
    InitializeFacebook([](bool initialized) {
        if (!initialized) return FailAuthentification("Failed to Initialize Facebook SDK");
        Log::Info("FACEBOOK INIT SUCCESS");
        FacebookSdk().RefreshCurrentAccessToken(&OnTokenRefreshed);
    });
}

void PlayFabFacebook::Logout() {
    FacebookSdk().LogOut();
    // Raises OnLoggedOut only if the player counted as logged in, and by then the SDK has already
    // been told.
    SetIsLoggedIn(false);
}

// Handed to the SDK by InitializeFacebook. Despite the name, true means that the game is visible
// again.
void PlayFabFacebook::OnHideEngine(bool isGameShown) {
    engine::Time::timeScale = isGameShown ? 1.0f : 0.0f;
}

void PlayFabFacebook::CheckForPendingAppRequests(
    engine::Callback<const std::vector<ZDPlayfab::AppRequest>&> OnHasPendingRequests,
    engine::Callback<> OnHasNoRequests, OnFailure onError) {
    GraphGet("me/apprequests", [=](const Facebook::GraphResult& result) {
        const auto list = ZDPlayfab::FacebookAppRequestList::FromJson(result.rawText);
        // A failed request and an unreadable answer share this exit, so the list below can be used
        // without another check.
        if (result.Failed() || !list) return onError(FailureText(result));
        // The list belongs to this lambda, so a receiver that needs it later has to copy it.
        list->Requests.empty() ? OnHasNoRequests() : OnHasPendingRequests(list->Requests);
    });
}

void PlayFabFacebook::DeletePendingAppRequest(const std::string& id, engine::Callback<> onSuccess, OnFailure onError) {
    const auto onResult = [onSuccess, onError](const Facebook::GraphResult& result) {
        result.Failed() ? onError(FailureText(result)) : onSuccess();
    };
    // The id of the request is itself the Graph path to delete.
    FacebookSdk().Graph(id, Facebook::GraphMethod::Delete, {wholeRun, onResult});
}

void PlayFabFacebook::GetProfilePicture(engine::Callback<const engine::Sprite&> onResult, OnFailure onFailure,
                                        const std::string& id, FacebookProfileImageSize size) {
    // The enum value is the index, so FacebookProfileImageSize and profileImageTypes must keep the
    // same order and length: Normal_100px is 1 and gives "/me/picture?type=normal" for the id
    // "me".
    const std::string path = fmt::format("/{}/picture?type={}", id, profileImageTypes[static_cast<int>(size)]);
    GraphGet(path, [onResult, onFailure](const Facebook::GraphResult& result) {
        result.Failed() ? onFailure(result.error) : onResult(result.picture);
    });
}

void PlayFabFacebook::GetFirstAndLastName(
    engine::Callback<const std::string&, const std::string&> onFirstAndLastnameReceived, OnFailure onFailure,
    const std::string& id) {
    GraphGet("/" + id + "?fields=first_name,last_name", [=](const Facebook::GraphResult& result) {
        const auto& names = result.dictionary;
        // One missing name fails the whole request, so the receiver gets both names or none, and
        // the calls of at() below cannot throw.
        if (result.Failed() || !names.contains("first_name") || !names.contains("last_name")) {
            return onFailure(result.error);
        }
        onFirstAndLastnameReceived(names.at("first_name"), names.at("last_name"));
    });
}

void PlayFabFacebook::SendFriendInvite(engine::Callback<const Facebook::AppRequestResult&> onResult,
                                       std::string headline, std::string message, std::vector<std::string> toIds) {
    FacebookSdk().ShowAppRequestDialog({std::move(headline), std::move(message), std::move(toIds), {"app_non_users"}},
                                       std::move(onResult));
}

void PlayFabFacebook::PostUrl(std::string url, engine::Callback<const Facebook::ShareResult&> onResult,
                              std::string toId) {
    // The SDK takes the recipient first and the address second, the reverse of this method. Both
    // are strings, so a swap would still compile.
    FacebookSdk().ShowFeedShareDialog(std::move(toId), std::move(url), std::move(onResult));
}
