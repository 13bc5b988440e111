#pragma once

#include <vector>

#include "tables/TableUIHandler.h"

/// The spin table's screen controller. To what both tables have it adds the stop button and the themed plates.
class GameUIHandler : public TableUIHandler {
public:
    UIMachineButton* buttonStopSpin = nullptr;
    engine::Text* speedButtonText = nullptr;

    std::vector<engine::Image*> platesTop;
    std::vector<engine::Image*> platesCenter;
    std::vector<engine::Image*> platesBottom;
    engine::Image* logoCardsLeft = nullptr;
    engine::Image* logoCardsRight = nullptr;
    engine::Image* textHolder1Background = nullptr;
    engine::Image* textHolder2Background = nullptr;

    /// One for each colour theme.
    std::vector<engine::Sprite> platesTopImages;
    std::vector<engine::Sprite> platesBottomImages;
    std::vector<engine::Sprite> logoCardsLeftImages;
    std::vector<engine::Sprite> logoCardsRightImages;
    std::vector<engine::Sprite> textHolderImages;

    GameUIHandler() : TableUIHandler(GameMode::SpinPoker) {}

    void Init(const std::string& gameModeName, int bet, int hands, const PaytableRows& paytable, int betMaxCredits,
              int lines);
    void SetUIState(UIState state) override;
    /// Also stores the number of lines.
    void HandsChanged(int hands) override;
    void HideCenterPlates();
    void UpdateBackgroundColor() override;
    void SetGameSpeedIndicators() override;

    void StopSpinButtonPressed();
};
