/*
 * Covers the lobby with two large cards, one for each game mode. Both are made by one loop over
 * kModes, whose entries also name the GameModeSelection method to call, so a mode's looks and its
 * action are kept together.
 */
#include "scenes/lobby/ModeChooser.h"

#include "lobby/screen/GameModeSelection.h"
#include "scenes/kit/Kit.h"

using namespace engine;

namespace {

struct Mode {
    const char* buttonName;
    const char* title;
    const char* pitch;
    // A function and not a sprite, so the table can be constexpr and the picture is made only
    // along with its card.
    Sprite (*picture)();
    float x;
    void (GameModeSelection::*handler)();
};

constexpr Mode kModes[] = {
    {"SpinPokerButton", kSpinModeName, "Spin poker: one hand, up to 20 paylines", &art::SpinMode, -485,
     &GameModeSelection::SpinPokerButtonPressed},
    {"MultiHandsButton", kMultiHandModeName, "One hold, played on 3, 5 or 10 hands", &art::MultiHandMode, 485,
     &GameModeSelection::MultiHandsButtonPressed},
};

}  // namespace

GameModeSelection& BuildModeChooser(SceneObject& canvas, ModuleSelection& lobby) {
    SceneObject& screen = canvas.AddChild("GameModeSelection");
    // The lobby's own controls lie right under this screen and must not take its presses.
    screen.Add<PointerBlocker>();
    auto& chooser = screen.Add<GameModeSelection>();
    chooser.moduleSelection = &lobby;

    kit::Room(screen);
    kit::Logo(screen, {0, 514}, 0.74f);
    for (const Mode& mode : kModes) {
        SceneObject& card = kit::Panel(screen, mode.buttonName, Pinned(anchor::kBottom, {900, 960}, {mode.x, 70}));
        kit::Picture(card, mode.picture(), Pinned(anchor::kTop, {760, 520}, {0, -40}));
        kit::Label(card, mode.title, kit::Title(112), Across(anchor::kBottom, 140, 266));
        kit::Label(card, mode.pitch, kit::Caption(44), Across(anchor::kBottom, 56, 204));
        SceneObject& play =
            kit::Fill(card, kit::ButtonSprite(kit::Green), Pinned(anchor::kBottom, {480, 130}, {0, 44})).Object();
        kit::Label(play, "PLAY", kit::Heading(64).On(kit::Green), Stretched({.bottom = 8}));
        // The whole card takes the press. PLAY only looks like a button and has no handler.
        kit::Pressable(card, {&chooser, mode.handler});
    }
    return chooser;
}
