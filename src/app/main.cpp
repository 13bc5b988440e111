/*
 * Runs the program: parses the arguments, plays the game and turns any exception into a message
 * and a failing exit code. Play runs a script if there is one, and otherwise runs frames until a
 * window is closed. Headless without a script, it runs a single frame and quits.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/script/Driver.h"
#include "app/script/ScriptReader.h"
#include "engine/core/Application.h"
#include "engine/core/Guard.h"

namespace {

using engine::Application;

void Play(const LaunchOptions& options) {
    std::optional<ScriptReader> script;
    // Opened before the App, so a failure here leaves the profile untouched.
    if (!options.script.empty()) script.emplace(options.script);

    App app(options);
    // Builds the first scene, so that the first command finds one.
    app.RunFrame();
    if (script) {
        Driver driver(app, std::cout);
        // Between commands a window goes on answering, and a headless game stands still, so that its run repeats.
        while (!script->HasEnded() && !Application::IsQuitRequested()) {
            const std::vector<ScriptCommand> commands = script->Next(/*wait=*/options.headless);
            if (commands.empty() && !options.headless) app.RunFrame();
            driver.Run(commands);
        }
    } else if (!options.headless) {
        while (!Application::IsQuitRequested()) app.RunFrame();
    }

    // Quits ahead of App's destructor, so that exceptions caught while quitting are still counted
    // below.
    engine::Engine::Current().Quit();
    if (engine::CaughtExceptionCount() > 0) {
        throw std::runtime_error(std::string("The game threw: ") + engine::LastCaughtException());
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // A request for help gives no options, which counts as success.
        if (const std::optional<LaunchOptions> options = ParseCommandLine(argc, argv)) Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "cardhall: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
