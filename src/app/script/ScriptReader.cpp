/*
 * Gathers input into whole lines and has ParseScript check them, holding back an unfinished line
 * until its rest arrives. A file is read and parsed at once, while standard input is read again
 * whenever Next finds no commands waiting. Once `ended_` is set, nothing more is read.
 */
#include "app/script/ScriptReader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

/// Long enough for the other end of a pipe to get going.
constexpr int kFirstWaitMilliseconds = 100;
constexpr int kWaitForEver = -1;
// 16 MiB, so that endless input cannot fill the memory before anything is played.
constexpr std::size_t kMostReadAhead = 1 << 24;

}  // namespace

ScriptReader::ScriptReader(const std::string& file) {
    if (file == "-") {
        ReadAhead(kFirstWaitMilliseconds);
        return;
    }
    std::ifstream stream(file);
    // Opening a directory as a stream can succeed on some systems, hence the second test.
    if (!stream || std::filesystem::is_directory(file)) throw std::invalid_argument("Cannot read the script " + file);
    commands_ = ParseScript(std::string(std::istreambuf_iterator<char>(stream), {}));
    ended_ = true;
}

std::vector<ScriptCommand> ScriptReader::Next(bool wait) {
    if (commands_.empty() && !ended_) ReadAhead(wait ? kWaitForEver : 0);
    // Leaves the list empty, which HasEnded relies on.
    return std::exchange(commands_, {});
}

void ScriptReader::ReadAhead(int waitMilliseconds) {
    std::string text = std::move(unfinishedLine_);
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (!ended_ && text.size() < kMostReadAhead) {
        // Only the first poll waits; later rounds take what is there already.
        const int ready = poll(&input, 1, std::exchange(waitMilliseconds, 0));
        // A timeout or a signal just ends this round. Any other poll error counts as the end of
        // the input.
        if (ready == 0 || (ready < 0 && errno == EINTR)) break;
        std::array<char, 4096> chunk;
        const ssize_t length = ready > 0 ? read(STDIN_FILENO, chunk.data(), chunk.size()) : 0;
        ended_ = length <= 0;
        if (!ended_) text.append(chunk.data(), static_cast<std::size_t>(length));
    }
    // A single line this long would otherwise stall the reader, as the loop above would never read
    // again.
    if (text.size() >= kMostReadAhead && text.find('\n') == std::string::npos) ended_ = true;

    // "tap A\nsee" gives 6 and keeps "see" for later. Without a line break, npos + 1 wraps to 0
    // and everything is kept. At the end of the input, the last line needs no break.
    const std::size_t whole = ended_ ? text.size() : text.rfind('\n') + 1;
    unfinishedLine_ = text.substr(whole);
    text.resize(whole);
    commands_ = ParseScript(text, nextLineNumber_);
    nextLineNumber_ += static_cast<int>(std::ranges::count(text, '\n'));
}
