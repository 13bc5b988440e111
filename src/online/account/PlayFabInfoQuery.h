#pragma once

#include <string>
#include <vector>

#include "online/Backend.h"
#include "online/facebook/FacebookFriendData.h"

namespace ZDPlayfab {

/// Questions to the backend on behalf of the logged-in player. Nothing is stored.
class PlayFabInfoQuery {
public:
    using Friends = std::vector<platform::FriendRecord>;

    /// In UTC.
    static void GetServerTime(engine::Callback<engine::DateTime> onResult, BackendErrorAction onError);
    /// With their display names, avatar links and Facebook identities.
    static void GetPlayfabFriends(engine::Callback<const Friends&> onResult, BackendErrorAction onError);
    /// A friend who has no Facebook identity counts as not found.
    static void GetFriendFacebookFriendDataByPlayfabId(const std::string& playfabId,
                                                       engine::Callback<const FacebookFriendData&> onResult,
                                                       BackendErrorAction onFailure);
};

}  // namespace ZDPlayfab
