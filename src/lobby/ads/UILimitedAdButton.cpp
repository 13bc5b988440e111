/*
 * Decides when the limited video offer appears, and keeps its button and bar in step with the time
 * left. Two times drive it: the end of the running offer, read by `Show` and `Update`, and the
 * earliest start of the next, checked by `ShowExecute`. `Show` resumes a running offer or draws
 * for a new one; a successful draw leads to `ShowExecute`, at once or when a game mode is
 * selected. `StartOffer` then sets the end from which `Update` counts down.
 */
#include "lobby/ads/UILimitedAdButton.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "lobby/ads/RewardedVideo.h"
#include "lobby/screen/GameModeSelection.h"
#include "online/clock/ZDTime.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/DateParser.h"
#include "toolkit/EngineEventExtension.h"
#include "toolkit/Format.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/SceneNames.h"

using engine::DateTime;
using engine::Log;
using engine::Settings;

namespace {

constexpr int kFirstAppStartWithOffers = 8;
constexpr float kHideDelay = 1;

}  // namespace

DateTime UILimitedAdButton::NextLimitedAdTimer() {
    const char* key = SavedPrefKeys::NEXT_LIMITED_AD_TIMER;
    // With nothing stored yet, yesterday is stored, so the first offer does not have to wait.
    if (Settings::GetString(key).empty()) SetNextLimitedAdTimer(ZDTime::Now() - std::chrono::days(1));
    return DateParser::Parse(Settings::GetString(key));
}

void UILimitedAdButton::SetNextLimitedAdTimer(DateTime time) {
    Settings::SetString(SavedPrefKeys::NEXT_LIMITED_AD_TIMER, Format::Date(time));
}

void UILimitedAdButton::OnEnable() {
    ListenWhileEnabled(*OnInterstitialFinished, &UILimitedAdButton::ResetTimer);
}

void UILimitedAdButton::Show() {
    // A running offer is shown again without a draw. A new one takes at least 8 played sessions
    // and a draw of 1.
    if (GlobalsAccessor::AdOfferEndTimestamp() > ZDTime::Now()) {
        content->SetActive(true);
    } else if (GlobalsAccessor::PlayedSessions() < kFirstAppStartWithOffers || engine::Random::Range(0, 2) != 1) {
        HideInstant();
    } else if (GlobalsAccessor::FromGameScreen()) {
        ShowExecute();
    } else {
        // `ShowExecute` checks its conditions when the mode is selected, not now, so a video that
        // becomes ready in between still counts.
        EngineEventExtension::AddSingleCallListener(GameModeSelection::OnGameModeSelected,
                                                    {this, &UILimitedAdButton::ShowExecute});
    }
}

void UILimitedAdButton::ShowExecute() {
    const DateTime now = ZDTime::Now();
    const DateTime next = NextLimitedAdTimer();
    if (Settings::GetInt(SavedPrefKeys::HAS_MADE_PURCHASE) == 0 && now >= next && RewardedVideo::IsReady()) {
        // The wait counts from the start of the offer: of the 10 minutes, 9.5 are left when the 30
        // seconds have run out.
        SetNextLimitedAdTimer(now + std::chrono::minutes(minutesTillNext));
        StartOffer();
    } else {
        Log::Info("RemainingTime: {}", Format::Span(next - now));
        HideInstant();
    }
}

void UILimitedAdButton::ShowDebug() {
    Log::Info("ShowDebug");
    const std::string& scene = engine::Scenes::ActiveName();
    if (scene != SceneNames::kSpinTable && scene != SceneNames::kMultiTable) StartOffer();
}

void UILimitedAdButton::StartOffer() {
    // Cancels a delayed hide from the previous offer, which would otherwise take the new button
    // away.
    StopAllRoutines();
    GlobalsAccessor::SetAdOfferEndTimestamp(ZDTime::Now() + std::chrono::seconds(adOfferDurationInSeconds));
    finishedCounter_ = false;
    content->SetActive(true);
}

void UILimitedAdButton::Update() {
    const double secondsLeft = engine::TotalSeconds(GlobalsAccessor::AdOfferEndTimestamp() - ZDTime::Now());
    if (secondsLeft > 0) {
        // With 15 of the 30 seconds left, the bar is at 0.5.
        bar->fillAmount = static_cast<float>(secondsLeft / adOfferDurationInSeconds);
        finishedCounter_ = false;
    } else if (secondsLeft < 0 && !finishedCounter_) {
        // Set so that the hide is scheduled once and not on each later update. The flag starts out
        // true, so an offer that ended before this button existed schedules nothing.
        finishedCounter_ = true;
        DoHide();
    }
}

void UILimitedAdButton::HideInstant() {
    if (content) content->SetActive(false);
}

void UILimitedAdButton::DoHide() {
    StartRoutine(LerpHelper::CallAfter(kHideDelay, {this, &UILimitedAdButton::HideInstant}));
}

void UILimitedAdButton::ResetTimer() {
    // The button is not hidden here: `Update` finds the end time passed and hides it after the
    // usual delay.
    GlobalsAccessor::SetAdOfferEndTimestamp(ZDTime::Now());
}
