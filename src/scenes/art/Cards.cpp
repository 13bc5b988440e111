/*
 * Composes card faces from sprites and lettering, as layers listed from back to front. `CardFace`
 * checks the code, picks the size and hands over to `SmallFace` or `LargeFace`; the latter starts
 * with the card stock, adds the joker's or a suited card's picture and puts the wild banner on
 * top. The large shapes take their measures from `kCuts`, while the small one has fixed places.
 * Positions count from the card's centre, with y upwards.
 */
#include "scenes/art/Cards.h"

#include <stdexcept>
#include <string>

#include "rules/Cards.h"
#include "scenes/art/Layers.h"
#include "scenes/art/Palette.h"

using namespace engine;

namespace art {
namespace {

// Indexed by rank, with the deuce at 0.
constexpr const char* kRankNames[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
constexpr std::string_view kCourts[] = {"court-jack", "court-queen", "court-king"};
constexpr Color kWildPurple = Color::Rgb(0x6a22b0);

struct SuitColors {
    Color ink;
    /// The light and the dark of its court's robes.
    Color robe;
    Color robeShade;
};

// Indexed by suit, in the same order as the signs: spade, heart, diamond, club.
constexpr SuitColors kSuitColors[] = {
    {palette::kInk, Color::Rgb(0x3a62e0), Color::Rgb(0x16257a)},
    {palette::kRed, Color::Rgb(0xe83440), Color::Rgb(0x8c0e20)},
    {palette::kRed, Color::Rgb(0xf2662c), Color::Rgb(0xa82418)},
    {palette::kInk, Color::Rgb(0x1fa070), Color::Rgb(0x0a4c3a)},
};

/// Where a piece's centre lies on a card, and how large it is.
struct Spot {
    Vec2 position;
    float size;
};

/// The layout of a card that is large enough for a picture.
struct Cut {
    Spot rank;
    Spot index;
    Spot pip;
    Spot ace;
    float courtWidth;
    Spot wildBanner;
};

/// In the order of `CardShape`.
constexpr Cut kCuts[] = {
    {{{-80, 122}, 116}, {{-80, 36}, 64}, {{26, -74}, 176}, {{20, -72}, 206}, 230, {{0, -134}, 240}},
    {{{-76, 66}, 104}, {{-76, -12}, 56}, {{39, -40}, 136}, {{35, -32}, 160}, 170, {{0, -80}, 208}},
    {{{-84, 46}, 98}, {{-84, -28}, 54}, {{48, -18}, 126}, {{42, 0}, 158}, 144, {{42, -66}, 156}},
};

/// The distance of the gold hairline from a card's edge; the court figures stand on it.
constexpr float kBorder = 9;

// Wild deuces are coded from `kNaturalCount` on in suit order, so `kNaturalCount + 2` is suit 2.
// The joker has no suit and must be branched off before.
int SuitOfAny(int code) {
    return cards::IsWild(code) ? code - cards::kNaturalCount : cards::SuitOf(code);
}

int RankOfAny(int code) {
    return cards::IsWild(code) ? cards::Deuce : cards::RankOf(code);
}

Sprite Stock(std::string_view name, int code) {
    if (!cards::IsWild(code)) return Sprite::Load(name);
    // The same art serves wild cards, with its cream replaced by a yellow.
    return Sprite::Load(name, {{Color::Rgb(0xf1e9d4), Color::Rgb(0xffdf85)}});
}

SpriteLayer Court(const Sprite& figure, const Cut& cut, Vec2 cardSize) {
    SpriteLayer layer = Piece(figure, {}, cut.courtWidth);
    // Puts the figure in the lower right corner, inside the hairline. On a 270-wide card a
    // 230-wide figure lands at x = 20 - 9 = 11, so its right edge is at 126, which is 9 short of
    // 135.
    layer.position = ((cardSize - layer.size) / 2 - Vec2{kBorder, kBorder}) * Vec2{1, -1};
    return layer;
}

void AddWildBanner(Layers& layers, Spot spot) {
    layers.push_back(Piece(Sprite::Load("card-wild-banner"), spot.position, spot.size));
    layers.push_back(
        GoldLettering("WILD", Font::Button, 0.21f * spot.size, spot.position + Vec2{0, 0.02f * spot.size}, spot.size));
}

void AddJoker(Layers& layers, const Cut& cut, Vec2 size) {
    layers.push_back(Court(Sprite::Load("court-joker"), cut, size));
    const float letterSize = 0.135f * size.y;
    // On a 270 by 370 card the letter size is about 50: the first letter sits near (-99, 145.5)
    // and each next one about 44 lower.
    Vec2 place{36 - size.x / 2, size.y / 2 - 12 - 0.55f * letterSize};
    for (char letter : std::string_view("JOKER")) {
        layers.push_back(Lettering({letter}, Font::Figures, letterSize, kWildPurple, place, letterSize));
        place.y -= 0.88f * letterSize;
    }
}

void AddSuited(Layers& layers, int code, const Cut& cut, Vec2 size) {
    const int rank = RankOfAny(code);
    const SuitColors& colors = kSuitColors[SuitOfAny(code)];
    const Sprite sign = SuitSign(SuitOfAny(code));

    // Tested before the rank, because a wild deuce reports the plain deuce and would otherwise get
    // the ordinary pip. The star is pushed before the sign, which lies on it.
    if (cards::IsWild(code)) {
        const Vec2 place = cut.pip.position + Vec2{4, 0.28f * cut.pip.size};
        layers.push_back(Piece(Sprite::Load("card-wild-star"), place, 1.04f * cut.pip.size));
        layers.push_back(Piece(sign, place, 0.56f * cut.pip.size));
    } else if (rank == cards::Ace) {
        layers.push_back(Piece(Sprite::Load("card-ace-wreath"), cut.ace.position, cut.ace.size));
        layers.push_back(Piece(sign, cut.ace.position, 0.58f * cut.ace.size));
    } else if (rank >= cards::Jack) {
        layers.push_back(Court(Lacquered(kCourts[rank - cards::Jack], colors.robe, colors.robeShade), cut, size));
    } else {
        layers.push_back(Piece(sign, cut.pip.position, cut.pip.size));
    }

    // The ten alone has two characters, so it moves to the right, by about 20 at rank size 116.
    const Vec2 nudge{rank == cards::Ten ? 0.17f * cut.rank.size : 0, 0};
    layers.push_back(
        Lettering(kRankNames[rank], Font::Figures, cut.rank.size, colors.ink, cut.rank.position + nudge, size.x));
    layers.push_back(Piece(sign, cut.index.position, cut.index.size));
}

Layers LargeFace(int code, const Cut& cut, Vec2 size) {
    Layers layers{Spread(Stock("card", code).Sliced(Insets::All(24)), size)};
    if (code == cards::kJoker) {
        AddJoker(layers, cut, size);
    } else {
        AddSuited(layers, code, cut, size);
    }
    if (cards::IsWild(code)) AddWildBanner(layers, cut.wildBanner);
    return layers;
}

Layers SmallFace(int code, Vec2 size) {
    Layers layers{Spread(Stock("card-small", code), size)};
    if (code == cards::kJoker) {
        layers.push_back(Piece(Sprite::Load("emblem-jester"), {0, 17}, 80));
    } else {
        const int suit = SuitOfAny(code);
        const bool wild = cards::IsWild(code);
        // A wild card sets rank and suit side by side to leave the lower part to the banner at y =
        // -40; a natural one stacks them.
        const Vec2 rankPlace = wild ? Vec2{-20, 17} : Vec2{0, 28};
        layers.push_back(
            Lettering(kRankNames[RankOfAny(code)], Font::Figures, 68, kSuitColors[suit].ink, rankPlace, size.x));
        layers.push_back(wild ? Piece(SuitSign(suit), {19, 17}, 42) : Piece(SuitSign(suit), {0, -29}, 54));
    }
    if (cards::IsWild(code)) {
        layers.push_back(Piece(Sprite::Load("card-small-wild"), {0, -40}, 82));
        layers.push_back(Lettering("WILD", Font::Figures, 33, palette::kGoldLight, {0, -40}, 78));
    }
    return layers;
}

}  // namespace

Sprite CardFace(int code, CardShape shape) {
    // Comes before the rank and suit tables are indexed, which have no bounds check of their own.
    if (code < 0 || code >= cards::kCodeCount) throw std::out_of_range("No card has the code " + std::to_string(code));
    const Vec2 size = CardSize(shape);
    // Must return before `kCuts` is indexed, as that has entries for the three larger shapes only.
    if (shape == CardShape::Small) return Sprite::Compose(size, SmallFace(code, size));
    return Sprite::Compose(size, LargeFace(code, kCuts[static_cast<int>(shape)], size));
}

std::vector<Sprite> CardFaces(CardShape shape) {
    std::vector<Sprite> faces;
    for (int code = 0; code < cards::kCodeCount; ++code) faces.push_back(CardFace(code, shape));
    return faces;
}

Sprite HoldFrame() {
    // Recolours the white art; slicing keeps the 40-unit corners undistorted when the frame
    // stretches.
    return Sprite::Load("card-frame", {{kWhite, Color::Rgb(0xffcb45)}}).Sliced(Insets::All(40));
}

Sprite WinFrame() {
    return Sprite::Load("card-frame").Sliced(Insets::All(40));
}

}  // namespace art
