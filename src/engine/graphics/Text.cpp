/*
 * Measures and draws marked-up text. Measuring lays the text out in ems and multiplies by the
 * style's size. Drawing goes through the slot, which either reuses its last raster, stretched, or
 * calls back for a new one.
 */
#include "engine/graphics/Text.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/text/Markup.h"
#include "engine/graphics/text/TextLayout.h"
#include "engine/graphics/text/TextPainter.h"

namespace engine {

float Text::PreferredWidth() const {
    return TextLayout(text, style).Size().x * style.size;
}

float Text::PreferredHeight() const {
    TextLayout layout(text, style);
    if (style.wrap) layout.Wrap(Object().Size().x, style.size);
    return layout.Size().y * style.size;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextItem& item : ParseMarkup(text)) plain += item.bytes;
    return plain;
}

void Text::Draw(Renderer& renderer, const Placement& placement) {
    if (text.empty() || color.a <= 0 || style.size <= 0) return;
    const Vec2 box{std::max(placement.size.x, 0.0f), std::max(placement.size.y, 0.0f)};
    const bool staysInBox = style.shrinkToFit && box.x > 0 && box.y > 0;
    // A text kept in its box may stray by one em; otherwise the byte count stands in for the
    // length: 10 bytes at size 40 allow 800 units.
    const float overhang = style.size * (staysInBox ? 1 : static_cast<float>(text.size()) * 2);
    if (!renderer.CanShow(placement, overhang)) return;

    // A box may have no size, so it is the em that is watched for growing and shrinking.
    Placement em = placement;
    em.size = {style.size, style.size};
    // Alpha is left out here and applied as a tint below, so a fading text can keep its raster.
    const ContentKey content = KeyOf(KeyOfText(text, style), color.WithAlpha(1), box);
    auto [raster, stretch] =
        slot_.Choose(Object(), content, em, [&](Vec2 scale) { return RasterizeText(text, style, color, box, scale); });
    renderer.Draw(std::move(raster), placement, kWhite.WithAlpha(color.a), stretch);
}

}  // namespace engine
