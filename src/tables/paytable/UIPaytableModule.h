#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

/// A badge with a hand's name and what it pays: a row of the side paytable, or the result of a hand or a line.
class UIPaytableModule : public engine::Component {
public:
    engine::Text* nameText = nullptr;
    engine::Text* valueText = nullptr;
    engine::Image* frameOneLine = nullptr;
    engine::Image* detailsOneLine = nullptr;
    /// Both are absent from a badge whose name never wraps.
    engine::Image* frameTwoLines = nullptr;
    engine::Image* detailsTwoLines = nullptr;
    /// One for each row of the longest paytable. Only the multi-hand table uses them.
    std::vector<engine::Color> colors;
    bool hasTwoLines = false;

    /// Without a name, it keeps the one that it has.
    void Show(const std::optional<std::string>& name, double credits, int colorID);
    void UpdateBet(double credits);
    void Hide() { Object().SetActive(false); }
};
