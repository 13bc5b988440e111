#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of a script, checked and taken apart.
struct ScriptCommand {
    enum class Verb { Tap, See, Wait, Clock, Back, Pause, Resume, Offline, Online, Print, Expect, List, Shot, Random };

    Verb verb;
    /// The name, text, key or file that the verb is about.
    std::string subject;
    /// What `expect` expects.
    std::string value;
    double number = 0;
    /// The line's number and text, for messages.
    std::string origin;
};

/// Throws an error that names the first line that is not a command.
std::vector<ScriptCommand> ParseScript(std::string_view text, int firstLineNumber = 1);

/// The commands, for `--help`.
std::string DescribeScriptCommands();
