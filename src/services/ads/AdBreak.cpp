/*
 * Decides when an interstitial is due, and mutes the music around the ad manager's shows. Once a
 * show has been asked for, the music category goes to 0, and a listener on the manager's outcome
 * events sets it back to 1. The listeners are not tied to the asking screen, so the volume returns
 * after a scene change too.
 */
#include "services/ads/AdBreak.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "services/ORV.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/EngineEventExtension.h"
#include "toolkit/Format.h"

namespace {

constexpr int kFirstSessionWithInterstitials = 8;

void SetMusicVolume(float volume) {
    if (engine::Settings::GetInt(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED) != 1) return;
    engine::Audio::SetCategoryVolume(engine::Audio::kMusic, volume);
}

}  // namespace

bool AdBreak::IsInterstitialDue() {
    const int sessions = engine::Settings::GetInt(SavedPrefKeys::SESSION_COUNT);
    const bool hasMadePurchase = GlobalsAccessor::HasMadePurchase();
    engine::Log::Info("Sesseion Count: {} HasMadePurchase: {}", sessions, Format::Bool(hasMadePurchase));
    // Asked before the other conditions are weighed, so that it can be logged; where this platform
    // has no interstitial id it throws, even in the first session.
    const bool ready = ORV::ads().IsInterstitialAdReady();
    engine::Log::Info("IS AD READY: {}", Format::Bool(ready));
    return sessions >= kFirstSessionWithInterstitials && !hasMadePurchase && ready;
}

// Both shows ask for the ad first: its answer comes in a later frame, and if asking throws, nothing has been muted.

void AdBreak::ShowInterstitial(engine::Callback<> onClosed) {
    ORV::ads().ShowInterstitialAd();
    MuteMusic();
    const auto resume = [onClosed] {
        RestoreMusic();
        onClosed();
    };
    EngineEventExtension::AddSingleCallListener(ORV::ads().OnInterstitialAdClosedEvent, {engine::wholeRun, resume});
}

void AdBreak::ShowVideo() {
    auto& ads = ORV::ads();
    ads.ShowUnskippableVideoAd();
    MuteMusic();
    for (auto* outcome : {&ads.OnUnskippableVideoAdFinishedEvent, &ads.OnUnskippableVideoAdAbortedEvent}) {
        // The listeners stay after the ad, and removing first keeps one for each event however
        // many videos are shown.
        outcome->RemoveListener(&RestoreMusic);
        outcome->AddListener(&RestoreMusic);
    }
}

void AdBreak::MuteMusic() {
    SetMusicVolume(0);
}

void AdBreak::RestoreMusic() {
    SetMusicVolume(1);
}
