/*
 * Puts together the game's still pictures: card fans, the reel grid, chips, an offer with coins,
 * and several that are loaded whole. The composed ones collect layers from the back to the front
 * and hand them to `Sprite::Compose` with a fixed size, so the order of the calls decides what
 * covers what. Positions are measured from the centre of the picture, with y pointing up.
 */
#include "scenes/art/Pictures.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "rules/Cards.h"
#include "scenes/art/Layers.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Theme.h"

using namespace engine;
using namespace cards;

namespace art {
namespace {

constexpr Vec2 kModeSize{760, 520};

// From the ten up to the ace, which is how `AddFan` lays them from left to right.
std::vector<int> RoyalFlush(int suit) {
    return {Natural(Ten, suit), Natural(Jack, suit), Natural(Queen, suit), Natural(King, suit), Natural(Ace, suit)};
}

struct ChipColor {
    double coinsPerCredit;
    std::uint32_t rgb;
};

constexpr Vec2 kChipSize{160, 160};
constexpr double kCoinsPerDollar = 100;
constexpr double kFirstHighRoller = 500;
// Sorted by `coinsPerCredit`, as the binary search in `Chip` needs; a new value has to go in at
// its place.
constexpr ChipColor kChipColors[] = {
    {5, 0xe02c3c},     {10, 0x2878e8},    {25, 0x1aa658},    {50, 0xf07c1c},     {100, 0x8c48dc},
    {200, 0x10a8b8},   {500, 0xb81830},   {1000, 0x1c48c0},  {2500, 0x0c8048},   {5000, 0xd05810},
    {10000, 0x343848}, {25000, 0xd02c88}, {50000, 0x6424b4}, {100000, 0x0a8c98},
};

}  // namespace

Sprite RoyalFan() {
    Layers layers;
    // Four steps of 196 and one card of 250 make 1034 of the 1200, which leaves room for the
    // turned outer cards.
    AddFan(layers, RoyalFlush(Hearts), {{0, 58}, 250, 196, 9});
    return Sprite::Compose({1200, 520}, std::move(layers));
}

Sprite SpinMode() {
    // A royal flush along the payline that the reels' art draws: down to the middle of the grid and up again.
    constexpr int kGrid[3][kHandSize] = {
        {Natural(Ten, Hearts), Natural(Seven, Clubs), Natural(Four, Diamonds), Natural(Nine, Spades),
         Natural(Ace, Hearts)},
        {Natural(Five, Spades), Natural(Jack, Hearts), Natural(Eight, Clubs), Natural(King, Hearts),
         Natural(Three, Clubs)},
        {Natural(Ace, Clubs), Natural(Six, Diamonds), Natural(Queen, Hearts), Natural(Deuce, Spades),
         Natural(Jack, Spades)},
    };
    Layers layers{Spread(Sprite::Load("mode-reels"), kModeSize)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kHandSize; ++column) {
            // Column 2 of row 1 is the centre, so column 0 of row 0 lies at (-272, 126). Cards of
            // 128 by 118 on this pitch leave gaps of 8.
            const Vec2 place{136.0f * static_cast<float>(column - 2), 126.0f * static_cast<float>(1 - row)};
            layers.push_back(Spread(CardFace(kGrid[row][column], CardShape::Square), {128, 118}, place));
        }
    }
    layers.push_back(Spread(Sprite::Load("mode-payline"), kModeSize));
    return Sprite::Compose(kModeSize, std::move(layers));
}

Sprite MultiHandMode() {
    const Sprite back = Themes().front().CardBack(CardShape::Portrait);
    const Sprite king = CardFace(Natural(King, Spades), CardShape::Portrait);
    const Sprite ace = CardFace(Natural(Ace, Spades), CardShape::Portrait);
    Layers layers;
    // The hands come nearer from one call to the next: each is larger and lower, and covers part
    // of the one before.
    AddFan(layers, {back, back, back, king, ace}, {{0, 158}, 130, 104, 4});
    AddFan(layers, {back, back, back, king, ace}, {{0, 58}, 152, 118, 4});
    AddFan(layers, RoyalFlush(Spades), {{0, -96}, 182, 130, 4});
    return Sprite::Compose(kModeSize, std::move(layers));
}

Sprite Chip(double coinsPerCredit, bool active) {
    // Finds the first entry that is not below the value: 30 takes the colour of 50. Beyond 100000
    // the search gives the end, and the `std::min` below falls back to the last entry.
    const auto* color = std::ranges::lower_bound(kChipColors, coinsPerCredit, {}, &ChipColor::coinsPerCredit);
    const Color light = Color::Rgb(std::min(color, std::end(kChipColors) - 1)->rgb);
    const bool highRoller = coinsPerCredit >= kFirstHighRoller;
    const std::string value = coinsPerCredit < kCoinsPerDollar ? fmt::format("{}¢", coinsPerCredit)
                                                               : fmt::format("${}", coinsPerCredit / kCoinsPerDollar);
    Layers layers{Piece(Lacquered(highRoller ? "chip-high-roller" : "chip", light, Mix(light, kBlack, 0.4f)), {}, 160),
                  Lettering(value, Font::Figures, 52, highRoller ? palette::kGoldLight : palette::kInk, {0, 2}, 88)};
    const Sprite chip = Sprite::Compose(kChipSize, std::move(layers));
    if (active) return chip;

    // The finished chip goes in as a single layer, so its lettering shrinks and fades with it. The
    // outer size stays 160 by 160, so both states fill the same rectangle.
    SpriteLayer setBack = Piece(chip, {}, 0.82f * kChipSize.x);
    setBack.color = Color::Rgb(0xb4b8d0);
    return Sprite::Compose(kChipSize, {setBack});
}

Sprite Coin() {
    return Sprite::Load("coin");
}

Sprite GiftBox() {
    return Sprite::Load("gift-box");
}

Sprite VideoOffer() {
    return Sprite::Compose({400, 400},
                           {Piece(Sprite::Load("video-screen"), {}, 400), Piece(Coin(), {-138, -128}, 92, 14),
                            Piece(Coin(), {84, -142}, 92, 10), Piece(Coin(), {138, -104}, 116, -12)});
}

Sprite Star() {
    return Sprite::Load("emblem-star");
}

Sprite Cloud() {
    return Sprite::Load("cloud");
}

Sprite Phone() {
    return Sprite::Load("phone");
}

Sprite Shield() {
    return Sprite::Load("shield");
}

Sprite Sunburst() {
    return Sprite::Load("sunburst");
}

}  // namespace art
