/*
 * Takes a friend's name and id from a backend record, and fetches the picture for that id through
 * PlayFabFacebook.
 */
#include "online/facebook/FacebookFriendData.h"

#include "online/facebook/PlayFabFacebook.h"

FacebookFriendData::FacebookFriendData(const platform::FriendRecord& record) {
    if (!record.FacebookInfo) return;
    UserName = record.FacebookInfo->FullName;
    Id = record.FacebookInfo->FacebookId;
}

void FacebookFriendData::GetProfilePicture(engine::Callback<const engine::Sprite&> onReceived,
                                           BackendErrorAction onError) const {
    // The picture request reports a failure as plain text, which is wrapped here into the error
    // type that onError expects. The lambda holds its own copy of onError, so it does not depend
    // on this call's parameters.
    const auto onFailure = [onError](const std::string& text) {
        onError({platform::BackendErrorCode::FacebookAPIError, text});
    };
    PlayFabFacebook::GetProfilePicture(onReceived, {engine::wholeRun, onFailure}, Id,
                                       FacebookProfileImageSize::Large_200px);
}
