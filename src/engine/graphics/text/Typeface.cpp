/*
 * Opens fonts on demand and answers measurements and glyph masks from per-face caches. Find picks
 * the face that can show a character, and the caller then asks that face for Advance, Kerning or
 * Mask. Advance and Kerning share one table of floats through Remembered, while masks live in a
 * cache with its own budget.
 */
#include "engine/graphics/text/Typeface.h"

#include <array>

#include "engine/core/Static.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

/// In the order of `Font`.
constexpr std::array kFontFiles{"fonts/lobster.otf", "fonts/LeagueSpartan-Bold.otf", "fonts/RobotoCondensed-Bold.ttf",
                                "fonts/RobotoCondensed-Regular.ttf"};
constexpr std::size_t kMaskBudget = 2 << 20;
constexpr std::size_t kMostMeasures = 8192;
/// Keeps two glyphs from becoming a ligature, and leaves them kerned.
constexpr std::string_view kNonJoiner = "\u200c";

}  // namespace

Typeface& Typeface::Of(Font font) {
    static Static<std::array<std::unique_ptr<Typeface>, kFontFiles.size()>> opened;
    const auto index = static_cast<std::size_t>(font);
    std::unique_ptr<Typeface>& face = (*opened)[index];
    if (!face) face = std::make_unique<Typeface>(FontFile::Open(Assets::Path(kFontFiles[index])), font == Font::Title);
    return *face;
}

Typeface::Glyph Typeface::Find(char32_t character, std::string_view bytes) {
    constexpr char32_t kLastInEveryFont = U'~';
    // Characters up to the tilde skip the lookup in the file. The question mark lies in that
    // range, so the last resort below stays in this face, and its literal outlives the returned
    // view.
    if (character <= kLastInEveryFont || file_->Has(character)) return {this, bytes};
    Typeface& fallback = Of(Font::Figures);
    return fallback.file_->Has(character) ? Glyph{&fallback, bytes} : Glyph{this, "?"};
}

template <class Measure>
float Typeface::Remembered(ContentKey key, Measure measure) {
    if (const auto found = measures_.find(key); found != measures_.end()) return found->second;
    // The game's own texts never fill the table; strange ones only empty it.
    if (measures_.size() >= kMostMeasures) measures_.clear();
    // The right side runs first, so when Kerning's measure calls Advance, which may add to or
    // clear the table, this slot is looked up only afterwards.
    return measures_[key] = measure();
}

float Typeface::Advance(std::string_view glyph) {
    return Remembered(KeyOf(glyph), [&] { return file_->Advance(glyph); });
}

float Typeface::Kerning(std::string_view left, std::string_view right) {
    return Remembered(KeyOf(left, right), [&] {
        // A pair that measures 1.15 em with advances of 0.6 and 0.6 gives -0.05, so the right
        // glyph moves closer.
        return file_->Advance(std::string(left).append(kNonJoiner).append(right)) - Advance(left) - Advance(right);
    });
}

std::shared_ptr<const GlyphMask> Typeface::Mask(std::string_view glyph, int emPixels) {
    return masks_.Get(KeyOf(glyph, emPixels), kMaskBudget,
                      [&] { return std::make_shared<const GlyphMask>(file_->Render(glyph, emPixels)); });
}

}  // namespace engine
