#pragma once

#include <string>

#include "engine/core/Callback.h"

/// Loads what the backend holds for all players, and hands each value to its user. A value that is missing, or that
/// could not be loaded, leaves the earlier one in force.
class PlayFabTitleDataLoader {
public:
    /// Is given the golden bucket's settings as JSON text, unchecked.
    static inline engine::Static<engine::Callback<const std::string&>> applyBucketSettings;

    /// Calls `OnFinished` whatever the outcome.
    static void GetTitleData(engine::Callback<> OnFinished);
};
