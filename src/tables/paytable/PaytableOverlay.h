#pragma once

#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "rules/PaytableRow.h"

class TableCore;
class UIMachineButton;
class UIPaytable;

/// The full paytable of the table's variant, on which the player can also change the bet. The back key closes it.
class PaytableOverlay : public engine::Component {
public:
    TableCore* gameCore = nullptr;
    UIPaytable* paytable = nullptr;
    UIMachineButton* buttonBetDown = nullptr;
    UIMachineButton* buttonBetUp = nullptr;
    UIMachineButton* buttonReturnToGame = nullptr;
    engine::Text* textGameMode = nullptr;
    engine::Text* textBet = nullptr;
    engine::Image* background = nullptr;

    void Init(const PaytableRows& paytableList, const std::string& gameModeName);
    void Show(int bet);
    void Hide() { Object().SetActive(false); }
    void UpdateBackgroundColor(engine::Color color) { background->color = color; }

    /// Disables the button that would take the bet past its end, and shows the bet.
    void UpdateButtons();
    void UpdateBet();

    void BetUpButtonPressed();
    void BetDownButtonPressed();
    void RetunToGameButtonPressed();

private:
    void LateUpdate() override;

    PaytableRows paytableList_;
};
