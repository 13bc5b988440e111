/*
 * Asks the backend for the time and for the player's friends, and passes the answer to the
 * caller's result callback or an error to its error action. The friends query sends two list
 * requests, the second only after the first has succeeded, and joins the answers by PlayFab id.
 * The lookup of one friend runs that whole query and picks from its result.
 */
#include "online/account/PlayFabInfoQuery.h"

#include <algorithm>

using engine::wholeRun;
using platform::FriendRecord;
using platform::FriendsResult;

namespace ZDPlayfab {
namespace {

/// None also for someone who is not among the friends.
std::optional<platform::FacebookIdentity> FacebookIdentityOf(const std::string& playfabId,
                                                             const PlayFabInfoQuery::Friends& friends) {
    const auto match = std::ranges::find(friends, playfabId, &FriendRecord::FriendPlayFabId);
    return match == friends.end() ? std::nullopt : match->FacebookInfo;
}

}  // namespace

void PlayFabInfoQuery::GetServerTime(engine::Callback<engine::DateTime> onResult, BackendErrorAction onError) {
    Backend().GetTime({wholeRun, [onResult](const platform::TimeResult& result) { onResult(result.Time); }}, onError);
}

void PlayFabInfoQuery::GetPlayfabFriends(engine::Callback<const Friends&> onResult, BackendErrorAction onError) {
    // The backend gives either profiles or Facebook identities, so it is asked twice.
    const auto onProfiles = [onResult, onError](const FriendsResult& profiles) {
        // The profile list is copied into the lambda, because the second answer may come after the
        // reference to the first has ended. The lambda is mutable so that the loop can fill in
        // that copy.
        const auto onIdentities = [onResult, friends = profiles.Friends](const FriendsResult& identities) mutable {
            for (FriendRecord& record : friends) {
                // A friend in the first answer but not in the second ends up with no identity, and
                // one who is only in the second is dropped.
                record.FacebookInfo = FacebookIdentityOf(record.FriendPlayFabId, identities.Friends);
            }
            onResult(friends);
        };
        Backend().GetFriendsList(std::nullopt, {wholeRun, onIdentities}, onError);
    };
    const platform::ProfileConstraints constraints{.ShowDisplayName = true, .ShowAvatarUrl = true};
    Backend().GetFriendsList(constraints, {wholeRun, onProfiles}, onError);
}

void PlayFabInfoQuery::GetFriendFacebookFriendDataByPlayfabId(const std::string& playfabId,
                                                              engine::Callback<const FacebookFriendData&> onResult,
                                                              BackendErrorAction onFailure) {
    // Capturing by value copies the id, so the caller's string need not last until the list
    // arrives.
    const auto onFriends = [=](const Friends& friends) {
        if (const auto identity = FacebookIdentityOf(playfabId, friends)) {
            return onResult({identity->FacebookId, identity->FullName});
        }
        onFailure({platform::BackendErrorCode::AccountNotFound, "Could not find Friend with playfabId " + playfabId});
    };
    GetPlayfabFriends({wholeRun, onFriends}, onFailure);
}

}  // namespace ZDPlayfab
