#pragma once

#include "engine/graphics/Sprite.h"

/// The game's pictures. Each has a shape of its own, given as width by height, and can be shown at any size.
namespace art {

/// A royal flush spread out, 1200 by 520.
engine::Sprite RoyalFan();
/// The two game modes, 760 by 520.
engine::Sprite SpinMode();
engine::Sprite MultiHandMode();

/// The chip of a credit value, square. One that is not `active` is smaller and faded.
engine::Sprite Chip(double coinsPerCredit, bool active = true);

/// Square.
engine::Sprite Coin();
inline constexpr int kCoinPileCount = 8;
/// From a few coins at 0 to a treasure chest at `kCoinPileCount` - 1; 400 by 280.
engine::Sprite CoinPile(int wealth);

/// The golden bucket, empty, 400 by 440.
engine::Sprite Bucket();
inline constexpr int kBucketFillCount = 3;
/// The coins of a fill, to be drawn over `Bucket` in the same rectangle.
engine::Sprite BucketFill(int level);

/// These are all square.
engine::Sprite GiftBox();
engine::Sprite VideoOffer();
engine::Sprite Star();
engine::Sprite Cloud();
engine::Sprite Phone();
engine::Sprite Shield();
/// Rays of light to put behind a prize.
engine::Sprite Sunburst();

}  // namespace art
