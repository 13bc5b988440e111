/*
 * Supplies the pieces from which popups and shop tiles are put together. Each function adds
 * children to the given parent and returns what the caller must keep. Later children lie over
 * earlier ones, so the order of the calls decides what covers what.
 */
#include "scenes/popups/Prizes.h"

#include "lobby/bucket/GoldenBucket.h"
#include "lobby/shop/SparkleAnim.h"

using namespace engine;

namespace {

/// What a buy button reads until the store has named a price.
constexpr const char* kNoPriceYet = "BUY";

/// Keeps its object as wide as the text above it.
class AsWideAsText : public Component {
    // Follows the text as it changes, but no further than the label's own width, plus 16. In a
    // label 720 wide, a text of 300 gives 316 and one of 800 gives 736.
    void LateUpdate() override {
        const SceneObject& label = *Object().Parent();
        Object().rect.sizeDelta.x = std::min(label.Require<Text>().PreferredWidth(), label.Size().x) + 16;
    }
};

}  // namespace

SceneObject& Stage(SceneObject& parent, const RectTransform& rect) {
    SceneObject& stage = parent.AddChild("Stage", rect);
    // Reaches 15% past each edge: on a stage 620 wide the rays span 806.
    kit::Picture(stage, art::Sunburst(), Between({-0.15f, -0.15f}, {1.15f, 1.15f}));
    return stage;
}

void AddSparkles(SceneObject& parent) {
    kit::Sparkles(parent).Object().Add<SparkleAnim>();
}

std::vector<SceneObject*> CoinIcons(SceneObject& parent, const RectTransform& rect) {
    SceneObject& holder = parent.AddChild("CoinIcons", rect);
    std::vector<SceneObject*> icons;
    // A picture's index is its wealth, so a caller can switch one on by number.
    for (int wealth = 0; wealth < art::kCoinPileCount; ++wealth) {
        icons.push_back(&kit::Picture(holder, art::CoinPile(wealth)).Object());
        icons.back()->SetActive(false);
    }
    AddSparkles(holder);
    return icons;
}

GoldenBucket& BucketPicture(SceneObject& parent, const RectTransform& rect) {
    SceneObject& picture = kit::Picture(parent, art::Bucket(), rect).Object();
    auto& bucket = picture.Add<GoldenBucket>();
    for (int level = 0; level < art::kBucketFillCount; ++level) {
        bucket.coinSprites.push_back(&kit::Picture(picture, art::BucketFill(level)).Object());
    }
    return bucket;
}

SceneObject& FullBadge(SceneObject& parent, const RectTransform& rect) {
    return kit::Ribbon(parent, "MaxBadge", "FULL!", rect).object;
}

Text& FormerAmount(SceneObject& parent, float size, const RectTransform& rect) {
    Text& amount = kit::Label(parent, "", kit::Figures(size).In(palette::kIvory.WithAlpha(0.7f)), rect);
    // The line starts with no width and gets it from AsWideAsText. Its thickness follows the text
    // size.
    kit::Fill(amount.Object(), {}, Centered({0, size / 14}), palette::kIvory).Object().Add<AsWideAsText>();
    return amount;
}

Text& Countdown(SceneObject& parent, const RectTransform& rect) {
    // All the measures below derive from this: at 110 the clock is 66 wide and the text starts at
    // 99.
    const float height = rect.sizeDelta.y;
    SceneObject& well = kit::Well(parent, "Countdown", rect);
    kit::Picture(well, art::Glyph(art::Icon::Clock),
                 Pinned(anchor::kLeft, Vec2{height, height} * 0.6f, {0.25f * height, 0}), palette::kGold);
    return kit::Label(well, "", kit::Figures(0.62f * height).In(palette::kIvory),
                      Stretched({0.9f * height, 0, 0.25f * height, 0}));
}

PriceButtons AddPriceButtons(SceneObject& parent, std::string name, const RectTransform& rect, Callback<> onClick) {
    const kit::Face face{kNoPriceYet, kit::Green};
    // Only the first button gets the callback.
    return {kit::Button(parent, std::move(name), rect, face, std::move(onClick)),
            kit::DeadButton(parent, "Unavailable", rect, face)};
}
