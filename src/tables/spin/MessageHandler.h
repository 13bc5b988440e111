#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Text.h"

/// The spin table's status texts: the prompt to draw, the total won, the win of the line that is being presented, and
/// three texts that take turns once a hand is over.
class MessageHandler : public engine::Component {
public:
    engine::Text* gamePaysText = nullptr;
    engine::Text* centerText = nullptr;
    engine::Text* rightText_white = nullptr;
    engine::Text* rightText_yellow1 = nullptr;
    engine::Text* rightText_yellow2 = nullptr;
    /// Indexed by a marker's id.
    std::vector<engine::Text*> leftText_colors;

    void ShowBlank() { HideAllTexts(); }
    void HideAllTexts();
    void HideCombinationTexts();

    void ShowDrawText();
    /// Only writes the total; it shows once the hand is over.
    void ShowGamePaysText(double credits);
    void ShowGameOverText();
    void ShowCombinationText(int id, const std::string& type, double credits);

private:
    /// A ring: each starts the next.
    engine::Routine ShowGameOver1TextWithDelay(float delay);
    engine::Routine ShowGameOver2TextWithDelay(float delay);
    engine::Routine ShowGameOver3TextWithDelay(float delay);
    void ShowRightText(const engine::Text* shown);

    engine::RoutineHandle timer1_;
};
