#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"

namespace platform {

class HttpClient;

struct PlayFabSettings {
    /// Sent with every login.
    std::string TitleId;
    float timeoutSeconds = 10;
};

/// The backend client: `platform::Get<platform::PlayFabClientAPI>()`. It keeps the session of the latest login.
///
/// Every call ends in exactly one of its two callbacks, in a later frame, and either may be empty. A call that needs
/// a session and has none, a timeout and an answer that makes no sense are all errors like any other.
class PlayFabClientAPI : public engine::Owner {
public:
    template <class Result>
    using OnResult = engine::Callback<const Result&>;
    using OnDone = engine::Callback<>;
    using OnError = engine::Callback<const BackendError&>;

    PlayFabSettings settings;

    /// Throws unless `address` is https, or http on loopback: tickets never travel in the clear.
    PlayFabClientAPI(HttpClient& http, std::string address);

    /// Why the client would refuse this address; empty when it would not.
    static std::string CheckAddress(const std::string& address);

    bool IsClientLoggedIn() const { return !session_.ticket.empty(); }
    void ForgetAllCredentials() { session_ = {}; }

    void LoginWithAndroidDeviceID(const std::string& deviceId, const std::string& deviceModel, LoginOptions options,
                                  OnResult<LoginResult> onResult, OnError onError);
    void LoginWithFacebook(const std::string& accessToken, LoginOptions options, OnResult<LoginResult> onResult,
                           OnError onError);
    void LoginWithApple(const std::string& identityToken, LoginOptions options, OnResult<LoginResult> onResult,
                        OnError onError);

    void LinkAndroidDeviceID(const std::string& deviceId, OnDone onDone, OnError onError);
    void LinkIOSDeviceID(const std::string& deviceId, OnDone onDone, OnError onError);
    void LinkFacebookAccount(const std::string& accessToken, OnDone onDone, OnError onError);
    void LinkApple(const std::string& identityToken, OnDone onDone, OnError onError);

    /// An empty id stands for the device that signed in last.
    void UnlinkAndroidDeviceID(const std::string& deviceId, OnDone onDone, OnError onError);
    void UnlinkIOSDeviceID(const std::string& deviceId, OnDone onDone, OnError onError);
    void UnlinkFacebookAccount(OnDone onDone, OnError onError);
    void UnlinkApple(OnDone onDone, OnError onError);

    /// No keys means all of them.
    void GetUserData(const std::vector<std::string>& keys, OnResult<UserDataResult> onResult, OnError onError);
    void UpdateUserData(const UserDataChanges& data, OnResult<UpdateUserDataResult> onResult, OnError onError);
    void GetTitleData(const std::vector<std::string>& keys, OnResult<TitleDataResult> onResult, OnError onError);

    void GetTime(OnResult<TimeResult> onResult, OnError onError);
    void GetAccountInfo(OnResult<AccountInfoResult> onResult, OnError onError);
    void GetFriendsList(std::optional<ProfileConstraints> constraints, OnResult<FriendsResult> onResult,
                        OnError onError);
    void UpdateUserTitleDisplayName(const std::string& name, OnResult<DisplayNameResult> onResult, OnError onError);
    void AndroidDevicePushNotificationRegistration(const std::string& deviceToken, OnDone onDone, OnError onError);

    /// A failure of the function itself also goes to `onError`.
    void ExecuteFunction(const FunctionRequest& request, OnResult<ExecuteFunctionResult> onResult, OnError onError);

private:
    struct Call;
    struct Session {
        std::string ticket;
        std::string entityToken;
    };

    void Login(Call call, LoginOptions options, OnResult<LoginResult> onResult, OnError onError);
    template <class Result>
    void Ask(const Call& call, OnResult<Result> onResult, OnError onError);
    void Tell(const Call& call, OnDone onDone, OnError onError);

    HttpClient& http_;
    std::string address_;
    Session session_;
};

}  // namespace platform
