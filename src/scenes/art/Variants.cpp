/*
 * Draws the sign of a poker variant from one table of looks: a colour, a motif, an emblem and a
 * typical hand. `LookOf` finds the row, and both public functions start there: `VariantFan` fans
 * the hand and sets the emblems over it, while `VariantBackdrop` colours the surface behind. The
 * two are separate sprites, so the backdrop can be stretched without distorting the cards.
 */
#include "scenes/art/Variants.h"

#include <algorithm>
#include <cstdint>

#include "scenes/art/Layers.h"
#include "scenes/art/Palette.h"

using namespace engine;
using namespace cards;

namespace art {
namespace {

using enum Paytables::PaytableType;

struct Look {
    Paytables::PaytableType variant;
    std::uint32_t color;
    std::string_view motif;
    /// Shown once, or twice for a double and three times for a triple game.
    std::string_view emblem;
    int emblems;
    std::vector<int> hand;
};

// Takes the last `count` of the four suits, so 2 gives hearts and spades. `count` must not exceed
// 4.
std::vector<int> Alike(Rank rank, std::size_t count) {
    const std::vector<int> all{Natural(rank, Diamonds), Natural(rank, Clubs), Natural(rank, Hearts),
                               Natural(rank, Spades)};
    return {all.end() - static_cast<std::ptrdiff_t>(count), all.end()};
}

// Works on its own copy. The kicker goes last, where the fan shows a card whole.
std::vector<int> With(std::vector<int> hand, int kicker) {
    hand.push_back(kicker);
    return hand;
}

std::vector<int> Deuces(int count) {
    std::vector<int> hand{WildDeuce(Diamonds), WildDeuce(Clubs), WildDeuce(Hearts), WildDeuce(Spades)};
    // Erases from the front: a `count` of 2 leaves the hearts and the spades. More than 4 would
    // step before the vector's start.
    hand.erase(hand.begin(), hand.end() - count);
    return hand;
}

const Look& LookOf(Paytables::PaytableType variant) {
    static const std::vector<Look> kLooks{
        {JacksOrBetter, 0x2f66f0, "motif-rays", "emblem-crown", 1, Alike(Jack, 2)},
        {TensOrBetter, 0x4a9ad8, "motif-rings", "emblem-crown", 1, Alike(Ten, 2)},
        {AcesAndFaces,
         0x22b45a,
         "motif-diamonds",
         "emblem-crown",
         1,
         {Natural(Ace, Spades), Natural(King, Diamonds), Natural(Queen, Hearts)}},
        {DoubleDoubleAcesAndFaces, 0x0e9078, "motif-rays", "emblem-crown", 2,
         With(With(Alike(Ace, 2), Natural(Queen, Diamonds)), Natural(King, Clubs))},
        {BonusPoker, 0x9648e4, "motif-rings", "emblem-star", 1, Alike(Four, 4)},
        {BonusPokerDeluxe, 0xd83c9c, "motif-diamonds", "emblem-gem", 1, Alike(Queen, 4)},
        {DoubleBonusPoker, 0xff8c1c, "motif-chevrons", "emblem-star", 2, Alike(Ace, 4)},
        {DoubleDoubleBonusPoker, 0xec3440, "motif-rays", "emblem-star", 2, With(Alike(Ace, 4), Natural(Three, Hearts))},
        {DoubleDoubleBonusPokerPlus, 0xe8506c, "motif-stars", "emblem-gem", 2,
         With(Alike(Four, 4), Natural(Ace, Hearts))},
        {SuperDoubleDoubleBonusPoker, 0x5a48ec, "motif-stars", "emblem-bolt", 2,
         With(Alike(Ace, 4), Natural(King, Hearts))},
        {TripleDoubleBonusPoker, 0xffb820, "motif-diamonds", "emblem-star", 3,
         With(Alike(Three, 4), Natural(Ace, Diamonds))},
        {DoubleDoubleDrawPoker, 0x1c9ce8, "motif-chevrons", "emblem-bolt", 2, Alike(Jack, 4)},
        {TripleDoubleDrawPoker, 0xc42c58, "motif-chevrons", "emblem-bolt", 3, Alike(King, 3)},
        {DoubleJackpotPoker, 0x2ca044, "motif-stars", "coin", 2, With(Alike(King, 4), Natural(Queen, Diamonds))},
        {WhiteHotAces, 0xf8581c, "motif-flames", "emblem-flame", 1, Alike(Ace, 3)},
        {DeucesWild, 0x14b4b0, "motif-rays", "emblem-bolt", 1, Deuces(3)},
        {BonusDeucesWild, 0x74b820, "motif-rings", "emblem-star", 1, Deuces(4)},
        {DoubleBonusDeucesWild, 0x1880c8, "motif-diamonds", "emblem-gem", 2, With(Deuces(4), Natural(Ace, Hearts))},
        {SuperBonusDeucesWild, 0xc034d0, "motif-flames", "emblem-gem", 1, With(Deuces(3), Natural(Ace, Diamonds))},
        {TripleDeucesWild, 0xf87018, "motif-chevrons", "emblem-flame", 3, Deuces(3)},
        {JokerPoker, 0x24b048, "motif-diamonds", "emblem-star", 1, With(Alike(King, 2), kJoker)},
        {DeucesAndJokerPoker, 0x8434d8, "motif-stars", "emblem-bolt", 1, With(Deuces(2), kJoker)},
        {SuperAcesBonusPoker, 0x5870a8, "motif-rays", "emblem-bolt", 1, Alike(Ace, 4)},
    };
    // A variant without a row gets the look of `JacksOrBetter`, as long as that entry stays first.
    const auto look = std::ranges::find(kLooks, variant, &Look::variant);
    return look != kLooks.end() ? *look : kLooks.front();
}

}  // namespace

Sprite VariantFan(Paytables::PaytableType variant, float width) {
    // What the last card, which shows whole and leans out, takes of the width.
    constexpr float kLastCard = 280;
    // Any wider, and the cards would hide the backdrop.
    constexpr float kWidestSpread = 680;
    const Look& look = LookOf(variant);
    // The hands in the table have two to five cards, so this is at least 1 and can be divided by.
    // For an empty hand the unsigned size would wrap around.
    const auto gaps = static_cast<float>(look.hand.size() - 1);
    Layers layers;
    // At a width of 520, five cards are (520 - 280) / 4 = 60 apart, while two would be 240 apart
    // and stop at 160. The angle is limited likewise: 26 / 4 = 6.5 degrees for five cards, but 14
    // for two.
    const float pitch = std::min((std::min(width, kWidestSpread) - kLastCard) / gaps, 160.0f);
    AddFan(layers, look.hand, {{0, 4}, 192, pitch, std::min(26 / gaps, 14.0f)});

    const Sprite emblem = Sprite::Load(look.emblem);
    const float size = look.emblems == 1 ? 120 : 92;
    // Stays 8 inside the left edge, or 30 left of the fan where the picture is much wider. With
    // five cards, a width of 520 gives -252 from the edge, and 900 gives -370 from the fan.
    const float left = std::max(8 - width / 2, -(pitch * gaps + kLastCard) / 2 - 30);
    for (int i = 0; i < look.emblems; ++i) {
        // Emblems of 92 at steps of 62 overlap by 30. Either size rests 8 above the foot of the
        // picture.
        const float x = left + size / 2 + 62 * static_cast<float>(i);
        layers.push_back(Piece(emblem, {x, size / 2 - 142}, size));
    }
    return Sprite::Compose({width, kVariantFanHeight}, std::move(layers));
}

Sprite VariantBackdrop(Paytables::PaytableType variant, bool highRoller) {
    constexpr Vec2 kSize{720, 300};
    const Look& look = LookOf(variant);
    const Color color = Color::Rgb(look.color);
    const Color light = highRoller ? Mix(color, palette::kNight, 0.1f) : color;
    // High rollers get a far darker end, with 0.85 of `kNight` instead of 0.2, under a gold motif.
    const Color dark = Mix(color * color, palette::kNight, highRoller ? 0.85f : 0.2f);
    SpriteLayer motif = Spread(Sprite::Load(look.motif), kSize);
    motif.color = highRoller ? palette::kGold : Mix(color, kWhite, 0.75f);
    return Sprite::Compose(kSize, {Spread(Lacquered("machine-backdrop", light, dark), kSize), motif});
}

}  // namespace art
