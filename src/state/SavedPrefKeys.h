/*
 * Declares the keys of the synced settings by expanding one macro list twice inside a struct: the
 * first pass gives a string constant for each key, for code that reads or writes a setting, and
 * the second gives the rows of a table that can be walked. The preprocessor turns the names into
 * text, so renaming an entry also renames the stored setting, and a value saved under the old text
 * is not found under the new one. The list macro is undefined at the end, so it cannot be expanded
 * by a file that includes this one.
 */
#pragma once

#include "state/SavedPrefKey.h"

// One list gives both the constants and the table, so that a key cannot be left out of the cloud save.
// Its order is the order of the saved text.
#define SYNCED_KEYS(KEY)                                         \
    KEY(ACCOUNT_DELETED, StringSavedPrefAttribute)               \
    KEY(LOCAL_PURCHASE_SEGMENT, StringSavedPrefAttribute)        \
    KEY(USER_COUNTRY, StringSavedPrefAttribute)                  \
    KEY(COINS, StringSavedPrefAttribute)                         \
    KEY(CREDIT_VALUE, StringSavedPrefAttribute)                  \
    KEY(CREDIT_ID, IntSavedPrefAttribute)                        \
    KEY(BET_INDEX, IntSavedPrefAttribute)                        \
    KEY(HAS_SEEN_BUBBLEPOPUP, IntSavedPrefAttribute)             \
    KEY(SESSION_COUNT, IntSavedPrefAttribute)                    \
    KEY(SELECTED_GAME_SPEED, IntSavedPrefAttribute)              \
    KEY(SELECTED_GAME_SPEED_MULTI, IntSavedPrefAttribute)        \
    KEY(DO_DEBUG_DEAL, IntSavedPrefAttribute)                    \
    KEY(OPTIONS_SOUND_ENABLED, IntSavedPrefAttribute)            \
    KEY(OPTIONS_AMBIENT_ENABLED, IntSavedPrefAttribute)          \
    KEY(OPTIONS_NOTIFICATIONS_ENABLED, IntSavedPrefAttribute)    \
    KEY(OPTIONS_DEBUG_DEAL_ENABLED, IntSavedPrefAttribute)       \
    KEY(REGISTERED_NOTIFICATIONS, StringSavedPrefAttribute)      \
    KEY(APP_STARTS, IntSavedPrefAttribute)                       \
    KEY(HANDS_PLAYED, IntSavedPrefAttribute)                     \
    KEY(HIDE_FI_INFO_BUBBLE, IntSavedPrefAttribute)              \
    KEY(LAST_TIME_SPECIAL_DEAL, StringSavedPrefAttribute)        \
    KEY(HAS_SEEN_STARTER_DEAL, IntSavedPrefAttribute)            \
    KEY(LAST_ACTIVE_DEAL, StringSavedPrefAttribute)              \
    KEY(HAS_MADE_PURCHASE, IntSavedPrefAttribute)                \
    KEY(HAS_PURCHASED_LAST_DEAL, IntSavedPrefAttribute)          \
    KEY(SHOW_SESSION_INTERSTITIAL, IntSavedPrefAttribute)        \
    KEY(SELECTED_BET, IntSavedPrefAttribute)                     \
    KEY(SELECTED_LINES, IntSavedPrefAttribute)                   \
    KEY(HAS_SEEN_RATE_US, IntSavedPrefAttribute)                 \
    KEY(HANDS_UNTIL_RATE_US, IntSavedPrefAttribute)              \
    KEY(DEBUG_DEAL_CARD_1, IntSavedPrefAttribute)                \
    KEY(DEBUG_DEAL_CARD_2, IntSavedPrefAttribute)                \
    KEY(DEBUG_DEAL_CARD_3, IntSavedPrefAttribute)                \
    KEY(DEBUG_DEAL_CARD_4, IntSavedPrefAttribute)                \
    KEY(DEBUG_DEAL_CARD_5, IntSavedPrefAttribute)                \
    KEY(CREDIT_COUNTER_DISPLAYS_CREDITS, IntSavedPrefAttribute)  \
    KEY(DEBUG_SHOW_STARTER_DEAL, IntSavedPrefAttribute)          \
    KEY(DEBUG_SHOW_EXPERT_DEAL, IntSavedPrefAttribute)           \
    KEY(HAS_SEEN_SESSION_INTERSTITIAL, IntSavedPrefAttribute)    \
    KEY(OPTIONS_TRAINER_ACTIVE, IntSavedPrefAttribute)           \
    KEY(OPTIMAL_IN_A_ROW, IntSavedPrefAttribute)                 \
    KEY(OPTIONS_COLOR_THEME, IntSavedPrefAttribute)              \
    KEY(OPTIONS_LEFT_HANDED, IntSavedPrefAttribute)              \
    KEY(HIDE_TRAINER_UI_ZOOM, IntSavedPrefAttribute)             \
    KEY(HAPTIC_DEACTIVE, IntSavedPrefAttribute)                  \
    KEY(USER_EMAIL, StringSavedPrefAttribute)                    \
    KEY(NEXT_LIMITED_AD_TIMER, StringSavedPrefAttribute)         \
    KEY(AD_REWARD, StringSavedPrefAttribute)                     \
    KEY(FIRST_PURCHASE_DONE, IntSavedPrefAttribute)              \
    KEY(FACEBOOK_LOGIN_REWARD_CLAIMED, IntSavedPrefAttribute)    \
    KEY(PLAYER_HAS_PRESSED_ON_MORE, IntSavedPrefAttribute)       \
    KEY(STARTED_IN_1_4, IntSavedPrefAttribute)                   \
    KEY(STARTED_IN_1_5, IntSavedPrefAttribute)                   \
    KEY(GIFT_COUNTDOWN_START_TIME, StringSavedPrefAttribute)     \
    KEY(COIN_GIFT_FIRST_TIMER, IntSavedPrefAttribute)            \
    KEY(LIVE_OPS_PACK_START_DATE, StringSavedPrefAttribute)      \
    KEY(HAS_SEEN_LIVE_OPS_PACK, IntSavedPrefAttribute)           \
    KEY(CURRENT_LIVE_OPS_PACK, StringSavedPrefAttribute)         \
    KEY(SESSION_COUNT_1_7, IntSavedPrefAttribute)                \
    KEY(USER_EU, IntSavedPrefAttribute)                          \
    KEY(GDPR, StringSavedPrefAttribute)                          \
    KEY(BUCKET_MAXED_OUT_TIMESTAMP, StringSavedPrefAttribute)    \
    KEY(BUCKET_NOTIFICATION_TIMESTAMP, StringSavedPrefAttribute) \
    KEY(GOLDEN_BUCKET_VALUE, StringSavedPrefAttribute)           \
    KEY(AD_OFFER_END_TIMESTAMP, StringSavedPrefAttribute)

/// The stored settings that make up the cloud save. Each key's text is its name.
struct SavedPrefKeys {
    // `KEY(COINS, StringSavedPrefAttribute)` becomes a constant `COINS` with the text "COINS"
    // here; this pass drops the markers. The line must stay above the rows, because a row names
    // its constant, and the initializer of a static member sees only the members declared before
    // it. Two entries of one name would declare the same constant twice and fail to compile, so
    // the list cannot hold duplicates. COINS is marked as text although the balance is a number:
    // the marker is about the stored form, not the meaning.
    SYNCED_KEYS(SAVED_PREF_CONSTANT)

    static constexpr SavedPrefKey kKeys[] = {SYNCED_KEYS(SAVED_PREF_ROW)};
    // The span points at `kKeys`, which has static storage, so a copy of this table stays valid
    // for the whole run and shares the rows. The sync marker sits on the table and not on its
    // rows: the row of COINS is {"COINS", 4}, with the text marker alone. Whoever walks the tables
    // for the cloud save therefore has to test the table. For ACCOUNT_DELETED the row says text
    // while `TypeOfSetting` answers integer.
    static constexpr SavedPrefTable kTable{kKeys, SyncSavedPrefsAttribute};
};

#undef SYNCED_KEYS
