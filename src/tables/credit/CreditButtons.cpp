/*
 * Runs the older selector, where a button's position, its id and its place in `kCoinsPerCredit`
 * must all agree. A press marks the button, stores the amount and, in multi-hand mode, then calls
 * `moduleSelection`, which thus runs after the new value is stored.
 */
#include "tables/credit/CreditButtons.h"

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "tables/TableSettings.h"
#include "toolkit/AudioNames.h"

namespace {

constexpr std::array kCoinsPerCredit{5, 25, 50, 100, 500, 1000, 10000, 50000};

}  // namespace

void CreditButton::ButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    handler->CreditButtonPressed(id);
}

void CreditButton::SetChosen(bool chosen) {
    activeState->SetActive(chosen);
    deactiveState->SetActive(!chosen);
    Object().Require<engine::Button>().SetInteractable(!chosen);
}

void CreditButtons::OnStart() {
    // The cast drops any fraction before the search, so 100 is found at position 3. A value
    // outside the table leaves the buttons as they are.
    const auto match = std::ranges::find(kCoinsPerCredit, static_cast<int>(TableSettings::CreditValue()));
    if (match != kCoinsPerCredit.end()) UpdateCreditButtons(static_cast<int>(match - kCoinsPerCredit.begin()));
}

void CreditButtons::CreditButtonPressed(int id) {
    UpdateCreditButtons(id);
    // An id outside the table stores nothing, though the buttons were already updated.
    if (id >= 0 && id < std::ssize(kCoinsPerCredit)) TableSettings::SetCreditValue(kCoinsPerCredit[id]);
    if (*TableChoice::gameMode == GameMode::MultiHand) moduleSelection();
}

void CreditButtons::UpdateCreditButtons(int chosen) {
    for (int position = 0; position < std::ssize(creditButtons); ++position) {
        if (position == chosen) {
            creditButtons[position]->Activate();
        } else {
            creditButtons[position]->Deactivate();
        }
    }
}
