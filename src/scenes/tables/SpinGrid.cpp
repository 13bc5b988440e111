/*
 * Lays out the spin table's card window and stores its parts in the core and the screen
 * controller. The hands are made first, because the plates are found through the main hand that
 * AddRows puts into the core; the paylines copy the message handler that the core must already
 * hold. Cards, reels, plates and payline paths all take their positions from Cell, which keeps
 * them aligned. Rows, reels and plates lie in a clipped window, while paylines, hold labels and
 * badges hang on the board, where they may reach past the grid's edge.
 */
#include "scenes/tables/SpinGrid.h"

#include <algorithm>

#include "engine/graphics/Polyline.h"
#include "scenes/kit/Kit.h"
#include "scenes/tables/PaytableViews.h"
#include "scenes/tables/TableFrame.h"
#include "tables/spin/MarkerHandler.h"
#include "tables/spin/SpinViews.h"

using namespace engine;

namespace {

constexpr Vec2 kCard = art::CardSize(art::CardShape::Square);
constexpr float kColumnPitch = kSpinGridSize.x / grid::kColumns;
constexpr Color kDimming = Color::Rgb(0x14248c, 0.3f);

constexpr float kPointSize = 58;
// The centre of a disc: (1285 + 58) / 2 + 5 = 676.5, which leaves 5 units between the disc and the
// grid's edge at 642.5.
constexpr float kPointX = (kSpinGridSize.x + kPointSize) / 2 + 5;
// The centre lies 18 below the grid's lower edge, so a badge 62 high reaches from 13 above that
// edge to 49 below it. It needs a parent that doesn't clip.
constexpr RectTransform kBadge = Centered(kResultBadgeSize, {0, -kSpinGridSize.y / 2 - 18});
/// How far from the middle of a cell a line may cross it.
constexpr float kWidestLane = 82;

/// The lines whose points stand left and right of the grid, from the top down: each beside the row that it ends in.
constexpr int kPointsPerSide = GameCore::maxLines / 2;
constexpr std::array<int, kPointsPerSide> kLeftPoints{5, 1, 9, 11, 0, 13, 12, 10, 2, 6};
constexpr std::array<int, kPointsPerSide> kRightPoints{3, 14, 18, 8, 16, 15, 7, 17, 19, 4};

// The height follows from the row's place in kRowsUpwards, not from its number: the second entry
// gets height 0, the first lies one pitch below and the third one above. With five columns the
// pitch is 257, so column 0 is at -514 and column 4 at 514. A row that is not in the list would
// land above the top one.
Vec2 Cell(int column, int row) {
    const auto level = std::ranges::find(grid::kRowsUpwards, row) - grid::kRowsUpwards.begin() - 1;
    return {kColumnPitch * static_cast<float>(column - grid::kColumns / 2),
            grid::kRowPitch * static_cast<float>(level)};
}

template <class View = UICard>
View& AddCard(SceneObject& parent, Vec2 position) {
    SceneObject& object = parent.AddChild("Cell", Centered(kCard, position));
    auto& card = object.Add<View>();
    card.faceImage = &kit::Fill(object, art::Themes().front().CardBack(art::CardShape::Square)).Object();
    return card;
}

// Row 0 becomes the main hand, with cards of its own type. The others go to uiHands3 one place
// down, so that row 1 is entry 0.
void AddRows(SceneObject& window, GameCore& core) {
    for (int row = 1; row < grid::kRows; ++row) {
        auto& hand = window.AddChild("Row" + std::to_string(row)).Add<UIHand>();
        for (int column = 0; column < grid::kColumns; ++column) {
            hand.cards[column] = &AddCard(hand.Object(), Cell(column, row));
        }
        core.uiHands3[row - 1] = &hand;
    }
    core.uiMainHand = &window.AddChild("Row0").Add<UIMainHand>();
    for (int column = 0; column < grid::kColumns; ++column) {
        core.uiMainHand->cards[column] = &AddCard<UIMainCard>(core.uiMainHand->Object(), Cell(column, 0));
    }
}

void AddReels(SceneObject& window, GameCore& core) {
    auto& handler = window.AddChild("Reels").Add<SpinCardHandler>();
    handler.gameCore = &core;
    core.spinCardHandler = &handler;
    for (int column = 0; column < grid::kColumns; ++column) {
        SpinCardHandler::Reel& reel = handler.reels[column];
        reel.spinCards = &handler.Object().AddChild("Reel", Centered(kCard, Cell(column, 0)));
        // Cell 0 hangs one pitch below row 0, cell 1 lies on it, and the rest are stacked upwards.
        // The stack's length depends on the column, and the window clips whatever sticks out.
        for (int cell = 0; cell < grid::kRows + SpinCardHandler::RowsTravelled(column + 1); ++cell) {
            reel.cards.push_back(&AddCard(*reel.spinCards, {0, grid::kRowPitch * static_cast<float>(cell - 1)}));
        }
    }
}

void AddPlates(SceneObject& window, SceneObject& labels, GameCore& core, GameUIHandler& screen) {
    SceneObject& plates = window.AddChild("Plates");
    // The main hand must be complete by now, and its cards must come in column order, since
    // `column` is only counted along. addPlate reads `column` by reference, so all three plates
    // have to be added before MakeHoldable's argument raises it.
    for (int column = 0; UIMainCard * card : core.uiMainHand->Object().GetAllInChildren<UIMainCard>()) {
        const auto addPlate = [&](int row, std::vector<Image*>& themed) {
            themed.push_back(&kit::Fill(plates, {}, Centered({kColumnPitch, grid::kRowPitch}, Cell(column, row))));
            return &themed.back()->Object();
        };
        card->plateTop = addPlate(grid::kRowsUpwards.back(), screen.platesTop);
        card->plateCenter = addPlate(0, screen.platesCenter);
        card->plateBottom = addPlate(grid::kRowsUpwards.front(), screen.platesBottom);

        // A hold concerns the whole column, so all of it takes the tap.
        card->tapArea = &MakeHoldable(*card, core, column++, labels, anchor::kBottom, false);
        // The tap area is a child of the card, so this rectangle is centred on the card and not on
        // the window.
        card->tapArea->rect = Centered({kColumnPitch, kSpinGridSize.y});
    }
    screen.platesTopImages = art::PerTheme(&art::Theme::TopPlate);
    screen.platesBottomImages = art::PerTheme(&art::Theme::BottomPlate);
}

Vec2 PointOf(int line) {
    const bool isLeft = std::ranges::count(kLeftPoints, line) > 0;
    const auto& side = isLeft ? kLeftPoints : kRightPoints;
    const auto place = static_cast<float>(std::ranges::find(side, line) - side.begin());
    return {isLeft ? -kPointX : kPointX, kSpinGridSize.y * (0.5f - (place + 0.5f) / kPointsPerSide)};
}

// Returns one point per column plus one at each end, from left to right. The path ends in the
// line's own point on one side, and on the other at the grid's edge, level with the last cell it
// crossed.
std::vector<Vec2> PathOf(int line) {
    const grid::Payline& rows = grid::kPaylines[line];
    const Vec2 point = PointOf(line);
    const bool startsAtPoint = point.x < 0;

    // Lines that share a cell cross it at different heights, each leaning towards its own point.
    const float rowY = Cell(0, startsAtPoint ? rows.front() : rows.back()).y;
    // The lane is the offset from the cells' middles, taken from the row next to the point. For a
    // point 100 above that row, a line from the left gets 82 and one from the right 100 * 0.55 - 5
    // = 50.
    const float lane =
        startsAtPoint ? std::clamp(point.y - rowY, -kWidestLane, kWidestLane) : (point.y - rowY) * 0.55f - 5;

    std::vector<Vec2> path;
    for (int column = 0; column < grid::kColumns; ++column) path.push_back(Cell(column, rows[column]) + Vec2{0, lane});
    const auto endAt = [&](float side, Vec2 cell) {
        return point.x * side > 0 ? point : Vec2{side * kSpinGridSize.x / 2, cell.y};
    };
    path.insert(path.begin(), endAt(-1, path.front()));
    path.push_back(endAt(1, path.back()));
    return path;
}

// The children's order matters: the dimming comes first, so that the path, the line's own copies
// of its five cards and their frames lie over it and stay bright.
Marker& AddMarker(SceneObject& parent, int line) {
    SceneObject& object = parent.AddChild("Line" + std::to_string(line));
    auto& marker = object.Add<Marker>();
    marker.id = line;

    SceneObject& dimming = kit::Fill(object, {}, Stretched(), kDimming).Object();

    marker.line = &object.AddChild("Path");
    marker.line->Add<Polyline>(PathOf(line), 9, PaylineColor(line)).outline = {palette::kNight.WithAlpha(0.85f), 3};

    for (int column = 0; column < grid::kColumns; ++column) {
        marker.cards[column] = &AddCard(object, Cell(column, grid::kPaylines[line][column]));
    }
    for (int column = 0; column < grid::kColumns; ++column) {
        RectTransform rect = marker.cards[column]->Object().rect;
        // Widens the card's rectangle by the frame's margin on each side, while its position stays
        // that of the card.
        rect.sizeDelta = kCard + Vec2{2, 2} * art::kCardFrameMargin;
        marker.markers[column] = &kit::Fill(object, art::WinFrame(), rect, PaylineColor(line)).Object();
    }

    // For as long as the badge shows, the grid is dimmed, so that the winning cards stand out as they blink.
    marker.paytableModule = &BuildResultBadge(object, kBadge);
    // Wired up only here, because the dimming has to be made before everything it lies under, and
    // the badge it watches comes last.
    kit::ShowWhile(dimming, [&badge = marker.paytableModule->Object()] { return badge.IsActive(); });
    return marker;
}

MarkerPoint& AddPoint(SceneObject& parent, int line) {
    SceneObject& object =
        kit::Fill(parent, kit::Disc(), Centered({kPointSize, kPointSize}, PointOf(line)), palette::kIvory).Object();
    // Inset by 4, this disc leaves a rim of the ivory one showing around the line's colour.
    kit::Fill(object, kit::Disc(), Stretched(Insets::All(4)), PaylineColor(line));
    auto& point = object.Add<MarkerPoint>();
    point.TextBet = &kit::Label(object, "", kit::Figures(40).In(palette::kInk));
    return point;
}

void AddPaylines(SceneObject& board, GameCore& core) {
    auto& handler = board.AddChild("Paylines").Add<MarkerHandler>();
    handler.messageHandler = core.messageHandler;
    core.markerHandler = &handler;
    for (int line = 0; line < GameCore::maxLines; ++line) handler.marker[line] = &AddMarker(handler.Object(), line);
    // A second loop, so that the points come after all markers and no line's path or dimming
    // covers them.
    for (int line = 0; line < GameCore::maxLines; ++line) {
        handler.markerPoints[line] = &AddPoint(handler.Object(), line);
    }
}

}  // namespace

Color PaylineColor(int line) {
    // Strides round the colour wheel, so that neighbouring lines differ.
    constexpr int kStride = 3;
    constexpr int kFirstHue = 10;
    const float hue = static_cast<float>((kFirstHue + line * kStride) % GameCore::maxLines) / GameCore::maxLines;
    // Hues 0.6 to 0.75 fall in here and get less saturation; 0.8 is already outside.
    const bool isBlue = hue > 0.58f && hue < 0.8f;
    return HsbColor{hue, isBlue ? 0.5f : 0.66f, 0.98f}.ToColor();
}

void BuildSpinGrid(SceneObject& cabinet, const RectTransform& rect, GameCore& core, GameUIHandler& screen) {
    SceneObject& board = cabinet.AddChild("Grid", rect);
    kit::Well(board, "Recess", Stretched(Insets::All(-5)));

    SceneObject& window = board.AddChild("Window");
    window.Add<Clip>();
    AddRows(window, core);
    AddReels(window, core);
    AddPaylines(board, core);
    AddPlates(window, board.AddChild("Holds"), core, screen);
    // The main hand's badge takes the same place as those of the paylines.
    core.uiMainHand->paytableModule = &BuildResultBadge(board, kBadge);
}
