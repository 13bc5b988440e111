/*
 * Builds the parts that surround a table's cards and stores them in the core and the screen
 * controller, whose handlers the buttons call. The constructor goes from back to front: room, side
 * paytable, the two bars, then the stage with its counters. The caller puts its cards on the stage
 * and then calls AddOverlays, which uses the counter and the chip made before and has to lie over
 * the cards. MakeHoldable stands apart from the frame and gives a main card its hold label and tap
 * area.
 */
#include "scenes/tables/TableFrame.h"

#include "scenes/kit/Kit.h"
#include "scenes/online/MergeDialog.h"
#include "scenes/tables/CreditPicker.h"
#include "scenes/tables/LobbyPopups.h"
#include "scenes/tables/PaytableViews.h"
#include "scenes/tables/TableOverlays.h"
#include "tables/DebugDrawOverlay.h"
#include "tables/cards/CardView.h"
#include "tables/widgets/Counters.h"
#include "tables/widgets/UIDealButton.h"
#include "tables/widgets/UIMessage.h"

using namespace engine;

namespace {

using Screen = TableUIHandler;

constexpr int kSmallButtons = 6;
constexpr float kMainButtonShare = 0.2f;
constexpr float kButtonGap = 18;
constexpr float kCaptionSize = 50;

constexpr float kCountersY = -466;
constexpr float kCounterHeight = 114;
constexpr Vec2 kChipPosition{0, kCountersY};

// Shares out the bar's width: six small buttons get 0.8 of it in equal parts, and slot 6, the main
// button, gets the rest. Slot 3 runs from 0.4 to 0.533. The gap is taken off a small button's
// right side, so it also separates the last one from the main button.
RectTransform ButtonSlot(int slot) {
    const auto edge = [](int index) { return (1 - kMainButtonShare) * static_cast<float>(index) / kSmallButtons; };
    if (slot == kSmallButtons) return Between({edge(slot), 0}, anchor::kTopRight);
    return Between({edge(slot), 0}, {edge(slot + 1), 1}, {.right = kButtonGap});
}

/// Moves a button's caption to its upper half, and returns the lower half.
SceneObject& AddSecondLine(UIMachineButton& button) {
    SceneObject& caption = button.text->Object();
    caption.rect = Between({0, 0.5f}, {1, 0.96f}, {12, 0, 12, 0});
    // Added to the caption's parent, so that the value stays with the caption wherever the button
    // moves it.
    return caption.Parent()->AddChild("Value", Between({0, 0.04f}, {1, 0.56f}));
}

// Takes the left and right edges, measured from the stage's middle: -326 and -78 give a counter
// 248 wide around -202.
RectTransform CounterSlot(float left, float right) {
    return Centered({right - left, kCounterHeight}, {(left + right) / 2, kCountersY});
}

}  // namespace

TableFrame::TableFrame(SceneObject& canvas, TableCore& core, TableUIHandler& screen, const std::string& played)
    : canvas_(canvas), core_(core), screen_(screen) {
    screen.backgroundImage = &kit::Room(canvas);
    screen.backgroundColors = art::PerTheme(&art::Theme::room);
    core.gamePaytable = &BuildSidePaytable(canvas, kStageWidth);
    AddTopBar();
    AddButtonBar(played);

    // Comes after the room and the bars, and before AddCounters, which puts its meters on it.
    stage_ = &canvas.AddChild("Stage", Centered({kStageWidth, Canvas::kReferenceSize.y}));
    AddCounters();
}

void TableFrame::AddTopBar() {
    SceneObject& bar = kit::TopBar(canvas_);
    // The insets are the same on both sides to keep the title in the middle. They follow from the
    // wider button: 390 + 36 = 426, which leaves 38 free.
    screen_.gameModeNameText = &kit::Label(bar, "", kit::Title(104), Stretched({464, 6, 464, 14}));
    screen_.buttonOptions = &kit::MachineButton(bar, "OptionsButton", Pinned(anchor::kLeft, {126, 126}, {36, 2}),
                                                {.icon = art::Icon::Gear}, {&screen_, &Screen::OptionsButtonPressed});
    screen_.buttonAddCoins =
        &kit::MachineButton(bar, "AddCoinsButton", Pinned(anchor::kRight, {390, 126}, {-36, 2}),
                            {.caption = "ADD COINS", .tone = kit::Green, .picture = art::Coin(), .textSize = 44},
                            {&screen_, &Screen::AddCoinsButtonPressed});
}

void TableFrame::AddButtonBar(const std::string& played) {
    buttonRow_ = &kit::BottomBar(canvas_);
    int slot = 0;
    // Each call takes the next slot, so the order of the calls below is the order from left to
    // right. The six of them fill the small slots; a seventh would land on the main button's
    // place.
    const auto add = [&](std::string name, std::string caption, void (Screen::*handler)(), kit::Tone tone = kit::Blue) {
        return &kit::MachineButton(*buttonRow_, std::move(name), ButtonSlot(slot++),
                                   {.caption = std::move(caption), .tone = tone, .textSize = kCaptionSize},
                                   {&screen_, handler});
    };
    screen_.buttonMoreGames = add("MoreGamesButton", "MORE\nGAMES", &Screen::MoreGamesButtonPressed);
    screen_.buttonSeePays = add("SeePaysButton", "SEE\nPAYS", &Screen::SeePaysButtonPressed);
    screen_.buttonSpeed = add("SpeedButton", "SPEED", &Screen::SpeedButtonPressed);
    screen_.buttonSelectHands = add("SelectHandsPaysButton", played, &Screen::SelectHandsPaysButtonPressed);
    screen_.buttonBetPerHand = add("BetPerHandButton", "BET", &Screen::BetPerHandButtonPressed);
    screen_.buttonBetMax = add("BetMaxButton", "BET\nMAX", &Screen::BetMaxButtonPressed, kit::Red);

    const kit::Type figure = kit::Figures(66).In(palette::kGoldLight);
    screen_.handsText = &kit::Label(AddSecondLine(*screen_.buttonSelectHands), "", figure);
    screen_.betPerHandText = &kit::Label(AddSecondLine(*screen_.buttonBetPerHand), "", figure);
    AddSpeedMarks();

    screen_.buttonDraw = &AddMainButton("DrawButton", {"DRAW", kit::Green}, {&screen_, &Screen::DrawButtonPressed});
    screen_.buttonDeal = &AddMainButton("DealButton", {"DEAL", kit::Green}, {&screen_, &Screen::DealButtonPressed});
    // The glow becomes a child of the button after the button's body, and would cover it. Setting
    // the body's parent once more puts it last.
    SceneObject& deal = screen_.buttonDeal->Object();
    SceneObject& glow =
        kit::Fill(deal, kit::Glow(), Stretched(Insets::All(-kit::kGlowMargin + 6)), palette::kGoldLight).Object();
    kit::Pulse(glow);
    deal.Require<kit::PushButton>().body->SetParent(deal);  // Over the glow.
    deal.Add<UIDealButton>().glow = &glow;
}

// Only the text size of the given face is overridden. The bottom bar must exist already, and
// buttons made here cover each other completely, so no two should show at once.
UIMachineButton& TableFrame::AddMainButton(std::string name, const kit::Face& face, Callback<> onClick) const {
    kit::Face large = face;
    large.textSize = 92;
    return kit::MachineButton(*buttonRow_, std::move(name), ButtonSlot(kSmallButtons), large, std::move(onClick));
}

// Makes three marks in one place, with one, two and three chevrons, so that the controller can
// pick one to show.
void TableFrame::AddSpeedMarks() {
    constexpr float kPitch = 36;
    SceneObject& line = AddSecondLine(*screen_.buttonSpeed);
    const auto mark = [&line](int speed) {
        SceneObject& chevrons = line.AddChild("Speed" + std::to_string(speed));
        for (int i = 0; i < speed; ++i) {
            // Centres the group: two chevrons stand at -18 and 18, three at -36, 0 and 36. As each
            // is 58 wide, they overlap by 22.
            const float x = kPitch * (static_cast<float>(i) - static_cast<float>(speed - 1) / 2);
            kit::Picture(chevrons, art::Glyph(art::Icon::Chevron), Centered({58, 58}, {x, 0}), palette::kGoldLight);
        }
        return &chevrons;
    };
    screen_.gameSpeedIndicator1 = mark(1);
    screen_.gameSpeedIndicator2 = mark(2);
    screen_.gameSpeedIndicator3 = mark(3);
}

void TableFrame::AddMarquee(SceneObject& holder, const kit::Type& type) const {
    Text& text = kit::Label(holder, "", type);
    screen_.uiMessage = &text.Object().Add<UIMessage>();
    screen_.uiMessage->messageText = &text;
    kit::StandInForTexts(kit::Divider(holder, Centered({900, 24})));
}

void TableFrame::AddCounters() {
    constexpr float kEdge = kStageWidth / 2;
    // Half the space left open between the bet and the balance: the chip is 130 wide, which leaves
    // 13 on either side.
    constexpr float kChipRoom = 78;

    const kit::Labelled win = kit::Meter(*stage_, "Win", "WIN", CounterSlot(-kEdge, -342));
    screen_.winCoinCounter = &win.object.Add<UICoinCounter>();
    screen_.winCoinCounter->label = &win.text;

    screen_.betText = &kit::Meter(*stage_, "Bet", "BET", CounterSlot(-326, -kChipRoom)).text;

    const kit::Labelled balance = kit::Meter(*stage_, "CreditDisplayButton", "BALANCE", CounterSlot(kChipRoom, kEdge));
    // The balance meter is a button as well, so a tap on it reaches the controller.
    balance.object.Add<Button>().onClick.AddListener(&screen_, &Screen::CreditDisplayButtonPressed);
    screen_.creditCoinCounter = &balance.object.Add<UICreditCounter>();
    screen_.creditCoinCounter->label = &balance.text;

    screen_.betObjectsContainer = &CreditValues();
    // The image starts without a picture.
    screen_.creditIndicator = &stage_->AddChild("CreditIndicator", Centered({130, 130}, kChipPosition)).Add<Image>();
}

// The bubble and the chip are made before the picker's wiring needs them: the picker keeps a
// pointer to the bubble, and a tap on the chip shows the picker.
void TableFrame::AddOverlays(GameMode mode) const {
    screen_.bubblePopup = &kit::Bubble(*stage_, "Hint", "Tap the chip to set your credit value",
                                       Centered({620, 80}, kChipPosition + Vec2{0, 128}))
                               .object;
    kit::Bob(*screen_.bubblePopup);

    const bool isSpinTable = mode == GameMode::SpinPoker;
    using enum SetBetOverlay::GameType;
    SetBetOverlay& picker = BuildCreditPicker(canvas_, isSpinTable ? SpinPoker : VideoPokerMultihand);
    picker.creditCoinCounter = screen_.creditCoinCounter;
    picker.bubblePopup = screen_.bubblePopup;
    kit::Pressable(screen_.creditIndicator->Object(), {&picker, &SetBetOverlay::Show});

    screen_.paytableOverlay = &BuildPaytableOverlay(canvas_, core_);
    screen_.notEnoughCreditsPopup = &BuildNotEnoughCreditsPopup(canvas_, screen_);
    core_.debugDrawOverlay = &BuildDebugPicker(canvas_, core_);
    // Both overlays have to exist by now, since their objects' addresses are stored.
    screen_.backKeyBlockers = {&picker.Object(), &core_.debugDrawOverlay->Object()};
    PlaceLobbyPopups(canvas_, core_, screen_);
    // Goes beside the canvas, not into it, so the canvas must have a parent.
    AddMergeDialog(*canvas_.Parent(), MergeDialogPlace::Table);
}

// The label copies the card's rectangle once, so `labels` must have the same origin as the card's
// parent, and a card that moves later leaves its label behind. The tap area is a child of the card
// and is returned so that the caller can resize it.
SceneObject& MakeHoldable(MainCardView& card, TableCore& core, int column, SceneObject& labels, Vec2 edge,
                          bool isFramed) {
    card.gameCore = &core;
    card.index = column;

    card.holdLabel = &labels.AddChild("HoldLabel", card.Object().rect);

    if (isFramed) kit::Fill(*card.holdLabel, art::HoldFrame(), Stretched(Insets::All(-art::kCardFrameMargin)));
    // For the lower edge this is (0, -0.5) * 10, so the badge's centre lies 5 outside the card and
    // the badge straddles the edge.
    const Vec2 outwards = (edge - anchor::kCenter) * 10;
    kit::Badge(*card.holdLabel, "Held", "HELD", {edge, edge, anchor::kCenter, outwards, {148, 46}});

    SceneObject& tapArea = card.Object().AddChild("Card" + std::to_string(column));
    tapArea.Add<CardTapArea>(card);
    return tapArea;
}
