#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "online/facebook/FacebookAppRequestList.h"
#include "platform/Facebook.h"
#include "platform/Services.h"

enum class FacebookLoginResult { Success, Failiure };
enum class FacebookProfileImageSize { Small_50px, Normal_100px, Large_200px };

using FacebookAuthentificationResultEvent = engine::Event<FacebookLoginResult>;

inline platform::Facebook& FacebookSdk() {
    return platform::Get<platform::Facebook>();
}

/// The game's side of Facebook: its initialisation, the player's login in this run, and the Graph requests and dialogs.
class PlayFabFacebook {
public:
    using OnFailure = engine::Callback<const std::string&>;

    /// What the game asks the player to share.
    static inline const std::vector<std::string> kReadPermissions{"public_profile", "email"};

    /// Raised once for each `AuthentificateWithFacebook`.
    static inline engine::Static<FacebookAuthentificationResultEvent> OnAuthentificationCompleted;
    static inline engine::Static<engine::Event<>> onGlobalInitialized;
    static inline engine::Static<engine::Event<>> OnLoggedIn;
    static inline engine::Static<engine::Event<>> OnLoggedOut;

    /// Whether the player has been authenticated in this run, and has not logged out since.
    static bool IsLoggedIn() { return *isLoggedIn_; }
    /// Raises `OnLoggedIn` or `OnLoggedOut` when the value changes.
    static void SetIsLoggedIn(bool loggedIn);

    /// `onFinished` is told whether Facebook is ready.
    static void InitializeFacebook(engine::Callback<bool> onFinished);
    /// Initialises, and tells whether the phone remembers a login.
    static void CanLogin(engine::Callback<bool> result);
    /// Shows Facebook's login unless the remembered one already has every permission.
    static void AuthentificateWithFacebook();
    static void Logout();
    /// Freezes game time while a screen of Facebook's covers the game.
    static void OnHideEngine(bool isGameShown);

    /// An answer that cannot be read is an error.
    static void CheckForPendingAppRequests(
        engine::Callback<const std::vector<ZDPlayfab::AppRequest>&> OnHasPendingRequests,
        engine::Callback<> OnHasNoRequests, OnFailure onError);
    static void DeletePendingAppRequest(const std::string& id, engine::Callback<> onSuccess, OnFailure onError);
    static void GetProfilePicture(engine::Callback<const engine::Sprite&> onResult, OnFailure onFailure,
                                  const std::string& id, FacebookProfileImageSize size);
    static void GetFirstAndLastName(engine::Callback<const std::string&, const std::string&> onFirstAndLastnameReceived,
                                    OnFailure onFailure, const std::string& id);

    /// Offers only friends who do not play yet.
    static void SendFriendInvite(engine::Callback<const platform::Facebook::AppRequestResult&> onResult,
                                 std::string headline, std::string message, std::vector<std::string> toIds);
    static void PostUrl(std::string url, engine::Callback<const platform::Facebook::ShareResult&> onResult,
                        std::string toId);

private:
    static inline engine::Static<bool> isLoggedIn_;
};
