/*
 * Collects the settings marked for the cloud save into a SaveDictionary of texts. GetMembers picks
 * the keys of one type from the table that GetSyncPrefsType finds, and AddIfStored turns each
 * value into text. SerializeLocalSave does this in one go and SerializeLocalSaveRoutine spreads it
 * over frames; both go through the types in the same order.
 */
#include "online/save/LocalSaveSerializer.h"

#include <stdexcept>

#include "engine/storage/Settings.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "state/SettingKeys.h"
#include "toolkit/Format.h"
#include "toolkit/RoutineHelper.h"
#include "toolkit/StringExtension.h"

using engine::Settings;

namespace ZDPlayfab {
namespace {

/// The balance is uploaded as the game reads it, so that a damaged one never reaches the cloud.
std::string StoredText(const SavedPrefKey& key) {
    std::string text = Settings::GetString(key.name);
    if (key.name != std::string_view(SavedPrefKeys::COINS)) return text;
    const double coins = GlobalsAccessor::Coins();
    // The stored text is kept as it is while it parses to the balance in use. An unreadable text
    // equals no number, so it is replaced by the formatted balance.
    return StringExtension::TryDouble(text) == coins ? text : Format::General(coins);
}

/// False for a key that was never written.
bool AddIfStored(const SavedPrefKey& key, SaveDictionary& save) {
    // Without this check a key that was never written would enter the save with a default value,
    // as if the player had set it.
    if (!Settings::HasKey(key.name)) return false;
    if (key.Has(IntSavedPrefAttribute)) {
        save.Add(key.name, std::to_string(Settings::GetInt(key.name)));
    } else if (key.Has(FloatSavedPrefAttribute)) {
        save.Add(key.name, Format::General(Settings::GetFloat(key.name)));
    } else {
        save.Add(key.name, StoredText(key));
    }
    return true;
}

}  // namespace

const SavedPrefTable& LocalSaveSerializer::GetSyncPrefsType() {
    if (*cachedSavedPrefType) return **cachedSavedPrefType;
    for (const SavedPrefTable& table : SavedPrefTables()) {
        if (!table.Has(SyncSavedPrefsAttribute)) continue;
        // Keeps a pointer for the rest of the run, so the tables must not move or be destroyed.
        // The first marked table wins.
        cachedSavedPrefType = &table;
        return table;
    }
    throw std::logic_error("Could not find any class with the SyncSavedPrefsAttribute Attribute.");
}

LocalSaveSerializer::Keys LocalSaveSerializer::GetMembers(SavedPrefMarker marker) {
    Keys keys;
    for (const SavedPrefKey& key : GetSyncPrefsType().keys) {
        if (key.Has(marker)) keys.push_back(key);
    }
    return keys;
}

SaveDictionary LocalSaveSerializer::SerializeLocalSave() {
    SaveDictionary save;
    for (const SavedPrefMarker type : {StringSavedPrefAttribute, FloatSavedPrefAttribute, IntSavedPrefAttribute}) {
        for (const SavedPrefKey& key : GetMembers(type)) AddIfStored(key, save);
    }
    return save;
}

// The dictionary lives in this routine's frame while the three steps fill it through a pointer, so
// each must be awaited before the next. The receiver gets a reference that ends with the routine.
engine::Routine LocalSaveSerializer::SerializeLocalSaveRoutine(OnFinished onFinished) {
    SaveDictionary save;
    co_await AddStrings(GetMembers(StringSavedPrefAttribute), &save);
    co_await AddFloats(GetMembers(FloatSavedPrefAttribute), &save);
    co_await AddInts(GetMembers(IntSavedPrefAttribute), &save);
    onFinished(save);
}

engine::RoutineHandle LocalSaveSerializer::SerializeLocalSaveAsync(OnFinished onFinished) {
    return RoutineHelper::StartGlobalRoutine(SerializeLocalSaveRoutine(std::move(onFinished)));
}

// Takes the keys by value, since a reference could dangle once the routine is suspended.
engine::Routine LocalSaveSerializer::Add(Keys keys, SaveDictionary* save) {
    for (const SavedPrefKey& key : keys) {
        // Waits just after a key that was added: three keys of which one was never written take
        // two frames.
        if (AddIfStored(key, *save)) co_await engine::NextFrame();
    }
}

}  // namespace ZDPlayfab
