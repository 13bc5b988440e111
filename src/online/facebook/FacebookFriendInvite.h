#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "online/save/PlayFabDataSync.h"
#include "platform/Facebook.h"
#include "toolkit/EngineEventExtension.h"

/// What lies behind the lobby's two Facebook buttons: the login, and the invitation of friends.
class FacebookFriendInvite : public engine::Component {
public:
    /// How a login ended. Success comes only once the cloud save has been downloaded and any merge decided.
    static inline engine::Static<EngineEventBool> OnLoginCallbackEvent;

    /// A heading for the scene to show; the invitation itself has a fixed title.
    std::string headerText;
    /// When it is set, a login that ends on any other account forces the merge dialog.
    std::string previousPlayfabId;

    /// The result comes through `OnLoginCallbackEvent` alone.
    void Login(engine::Callback<bool> callback = {});
    /// `callback` is told whether an invitation was sent, and to how many.
    void InviteFriends(engine::Callback<bool, int> callback);

    /// Remembers the login for the next start. It does not run the action.
    static void HandleFacebookLogin(engine::Callback<> onLoggedIn = {});
    static bool UserCanGetCoinBonus() { return false; }
    /// 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);

    /// Lets the merge dialog decide, and announces the balance that results.
    static void OnDownloadConflict(const ZDPlayfab::CloudAnswer& cloud, engine::Callback<> onDownloadFinished);
    static void OnNoDataDownloaded();

private:
    void OnTokenRefreshed(const platform::Facebook::TokenResult& result);
    void AuthCallback(const platform::Facebook::TokenResult& result);
    void OpenInviteDialog();
    void OnInviteDialogClosed(const platform::Facebook::AppRequestResult& result);

    bool loadUserData_ = false;
    bool inviteFriends_ = false;
    engine::Callback<bool, int> callback_;
    /// Kept, but the result goes out through `OnLoginCallbackEvent`.
    engine::Callback<bool> loginCallback_;
};
