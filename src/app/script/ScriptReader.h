#pragma once

#include <string>
#include <vector>

#include "app/script/Script.h"

/// Reads a script from a file, or from standard input for "-". It reads and checks as far ahead as it can, so a script
/// that is there whole is refused before it has changed anything, and one that is typed is played as it comes.
class ScriptReader {
public:
    /// Throws for a file that cannot be read, or a bad line among those that are there already.
    explicit ScriptReader(const std::string& file);

    /// The commands that have come since the last call. With `wait`, it first waits for more input if there are none.
    std::vector<ScriptCommand> Next(bool wait);
    bool HasEnded() const { return ended_ && commands_.empty(); }

private:
    void ReadAhead(int waitMilliseconds);

    std::vector<ScriptCommand> commands_;
    std::string unfinishedLine_;
    int nextLineNumber_ = 1;
    bool ended_ = false;
};
