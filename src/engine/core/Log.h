#pragma once

#include <filesystem>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

namespace engine {

/// The game's log: a file of bounded size. Warnings and errors also go to the terminal.
class Log {
public:
    enum class Level { Info, Warning, Error };

    /// Stands in a line for a credential or personal data, which never reach the log.
    static constexpr std::string_view kWithheld = "(withheld)";

    /// Raised with every line.
    static inline Static<Event<Level, std::string_view>> OnLine;

    static void Open(const std::filesystem::path& file, bool echoToTerminal);
    static void Write(Level level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
