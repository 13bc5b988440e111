/*
 * Hands the chosen mode to the lobby, and keeps `IsClosed` in step with the chooser's visibility.
 */
#include "lobby/screen/GameModeSelection.h"

#include "lobby/Popup.h"
#include "lobby/screen/ModuleSelection.h"
#include "services/HapticFeedbackController.h"

void GameModeSelection::SetShown(bool shown) {
    IsClosed = !shown;
    Object().SetActive(shown);
}

void GameModeSelection::Choose(GameMode mode) {
    PlayClick();
    OnGameModeSelected->Raise();
    HapticFeedbackController::Trigger(Haptic::SelectionChange);
    ModuleSelection::currGameMode = mode;
    // Reads `currGameMode`, so the mode must be stored first.
    moduleSelection->UpdateModuleHolder();
    Hide();
}
