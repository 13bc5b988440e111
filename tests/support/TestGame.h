#pragma once

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "app/LaunchOptions.h"
#include "support/TestEngine.h"

class App;
class Driver;
struct Phone;

/// The whole game, headless and seeded, driven as a script would drive it. One runs at a time.
///
/// Construction stops before the first scene is built, so that a test can still write settings and prepare stand-ins.
class TestGame : public TestLoop {
public:
    /// A profile and a seed are supplied where the options name none.
    explicit TestGame(LaunchOptions options = {});
    ~TestGame();

    /// Runs script lines: `ASSERT_TRUE(game.Play("tap DealButton\n see GAME OVER"))`.
    [[nodiscard]] testing::AssertionResult Play(std::string_view script);
    /// Whether a visible text contains `text` now.
    bool Sees(std::string_view text) const;
    /// Whether a press on an object of that name would reach it now.
    bool CanTap(std::string_view name) const;

    Phone& GetPhone() const;
    const std::filesystem::path& Profile() const { return options_.profile; }

    /// Quits, and starts again on the same profile, once more stopping before the first scene.
    /// `between` runs while no game does.
    void Restart(const std::function<void()>& between = {});

private:
    void Start();
    void Quit();

    TempFolder folder_;
    LaunchOptions options_;
    std::unique_ptr<App> app_;
    std::unique_ptr<Driver> driver_;
};
