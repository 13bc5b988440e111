/*
 * Writes one paytable row into six texts and shows the marker that suits its place in the grid.
 * `Setup` stores that place, and `ShowMarker` relies on it.
 */
#include "tables/paytable/UIPaytableRow.h"

#include "tables/TableSettings.h"

void UIPaytableRow::Setup(const PaytableRow& row, bool isBottomRow, bool isTopRow) {
    isBottomRow_ = isBottomRow;
    isTopRow_ = isTopRow;
    column1->text = row.name;
    // Index 0 is the name, so a bet is its own index.
    for (int bet = 1; bet <= TableSettings::kMaxBet; ++bet) Columns()[bet]->text = std::to_string(row.Pay(bet));
    HideMarker();
}

void UIPaytableRow::ShowMarker() {
    (isBottomRow_ ? marker2 : isTopRow_ ? marker3 : marker)->Object().SetActive(true);
}

void UIPaytableRow::HideMarker() {
    for (engine::Image* image : {marker, marker2, marker3}) image->Object().SetActive(false);
}

void UIPaytableRow::Fade(float alpha) {
    // The name's colour is given to the pays too, not only its alpha.
    const engine::Color color = column1->color.WithAlpha(alpha);
    for (engine::Text* column : Columns()) column->color = color;
}
