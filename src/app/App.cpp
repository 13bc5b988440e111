/*
 * Starts one run of the game and ends it. The options are checked and the host is made first; then
 * the members lock the profile, start the engine and build the phone, in that order. The
 * constructor body sets the headless clock and writes the settings before it wires the game and
 * registers the scenes, so that both find them in place. On the way out the engine quits while the
 * phone still exists, and the time is saved for the next headless run.
 */
#include "app/App.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "app/Phone.h"
#include "app/Wiring.h"
#include "engine/core/Clock.h"
#include "engine/sdl/Hosts.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"
#include "scenes/GameScenes.h"
#include "state/SettingKeys.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::Settings;

constexpr const char* kWindowTitle = "Velmora Cardhall";
constexpr const char* kClockAtQuitKey = "clockAtQuit";
constexpr DateTime kFirstSeededRun = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{12};

/// The writing of one `--set`, checked against its key's type.
std::function<void()> PlanSetting(const std::string& key, const std::string& value) {
    // The check happens now and the writing when the returned function is called, so one routine
    // serves both the early check and the later write.
    const std::optional<SettingType> type = TypeOfSetting(key);
    if (!type) throw std::invalid_argument("--set: there is no setting named " + key);

    if (type == SettingType::Text) return [=] { Settings::SetString(key, value); };
    if (const auto number = StringExtension::TryInt(value); number && type == SettingType::Int) {
        return [=] { Settings::SetInt(key, *number); };
    }
    if (const auto number = StringExtension::TryFloat(value); number && type == SettingType::Float) {
        return [=] { Settings::SetFloat(key, *number); };
    }
    throw std::invalid_argument("--set: " + value + " is not a number that " + key + " can hold");
}

std::unique_ptr<engine::Host> CheckAndMakeHost(const LaunchOptions& options) {
    // The returned writers are dropped here, since the engine and the profile are not up yet.
    for (const auto& [key, value] : options.settings) PlanSetting(key, value);
    Phone::CheckBackend(options);
    engine::Assets::Verify();
    return options.headless ? engine::MakeHeadlessHost(options.size)
                            : engine::MakeWindowHost(kWindowTitle, options.size);
}

std::uint64_t UnpredictableSeed() {
    std::random_device source;
    // Each draw gives 32 bits. The first is widened before the shift, because shifting a 32-bit
    // value by 32 is undefined.
    return std::uint64_t{source()} << 32 | source();
}

/// A headless clock outruns the real one, so it carries on from where the profile's last run stopped.
/// With a seed it owes nothing to the real one, and the run repeats exactly.
DateTime HeadlessStart(const LaunchOptions& options, const Phone& phone) {
    const DateTime earliest = options.seed ? kFirstSeededRun : std::chrono::ceil<std::chrono::seconds>(Clock::UtcNow());
    // A missing or unreadable date falls back to the earliest start, and a saved one counts if it
    // is later: saved 12:30 against 12:10 starts at 12:30.
    return std::max(earliest, DateParser::TryParse(phone.database.Get(kClockAtQuitKey)).value_or(earliest));
}

}  // namespace

App::App(const LaunchOptions& options) : App(options, CheckAndMakeHost(options)) {}

App::App(const LaunchOptions& options, std::unique_ptr<engine::Host> host)
    : lock_(options.profile),
      engine_(std::move(host), {options.profile, options.seed.value_or(UnpredictableSeed()), options.logToTerminal}),
      phone_(std::make_unique<Phone>(options)) {
    // Needs the phone, whose database holds the saved time.
    if (options.headless) Clock::Simulate(HeadlessStart(options, *phone_));
    for (const auto& [key, value] : options.settings) PlanSetting(key, value)();
    WireGame();
    RegisterGameScenes();
}

App::~App() {
    engine_.Quit();
    // Guarded, because an exception that leaves a destructor ends the program.
    engine::Guarded(
        [this] { phone_->database.Set(kClockAtQuitKey, Format::Date(Clock::UtcNow() + std::chrono::seconds{1})); });
}
