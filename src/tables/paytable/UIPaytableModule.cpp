/*
 * Fills a badge and fits its frame to the name. The name is set first, because its preferred
 * height decides between the one-line and the two-line artwork.
 */
#include "tables/paytable/UIPaytableModule.h"

#include "tables/TableChoice.h"
#include "toolkit/Format.h"

namespace {

constexpr float kTallestOneLineName = 50;

}  // namespace

void UIPaytableModule::Show(const std::optional<std::string>& name, double credits, int colorID) {
    if (name) nameText->text = *name;
    UpdateBet(credits);
    if (*TableChoice::gameMode == GameMode::MultiHand) {
        // `colorID` indexes `colors` and is used in this mode only.
        frameOneLine->color = colors.at(colorID);
        if (frameTwoLines) frameTwoLines->color = frameOneLine->color;
    }

    const float height = nameText->PreferredHeight();
    nameText->Object().rect.sizeDelta.y = height;
    // Stays false for a badge without a two-line frame, however tall the name is.
    hasTwoLines = frameTwoLines && height > kTallestOneLineName;
    for (engine::Image* part : {frameOneLine, detailsOneLine}) part->Object().SetActive(!hasTwoLines);
    if (frameTwoLines) {
        for (engine::Image* part : {frameTwoLines, detailsTwoLines}) part->Object().SetActive(hasTwoLines);
    }
    Object().SetActive(true);
}

void UIPaytableModule::UpdateBet(double credits) {
    valueText->text = Format::General(credits);
}
