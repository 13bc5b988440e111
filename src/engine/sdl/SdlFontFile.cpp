#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/graphics/text/FontFile.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

using FontPointer = SdlPointer<TTF_Font, TTF_CloseFont>;

/// SDL measures in whole pixels, so it is asked about very large letters.
constexpr int kMeasuringEm = 2048;

struct FontLibrary {
    FontLibrary() {
        if (TTF_Init() != 0) throw SdlError("Cannot start the font library");
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() { TTF_Quit(); }
};

FontPointer OpenFont(const std::filesystem::path& file) {
    FontPointer font(TTF_OpenFont(file.c_str(), kMeasuringEm));
    if (!font) throw SdlError("Cannot read the font " + file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// SDL tells neither where the pen starts nor where it ends, only how far the ink reaches. So a text is set between
/// em spaces, which no swash crosses and no letter is kerned against.
std::string Padded(std::string_view text) {
    return fmt::format("\u2003{}\u2003", text);
}

int WidthOf(TTF_Font& font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(&font, text.c_str(), &width, nullptr);
    return width;
}

/// The inked part of a surface of one byte a pixel, in which the pen stood at `pen` and `baseline` rows from the top.
GlyphMask CutMask(const SDL_Surface& surface, int pen, int baseline) {
    const auto row = [&](int y) {
        return static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{baseline - 1 - y} * surface.pitch + pen;
    };
    GlyphMask mask;
    for (int y = baseline - surface.h; y < baseline; ++y) {
        int left = -pen;
        int right = surface.w - pen;
        while (left < right && row(y)[left] == 0) ++left;
        while (left < right && row(y)[right - 1] == 0) --right;
        if (left < right) mask.box = mask.box.JoinedWith({left, y, right, y + 1});
    }
    mask.coverage.reserve(static_cast<std::size_t>(mask.box.Width()) * mask.box.Height());
    for (int y = mask.box.bottom; y < mask.box.top; ++y) {
        mask.coverage.insert(mask.coverage.end(), row(y) + mask.box.left, row(y) + mask.box.right);
    }
    return mask;
}

class SdlFontFile final : public FontFile {
public:
    explicit SdlFontFile(const std::filesystem::path& file) : measuring_(OpenFont(file)), drawing_(OpenFont(file)) {}

    bool Has(char32_t character) override { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }

    float CapHeight() override {
        int top = 0;
        TTF_GlyphMetrics32(measuring_.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
        return InEms(top);
    }

    float Advance(std::string_view text) override { return InEms(WidthOf(*measuring_, Padded(text)) - padding_); }

    GlyphMask Render(std::string_view text, int emPixels) override {
        if (std::exchange(drawingEm_, emPixels) != emPixels) TTF_SetFontSize(drawing_.get(), emPixels);
        const SurfacePointer surface(
            TTF_RenderUTF8_Shaded(drawing_.get(), Padded(text).c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface) return {};
        // Accents can make the surface grow upwards, so the baseline is found from its foot.
        const int descent = TTF_FontHeight(drawing_.get()) - TTF_FontAscent(drawing_.get());
        return CutMask(*surface, WidthOf(*drawing_, Padded("")) / 2, surface->h - descent);
    }

private:
    static float InEms(int pixels) { return static_cast<float>(pixels) / kMeasuringEm; }

    FontLibrary library_;
    FontPointer measuring_;
    FontPointer drawing_;
    int padding_ = WidthOf(*measuring_, Padded(""));
    int drawingEm_ = kMeasuringEm;
};

}  // namespace

std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& file) {
    return std::make_unique<SdlFontFile>(file);
}

}  // namespace engine
