#pragma once

#include "engine/scene/Component.h"
#include "tables/TableChoice.h"

class ModuleSelection;

/// The full-screen choice between the two game modes.
class GameModeSelection : public engine::Component {
public:
    /// Raised at a choice, while the chooser is still open and before the mode is stored.
    static inline engine::Static<engine::Event<>> OnGameModeSelected;
    /// False until the first lobby of the run has put its chooser away.
    static inline engine::Static<bool> IsClosed;

    ModuleSelection* moduleSelection = nullptr;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    void SpinPokerButtonPressed() { Choose(GameMode::SpinPoker); }
    void MultiHandsButtonPressed() { Choose(GameMode::MultiHand); }

private:
    void SetShown(bool shown);
    void Choose(GameMode mode);
};
