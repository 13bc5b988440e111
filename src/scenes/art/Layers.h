#pragma once

#include <string>
#include <vector>

#include "engine/graphics/SpriteLayer.h"

/// What the composed pictures are put together with.
namespace art {

using Layers = std::vector<engine::SpriteLayer>;

/// A sprite in its own shape, `width` wide, turned by `rotation` degrees anticlockwise.
engine::SpriteLayer Piece(const engine::Sprite& sprite, engine::Vec2 position, float width, float rotation = 0);
/// A sprite stretched over `size`.
engine::SpriteLayer Spread(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec2 position = {});
/// One centred line, at most `width` wide.
engine::SpriteLayer Lettering(std::string text, engine::Font font, float size, engine::Color color,
                              engine::Vec2 position, float width);
/// The same in gold, with a dark edge.
engine::SpriteLayer GoldLettering(std::string text, engine::Font font, float size, engine::Vec2 position, float width);

/// How a hand of cards is spread.
struct Fan {
    /// The centre of a card in the middle of the fan.
    engine::Vec2 middle;
    float cardWidth;
    /// From the centre of one card to the next.
    float pitch;
    /// Degrees between neighbours.
    float step;
};

/// Lays portrait cards, each with its shadow, from left to right.
void AddFan(Layers& layers, const std::vector<engine::Sprite>& cards, const Fan& fan);
void AddFan(Layers& layers, const std::vector<int>& codes, const Fan& fan);

/// The sign of a suit, square, shaded from `light` to `dark`.
engine::Sprite SuitSign(int suit, engine::Color light, engine::Color dark);
/// The same in red or black.
engine::Sprite SuitSign(int suit);

/// A piece of art that is drawn in the key blues #2f55d4 and #14226e, in two other colours.
engine::Sprite Lacquered(std::string_view name, engine::Color light, engine::Color dark);

}  // namespace art
