/*
 * Builds the paytable's three forms: the badge with a hand's result, the columns of badges beside
 * the spin table, and the overlay in which a tap on a column picks the bet. The builders create
 * the objects and store pointers to them in the components, whose changing texts start out empty.
 * Both kinds of badge go through `AddModule` and so have the same row colours. In the overlay,
 * names and pays are separate texts that have to keep the same top edge and height for their rows
 * to meet.
 */
#include "scenes/tables/PaytableViews.h"

#include <algorithm>

#include "scenes/kit/Kit.h"
#include "scenes/kit/MachineButton.h"
#include "tables/paytable/UIPaytable.h"

using namespace engine;

namespace {

/// One for each row of the longest paytable.
constexpr Color kRowColors[UIPaytable::kMostRows] = {
    Color::Rgb(0xd42a40), Color::Rgb(0xd95f1e), Color::Rgb(0xb58712), Color::Rgb(0x5e9620), Color::Rgb(0x1d9a5e),
    Color::Rgb(0x12939b), Color::Rgb(0x2280d6), Color::Rgb(0x4b5ce0), Color::Rgb(0x7b4bd8), Color::Rgb(0xa63fbb),
    Color::Rgb(0xc93389), Color::Rgb(0x985c42), Color::Rgb(0x5d7096), Color::Rgb(0x3f7f6e), Color::Rgb(0x7d6394),
};
/// What a badge keeps on the spin table.
constexpr Color kPlainBadge = Color::Rgb(0x2c3f9c);
constexpr Color kRim = palette::kGold.WithAlpha(0.8f);
constexpr Color kValueWell = palette::kNight.WithAlpha(0.5f);

constexpr float kSideBadgeWidth = 372;
constexpr float kSideBadgeHeight = 126;
constexpr float kNameLineHeight = 37;

UIPaytableModule& AddModule(SceneObject& object) {
    auto& badge = object.Add<UIPaytableModule>();
    badge.colors.assign(std::begin(kRowColors), std::end(kRowColors));
    return badge;
}

// Builds one row for the side columns; `GamePaytable` gets it as a template. The object itself has
// no height, and everything hangs from its top edge. It holds two frames, 126 high for a name on
// one line and 163 for two lines, and the badge gets pointers to both.
void BuildSideBadge(SceneObject& object) {
    object.rect = Pinned(anchor::kTop, {kSideBadgeWidth, 0});
    UIPaytableModule& badge = AddModule(object);
    // The frame and its value well are handed back through references to the badge's pointers, so
    // each call fills one matching pair.
    const auto addFrame = [&object](float height, Image*& frame, Image*& details) {
        frame = &kit::Fill(object, kit::Slab(), Across(anchor::kTop, height), kPlainBadge);
        kit::Fill(frame->Object(), Sprite::Load("slab-rim").Sliced(Insets::All(20)), Stretched(), kRim);
        details = &kit::Fill(frame->Object(), kit::Slab(), Pinned(anchor::kBottom, {kSideBadgeWidth - 20, 56}, {0, 10}),
                             kValueWell);
    };
    addFrame(kSideBadgeHeight, badge.frameOneLine, badge.detailsOneLine);
    addFrame(kSideBadgeHeight + kNameLineHeight, badge.frameTwoLines, badge.detailsTwoLines);

    kit::Type name = kit::Figures(36).In(palette::kIvory).Wrapped();
    name.style.lineSpacing = 1;
    // The letters keep their size, so a long name wraps to a second line, for which the taller
    // frame has the extra 37.
    name.style.shrinkToFit = false;
    badge.nameText = &kit::Label(object, "", name, Pinned(anchor::kTop, {kSideBadgeWidth - 28, 40}, {0, -12}));
    // The value hangs from the name, whose height follows its lines.
    badge.valueText = &kit::Label(badge.nameText->Object(), "", kit::Figures(48),
                                  {anchor::kBottom, anchor::kBottom, anchor::kTop, {0, -8}, {300, 56}});
}

/// Keeps its object's columns halfway down, their tops level, however many badges they hold and whatever their scale.
class CentresColumns : public Component {
    // The columns hang from the middle by their top edges, so moving them up by half the height
    // centres them. The taller column decides for both. If its last badge is at -400 and its scale
    // is 0.9, the height is (400 + 126) * 0.9 = 473.4 and both tops go to 236.7.
    void LateUpdate() override {
        float height = 0;
        for (const auto& column : Object().Children()) {
            // An empty column has no last badge to measure. If both are empty, the height stays 0.
            if (column->Children().empty()) continue;
            const float lastTop = -column->Children().back()->rect.anchoredPosition.y;
            height = std::max(height, (lastTop + kSideBadgeHeight) * column->rect.scale.y);
        }
        for (const auto& column : Object().Children()) column->rect.anchoredPosition.y = height / 2;
    }
};

constexpr float kGridHeight = 930;
constexpr float kHeaderHeight = 90;
constexpr float kPayColumnWidth = 196;

void AddNameColumns(SceneObject& grid, UIPaytable& paytable) {
    // The lines are filled up with dots as if all letters were as narrow; what is too much is cut off here.
    SceneObject& names =
        grid.AddChild("Names", Stretched({24, kHeaderHeight, TableSettings::kMaxBet * kPayColumnWidth - 4, 0}));
    names.Add<Clip>();
    // One text for each length of paytable, each a row longer than the one before, so
    // `kNameColumns` has to be in that order. All of them fill the same area.
    for (int rows = UIPaytable::kFewestRows; auto column : UIPaytable::kNameColumns) {
        const float pitch = kGridHeight / static_cast<float>(rows++);
        // Fifteen rows have a pitch of 930 / 15 = 62 and letters of about 48; ten rows have a
        // pitch of 93, where the limit of 62 applies.
        kit::Type type = kit::Figures(std::min(pitch * 0.78f, 62.0f)).In(palette::kIvory).Left();
        // Letter size times spacing gives the pitch again, so the rows fill the grid's height
        // whatever size was chosen.
        type.style.lineSpacing = pitch / type.style.size;
        type.style.shrinkToFit = false;
        paytable.*column = &kit::Label(names, "", type);
    }
}

void AddBetColumns(SceneObject& grid, UIPaytable& paytable) {
    kit::Type type = kit::Figures().In(palette::kGold).Right();
    type.style.shrinkToFit = false;
    // Bets count from 1 and follow the order of `kBetColumns`, while `redTableBgs` counts from 0.
    for (int bet = 1; const UIPaytable::BetColumn& parts : UIPaytable::kBetColumns) {
        // Measured from the right edge: the highest bet is at 0 and each lower one lies 196
        // further left.
        const float fromRight = kPayColumnWidth * static_cast<float>(TableSettings::kMaxBet - bet);
        SceneObject& column =
            grid.AddChild("PaytableColumn" + std::to_string(bet),
                          Pinned(anchor::kRight, {kPayColumnWidth, kGridHeight + kHeaderHeight}, {-fromRight, 0}));
        constexpr RectTransform kBackdrop = Stretched({4, 0, 4, 0});
        kit::Fill(column, kit::Slab(), kBackdrop, kPlainBadge.WithAlpha(0.45f));
        // Lies over the plain backdrop and under the texts, so switching it on or off colours the
        // column without hiding its figures.
        paytable.redTableBgs[bet - 1] = &kit::Fill(column, kit::Slab(), kBackdrop, palette::kRed).Object();
        kit::Label(column, std::to_string(bet) + (bet == 1 ? " CREDIT" : " CREDITS"), kit::Heading(32),
                   Pinned(anchor::kTop, {kPayColumnWidth - 24, kHeaderHeight - 8}));
        kit::Fill(column, {}, Pinned(anchor::kTop, {kPayColumnWidth - 36, 3}, {0, 10 - kHeaderHeight}),
                  palette::kGold.WithAlpha(0.5f));
        // Leaves out the header just as the names do, so both texts span the same height.
        paytable.*parts.pays = &kit::Label(column, "", type, Stretched({0, kHeaderHeight, 24, 0}));

        // The button is on the column itself, so its header and its whole height take the tap.
        paytable.*parts.button = &column.Add<Button>();
        (paytable.*parts.button)->onClick.AddListener(&paytable, parts.pressed);
        ++bet;
    }
}

}  // namespace

UIPaytableModule& BuildResultBadge(SceneObject& parent, const RectTransform& rect) {
    constexpr float kEdge = 3;
    // All measures follow from `sizeDelta`, so the rectangle must be given by its size and not by
    // stretched anchors. At 500 by 54 the value gets 118.8, the name 353.2 and the letters are
    // 43.2 high; they stop growing at 46.
    const float height = rect.sizeDelta.y;
    const float valueWidth = 2.2f * height;
    const kit::Type type = kit::Figures(std::min(0.8f * height, 46.0f));

    SceneObject& object = parent.AddChild("Result", rect);
    // Shows as a golden rim 3 wide around the frame that is laid over it.
    object.Add<Image>(kit::Slab(), palette::kGoldLight);
    UIPaytableModule& badge = AddModule(object);
    // Only the frame for one line is set, so a result's name has to fit on a single line.
    badge.frameOneLine = &kit::Fill(object, kit::Slab(), Stretched(Insets::All(kEdge)), kPlainBadge);
    badge.detailsOneLine = &kit::Fill(
        object, kit::Slab(), Pinned(anchor::kRight, {valueWidth, height - 2 * kEdge}, {-kEdge, 0}), kValueWell);
    badge.valueText = &kit::Label(badge.detailsOneLine->Object(), "", type, Stretched({8, -8, 8, -8}));
    badge.nameText = &kit::Label(object, "", type.In(palette::kIvory),
                                 Pinned(anchor::kLeft, {rect.sizeDelta.x - valueWidth - 28, height}, {14, 0}));
    return badge;
}

GamePaytable& BuildSidePaytable(SceneObject& canvas, float stageWidth) {
    SceneObject& object = canvas.AddChild("SidePaytable", Stretched({0, kit::kTopBarHeight, 0, kit::kBottomBarHeight}));
    const auto addColumn = [&](const char* name, float side) {
        // The anchor gives a quarter of the canvas's width and the offset a quarter of the
        // stage's, which puts the column halfway between their edges. On a canvas 2400 wide with a
        // stage of 1600 that is 600 + 400 = 1000, midway between 800 and 1200.
        const Vec2 point{0.5f + side / 4, 0.5f};
        return &object.AddChild(name, {point, point, anchor::kTop, {side * stageWidth / 4, 0}, {kSideBadgeWidth, 0}});
    };
    auto& paytable = object.Add<GamePaytable>();
    // No rows are built here; the paytable is given the name and the builder to make them with.
    paytable.paytableModuleTemplate = {"PaytableRow", BuildSideBadge};
    paytable.leftContainer = addColumn("Left", -1);
    paytable.rightContainer = addColumn("Right", 1);
    paytable.MainCanvas = &canvas;
    // Treats each child of this object as a column, so nothing else should be added beside the
    // two.
    object.Add<CentresColumns>();
    return paytable;
}

PaytableOverlay& BuildPaytableOverlay(SceneObject& canvas, TableCore& core) {
    SceneObject& root = kit::Veil(canvas, "PaytableOverlay");
    auto& overlay = root.Add<PaytableOverlay>();
    overlay.gameCore = &core;
    overlay.background = &kit::Room(root);
    overlay.textGameMode =
        &kit::Label(kit::TopBar(root), "", kit::Heading(84).In(palette::kGold), Centered({1900, 130}));

    // The extra 68 is the grid's inset of 34 above and below, which leaves exactly the header and
    // the rows inside.
    SceneObject& panel = kit::Panel(root, "Panel", Centered({1990, kGridHeight + kHeaderHeight + 68}, {0, 30}));
    SceneObject& grid = panel.AddChild("Grid", Stretched(Insets::All(34)));
    overlay.paytable = &grid.Add<UIPaytable>();
    overlay.paytable->paytableOverlay = &overlay;
    overlay.paytable->gameCore = &core;
    kit::Label(grid, "Tap a column to choose your bet", kit::Caption(40).Left(),
               Pinned(anchor::kTopLeft, {860, kHeaderHeight - 8}, {24, 0}));
    AddNameColumns(grid, *overlay.paytable);
    AddBetColumns(grid, *overlay.paytable);

    SceneObject& bar = kit::BottomBar(root);
    // Takes a centre and a width. The bar's contents run from -835 - 160 = -995 to 625 + 370 =
    // 995, the same 1990 as the panel above, so a change to one slot has to be balanced in the
    // others.
    const auto slot = [](float x, float width) { return Centered({width, kit::kBarButtonHeight}, {x, 0}); };
    overlay.buttonBetDown =
        &kit::MachineButton(bar, "BetDownButton", slot(-835, 320), {.caption = "BET\nDOWN", .textSize = 50},
                            {&overlay, &PaytableOverlay::BetDownButtonPressed});
    overlay.textBet =
        &kit::Label(kit::Well(bar, "Bet", Centered({370, kit::kBarButtonHeight - 8}, {-470, 4})), "", kit::Figures(92));
    overlay.buttonBetUp =
        &kit::MachineButton(bar, "BetUpButton", slot(-105, 320), {.caption = "BET\nUP", .textSize = 50},
                            {&overlay, &PaytableOverlay::BetUpButtonPressed});
    overlay.buttonReturnToGame = &kit::MachineButton(bar, "RetunToGameButton", slot(625, 740),
                                                     {.caption = "RETURN TO GAME", .tone = kit::Green, .textSize = 66},
                                                     {&overlay, &PaytableOverlay::RetunToGameButtonPressed});
    return overlay;
}
