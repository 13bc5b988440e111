/*
 * Counts a displayed figure up to its new value, with sound and vibration for a win. AddCoins only
 * stores the amount and starts the effects; Update then moves it from valueToAdd to currentValue
 * step by step, and StopTicker moves the rest at once. The two counters share this and differ in
 * how LabelFor formats the figure.
 */
#include "tables/widgets/Counters.h"

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "services/HapticFeedbackController.h"
#include "state/SavedPrefKeys.h"
#include "tables/TableSettings.h"
#include "toolkit/AudioNames.h"
#include "toolkit/Format.h"

namespace {

constexpr float kStepSeconds = 0.05f;
constexpr float kSmallWinSoundDelay = 0.2f;
constexpr float kBeatSeconds = 0.9f;
constexpr std::array kBeatSounds{AudioNames::SND_WIN_HAND3_1, AudioNames::SND_WIN_HAND3};
constexpr int kHapticBeats = 7;

}  // namespace

void CoinTicker::SetCoins(double value) {
    currentValue = value;
    SetLablel(value);
}

void CoinTicker::AddCoins(double amount, bool playSound, bool winIsHigherBet) {
    valueToAdd = amount;
    loopWinSound_ = playSound && winIsHigherBet;
    loopWinSoundCounter_ = 0;
    winningSoundLoopIDCounter_ = 0;
    // A silent count-up still runs, because valueToAdd is already set.
    if (!playSound) return;

    if (winIsHigherBet) {
        engine::Audio::Play(AudioNames::SND_WIN_HAND3);
    } else {
        engine::Audio::Play(AudioNames::SND_WIN_HAND2, 1, kSmallWinSoundDelay);
    }
    HapticFeedbackController::Trigger(Haptic::Success);
}

void CoinTicker::StopTicker() {
    SetCoins(currentValue + std::exchange(valueToAdd, 0));
}

void CoinTicker::Update() {
    // Once nothing is left to add, this return also ends the beats of a big win.
    if (valueToAdd <= 0) return;
    if (loopWinSound_) BeatForBigWin();

    coinTickerTimeCounter_ -= engine::Time::DeltaTime();
    if (coinTickerTimeCounter_ > 0) return;
    // The timer restarts in full, so a slow frame still makes just one step.
    coinTickerTimeCounter_ = kStepSeconds;
    // The step is at least 1, so a zero updateStep can't stall the count, and at most what is
    // left: with a step of 5, an amount of 12 is added as 5, 5, 2.
    const double step = std::min<double>(std::max(updateStep, 1), valueToAdd);
    valueToAdd -= step;
    SetCoins(currentValue + step);
}

void CoinTicker::BeatForBigWin() {
    loopWinSoundCounter_ += engine::Time::DeltaTime();
    if (loopWinSoundCounter_ < kBeatSeconds) return;
    loopWinSoundCounter_ = 0;
    engine::Audio::Play(kBeatSounds[winningSoundLoopIDCounter_]);
    // Flips between 0 and 1. AddCoins has already played SND_WIN_HAND3, so the first beat, 0.9
    // seconds later, is the other sound.
    winningSoundLoopIDCounter_ = 1 - winningSoundLoopIDCounter_;
    if (++hapticFeedbackCounter_ <= kHapticBeats) HapticFeedbackController::Trigger(Haptic::ImpactMedium);
}

void UICreditCounter::AddCoins(double amount, bool playSound, bool winIsHigherBet) {
    engine::Log::Info("AddCoins: {} updateStep: {}", Format::General(amount), updateStep);
    CoinTicker::AddCoins(amount, playSound, winIsHigherBet);
}

std::string UICreditCounter::LabelFor(double value) const {
    const bool inCredits = engine::Settings::GetInt(SavedPrefKeys::CREDIT_COUNTER_DISPLAYS_CREDITS) != 0;
    // The setting is read for each label, so UpdateDisplay is enough to apply a change. At a
    // credit value of 0.25, a balance of 10 reads as 40 credits.
    return inCredits ? Format::N0(value / TableSettings::CreditValue()) : Format::Dollars(value);
}

void UICoinCounter::Init(double value, bool withSeparators, bool asCurrency, bool emptyAtZero) {
    formatTextWithSeparators = withSeparators;
    formatTextAsCurrency = asCurrency;
    zeroIsEmptyLabel = emptyAtZero;
    // Comes last because it writes the label using the three flags.
    SetCoins(value);
}

void UICoinCounter::AddCoins(double amount, bool playSound, bool winIsHigherBet) {
    // Gives each new win its own seven vibrating beats.
    hapticFeedbackCounter_ = 0;
    CoinTicker::AddCoins(amount, playSound, winIsHigherBet);
}

std::string UICoinCounter::LabelFor(double value) const {
    // The blank zero takes precedence over both formats, and currency over separators.
    if (value == 0 && zeroIsEmptyLabel) return "";
    if (formatTextAsCurrency) return Format::Dollars(value);
    return formatTextWithSeparators ? Format::N0(value) : Format::General(value);
}
