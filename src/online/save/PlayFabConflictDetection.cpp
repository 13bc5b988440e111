/*
 * Compares the cloud's save with the device's and names the outcome without changing either.
 * CheckForConflict looks at the data versions first and at the save times only when the cloud is
 * ahead.
 */
#include "online/save/PlayFabConflictDetection.h"

#include "engine/storage/Settings.h"
#include "toolkit/DateParser.h"

using engine::Settings;

namespace ZDPlayfab {
namespace {

/// Two saves this close in time count as the same.
constexpr std::chrono::seconds kTolerance{30};

}  // namespace

ConflictResult PlayFabConflictDetection::CheckForConflict(const CloudAnswer& cloud) {
    // The version is kept in an int setting, and the cast restores those above the int range:
    // 3000000000 is stored as -1294967296 and read back whole.
    const auto known = static_cast<std::uint32_t>(Settings::GetInt(PlayFabDataSync::LastUploadedDataVersionSaveKey));
    if (known == 0) return cloud.DataVersion == 0 ? ConflictResult::LocalAndNoCloud : ConflictResult::UseCloud;
    if (cloud.DataVersion <= known) return ConflictResult::Ignore;

    const auto cloudTime = CloudSaveTime(cloud);
    const auto localTime = LocalSaveTime();
    if (!cloudTime || !localTime) return ConflictResult::Ignore;
    // Reached when the cloud has a newer version. A cloud save 31 seconds older than the local one
    // is a conflict, one 31 seconds newer is taken, and exactly 30 either way is ignored.
    if (*cloudTime - *localTime < -kTolerance) return ConflictResult::Conflict;
    return *cloudTime - *localTime > kTolerance ? ConflictResult::UseCloud : ConflictResult::Ignore;
}

bool PlayFabConflictDetection::MayBeOwnSave(const CloudAnswer& cloud) {
    const auto cloudTime = CloudSaveTime(cloud);
    // An empty optional sorts below any time, so without a readable kLatestSent this is false.
    return cloudTime && cloudTime <= DateParser::TryParse(Settings::GetString(SettingKeys::kLatestSent));
}

std::optional<engine::DateTime> PlayFabConflictDetection::CloudSaveTime(const CloudAnswer& cloud) {
    const auto entry = cloud.Data.find(PlayFabDataSync::LastSavedDictEntryName);
    return entry == cloud.Data.end() ? std::nullopt : DateParser::TryParse(entry->second.Value);
}

std::optional<engine::DateTime> PlayFabConflictDetection::LocalSaveTime() {
    return DateParser::TryParse(Settings::GetString(PlayFabDataSync::LastSavedDictEntryName));
}

}  // namespace ZDPlayfab
