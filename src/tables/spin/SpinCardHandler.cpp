/*
 * Runs the reels as a visual cover over the real cards. Spin sets each strip's start cards, then
 * for each spinning column ShowCardSpin hides the real cards, moves the strip and schedules
 * HideCardSpin, which swaps them back. Columns further right take longer, so the reels stop from
 * left to right. The flag spinStopped_ and the handle kept per column let StopSpin cut this short.
 */
#include "tables/spin/SpinCardHandler.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "services/HapticFeedbackController.h"
#include "tables/spin/GameCore.h"
#include "tables/spin/SpinViews.h"
#include "toolkit/AudioNames.h"
#include "toolkit/ZDTween.h"

namespace {

constexpr float kSecondsPerColumn = 0.2f;

/// A reel runs for a base time and its column's own, which the middle speed shortens.
struct Pace {
    float baseSeconds;
    float haste;
};
constexpr std::array<Pace, TableSettings::kMaxSpeed> kPaces{{{0.8f, 1}, {0.6f, 1.5f}, {0.8f, 1}}};

// The speed setting counts from 1. For column 5, whose own time is 1 second, setting 1 gives 0.8 +
// 1 = 1.8 seconds and setting 2 gives 0.6 + 1 / 1.5, about 1.27.
float Duration(float columnTime) {
    const Pace& pace = kPaces[TableSettings::Speed(GameMode::SpinPoker) - 1];
    return pace.baseSeconds + columnTime / pace.haste;
}

void StartLoopSound(bool isDeal, bool betMax) {
    if (!isDeal) return engine::Audio::Play(AudioNames::SND_SPIN_LOOP_DRAW);
    if (!betMax) return engine::Audio::Play(AudioNames::SND_SPIN_LOOP_DEAL);
    engine::Audio::Play(AudioNames::SND_SPIN_LOOP_BETMAX);
    HapticFeedbackController::Trigger(Haptic::ImpactMedium);
}

void StopLoopSounds() {
    // Nothing records which loop is playing, so all three are stopped.
    for (auto loop :
         {AudioNames::SND_SPIN_LOOP_DEAL, AudioNames::SND_SPIN_LOOP_DRAW, AudioNames::SND_SPIN_LOOP_BETMAX}) {
        engine::Audio::Stop(loop);
    }
}

}  // namespace

void SpinCardHandler::OnStart() {
    for (Reel& reel : reels) reel.spinCards->SetActive(false);
}

// A table can be left in mid-spin, when a merged save sends the player back to the lobby.
void SpinCardHandler::OnDisable() {
    StopLoopSounds();
}

void SpinCardHandler::Spin(const Columns& spins, const StartCells& cardIds, float /*delay*/, bool isDeal, bool betMax) {
    // Puts the strips back at rest, but also sets spinStopped_; the flag must be cleared
    // afterwards or ShowCardSpin would return at once.
    StopSpin();
    spinStopped_ = false;

    int lastId = 0;
    for (int column = 0; column < grid::kColumns; ++column) {
        for (int slot = 0; slot < grid::kRows; ++slot) {
            // Cells are stored row by row from the bottom: slot 2 of column index 3 reads cell 2 *
            // 5 + 3 = 13.
            reels[column].cards[slot]->FlipInstant(cardIds[slot * grid::kColumns + column]);
        }
        if (spins[column]) lastId = column + 1;
    }
    for (int id = 1; id <= lastId; ++id) {
        if (!spins[id - 1]) continue;
        // Strips move down, hence the minus: column 1 travels 8 rows to -2024, column 5 travels 12
        // to -3036. Only the last spinning column is told to end the loop sound.
        ShowCardSpin(-grid::kRowPitch * static_cast<float>(RowsTravelled(id)),
                     kSecondsPerColumn * static_cast<float>(id), *reels[id - 1].spinCards, id, id == lastId);
    }
    // With no column spinning, no reel's end would stop the loop.
    if (lastId > 0) StartLoopSound(isDeal, betMax);
}

void SpinCardHandler::ShowCardSpin(float targetY, float time, engine::SceneObject& spinCards, int id,
                                   bool stopSoundLoop) {
    if (spinStopped_) return;
    engine::RoutineHandle& spinDelay = reels.at(id - 1).spinDelay;
    spinDelay.Stop();
    spinCards.SetActive(true);
    ZDTween::Stop(spinCards);

    const float duration = Duration(time);
    ZDTween::MoveTo(spinCards, {ZDTween::kNull, targetY, 0, duration, 0, ZDTween::EaseType_easeInQuad});
    gameCore->HideCardColumn(id);
    // The wait is as long as the tween, so the strip gives way as it arrives.
    spinDelay = StartRoutine(HideCardSpinWithDelay(duration, &spinCards, id, stopSoundLoop));
}

engine::Routine SpinCardHandler::HideCardSpinWithDelay(float delay, engine::SceneObject* spinCards, int id,
                                                       bool stopSoundLoop) {
    co_await engine::Seconds(delay);
    if (!spinStopped_) HideCardSpin(*spinCards, id, stopSoundLoop);
}

void SpinCardHandler::HideCardSpin(engine::SceneObject& spinCards, int id, bool stopSoundLoop) {
    if (stopSoundLoop) StopLoopSounds();
    engine::Audio::Play(AudioNames::SND_HOLD_CARD);
    ZDTween::Stop(spinCards);
    spinCards.SetActive(false);
    gameCore->ShowCardColumn(id);
}

void SpinCardHandler::StopSpin() {
    spinStopped_ = true;
    // Bypasses HideCardSpin, so no landing sound is played.
    Reset();
    StopLoopSounds();
}

void SpinCardHandler::Reset() {
    for (int id = 1; id <= grid::kColumns; ++id) {
        Reel& reel = reels[id - 1];
        reel.spinDelay.Stop();
        ZDTween::Stop(*reel.spinCards);
        reel.spinCards->rect.anchoredPosition.y = 0;
        reel.spinCards->SetActive(false);
        gameCore->ShowCardColumn(id);
    }
}

void SpinCardHandler::FillCardsWithRandomValues(const Deck& deck) {
    for (Reel& reel : reels) {
        // Each cell draws on its own, so a card may repeat.
        for (UICard* card : reel.cards) card->FlipInstant(deck.at(engine::Random::Range(0, std::ssize(deck))));
    }
}
