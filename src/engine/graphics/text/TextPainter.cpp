/*
 * Turns a styled text into a raster, by way of a cache. RasterizeText asks the cache with a key of
 * its inputs; OrderText makes what is missing: it fits the layout into the box, places the pieces
 * on the pixel grid and hands Raster::Order a job that paints them. The job draws sprites, then
 * letters over them, then lays the outline and last the shadow underneath, so that the shadow is
 * also that of the outline. Coordinates are pixels from the centre of the box with y running up,
 * and the area says which part of that plane a bitmap holds.
 */
#include "engine/graphics/text/TextPainter.h"

#include <bit>

#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/raster/RasterCache.h"
#include "engine/graphics/text/TextEffects.h"
#include "engine/graphics/text/TextLayout.h"

namespace engine {
namespace {

/// Glyphs are reduced from masks at least this much finer, which lets them stand between pixels.
constexpr float kMaskFineness = 2.5f;
constexpr int kFinestMask = 512;
constexpr float kLargestEm = 2048;
constexpr PixelBox kLargestSheet = PixelBox().Grown(Bitmap::kMaxSide / 2);

/// A glyph at its place, in pixels from the centre of the box.
struct PlacedGlyph {
    std::shared_ptr<const GlyphMask> mask;
    Vec2 corner;
    /// The size of one pixel of the mask, at most 1.
    Vec2 step;
    float baseline;
    std::optional<Color> color;

    PixelBox Box() const {
        const Vec2 size = ToVec2(mask->box.Width(), mask->box.Height()) * step;
        // The margin keeps positions within the box above 0, where the cast in Share rounds down,
        // and gives the second part of each share a pixel to land in.
        return PixelBox::Nearest({corner.x, corner.y, size.x, size.y}).Grown(2);
    }
};

/// Where the pieces of a text go on the pixel grid.
struct Page {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Quad> sprites;
    PixelBox ink;
    float capHeight = 0;
};

Page PlacePieces(const TextLayout& layout, const TextStyle& style, Vec2 box, Vec2 em) {
    Page page;
    Renderer sprites(kLargestSheet);
    // Baselines and the tops of capitals lie on pixel edges, which is what makes small text crisp.
    const float capEms = Typeface::Of(style.font).CapHeight();
    // With an em of 21 and capitals of 0.7, 14.7 pixels become 15, and the em of the glyphs
    // becomes 15 / 0.7, about 21.4. Only the height is adjusted, as widths have to agree with the
    // layout.
    page.capHeight = std::max(std::round(capEms * em.y), 1.0f);
    const Vec2 glyphEm{em.x, page.capHeight / capEms};
    const float largest = std::max(glyphEm.x, glyphEm.y);
    // An em of 30 asks for 75 pixels and gets a mask of 128; with powers of two, nearby sizes
    // share their masks. At 600 the limit of 512 gives way to 601, because Share needs a step of
    // at most 1.
    const auto fine = static_cast<int>(std::bit_ceil(static_cast<unsigned>(largest * kMaskFineness) + 1));
    const int maskEm = std::max(std::min(fine, kFinestMask), Snap(largest) + 1);
    const Vec2 step = glyphEm / static_cast<float>(maskEm);

    const float lineHeight = style.lineSpacing * em.y;
    const float height = layout.Size().y * em.y;
    // The centre of the first line. In a box 100 high, three lines of 20 aligned at 1 give 0.5 *
    // 40 + 20 = 40, so the line's top meets the box's at 50.
    float middle = (style.alignment.y - 0.5f) * (box.y - height) + (height - lineHeight) / 2;
    for (const TextLayout::Line line : layout.Lines()) {
        const float width = TextLayout::WidthOf(line) * em.x;
        const float start = (style.alignment.x - 0.5f) * (box.x - width) - width / 2;
        const float baseline = std::round(middle - page.capHeight / 2);
        for (const TextLayout::Piece& piece : line) {
            const float pen = start + (piece.left - line.front().left) * em.x;
            if (piece.sprite) {
                const Vec2 natural = piece.sprite->Size();
                const Vec2 scale = em * (TextLayout::kSpriteHeight / natural.y);
                const Vec2 center{pen + (piece.right - piece.left) * em.x / 2, baseline + page.capHeight / 2};
                sprites.Draw(piece.sprite->Rasterize(natural, scale), {.center = center}, kWhite);
                page.ink = page.ink.JoinedWith(PixelBox::Nearest(Rect::Around(center, natural * scale)).Grown(1));
            } else if (piece.glyph.face && piece.character != U' ') {
                auto mask = piece.glyph.face->Mask(piece.glyph.text, maskEm);
                const Vec2 corner = Vec2{pen, baseline} + ToVec2(mask->box.left, mask->box.bottom) * step;
                page.glyphs.push_back({std::move(mask), corner, step, baseline, piece.color});
                page.ink = page.ink.JoinedWith(page.glyphs.back().Box());
            }
        }
        middle -= lineHeight;
    }
    page.sprites = sprites.TakeQuads();
    return page;
}

/// How a pixel of a mask that begins at `from` and is `step` long is shared between two pixels of the page.
struct Share {
    // Needs a start of at least 0 and a step of at most 1. From 3.8 with a step of 0.5, pixel 3
    // gets 0.2 and pixel 4 gets 0.3.
    Share(float from, float step)
        : index(static_cast<int>(from)),
          first(std::min(static_cast<float>(index + 1) - from, step)),
          second(step - first) {}

    // Members are initialised in this order, and each uses those before it.
    int index;
    float first;
    float second;
};

/// The exact area that the glyph covers of each pixel of its box, in 255ths, row by row.
std::vector<float> Cover(const PlacedGlyph& glyph, const PixelBox& box) {
    const int maskWidth = glyph.mask->box.Width();
    const Vec2 offset = glyph.corner - ToVec2(box.left, box.bottom);

    // The axes are independent, so the mask is summed up the page first, at its own width, and
    // then across. At a step of 0.25, sixteen mask pixels of 255 weigh 1/16 each and make 255 on
    // one pixel.
    std::vector<float> rows(static_cast<std::size_t>(maskWidth) * box.Height());
    for (int y = 0; y < glyph.mask->box.Height(); ++y) {
        const Share share(offset.y + static_cast<float>(y) * glyph.step.y, glyph.step.y);
        const std::uint8_t* source = glyph.mask->coverage.data() + y * maskWidth;
        float* lower = rows.data() + share.index * maskWidth;
        for (int x = 0; x < maskWidth; ++x) {
            lower[x] += source[x] * share.first;
            lower[x + maskWidth] += source[x] * share.second;
        }
    }

    std::vector<float> cover(static_cast<std::size_t>(box.Width()) * box.Height());
    for (int x = 0; x < maskWidth; ++x) {
        const Share share(offset.x + static_cast<float>(x) * glyph.step.x, glyph.step.x);
        for (int y = 0; y < box.Height(); ++y) {
            cover[y * box.Width() + share.index] += rows[y * maskWidth + x] * share.first;
            cover[y * box.Width() + share.index + 1] += rows[y * maskWidth + x] * share.second;
        }
    }
    return cover;
}

/// The letters and sprites alone, on a bitmap that stands for `area`.
Bitmap PaintPage(const Page& page, const PixelBox& area, Color top, Color foot) {
    Bitmap sheet = PaintQuads(page.sprites, area, 0);
    for (const PlacedGlyph& glyph : page.glyphs) {
        const PixelBox box = glyph.Box();
        const PixelBox shown = box.Within(area);
        if (shown.IsEmpty()) continue;
        const std::vector<float> cover = Cover(glyph, box);
        for (int y = shown.bottom; y < shown.top; ++y) {
            // The gradient runs from the baseline to the tops of the capitals; what hangs below
            // has the foot colour throughout, and what rises above has the top colour.
            const float rise = std::clamp((static_cast<float>(y) + 0.5f - glyph.baseline) / page.capHeight, 0.0f, 1.0f);
            const Pixel ink = ToPixel(glyph.color.value_or(Mix(foot, top, rise)));
            for (int x = shown.left; x < shown.right; ++x) {
                const auto covered = static_cast<unsigned>(cover[(y - box.bottom) * box.Width() + x - box.left] + 0.5f);
                Pixel& pixel = sheet.Row(y - area.bottom)[x - area.left];
                if (covered > 0) pixel = Over(Faded(ink, std::min(covered, 255u)), pixel);
            }
        }
    }
    return sheet;
}

RasterPtr OrderText(std::string_view text, const TextStyle& style, Color color, Vec2 size, Vec2 scale) {
    TextLayout layout(text, style);
    const float fitted = layout.FitInto(size);
    const Vec2 em = scale * fitted;
    // Written as a negation so that an em that is not a number ends here too, as 0 and infinity
    // do.
    if (!(em.x > 0 && em.y > 0 && em.x < kLargestEm && em.y < kLargestEm))
        return std::make_shared<const Raster>(Bitmap(), Vec2{});
    Page page = PlacePieces(layout, style, size * scale, em);

    // Outline and shadow shrink with their letters.
    const Vec2 effectScale = em / style.size;
    const float outline = style.outline.color.a > 0 ? style.outline.width * (effectScale.x + effectScale.y) / 2 : 0;
    const Vec2 drop = style.shadow.color.a > 0 ? style.shadow.offset * effectScale : Vec2{};
    // Room on every side for the rim and the shadow, whichever way it falls, since the effects
    // cannot enlarge the sheet.
    const int margin = Snap(std::max(outline, 0.0f) + std::max(std::abs(drop.x), std::abs(drop.y))) + 1;
    const PixelBox area = page.ink.Grown(margin).Within(kLargestSheet);

    // The job holds its own copies of what it uses, so it needs neither the layout nor the
    // caller's text and style.
    return Raster::Order(area, ToVec2(area.left, area.bottom), [=, page = std::move(page)] {
        Bitmap sheet = PaintPage(page, area, color, style.gradientTo.value_or(color));
        if (outline > 0) AddOutline(sheet, outline, style.outline.color);
        if (drop != Vec2{}) AddShadow(sheet, drop, style.shadow.color);
        return sheet;
    });
}

}  // namespace

ContentKey KeyOfText(std::string_view text, const TextStyle& style) {
    // Whatever changes the picture must go into the key, or the cache would hand out the raster of
    // another style. Colour, size and scale are added in RasterizeText.
    ContentKey key =
        KeyOf(text, static_cast<int>(style.font), style.size, style.alignment, style.lineSpacing, style.wrap,
              style.shrinkToFit, style.shadow.color, style.shadow.offset, style.outline.color, style.outline.width);
    if (style.gradientTo) key = KeyOf(key, *style.gradientTo);
    for (const Sprite& sprite : style.sprites) key = KeyOf(key, sprite.Key());
    return key;
}

RasterPtr RasterizeText(std::string_view text, const TextStyle& style, Color color, Vec2 size, Vec2 scale) {
    // Alpha stays out of both key and pixels, so texts that differ only in it share one raster,
    // and the caller has to apply it.
    const Color opaque = color.WithAlpha(1);
    return RasterCache::texts->Get(KeyOf(KeyOfText(text, style), opaque, size, scale),
                                   [&] { return OrderText(text, style, opaque, size, scale); });
}

}  // namespace engine
