/*
 * Sends each line to the file if one is open, to stderr if it is a warning or an error, and then
 * to the listeners of OnLine. Before Open is called there is no file, but the terminal already
 * gets its share.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <optional>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace engine {
namespace {

// With one older file kept, the log takes about 2 MiB at most.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;
/// A line can quote outside data, which has no bound of its own.
constexpr std::size_t kMaxLineBytes = 4096;

struct Outputs {
    std::optional<spdlog::logger> file;
    bool terminal = true;
};
Static<Outputs> outputs;

}  // namespace

void Log::Open(const std::filesystem::path& file, bool echoToTerminal) {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, kOlderFilesKept);
    spdlog::logger& logger = outputs->file.emplace("game", std::move(sink));
    logger.set_pattern("%Y-%m-%d %T.%e %l: %v");
    logger.flush_on(spdlog::level::info);
    outputs->terminal = echoToTerminal;
}

void Log::Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enum.
    static constexpr std::array kFileLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

    // The cut comes first, so that all three outputs get the same bounded line.
    line = line.substr(0, kMaxLineBytes);
    if (outputs->file) outputs->file->log(kFileLevels[static_cast<std::size_t>(level)], line);
    if (outputs->terminal && level != Level::Info) {
        const char* kind = level == Level::Warning ? "warning" : "error";
        // A string view need not end in a zero, so its length is passed along.
        std::fprintf(stderr, "%s: %.*s\n", kind, static_cast<int>(line.size()), line.data());
    }
    OnLine->Raise(level, line);
}

}  // namespace engine
