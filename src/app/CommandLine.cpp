/*
 * Turns the program's arguments into LaunchOptions in two steps. CLI11 first fills the plain
 * fields directly and puts the device, the size and the assignments into local text. Once parsing
 * has succeeded, the helpers above ParseCommandLine convert that text and check it further. Bad
 * input from either step leaves as std::invalid_argument, while a request for help prints it and
 * returns nothing.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/script/Script.h"
#include "toolkit/StringExtension.h"

namespace {

using platform::local::DeviceType;

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// Serves twice: its keys are the names that --device accepts, and its values are what they turn
// into.
const std::map<std::string, DeviceType> kDevices{
    {"android", DeviceType::Android}, {"ios", DeviceType::IOS}, {"fireos", DeviceType::FireOS}};

std::filesystem::path DefaultProfile() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        // An unset variable becomes an empty path. That is not absolute, so unset, empty and
        // relative values are all passed over alike.
        return std::filesystem::path(value ? value : "");
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "velmora-cardhall";
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/velmora-cardhall";
    throw std::invalid_argument("There is no home folder to keep a profile in; name one with --profile");
}

engine::Vec2 ParseSize(const std::string& text) {
    const auto side = [&text](const std::string& digits) {
        // Text that is no number counts as 0, which is below the shortest side and so gets the
        // same error as a bad size.
        const int pixels = StringExtension::TryInt(digits).value_or(0);
        if (pixels >= kShortestSide && pixels <= kLongestSide) return static_cast<float>(pixels);
        throw std::invalid_argument("--size takes WxH, each from " + std::to_string(kShortestSide) + " to " +
                                    std::to_string(kLongestSide) + ", not " + text);
    };
    // Splits at the first x: "1600x900" gives 1600 and 900. Without an x the second side is empty
    // and is refused.
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

std::string ParseCountry(std::string code) {
    // Checks the form alone, not whether such a country exists. The unsigned char matters, as
    // isalpha is undefined for negative values.
    if (code.size() != 2 || !std::ranges::all_of(code, [](unsigned char c) { return std::isalpha(c); })) {
        throw std::invalid_argument("--country takes a two-letter code, not " + code);
    }
    for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
    return code;
}

std::pair<std::string, std::string> ParseAssignment(const std::string& text) {
    // Only the first equals sign splits, so "a=b=c" sets a to "b=c", and "a=" sets it to empty
    // text. The key itself is checked later, by App.
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) throw std::invalid_argument("--set takes KEY=VALUE, not " + text);
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv) {
    LaunchOptions options;
    std::string device = "android";
    std::string size = "1600x900";
    std::vector<std::string> assignments;

    CLI::App line("Velmora Cardhall: free-to-play video poker.", "cardhall");
    const auto option = [&line](const char* name, const char* valueName, auto& value, const char* help) {
        return line.add_option(name, value, help)->option_text(valueName);
    };
    option("--profile", "DIR", options.profile, "The folder of one installation (default: in the XDG data folder)");
    option("--backend", "FILE|URL", options.backend, "A shared backend file or a hosted backend (default: embedded)");
    option("--device", "NAME", device, "android (default), ios or fireos")->check(CLI::IsMember(kDevices));
    option("--size", "WxH", size, "The screen, in pixels (default: 1600x900)");
    option("--country", "CC", options.country, "Where the phone is (default: US)");
    line.add_flag("--offline", options.offline, "Start without a connection");
    // A list option would otherwise also swallow the arguments that follow it; this way each
    // assignment needs its own --set.
    option("--set", "KEY=VALUE", assignments, "Write a stored setting before the first scene")->allow_extra_args(false);
    option("--seed", "N", options.seed, "Deal the same cards every time");
    line.add_flag("--headless", options.headless, "No window and no sound, as fast as the processor allows");
    option("--script", "FILE|-", options.script, "Play these commands, one a line, and then quit");
    line.footer(DescribeScriptCommands());

    try {
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first.
        std::cout << line.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(std::string(error.what()) + " (see --help)");
    }

    // Looked up only when needed, so a machine without a home folder can still run with --profile.
    if (options.profile.empty()) options.profile = DefaultProfile();
    // Cannot miss: the default is a key of the map, and the parser has refused other names.
    options.device = kDevices.at(device);
    options.size = ParseSize(size);
    options.country = ParseCountry(options.country);
    // Keeps the order of the command line, in which App writes them, so the last --set of a key
    // wins.
    std::ranges::transform(assignments, std::back_inserter(options.settings), ParseAssignment);
    return options;
}
