/*
 * Connects parts of the game that call each other through slots, by storing functions of the
 * tables, the lobby and the online code in GlobalsAccessor, ServiceHooks and
 * PlayFabTitleDataLoader. App calls WireGame after the clock and the stored settings are in place
 * and before it registers the scenes. Most lines only fill a slot, but OnGameStarted and
 * WatchResumes run at once.
 */
#include "app/Wiring.h"

#include "lobby/bucket/BucketHandler.h"
#include "lobby/gift/CoinGift.h"
#include "lobby/gift/GiftStatus.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "online/clock/ZDTime.h"
#include "online/consent/PrivacyHandler.h"
#include "online/save/PlayFabDataSync.h"
#include "online/tuning/PlayFabTitleDataLoader.h"
#include "services/ServiceHooks.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "state/GlobalsAccessor.h"
#include "tables/multi/GameCoreMulti.h"
#include "tables/spin/GameCore.h"

namespace {

void WireServices() {
    GlobalsAccessor::hooks->reportEarned = &FirebaseEventCreator::LogCashEarnedEvent;
    GlobalsAccessor::hooks->reportSpent = &FirebaseEventCreator::LogCashSpentEvent;
}

void WireOnline() {
    GlobalsAccessor::hooks->requestUpload = [](bool force) {
        ZDPlayfab::PlayFabDataSync::UploadSavedPrefKeys({}, {}, force);
    };
    GlobalsAccessor::hooks->parseTimestamp = &ZDTime::Parse;
    ServiceHooks::instance->hasConsent = &PrivacyHandler::HasConsent;
    // Runs before WireTables and WireLobby, so nothing it does at once can count on the slots that
    // they fill.
    ZDTime::OnGameStarted();
}

void WireTables() {
    // A function rather than a value, so the figures are read from the table's statics at the time
    // of asking. They are matched by position: paytable, bet, lines and the most hands.
    ServiceHooks::instance->spinTable = []() -> ServiceHooks::TableFigures {
        return {GameCore::currPaytableType, GameCore::currentBet, GameCore::lineQuantity, GameCore::maxHands};
    };
    ServiceHooks::instance->multiTable = []() -> ServiceHooks::TableFigures {
        // The third figure is the number of hands here, where the spin table gives its lines.
        return {GameCoreMulti::currPaytableType, GameCoreMulti::currentBet, GameCoreMulti::handQuantity,
                GameCoreMulti::maxHands};
    };
}

void WireLobby() {
    GlobalsAccessor::hooks->feedBucket = &BucketHandler::AddCoins;
    PlayFabTitleDataLoader::applyBucketSettings = &BucketHandler::ApplySettings;
    ServiceHooks& services = ServiceHooks::instance;
    // Puts off getInstance until somebody asks for the time, instead of calling it during the
    // wiring.
    services.giftRemainingSeconds = [] { return CoinGift::getInstance().getRemainingSeconds(); };
    services.offerRewardCoins = &LiveOpsPackData::RewardCoinsFor;
    services.endOffer = &LiveOpsPackData::EndOffer;
    services.bucketCoinValue = &BucketHandler::BucketCoinValue;
    services.bucketPurchased = &BucketHandler::BucketPurchased;
    GiftStatus::WatchResumes();
}

}  // namespace

void WireGame() {
    WireServices();
    WireOnline();
    WireTables();
    WireLobby();
}
