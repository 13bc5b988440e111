#pragma once

#include "state/SavedPrefKey.h"

#define DEVICE_KEYS(KEY)                                 \
    KEY(APPLE_SIGN_IN_USER_ID, StringSavedPrefAttribute) \
    KEY(FACEBOOK_LOGGED, IntSavedPrefAttribute)          \
    KEY(INTERSTITIALS_ENABLED, IntSavedPrefAttribute)    \
    KEY(FIRST_INTERSTITIAL, IntSavedPrefAttribute)       \
    KEY(FROM_GAME_SCREEN, IntSavedPrefAttribute)

/// The stored settings that stay on the device. Each key's text is its name.
struct SavedPrefKeysNotSync {
    DEVICE_KEYS(SAVED_PREF_CONSTANT)

    /// A credential: this names an entry of the secure key store, and never a stored setting.
    static constexpr const char* APPLE_SIGN_ID_TOKEN = "APPLE_SIGN_ID_TOKEN";

    static constexpr SavedPrefKey kKeys[] = {DEVICE_KEYS(SAVED_PREF_ROW)};
    static constexpr SavedPrefTable kTable{kKeys};
};

#undef DEVICE_KEYS
