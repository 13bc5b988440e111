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

    template <class T>
    using PerBet = std::array<T*, TableSettings::kMaxBet>;

    /// One name column for each number of rows, set so as to fill the grid. The pay columns take on its size.
    std::array<engine::Text*, kMostRows - kFewestRows + 1> nameColumns{};
    PerBet<engine::Text> payColumns{};
    PerBet<engine::Button> tableButtons{};
    PerBet<engine::SceneObject> redTableBgs{};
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

private:
    void ChooseBet(int bet);
    void SetButtonsInteractable(bool interactable);

    engine::Text* collumn1Text_ = nullptr;
    std::size_t collumn1CharCounter_ = 0;
};
