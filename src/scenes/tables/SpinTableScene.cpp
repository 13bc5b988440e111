/*
 * Assembles the spin table's scene under a given root. One object carries the card faces, the core
 * and the screen controller; TableFrame then builds what surrounds the cards and fills in the
 * references that the later steps read, such as the title that AddLogos flanks. The cabinet
 * follows with its marquee, messages and grid, and the overlays come last so that they lie over it
 * all. The frame itself may go at the end of the build, since what it made belongs to the scene.
 */
#include <algorithm>

#include "scenes/art/Layers.h"
#include "scenes/kit/Kit.h"
#include "scenes/tables/SpinGrid.h"
#include "scenes/tables/TableFrame.h"
#include "scenes/tables/TableScenes.h"
#include "tables/cards/CardFaces.h"
#include "tables/spin/MessageHandler.h"

using namespace engine;

namespace {

constexpr Vec2 kLogoSize{190, 130};
/// Its rim lies just outside the stage.
constexpr RectTransform kCabinet =
    Centered({TableFrame::kStageWidth + 12, TableFrame::kCardsTop - TableFrame::kCardsBottom + 4},
             {0, (TableFrame::kCardsTop + TableFrame::kCardsBottom) / 2});

/// Keeps two pictures close beside the text of its object, however long that is.
class Flanks : public Component {
public:
    Flanks(SceneObject& left, SceneObject& right) : left_(left), right_(right) {}

private:
    // Runs every frame, so the pictures follow when the text changes. Each picture's inner edge
    // stays 12 from the text: a text 600 wide puts the centres at 407 and -407. The width is
    // capped at the object's own, so that a longer text can't push the pictures further out.
    void LateUpdate() override {
        const float width = std::min(Object().Require<Text>().PreferredWidth(), Object().Size().x);
        right_.rect.anchoredPosition.x = (width + kLogoSize.x) / 2 + 12;
        left_.rect.anchoredPosition.x = -right_.rect.anchoredPosition.x;
    }

    // Both pictures are children of the object that carries this component, so the references live
    // as long as it does.
    SceneObject& left_;
    SceneObject& right_;
};

// Needs the title that the frame's top bar has made.
void AddLogos(GameUIHandler& screen) {
    SceneObject& title = screen.gameModeNameText->Object();
    // Gives up one logo's width on each side, so that a title that fills its space still leaves
    // room for both pictures.
    title.rect.sizeDelta.x -= 2 * kLogoSize.x;
    screen.logoCardsLeft = &kit::Picture(title, {}, Centered(kLogoSize));
    screen.logoCardsRight = &kit::Picture(title, {}, Centered(kLogoSize));
    screen.logoCardsLeftImages = art::PerTheme(&art::Theme::LogoCardsLeft);
    screen.logoCardsRightImages = art::PerTheme(&art::Theme::LogoCardsRight);
    title.Add<Flanks>(screen.logoCardsLeft->Object(), screen.logoCardsRight->Object());
}

void AddIdleSuits(SceneObject& holder) {
    constexpr float kSize = 30;
    SceneObject& suits = holder.AddChild("Suits");
    // The gaps are as wide as the signs.
    suits.Add<HorizontalLayoutGroup>().spacing = kSize;
    kit::StandInForTexts(suits);
    for (const int suit : {cards::Spades, cards::Hearts, cards::Clubs, cards::Diamonds}) {
        kit::Picture(suits, art::SuitSign(suit, palette::kGoldLight, palette::kGoldDark), Centered({kSize, kSize}));
    }
}

// The row is 1360 wide with a holder of 470 at either end. Less a gap of 16 beside each, 1360 - 2
// * 486 = 388 is left for the middle. Texts that share a holder or the middle lie in the same
// place, so those with words at the same moment would overlap.
MessageHandler& AddMessages(SceneObject& cabinet, GameUIHandler& screen) {
    constexpr Vec2 kHolder{470, 62};
    constexpr RectTransform kOnHolder = Stretched({26, 4, 26, 4});

    SceneObject& row = cabinet.AddChild("Messages", Pinned(anchor::kBottom, {1360, kHolder.y}, {0, 24}));
    screen.textHolder1Background = &kit::Fill(row, {}, Pinned(anchor::kLeft, kHolder));
    screen.textHolder2Background = &kit::Fill(row, {}, Pinned(anchor::kRight, kHolder));
    screen.textHolderImages = art::PerTheme(&art::Theme::TextHolder);

    auto& messages = row.Add<MessageHandler>();
    // The labels are added in payline order, so that a label's index is the number of the line
    // whose colour it has.
    for (int line = 0; line < GameCore::maxLines; ++line) {
        messages.leftText_colors.push_back(&kit::Label(screen.textHolder1Background->Object(), "",
                                                       kit::Figures(42).In(PaylineColor(line)), kOnHolder));
    }
    SceneObject& middle = row.AddChild("Middle", Stretched({kHolder.x + 16, 0, kHolder.x + 16, 0}));
    messages.centerText = &kit::Label(middle, "HOLD AND DRAW", kit::Figures(52).In(palette::kIvory));
    messages.gamePaysText = &kit::Label(middle, "", kit::Figures(52));

    const auto addRightText = [&](const char* text, Color color) {
        return &kit::Label(screen.textHolder2Background->Object(), text, kit::Figures(42).In(color), kOnHolder);
    };
    messages.rightText_white = addRightText("GAME OVER", palette::kIvory);
    messages.rightText_yellow1 = addRightText("PLAY UP TO 20 LINES", palette::kGold);
    messages.rightText_yellow2 = addRightText("PRESS DEAL TO PLAY", palette::kGold);

    AddIdleSuits(screen.textHolder1Background->Object());
    kit::StandInForTexts(kit::Divider(middle, Across(anchor::kCenter, 24)));
    AddIdleSuits(screen.textHolder2Background->Object());
    return messages;
}

}  // namespace

// `root` must be an object that outlives the call; the canvas and the table object become its
// children.
void BuildSpinTableScene(SceneObject& root) {
    SceneObject& canvas = Canvas::AddTo(root, "Canvas", kit::ScreenLayer);
    SceneObject& table = root.AddChild("GameCore");
    table.Add<CardFaces>().faces = art::CardFaces(art::CardShape::Square);
    auto& core = table.Add<GameCore>();
    auto& screen = table.Add<GameUIHandler>();

    const TableFrame frame(canvas, core, screen, "LINES");
    // The speed button exists only once the frame has been built, and so does the caption taken
    // from it.
    screen.speedButtonText = screen.buttonSpeed->text;
    // Takes the same slot as the deal and draw buttons.
    screen.buttonStopSpin =
        &frame.AddMainButton("StopSpinButton", {"STOP", kit::Red}, {&screen, &GameUIHandler::StopSpinButtonPressed});
    AddLogos(screen);

    SceneObject& cabinet = kit::Panel(frame.Stage(), "Cabinet", kCabinet);
    frame.AddMarquee(cabinet.AddChild("Marquee", Pinned(anchor::kTop, {kSpinGridSize.x, 60}, {0, -21})),
                     kit::Heading(46).In(palette::kGold));
    // Has to come before BuildSpinGrid, which hands this pointer on to the marker handler; set
    // later, it would not arrive there.
    core.messageHandler = &AddMessages(cabinet, screen);
    // The marquee takes the band from 21 to 81 below the cabinet's top, so the grid starts 3 below
    // it.
    BuildSpinGrid(cabinet, Pinned(anchor::kTop, kSpinGridSize, {0, -84}), core, screen);
    frame.AddOverlays(GameMode::SpinPoker);
}
