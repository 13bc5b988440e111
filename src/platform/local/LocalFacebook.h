#pragma once

#include <functional>

#include "platform/Facebook.h"
#include "platform/local/StandIn.h"
#include "platform/local/TestPersons.h"

namespace platform::local {

class DeviceDatabase;

/// Facebook for the test persons. Its dialogs are sheets, and the phone remembers who is logged in. As with the real
/// one, initialising needs no connection, and a refresh that fails leaves the current token good.
class LocalFacebook : public StandIn, public Facebook {
public:
    /// The friends who are invited when the invite sheet is confirmed.
    std::vector<std::string> invitableFriends{"900000000000101", "900000000000102", "900000000000103"};

    explicit LocalFacebook(DeviceDatabase& database);

    void Initialize(engine::Callback<> onComplete, engine::Callback<bool> onHideGame) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { ++activations_; }

    std::optional<AccessToken> CurrentAccessToken() const override;
    void RefreshCurrentAccessToken(engine::Callback<const TokenResult&> onResult) override;
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  engine::Callback<const TokenResult&> onResult) override;
    void LogOut() override;

    void Graph(std::string path, GraphMethod method, engine::Callback<const GraphResult&> onResult) override;
    void ShowAppRequestDialog(AppRequestDialog dialog, engine::Callback<const AppRequestResult&> onResult) override;
    void ShowFeedShareDialog(std::string toId, std::string link,
                             engine::Callback<const ShareResult&> onResult) override;

    /// Logs in without a sheet, with exactly these permissions.
    void LogInAs(const TestPerson& person, const std::vector<std::string>& permissions);
    /// Lets the other test person send an app request, and returns its id.
    std::string ReceiveAppRequest(std::string message);
    /// What the latest login asked for.
    const std::vector<std::string>& RequestedPermissions() const { return requestedPermissions_; }
    int Activations() const { return activations_; }

private:
    struct AppRequest {
        std::string id;
        std::string message;
        std::string createdTime;
    };

    /// Covers the game with the sheet, and answers with what `accept` makes of any choice but cancelling.
    template <class DialogResult>
    void ShowDialog(Sheet sheet, engine::Callback<const DialogResult&> onResult,
                    std::function<void(const std::string& choice, DialogResult&)> accept);
    /// Why the request at hand fails; empty when it does not.
    std::string Refusal();
    GraphResult Query(std::string_view path, GraphMethod method);
    std::string AppRequestList(const TestPerson& recipient) const;

    DeviceDatabase& database_;
    std::optional<AccessToken> token_;
    bool initialized_ = false;
    int activations_ = 0;
    int lastObjectId_ = 0;
    engine::Callback<bool> onHideGame_;
    std::vector<std::string> requestedPermissions_;
    std::vector<AppRequest> appRequests_;
};

}  // namespace platform::local
