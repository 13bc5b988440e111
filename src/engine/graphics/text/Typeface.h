#pragma once

#include <memory>
#include <unordered_map>

#include "engine/graphics/TextStyle.h"
#include "engine/graphics/raster/LruCache.h"
#include "engine/graphics/text/FontFile.h"

namespace engine {

/// One of the game's fonts, which remembers what it has measured and drawn. Lengths are in ems.
class Typeface {
public:
    /// A character as it can be shown: in this font, or else in that of the figures, or else as a question mark.
    struct Glyph {
        Typeface* face = nullptr;
        char32_t character = 0;
        float advance = 0;
    };

    /// Opened at its first use in a run.
    static Typeface& Of(Font font);

    explicit Typeface(std::unique_ptr<FontFile> file) : file_(std::move(file)), capHeight_(file_->CapHeight()) {}

    float CapHeight() const { return capHeight_; }
    Glyph Find(char32_t character);
    float Kerning(char32_t left, char32_t right);
    std::shared_ptr<const GlyphMask> Mask(char32_t character, int emPixels);

private:
    std::unique_ptr<FontFile> file_;
    float capHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> kernings_;
    LruCache<GlyphMask> masks_;
};

}  // namespace engine
