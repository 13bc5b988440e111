/*
 * Builds three popups in one pattern: the kit makes a frame, the popup's component goes on the
 * frame's root, and then labels and buttons are added and tied to it. The component comes before
 * the controls because their callbacks need its address. Texts that depend on an amount start
 * empty, and the popup is given pointers to them.
 */
#include "scenes/popups/GiftPopups.h"

#include "lobby/CoinText.h"
#include "lobby/GotCoinsPopup.h"
#include "lobby/gift/CoinGift.h"
#include "lobby/gift/CollectFreeCoinsPopup.h"
#include "lobby/liveops/CoinGiftPopup.h"
#include "scenes/popups/Prizes.h"

using namespace engine;

namespace {

// The message begins 190 up from the foot, which leaves 190 - 160 = 30 above the main button.
constexpr Vec2 kPanelSize{1240, 1120};
constexpr RectTransform kPrize = Pinned(anchor::kTop, {620, 440}, {0, -30});
constexpr RectTransform kMessage = Across(anchor::kBottom, 200, 190);

// The sparkles come last so that they lie over the picture.
void AddPrize(SceneObject& content, const Sprite& picture) {
    SceneObject& stage = Stage(content, kPrize);
    kit::Picture(stage, picture);
    AddSparkles(stage);
}

}  // namespace

GotCoinsPopup& BuildGotCoinsPopup(SceneObject& canvas) {
    // The picture is fixed here, so it stays the same whatever the amount.
    constexpr int kHeapOfCoins = 4;
    const auto frame = kit::Popup(canvas, "GotCoinsPopup", "Congratulations!", kPanelSize);
    auto& popup = frame.root.Add<GotCoinsPopup>();
    frame.AddCloseButton({&popup, &GotCoinsPopup::CloseButtonPressed});

    AddPrize(frame.content, art::CoinPile(kHeapOfCoins));
    popup.coinText = &kit::Label(frame.content, "", kit::Figures(78).In(palette::kIvory), kMessage);
    kit::Button(frame.content, "CollectButton", kMainButton, {"COLLECT", kit::Green},
                {&popup, &GotCoinsPopup::CollectButtonPressed});
    return popup;
}

CollectFreeCoinsPopup& BuildCollectFreeCoinsPopup(SceneObject& canvas, const PopupScreen& screen) {
    const auto frame = kit::Popup(canvas, "CollectFreeCoinsPopup", "Free Coins", kPanelSize);
    auto& popup = frame.root.Add<CollectFreeCoinsPopup>();
    popup.screen = screen;
    frame.AddCloseButton({&popup, &CollectFreeCoinsPopup::CloseButtonPressed});

    AddPrize(frame.content, art::GiftBox());
    // Composed once while building, from the gift's constant amount, so the popup needs no pointer
    // to this label.
    kit::Label(frame.content, "Your free bonus of " + CoinText(CoinGift::coinsPerGift) + "\nis waiting in the shop.",
               kit::Figures(68).In(palette::kIvory), kMessage);
    kit::Button(frame.content, "GetMoreCoinsButton", kMainButton, {"GO TO THE SHOP", kit::Green},
                {&popup, &CollectFreeCoinsPopup::GetMoreCoinsButtonPressed});
    return popup;
}

CoinGiftPopup& BuildCoinGiftPopup(SceneObject& canvas, GotCoinsPopup& gotCoins) {
    const auto frame = kit::Popup(canvas, "CoinGiftPopup", "A Gift for You", kPanelSize);
    auto& popup = frame.root.Add<CoinGiftPopup>();
    popup.gotCoinsPopup = &gotCoins;

    popup.coinIcons = CoinIcons(Stage(frame.content, kPrize), Stretched());
    popup.coinsText = &kit::Label(frame.content, "", kit::Figures(132), Across(anchor::kBottom, 150, 250));
    // Reaches from 190 to 250 above the foot, exactly where the amount above it starts.
    kit::Label(frame.content, "in game dollars, on the house", kit::Caption(46), Across(anchor::kBottom, 60, 190));
    kit::Button(frame.content, "ClaimButton", kMainButton, {"CLAIM", kit::Green},
                {&popup, &CoinGiftPopup::OnClaimButtonPressed});
    return popup;
}
