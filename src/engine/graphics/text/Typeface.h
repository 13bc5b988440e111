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
    /// What is set as one: a character or, in a script whose letters join, a word.
    struct Glyph {
        Typeface* face = nullptr;
        std::string_view text;
    };

    /// Opened at its first use in a run.
    static Typeface& Of(Font font);

    Typeface(std::unique_ptr<FontFile> file, bool joinsLetters)
        : file_(std::move(file)), capHeight_(file_->CapHeight()), joinsLetters_(joinsLetters) {}

    float CapHeight() const { return capHeight_; }
    bool JoinsLetters() const { return joinsLetters_; }

    /// A character as it can be shown: in this font, or else in that of the figures, or else as a question mark.
    Glyph Find(char32_t character, std::string_view bytes);
    float Advance(std::string_view glyph);
    float Kerning(std::string_view left, std::string_view right);
    std::shared_ptr<const GlyphMask> Mask(std::string_view glyph, int emPixels);

private:
    template <class Measure>
    float Remembered(ContentKey key, Measure measure);

    std::unique_ptr<FontFile> file_;
    float capHeight_;
    bool joinsLetters_;
    std::unordered_map<ContentKey, float> measures_;
    LruCache<GlyphMask> masks_;
};

}  // namespace engine
