/*
 * Plays script commands against a running App. Run hands each command to Execute, and whatever
 * lets the game move on does so through Frame, which looks for new exceptions and for a request to
 * quit after each frame. A failure travels up to Run, which puts the command's origin in front of
 * it, while a request to quit silently drops the remaining commands. Random inputs are built from
 * the same commands and taps as written ones.
 */
#include "app/script/Driver.h"

#include <numeric>
#include <ostream>
#include <stdexcept>

#include "app/App.h"
#include "app/Phone.h"
#include "app/script/ScreenSurvey.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/graphics/Screenshot.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"

namespace {

using engine::Application;
using engine::Settings;
using engine::Time;
using Verb = ScriptCommand::Verb;

// Counted on the engine's unscaled clock.
constexpr double kPatienceSeconds = 60;
// Frame times add up with rounding: ten steps of 0.1 make 0.9999999999999999, which without this
// would cost a wait of 1 an extra frame.
constexpr double kTimeTolerance = 1e-6;

/// How a random input is chosen, in percent; the rest are taps.
constexpr int kWaitShare = 20;
constexpr int kBackShare = 3;
constexpr int kPauseShare = 1;
constexpr int kOfflineShare = 1;
// Four times as likely as going offline, so that lost connections do not last. With the other
// shares this leaves 71 in 100 for taps.
constexpr int kOnlineShare = 4;
constexpr double kLongestRandomWait = 2;

/// How likely a button is to get a random tap. With even odds, most taps would go to the shop and few hands would be
/// played, no video would be watched to its end, and the account would soon be deleted.
constexpr int kUsualAppeal = 10;
// The weight of tapping nothing, drawn together with the buttons. A lone button of usual appeal is
// thus tapped 10 times in 15.
constexpr int kAppealOfWaiting = 5;
constexpr std::pair<std::string_view, int> kAppeals[] = {
    {"DealButton", 200},        {"DrawButton", 100}, {"BetMaxButton", 30},  {"CloseButton", 50},
    {"LimitedAdButton", 50},    {"SheetCancel", 2},  {"AddCoinsButton", 3}, {"OptionsButton", 4},
    {"DeleteAccountButton", 5}, {"YesButton", 3},
};

int AppealOf(const ScreenSurvey::Reachable& button) {
    for (const auto& [name, appeal] : kAppeals) {
        if (button.object->name == name) return appeal;
    }
    return kUsualAppeal;
}

/// Unwinds a command when the window is closed under it.
struct QuitRequested {};

}  // namespace

Driver::Driver(App& app, std::ostream& output)
    : app_(app), output_(output), chance_(engine::Random::generator->Fork()) {}

void Driver::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        // Taken afresh for each command, so that it is not blamed for an exception caught earlier.
        exceptionsBefore_ = engine::CaughtExceptionCount();
        try {
            Execute(command);
        } catch (const QuitRequested&) {
            return;
        } catch (const std::exception& error) {
            throw std::runtime_error(command.origin + ": " + error.what());
        }
    }
}

void Driver::Execute(const ScriptCommand& command) {
    const std::string& subject = command.subject;
    // Cases that return run whatever frames they need themselves; those that break share the one
    // at the end.
    switch (command.verb) {
    case Verb::Tap: return Tap(subject);
    case Verb::See: return WaitUntil([&] { return ScreenSurvey::ShowsText(subject); }, "no such text appeared");
    case Verb::Wait: return Wait(command.number);
    case Verb::List: return List();
    case Verb::Shot: return engine::SaveScreenshot(subject);
    case Verb::Print: output_ << subject << '=' << Settings::Describe(subject) << std::endl; return;
    case Verb::Expect:
        if (const std::string value = Settings::Describe(subject); value != command.value) {
            throw std::runtime_error(Settings::HasKey(subject) ? "it is " + value : "it is not set");
        }
        return;
    case Verb::Random:
        // The number may have a fraction, which rounds up: 2.5 makes three inputs.
        for (int i = 0; i < command.number; ++i) MakeRandomInput();
        return;

    // The game gets a frame to notice each of these.
    case Verb::Clock:
        engine::Clock::Advance(std::chrono::round<engine::TimeSpan>(std::chrono::duration<double>(command.number)));
        break;
    case Verb::Back:
        engine::Input::PressBackKey();
        Frame();  // And one more with the key up, or the next press would look like the same one.
        break;
    case Verb::Pause:
    case Verb::Resume: Application::SetPaused(command.verb == Verb::Pause); break;
    case Verb::Offline:
    case Verb::Online: app_.GetPhone().device.online = command.verb == Verb::Online; break;
    }
    Frame();
}

void Driver::Tap(const std::string& name) {
    std::optional<ScreenSurvey::Reachable> button;
    const auto isReachable = [&] {
        if (Application::IsPaused()) return false;
        button = ScreenSurvey::FindButton(name);
        // Scrolling shows its effect after a frame, so the button is looked for again on the next
        // try.
        if (!button) ScreenSurvey::ScrollTo(name);
        return button.has_value();
    };
    WaitUntil(isReachable, "nothing of that name could be pressed");
    // The button is set by now, since WaitUntil returns only once it was found and throws
    // otherwise.
    TapAt(button->point);
}

void Driver::TapAt(engine::Vec2 point) {
    // Press and release both come before the frame, so a whole tap takes one.
    engine::Input::PressPointer(point);
    engine::Input::ReleasePointer(point);
    Frame();
}

void Driver::Wait(double seconds) {
    // A wait of zero or less runs no frame.
    for (const double end = Time::UnscaledElapsed() + seconds; Time::UnscaledElapsed() + kTimeTolerance < end;) Frame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, const char* failure) {
    // The condition is tested before the first frame, so one that already holds costs no time. It
    // is also tested after the last frame, before the deadline can fail it.
    for (const double end = Time::UnscaledElapsed() + kPatienceSeconds; !condition(); Frame()) {
        if (Time::UnscaledElapsed() >= end) throw std::runtime_error(failure);
    }
}

void Driver::List() {
    output_ << "scene: " << engine::Scenes::ActiveName() << '\n';
    for (const auto& button : ScreenSurvey::Buttons()) output_ << "button: " << button.object->name << '\n';
    for (const std::string& text : ScreenSurvey::Texts()) output_ << "text: " << text << '\n';
    // Sends the whole list out at once, for a reader at the other end of a pipe.
    output_.flush();
}

void Driver::MakeRandomInput() {
    int roll = chance_.Range(0, 100);
    // Takes each share off the same roll until it drops below zero, so the order of the calls
    // matters. A roll of 3 is 0 after Back and -1 after Offline, which is then chosen.
    const auto rolled = [&roll](int share) { return (roll -= share) < 0; };

    // The pause below undoes itself, so this is for a game that was paused by an earlier command.
    if (Application::IsPaused()) return Execute({Verb::Resume});
    if (rolled(kBackShare)) return Execute({Verb::Back});
    if (rolled(kOfflineShare)) return Execute({Verb::Offline});
    if (rolled(kOnlineShare)) return Execute({Verb::Online});
    if (rolled(kPauseShare)) {
        Execute({Verb::Pause});
        return Execute({Verb::Resume});
    }
    if (!rolled(kWaitShare)) {
        const auto buttons = ScreenSurvey::Buttons();
        // Rolls again over the summed appeals. With DealButton at 200, a usual button at 10 and
        // waiting at 5 the range is 215: the first 200 values tap Deal, the next 10 the other
        // button, and the last 5 match neither and end in the wait below.
        roll = chance_.Range(
            0, std::transform_reduce(buttons.begin(), buttons.end(), kAppealOfWaiting, std::plus(), AppealOf));
        for (const auto& button : buttons) {
            if (rolled(AppealOf(button))) return TapAt(button.point);
        }
    }
    // Mostly short, so that inputs also land in the middle of things.
    const double share = chance_.Value();
    // Squaring favours small values: a share of 0.5 waits half a second, and 0.1 only 0.02.
    Wait(share * share * kLongestRandomWait);
}

void Driver::Frame() {
    app_.RunFrame();
    // Tested before the request to quit, so an exception in the closing frame is still reported.
    if (engine::CaughtExceptionCount() > exceptionsBefore_) {
        throw std::runtime_error(std::string("the game threw: ") + engine::LastCaughtException());
    }
    if (Application::IsQuitRequested()) throw QuitRequested{};
}
