/*
 * Composes the coin piles and the golden bucket with its fills. A pile is one row of `kPiles`,
 * whose items `Add` turns into layers in turn, and things are set down by their foot through
 * `Standing`. A fill goes on top of a complete `Bucket`, so it has to repeat the bucket's front
 * over its own coins.
 */
#include <algorithm>

#include "scenes/art/Layers.h"
#include "scenes/art/Pictures.h"

using namespace engine;

namespace art {
namespace {

// With the origin in the centre, the lower edge is at -140, just under the lowest foot at -139.
constexpr Vec2 kPileSize{400, 280};
constexpr Vec2 kBucketSize{400, 440};

/// One thing in a pile, placed by the middle of its foot.
struct Item {
    // The values index `kArt` in `Add`, so both have to keep the same order.
    enum Kind { Stack, Upright, Heap, Sack, Chest };

    Kind kind;
    Vec2 foot;
    float width;
    /// Of a stack.
    int coins = 0;
};

using enum Item::Kind;

/// Each from the back to the front.
const std::vector<Item> kPiles[kCoinPileCount] = {
    {{Stack, {-42, -84}, 140, 3}, {Upright, {52, -96}, 132}},
    {{Stack, {-8, -74}, 124, 7}, {Stack, {-84, -108}, 124, 3}, {Upright, {76, -110}, 122}},
    {{Stack, {4, -66}, 112, 9},
     {Stack, {-96, -88}, 112, 6},
     {Stack, {104, -88}, 112, 5},
     {Stack, {-46, -126}, 112, 2},
     {Upright, {48, -128}, 108}},
    {{Stack, {-50, -50}, 100, 9},
     {Stack, {52, -50}, 100, 10},
     {Stack, {-136, -88}, 100, 6},
     {Stack, {138, -88}, 100, 7},
     {Stack, {0, -98}, 100, 6},
     {Stack, {-78, -132}, 100, 3},
     {Upright, {72, -134}, 100}},
    {{Sack, {0, -124}, 230}, {Stack, {-120, -130}, 92, 4}, {Upright, {112, -132}, 90}},
    {{Sack, {-84, -100}, 190},
     {Sack, {50, -118}, 226},
     {Stack, {-146, -128}, 86, 5},
     {Stack, {-66, -138}, 86, 3},
     {Upright, {148, -134}, 84}},
    {{Chest, {0, -126}, 290}, {Stack, {-146, -134}, 84, 4}, {Upright, {142, -136}, 82}},
    {{Stack, {-152, -84}, 80, 11},
     {Stack, {152, -84}, 80, 12},
     {Chest, {0, -112}, 282},
     {Heap, {-104, -136}, 188},
     {Heap, {104, -136}, 188},
     {Upright, {0, -139}, 72}},
};

SpriteLayer Standing(const Sprite& sprite, Vec2 foot, float width) {
    SpriteLayer layer = Piece(sprite, foot, width);
    // `Piece` centres the sprite on the point, so half its height lifts it to stand there.
    layer.position.y += layer.size.y / 2;
    return layer;
}

void Add(Layers& layers, const Item& item) {
    constexpr std::string_view kArt[] = {"coin-flat", "coin", "coin-heap", "sack", "chest"};
    // A stack that was piled by hand is never quite straight.
    constexpr float kWobble[] = {0, 0.02f, -0.015f, 0.01f, -0.025f};
    constexpr float kThickness = 0.135f;
    const Sprite sprite = Sprite::Load(kArt[item.kind]);
    // Items other than stacks leave `coins` at 0 and are still drawn once, without an offset. In a
    // stack 140 wide each coin lies 0.135 * 140 = 18.9 higher than the last, so three are at 0,
    // 18.9 and 37.8.
    for (int i = 0; i < std::max(item.coins, 1); ++i) {
        const Vec2 offset{kWobble[i % std::ssize(kWobble)], kThickness * static_cast<float>(i)};
        layers.push_back(Standing(sprite, item.foot + offset * item.width, item.width));
    }
}

}  // namespace

Sprite CoinPile(int wealth) {
    Layers layers;
    for (const Item& item : kPiles[std::clamp(wealth, 0, kCoinPileCount - 1)]) Add(layers, item);
    return Sprite::Compose(kPileSize, std::move(layers));
}

Sprite Bucket() {
    return Sprite::Compose(kBucketSize, {Spread(Sprite::Load("bucket-back"), kBucketSize),
                                         Spread(Sprite::Load("bucket-front"), kBucketSize)});
}

Sprite BucketFill(int level) {
    const Sprite heap = Sprite::Load("coin-heap");
    const Layers heaps[kBucketFillCount] = {
        {Standing(heap, {0, -6}, 262)},
        {Standing(heap, {0, 26}, 272)},
        {Standing(heap, {0, 82}, 250), Standing(heap, {-42, 34}, 220), Standing(heap, {42, 34}, 220)},
    };
    // Levels outside 0 to 2 take the nearest one.
    Layers layers = heaps[std::clamp(level, 0, kBucketFillCount - 1)];
    layers.push_back(Spread(Sprite::Load("bucket-front"), kBucketSize));
    // Only the full bucket has coins beside it. They follow the front because they lie before it.
    if (level >= kBucketFillCount - 1) {
        Add(layers, {Stack, {-140, -214}, 100, 4});
        Add(layers, {Upright, {136, -214}, 100});
    }
    return Sprite::Compose(kBucketSize, std::move(layers));
}

}  // namespace art
