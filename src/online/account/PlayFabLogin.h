#pragma once

#include <string>

#include "engine/core/Event.h"
#include "online/Backend.h"
#include "online/facebook/PlayFabFacebook.h"

namespace ZDPlayfab {

/// Logs the player in to the backend by device id, Facebook or Apple, creating the account on first use.
///
/// With a session already open, Facebook or Apple is linked to its account instead. If another account has claimed
/// that identity, the device moves over to it, and the one left behind is deactivated. Once the player has had
/// the account deleted, every login fails at once.
class PlayFabLogin {
public:
    using OnLogin = engine::Callback<const platform::LoginResult&>;

    /// Raised after every successful login.
    static inline engine::Static<engine::Event<>> OnLoggedIntoPlayfab;
    /// Whether a Facebook link has moved the device to another account in this run.
    static inline engine::Static<bool> forceConflictResolutionAfterMigration;

    static void LoginWithDeviceID(OnLogin onSuccess, BackendErrorAction onFailure);
    /// Kept in the key store, so that it outlives a re-install.
    static std::string GetDeviceID();

    static void LoginWithFacebook(OnLogin onLoggedIn, engine::Callback<> onAccountsLinked,
                                  OnLogin onLoggedIntoNewPlayfabAccount, BackendErrorAction onFailure);
    static void LoginToPlayfabWithFacebook(FacebookLoginResult fbAuthResult, OnLogin onLoggedIn,
                                           BackendErrorAction onError);
    static void LinkPlayfabToFacebook(OnLogin onLoggedIntoNewPlayfabAccount, engine::Callback<> onAccountsLinked,
                                      BackendErrorAction onFailure);
    /// Switched off: it logs an error and calls neither action.
    static void UnlinkFacebook(engine::Callback<> onSuccess, BackendErrorAction onFailure);

    /// A cancelled Apple sheet is a failure.
    static void LoginWithApple(OnLogin onLoggedIn, engine::Callback<> onAccountsLinked,
                               OnLogin onLoggedIntoNewPlayfabAccount, BackendErrorAction onFailure);
    static void LoginToPlayfabWithApple(OnLogin onLoggedIn, BackendErrorAction onError);
    static void LinkPlayfabToApple(OnLogin onLoggedIntoNewPlayfabAccount, engine::Callback<> onAccountsLinked,
                                   BackendErrorAction onFailure);

    /// Forgets the session, and logs out of Facebook.
    static void Logout();
    static void UserSwitchedAccounts(const std::string& oldPlayFabID);
};

}  // namespace ZDPlayfab
