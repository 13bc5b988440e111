/*
 * Reads whole files from the assets folder and keeps parsed configs in a map for the rest of the
 * run. Verify walks the manifest and sends entries under config/ through Config, which fills that
 * map early.
 */
#include "engine/storage/Assets.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

Static<std::map<std::string, nlohmann::json, std::less<>>> configs;

[[noreturn]] void ThrowMissing(std::string_view name) {
    throw std::runtime_error("Missing asset: " + Assets::Path(name).string());
}

}  // namespace

fs::path Assets::Path(std::string_view name) {
    // The link names the running executable, so the working directory does not matter. It is
    // resolved on the first call only.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

std::string Assets::Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) ThrowMissing(name);
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

const nlohmann::json& Assets::Config(std::string_view name) {
    if (const auto known = configs->find(name); known != configs->end()) return known->second;

    const std::string file = "config/" + std::string(name) + ".json";
    try {
        // Parsing comes before the insertion, so a malformed file leaves no entry. Map nodes stay
        // put, so references given out earlier survive later insertions.
        return configs->emplace(name, nlohmann::json::parse(Read(file))).first->second;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("Malformed asset " + Path(file).string() + ": " + error.what());
    }
}

void Assets::Verify() {
    std::istringstream manifest(Read("manifest.txt"));
    for (std::string name; std::getline(manifest, name);) {
        if (!fs::is_regular_file(Path(name))) ThrowMissing(name);
        // "config/table.json" becomes "table", the form that Config takes.
        if (name.starts_with("config/")) Config(fs::path(name).stem().string());
    }
}

}  // namespace engine
