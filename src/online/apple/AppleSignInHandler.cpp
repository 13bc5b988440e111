/*
 * Signs the player in with Apple, keeps the user id and identity token for later runs, and revokes
 * the token on request. Login answers from the stored user if there is one and otherwise asks the
 * platform's sign-in, whose credential is stored before the caller hears of it. PlayFabLogin then
 * reads the token through IdentityToken, which also moves one found in the settings to the key
 * store.
 */
#include "online/apple/AppleSignInHandler.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"
#include "platform/Device.h"
#include "platform/KeyStore.h"
#include "platform/OnlineConfig.h"
#include "platform/Services.h"
#include "platform/http/Http.h"
#include "state/SavedPrefKeys.h"
#include "state/SavedPrefKeysNotSync.h"
#include "toolkit/RoutineHelper.h"

using engine::Log;
using engine::Settings;

namespace {

constexpr const char* kUserIdKey = SavedPrefKeysNotSync::APPLE_SIGN_IN_USER_ID;
constexpr const char* kTokenKey = SavedPrefKeysNotSync::APPLE_SIGN_ID_TOKEN;
constexpr int kRevokeTries = 3;
constexpr float kRevokeTimeoutSeconds = 10;

void StoreCredential(const platform::AppleSignIn::Credential& credential) {
    Settings::SetString(kUserIdKey, credential.userId);
    platform::Get<platform::KeyStore>().Set(kTokenKey, credential.identityToken);
    // Apple gives the email only at the first authorization, so an empty one must not overwrite
    // the address already stored.
    if (!credential.email.empty()) Settings::SetString(SavedPrefKeys::USER_EMAIL, credential.email);
}

/// The answer appears in the result when it comes.
std::shared_ptr<std::optional<platform::HttpResponse>> SendRevocation() {
    const auto config = platform::OnlineConfig::Load();
    const platform::HttpFields form{{"client_id", config.appleClientId},
                                    {"client_secret", *AppleSignInHandler::JWT},
                                    {"token", AppleSignInHandler::IdentityToken()}};
    // Shared by the callback and the waiting routine, so it lasts until both are done with it. It
    // stays empty until the answer comes.
    const auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::Get<platform::HttpClient>().Send(
        platform::HttpRequest::PostForm(config.appleRevocationAddress, form, kRevokeTimeoutSeconds),
        {engine::wholeRun, [answer](const platform::HttpResponse& response) { *answer = response; }});
    return answer;
}

/// An answer that quotes the request is not fit for the log.
std::string SafeToLog(const std::string& text) {
    const bool quotesRequest = text.find(*AppleSignInHandler::JWT) != std::string::npos ||
                               text.find(AppleSignInHandler::IdentityToken()) != std::string::npos;
    return quotesRequest ? std::string(Log::kWithheld) : text;
}

}  // namespace

void AppleSignInHandler::OnCreate() {
    // On Android the object goes before instance is set, so IsSupported is false there.
    if (platform::Get<platform::Device>().Kind() == platform::PlatformKind::Android) return Object().Destroy();
    instance = this;
    Object().KeepAcrossLoads();
}

void AppleSignInHandler::OnStart() {
    // Stays null where the sign-in is not supported, which is why Update and Login test it.
    if (IsSupported()) appleAuthManager_ = &platform::Get<platform::AppleSignIn>();
}

void AppleSignInHandler::Update() {
    if (appleAuthManager_) appleAuthManager_->Update();
}

bool AppleSignInHandler::IsSupported() {
    return *instance && platform::Get<platform::AppleSignIn>().IsSupported();
}

bool AppleSignInHandler::HasStoredUser() {
    // Both parts are needed, as the backend login uses the token and the user id alone could not
    // open a session.
    return !Settings::GetString(kUserIdKey).empty() && !IdentityToken().empty();
}

std::string AppleSignInHandler::IdentityToken() {
    auto& keyStore = platform::Get<platform::KeyStore>();
    if (Settings::HasKey(kTokenKey)) {
        // Earlier versions kept the token among the settings, in the clear.
        const bool secured =
            !keyStore.Get(kTokenKey).empty() || keyStore.Set(kTokenKey, Settings::GetString(kTokenKey));
        // The copy in the settings is deleted only once the key store holds a token. If writing to
        // the key store fails, the copy stays and the next call tries again, while this one
        // returns what the key store has.
        if (secured) Settings::DeleteKey(kTokenKey);
    }
    return keyStore.Get(kTokenKey);
}

void AppleSignInHandler::Login(engine::Callback<bool> callback) {
    if (HasStoredUser()) {
        Log::Info("APPLE USER ID = {}", Log::kWithheld);
        isLoggedIn = true;
        return callback(true);
    }
    // With no stored user and no sign-in service, the answer is false at once.
    if (!appleAuthManager_) return callback(false);

    const auto onCredential = [callback](const platform::AppleSignIn::Credential& credential) {
        // The token has to be stored before the callback runs, because the login or link that
        // follows reads it from the key store.
        StoreCredential(credential);
        isLoggedIn = true;
        callback(true);
    };
    // A failed or cancelled request answers with the flag as it stands, so a sign-in already noted
    // still counts.
    appleAuthManager_->Login({.includeFullName = true, .includeEmail = true}, {this, onCredential},
                             {this, [callback] { callback(*isLoggedIn); }});
}

void AppleSignInHandler::RevokeToken() {
    // The request sends both values in its form, so without either of them nothing is started.
    if (!JWT->empty() && !IdentityToken().empty()) RoutineHelper::StartGlobalRoutine(RevokeRoutine());
}

engine::Routine AppleSignInHandler::RevokeRoutine(engine::Callback<> onSuccess, engine::Callback<> onError) {
    // Up to three requests go out one after another, each only when the one before has been
    // answered. If each runs into its ten-second limit, the routine takes about thirty seconds.
    for (int tries = 0; tries < kRevokeTries; ++tries) {
        // Each try gets a holder of its own, which is looked at once a frame until the answer is
        // in it.
        const auto answer = SendRevocation();
        while (!*answer) co_await engine::NextFrame();

        const platform::HttpResponse& response = **answer;
        if (response.Succeeded()) {
            Log::Info("APPLE SIGNIN REVOKE...SUCCESS =  {} CODE = {}", SafeToLog(response.body), response.status);
            onSuccess();
            co_return;
        }
        Log::Info("APPLE SIGNIN REVOKE ...ERROR =  {}", response.ErrorText());
    }
    // Reached only when no try has succeeded, so exactly one of the two actions runs when the
    // routine ends.
    onError();
}
