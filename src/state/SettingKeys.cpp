/*
 * Gathers the synced keys, the device keys and the feature keys into one constant list of tables,
 * and finds the type of a setting by searching it. The type comes from the markers of the matching
 * row, with one key decided before the search. A new feature key needs a row here as well as its
 * constant, or it counts as unknown.
 */
#include "state/SettingKeys.h"

#include "state/SavedPrefKeys.h"
#include "state/SavedPrefKeysNotSync.h"

namespace {

constexpr SavedPrefKey kFeatureKeys[] = {
    {SettingKeys::kLastSaved, StringSavedPrefAttribute | ShowInSavedPrefsKeysTesterAttribute},
    {SettingKeys::kLastUploadedDataVersion, IntSavedPrefAttribute},
    {SettingKeys::kLatestSent, StringSavedPrefAttribute},
    {SettingKeys::kMergeDue, IntSavedPrefAttribute},
    {SettingKeys::kPlayFabId, StringSavedPrefAttribute | ShowInSavedPrefsKeysTesterAttribute},
    {SettingKeys::kPlayFabEntityId, StringSavedPrefAttribute | ShowInSavedPrefsKeysTesterAttribute},
    {SettingKeys::kPlayFabDisplayName, StringSavedPrefAttribute | ShowInSavedPrefsKeysTesterAttribute},
    {SettingKeys::kPlayFabAvatarId, StringSavedPrefAttribute | ShowInSavedPrefsKeysTesterAttribute},
    {SettingKeys::kPlayFabFrameId, IntSavedPrefAttribute | ShowInSavedPrefsKeysTesterAttribute},
    {SettingKeys::kUtcOffset, StringSavedPrefAttribute},
    {SettingKeys::kLegacyHasMadePurchase, IntSavedPrefAttribute},
    {SettingKeys::kNextGiftAmountCoins, StringSavedPrefAttribute},
    {SettingKeys::kReceivedGiftsCount, IntSavedPrefAttribute},
    {SettingKeys::kSecondsToWait, IntSavedPrefAttribute},
    {SettingKeys::kTimeLastRewardAd, StringSavedPrefAttribute},
    {SettingKeys::kHasToTrackNotificationEvent, IntSavedPrefAttribute},
    {SettingKeys::kLastTimeUserGotCoinsFromFB, StringSavedPrefAttribute},
    {SettingKeys::kOwedPurchases, StringSavedPrefAttribute},
    {SettingKeys::kPurchaseNotUploaded, IntSavedPrefAttribute},
    {SettingKeys::kUnclaimedGift, StringSavedPrefAttribute},
    {SettingKeys::kUndeletedGift, StringSavedPrefAttribute},
};

// The braces around `kFeatureKeys` build a table with no markers, which keeps the feature keys out
// of the cloud save.
constexpr SavedPrefTable kTables[] = {SavedPrefKeys::kTable, SavedPrefKeysNotSync::kTable, {kFeatureKeys}};

// Integer is tested first, and a row without any type marker counts as text.
SettingType MarkedType(const SavedPrefKey& key) {
    if (key.Has(IntSavedPrefAttribute)) return SettingType::Int;
    return key.Has(FloatSavedPrefAttribute) ? SettingType::Float : SettingType::Text;
}

}  // namespace

// The list has static storage, so the span never dangles.
std::span<const SavedPrefTable> SavedPrefTables() {
    return kTables;
}

std::optional<SettingType> TypeOfSetting(std::string_view key) {
    // The cloud save carries this one as a text, but the game stores and reads an integer.
    if (key == SavedPrefKeys::ACCOUNT_DELETED) return SettingType::Int;

    // Compares texts, not pointers. The sign-in token's name has no row, so it ends up with no
    // type.
    for (const SavedPrefTable& table : kTables) {
        for (const SavedPrefKey& row : table.keys) {
            if (key == row.name) return MarkedType(row);
        }
    }
    return std::nullopt;
}
