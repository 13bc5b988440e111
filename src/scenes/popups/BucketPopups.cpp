/*
 * Builds the popup that sells the golden bucket and the one that explains it. The first gives its
 * component the parts that change with the bucket: the picture, the badge, the amount and the buy
 * button. The second is fixed and draws one tile for each entry of kSteps, with the bucket a stage
 * fuller each time.
 */
#include "scenes/popups/BucketPopups.h"

#include "lobby/bucket/GoldenBucket.h"
#include "lobby/bucket/GoldenBucketInfoPopup.h"
#include "lobby/bucket/GoldenBucketMaxedOutPopup.h"
#include "scenes/popups/Prizes.h"

using namespace engine;

namespace {

struct Step {
    const char* heading;
    const char* explanation;
};

/// One for each fill.
constexpr Step kSteps[art::kBucketFillCount] = {
    {"PLAY", "Every hand that you play drops bonus coins into your bucket."},
    {"FILL", "The more you bet, the faster it fills, until it can hold no more."},
    {"COLLECT", "Buy it whenever you like, and every coin in it is yours."},
};

}  // namespace

GoldenBucketMaxedOutPopup& BuildBucketPopup(SceneObject& canvas, GotCoinsPopup& gotCoins) {
    const auto frame = kit::Popup(canvas, "GoldenBucketMaxedOutPopup", "Golden Bucket", {1300, 1290});
    auto& popup = frame.root.Add<GoldenBucketMaxedOutPopup>();
    // Handed in because the popup that shows the coins is shared and not built here.
    popup.gotCoinsPopup = &gotCoins;
    frame.AddCloseButton({&popup, &GoldenBucketMaxedOutPopup::CloseButtonPressed});
    kit::Button(frame.panel, "InfoButton", Pinned(anchor::kTopLeft, {116, 122}, {36, -34}), {.icon = art::Icon::Info},
                {&popup, &GoldenBucketMaxedOutPopup::InfoButtonPressed});

    SceneObject& stage = Stage(frame.content, Pinned(anchor::kTop, {560, 560}, {0, -20}));
    popup.bucket = &BucketPicture(stage, Stretched());
    // Between the bucket and the badge, so the sparkles lie over the bucket and the badge stays
    // readable on top of them.
    AddSparkles(stage);
    popup.maxBadge = &FullBadge(stage, Pinned(anchor::kBottom, {460, 104}, {0, -58}));

    popup.coinAmountText = &kit::Label(frame.content, "", kit::Figures(120), Across(anchor::kBottom, 140, 254));
    kit::Label(frame.content, "Buy the bucket, and every coin in it is yours.", kit::Caption(46),
               Across(anchor::kBottom, 60, 190));
    auto& buy = kit::Button(frame.content, "BuyButton", kMainButton, {"BUY", kit::Green},
                            {&popup, &GoldenBucketMaxedOutPopup::BuyButtonPressed});
    popup.buyButton = &buy;
    // The caption belongs to the button, and listing it here lets the popup change the wording
    // without building the button anew.
    popup.buyButtonTexts = {buy.caption};
    // On the root and added last, so that it covers the buy button too while a purchase is
    // running.
    popup.loader = &kit::ActivityOverlay(frame.root, "Loader");
    return popup;
}

GoldenBucketInfoPopup& BuildBucketInfoPopup(SceneObject& canvas) {
    const auto frame = kit::Popup(canvas, "GoldenBucketInfoPopup", "How the Bucket Works", {1760, 1000});
    auto& popup = frame.root.Add<GoldenBucketInfoPopup>();
    frame.AddCloseButton({&popup, &GoldenBucketInfoPopup::CloseButtonPressed});

    // The layout group spaces the tiles: three of 530 with two gaps of 28 take 1646 of the popup's
    // 1760.
    frame.content.Add<HorizontalLayoutGroup>().spacing = 28;
    for (int level = 0; level < art::kBucketFillCount; ++level) {
        SceneObject& tile = kit::Tile(frame.content, "Step", Centered({530, 730}, {0, -10}), kit::Purple);
        SceneObject& bucket = kit::Picture(tile, art::Bucket(), Pinned(anchor::kTop, {340, 374}, {0, -24})).Object();
        // A child of the empty bucket with no place of its own, so that the coins line up with the
        // picture under them.
        kit::Picture(bucket, art::BucketFill(level));
        kit::Label(tile, kSteps[level].heading, kit::Heading(56).In(palette::kGold), Across(anchor::kBottom, 70, 240));
        kit::Label(tile, kSteps[level].explanation, kit::Body(44), Pinned(anchor::kBottom, {470, 190}, {0, 36}));
    }
    return popup;
}
