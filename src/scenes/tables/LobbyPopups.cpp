/*
 * Builds the lobby's popups on a table's canvas and connects them to the table. The screen gets
 * its popups, the gift's remaining time and the bucket's purchase event, while the core gets the
 * offerwall's credit check.
 */
#include "scenes/tables/LobbyPopups.h"

#include "lobby/ads/OfferwallHandler.h"
#include "lobby/bucket/GoldenBucketMaxedOutPopup.h"
#include "lobby/gift/CoinGift.h"
#include "lobby/gift/CollectFreeCoinsPopup.h"
#include "lobby/options/OptionsPopup.h"
#include "lobby/options/RateUsPopup.h"
#include "lobby/shop/ShopPopupNew.h"
#include "scenes/popups/AccountPopups.h"
#include "scenes/popups/GiftPopups.h"
#include "scenes/popups/SharedPopups.h"
#include "tables/TableCore.h"
#include "tables/multi/GameUIHandlerMulti.h"
#include "tables/spin/GameUIHandler.h"

void PlaceLobbyPopups(engine::SceneObject& canvas, TableCore& core, TableUIHandler& screen) {
    // A pointer cast that does not fit gives null, so the pair tells the popups which kind of
    // table they are on.
    const PopupScreen table{dynamic_cast<GameUIHandler*>(&screen), dynamic_cast<GameUIHandlerMulti*>(&screen)};
    const SharedPopups popups = PlaceSharedPopups(canvas, table);

    screen.shopPopup.Bind(popups.shop);
    screen.optionsPopup.Bind(popups.options);
    screen.collectFreeCoinsPopup.Bind(BuildCollectFreeCoinsPopup(canvas, table));
    screen.rateUsPopup.Bind(BuildRateUsPopup(canvas));
    // The gift is looked up at each call, not while the scene is being built.
    screen.giftRemainingSeconds = [] { return CoinGift::getInstance().getRemainingSeconds(); };
    screen.onBucketPurchased = &*GoldenBucketMaxedOutPopup::OnBucketPurchased;
    core.offerwallHander = {&popups.offerwall, &OfferwallHandler::CheckForCredits};
}
