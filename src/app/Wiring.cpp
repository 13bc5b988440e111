#include "app/Wiring.h"

#include "online/clock/ZDTime.h"
#include "online/consent/PrivacyHandler.h"
#include "online/save/PlayFabDataSync.h"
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
    ZDTime::OnGameStarted();
}

void WireTables() {
    ServiceHooks::instance->spinTable = []() -> ServiceHooks::TableFigures {
        return {GameCore::currPaytableType, GameCore::currentBet, GameCore::lineQuantity, GameCore::maxHands};
    };
    ServiceHooks::instance->multiTable = []() -> ServiceHooks::TableFigures {
        return {GameCoreMulti::currPaytableType, GameCoreMulti::currentBet, GameCoreMulti::handQuantity,
                GameCoreMulti::maxHands};
    };
}

}  // namespace

void WireGame() {
    WireServices();
    WireOnline();
    WireTables();
}
