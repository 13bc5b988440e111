/*
 * Turns script text into commands, using one table for the words, their verbs, the arguments they
 * take and their help. Each line loses its comment and outer blanks, then its first word picks a
 * table row, and that row decides how the rest is checked. A bad line throws, so a caller gets
 * either all the commands of a text or none.
 */
#include "app/script/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "state/SettingKeys.h"
#include "toolkit/StringExtension.h"

namespace {

using Verb = ScriptCommand::Verb;

// Duration and Shift are both numbers, but only Shift may be negative; Count must be whole as well
// as not negative.
enum class Takes { Nothing, Text, Duration, Shift, Count, Key, KeyAndValue };

struct Form {
    std::string_view word;
    Verb verb;
    Takes takes;
    std::string_view arguments;
    std::string_view help;
};

// Parsing, error messages and help all read these rows, so a command exists once it has a row
// here. The help lists them in this order.
constexpr Form kForms[]{
    {"tap", Verb::Tap, Takes::Text, "NAME", "Wait until that object can be pressed, then press it"},
    {"see", Verb::See, Takes::Text, "TEXT", "Wait until a visible text contains TEXT"},
    {"wait", Verb::Wait, Takes::Duration, "SECONDS", "Let game time pass"},
    {"clock", Verb::Clock, Takes::Shift, "SECONDS", "Move the device's and the local backend's clocks on"},
    {"back", Verb::Back, Takes::Nothing, "", "Press the back key"},
    {"pause", Verb::Pause, Takes::Nothing, "", "Send the app to the background"},
    {"resume", Verb::Resume, Takes::Nothing, "", "Bring it back"},
    {"offline", Verb::Offline, Takes::Nothing, "", "Cut the connection"},
    {"online", Verb::Online, Takes::Nothing, "", "Restore it"},
    {"print", Verb::Print, Takes::Key, "KEY", "Print a stored setting"},
    {"expect", Verb::Expect, Takes::KeyAndValue, "KEY VALUE", "Fail unless a stored setting has that value"},
    {"list", Verb::List, Takes::Nothing, "", "Print the scene, the reachable buttons and the visible texts"},
    {"shot", Verb::Shot, Takes::Text, "FILE", "Write a PNG of the screen"},
    {"random", Verb::Random, Takes::Count, "N", "Make N random inputs"},
};

/// About thirty years, which keeps every date that a script can reach printable.
constexpr double kLargestNumber = 1e9;
constexpr std::string_view kBlanks = " \t\r";

/// Takes the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
    // Expects no blank at the start, or the word would come out empty. "expect coins 20" gives
    // "expect" and leaves "coins 20"; without a blank the whole text is the word and nothing is
    // left.
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = StringExtension::Trim(text.substr(word.size()));
    return word;
}

bool ReadArguments(Takes takes, std::string_view rest, ScriptCommand& command) {
    switch (takes) {
    case Takes::Nothing: return rest.empty();
    case Takes::Text: command.subject = rest; return !rest.empty();
    case Takes::Key:
    case Takes::KeyAndValue:
        // TakeWord shortens `rest`, so the value can only be read after this.
        command.subject = TakeWord(rest);
        command.value = rest;
        // `print` refuses anything after its key, while `expect` with a key alone is accepted and
        // then expects an empty value.
        return !command.subject.empty() && (rest.empty() || takes == Takes::KeyAndValue);
    case Takes::Duration:
    case Takes::Shift:
    case Takes::Count:
        // Text that is no number becomes NAN, for which the comparisons below are false, so it is
        // refused along with numbers out of range. "-5" passes for `clock` but not for `wait`, and
        // "2.5" passes for `wait` but not for `random`.
        command.number = StringExtension::TryDouble(rest).value_or(NAN);
        return std::abs(command.number) <= kLargestNumber && (command.number >= 0 || takes == Takes::Shift) &&
               (takes != Takes::Count || command.number == std::floor(command.number));
    }
    return false;
}

ScriptCommand ParseLine(std::string_view line, int number) {
    // Has to come before TakeWord cuts `line` down, so that messages show the command as it was
    // written.
    ScriptCommand command{.origin = fmt::format("line {}: {}", number, line)};
    const auto refuse = [&command](const std::string& reason) {
        throw std::invalid_argument(command.origin + ": " + reason);
    };

    // TakeWord also removes the word from `line`, which holds only the arguments from here on.
    const Form* form = std::ranges::find(kForms, TakeWord(line), &Form::word);
    // `refuse` always throws, so `form` points to a row in everything that follows.
    if (form == std::end(kForms)) refuse("there is no such command (see --help)");
    command.verb = form->verb;
    if (!ReadArguments(form->takes, line, command)) {
        refuse(fmt::format("{} takes {}", form->word, form->arguments.empty() ? "nothing" : form->arguments));
    }
    const bool namesKey = form->takes == Takes::Key || form->takes == Takes::KeyAndValue;
    // Checked while parsing, so a misspelt key is refused before the commands of this text are
    // handed out to be played.
    if (namesKey && !TypeOfSetting(command.subject)) refuse("there is no setting named " + command.subject);
    return command;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text, int firstLineNumber) {
    std::vector<ScriptCommand> commands;
    std::istringstream lines{std::string(text)};
    int number = firstLineNumber;
    // The number goes up for blank and comment lines too, so it matches what an editor shows.
    for (std::string line; std::getline(lines, line); ++number) {
        // A '#' anywhere starts a comment, so no argument can contain one: "see #5" is cut to
        // "see" and refused for lack of a text.
        const std::string_view code = StringExtension::Trim(std::string_view(line).substr(0, line.find('#')));
        if (!code.empty()) commands.push_back(ParseLine(code, number));
    }
    return commands;
}

std::string DescribeScriptCommands() {
    std::string text = "Script commands (# starts a comment):";
    for (const Form& form : kForms) {
        // Word and arguments are joined first and then padded to 28 characters, which lines up the
        // help column.
        text += fmt::format("\n  {:<28}{}", fmt::format("{} {}", form.word, form.arguments), form.help);
    }
    return text;
}
