#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Host.h"

namespace engine {

/// One run of the game's loop; there is one at a time. Destroying it quits the game, commits the settings and resets
/// every `Static`.
class Engine {
public:
    struct Options {
        /// An existing folder for the settings and the log.
        std::filesystem::path profile;
        std::uint64_t seed = 0;
        bool logToTerminal = true;
    };

    static Engine& Current();

    Engine(std::unique_ptr<Host> host, const Options& options);
    ~Engine();

    Host& GetHost() const { return *host_; }

    /// Platform answers, input, starts, updates, routines and tweens, late updates, removals, a pending scene load,
    /// the settings' commit, drawing.
    void RunFrame();
    /// Tells the game that it ends, takes its objects down and commits the settings. No frame may follow.
    void Quit();

private:
    void ReleaseRun();

    std::unique_ptr<Host> host_;
    bool hasDrawn_ = false;
};

}  // namespace engine
