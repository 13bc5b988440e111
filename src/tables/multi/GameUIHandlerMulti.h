/*
 * Ties the shared screen controller to multi-hand mode and overrides two of its button handlers to
 * add haptic feedback.
 */
#pragma once

#include "tables/TableUIHandler.h"

/// The multi-hand table's screen controller.
class GameUIHandlerMulti : public TableUIHandler {
public:
    GameUIHandlerMulti() : TableUIHandler(GameMode::MultiHand) {}

    void Init(const std::string& gameModeName, int bet, int hands, const PaytableRows& paytable, int betMaxCredits);

    void SelectHandsPaysButtonPressed() override;
    void BetMaxButtonPressed() override;
};
