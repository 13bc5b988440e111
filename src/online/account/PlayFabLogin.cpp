/*
 * Opens a backend session by device id, Facebook or Apple, or links such an identity to the
 * session already open. Logins go through Recording, which stores the new ids and deals with a
 * change of account before the caller's action runs. A link refused because the identity is
 * claimed goes from MoveIfClaimed to MoveDevice, which unlinks the device, logs in with that
 * identity and links the device again. The two Provider tables hold what differs between Facebook
 * and Apple in that move.
 */
#include "online/account/PlayFabLogin.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "online/account/AzureAdapterPlayer.h"
#include "online/account/PlayFabUserData.h"
#include "online/apple/AppleSignInHandler.h"
#include "online/save/PlayFabDataSync.h"
#include "platform/Device.h"
#include "platform/KeyStore.h"
#include "platform/OnlineConfig.h"
#include "toolkit/EngineEventExtension.h"

using engine::Log;
using engine::wholeRun;
using platform::BackendError;
using platform::LoginResult;
using platform::PlayFabClientAPI;
using Code = platform::BackendErrorCode;

namespace ZDPlayfab {
namespace {

using OnLogin = PlayFabLogin::OnLogin;

constexpr const char* kDeviceIdKey = "deviceID";
// Returned where the device is neither a phone nor the editor, so all such machines log in with
// the same id.
constexpr const char* kSharedDeviceId = "Engine Editor Account";
constexpr platform::LoginOptions kLoginOptions{.CreateAccount = true, .GetUserAccountInfo = true};

/// How the link of one kind of identity can be refused, and how the device then moves to that identity's account.
struct Provider {
    using DeviceCall = void (PlayFabClientAPI::*)(const std::string&, PlayFabClientAPI::OnDone,
                                                  PlayFabClientAPI::OnError);

    /// Logged with the code's name when a link fails.
    const char* linkErrorText;
    std::vector<Code> claimedCodes;
    // Tried in this order while the session of the account being left is still open.
    std::vector<DeviceCall> unlinkDevice;
    void (*login)(OnLogin, BackendErrorAction);
    // Tried in this order once the login to the other account has succeeded.
    std::vector<DeviceCall> linkDevice;
};

const Provider kFacebook{
    "Error while trying to link Facebook Account: ",
    {Code::AccountAlreadyLinked, Code::LinkedAccountAlreadyClaimed},
    {&PlayFabClientAPI::UnlinkAndroidDeviceID},
    [](OnLogin onLoggedIn, BackendErrorAction onError) {
        // A link is attempted only after Facebook has authenticated the player, so the result is
        // given as Success and the current access token is used again.
        PlayFabLogin::LoginToPlayfabWithFacebook(FacebookLoginResult::Success, onLoggedIn, onError);
    },
    {&PlayFabClientAPI::LinkAndroidDeviceID},
};

/// An iPhone too logs in by its Android device id. Left behind, that would lead a re-install to the abandoned account.
const Provider kApple{
    "Error while trying to link Apple Account: ",
    {Code::AccountAlreadyLinked, Code::LinkedAccountAlreadyClaimed, Code::LinkedIdentifierAlreadyClaimed},
    {&PlayFabClientAPI::UnlinkIOSDeviceID, &PlayFabClientAPI::UnlinkAndroidDeviceID},
    &PlayFabLogin::LoginToPlayfabWithApple,
    {&PlayFabClientAPI::LinkIOSDeviceID, &PlayFabClientAPI::LinkAndroidDeviceID},
};

/// A login would create a new account, and upload to it the very data that the player asked to have deleted.
bool RefuseIfDeleted(const BackendErrorAction& onFailure) {
    if (!PlayFabUserData::AccountDeleted()) return false;
    // The failure is reported here, so a caller that gets true has only to return.
    onFailure({Code::AccountNotFound, "The account has been deleted"});
    return true;
}

PlayFabClientAPI& BackendForLogin() {
    // PlayFab addresses its requests by title, so the id has to be set before a login is sent.
    Backend().settings.TitleId = platform::OnlineConfig::Load().titleId;
    return Backend();
}

/// What every successful login does around its caller's action. It happens even if that caller has gone.
OnLogin Recording(OnLogin onLoggedIn) {
    const auto record = [onLoggedIn](const LoginResult& result) {
        PlayFabUserData::SetCurrentEntityId(result.EntityToken.Entity.Id);
        // The old id must be read before the new one is stored, as HasLeftAccount compares it with
        // the stored one. With "A" stored, a login to "B" counts as leaving; a login to "A" again
        // does not, nor does a first login with nothing stored.
        const std::string previous = PlayFabUserData::CurrentPlayfabID();
        PlayFabUserData::SetCurrentPlayfabID(result.PlayFabId);
        if (PlayFabUserData::HasLeftAccount(previous)) {
            PlayFabDataSync::OnAccountChanged();
            PlayFabLogin::UserSwitchedAccounts(previous);
        }
        // The caller's action comes before the event, so listeners run when the ids are stored and
        // that action has been called.
        onLoggedIn(result);
        PlayFabLogin::OnLoggedIntoPlayfab->Raise();
    };
    return {wholeRun, record};
}

/// Links or unlinks this device by one call after another, and goes on whether or not they worked.
void TryDeviceCalls(std::span<const Provider::DeviceCall> calls, const std::function<void()>& then) {
    // Each step drops the call it has made: Apple's list goes from two calls to one to none, and
    // then the continuation runs.
    if (calls.empty()) return then();
    // The same step follows success and error. The span does not own its calls, so they must
    // outlive the requests; here they belong to the constant Provider tables.
    const auto next = [calls, then] { TryDeviceCalls(calls.subspan(1), then); };
    (Backend().*calls.front())(PlayFabLogin::GetDeviceID(), {wholeRun, next}, {wholeRun, next});
}

void MoveDevice(const Provider& provider, OnLogin onMoved, BackendErrorAction onFailure) {
    const auto linkDevice = [&provider, onMoved](const LoginResult& result) {
        // The caller hears of the move only after the device links have been tried, and a link
        // that fails does not turn the move into a failure.
        TryDeviceCalls(provider.linkDevice, [onMoved, result] { onMoved(result); });
    };
    // Unlinking acts on the account of the open session, so it has to come before the credentials
    // are forgotten. If the login then fails, onFailure runs with no session open.
    TryDeviceCalls(provider.unlinkDevice, [&provider, linkDevice, onFailure] {
        Backend().ForgetAllCredentials();
        provider.login({wholeRun, linkDevice}, onFailure);
    });
}

BackendErrorAction MoveIfClaimed(const Provider& provider, OnLogin onMoved, BackendErrorAction onFailure) {
    const auto onLinkError = [&provider, onMoved, onFailure](const BackendError& error) {
        Log::Info("{}{}", provider.linkErrorText, error.CodeName());
        // The provider's list decides: LinkedIdentifierAlreadyClaimed moves the device for Apple,
        // but is not listed for Facebook and goes to onFailure.
        if (std::ranges::count(provider.claimedCodes, error.Error) == 0) return onFailure(error);
        MoveDevice(provider, onMoved, onFailure);
    };
    return {wholeRun, onLinkError};
}

void AuthenticateWithFacebook(std::function<void(FacebookLoginResult)> onResult) {
    // The listener is added before the authentication starts, so that an answer given at once is
    // not missed.
    EngineEventExtension::AddSingleCallListener(PlayFabFacebook::OnAuthentificationCompleted,
                                                {wholeRun, std::move(onResult)});
    PlayFabFacebook::AuthentificateWithFacebook();
}

std::string FacebookToken() {
    return FacebookSdk().CurrentAccessToken().value_or(platform::Facebook::AccessToken()).text;
}

}  // namespace

void PlayFabLogin::LoginWithDeviceID(OnLogin onSuccess, BackendErrorAction onFailure) {
    if (RefuseIfDeleted(onFailure)) return;
    // The Android call serves the other platforms as well, with whatever id GetDeviceID gives
    // there.
    BackendForLogin().LoginWithAndroidDeviceID(GetDeviceID(), platform::Get<platform::Device>().Model(), kLoginOptions,
                                               Recording(onSuccess), onFailure);
}

std::string PlayFabLogin::GetDeviceID() {
    const auto& device = platform::Get<platform::Device>();
    const bool isPhone =
        device.Kind() == platform::PlatformKind::Android || device.Kind() == platform::PlatformKind::IPhone;
    if (!isPhone && !device.IsEditor()) return kSharedDeviceId;

    auto& keyStore = platform::Get<platform::KeyStore>();
    // A stored id wins over the one the device reports, so the player keeps the same account even
    // if the device's own id changes. With nothing stored, the device's id is saved for the next
    // call.
    if (std::string stored = keyStore.Get(kDeviceIdKey); !stored.empty()) return stored;
    keyStore.Set(kDeviceIdKey, device.UniqueIdentifier());
    return device.UniqueIdentifier();
}

void PlayFabLogin::LoginWithFacebook(OnLogin onLoggedIn, engine::Callback<> onAccountsLinked,
                                     OnLogin onLoggedIntoNewPlayfabAccount, BackendErrorAction onFailure) {
    if (RefuseIfDeleted(onFailure)) return;
    // Without a session Facebook opens one, and neither onAccountsLinked nor
    // onLoggedIntoNewPlayfabAccount is called on this path.
    if (!Backend().IsClientLoggedIn()) {
        return AuthenticateWithFacebook([onLoggedIn, onFailure](FacebookLoginResult result) {
            LoginToPlayfabWithFacebook(result, onLoggedIn, onFailure);
        });
    }

    Log::Info("PUSHNOTIFICATION WONT BE CALLED, ALREADY LOGGED IN");
    const auto onMoved = [onLoggedIntoNewPlayfabAccount](const LoginResult& result) {
        // Set before the caller's action, so that whatever this action starts can already read it.
        forceConflictResolutionAfterMigration = true;
        onLoggedIntoNewPlayfabAccount(result);
    };
    LinkPlayfabToFacebook({wholeRun, onMoved}, onAccountsLinked, onFailure);
}

void PlayFabLogin::LoginToPlayfabWithFacebook(FacebookLoginResult fbAuthResult, OnLogin onLoggedIn,
                                              BackendErrorAction onError) {
    if (fbAuthResult == FacebookLoginResult::Failiure) {
        return onError({Code::FacebookAPIError, "Facebook Authentification or Initialization Failed"});
    }
    BackendForLogin().LoginWithFacebook(FacebookToken(), kLoginOptions, Recording(onLoggedIn), onError);
}

void PlayFabLogin::LinkPlayfabToFacebook(OnLogin onLoggedIntoNewPlayfabAccount, engine::Callback<> onAccountsLinked,
                                         BackendErrorAction onFailure) {
    AuthenticateWithFacebook([=](FacebookLoginResult result) {
        if (result == FacebookLoginResult::Failiure) {
            Log::Error("Linking Playfab account to Facebook resulted in FacebookLoginResult.Failiure");
            return onFailure({Code::FacebookAPIError, "FBAuth failed with Failiure"});
        }
        // A successful link keeps the session and the stored account id, so onAccountsLinked is
        // passed on without Recording. Only a refusal can lead to a login.
        Backend().LinkFacebookAccount(FacebookToken(), onAccountsLinked,
                                      MoveIfClaimed(kFacebook, onLoggedIntoNewPlayfabAccount, onFailure));
    });
}

void PlayFabLogin::UnlinkFacebook(engine::Callback<>, BackendErrorAction) {
    Log::Error(
        "Functionality disabled. (We currently do not want to ever unlink a facebook account from a playfab account.)");
}

void PlayFabLogin::LoginWithApple(OnLogin onLoggedIn, engine::Callback<> onAccountsLinked,
                                  OnLogin onLoggedIntoNewPlayfabAccount, BackendErrorAction onFailure) {
    Log::Info("LoginWithApple...");
    if (RefuseIfDeleted(onFailure)) return;
    const auto onSignIn = [=](bool signedIn) {
        if (!signedIn) return onFailure({Code::InvalidIdentityProviderId, "The sign-in failed or was cancelled"});
        // The session is checked after the sign-in rather than before it, because the player may
        // take a while to answer and the choice between login and link depends on the state at
        // that moment.
        if (!Backend().IsClientLoggedIn()) return LoginToPlayfabWithApple(onLoggedIn, onFailure);
        LinkPlayfabToApple(onLoggedIntoNewPlayfabAccount, onAccountsLinked, onFailure);
    };
    // With a stored user the handler answers at once, and notes that the player is signed in.
    if (*AppleSignInHandler::instance) return AppleSignInHandler::instance->Login({wholeRun, onSignIn});
    // Without a handler no sign-in can be shown, so a stored user's token is used if there is one,
    // and otherwise this counts as a failed sign-in.
    onSignIn(AppleSignInHandler::HasStoredUser());
}

void PlayFabLogin::LoginToPlayfabWithApple(OnLogin onLoggedIn, BackendErrorAction onError) {
    BackendForLogin().LoginWithApple(AppleSignInHandler::IdentityToken(), kLoginOptions, Recording(onLoggedIn),
                                     onError);
}

void PlayFabLogin::LinkPlayfabToApple(OnLogin onLoggedIntoNewPlayfabAccount, engine::Callback<> onAccountsLinked,
                                      BackendErrorAction onFailure) {
    Backend().LinkApple(AppleSignInHandler::IdentityToken(), onAccountsLinked,
                        MoveIfClaimed(kApple, onLoggedIntoNewPlayfabAccount, onFailure));
}

void PlayFabLogin::Logout() {
    // The stored PlayFab id is left in place, which lets the next login tell whether it has opened
    // another account.
    Backend().ForgetAllCredentials();
    if (PlayFabFacebook::IsLoggedIn()) PlayFabFacebook::Logout();
}

void PlayFabLogin::UserSwitchedAccounts(const std::string& oldPlayFabID) {
    // Recording calls this when the new id is already stored, so the account left behind is known
    // only from the argument.
    AzureAdapterPlayer::DeactivateAbandonedAccount(oldPlayFabID);
}

}  // namespace ZDPlayfab
