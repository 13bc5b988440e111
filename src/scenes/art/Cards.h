#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"

namespace art {

/// The cuts of the deck. Each may be shown larger or smaller, and stretched by a few percent.
enum class CardShape {
    /// A main hand's card.
    Portrait,
    /// A cell of the reels.
    Square,
    /// For hands that lie in full-width rows.
    Wide,
    /// Rank over suit and nothing else, for the hands that are too small for a picture.
    Small,
};

constexpr engine::Vec2 CardSize(CardShape shape) {
    constexpr engine::Vec2 kSizes[] = {{270, 370}, {251, 245}, {266, 200}, {88, 125}};
    return kSizes[static_cast<int>(shape)];
}

/// Throws for a number that is no card code.
engine::Sprite CardFace(int code, CardShape shape);
/// Every face, indexed by card code.
std::vector<engine::Sprite> CardFaces(CardShape shape);

/// How far the hold and win frames reach beyond their card on every side.
inline constexpr float kCardFrameMargin = 16;
/// A glowing gold rim for a held card. It stretches.
engine::Sprite HoldFrame();
/// The same in white, to be tinted with the colour of a payline or a hand.
engine::Sprite WinFrame();

}  // namespace art
