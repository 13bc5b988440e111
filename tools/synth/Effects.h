#pragma once

#include <map>
#include <string>

#include "Signal.h"

namespace synth {

/// Every sound effect by its item name, in mono and at the level that it has in the game. The pitched ones are in
/// F major, like the music that they play over.
std::map<std::string, Clip> Effects();

}  // namespace synth
