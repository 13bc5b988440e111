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
    float scale;
    float pitch;

    Vec2 Card() const { return art::CardSize(shape) * scale; }
    Vec2 Size() const { return {Card().x + pitch * (cards::kHandSize - 1), Card().y}; }
};

/// How a machine's further hands fill the space above the main hand: from the lower left, row by row.
struct Machine {
    std::vector<UIHandMulti*> GameCoreMulti::*views;
    int columns;
    int rows;
    CardRow cards;
    float badgeScale;
};

constexpr Machine kMachines[] = {
    {&GameCoreMulti::uiHands3, 1, 2, {CardShape::Square, 0.82f, 236}, 0.76f},
    {&GameCoreMulti::uiHands5, 2, 2, {CardShape::Portrait, 0.5f, 139.5f}, 0.8f},
    {&GameCoreMulti::uiHands10, 3, 3, {CardShape::Small, 0.95f, 90}, 0.64f},
};

constexpr CardRow kMainRow{CardShape::Portrait, 1, 286};
constexpr float kMainHandY = -142;
constexpr float kResultY = TableFrame::kCardsBottom + 34;
constexpr float kFurtherHandsBottom = 66;

/// Widens a face from its edge each time that it is shown, like a card that is turned over.
class TurnsOver : public Component {
    static constexpr float kSeconds = 0.07f;

    void OnEnable() override {
        StartRoutine(LerpHelper::Interpolate(
            kSeconds, {this, [this](float turned) { Object().rect.scale.x = std::lerp(0.3f, 1.0f, turned); }}));
    }
};

const CardSprites& FacesOf(CardShape shape) {
    static Static<std::map<CardShape, CardSprites>> faces;
    const auto [entry, isNew] = faces->try_emplace(shape);
    if (isNew) entry->second = art::CardFaces(shape);
    return entry->second;
}

template <class View>
View& AddCard(SceneObject& hand, const CardRow& row, int position) {
    const float x = row.pitch * static_cast<float>(position - cards::kHandSize / 2);
    SceneObject& object = hand.AddChild("Place", Centered(row.Card(), {x, 0}));
    auto& card = object.Add<View>();
    if (row.shape != kMainRow.shape) card.ownFaces = &FacesOf(row.shape);
    card.faceImage = &kit::Fill(object, {}).Object();
    card.faceImage->template Add<TurnsOver>();
    card.backImage = &object.AddChild("Back");
    for (const art::Theme& theme : art::Themes()) {
        card.cardBacks.push_back(&kit::Fill(*card.backImage, theme.CardBack(row.shape)).Object());
    }
    return card;
}

UIHandMulti& AddFurtherHand(SceneObject& stage, const Machine& machine, int index) {
    const Vec2 size = machine.cards.Size();
    const float rowPitch = (TableFrame::kCardsTop - kFurtherHandsBottom) / static_cast<float>(machine.rows);
    const float columnPitch =
        machine.columns > 1 ? (TableFrame::kStageWidth - size.x) / static_cast<float>(machine.columns - 1) : 0;
    const Vec2 position{
        columnPitch * (static_cast<float>(index % machine.columns) - static_cast<float>(machine.columns - 1) / 2),
        kFurtherHandsBottom + rowPitch * static_cast<float>(index / machine.columns + 1) - size.y / 2};

    SceneObject& object = stage.AddChild("Hand" + std::to_string(index + 2), Centered(size, position));
    auto& hand = object.Add<UIHandMulti>();
    for (int i = 0; i < cards::kHandSize; ++i) hand.cards[i] = &AddCard<UICardMulti>(object, machine.cards, i);
    // The badge fills the gap under its hand.
    hand.paytableModule = &BuildResultBadge(
        object, {0, size.y / 2 - rowPitch + kResultBadgeSize.y * machine.badgeScale / 2 + 6}, machine.badgeScale);

    hand.faderHolder = &object.AddChild("Cover", Stretched(Insets::All(-3)));
    for (const art::Theme& theme : art::Themes()) {
        hand.faders.push_back(&kit::Fill(*hand.faderHolder, theme.Cover()).Object());
    }
    return hand;
}

UIMainHandMulti& AddMainHand(SceneObject& stage, GameCoreMulti& core) {
    SceneObject& object = stage.AddChild("Hand1", Centered(kMainRow.Size(), {0, kMainHandY}));
    auto& hand = object.Add<UIMainHandMulti>();
    for (int i = 0; i < cards::kHandSize; ++i) hand.cards[i] = &AddCard<UIMainCardMulti>(object, kMainRow, i);
    for (int i = 0; i < cards::kHandSize; ++i) MakeHoldable(*hand.cards[i], core, i, object, anchor::kTop, true);
    hand.paytableModule = &BuildResultBadge(object, {0, kResultY - kMainHandY});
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
    constexpr float kBannerWidth = (TableFrame::kStageWidth - kResultBadgeSize.x) / 2 - 16;
    SceneObject& object = stage.AddChild("Trainer");
    auto& trainer = object.Add<TrainerUI>();
    trainer.optimal1RightPosX = trainer.optimal2RightPosX = trainer.notOptimalRightPosX =
        (TableFrame::kStageWidth - kBannerWidth) / 2;
    const auto addBanner = [&object](const char* name, kit::Tone tone, float height) {
        return &kit::Tile(object, name, Centered({kBannerWidth, height}, {0, kResultY}), tone);
    };

    trainer.optimal1 = addBanner("Optimal", kit::Green, 72);
    kit::Label(*trainer.optimal1, "OPTIMAL HOLD", kit::Heading(40));
    trainer.optimal2 = addBanner("OptimalInARow", kit::Green, 72);
    kit::Label(*trainer.optimal2, "OPTIMAL", kit::Heading(38).Left(), Between({0, 0}, {0.52f, 1}, {24, 0, 0, 0}));
    trainer.optimalInARowText = &kit::Label(*trainer.optimal2, "", kit::Figures(42).In(palette::kGoldLight).Right(),
                                            Between({0.52f, 0}, {1, 1}, {0, 0, 24, 0}));

    trainer.notOptimal = addBanner("TrainerPanel", kit::Purple, 88);
    trainer.notOptimal->Add<TrainerPress>(trainer);
    kit::Label(*trainer.notOptimal, "BEST\nHOLD", kit::Heading(28), Pinned(anchor::kLeft, {100, 72}, {12, 0}));
    SceneObject& small = trainer.notOptimal->AddChild("Cards", Centered({}, {24, 1}));
    trainer.zoomIcon =
        &kit::Picture(*trainer.notOptimal, art::Glyph(art::Icon::Zoom), Pinned(anchor::kRight, {46, 46}, {-14, 0}))
             .Object();

    trainer.zoomHolder = &kit::Panel(object, "Zoom", Centered({TableFrame::kStageWidth, 500}, {0, 330}));
    kit::Label(*trainer.zoomHolder, "The best hold was", kit::Title(72), Across(anchor::kTop, 100, -18));
    SceneObject& large = trainer.zoomHolder->AddChild("Cards", Centered({}, {0, -46}));
    for (int i = 0; i < cards::kHandSize; ++i) {
        trainer.smallCards[i] = &AddCard<TrainerCard>(small, {CardShape::Small, 0.56f, 53}, i);
        trainer.zoomCards[i] = &AddCard<TrainerCard>(large, {CardShape::Portrait, 0.88f, 262}, i);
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
    for (const Machine& machine : kMachines) {
        for (int i = 0; i < machine.columns * machine.rows; ++i) {
            (core.*machine.views).push_back(&AddFurtherHand(frame.Stage(), machine, i));
        }
    }
    core.uiMainHand = &AddMainHand(frame.Stage(), core);
    core.trainerUI = &AddTrainer(frame.Stage());
    frame.AddOverlays(GameMode::MultiHand);
}
