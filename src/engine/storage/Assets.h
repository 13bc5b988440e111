#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The files in assets/ beside the program. Reading one that is missing or malformed throws an error that names it.
class Assets {
public:
    static std::filesystem::path Path(std::string_view name);
    static std::string Read(std::string_view name);
    /// config/<name>.json, parsed once a run.
    static const nlohmann::json& Config(std::string_view name);

    /// Throws unless every file of the build's manifest is there, so that the game fails at launch and not mid-hand.
    static void Verify();
};

}  // namespace engine
