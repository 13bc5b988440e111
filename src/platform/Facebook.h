#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/graphics/Sprite.h"

namespace platform {

/// Facebook's login, Graph requests and dialogs. Every callback comes in a later frame, and may be empty.
class Facebook {
public:
    struct AccessToken {
        /// A credential: never to be logged.
        std::string text;
        std::string userId;
        std::vector<std::string> permissions;

        bool Grants(std::string_view permission) const { return std::ranges::count(permissions, permission) > 0; }
    };

    /// How a request ended. It succeeded when it has no error and was not cancelled.
    struct Result {
        std::string error;
        bool cancelled = false;

        bool Failed() const { return cancelled || !error.empty(); }
    };
    struct TokenResult : Result {
        std::optional<AccessToken> accessToken;
    };
    struct GraphResult : Result {
        std::string rawText;
        /// The members of the answer that are texts.
        std::map<std::string, std::string> dictionary;
        /// The answer to a request for a picture.
        engine::Sprite picture;
    };
    struct AppRequestResult : Result {
        std::optional<std::vector<std::string>> recipients;
    };
    struct ShareResult : Result {
        std::string postId;
    };

    enum class GraphMethod { Get, Delete };

    struct AppRequestDialog {
        std::string title;
        std::string message;
        /// The player chooses when there are none.
        std::vector<std::string> recipients;
        /// "app_non_users" offers only friends who do not play yet.
        std::vector<std::string> filters;
    };

    virtual ~Facebook() = default;

    /// `onHideGame` is told false when a screen of Facebook's covers the game, and true when the game shows again.
    virtual void Initialize(engine::Callback<> onComplete, engine::Callback<bool> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// The phone remembers a login from run to run; it is known once Facebook is initialised.
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }
    virtual void RefreshCurrentAccessToken(engine::Callback<const TokenResult&> onResult) = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          engine::Callback<const TokenResult&> onResult) = 0;
    virtual void LogOut() = 0;

    virtual void Graph(std::string path, GraphMethod method, engine::Callback<const GraphResult&> onResult) = 0;
    virtual void ShowAppRequestDialog(AppRequestDialog dialog, engine::Callback<const AppRequestResult&> onResult) = 0;
    virtual void ShowFeedShareDialog(std::string toId, std::string link,
                                     engine::Callback<const ShareResult&> onResult) = 0;
};

}  // namespace platform
