#pragma once

#include <string>

#include "engine/graphics/Sprite.h"
#include "online/Backend.h"
#include "online/facebook/FacebookAppRequestList.h"

/// A friend as Facebook knows them.
struct FacebookFriendData {
    std::string UserName;
    std::string Id;

    FacebookFriendData(std::string id, std::string name) : UserName(std::move(name)), Id(std::move(id)) {}
    explicit FacebookFriendData(const ZDPlayfab::FBUser& user) : FacebookFriendData(user.Id, user.Name) {}
    /// Empty for a friend who has no Facebook identity.
    explicit FacebookFriendData(const platform::FriendRecord& record);

    /// The large one.
    void GetProfilePicture(engine::Callback<const engine::Sprite&> onReceived, BackendErrorAction onError) const;
};
