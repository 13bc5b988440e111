/*
 * Builds the multi-hand table: a main hand whose cards can be held, trays above it for the further
 * hands of three machines, and a trainer that displays the best hold. The core and the screen are
 * added first, because the builders that follow store pointers to their views in them. Every
 * machine's hands are created up front in the same area and kept in a list of the core's own for
 * that machine. All cards come from one template, which is given a row's shape, size and pitch.
 */
#include <cmath>
#include <map>

#include "scenes/kit/Kit.h"
#include "scenes/tables/PaytableViews.h"
#include "scenes/tables/TableFrame.h"
#include "scenes/tables/TableScenes.h"
#include "tables/multi/GameCoreMulti.h"
#include "tables/multi/GameUIHandlerMulti.h"
#include "tables/multi/MultiViews.h"
#include "tables/multi/TrainerUI.h"
#include "toolkit/LerpHelper.h"

using namespace engine;
using art::CardShape;

namespace {

/// Five cards side by side.
struct CardRow {
    CardShape shape;
    Vec2 card;
    float pitch;

    // Measured from the first card's left edge to the last one's right edge: the main row is 258 +
    // 4 * 286 = 1402 wide.
    constexpr Vec2 Size() const { return {card.x + pitch * (cards::kHandSize - 1), card.y}; }
};

/// How a machine's further hands fill the space above the main hand: from the lower left, row by row. Each lies in a
/// tray, whose foot is kept for its result.
struct Machine {
    // Names the core's list for this machine, so that one loop can fill all three.
    std::vector<UIHandMulti*> GameCoreMulti::*views;
    kit::Grid trays;
    CardRow cards;
    Vec2 badge;
};

constexpr Vec2 kTrayGap{14, 6};
// Columns times rows give 2, 4 and 9 further hands; with the main hand that makes 3, 5 and 10.
constexpr Machine kMachines[] = {
    {&GameCoreMulti::uiHands3, {1, 2, kTrayGap}, {CardShape::Wide, {266, 200}, 286}, {500, 52}},
    {&GameCoreMulti::uiHands5, {2, 2, kTrayGap}, {CardShape::Portrait, {135, 194}, 139}, {500, 54}},
    {&GameCoreMulti::uiHands10, {3, 3, kTrayGap}, {CardShape::Small, {87, 117}, 91}, {451, 46}},
};

constexpr CardRow kMainRow{CardShape::Portrait, {258, 342}, 286};
// These heights are centres, hence the halves. From the bottom up come the result badge, a gap of
// 10 and the main hand, so a taller badge or card pushes the trays up and leaves them less height.
constexpr float kResultY = TableFrame::kCardsBottom + kResultBadgeSize.y / 2;
constexpr float kMainHandY = TableFrame::kCardsBottom + kResultBadgeSize.y + 10 + kMainRow.card.y / 2;
/// Clear of the main hand's hold labels.
constexpr float kTraysBottom = kMainHandY + kMainRow.card.y / 2 + 28;
constexpr RectTransform kTrays = Centered({TableFrame::kStageWidth, TableFrame::kCardsTop - kTraysBottom},
                                          {0, (TableFrame::kCardsTop + kTraysBottom) / 2});
constexpr float kTrayRim = 6;

/// Widens a face from its edge each time that it is shown, like a card that is turned over.
class TurnsOver : public Component {
    static constexpr float kSeconds = 0.07f;

    void OnEnable() override {
        // The width goes from 0.3 by way of 0.65 at the halfway point to 1. It starts on enabling,
        // so a face has to be switched off and on again to turn once more.
        StartRoutine(LerpHelper::Interpolate(
            kSeconds, {this, [this](float turned) { Object().rect.scale.x = std::lerp(0.3f, 1.0f, turned); }}));
    }
};

const CardSprites& FacesOf(CardShape shape) {
    static Static<std::map<CardShape, CardSprites>> faces;
    // Faces are made once for each shape. Entries of a map do not move when others are added, so
    // the pointers that cards keep in `ownFaces` stay valid.
    const auto [entry, isNew] = faces->try_emplace(shape);
    if (isNew) entry->second = art::CardFaces(shape);
    return entry->second;
}

template <class View>
View& AddCard(SceneObject& hand, const CardRow& row, int position) {
    // The middle card is at 0, so the main row's cards lie at -572, -286, 0, 286 and 572.
    const float x = row.pitch * static_cast<float>(position - cards::kHandSize / 2);
    SceneObject& object = hand.AddChild("Place", Centered(row.card, {x, 0}));
    auto& card = object.Add<View>();
    // Cards in the main hand's shape need no faces of their own, as the table's `CardFacesMulti`
    // holds that set.
    if (row.shape != kMainRow.shape) card.ownFaces = &FacesOf(row.shape);
    card.faceImage = &kit::Fill(object, {}).Object();
    card.faceImage->template Add<TurnsOver>();
    card.backImage = &object.AddChild("Back");
    // One back for each theme, all in the same place and in the order of `Themes()`, so an index
    // means the same theme on every card.
    for (const art::Theme& theme : art::Themes()) {
        card.cardBacks.push_back(&kit::Fill(*card.backImage, theme.CardBack(row.shape)).Object());
    }
    return card;
}

UIHandMulti& AddFurtherHand(SceneObject& trays, const Machine& machine, int index) {
    const kit::Grid& grid = machine.trays;
    // The grid counts its cells from the top, while hands fill up from the bottom. In the 3 by 3
    // grid hand 0 gets cell 6 at the lower left, hand 3 gets cell 3 and hand 8 gets cell 2 at the
    // upper right.
    const int rowFromTop = grid.rows - 1 - index / grid.columns;
    SceneObject& tray =
        trays.AddChild("Hand" + std::to_string(index + 2), grid.Cell(rowFromTop * grid.columns + index % grid.columns));
    tray.Add<Image>(kit::Slab(), palette::kNight.WithAlpha(0.42f));
    auto& hand = tray.Add<UIHandMulti>();
    SceneObject& row = tray.AddChild("Cards", Pinned(anchor::kTop, machine.cards.Size(), {0, -kTrayRim}));
    for (int i = 0; i < cards::kHandSize; ++i) hand.cards[i] = &AddCard<UICardMulti>(row, machine.cards, i);
    hand.paytableModule = &BuildResultBadge(tray, Pinned(anchor::kBottom, machine.badge, {0, 2}));

    // Added after the cards and the result so that it lies over both, with one cover for each
    // theme.
    hand.faderHolder = &tray.AddChild("Cover");
    for (const art::Theme& theme : art::Themes()) {
        hand.faders.push_back(&kit::Fill(*hand.faderHolder, theme.Cover()).Object());
    }
    return hand;
}

UIMainHandMulti& AddMainHand(SceneObject& stage, GameCoreMulti& core) {
    SceneObject& object = stage.AddChild("Hand1", Centered(kMainRow.Size(), {0, kMainHandY}));
    auto& hand = object.Add<UIMainHandMulti>();
    for (int i = 0; i < cards::kHandSize; ++i) hand.cards[i] = &AddCard<UIMainCardMulti>(object, kMainRow, i);
    // A loop of its own, so that anything this adds to the hand comes after all the cards and not
    // between them.
    for (int i = 0; i < cards::kHandSize; ++i) MakeHoldable(*hand.cards[i], core, i, object, anchor::kTop, true);
    // `kResultY` is measured on the stage but the badge is a child of the hand, so the hand's own
    // height is taken off.
    hand.paytableModule = &BuildResultBadge(object, Centered(kResultBadgeSize, {0, kResultY - kMainHandY}));
    return hand;
}

/// Passes a press and its release on to the trainer's panel.
class TrainerPress : public PointerTarget {
public:
    explicit TrainerPress(TrainerUI& trainer) : trainer_(trainer) {}

private:
    void OnPointerDown() override { trainer_.PressDown(); }
    void OnPointerUp() override { trainer_.PressUp(); }

    TrainerUI& trainer_;
};

TrainerUI& AddTrainer(SceneObject& stage) {
    // The room on one side of the centred result badge, less a gap of 16.
    constexpr float kBannerWidth = (TableFrame::kStageWidth - kResultBadgeSize.x) / 2 - 16;
    SceneObject& object = stage.AddChild("Trainer");
    auto& trainer = object.Add<TrainerUI>();
    // Puts a banner's right edge on the stage's right edge, which leaves its left edge 16 clear of
    // the result badge. The banners themselves are created at 0, and the trainer is given this
    // position for them.
    trainer.optimal1RightPosX = trainer.optimal2RightPosX = trainer.notOptimalRightPosX =
        (TableFrame::kStageWidth - kBannerWidth) / 2;
    const auto addBanner = [&object](const char* name, kit::Tone tone) {
        return &kit::Tile(object, name, Centered({kBannerWidth, kResultBadgeSize.y + 6}, {0, kResultY}), tone);
    };

    trainer.optimal1 = addBanner("Optimal", kit::Green);
    kit::Label(*trainer.optimal1, "OPTIMAL HOLD", kit::Heading(40));
    trainer.optimal2 = addBanner("OptimalInARow", kit::Green);
    kit::Label(*trainer.optimal2, "OPTIMAL", kit::Heading(38).Left(), Between({0, 0}, {0.52f, 1}, {24, 0, 0, 0}));
    trainer.optimalInARowText = &kit::Label(*trainer.optimal2, "", kit::Figures(42).In(palette::kGoldLight).Right(),
                                            Between({0.52f, 0}, {1, 1}, {0, 0, 24, 0}));

    trainer.notOptimal = addBanner("TrainerPanel", kit::Purple);
    trainer.notOptimal->Add<TrainerPress>(trainer);
    kit::Label(*trainer.notOptimal, "BEST\nHOLD", kit::Heading(27), Pinned(anchor::kLeft, {100, 60}, {18, 0}));
    SceneObject& small = trainer.notOptimal->AddChild("Cards", Centered({}, {24, 1}));
    trainer.zoomIcon =
        &kit::Picture(*trainer.notOptimal, art::Glyph(art::Icon::Zoom), Pinned(anchor::kRight, {42, 42}, {-18, 0}))
             .Object();

    // Larger than the trays' area by 8 on each side, so the enlarged cards cover the further
    // hands.
    trainer.zoomHolder =
        &kit::Panel(object, "Zoom", Centered(kTrays.sizeDelta + Vec2{16, 16}, kTrays.anchoredPosition));
    kit::Label(*trainer.zoomHolder, "The best hold was", kit::Title(72), Across(anchor::kTop, 100, -30));
    SceneObject& large = trainer.zoomHolder->AddChild("Cards", Centered({}, {0, -52}));
    // The same hold is laid out twice: a small row 46 + 4 * 51 = 250 wide for the banner, and a
    // large one 246 + 4 * 268 = 1318 wide for the zoom panel.
    for (int i = 0; i < cards::kHandSize; ++i) {
        trainer.smallCards[i] = &AddCard<TrainerCard>(small, {CardShape::Small, {46, 60}, 51}, i);
        trainer.zoomCards[i] = &AddCard<TrainerCard>(large, {CardShape::Portrait, {246, 337}, 268}, i);
    }
    return trainer;
}

}  // namespace

void BuildMultiTableScene(SceneObject& root) {
    SceneObject& canvas = Canvas::AddTo(root, "Canvas", kit::ScreenLayer);
    SceneObject& table = root.AddChild("GameCore");
    table.Add<CardFacesMulti>().faces = FacesOf(kMainRow.shape);
    auto& core = table.Add<GameCoreMulti>();
    auto& screen = table.Add<GameUIHandlerMulti>();

    const TableFrame frame(canvas, core, screen, "HANDS");
    // The hands need all of the stage, so the marquee goes under the title.
    frame.AddMarquee(kit::LineUnder(*screen.gameModeNameText), kit::Heading(36));
    SceneObject& trays = frame.Stage().AddChild("Trays", kTrays);
    // The trays of all three machines overlap here. Each list is filled in hand order, from the
    // lower left.
    for (const Machine& machine : kMachines) {
        for (int i = 0; i < machine.trays.columns * machine.trays.rows; ++i) {
            (core.*machine.views).push_back(&AddFurtherHand(trays, machine, i));
        }
    }
    core.uiMainHand = &AddMainHand(frame.Stage(), core);
    core.trainerUI = &AddTrainer(frame.Stage());
    frame.AddOverlays(GameMode::MultiHand);
}
