/*
 * Sets a text along one endless line, measured in ems, and then cuts that line into spans. The
 * constructor parses the markup, gives each item its glyph or sprite and its place, and fills
 * pieces_ once; afterwards Wrap and FitInto only have Break replace lines_. The lines point into
 * pieces_, so that vector must not change after the first Break. FitInto finds its size by
 * wrapping and measuring repeatedly.
 */
#include "engine/graphics/text/TextLayout.h"

#include <limits>

#include "engine/graphics/text/Markup.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
/// A box that was sized to its text holds it, whatever the rounding.
constexpr float kSlack = 1.0001f;
constexpr int kFittingSteps = 8;

/// Makes one item of each run of plain letters that no tag divides, so that the font can join them.
void JoinLetters(std::vector<TextItem>& items) {
    constexpr std::size_t kLongestWord = 24;
    const auto isLetter = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
    std::vector<TextItem> joined;
    for (const TextItem& item : items) {
        TextItem* word = !joined.empty() && isLetter(joined.back().character) ? &joined.back() : nullptr;
        // A tag between two letters leaves a gap between their bytes, so the address test keeps
        // them apart, and the letters of one word share one colour.
        if (word && isLetter(item.character) && word->bytes.size() < kLongestWord &&
            word->bytes.data() + word->bytes.size() == item.bytes.data()) {
            word->bytes = {word->bytes.data(), word->bytes.size() + 1};
        } else {
            joined.push_back(item);
        }
    }
    items = std::move(joined);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : style_(style) {
    Typeface& face = Typeface::Of(style.font);
    std::vector<TextItem> items = ParseMarkup(text);
    if (face.JoinsLetters()) JoinLetters(items);

    pieces_.reserve(items.size());
    Typeface::Glyph previous;
    float pen = 0;
    for (const TextItem& item : items) {
        const bool isTab = item.character == U'\t';
        Piece piece{.character = isTab ? U' ' : item.character, .color = item.color};
        float advance = 0;
        if (piece.character >= U' ') {
            piece.glyph = face.Find(piece.character, isTab ? " " : item.bytes);
            advance = piece.glyph.face->Advance(piece.glyph.text);
            // Kerning holds only within one face. Sprites and line feeds have no face, so a letter
            // after them is not kerned.
            if (previous.face == piece.glyph.face) pen += previous.face->Kerning(previous.text, piece.glyph.text);
        } else if (item.sprite && *item.sprite < style.sprites.size() && style.sprites[*item.sprite].Size().y > 0) {
            piece.sprite = &style.sprites[*item.sprite];
            advance = kSpriteHeight * piece.sprite->Size().x / piece.sprite->Size().y + 2 * kSpriteMargin;
        }
        piece.left = pen;
        piece.right = pen += advance;
        previous = piece.glyph;
        pieces_.push_back(piece);
    }
    Break(kEndless);
}

void TextLayout::Wrap(float width, float size) {
    if (style_.wrap && width > 0) Break(width * kSlack / size);
}

float TextLayout::FitInto(Vec2 box) {
    const auto largestFitting = [&](float wrappedAt) {
        Wrap(box.x, wrappedAt);
        const Vec2 ems = Size();
        const auto limit = [](float side, float needed) {
            return side > 0 && needed > 0 ? side * kSlack / needed : kEndless;
        };
        return std::min({wrappedAt, limit(box.x, ems.x), limit(box.y, ems.y)});
    };
    float fits = largestFitting(style_.size);
    if (!style_.shrinkToFit) return style_.size;
    if (!style_.wrap || fits == style_.size) return fits;

    // Smaller letters break into fewer lines, so the best size lies between the one that fits and the one asked for.
    float tooLarge = style_.size;
    // Each step halves the range: between 24 and 40, the 8 steps leave 16 / 256, about 0.06.
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = (fits + tooLarge) / 2;
        (largestFitting(middle) == middle ? fits : tooLarge) = middle;
    }
    // The last trial may have been too large, so this wraps once more at the size that fits.
    return largestFitting(fits);
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line line : lines_) width = std::max(width, WidthOf(line));
    return {width, static_cast<float>(lines_.size()) * style_.lineSpacing};
}

void TextLayout::Break(float widest) {
    lines_.clear();
    if (pieces_.empty()) return;

    // The line so far begins at `start`; its last gap between words runs from `gap` to `word`.
    auto start = pieces_.cbegin();
    auto gap = start;
    auto word = start;
    for (auto piece = start; piece != pieces_.cend(); ++piece) {
        if (piece->character == U'\n') {
            lines_.emplace_back(start, piece);
            start = gap = word = piece + 1;
        } else if (piece->character == U' ') {
            // Only the first space after a word opens a gap, so further spaces vanish with it at a
            // break. Leading spaces offer no place to break.
            if (piece != word) gap = piece;
            word = piece + 1;
        } else if (gap > start && piece->right - start->left > widest) {
            // With pieces 1 em wide and a widest of 5, the first c of "aa bb cc" ends at 7: the
            // line takes "aa bb", the space is dropped and the next line starts at that c. A word
            // wider than the line has no gap before it and stays whole.
            lines_.emplace_back(start, gap);
            start = gap = word;
        }
    }
    // After a final line feed this adds an empty line, which counts in the height.
    lines_.emplace_back(start, pieces_.cend());
}

}  // namespace engine
