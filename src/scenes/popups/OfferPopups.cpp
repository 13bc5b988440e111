#include "scenes/popups/OfferPopups.h"

#include "lobby/ads/SpecialWatchAdPopup.h"
#include "lobby/liveops/SpecialOfferOverlay.h"
#include "scenes/popups/Prizes.h"

using namespace engine;

namespace {

constexpr Vec2 kPanelSize{1600, 1000};
// Both have their picture on the left, and beside it the terms.
constexpr RectTransform kPrize = Pinned(anchor::kTopLeft, {660, 480}, {20, -50});
constexpr RectTransform kRibbon = Pinned(anchor::kTopRight, {720, 140}, {-20, -50});
constexpr RectTransform kFormerAmount = Pinned(anchor::kTopRight, {720, 100}, {-20, -220});
constexpr RectTransform kNewAmount = Pinned(anchor::kTopRight, {720, 170}, {-20, -330});
constexpr RectTransform kAction = Pinned(anchor::kBottomRight, {640, 160}, {-60, 0});
constexpr RectTransform kFootnote = Pinned(anchor::kBottomLeft, {460, 110}, {120, 30});
constexpr float kFormerSize = 78;
constexpr float kNewSize = 140;

}  // namespace

SpecialOfferOverlay& BuildSpecialOfferPopup(SceneObject& canvas, GotCoinsPopup& gotCoins) {
    const auto frame = kit::Popup(canvas, "SpecialOfferOverlay", "Special Offer", kPanelSize);
    auto& popup = frame.root.Add<SpecialOfferOverlay>();
    popup.gotCoinsPopup = &gotCoins;
    frame.AddCloseButton({&popup, &SpecialOfferOverlay::OnCloseButtonPressed});

    SceneObject& content = frame.content;
    popup.coinIcons = CoinIcons(Stage(content, kPrize), Stretched());
    popup.bonusText = &kit::Ribbon(content, "Bonus", "", kRibbon).text;
    popup.coinsBaseText = &FormerAmount(content, kFormerSize, kFormerAmount);
    popup.coinsNewText = &kit::Label(content, "", kit::Figures(kNewSize), kNewAmount);
    popup.timerText = &Countdown(content, kFootnote);

    const auto buy = AddPriceButtons(content, "BuyButton", kAction, {&popup, &SpecialOfferOverlay::OnBuyButtonPressed});
    popup.buttonBuy = &buy.active.Object();
    popup.buttonBuyInactive = &buy.inactive.Object();
    popup.priceText1 = buy.active.caption;
    popup.priceText2 = buy.inactive.caption;
    popup.spinner = &kit::ActivityOverlay(frame.root, "Loader");
    return popup;
}

SpecialWatchAdPopup& BuildVideoOfferPopup(SceneObject& canvas, GotCoinsPopup& gotCoins) {
    const auto frame = kit::Popup(canvas, "SpecialWatchAdPopup", "Limited Time Offer", kPanelSize);
    auto& popup = frame.root.Add<SpecialWatchAdPopup>();
    popup.coinsPopup = &gotCoins;
    frame.AddCloseButton({&popup, &SpecialWatchAdPopup::CloseButtonPressed});

    SceneObject& content = frame.content;
    SceneObject& stage = Stage(content, kPrize);
    kit::Picture(stage, art::VideoOffer());
    AddSparkles(stage);
    kit::Ribbon(content, "Bonus", std::to_string(popup.rewardMult) + "× THE COINS", kRibbon);
    popup.oldOfferText = &FormerAmount(content, kFormerSize, kFormerAmount);
    popup.newOfferText = &kit::Label(content, "", kit::Figures(kNewSize), kNewAmount);
    kit::Label(content, "For one short video", kit::Caption(54), kFootnote);
    kit::Button(content, "WatchVideoButton", kAction, {"WATCH VIDEO", kit::Green, art::Icon::Video},
                {&popup, &SpecialWatchAdPopup::WatchVideoButtonPressed});
    return popup;
}
