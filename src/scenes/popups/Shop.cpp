/*
 * Builds the coin shop: a row of tiles for sale, a line of free coins below it and an information
 * line at the foot. Each tile gets a module component that keeps pointers to its texts and
 * buttons. Sell joins a module to the shop and to its two buy buttons, and the shop in turn keeps
 * the modules for the packs and the offer. Modules are added before the buttons that call them.
 */
#include "scenes/popups/Shop.h"

#include "lobby/CoinText.h"
#include "lobby/bucket/GoldenBucket.h"
#include "lobby/bucket/ShopModuleGoldenBucket.h"
#include "lobby/liveops/CoinIconIdSelector.h"
#include "lobby/liveops/SpecialOfferShopModule.h"
#include "lobby/shop/ShopModule.h"
#include "lobby/shop/ShopPopupNew.h"
#include "scenes/popups/Prizes.h"
#include "services/purchase/Products.h"
#include "state/GlobalsAccessor.h"

using namespace engine;

namespace {

constexpr float kGap = 22;
/// At its narrowest, which is when there is an offer.
constexpr Vec2 kTallTile{356, 902};
// Two rows with a gap of 22 in the tall tiles' height of 902 leave 440 for each pack.
constexpr kit::Grid kPacks{3, 2, {kGap, kGap}};

/// A line across a tile, `offset` up from its top or its foot.
constexpr RectTransform Line(Vec2 edge, float height, float offset) {
    // The line is stretched across its parent, so a negative size is a margin: 20 on each side,
    // which leaves 316 of a tile 356 wide.
    RectTransform line = Across(edge, height, offset);
    line.sizeDelta.x = -40;
    return line;
}

// Works for any module that has shop, button_active, button_inactive and ButtonPressed. The
// buttons are returned because the modules keep their price texts in fields of different names,
// which each caller fills itself.
template <class Tile>
PriceButtons Sell(Tile& tile, ShopPopupNew& shop) {
    const auto buttons =
        AddPriceButtons(tile.Object(), "Buy", Line(anchor::kBottom, 112, 12), {&tile, &Tile::ButtonPressed});
    tile.shop = &shop;
    tile.button_active = &buttons.active.Object();
    tile.button_inactive = &buttons.inactive.Object();
    return buttons;
}

SceneObject& AddTallTile(SceneObject& row, std::string name, std::string title, kit::Tone tone) {
    SceneObject& tile = kit::Tile(row, std::move(name), Centered(kTallTile), tone);
    kit::Label(tile, std::move(title), kit::Title(66), Line(anchor::kTop, 100, -24));
    return tile;
}

void AddPacks(SceneObject& row, ShopPopupNew& shop) {
    // As wide as three tall tiles with their gaps: 3 × (356 + 22) - 22 = 1112.
    SceneObject& grid = row.AddChild("Packs", Centered({kPacks.columns * (kTallTile.x + kGap) - kGap, kTallTile.y}));
    for (int index = 0; const Products::CoinPack& pack : Products::kCoinPacks) {
        SceneObject& tile = kit::Tile(grid, "Pack", kPacks.Cell(index++));
        // The picture follows from the amount of coins, so changing a pack's amount can change its
        // pile too.
        const Sprite pile = art::CoinPile(CoinIconIdSelector::GetId(static_cast<float>(pack.coins)));
        // The sparkles belong to the picture and not to the tile, which keeps them under the
        // amount added next.
        AddSparkles(kit::Picture(tile, pile, Pinned(anchor::kTop, {310, 217}, {0, -12})).Object());
        kit::Label(tile, CoinText(pack.coins), kit::Figures(66), Line(anchor::kBottom, 78, 132));

        auto& module = tile.Add<ShopModule>();
        // Ties the tile to its product; the amount shown comes from the same table entry.
        module.purchaseID = pack.id;
        const auto buy = Sell(module, shop);
        module.priceText1 = buy.active.caption;
        module.priceText2 = buy.inactive.caption;
        shop.shopModules.push_back(&module);
    }
}

// Measured from the foot of a tile 902 high, the buy button takes 12 to 124, the amount 134 to
// 224, the info button 246 to 334, and the stage starts at 396.
void AddBucket(SceneObject& row, ShopPopupNew& shop) {
    SceneObject& tile = AddTallTile(row, "GoldenBucket", "Golden Bucket", kit::Purple);
    auto& module = tile.Add<ShopModuleGoldenBucket>();
    SceneObject& stage = Stage(tile, Line(anchor::kTop, 390, -116));
    module.bucket = &BucketPicture(stage, Stretched());
    AddSparkles(stage);
    // Added after the sparkles so that it lies over them. It hangs 30 below the stage, down to
    // 366, and still clears the info button.
    module.maxBadge = &FullBadge(stage, Pinned(anchor::kBottom, {320, 80}, {0, -30}));
    kit::Button(tile, "InfoButton", Pinned(anchor::kBottom, {316, 88}, {0, 246}),
                {.caption = "WHAT'S THIS?", .tone = kit::Purple, .icon = art::Icon::Info, .textSize = 30},
                {&module, &ShopModuleGoldenBucket::InfoButtonPressed});
    module.coinsText = &kit::Label(tile, "", kit::Figures(76), Line(anchor::kBottom, 90, 134));
    const auto buy = Sell(module, shop);
    // This module takes both captions as one list, where the others have two separate fields.
    module.priceTexts = {buy.active.caption, buy.inactive.caption};
}

// From the foot upwards come the buy button, the new amount at 134 to 224, the former one at 228
// to 290 and the bonus at 300 to 380. The coins begin at 402.
void AddOffer(SceneObject& row, ShopPopupNew& shop) {
    SceneObject& tile = AddTallTile(row, "SpecialOffer", "Special Offer", kit::Red);
    // Switched off before its module is added, so the shop starts without an offer. The shop
    // reaches the module through liveOpsModule.
    tile.SetActive(false);
    auto& module = tile.Add<SpecialOfferShopModule>();
    module.timerText = &Countdown(tile, Pinned(anchor::kTop, {300, 76}, {0, -130}));
    module.coinIcons = CoinIcons(Stage(tile, Line(anchor::kTop, 280, -220)), Stretched());
    module.bonusText = &kit::Ribbon(tile, "Bonus", "", Line(anchor::kBottom, 80, 300), kit::Gold).text;
    module.coinsBaseText = &FormerAmount(tile, 52, Line(anchor::kBottom, 62, 228));
    module.coinsNewText = &kit::Label(tile, "", kit::Figures(76), Line(anchor::kBottom, 90, 134));
    const auto buy = Sell(module, shop);
    module.priceText1 = buy.active.caption;
    module.priceText2 = buy.inactive.caption;
    shop.liveOpsModule = &module;
}

void AddFreeCoins(SceneObject& content, ShopPopupNew& shop) {
    // The two buttons stand 335 to either side of the middle and are 640 wide, which leaves 2 ×
    // (335 - 320) = 30 between them.
    constexpr RectTransform kGift = Pinned(anchor::kBottom, {640, 156}, {-335, 74});
    constexpr RectTransform kVideo = Pinned(anchor::kBottom, {640, 156}, {335, 74});

    auto& collect = kit::Button(content, "CollectCoinsButton", kGift,
                                {.caption = "COLLECT\n", .tone = kit::Green, .picture = art::GiftBox()},
                                {&shop, &ShopPopupNew::CollectCoinsButtonPressed});
    shop.CollectCoinsButton = &collect.Object();
    shop.collectCoinsText = collect.caption;

    // Takes the same place as the collect button, so only one of the two should show at a time.
    // The shop has pointers to both.
    SceneObject& cooldown = kit::Well(content, "CollectCoinsCooldown", kGift);
    kit::Picture(cooldown, art::GiftBox(), Pinned(anchor::kLeft, {110, 110}, {24, 0}), kWhite.WithAlpha(0.6f));
    // The left inset of 140 clears the gift, which ends at 24 + 110 = 134.
    kit::Label(cooldown, "FREE BONUS", kit::Caption(36), Between({0, 0.6f}, anchor::kTopRight, {140, 14, 24, 0}));
    shop.collectCoinsCooldownText =
        &kit::Label(cooldown, "", kit::Figures(68), Between(anchor::kBottomLeft, {1, 0.64f}, {140, 0, 24, 12}));
    shop.CollectCoinsCooldown = &cooldown;

    // One face serves both the live button and the dead one, so their captions cannot differ.
    const kit::Face video{"WATCH VIDEO\n+" + CoinText(GlobalsAccessor::AdReward), kit::Blue, art::Icon::Video};
    shop.WatchVideoButton =
        &kit::Button(content, "WatchVideoButton", kVideo, video, {&shop, &ShopPopupNew::WatchVideoButtonPressed})
             .Object();
    shop.WatchVideoInactive = &kit::DeadButton(content, "WatchVideoInactive", kVideo, video).Object();
}

}  // namespace

ShopPopupNew& BuildShop(SceneObject& canvas, GotCoinsPopup& gotCoins) {
    const auto frame = kit::Popup(canvas, "ShopPopup", "Coin Shop", {kit::kLargestPopup.x, 1410});
    auto& shop = frame.root.Add<ShopPopupNew>();
    shop.gotCoinsPopup = &gotCoins;
    frame.AddCloseButton({&shop, &ShopPopupNew::CloseButtonPressed});

    SceneObject& row = frame.content.AddChild("Tiles", Across(anchor::kTop, kTallTile.y, -6));
    shop.contentLayoutGroup = &kit::FillWithRow(row, kGap);
    // The order of these calls is the order of the tiles in the row.
    AddOffer(row, shop);
    AddBucket(row, shop);
    AddPacks(row, shop);
    AddFreeCoins(frame.content, shop);

    // Both labels share this line, so one must be hidden while the other shows. It ends 56 above
    // the foot, below the free coins at 74.
    const RectTransform infoLine = Across(anchor::kBottom, 60, -4);
    shop.infoNoPurchase = &kit::Label(frame.content, "", kit::Caption(44), infoLine);
    shop.infoPurchaseMade =
        &kit::Label(frame.content, "100<sprite=0> = $1.00 Game Dollar<sprite=1>Ads Removed. Thank You!",
                    kit::Caption(44), infoLine);

    shop.activityIndicatorSmall = &kit::Spinner(frame.panel, Pinned(anchor::kTopLeft, {96, 96}, {52, -44}));
    // A child of the root and added last, so it lies over the whole panel.
    shop.activityIndicator = &kit::ActivityOverlay(frame.root, "ActivityIndicator");
    return shop;
}
