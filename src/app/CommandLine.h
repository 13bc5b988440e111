#pragma once

#include <optional>

#include "app/LaunchOptions.h"

/// Reads the program's arguments, and throws a clear error for one that is wrong.
/// Gives nothing when the arguments asked for help, which has then been printed.
std::optional<LaunchOptions> ParseCommandLine(int argc, const char* const* argv);
