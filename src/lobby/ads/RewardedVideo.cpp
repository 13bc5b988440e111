/*
 * Keeps account of the coins owed for a video, from the press until they are paid. `Play` notes
 * the promise in `owedCoins_`; whichever of `Pay` and `PayIfUnheard` comes first takes the amount
 * and leaves 0, so the other pays nothing. Both follow from the finished event: a listening screen
 * calls `Pay`, while `PayIfUnheard` is posted through the dispatcher to give such screens their
 * turn first.
 */
#include "lobby/ads/RewardedVideo.h"

#include <algorithm>
#include <utility>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "lobby/GotCoinsPopup.h"
#include "online/consent/PrivacyHandler.h"
#include "platform/AdNetwork.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "services/CurrentPlatform.h"
#include "services/ORV.h"
#include "services/ads/AdBreak.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "state/GlobalsAccessor.h"
#include "toolkit/EngineEventExtension.h"

bool RewardedVideo::IsReady() {
    return ORV::ads().IsUnskippableVideoAdReady() && platform::Get<platform::Device>().IsInternetReachable();
}

bool RewardedVideo::ReportsAvailability() {
    return !CurrentPlatform::Is(CurrentPlatform::FIREOS);
}

void RewardedVideo::FollowAvailability(engine::Callback<bool> listener) {
    if (!ReportsAvailability()) return;
    platform::Get<platform::AdNetwork>().onRewardedVideoAvailabilityChanged.AddListener(std::move(listener));
}

void RewardedVideo::Play(double promisedCoins) {
    AdBreak::ShowVideo();
    owedCoins_ = promisedCoins;

    const engine::Callback<> afterTheScreens = +[] { engine::Dispatcher::Post(&PayIfUnheard); };
    // Removing before adding leaves one listener, however many videos are played. The unary plus
    // above makes the lambda a plain function pointer, the same on each call, so that the earlier
    // one can be matched.
    ORV::ads().OnUnskippableVideoAdFinishedEvent.RemoveListener(afterTheScreens);
    ORV::ads().OnUnskippableVideoAdFinishedEvent.AddListener(afterTheScreens);
}

void RewardedVideo::Pay(double coins, GotCoinsPopup& popup) {
    const double promised = std::exchange(*owedCoins_, 0);
    // The promise is the lower bound: with 500 promised and 400 passed in, 500 are granted. After
    // an earlier payment the promise is 0, and `coins` is ignored.
    if (promised > 0) popup.Grant(std::max(coins, promised), ChipsEarnedType::WatchedAd);
}

void RewardedVideo::PayIfUnheard() {
    const double coins = std::exchange(*owedCoins_, 0);
    if (coins == 0) return;
    GlobalsAccessor::AddCoinsWithEvent(coins, ChipsEarnedType::WatchedAd);
    // The balance is already raised at this point, so a missing handler costs only the
    // announcement.
    if (const auto& handler = ORV::purchase().globalShopHandler) handler->ShowPurchaseSuccess(coins);
}

void RewardedVideo::ReportWatched(const char* placement) {
    FirebaseEventCreator::LogEvent("rewarded_video", FirebaseEventCreator::Parameter{"placement", placement});
}

void RewardedVideo::ReportAborted() {
    engine::Log::Warning("Video Ad Aborted");
}

void RewardedVideo::CheckForPrivacyPopup() {
    const bool wasAsked = PrivacyHandler::GetSavedUserConsentState() != PrivacyHandler::UserConsentStates::NotAsked;
    if (GlobalsAccessor::UserWithinEU() && !wasAsked) {
        PrivacyHandler::ShowGDPRPopup(/*fromOptions=*/false, /*withDelay=*/false);
    }
}

void RewardedVideo::CheckForPrivacyPopupOnceCollected() {
    // Must be registered before the coins popup closes, as it waits for the next `OnClosed` and
    // then runs once.
    EngineEventExtension::AddSingleCallListener(GotCoinsPopup::OnClosed, &CheckForPrivacyPopup);
}
