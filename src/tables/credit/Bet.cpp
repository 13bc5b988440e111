/*
 * Turns the stored credit value into an option, going by amount first and by id only when no
 * amount matches, and stores a choice's id and amount together.
 */
#include "tables/credit/Bet.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "state/SavedPrefKeys.h"
#include "tables/TableSettings.h"

const Bet& BetObjectsContainer::Chosen() const {
    const auto byValue = std::ranges::find(Bets, TableSettings::CreditValue(), &Bet::betAmount);
    return byValue != Bets.end() ? *byValue : Bets.at(TableSettings::CreditId());
}

void StoreCreditChoice(const Bet& bet) {
    engine::Settings::SetInt(SavedPrefKeys::CREDIT_ID, bet.id);
    TableSettings::SetCreditValue(bet.betAmount);
}
