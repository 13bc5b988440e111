/*
 * Switches the status texts on and off as a hand goes from the draw prompt to its result. Showing
 * the prompt hides the others first, while the game-over state runs three routines in a ring that
 * swap the right-hand text. timer1_ holds the ring's pending step, and HideAllTexts stops it so
 * that no text comes back later.
 */
#include "tables/spin/MessageHandler.h"

#include "toolkit/Format.h"

namespace {

constexpr float kSecondsPerText = 2;

}  // namespace

void MessageHandler::HideAllTexts() {
    timer1_.Stop();
    centerText->Object().SetActive(false);
    gamePaysText->Object().SetActive(false);
    ShowRightText(nullptr);
    HideCombinationTexts();
}

void MessageHandler::HideCombinationTexts() {
    for (engine::Text* text : leftText_colors) text->text.clear();
}

void MessageHandler::ShowDrawText() {
    HideAllTexts();
    centerText->Object().SetActive(true);
}

void MessageHandler::ShowGamePaysText(double credits) {
    // A total of zero leaves the text blank.
    gamePaysText->text = credits != 0 ? "GAME PAYS " + Format::General(credits) : "";
}

void MessageHandler::ShowGameOverText() {
    centerText->Object().SetActive(false);
    timer1_.Stop();
    timer1_ = StartRoutine(ShowGameOver1TextWithDelay(0));
}

void MessageHandler::ShowCombinationText(int id, const std::string& type, double credits) {
    centerText->Object().SetActive(false);
    HideCombinationTexts();
    // The other lines' texts were cleared above, so one win shows at a time; at() throws for an id
    // without a text.
    leftText_colors.at(id)->text = type + " PAYS " + Format::General(credits);
}

engine::Routine MessageHandler::ShowGameOver1TextWithDelay(float delay) {
    co_await engine::Seconds(delay);
    ShowRightText(rightText_white);
    gamePaysText->Object().SetActive(true);
    timer1_ = StartRoutine(ShowGameOver2TextWithDelay(kSecondsPerText));
}

engine::Routine MessageHandler::ShowGameOver2TextWithDelay(float delay) {
    co_await engine::Seconds(delay);
    ShowRightText(rightText_yellow1);
    timer1_ = StartRoutine(ShowGameOver3TextWithDelay(kSecondsPerText));
}

engine::Routine MessageHandler::ShowGameOver3TextWithDelay(float delay) {
    co_await engine::Seconds(delay);
    ShowRightText(rightText_yellow2);
    timer1_ = StartRoutine(ShowGameOver1TextWithDelay(kSecondsPerText));
}

// Only the text passed in stays on, so nullptr hides all three.
void MessageHandler::ShowRightText(const engine::Text* shown) {
    for (engine::Text* text : {rightText_white, rightText_yellow1, rightText_yellow2}) {
        text->Object().SetActive(text == shown);
    }
}
