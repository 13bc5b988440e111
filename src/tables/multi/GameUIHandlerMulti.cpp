/*
 * Adds haptic feedback and the multi-hand fanfare to the shared table screen. The buttons give
 * their feedback first and then pass control on, to the base class or to the core.
 */
#include "tables/multi/GameUIHandlerMulti.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "services/HapticFeedbackController.h"
#include "state/GlobalsAccessor.h"
#include "tables/TableCore.h"
#include "toolkit/AudioNames.h"
#include "toolkit/Format.h"

void GameUIHandlerMulti::Init(const std::string& gameModeName, int bet, int hands, const PaytableRows& paytable,
                              int betMaxCredits) {
    engine::Log::Info("COINS: {}", Format::General(GlobalsAccessor::Coins()));
    InitScreen(gameModeName, bet, hands, paytable, betMaxCredits);
}

void GameUIHandlerMulti::SelectHandsPaysButtonPressed() {
    HapticFeedbackController::Trigger(Haptic::SelectionChange);
    TableUIHandler::SelectHandsPaysButtonPressed();
}

// The fanfare follows the click, and comes before whatever the deal itself sounds.
void GameUIHandlerMulti::BetMaxButtonPressed() {
    HapticFeedbackController::Trigger(Haptic::ImpactMedium);
    DismissHint();
    ButtonPressed(true);
    engine::Audio::Play(AudioNames::SND_BET_MAX_MULTI_HAND);
    // Comes last because `GameCoreMulti::BetMax` does not just set the bet and the hands but also
    // starts the deal.
    Core().BetMax();
}
