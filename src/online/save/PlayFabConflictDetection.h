#pragma once

#include <optional>

#include "online/save/PlayFabDataSync.h"

namespace ZDPlayfab {

enum class ConflictResult { UseCloud, Conflict, Ignore, LocalAndNoCloud };

/// Decides between the cloud's save and the device's, by the account's data version and the two save times.
class PlayFabConflictDetection {
public:
    static ConflictResult CheckForConflict(const CloudAnswer& cloud);
    /// Whether this device may have sent the cloud's save itself. Once its clock has been set back, such a save looks
    /// newer than all that was played since.
    static bool MayBeOwnSave(const CloudAnswer& cloud);

    /// Each is none where it is missing or unreadable.
    static std::optional<engine::DateTime> CloudSaveTime(const CloudAnswer& cloud);
    static std::optional<engine::DateTime> LocalSaveTime();
};

}  // namespace ZDPlayfab
