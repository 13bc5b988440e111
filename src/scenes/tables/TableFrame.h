#pragma once

#include <string>

#include "scenes/kit/Labels.h"
#include "scenes/kit/MachineButton.h"
#include "tables/TableCore.h"
#include "tables/TableUIHandler.h"

class MainCardView;

/// All of a table but its cards: the room, the two bars with their buttons, the side paytable, the counters
/// and, last of all, the overlays. It sets the references that both kinds of core and controller have.
class TableFrame {
public:
    /// The stage is this wide, and leaves the cards the band between these heights.
    static constexpr float kStageWidth = 1425;
    static constexpr float kCardsTop = 584;
    static constexpr float kCardsBottom = -396;

    /// `played` is the word for what a bet is placed on: "LINES" or "HANDS".
    TableFrame(engine::SceneObject& canvas, TableCore& core, TableUIHandler& screen, const std::string& played);

    /// The middle of the canvas.
    engine::SceneObject& Stage() const { return *stage_; }
    /// A button in the place that the deal and draw buttons share.
    UIMachineButton& AddMainButton(std::string name, const kit::Face& face, engine::Callback<> onClick) const;

    /// Adds the line that announces the game between hands.
    void AddMarquee(engine::SceneObject& holder, const kit::Type& type) const;

    /// To be called once the cards are on the stage.
    void AddOverlays(GameMode mode) const;

private:
    void AddTopBar();
    void AddButtonBar(const std::string& played);
    void AddSpeedMarks();
    void AddCounters();

    engine::SceneObject& canvas_;
    TableCore& core_;
    TableUIHandler& screen_;
    engine::SceneObject* stage_ = nullptr;
    engine::SceneObject* buttonRow_ = nullptr;
};

/// Makes `card` the holdable card of a column: a tap area named "Card0" and up, and in `labels` its hold label, which
/// lies on the card's upper or lower `edge`.
engine::SceneObject& MakeHoldable(MainCardView& card, TableCore& core, int column, engine::SceneObject& labels,
                                  engine::Vec2 edge, bool isFramed);
