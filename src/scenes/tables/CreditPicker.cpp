/*
 * Loads the credit values from the config and builds the popup in which one of them is chosen. The
 * list is loaded on first use and then shared by the picker and its chips. Regular values come
 * first and high-roller values after them, with ids that run on across both, and the chips rely on
 * that order.
 */
#include "scenes/tables/CreditPicker.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"
#include "scenes/kit/Kit.h"
#include "tables/TableSettings.h"

using namespace engine;

namespace {

constexpr float kSetHeight = 330;
constexpr float kSetGap = 28;

BetObjectsContainer LoadCreditValues() {
    BetObjectsContainer values;
    for (bool highRoller : {false, true}) {
        for (double coins : Assets::Config("credit_values").at(highRoller ? "highRoller" : "regular")) {
            const int id = static_cast<int>(values.Bets.size());
            // Ids 0 to 5 are regular and the rest high-roller. If the regular list is one short,
            // the first high-roller value would get id 5, so the loop stops there and the count
            // check below throws.
            if (highRoller != (id >= TableSettings::kFirstHighRollerId)) break;
            values.Bets.push_back({id, coins, art::Chip(coins, false), art::Chip(coins), highRoller});
        }
    }
    if (values.Bets.size() != TableSettings::kCreditIdCount) {
        throw std::runtime_error("credit_values.json must list 6 regular and 8 high-roller values");
    }
    return values;
}

/// The regular or the high-roller chips, in a row.
SceneObject& AddSet(SceneObject& content, SetBetOverlay& picker, bool highRoller, Vec2 place) {
    SceneObject& set = kit::Well(content, highRoller ? "HighRollerValues" : "RegularValues", Across(place, kSetHeight));
    kit::Label(set, highRoller ? "HIGH ROLLER" : "REGULAR",
               kit::Heading(42).In(highRoller ? palette::kGold : palette::kMist), Across(anchor::kTop, 56, -18));

    SceneObject& row = set.AddChild("Chips", Across(anchor::kBottom, 250, 6));
    // Eight high-roller chips of 220 take 1760 without gaps; six regular ones take 1320 and five
    // gaps of 50, which makes 1570.
    row.Add<HorizontalLayoutGroup>().spacing = highRoller ? 0 : 50;
    for (const Bet& bet : CreditValues().Bets) {
        if (bet.highRoller != highRoller) continue;
        SceneObject& chip = row.AddChild("CreditValue" + std::to_string(bet.id), Centered({220, 220}));
        // Bets are in id order and the regular set is added first, so a chip's index in
        // `betButtons` equals its bet's id.
        picker.betButtons.push_back(&chip.Add<Image>());
        kit::Pressable(chip, {&picker, [&picker, id = bet.id] { picker.OnBetButtonPressed(id); }});
    }
    return set;
}

}  // namespace

const BetObjectsContainer& CreditValues() {
    static Static<BetObjectsContainer> values;
    // An empty list means not loaded yet. A load that throws leaves it empty, so the next call
    // tries again.
    if (values->Bets.empty()) values = LoadCreditValues();
    return values;
}

SetBetOverlay& BuildCreditPicker(SceneObject& canvas, SetBetOverlay::GameType gameType) {
    const bool showsOneSet = gameType == SetBetOverlay::GameType::VideoPokerMultihand;
    // Two sets need 2 * 330 + 28 = 688 between the margins, one needs 330. Both sets are built in
    // either case, one at the top and one at the bottom, so at the smaller height they share the
    // same space.
    const float height =
        kit::kPopupMargins.top + kit::kPopupMargins.bottom + (showsOneSet ? kSetHeight : 2 * kSetHeight + kSetGap);
    const kit::PopupFrame frame = kit::Popup(canvas, "SetBetOverlay", "Choose a Credit Value", {1900, height});
    auto& picker = frame.root.Add<SetBetOverlay>();
    picker.betObjectsContainer = &CreditValues();
    picker.gameType = gameType;

    frame.root.AddChild("Fader").Add<Button>().onClick.AddListener(&picker, &SetBetOverlay::OnFaderPressed);
    frame.panel.SetParent(frame.root);  // Over the fader.
    // Keeps presses on the panel from reaching the fader behind it, which has the same handler as
    // the close button.
    frame.panel.Add<PointerBlocker>();
    frame.AddCloseButton({&picker, &SetBetOverlay::OnFaderPressed});

    picker.buttonsHolder = &AddSet(frame.content, picker, false, anchor::kTop);
    picker.buttonsHolderHighroller = &AddSet(frame.content, picker, true, anchor::kBottom);
    return picker;
}
