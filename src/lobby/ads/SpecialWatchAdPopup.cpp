/*
 * Takes one video offer from the button press to its payout. While enabled, the popup listens to
 * the ad manager's events in place of the lobby, and `OnDisable` hands the paying back. A finished
 * video pays and closes the popup; an aborted one keeps it open for a short while, in case the
 * reward still comes, and then closes it.
 */
#include "lobby/ads/SpecialWatchAdPopup.h"

#include <utility>

#include "lobby/CoinText.h"
#include "lobby/ads/RewardedVideo.h"
#include "lobby/ads/UILimitedAdButton.h"
#include "lobby/screen/ModuleSelection.h"
#include "services/ORV.h"
#include "state/GlobalsAccessor.h"
#include "toolkit/CanvasLoader.h"

namespace {

constexpr int kFramesBeforeLoader = 4;
constexpr float kSecondsForLateReward = 2;

}  // namespace

void SpecialWatchAdPopup::Show() {
    PlayClick();
    Object().SetActive(true);
    oldOfferText->text = CoinText(GlobalsAccessor::AdReward);
    newOfferText->text = CoinText(Reward());
}

void SpecialWatchAdPopup::OnEnable() {
    // The base call captures the back key; without it the key would not reach this popup.
    Popup::OnEnable();
    msInstance->SetPaysForVideos(false);
    auto& ads = ORV::ads();
    ListenWhileEnabled(ads.OnUnskippableVideoAdFinishedEvent, &SpecialWatchAdPopup::OnUnskippableVideoAdFinished);
    ListenWhileEnabled(ads.OnUnskippableVideoAdAbortedEvent, &SpecialWatchAdPopup::OnUnskippableVideoAdAborted);
    ListenWhileEnabled(ads.OnUnskippableVideoAdOpenedEvent, &SpecialWatchAdPopup::OnUnskippableVideoAdOpended);
}

void SpecialWatchAdPopup::OnDisable() {
    // Only a loader that this popup has put up is taken down.
    if (std::exchange(showsLoader_, false)) CanvasLoader::Hide();
    // A lobby that is itself disabled is not told to pay again.
    if (msInstance->IsEnabled()) msInstance->SetPaysForVideos(true);
}

void SpecialWatchAdPopup::WatchVideoButtonPressed() {
    PlayClick();
    adButton->HideInstant();
    RewardedVideo::Play(Reward());
    // A wait left over from an earlier abort would otherwise close the popup during the new video.
    StopAllRoutines();
}

void SpecialWatchAdPopup::OnUnskippableVideoAdFinished() {
    RewardedVideo::ReportWatched("home_offer");
    // Registered ahead of `Pay`, which opens the popup whose closing this waits for.
    RewardedVideo::CheckForPrivacyPopupOnceCollected();
    RewardedVideo::Pay(Reward(), *coinsPopup);
    adButton->HideInstant();
    Hide();
}

void SpecialWatchAdPopup::OnUnskippableVideoAdAborted() {
    RewardedVideo::ReportAborted();
    adButton->HideInstant();
    StartRoutine(WaitForLateReward());
}

engine::Routine SpecialWatchAdPopup::WaitForLateReward() {
    for (int frame = 0; frame < kFramesBeforeLoader; ++frame) co_await engine::EndOfFrame();
    showsLoader_ = true;
    CanvasLoader::Show();
    co_await engine::Seconds(kSecondsForLateReward);
    Hide();
}

// With an ad reward of 1000 and the default multiplier of 10, this gives 10000.
double SpecialWatchAdPopup::Reward() const {
    return GlobalsAccessor::AdReward * rewardMult;
}
