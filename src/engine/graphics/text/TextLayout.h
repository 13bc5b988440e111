#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/text/Typeface.h"

namespace engine {

/// A text set in its font and broken into lines. It is measured in ems, so it holds for every size and every screen.
/// The text and the style must outlive it.
class TextLayout {
public:
    static constexpr float kSpriteHeight = 1;
    /// The room on either side of an inline sprite.
    static constexpr float kSpriteMargin = 0.04f;

    /// A glyph, a sprite, or neither for a character that does not show.
    struct Piece {
        char32_t character = 0;
        Typeface::Glyph glyph;
        const Sprite* sprite = nullptr;
        std::optional<Color> color;
        /// Along one endless line.
        float left = 0;
        float right = 0;
    };
    using Line = std::span<const Piece>;

    static float WidthOf(Line line) { return line.empty() ? 0 : line.back().right - line.front().left; }

    /// Broken at its line feeds only.
    TextLayout(std::string_view text, const TextStyle& style);
    TextLayout(const TextLayout&) = delete;

    /// Breaks it anew for a box of `width` units and an em of `size`, if the style wraps and the box has a width.
    void Wrap(float width, float size);
    /// Wraps and shrinks it for the box as the style asks, and returns the size of the em. A side of 0 is no limit.
    float FitInto(Vec2 box);

    const std::vector<Line>& Lines() const { return lines_; }
    Vec2 Size() const;

private:
    void Break(float widest);

    const TextStyle& style_;
    std::vector<Piece> pieces_;
    std::vector<Line> lines_;
};

}  // namespace engine
