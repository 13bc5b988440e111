/*
 * Runs the whole app inside the test process and plays script lines on it. Start creates the app,
 * then the driver that works on it, and then begins the recorded run; Quit goes through the same
 * steps in reverse. The options are kept between runs, so a restart uses the same profile and
 * seed.
 */
#include "support/TestGame.h"

#include <iostream>

#include "app/App.h"
#include "app/script/Driver.h"
#include "app/script/ScreenSurvey.h"

TestGame::TestGame(LaunchOptions options) : options_(std::move(options)) {
    // A profile named by the caller is left in place at the end, whereas `folder_` is deleted with
    // this object.
    if (options_.profile.empty()) options_.profile = folder_.Path();
    if (!options_.seed) options_.seed = 1;
    options_.headless = true;
    options_.logToTerminal = false;
    Start();
    // They describe how the player begins, and must not undo what is played before a restart.
    options_.settings.clear();
}

TestGame::~TestGame() {
    Quit();
}

testing::AssertionResult TestGame::Play(std::string_view script) {
    try {
        // Parsing is inside the try, so an exception from it also becomes a failed assertion.
        driver_->Run(ParseScript(script));
        return testing::AssertionSuccess();
    } catch (const std::exception& error) {
        auto failure = testing::AssertionFailure()
                       << error.what() << "\nin " << engine::Scenes::ActiveName() << " with";
        // Lists the buttons and texts on screen at the moment of failure, since a headless run
        // leaves nothing to look at.
        for (const auto& button : ScreenSurvey::Buttons()) failure << ' ' << button.object->name;
        for (const std::string& text : ScreenSurvey::Texts()) failure << " [" << text << ']';
        return failure;
    }
}

bool TestGame::Sees(std::string_view text) const {
    return ScreenSurvey::ShowsText(text);
}

bool TestGame::CanTap(std::string_view name) const {
    return ScreenSurvey::FindButton(name).has_value();
}

Phone& TestGame::GetPhone() const {
    return app_->GetPhone();
}

void TestGame::Restart(const std::function<void()>& between) {
    Quit();
    if (between) between();
    Start();
}

void TestGame::Start() {
    app_ = std::make_unique<App>(options_);
    driver_ = std::make_unique<Driver>(*app_, std::cout);
    BeginRun();
}

void TestGame::Quit() {
    // Covers destruction after `between` threw, when no game is running.
    if (!app_) return;
    EndRun();
    driver_.reset();
    app_.reset();
}
