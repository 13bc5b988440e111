#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

struct PlatformStringData {
    std::string id;
    std::string stringIOS;
    std::string stringAndroid;
    std::string stringFireOS;
};

class PlatformStringConfiguration : public engine::Component {
public:
    std::vector<PlatformStringData> stringData;
};

/// Configured texts that differ from platform to platform, such as "storeURL".
class PlatformStringManager {
public:
    static engine::Static<PlatformStringManager> instance;

    /// Throws `std::invalid_argument` at an id that is configured twice.
    void Init(const PlatformStringConfiguration& configuration);
    /// Throws `std::invalid_argument` for an id that is not configured.
    const std::string& GetString(const std::string& stringID) const;

private:
    std::map<std::string, std::string> platformStrings_;
};
