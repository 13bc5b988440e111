#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/graphics/Sprite.h"
#include "platform/backend/BackendRecords.h"
#include "state/SettingKeys.h"

namespace ZDPlayfab {

/// Who the player is on the backend. The ids and the display name are stored on the device; what Facebook says about
/// the player lasts for the run.
class PlayFabUserData {
public:
    static constexpr const char* PlayFabIdSavedPrefKey = SettingKeys::kPlayFabId;
    static constexpr const char* PlayFabEntityIdSavedPrefKey = SettingKeys::kPlayFabEntityId;
    static constexpr const char* PlayFabDisplayNameSavedPrefKey = SettingKeys::kPlayFabDisplayName;
    static constexpr const char* PlayFabAvatarIdSavedPrefKey = SettingKeys::kPlayFabAvatarId;
    static constexpr const char* PlayFabFrameIdSavedPrefKey = SettingKeys::kPlayFabFrameId;

    static inline engine::Static<engine::Event<>> OnDisplayNameChanged;
    static inline engine::Static<engine::Event<>> OnAccountDeleted;

    static inline engine::Static<std::vector<platform::FriendRecord>> FriendsList;
    static inline engine::Static<std::string> FacebookFirstName;
    static inline engine::Static<std::string> FacebookLastName;
    static inline engine::Static<std::string> FacebookID;
    static inline engine::Static<engine::Sprite> FacebookAvatar;
    static inline engine::Static<bool> IsBanned;

    /// The account last logged in on this device; empty before the first login.
    static std::string CurrentPlayfabID();
    static void SetCurrentPlayfabID(std::string_view id);
    /// Whether `previousId` names an account, and another than the current one.
    static bool HasLeftAccount(std::string_view previousId) {
        return !previousId.empty() && previousId != CurrentPlayfabID();
    }
    static std::string CurrentEntityId();
    static void SetCurrentEntityId(std::string_view id);
    /// As the backend last confirmed it.
    static std::string DisplayName();
    static void SetDisplayName(std::string_view name);
    static std::string AvatarId();
    static void SetAvatarId(std::string_view id);
    static int FrameId();
    static void SetFrameId(int id);
    static bool AccountDeleted();
    /// Raises `OnAccountDeleted` each time it is given true.
    static void SetAccountDeleted(bool deleted);

    /// Takes in a login. `onSetDataFinished` runs at once, without waiting for the names.
    static void SetPlayfabData(const platform::LoginResult& loginResult, engine::Callback<> onSetDataFinished = {});
    /// Names an account that has no name yet, after the player's Facebook profile or its id.
    static void SetInitialDisplayName();
    /// The two actions replace those of an update that is still under way.
    static void UpdateDisplayName(const std::string& name, engine::Callback<> success = {},
                                  engine::Callback<> error = {});
    /// "Sam L", or "Sam" where there is no last name.
    static void UpdateDisplayNameWithFacebook(const std::string& firstname, const std::string& lastname);

    /// Asks Facebook for the player's names.
    static void SetFacebookData();
    static void SetFacebookName(const std::string& firstname, const std::string& lastname);
    /// Asks the backend which Facebook profile the account is linked to.
    static void SetFacebookID();
    /// Takes in all that a newly linked Facebook profile tells: its names, its id and a first display name.
    static void OnFacebookLinked();

private:
    static inline engine::Static<engine::Callback<>> UpdateDisplayNameSuccessAction;
    static inline engine::Static<engine::Callback<>> UpdateDisplayNameErrorAction;
};

}  // namespace ZDPlayfab
