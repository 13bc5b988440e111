/*
 * Picks the current platform's text for each id when Init runs, so GetString is a plain lookup. A
 * later change of the platform name has no effect until the next Init.
 */
#include "services/PlatformStringManager.h"

#include <stdexcept>

#include "services/CurrentPlatform.h"

engine::Static<PlatformStringManager> PlatformStringManager::instance;

void PlatformStringManager::Init(const PlatformStringConfiguration& configuration) {
    platformStrings_.clear();
    for (const PlatformStringData& data : configuration.stringData) {
        // The editor entry is not given and so copies the iOS text: an Android run keeps
        // stringAndroid, an editor run stringIOS.
        const PerPlatform<std::string> stringsInConfiguration{data.stringIOS, data.stringAndroid, data.stringFireOS};
        if (!platformStrings_.emplace(data.id, stringsInConfiguration.Current()).second) {
            throw std::invalid_argument("stringID " + data.id + " is a duplicate. Check PlatformStringConfiguration.");
        }
    }
}

const std::string& PlatformStringManager::GetString(const std::string& stringID) const {
    const auto found = platformStrings_.find(stringID);
    if (found == platformStrings_.end()) {
        throw std::invalid_argument("stringID " + stringID + " not found. Check PlatformStringConfiguration.");
    }
    // The reference points into the map, and the next Init ends its life by clearing it.
    return found->second;
}
