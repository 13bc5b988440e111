#pragma once

#include "engine/graphics/Sprite.h"

namespace kit {

/// The lacquer of a button, a tile or a badge. Green is for the main action, and grey for what cannot be used.
enum Tone { Blue, Green, Red, Gold, Purple, Grey };

/// A piece of the kit's art, which is drawn in blue, in another tone.
engine::Sprite InTone(std::string_view art, Tone tone);

}  // namespace kit
