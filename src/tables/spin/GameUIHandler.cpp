/*
 * Adds the stop button, the line count and the themed artwork to the shared table screen. Most
 * overrides call the base first and then adjust what it set up. A press of the stop button goes to
 * the `GameCore` on the same object, which ends the deal or the draw.
 */
#include "tables/spin/GameUIHandler.h"

#include "engine/storage/Settings.h"
#include "state/SavedPrefKeys.h"
#include "tables/spin/GameCore.h"
#include "tables/widgets/UIMachineButton.h"

void GameUIHandler::Init(const std::string& gameModeName, int bet, int /*hands*/, const PaytableRows& paytable,
                         int betMaxCredits, int lines) {
    // This table passes its lines where the screen takes a number of hands, so `hands` goes
    // unused.
    InitScreen(gameModeName, bet, lines, paytable, betMaxCredits);
}

void GameUIHandler::SetUIState(UIState state) {
    TableUIHandler::SetUIState(state);
    buttonStopSpin->SetUsable(IsUnderWay(state));
    buttonStopSpin->Object().SetActive(IsUnderWay(state));
    // Outside a deal or draw, the two buttons stay as the base set them. While one is under way,
    // the stop button replaces both.
    if (!IsUnderWay(state)) return;
    buttonDeal->Object().SetActive(false);
    buttonDraw->Object().SetActive(false);
}

void GameUIHandler::HandsChanged(int hands) {
    TableUIHandler::HandsChanged(hands);
    engine::Settings::SetInt(SavedPrefKeys::SELECTED_LINES, hands);
}

void GameUIHandler::HideCenterPlates() {
    for (engine::Image* plate : platesCenter) plate->Object().SetActive(false);
}

void GameUIHandler::UpdateBackgroundColor() {
    TableUIHandler::UpdateBackgroundColor();
    const auto paint = [theme = TableSettings::Theme()](const std::vector<engine::Image*>& images,
                                                        const std::vector<engine::Sprite>& sprites) {
        // Each sprite list needs an entry for the current theme, as `at` does not accept an index
        // past the end.
        for (engine::Image* image : images) image->sprite = sprites.at(theme);
    };
    paint(platesTop, platesTopImages);
    // The centre plates have no list of their own and share the top plates' sprites.
    paint(platesCenter, platesTopImages);
    paint(platesBottom, platesBottomImages);
    paint({logoCardsLeft}, logoCardsLeftImages);
    paint({logoCardsRight}, logoCardsRightImages);
    paint({textHolder1Background, textHolder2Background}, textHolderImages);
}

void GameUIHandler::SetGameSpeedIndicators() {
    TableUIHandler::SetGameSpeedIndicators();
    speedButtonText->text = TableSettings::Speed(GameMode::SpinPoker) == TableSettings::kMaxSpeed ? "TURBO" : "SPEED";
}

void GameUIHandler::StopSpinButtonPressed() {
    ButtonPressed(true);
    Object().Require<GameCore>().StopSpin();
}
