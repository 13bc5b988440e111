#pragma once

#include <vector>

#include "scenes/kit/Kit.h"

class GoldenBucket;

// The pieces that the popups and the shop's tiles present coins with.

/// Where a popup's one main button goes.
inline constexpr engine::RectTransform kMainButton = engine::Pinned(engine::anchor::kBottom, {640, 160});

/// Rays of light for a prize to stand in, which is to be added to the returned object.
engine::SceneObject& Stage(engine::SceneObject& parent, const engine::RectTransform& rect);
/// Glints over all that `parent` holds so far.
void AddSparkles(engine::SceneObject& parent);
/// The eight coin pictures, one over the other and all inactive.
std::vector<engine::SceneObject*> CoinIcons(engine::SceneObject& parent, const engine::RectTransform& rect);
/// The bucket with its three fills.
GoldenBucket& BucketPicture(engine::SceneObject& parent, const engine::RectTransform& rect);
/// The "FULL" that lies across a bucket.
engine::SceneObject& FullBadge(engine::SceneObject& parent, const engine::RectTransform& rect);

/// An amount that no longer holds, struck through.
engine::Text& FormerAmount(engine::SceneObject& parent, float size, const engine::RectTransform& rect);
/// A recess with a clock, for a countdown. `rect` has a fixed height.
engine::Text& Countdown(engine::SceneObject& parent, const engine::RectTransform& rect);

/// A green button for a price, and the grey one that stands in for it.
struct PriceButtons {
    kit::PushButton& active;
    kit::PushButton& inactive;
};
PriceButtons AddPriceButtons(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect,
                             engine::Callback<> onClick);
