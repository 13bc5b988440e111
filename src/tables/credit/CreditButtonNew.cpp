/*
 * Fills the strip with a window of neighbouring options and makes a press on one the player's
 * credit value. A refresh works out the window from the stored index, refills the modules and
 * chooses one through the same `ChooseBet` as a press, so a refresh writes to the settings too.
 * Modules reach their siblings through `instance`, which therefore has to be set before the first
 * refresh.
 */
#include "tables/credit/CreditButtonNew.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "state/GlobalsAccessor.h"
#include "tables/ShowOnly.h"
#include "tables/TableSettings.h"
#include "tables/credit/SetBetOverlay.h"
#include "toolkit/AudioNames.h"

namespace {

constexpr int kFirstSessionWithTooltip = 2;

}  // namespace

void BetAmountModule::Init(const Bet& option) {
    bet = &option;
    SetAsPassive();
}

void BetAmountModule::SetAsPassive() {
    image->sprite = bet->passiveIcon;
}

void BetAmountModule::ChooseBet(bool silent) {
    if (!silent) engine::Audio::Play(AudioNames::SND_BUTTON1);
    for (BetAmountModule* module : CreditButtonNew::instance->betAmountModules) module->SetAsPassive();
    StoreCreditChoice(*bet);
    image->sprite = bet->activeIcon;
    OnCreditSelected.Raise();
}

void CreditButtonNew::OnStart() {
    instance = this;
    onlyStart_ = true;
    // The modules have no listener yet, so this first choice is not passed on to the static event.
    RefreshButtons();
    SetBetOverlay::OnSelectionClose->AddListener(this, &CreditButtonNew::RefreshButtons);
    for (BetAmountModule* module : betAmountModules) {
        module->OnCreditSelected.AddListener(this, &CreditButtonNew::CreditSelected);
    }
    if (GlobalsAccessor::PlayedSessions() < kFirstSessionWithTooltip || GlobalsAccessor::PlayerHasPressedOnMore()) {
        highrollerTooltip->SetActive(false);
    }
}

void CreditButtonNew::RefreshButtons() {
    // Centres the window on the index and keeps it inside the options: index 6 gives a start at 4,
    // and index 1 would give -1, which becomes 0.
    const int first =
        std::clamp(TableSettings::BetIndex() - kModuleCount / 2, 0, TableSettings::kCreditIdCount - kModuleCount);
    for (int k = 0; k < kModuleCount; ++k) betAmountModules[k]->Init(betObjectsContainer->Bets.at(first + k));

    const int chosen = TableSettings::CreditId() - first;
    betAmountModules[chosen >= 0 && chosen < kModuleCount ? chosen : 0]->ChooseBet(onlyStart_);
    onlyStart_ = false;

    // Counts from the right end of the window; it is zero or less when the window stops short of
    // the first high-roller id.
    const int highRollers = std::min(first + kModuleCount - TableSettings::kFirstHighRollerId, kModuleCount);
    ShowOnly(highrollerBorders, highRollers - 1);
}

void CreditButtonNew::CreditSelected() {
    OnCreditSelected->Raise();
}
