#pragma once

#include <span>

/// What a key, or a whole table of keys, can be marked with. Markers combine with `|`.
enum SavedPrefMarker : unsigned {
    /// On a table: its keys make up the cloud save.
    SyncSavedPrefsAttribute = 1 << 0,
    IntSavedPrefAttribute = 1 << 1,
    StringSavedPrefAttribute = 1 << 2,
    FloatSavedPrefAttribute = 1 << 3,
    /// The key keeps its local value when a conflict is resolved with the cloud's copy.
    ConflictResolutionUseLocal = 1 << 4,
    /// The key is of interest to a developer's key viewer.
    ShowInSavedPrefsKeysTesterAttribute = 1 << 5,
};

/// One row of a key table.
struct SavedPrefKey {
    const char* name;
    unsigned markers;

    constexpr bool Has(SavedPrefMarker marker) const { return (markers & marker) != 0; }
};

/// The keys of one table, in the order of their declaration.
struct SavedPrefTable {
    std::span<const SavedPrefKey> keys;
    unsigned markers = 0;

    constexpr bool Has(SavedPrefMarker marker) const { return (markers & marker) != 0; }
};

// The two forms of a key whose text is its name.
#define SAVED_PREF_CONSTANT(name, markers) static constexpr const char* name = #name;
#define SAVED_PREF_ROW(name, markers) {name, markers},
