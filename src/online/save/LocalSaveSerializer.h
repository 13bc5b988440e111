#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Static.h"
#include "engine/scene/Routine.h"
#include "online/save/SaveDictionary.h"
#include "state/SavedPrefKey.h"

namespace ZDPlayfab {

/// Reads the synced settings as texts: the text keys, then the floats, then the integers, each in the order of the key
/// table. A key that was never written is left out.
class LocalSaveSerializer {
public:
    using Keys = std::vector<SavedPrefKey>;
    using OnFinished = engine::Callback<const SaveDictionary&>;

    /// The key table that is marked for the cloud save, found once a run. Throws when none is.
    static const SavedPrefTable& GetSyncPrefsType();
    static Keys GetMembers(SavedPrefMarker marker);

    static SaveDictionary SerializeLocalSave();
    /// The same at one key a frame, so each value is as it was when its turn came.
    static engine::Routine SerializeLocalSaveRoutine(OnFinished onFinished);
    /// Runs that routine so that it outlives scene loads.
    static engine::RoutineHandle SerializeLocalSaveAsync(OnFinished onFinished);

    /// `save` must outlive the routine.
    static engine::Routine AddStrings(Keys keys, SaveDictionary* save) { return Add(std::move(keys), save); }
    static engine::Routine AddFloats(Keys keys, SaveDictionary* save) { return Add(std::move(keys), save); }
    static engine::Routine AddInts(Keys keys, SaveDictionary* save) { return Add(std::move(keys), save); }

private:
    static inline engine::Static<const SavedPrefTable*> cachedSavedPrefType;

    static engine::Routine Add(Keys keys, SaveDictionary* save);
};

}  // namespace ZDPlayfab
