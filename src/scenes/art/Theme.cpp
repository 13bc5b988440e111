/*
 * Draws what changes colour with the chosen theme, from card backs and plates to plaques, covers
 * and a sample of the room. The methods recolour shared art through `Lacquered` with the colours
 * of their own `Theme`. The fans reuse `CardBack`, so a change there shows in the logo and the
 * swatch too.
 */
#include "scenes/art/Theme.h"

#include <algorithm>

#include "rules/Cards.h"
#include "scenes/art/Layers.h"
#include "scenes/art/Palette.h"

using namespace engine;

namespace art {
namespace {

constexpr Vec2 kLogoCardsSize{190, 130};

/// `lean` is 1 for a fan that leans to the right, and -1 for one that leans to the left.
Sprite LogoCards(const Theme& theme, int aceSuit, float lean) {
    const Sprite back = theme.CardBack(CardShape::Portrait);
    Layers fan;
    AddFan(fan, {back, back, CardFace(cards::Natural(cards::Ace, aceSuit), CardShape::Portrait)}, {{0, 3}, 72, 34, 15});
    // The upright fan is composed first and then turned as a whole. Positive angles run
    // anticlockwise, so a `lean` of 1 gives -8 degrees and tips it to the right.
    return Sprite::Compose(kLogoCardsSize,
                           {Piece(Sprite::Compose(kLogoCardsSize, fan), {}, kLogoCardsSize.x, -8 * lean)});
}

// `gripSide` is the sign of the grip's y: -1 puts it near the lower edge of the top plate, and 1
// near the upper edge of the bottom one. The crest moves 4 the other way.
Sprite Plate(const Theme& theme, float gripSide) {
    const Vec2 size = CardSize(CardShape::Square);
    return Sprite::Compose(size, {Spread(Lacquered("plate", theme.light, theme.dark), size),
                                  Piece(Lacquered("crest", theme.light, theme.dark), {0, -4 * gripSide}, 136),
                                  Piece(Sprite::Load("plate-grip"), {0, 104 * gripSide}, 96)});
}

}  // namespace

Sprite Theme::CardBack(CardShape shape) const {
    const Vec2 size = CardSize(shape);
    if (shape == CardShape::Small) {
        const Sprite spade = SuitSign(cards::Spades, palette::kGoldLight, palette::kGoldDark);
        return Sprite::Compose(size, {Spread(Lacquered("card-back-small", light, dark), size), Piece(spade, {}, 32)});
    }
    const std::string_view art = shape == CardShape::Portrait ? "card-back" : "card-back-square";
    // Follows the height up to 250, where 0.64 of it reaches the cap of 160.
    const float crest = std::min(160.0f, 0.64f * size.y);
    return Sprite::Compose(
        size, {Spread(Lacquered(art, light, dark), size), Piece(Lacquered("crest", light, dark), {}, crest)});
}

Sprite Theme::TopPlate() const {
    return Plate(*this, -1);
}

Sprite Theme::BottomPlate() const {
    return Plate(*this, 1);
}

Sprite Theme::LogoCardsLeft() const {
    return LogoCards(*this, cards::Spades, -1);
}

Sprite Theme::LogoCardsRight() const {
    return LogoCards(*this, cards::Hearts, 1);
}

Sprite Theme::TextHolder() const {
    // The fixed edges of 26 above and below take 52, which still fits the least height of 56.
    return Lacquered("text-holder", dark, Mix(dark, palette::kNight, 0.7f)).Sliced({36, 26, 36, 26});
}

Sprite Theme::Cover() const {
    return Lacquered("cover", dark, Mix(dark, palette::kNight, 0.6f)).Sliced(Insets::All(16));
}

Sprite Theme::Swatch() const {
    constexpr Vec2 kSize{400, 280};
    const Sprite back = CardBack(CardShape::Portrait);
    Layers layers{Spread(Lacquered("swatch", room, Mix(room, palette::kNight, 0.7f)), kSize)};
    AddFan(layers, {back, back, CardFace(cards::Natural(cards::King, cards::Hearts), CardShape::Portrait)},
           {{0, 6}, 146, 84, 12});
    return Sprite::Compose(kSize, std::move(layers));
}

const std::vector<Theme>& Themes() {
    // Built on the first call and kept, so references to it stay valid. `MultiHandMode` and the
    // stored setting go by position, so a new theme belongs at the end.
    static const std::vector<Theme> kThemes{
        {"Sapphire", Color::Rgb(0x2a4ac0), Color::Rgb(0x2f55d4), Color::Rgb(0x14226e)},
        {"Emerald", Color::Rgb(0x14915a), Color::Rgb(0x169a5c), Color::Rgb(0x07452c)},
        {"Ruby", Color::Rgb(0xb01c34), Color::Rgb(0xcf2438), Color::Rgb(0x640a1a)},
        {"Amethyst", Color::Rgb(0x7434bc), Color::Rgb(0x8440d4), Color::Rgb(0x38146c)},
        {"Lagoon", Color::Rgb(0x0f8ca6), Color::Rgb(0x12a0b8), Color::Rgb(0x064658)},
        {"Onyx", Color::Rgb(0x4c5064), Color::Rgb(0x454a5e), Color::Rgb(0x14161f)},
    };
    return kThemes;
}

}  // namespace art
