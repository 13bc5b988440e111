#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/AppleSignIn.h"
#include "platform/local/TestPersons.h"
#include "platform/local/WebStandIn.h"

namespace platform::local {

class DeviceDatabase;

/// Sign in with Apple, on an iPhone: a sheet with the test persons.
class LocalAppleSignIn : public StandIn, public AppleSignIn {
public:
    explicit LocalAppleSignIn(DeviceDatabase& database) : database_(database) {}

    bool IsSupported() const override;
    void Update() override;
    void Login(LoginOptions options, engine::Callback<const Credential&> onCredential,
               engine::Callback<const std::string&> onError) override;

    /// Whether this person has signed in on this phone, and not been revoked since.
    bool IsAuthorized(const TestPerson& person) const;
    void Revoke(const TestPerson& person);

private:
    Credential Authorize(const TestPerson& person, LoginOptions options);
    void AnswerInUpdate(std::function<void()> answer);

    DeviceDatabase& database_;
    std::vector<std::function<void()>> arrived_;
};

/// Apple's token-revocation endpoint.
class LocalAppleRevocation : public WebStandIn {
public:
    LocalAppleRevocation(LocalAppleSignIn& signIn, std::string clientId)
        : signIn_(signIn), clientId_(std::move(clientId)) {}

private:
    void Serve(const HttpRequest& request, Reply reply) override;

    LocalAppleSignIn& signIn_;
    std::string clientId_;
};

}  // namespace platform::local
