/*
 * Sends the game's backend calls over HTTP and keeps the session that later calls need. The public
 * methods only describe a request as a Call; Login, Tell and Ask carry it out, and the first two
 * end in Ask. Ask checks for a session, picks path and header, and has ReadAnswer turn the
 * response into a result or an error for the matching callback. A login must succeed before other
 * calls are sent, because its answer fills the session they draw on.
 */
#include "platform/backend/PlayFabClientAPI.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "platform/backend/BackendAnswers.h"
#include "platform/backend/Wire.h"
#include "platform/http/Url.h"

namespace platform {
namespace {

using Json = nlohmann::json;

/// The request fields whose values are as good as a password.
constexpr const char* kSecretFields[] = {"AccessToken", "IdentityToken", "DeviceToken", "AndroidDeviceId", "DeviceId"};

/// A request with one field, which is left unset when its value is empty.
template <class Value>
Json WithOptional(const char* name, const Value& value) {
    Json body = Json::object();
    if (!value.empty()) body[name] = value;
    return body;
}

}  // namespace

// The body starts as an empty object, so a call without fields sends {} and not null. A session is
// required unless Login switches that off.
struct PlayFabClientAPI::Call {
    std::string operation;
    Json body = Json::object();
    bool needsSession = true;
};

PlayFabClientAPI::PlayFabClientAPI(HttpClient& http, std::string address) : http_(http), address_(std::move(address)) {
    if (const std::string problem = CheckAddress(address_); !problem.empty()) throw std::invalid_argument(problem);
    while (address_.ends_with('/')) address_.pop_back();
}

std::string PlayFabClientAPI::CheckAddress(const std::string& address) {
    const auto url = Url::Parse(address);
    if (!url) return "The backend's address is not a web address";
    if (!url->IsSecure()) return "The backend's address must be https, except on this machine (127.0.0.1, localhost)";
    // The path is appended to the address as plain text, so after a ? or # it would become part of
    // the query or fragment.
    if (address.find_first_of("?#@") != std::string::npos) return "The backend's address takes no query or user name";
    return {};
}

// The callback's type decides Result, and with it the reader that ReadAnswer uses. Everything
// needed after the request is sent is copied into the handlers, because the call is often a
// temporary that is gone by then.
template <class Result>
void PlayFabClientAPI::Ask(const Call& call, OnResult<Result> onResult, OnError onError) {
    // ReadAnswer leaves the operation empty, so it is filled in here for both ways of failing.
    const auto fail = [operation = call.operation, onError = std::move(onError)](BackendError error) {
        error.operation = operation;
        onError(error);
    };
    if (call.needsSession && !IsClientLoggedIn()) {
        // Posted and not called directly, so that the caller's code after the request runs before
        // its error callback, just as with a real answer.
        return engine::Dispatcher::Post({this, [fail] { fail({BackendErrorCode::NotLoggedIn, "Not logged in"}); }});
    }

    // Functions have a path of their own; other operations append their name, as in
    // "/Client/GetTime".
    const bool isFunction = call.operation == wire::kFunctionOperation;
    const std::string path = isFunction ? wire::kFunctionPath : wire::kClientPath + call.operation;
    auto request = HttpRequest::PostJson(address_ + path, wire::Write(call.body), settings.timeoutSeconds);
    // A function call is authorised by the entity token, other calls by the ticket. The session
    // check above looks at the ticket alone, which is enough because both are set and cleared
    // together and a login answer lacking either is refused. A login sends neither.
    if (isFunction) {
        request.headers.emplace_back(wire::kEntityTokenHeader, session_.entityToken);
    } else if (call.needsSession) {
        request.headers.emplace_back(wire::kTicketHeader, session_.ticket);
    }

    // Collected before sending, since the session may be replaced or forgotten by the time the
    // answer comes, and an error could still quote the old credentials. Fields that this call does
    // not have give empty texts, which Redact ignores. A new request field that holds a credential
    // must be added to kSecretFields, and only the top level of the body is searched.
    std::vector secrets{session_.ticket, session_.entityToken};
    for (const char* field : kSecretFields) secrets.push_back(wire::Text(call.body, field));

    auto onResponse = [secrets = std::move(secrets), onResult = std::move(onResult),
                       fail](const HttpResponse& response) {
        // The answer lives until this handler returns, so a callback that wants to keep the result
        // or the error must copy it.
        const auto answer = ReadAnswer<Result>(response, secrets);
        if (const auto* error = std::get_if<BackendError>(&answer)) return fail(*error);
        onResult(std::get<Result>(answer));
    };
    http_.Send(std::move(request), {this, std::move(onResponse)});
}

// Drops the empty result, as there is nothing in it to pass on. The answer must still hold a data
// object, or the call ends in an error.
void PlayFabClientAPI::Tell(const Call& call, OnDone onDone, OnError onError) {
    Ask<EmptyAnswer>(call, {this, [onDone = std::move(onDone)] { onDone(); }}, std::move(onError));
}

// Takes the call by value to add the fields that every login shares. The title id is read from the
// settings at this moment, so it must be set before logging in. A failed login leaves an earlier
// session in place.
void PlayFabClientAPI::Login(Call call, LoginOptions options, OnResult<LoginResult> onResult, OnError onError) {
    call.needsSession = false;
    call.body["TitleId"] = settings.TitleId;
    call.body["CreateAccount"] = options.CreateAccount;
    call.body["InfoRequestParameters"]["GetUserAccountInfo"] = options.GetUserAccountInfo;
    auto onAnswer = [this, onResult = std::move(onResult)](const LoginAnswer& answer) {
        // Stored before the callback runs, so that the callback can already make calls that need a
        // session. It receives the result without the credentials.
        session_ = {answer.ticket, answer.entityToken};
        onResult(answer.result);
    };
    Ask<LoginAnswer>(call, {this, std::move(onAnswer)}, std::move(onError));
}

void PlayFabClientAPI::LoginWithAndroidDeviceID(const std::string& deviceId, const std::string& deviceModel,
                                                LoginOptions options, OnResult<LoginResult> onResult, OnError onError) {
    // The device id alone opens the account, so it is among the secret fields; the model is not.
    Login({"LoginWithAndroidDeviceID", {{"AndroidDeviceId", deviceId}, {"AndroidDevice", deviceModel}}}, options,
          onResult, onError);
}

void PlayFabClientAPI::LoginWithFacebook(const std::string& accessToken, LoginOptions options,
                                         OnResult<LoginResult> onResult, OnError onError) {
    Login({"LoginWithFacebook", {{"AccessToken", accessToken}}}, options, onResult, onError);
}

void PlayFabClientAPI::LoginWithApple(const std::string& identityToken, LoginOptions options,
                                      OnResult<LoginResult> onResult, OnError onError) {
    Login({"LoginWithApple", {{"IdentityToken", identityToken}}}, options, onResult, onError);
}

void PlayFabClientAPI::LinkAndroidDeviceID(const std::string& deviceId, OnDone onDone, OnError onError) {
    Tell({"LinkAndroidDeviceID", {{"AndroidDeviceId", deviceId}}}, onDone, onError);
}

void PlayFabClientAPI::LinkIOSDeviceID(const std::string& deviceId, OnDone onDone, OnError onError) {
    // The field is DeviceId here but AndroidDeviceId on Android, and both names are listed in
    // kSecretFields.
    Tell({"LinkIOSDeviceID", {{"DeviceId", deviceId}}}, onDone, onError);
}

void PlayFabClientAPI::LinkFacebookAccount(const std::string& accessToken, OnDone onDone, OnError onError) {
    Tell({"LinkFacebookAccount", {{"AccessToken", accessToken}}}, onDone, onError);
}

void PlayFabClientAPI::LinkApple(const std::string& identityToken, OnDone onDone, OnError onError) {
    Tell({"LinkApple", {{"IdentityToken", identityToken}}}, onDone, onError);
}

void PlayFabClientAPI::UnlinkAndroidDeviceID(const std::string& deviceId, OnDone onDone, OnError onError) {
    // With an empty id the field is left out of the body altogether, not sent as an empty text.
    Tell({"UnlinkAndroidDeviceID", WithOptional("AndroidDeviceId", deviceId)}, onDone, onError);
}

void PlayFabClientAPI::UnlinkIOSDeviceID(const std::string& deviceId, OnDone onDone, OnError onError) {
    Tell({"UnlinkIOSDeviceID", WithOptional("DeviceId", deviceId)}, onDone, onError);
}

void PlayFabClientAPI::UnlinkFacebookAccount(OnDone onDone, OnError onError) {
    Tell({"UnlinkFacebookAccount"}, onDone, onError);
}

void PlayFabClientAPI::UnlinkApple(OnDone onDone, OnError onError) {
    Tell({"UnlinkApple"}, onDone, onError);
}

void PlayFabClientAPI::GetUserData(const std::vector<std::string>& keys, OnResult<UserDataResult> onResult,
                                   OnError onError) {
    // Result is deduced from onResult, so the callback's type must match the operation named here;
    // the compiler cannot check that pair.
    Ask({"GetUserData", WithOptional("Keys", keys)}, onResult, onError);
}

void PlayFabClientAPI::UpdateUserData(const UserDataChanges& data, OnResult<UpdateUserDataResult> onResult,
                                      OnError onError) {
    Json changes = Json::object();
    // A key without a value must be sent as null to be removed, while an empty text is written as
    // a value. Setting a to "1" and removing b sends {"a":"1","b":null}.
    for (const auto& [key, value] : data) changes[key] = value ? Json(*value) : Json(nullptr);
    Ask({"UpdateUserData", {{"Data", std::move(changes)}}}, onResult, onError);
}

void PlayFabClientAPI::GetTitleData(const std::vector<std::string>& keys, OnResult<TitleDataResult> onResult,
                                    OnError onError) {
    Ask({"GetTitleData", WithOptional("Keys", keys)}, onResult, onError);
}

void PlayFabClientAPI::GetTime(OnResult<TimeResult> onResult, OnError onError) {
    Ask({"GetTime"}, onResult, onError);
}

void PlayFabClientAPI::GetAccountInfo(OnResult<AccountInfoResult> onResult, OnError onError) {
    Ask({"GetAccountInfo"}, onResult, onError);
}

void PlayFabClientAPI::GetFriendsList(std::optional<ProfileConstraints> constraints, OnResult<FriendsResult> onResult,
                                      OnError onError) {
    Call call{"GetFriendsList"};
    // Without constraints the field is left out, which is not the same request as one with both
    // flags false.
    if (constraints) {
        call.body["ProfileConstraints"] = {{"ShowDisplayName", constraints->ShowDisplayName},
                                           {"ShowAvatarUrl", constraints->ShowAvatarUrl}};
    }
    Ask(call, onResult, onError);
}

void PlayFabClientAPI::UpdateUserTitleDisplayName(const std::string& name, OnResult<DisplayNameResult> onResult,
                                                  OnError onError) {
    // The result carries the name from the backend's answer, not the argument.
    Ask({"UpdateUserTitleDisplayName", {{"DisplayName", name}}}, onResult, onError);
}

void PlayFabClientAPI::AndroidDevicePushNotificationRegistration(const std::string& deviceToken, OnDone onDone,
                                                                 OnError onError) {
    Tell({"AndroidDevicePushNotificationRegistration", {{"DeviceToken", deviceToken}}}, onDone, onError);
}

void PlayFabClientAPI::ExecuteFunction(const FunctionRequest& request, OnResult<ExecuteFunctionResult> onResult,
                                       OnError onError) {
    // The operation must be this constant, because Ask compares against it to choose the function
    // path and the entity token.
    Call call{wire::kFunctionOperation};
    call.body["FunctionName"] = request.FunctionName;
    call.body["FunctionParameter"] = request.FunctionParameter;
    call.body["GeneratePlayStreamEvent"] = request.GeneratePlayStreamEvent;
    Ask(call, onResult, onError);
}

}  // namespace platform
