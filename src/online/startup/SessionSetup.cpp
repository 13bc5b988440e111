/*
 * Prepares the stored settings for a session. It resets the per-run values, then uses the session
 * counters to tell a first run from a later one and fills in what is missing. The counters are
 * raised last, because the decisions before that depend on their old values.
 */
#include "online/startup/SessionSetup.h"

#include <limits>
#include <span>

#include "engine/storage/Settings.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "state/SavedPrefKeysNotSync.h"

using engine::Settings;

namespace {

using Keys = SavedPrefKeys;

struct IntSetting {
    const char* key;
    int value;
};

constexpr int kMediumSpeed = 2;
constexpr int kFastSpeed = 3;
constexpr const char* kFirstCreditValue = "5";

// Written on each call, so whatever an earlier run left in these keys is lost.
constexpr IntSetting kEveryRun[] = {
    {Keys::DO_DEBUG_DEAL, 0},
    {Keys::OPTIONS_DEBUG_DEAL_ENABLED, 0},
    {Keys::SHOW_SESSION_INTERSTITIAL, 1},
    {Keys::HAS_SEEN_SESSION_INTERSTITIAL, 0},
    {Keys::DEBUG_SHOW_STARTER_DEAL, 0},
    {Keys::DEBUG_SHOW_EXPERT_DEAL, 0},
    {SavedPrefKeysNotSync::FROM_GAME_SCREEN, 0},
};

// Stored on a first run only, as writing these later would overwrite the player's own choices.
constexpr IntSetting kFirstRun[] = {
    {Keys::OPTIONS_SOUND_ENABLED, 1}, {Keys::OPTIONS_AMBIENT_ENABLED, 1}, {Keys::OPTIONS_NOTIFICATIONS_ENABLED, 1},
    {Keys::DEBUG_DEAL_CARD_1, 8},     {Keys::DEBUG_DEAL_CARD_2, 9},       {Keys::DEBUG_DEAL_CARD_3, 10},
    {Keys::DEBUG_DEAL_CARD_4, 11},    {Keys::DEBUG_DEAL_CARD_5, 12},      {Keys::SELECTED_GAME_SPEED, kMediumSpeed},
};

void Store(std::span<const IntSetting> settings) {
    for (const auto& [key, value] : settings) Settings::SetInt(key, value);
}

}  // namespace

void SessionSetup::Apply() {
    Store(kEveryRun);

    if (Settings::GetInt(Keys::SESSION_COUNT) == 0) {
        Store(kFirstRun);
        Settings::SetString(Keys::CREDIT_VALUE, kFirstCreditValue);
        GlobalsAccessor::AddCoinsWithEvent(kFirstRunCoins, ChipsEarnedType::Install);
    } else if (Settings::GetInt(Keys::SESSION_COUNT_1_7) == 0 &&
               Settings::GetInt(Keys::SELECTED_GAME_SPEED) == kMediumSpeed) {
        // For players from before version 1.7, once.
        Settings::SetInt(Keys::SELECTED_GAME_SPEED, kFastSpeed);
    }

    // Zero stands for not chosen yet, so a stored choice is kept.
    if (Settings::GetInt(Keys::SELECTED_GAME_SPEED_MULTI) == 0) {
        Settings::SetInt(Keys::SELECTED_GAME_SPEED_MULTI, kMediumSpeed);
    }
    // A player with counts of 12 and 0 leaves with 13 and 1, and the second count then keeps the
    // speed change above from happening again. A new player also leaves with 1 there, and so stays
    // at medium speed.
    for (const char* counter : {Keys::SESSION_COUNT, Keys::SESSION_COUNT_1_7, Keys::APP_STARTS}) {
        const int count = Settings::GetInt(counter);
        // A counter at the largest int stays there, since adding to it would overflow.
        if (count < std::numeric_limits<int>::max()) Settings::SetInt(counter, count + 1);
    }
}
