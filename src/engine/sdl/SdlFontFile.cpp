#include <iterator>
#include <utility>

#include <SDL_ttf.h>

#include "engine/graphics/text/FontFile.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

/// SDL measures in whole pixels, so it is asked about very large letters.
constexpr int kMeasuringEm = 2048;
constexpr Uint16 kNonJoiner = 0x200c;

class SdlFontFile final : public FontFile {
public:
    explicit SdlFontFile(const std::filesystem::path& file) : measuring_(OpenFont(file)), drawing_(OpenFont(file)) {}

    bool Has(char32_t character) override { return TTF_GlyphIsProvided32(measuring_.get(), character) != 0; }
    float Advance(char32_t character) override { return InEms(Measure(*measuring_, character).advance); }
    float CapHeight() override { return InEms(Measure(*measuring_, U'H').box.top); }

    float Kerning(char32_t left, char32_t right) override {
        // Only shaping reads the kerning of these fonts, so a pair is measured together and then apart.
        constexpr char32_t kLastOfOneUnit = 0xffff;
        if (std::max(left, right) > kLastOfOneUnit) return 0;
        const auto first = static_cast<Uint16>(left);
        const auto second = static_cast<Uint16>(right);
        return InEms(ShapedWidth(first, second) - ShapedWidth(first, kNonJoiner) - ShapedWidth(kNonJoiner, second) +
                     bars_);
    }

    GlyphMask Render(char32_t character, int emPixels) override {
        if (std::exchange(drawingEm_, emPixels) != emPixels) TTF_SetFontSize(drawing_.get(), emPixels);
        const SurfacePointer surface(TTF_RenderGlyph32_Blended(drawing_.get(), character, {255, 255, 255, 255}));
        if (!surface) return {};

        // The surface is a line of text, grown to the left and upwards if the glyph needs it.
        const PixelBox ink = Measure(*drawing_, character).box;
        const int pen = std::max(-ink.left, 0);
        const int baseline = surface->h - std::max(TTF_FontAscent(drawing_.get()), ink.top);
        GlyphMask mask{ink.Within({-pen, -baseline, surface->w - pen, surface->h - baseline})};
        if (mask.box.IsEmpty()) return {};
        mask.coverage.reserve(static_cast<std::size_t>(mask.box.Width()) * mask.box.Height());
        for (int y = mask.box.bottom; y < mask.box.top; ++y) {
            const Uint32* row = RowFromBottom(*surface, baseline + y) + pen;
            std::transform(row + mask.box.left, row + mask.box.right, std::back_inserter(mask.coverage), AlphaOf);
        }
        return mask;
    }

private:
    using FontPointer = SdlPointer<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library() {
            if (TTF_Init() != 0) throw SdlError("Cannot start the font library");
        }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    struct Metrics {
        PixelBox box;
        int advance = 0;
    };

    static FontPointer OpenFont(const std::filesystem::path& file) {
        FontPointer font(TTF_OpenFont(file.c_str(), kMeasuringEm));
        if (!font) throw SdlError("Cannot read the font " + file.string());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    static Metrics Measure(TTF_Font& font, char32_t character) {
        Metrics metrics;
        auto& [box, advance] = metrics;
        TTF_GlyphMetrics32(&font, character, &box.left, &box.right, &box.bottom, &box.top, &advance);
        return metrics;
    }

    static float InEms(int pixels) { return static_cast<float>(pixels) / kMeasuringEm; }

    /// Non-joiners keep ligatures from forming, and bars on both sides keep overhanging ink out of the width.
    int ShapedWidth(Uint16 first, Uint16 second) {
        const Uint16 text[] = {'|', '|', kNonJoiner, first, kNonJoiner, second, kNonJoiner, '|', '|', 0};
        int pixels = 0;
        TTF_SizeUNICODE(measuring_.get(), text, &pixels, nullptr);
        return pixels;
    }

    Library library_;
    FontPointer measuring_;
    FontPointer drawing_;
    int bars_ = ShapedWidth(kNonJoiner, kNonJoiner);
    int drawingEm_ = kMeasuringEm;
};

}  // namespace

std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& file) {
    return std::make_unique<SdlFontFile>(file);
}

}  // namespace engine
