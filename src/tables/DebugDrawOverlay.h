#pragma once

#include <array>

#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"
#include "rules/Cards.h"

class TableCore;
class UIMachineButton;

/// Lets a tester pick the five cards of the next deal, and remembers them. Closing it, as the back key does, calls that
/// deal off; nothing has been charged by then.
class DebugDrawOverlay : public engine::Component {
public:
    TableCore* gameCore = nullptr;
    std::array<engine::Button*, cards::kHandSize> slotCards{};
    std::array<engine::Image*, cards::kHandSize> slotImages{};
    /// One for each card code.
    std::array<engine::Button*, cards::kCodeCount> cards{};
    UIMachineButton* buttonDeal = nullptr;

    /// Offers the cards of `deck`.
    void Show(const Deck& deck);
    void Hide() { Object().SetActive(false); }
    void UpdateCardSlot();

    void CardSlotSelected(int id);
    /// Fills the selected slot, which stays selected.
    void CardSelected(int id);
    void Deal();
    void CloseButtonPressed();

private:
    void LateUpdate() override;

    int slotSelected_ = 0;
    Hand hand_{};
};
