/*
 * Fills a text grid in which each column is a single multi-line text, with one line per paytable
 * row. `Setup` picks the name column made for the row count, measures how many dots fit it, and
 * then writes names and pays. A pressed column goes through `ChooseBet`, which updates the core,
 * the mark and the overlay.
 */
#include "tables/paytable/UIPaytable.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "services/HapticFeedbackController.h"
#include "tables/ShowOnly.h"
#include "tables/TableCore.h"
#include "tables/paytable/PaytableOverlay.h"
#include "tables/paytable/UIPaytableRow.h"
#include "toolkit/AudioNames.h"

namespace {

/// Ends the measuring in a font whose dot has no width.
constexpr std::size_t kMostDots = 500;

void AppendLine(engine::Text& column, const std::string& line) {
    if (!column.text.empty()) column.text += '\n';
    column.text += line;
}

}  // namespace

void UIPaytable::Setup(const PaytableRows& paytable) {
    const int count = static_cast<int>(paytable.size());
    // A count outside 9 to 15 keeps the column already in use, or clamps to the nearest one if
    // there is none yet. 12 rows take index 3, `collumn1_12Text`.
    if (!collumn1Text_ || (count >= kFewestRows && count <= kMostRows)) {
        collumn1Text_ = this->*kNameColumns[std::clamp(count, kFewestRows, kMostRows) - kFewestRows];
    }
    for (auto column : kNameColumns) (this->*column)->Object().SetActive(this->*column == collumn1Text_);
    // Has to run before the names are written, because it measures with the column's own text and
    // leaves it empty.
    GetCharacterSpace();
    rows.clear();

    for (const PaytableRow& row : paytable) {
        std::string name = row.name + ' ';
        // If 41 dots are the first too many, names are padded to 40 characters. Longer names stay
        // whole, since `resize` would cut them.
        if (name.size() + 1 < collumn1CharCounter_) name.resize(collumn1CharCounter_ - 1, '.');
        AppendLine(*collumn1Text_, name);
    }
    for (int bet = 1; bet <= TableCore::maxBet; ++bet) {
        engine::Text& pays = *(this->*kBetColumns[bet - 1].pays);
        // With the same size and spacing as the names, each pay stays level with its row.
        pays.style.size = collumn1Text_->style.size;
        pays.style.lineSpacing = collumn1Text_->style.lineSpacing;
        pays.text.clear();
        for (const PaytableRow& row : paytable) AppendLine(pays, std::to_string(row.Pay(bet)));
    }
}

void UIPaytable::GetCharacterSpace() {
    const float width = collumn1Text_->Object().Size().x;
    std::string& dots = collumn1Text_->text;
    dots.clear();
    while (dots.size() < kMostDots && collumn1Text_->PreferredWidth() <= width) dots += '.';
    collumn1CharCounter_ = dots.size();
    dots.clear();
}

void UIPaytable::SetBet(int bet) {
    ShowOnly(redTableBgs, bet - 1);
}

void UIPaytable::ChooseBet(int bet) {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    if (bet == TableCore::maxBet) HapticFeedbackController::Trigger(Haptic::SelectionChange);
    // The core comes first, because `UpdateButtons` reads the bet back from it.
    gameCore->SetBet(bet);
    SetBet(bet);
    paytableOverlay->UpdateButtons();
}

void UIPaytable::SetButtonsInteractable(bool interactable) {
    for (const BetColumn& column : kBetColumns) (this->*column.button)->SetInteractable(interactable);
}

void UIPaytable::HighlightRow(const std::string& rowName) {
    // A name without a view in `rows` is ignored.
    if (const auto row = rows.find(rowName); row != rows.end()) row->second->ShowMarker();
}

void UIPaytable::HideHighlight() {
    for (const auto& [name, row] : rows) row->HideMarker();
}
