#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "rules/PaytableRow.h"
#include "tables/TableSettings.h"

class PaytableOverlay;
class TableCore;
class UIPaytableRow;

/// The whole paytable as a grid of text: the names, led by dots to the pays of each bet. The current bet's column is
/// marked, and pressing a column sets the bet.
class UIPaytable : public engine::Component {
public:
    static constexpr int kFewestRows = 9;
    static constexpr int kMostRows = 15;

    /// One name column for each number of rows, set so as to fill the grid.
    engine::Text* collumn1_9Text = nullptr;
    engine::Text* collumn1_10Text = nullptr;
    engine::Text* collumn1_11Text = nullptr;
    engine::Text* collumn1_12Text = nullptr;
    engine::Text* collumn1_13Text = nullptr;
    engine::Text* collumn1_14Text = nullptr;
    engine::Text* collumn1_15Text = nullptr;
    /// The pays of bets 1 to 5, which take on the size of the name column in use.
    engine::Text* collumn2Text = nullptr;
    engine::Text* collumn3Text = nullptr;
    engine::Text* collumn4Text = nullptr;
    engine::Text* collumn5Text = nullptr;
    engine::Text* collumn6Text = nullptr;
    engine::Button* tableButton1 = nullptr;
    engine::Button* tableButton2 = nullptr;
    engine::Button* tableButton3 = nullptr;
    engine::Button* tableButton4 = nullptr;
    engine::Button* tableButton5 = nullptr;
    std::array<engine::SceneObject*, TableSettings::kMaxBet> redTableBgs{};
    /// Views of single rows, by row name. `Setup` forgets them.
    std::map<std::string, UIPaytableRow*> rows;

    PaytableOverlay* paytableOverlay = nullptr;
    TableCore* gameCore = nullptr;

    void Setup(const PaytableRows& paytable);
    /// Finds how many dots are too many for a line of the name column.
    void GetCharacterSpace();
    void SetBet(int bet);

    void ActivateButtons() { SetButtonsInteractable(true); }
    void DeactivateButtons() { SetButtonsInteractable(false); }
    void HighlightRow(const std::string& rowName);
    void HideHighlight();

    void PaytableColumn1Pressed() { ChooseBet(1); }
    void PaytableColumn2Pressed() { ChooseBet(2); }
    void PaytableColumn3Pressed() { ChooseBet(3); }
    void PaytableColumn4Pressed() { ChooseBet(4); }
    void PaytableColumn5Pressed() { ChooseBet(5); }

    /// The numbered members above, in order.
    struct BetColumn {
        engine::Text* UIPaytable::*pays;
        engine::Button* UIPaytable::*button;
        void (UIPaytable::*pressed)();
    };
    static constexpr std::array<BetColumn, TableSettings::kMaxBet> kBetColumns{{
        {&UIPaytable::collumn2Text, &UIPaytable::tableButton1, &UIPaytable::PaytableColumn1Pressed},
        {&UIPaytable::collumn3Text, &UIPaytable::tableButton2, &UIPaytable::PaytableColumn2Pressed},
        {&UIPaytable::collumn4Text, &UIPaytable::tableButton3, &UIPaytable::PaytableColumn3Pressed},
        {&UIPaytable::collumn5Text, &UIPaytable::tableButton4, &UIPaytable::PaytableColumn4Pressed},
        {&UIPaytable::collumn6Text, &UIPaytable::tableButton5, &UIPaytable::PaytableColumn5Pressed},
    }};
    static constexpr std::array kNameColumns{&UIPaytable::collumn1_9Text,  &UIPaytable::collumn1_10Text,
                                             &UIPaytable::collumn1_11Text, &UIPaytable::collumn1_12Text,
                                             &UIPaytable::collumn1_13Text, &UIPaytable::collumn1_14Text,
                                             &UIPaytable::collumn1_15Text};

private:
    void ChooseBet(int bet);
    void SetButtonsInteractable(bool interactable);

    engine::Text* collumn1Text_ = nullptr;
    std::size_t collumn1CharCounter_ = 0;
};
