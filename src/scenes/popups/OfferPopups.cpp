/*
 * Builds the two offer popups, which share a panel size, a picture area and a column of terms.
 * AddTerms makes the column's three texts and hands back references, which each builder stores in
 * its popup under that popup's own field names. The special offer also gets a countdown, a pair of
 * buy buttons and a loader, while the video offer has a fixed footnote and one button.
 */
#include "scenes/popups/OfferPopups.h"

#include "lobby/ads/SpecialWatchAdPopup.h"
#include "lobby/liveops/SpecialOfferOverlay.h"
#include "scenes/popups/Prizes.h"

using namespace engine;

namespace {

constexpr Vec2 kPanelSize{1600, 1000};
// Both have their picture on the left, and beside it the terms.
constexpr RectTransform kPrize = Pinned(anchor::kTopLeft, {660, 480}, {20, -50});
constexpr RectTransform kAction = Pinned(anchor::kBottomRight, {640, 160}, {-60, 0});
constexpr RectTransform kFootnote = Pinned(anchor::kBottomLeft, {460, 110}, {120, 30});

// Refers to texts that live in the scene. A const Terms therefore still allows the texts
// themselves to be changed.
struct Terms {
    Text& bonus;
    Text& formerAmount;
    Text& newAmount;
};

// In the column's height of 450, the ribbon takes 0 to 140 from the top, the former amount 170 to
// 270 and the new amount 280 to 450.
Terms AddTerms(SceneObject& content) {
    SceneObject& column = content.AddChild("Terms", Pinned(anchor::kTopRight, {720, 450}, {-20, -50}));
    return {kit::Ribbon(column, "Bonus", "", Across(anchor::kTop, 140)).text,
            FormerAmount(column, 78, Across(anchor::kTop, 100, -170)),
            kit::Label(column, "", kit::Figures(140), Across(anchor::kBottom, 170))};
}

}  // namespace

SpecialOfferOverlay& BuildSpecialOfferPopup(SceneObject& canvas, GotCoinsPopup& gotCoins) {
    const auto frame = kit::Popup(canvas, "SpecialOfferOverlay", "Special Offer", kPanelSize);
    auto& popup = frame.root.Add<SpecialOfferOverlay>();
    popup.gotCoinsPopup = &gotCoins;
    frame.AddCloseButton({&popup, &SpecialOfferOverlay::OnCloseButtonPressed});

    SceneObject& content = frame.content;
    popup.coinIcons = CoinIcons(Stage(content, kPrize), Stretched());
    const Terms terms = AddTerms(content);
    popup.bonusText = &terms.bonus;
    popup.coinsBaseText = &terms.formerAmount;
    popup.coinsNewText = &terms.newAmount;
    popup.timerText = &Countdown(content, kFootnote);

    // Both buttons lie in the same place, so the popup gets their objects as well as their
    // captions: a price has to be written to both.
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
    const Terms terms = AddTerms(content);
    // Taken from the popup's own multiplier, so that the two agree. It is written once, so a later
    // change to rewardMult would not reach the ribbon.
    terms.bonus.text = std::to_string(popup.rewardMult) + "× THE COINS";
    popup.oldOfferText = &terms.formerAmount;
    popup.newOfferText = &terms.newAmount;
    kit::Label(content, "For one short video", kit::Caption(54), kFootnote);
    kit::Button(content, "WatchVideoButton", kAction, {"WATCH VIDEO", kit::Green, art::Icon::Video},
                {&popup, &SpecialWatchAdPopup::WatchVideoButtonPressed});
    return popup;
}
