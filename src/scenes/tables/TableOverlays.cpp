/*
 * Builds two popups on a table's canvas: one for a bet that the balance doesn't cover, and one
 * that picks the cards of the next deal. Each puts its component on the popup's root first,
 * because the buttons made afterwards call that component. In the picker, slots and deck cards
 * pass their own number to it, and the look of both follows the state of their buttons: a disabled
 * slot is the selected one, and a disabled card is faded.
 */
#include "scenes/tables/TableOverlays.h"

#include "scenes/kit/Kit.h"
#include "scenes/kit/MachineButton.h"
#include "tables/cards/CardFaces.h"

using namespace engine;

namespace {

// A suit's cards as a run of codes from `first` to `last`, which must be consecutive, and the wild
// deuce, which lies outside the run. The position in kSuitRows is the suit's row in the deck.
struct SuitRow {
    CardFaceSlot first;
    CardFaceSlot last;
    CardFaceSlot wild;
};
constexpr SuitRow kSuitRows[] = {
    {SpadeTwo, SpadeAce, SpadeWildTwo},
    {HeartTwo, HeartAce, HeartWildTwo},
    {DiamondTwo, DiamondAce, DiamondWildTwo},
    {ClubTwo, ClubAce, ClubWildTwo},
};

void AddSlots(SceneObject& content, DebugDrawOverlay& picker) {
    for (int slot = 0; slot < cards::kHandSize; ++slot) {
        // Slots are 240 wide and 266 apart, which leaves 26 between them.
        const Vec2 position{20 + 266 * static_cast<float>(slot), -14};
        SceneObject& object =
            content.AddChild("Slot" + std::to_string(slot), Pinned(anchor::kTopLeft, {240, 290}, position));
        picker.slotImages[slot] = &kit::Picture(object, {});
        // `slot` is captured by value, because the callback runs long after the loop has ended.
        picker.slotCards[slot] = &kit::Pressable(object, {&picker, [&picker, slot] { picker.CardSlotSelected(slot); }});

        // The selected slot is the one that cannot be pressed.
        SceneObject& mark =
            kit::Picture(object, art::Glyph(art::Icon::Up), Pinned(anchor::kBottom, {64, 64}, {0, -62}), palette::kGold)
                .Object();
        // Hidden at first, since the listener below acts only when the state changes.
        mark.SetActive(false);
        picker.slotCards[slot]->onStateChanged.AddListener(
            mark, [&mark](Button::State state) { mark.SetActive(state == Button::State::Disabled); });
    }
}

// Puts a button for each face code into a grid, stored under its code.
void AddDeck(SceneObject& content, DebugDrawOverlay& picker) {
    SceneObject& well = kit::Well(content, "Deck", Across(anchor::kBottom, 720));
    const auto addCard = [&](int code, int column, int row) {
        // Columns count from 0 at the left, with column 7 in the middle, so column 0 is at -854.
        // The four rows lie at 258, 86, -86 and -258.
        const Vec2 position{122 * (static_cast<float>(column) - 7), 172 * (1.5f - static_cast<float>(row))};
        SceneObject& object = well.AddChild("Pick" + std::to_string(code), Centered({112, 159}, position));
        object.Add<Image>(art::CardFace(code, art::CardShape::Small));
        picker.cards[code] = &kit::Pressable(object, {&picker, [&picker, code] { picker.CardSelected(code); }});
        picker.cards[code]->onStateChanged.AddListener(
            object, [&object](Button::State state) { object.opacity = state == Button::State::Disabled ? 0.3f : 1; });
    };
    // A deck has either a suit's deuce or its wild one, so the two share a place.
    for (int row = 0; const SuitRow& suit : kSuitRows) {
        // The deuce goes to column 1 and the ace to column 13, which leaves column 0 free for the
        // joker in the top row.
        for (int code = suit.first; code <= suit.last; ++code) addCard(code, code - suit.first + 1, row);
        addCard(suit.wild, 1, row++);
    }
    addCard(Joker, 0, 0);
}

}  // namespace

// The popup keeps a pointer to the controller, so `screen` must live as long as the popup does.
NotEnoughCreditsPopup& BuildNotEnoughCreditsPopup(SceneObject& canvas, TableUIHandler& screen) {
    const kit::PopupFrame frame = kit::Popup(canvas, "NotEnoughCreditsPopup", "Not Enough Coins", {1240, 960});
    auto& popup = frame.root.Add<NotEnoughCreditsPopup>();
    popup.gameUIHandler = &screen;
    frame.AddCloseButton({&popup, &NotEnoughCreditsPopup::CloseButtonPressed});

    kit::Picture(frame.content, art::CoinPile(1), Pinned(anchor::kTop, {460, 322}));
    kit::Label(frame.content, "This hand costs more than you have.\nLower your bet, or top up your balance.",
               kit::Body(54), Across(anchor::kBottom, 160, 200));
    kit::Button(frame.content, "GetMoreCoinsButton", Pinned(anchor::kBottom, {760, 156}),
                {.caption = "GET MORE COINS", .tone = kit::Green, .picture = art::Coin(), .textSize = 58},
                {&popup, &NotEnoughCreditsPopup::GetMoreCoinsButtonPressed});
    return popup;
}

DebugDrawOverlay& BuildDebugPicker(SceneObject& canvas, TableCore& core) {
    const kit::PopupFrame frame = kit::Popup(canvas, "DebugDrawOverlay", "Pick the Next Deal", {1960, 1340});
    auto& picker = frame.root.Add<DebugDrawOverlay>();
    picker.gameCore = &core;
    frame.AddCloseButton({&picker, &DebugDrawOverlay::CloseButtonPressed});

    AddSlots(frame.content, picker);
    AddDeck(frame.content, picker);
    // Stands to the right of the slots, and the picker keeps the button so that it can change it.
    picker.buttonDeal = &kit::MachineButton(
        frame.content, "DebugDealButton", Pinned(anchor::kTopRight, {440, 180}, {-20, -70}),
        {.caption = "DEAL", .tone = kit::Green, .textSize = 92}, {&picker, &DebugDrawOverlay::Deal});
    return picker;
}
