#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/AppleSignIn.h"

/// Signs the player in with Apple, keeps that identity, and revokes it when the account is deleted. Its object is kept
/// across scene loads, except on Android, where it removes itself.
class AppleSignInHandler : public engine::Component {
public:
    static inline engine::Static<engine::Ref<AppleSignInHandler>> instance;
    static inline engine::Static<bool> isLoggedIn;
    /// Apple's client secret, from the title data. Never to be logged.
    static inline engine::Static<std::string> JWT;

    /// Whether this phone can sign in with Apple.
    static bool IsSupported();
    /// Whether an earlier sign-in is stored, so that the next needs no sheet.
    static bool HasStoredUser();
    /// From the key store; empty when there is none. Never to be logged.
    static std::string IdentityToken();

    /// `callback` is told whether the player is signed in.
    void Login(engine::Callback<bool> callback);

    /// Does nothing unless both the secret and a token are known.
    static void RevokeToken();
    static engine::Routine RevokeRoutine(engine::Callback<> onSuccess = {}, engine::Callback<> onError = {});

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    platform::AppleSignIn* appleAuthManager_ = nullptr;
};
