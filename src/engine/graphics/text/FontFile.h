#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual float CapHeight() = 0;
    virtual GlyphMask Render(char32_t character, int emPixels) = 0;
};

}  // namespace engine
