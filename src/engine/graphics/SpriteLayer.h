#pragma once

#include <string>

#include "engine/graphics/TextStyle.h"

namespace engine {

/// One piece of a composed sprite: another sprite, or else a text.
struct SpriteLayer {
    Sprite sprite;
    std::string text;
    TextStyle style;
    /// From the centre of the sheet to the centre of this piece.
    Vec2 position;
    Vec2 size;
    Color color;
    /// Degrees anticlockwise about the piece's centre.
    float rotation = 0;
};

}  // namespace engine
