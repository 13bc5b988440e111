#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "state/SavedPrefKey.h"

/// The further device-local keys, each of which belongs to one feature.
struct SettingKeys {
    static constexpr const char* kLastSaved = "LastSaved";
    static constexpr const char* kLastUploadedDataVersion = "LastUploadedDataVersionSaveKey";
    /// The latest save time that an upload of this device may have left in the cloud.
    static constexpr const char* kLatestSent = "LatestSentSaveKey";
    /// Stored for as long as the device's save and the cloud's may be two different games.
    static constexpr const char* kMergeDue = "MergeDueSaveKey";

    static constexpr const char* kPlayFabId = "PlayFabIdSavedPrefKey";
    static constexpr const char* kPlayFabEntityId = "PlayFabEntityIdSavedPrefKey";
    static constexpr const char* kPlayFabDisplayName = "PlayFabDisplayNameSavedPrefKey";
    static constexpr const char* kPlayFabAvatarId = "PlayFabAvatarIdSavedPrefKey";
    static constexpr const char* kPlayFabFrameId = "PlayFabFrameIdSavedPrefKey";

    static constexpr const char* kUtcOffset = "utcOffsetKey";
    /// Left by early versions, and read once by a migration.
    static constexpr const char* kLegacyHasMadePurchase = "hasMadePurchase";

    static constexpr const char* kNextGiftAmountCoins = "nextGiftAmountCoins";
    static constexpr const char* kReceivedGiftsCount = "receivedGiftsCount";
    static constexpr const char* kSecondsToWait = "secondsToWait";
    static constexpr const char* kTimeLastRewardAd = "timeLastRewardAd";
    static constexpr const char* kHasToTrackNotificationEvent = "hasToTrackNotificationEvent";

    static constexpr const char* kLastTimeUserGotCoinsFromFB = "lastTimeUserGotCoinsFromFB";

    static constexpr const char* kOwedPurchases = "owedPurchases";
    /// Stored from the payment of a purchase until its coins are in the cloud save.
    static constexpr const char* kPurchaseNotUploaded = "purchaseNotUploaded";
    static constexpr const char* kUnclaimedGift = "unclaimedGift";
    static constexpr const char* kUndeletedGift = "undeletedGift";
};

enum class SettingType { Int, Float, Text };

/// Every key table of the game, the synced one among them.
std::span<const SavedPrefTable> SavedPrefTables();

/// The type in which the game stores `key`; none for a key that is not one of its stored settings.
std::optional<SettingType> TypeOfSetting(std::string_view key);
