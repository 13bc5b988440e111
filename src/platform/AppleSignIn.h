#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace platform {

/// The phone's Sign in with Apple service.
class AppleSignIn {
public:
    struct LoginOptions {
        bool includeFullName = false;
        bool includeEmail = false;
    };

    /// An Apple ID. The name and the e-mail come with a person's first sign-in only.
    struct Credential {
        std::string userId;
        /// UTF-8. Like the e-mail, never to be logged.
        std::string identityToken;
        std::string fullName;
        std::string email;
    };

    virtual ~AppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    /// Answers are delivered from here, so it must be called every frame.
    virtual void Update() = 0;
    /// A cancelled sheet is an error.
    virtual void Login(LoginOptions options, engine::Callback<const Credential&> onCredential,
                       engine::Callback<const std::string&> onError) = 0;
};

}  // namespace platform
