#pragma once

#include <array>

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "rules/PaytableRow.h"

/// One row of a paytable grid that has texts of its own, and can be marked or faded.
class UIPaytableRow : public engine::Component {
public:
    /// The name, and the pays of bets 1 to 5.
    engine::Text* column1 = nullptr;
    engine::Text* column2 = nullptr;
    engine::Text* column3 = nullptr;
    engine::Text* column4 = nullptr;
    engine::Text* column5 = nullptr;
    engine::Text* column6 = nullptr;
    /// For a row in the middle, at the bottom and at the top.
    engine::Image* marker = nullptr;
    engine::Image* marker2 = nullptr;
    engine::Image* marker3 = nullptr;

    void Setup(const PaytableRow& row, bool isBottomRow, bool isTopRow);
    void ShowMarker();
    void HideMarker();
    void FadeOut() { Fade(0.5f); }
    void FadeIn() { Fade(1); }

private:
    std::array<engine::Text*, 6> Columns() const { return {column1, column2, column3, column4, column5, column6}; }
    void Fade(float alpha);

    bool isBottomRow_ = false;
    bool isTopRow_ = false;
};
