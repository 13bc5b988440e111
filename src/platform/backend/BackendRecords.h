#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

// What the backend is asked and what it answers. Fields are named as they are on the wire, and times are UTC.

namespace platform {

/// What every kind of login may ask for.
struct LoginOptions {
    bool CreateAccount = false;
    bool GetUserAccountInfo = false;
};

struct FacebookIdentity {
    std::string FacebookId;
    std::string FullName;
};

struct Account {
    std::string PlayFabId;
    std::optional<FacebookIdentity> FacebookInfo;
};

struct AccountInfoResult {
    Account AccountInfo;
};

/// The credentials of a login stay inside the client.
struct LoginResult {
    struct EntityKey {
        std::string Id;
    };
    struct EntityLogin {
        EntityKey Entity;
    };

    std::string PlayFabId;
    bool NewlyCreated = false;
    std::optional<engine::DateTime> LastLoginTime;
    EntityLogin EntityToken;
    AccountInfoResult InfoResultPayload;
};

struct UserDataRecord {
    /// Empty where the backend sent no value.
    std::string Value;
};

struct UserDataResult {
    std::map<std::string, UserDataRecord> Data;
    std::uint32_t DataVersion = 0;
};

/// Keys to write. One without a value is removed.
using UserDataChanges = std::map<std::string, std::optional<std::string>>;

struct UpdateUserDataResult {
    std::uint32_t DataVersion = 0;
};

struct TitleDataResult {
    std::map<std::string, std::string> Data;
};

struct TimeResult {
    engine::DateTime Time;
};

struct ProfileConstraints {
    bool ShowDisplayName = false;
    bool ShowAvatarUrl = false;
};

struct FriendRecord {
    struct PublicProfile {
        std::string DisplayName;
        std::string AvatarUrl;
    };

    std::string FriendPlayFabId;
    std::string TitleDisplayName;
    std::optional<FacebookIdentity> FacebookInfo;
    PublicProfile Profile;
};

struct FriendsResult {
    std::vector<FriendRecord> Friends;
};

struct DisplayNameResult {
    std::string DisplayName;
};

struct FunctionRequest {
    std::string FunctionName;
    std::map<std::string, std::string> FunctionParameter;
    bool GeneratePlayStreamEvent = false;
};

struct ExecuteFunctionResult {
    /// A text as it is, any other value as JSON; empty when the function returned nothing.
    std::string FunctionResult;
};

}  // namespace platform
