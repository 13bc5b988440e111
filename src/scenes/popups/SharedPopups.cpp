/*
 * Assembles the popups that several scenes share and connects them with the handlers that open
 * them. Popups go straight onto the canvas, while the handlers sit together on one object of their
 * own.
 */
#include "scenes/popups/SharedPopups.h"

#include "lobby/GotCoinsPopup.h"
#include "lobby/ads/OfferwallHandler.h"
#include "lobby/bucket/InstanceHandler.h"
#include "lobby/liveops/GrabEventHandler.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/AccountPopups.h"
#include "scenes/popups/BucketPopups.h"
#include "scenes/popups/GiftPopups.h"
#include "scenes/popups/OfferPopups.h"
#include "scenes/popups/Options.h"
#include "scenes/popups/Shop.h"

using namespace engine;

SharedPopups PlaceSharedPopups(SceneObject& canvas, const PopupScreen& screen) {
    // Comes first because the bucket, gift and offer popups, the offerwall handler and the shop
    // are all given a reference to it.
    GotCoinsPopup& gotCoins = BuildGotCoinsPopup(canvas);
    SceneObject& handlers = canvas.AddChild("CoinSources");

    auto& bucket = handlers.Add<InstanceHandler>();
    bucket.goldenBucketMaxedOutPopup = &BuildBucketPopup(canvas, gotCoins);
    bucket.goldenBucketInfoPopup = &BuildBucketInfoPopup(canvas);

    auto& backend = handlers.Add<GrabEventHandler>();
    backend.giftedCoinsPopup = &BuildCoinGiftPopup(canvas, gotCoins);
    backend.offerPopup = &BuildSpecialOfferPopup(canvas, gotCoins);

    auto& offerwall = handlers.Add<OfferwallHandler>();
    offerwall.gotCoinsPopup = &gotCoins;

    // The braces are evaluated from left to right, so the shop is added before the options.
    return {gotCoins, BuildShop(canvas, gotCoins), BuildOptions(canvas, screen, BuildDeleteAccountPopup(canvas)),
            *backend.offerPopup, offerwall};
}

void AddPurchaseFeedback(GlobalShopHandler& handler) {
    // The handler gets a coins popup of its own, under its own object, instead of sharing a
    // scene's.
    SceneObject& canvas = Canvas::AddTo(handler.Object(), "PurchaseFeedback", kit::KeptPopupLayer);
    handler.gotCoinsPopup = &BuildGotCoinsPopup(canvas);
    handler.activityIndicator = &kit::ActivityOverlay(canvas, "ActivityIndicator");
}
