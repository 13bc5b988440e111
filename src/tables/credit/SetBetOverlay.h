#pragma once

#include <vector>

#include "engine/graphics/Image.h"
#include "tables/credit/Bet.h"

class CreditButtonNew;
class UICreditCounter;

/// The credit-value picker of the lobby and of both tables. The back key closes it.
class SetBetOverlay : public engine::Component {
public:
    enum class GameType { VideoPokerMultihand, SpinPoker, None };

    /// Raised whenever the picker closes, with or without a choice.
    static inline engine::Static<engine::Event<>> OnSelectionClose;

    const BetObjectsContainer* betObjectsContainer = nullptr;
    /// One for each option, in the order of their ids.
    std::vector<engine::Image*> betButtons;
    /// The multi-hand table offers only the set that its credit value belongs to.
    engine::SceneObject* buttonsHolder = nullptr;
    engine::SceneObject* buttonsHolderHighroller = nullptr;
    GameType gameType = GameType::None;

    /// Each of these may be absent.
    UICreditCounter* creditCoinCounter = nullptr;
    engine::SceneObject* bubblePopup = nullptr;
    engine::SceneObject* highrollerTooltip = nullptr;
    CreditButtonNew* creditButtonNew = nullptr;

    void Show();
    void Hide();
    void UpdateCreditButtons(int chosenId);

    void OnBetButtonPressed(int id);
    void OnFaderPressed();

private:
    void LateUpdate() override;
};
