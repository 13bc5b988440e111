#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/raster/Pixel.h"

namespace engine {

/// How much of each pixel a glyph covers, the lowest row first.
struct GlyphMask {
    /// From the pen, on the baseline.
    PixelBox box;
    std::vector<std::uint8_t> coverage;

    std::size_t Bytes() const { return sizeof *this + coverage.size(); }
};

/// The outlines and measures of one font, unhinted. Lengths are in ems.
class FontFile {
public:
    /// Throws when the file is not a font.
    static std::unique_ptr<FontFile> Open(const std::filesystem::path& file);

    virtual ~FontFile() = default;

    virtual bool Has(char32_t character) = 0;
    virtual float CapHeight() = 0;
    /// How far the pen moves over some UTF-8, set with the font's kerning and ligatures.
    virtual float Advance(std::string_view text) = 0;
    virtual GlyphMask Render(std::string_view text, int emPixels) = 0;
};

}  // namespace engine
