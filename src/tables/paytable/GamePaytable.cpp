/*
 * Lays a paytable out as two columns of badges and keeps their pays in step with the bet. `Init`
 * makes a badge for each row, and `ShowPaytableModules` fills and stacks them. `paytableModules_`
 * runs parallel to `paytable_`, so one index serves both.
 */
#include "tables/paytable/GamePaytable.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "rules/HandNames.h"
#include "tables/TableSettings.h"
#include "tables/paytable/UIPaytableModule.h"

namespace {

/// The columns are at their smallest on a canvas this wide, and grow to full size over the next `kGrowthWidth`.
constexpr float kNarrowCanvas = 1425 + 625;
constexpr float kGrowthWidth = 680;
constexpr float kSmallestScale = 0.77f;

constexpr float kOneLinePitch = 135;
constexpr float kTwoLinePitch = 172;

}  // namespace

void GamePaytable::Init(const PaytableRows& rows, int bet) {
    paytable_ = rows;
    paytableModules_.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An odd count gives the right column the extra badge: 9 rows split into 4 and 5.
        engine::SceneObject& column = i < rows.size() / 2 ? *leftContainer : *rightContainer;
        paytableModules_.push_back(&column.Instantiate(paytableModuleTemplate).Require<UIPaytableModule>());
    }
    ShowPaytableModules();
    // The badges were just filled with the pays of bet 1, so the real bet has to follow.
    UpdateBet(bet);
    MainCanvas->Require<engine::Canvas>().onResized.AddListener(this, &GamePaytable::ScaleToCanvas);
}

void GamePaytable::ScaleToCanvas() {
    const float width = static_cast<float>(engine::Screen::Width()) / MainCanvas->rect.scale.x;
    // A width of 2390 is halfway from 2050 to 2730, which gives 0.77 + 0.5 * 0.23 = 0.885.
    const float scale = std::lerp(kSmallestScale, 1.0f, std::clamp((width - kNarrowCanvas) / kGrowthWidth, 0.0f, 1.0f));
    leftContainer->rect.scale = rightContainer->rect.scale = {scale, scale};
}

void GamePaytable::ShowPaytableModules() {
    ScaleToCanvas();
    const engine::SceneObject* column = nullptr;
    float y = 0;
    for (int i = 0; i < std::ssize(paytable_); ++i) {
        UIPaytableModule& badge = *paytableModules_[i];
        // A change of parent means that the other column begins, so stacking restarts at its top.
        if (std::exchange(column, badge.Object().Parent()) != badge.Object().Parent()) y = 0;
        badge.Show(HandNames::namesDictionary.at(paytable_[i].name), paytable_[i].payColumn1, i);
        badge.Object().rect.anchoredPosition = {0, y};
        // Must follow `Show`, which sets `hasTwoLines`. A two-line badge and then a one-line badge
        // leave `y` at -307.
        y -= badge.hasTwoLines ? kTwoLinePitch : kOneLinePitch;
    }
}

void GamePaytable::UpdateBet(int bet) {
    // A bet out of range shows the pays of bet 1.
    const int column = bet >= 1 && bet <= TableSettings::kMaxBet ? bet : 1;
    for (std::size_t i = 0; i < paytable_.size(); ++i) paytableModules_[i]->UpdateBet(paytable_[i].Pay(column));
}
