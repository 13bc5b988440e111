#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/Text.h"
#include "rules/WinningHandCards.h"

class UICard;
class UIPaytableModule;

/// One payline's drawing: the line itself, and for a win its own copy of the five cards, their frames and a badge.
class Marker : public engine::Component {
public:
    /// Which of the message handler's coloured texts names this line's win.
    int id = 0;
    engine::SceneObject* line = nullptr;
    std::array<UICard*, cards::kHandSize> cards{};
    /// The cards' frames.
    std::array<engine::SceneObject*, cards::kHandSize> markers{};
    /// Whatever else blinks with the detailed version.
    std::vector<engine::SceneObject*> texts;
    UIPaytableModule* paytableModule = nullptr;

    std::string handType;
    std::string handTypeUpperCase;
    double handCredit = 0;

    void Init(const Hand& cardIDs, std::string name, std::string upperCaseName, double credits,
              const WinningHandCards::Marks& winningCards);
    void Disable();
    /// The line alone.
    void ShowSimpleVersion();
    /// The badge, and the line with the winning cards blinking.
    void ShowDetailedVersion();
    void ToggleElements(bool show, bool togglePaytableModule, bool toggleBaseLine);

    /// The two halves of a blink; each starts the other.
    engine::Routine FadeIn(float delay);
    engine::Routine FadeOut(float delay);

private:
    WinningHandCards::Marks winningCards_{};
    engine::RoutineHandle timer_;
};

/// The end of a payline, with the bet on it; dimmed while the line is not played.
class MarkerPoint : public engine::Component {
public:
    engine::Text* TextBet = nullptr;

    void Activate();
    void Deactivate();
};

/// Swaps the sprite of its object's image.
class WinMarker : public engine::Component {
public:
    std::vector<engine::Sprite> images;

    void SetMarkerImage(int id);
};
