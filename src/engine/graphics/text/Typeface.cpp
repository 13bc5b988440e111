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

/// Looks a measure up, or takes it. The game's own texts never fill the table; strange ones only empty it.
template <class Table, class Measure>
auto Remembered(Table& table, typename Table::key_type key, Measure measure) {
    if (const auto found = table.find(key); found != table.end()) return found->second;
    if (table.size() == kMostMeasures) table.clear();
    return table[key] = measure();
}

}  // namespace

Typeface& Typeface::Of(Font font) {
    static Static<std::array<std::unique_ptr<Typeface>, kFontFiles.size()>> opened;
    const auto index = static_cast<std::size_t>(font);
    std::unique_ptr<Typeface>& face = (*opened)[index];
    if (!face) face = std::make_unique<Typeface>(FontFile::Open(Assets::Path(kFontFiles[index])));
    return *face;
}

Typeface::Glyph Typeface::Find(char32_t character) {
    return Remembered(glyphs_, character, [&] {
        if (file_->Has(character)) return Glyph{this, character, file_->Advance(character)};
        Typeface& fallback = Of(Font::Figures);
        if (fallback.file_->Has(character)) return fallback.Find(character);
        return Glyph{this, U'?', file_->Advance(U'?')};
    });
}

float Typeface::Kerning(char32_t left, char32_t right) {
    return Remembered(kernings_, std::uint64_t{left} << 32 | right, [&] { return file_->Kerning(left, right); });
}

std::shared_ptr<const GlyphMask> Typeface::Mask(char32_t character, int emPixels) {
    return masks_.Get(KeyOf(character, emPixels), kMaskBudget,
                      [&] { return std::make_shared<const GlyphMask>(file_->Render(character, emPixels)); });
}

}  // namespace engine
