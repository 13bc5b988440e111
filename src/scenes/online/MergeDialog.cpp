/*
 * Builds the dialog in which the player picks one of two saves, the device's or the account's.
 * AddBox makes the part that both boxes have in common, and Furnish adds the buttons, which
 * differ, and ties all to the PlayfabMergeUI. The building is wrapped in a prefab, which is used
 * once at once and then kept, so that the same dialog can be made again.
 */
#include "scenes/online/MergeDialog.h"

#include "online/save/PlayfabMergeUI.h"
#include "online/save/SaveGameBox.h"
#include "scenes/kit/Kit.h"

using namespace engine;

namespace {

// One above the kept popups, so that the consent popup cannot cover this choice.
constexpr int kLayer = kit::KeptPopupLayer + 1;
constexpr Vec2 kBoxSize{780, 880};
constexpr RectTransform kButtonRect = Pinned(anchor::kBottom, {660, 150}, {0, 26});

/// All of a box but its buttons.
SaveGameBox& AddBox(SceneObject& content, std::string name, Vec2 corner, Sprite picture) {
    SceneObject& well = kit::Well(content, std::move(name), Pinned(corner, kBoxSize));
    auto& box = well.Add<SaveGameBox>();
    box.headLineText = &kit::Label(well, "", kit::Heading(76), Across(anchor::kTop, 100, -58));
    kit::Picture(well, std::move(picture), Pinned(anchor::kTop, {260, 260}, {0, -160}));
    box.cashLineText = &kit::Label(well, "", kit::Figures(104), Pinned(anchor::kTop, {700, 130}, {0, -422}));

    // Shared by the time of the last save and the line about a new game. They would overlap, so
    // the box holds both objects to show one or the other.
    const RectTransform note = Pinned(anchor::kTop, {700, 110}, {0, -556});
    box.timeStamp = &well.AddChild("TimeStamp", note);
    kit::Label(*box.timeStamp, "LAST SAVED", kit::Caption(34), Across(anchor::kTop, 44));
    box.timeLineText = &kit::Label(*box.timeStamp, "", kit::Body(52), Across(anchor::kBottom, 66));
    box.startNewGame = &kit::Label(well, "Start over with a new game", kit::Body(52), note).Object();

    box.mostRecent =
        &kit::Badge(well, "MostRecent", "MOST RECENT", Pinned(anchor::kTop, {380, 72}, {0, 34}), kit::Gold).object;
    box.mostRecent->SetActive(false);
    return box;
}

void Furnish(SceneObject& canvas, MergeDialogPlace place) {
    // The prefab hands over a plain object, so it has to be made a canvas before anything is put
    // on it.
    canvas.Add<Canvas>(kLayer);
    const auto popup = kit::Popup(canvas, "PlayfabMergeUI", "Choose Your Save", {1720, 1330});
    auto& dialog = popup.root.Add<PlayfabMergeUI>();
    dialog.isGamescene = place == MergeDialogPlace::Table;
    kit::Label(popup.content,
               "Your account and this device hold different saves.\nThe one that you choose replaces the other.",
               kit::Body(50), Across(anchor::kTop, 140));

    const auto addButton = [&dialog](SaveGameBox& box, const char* name, const char* caption, auto handler) {
        return &kit::Button(box.Object(), name, kButtonRect, {caption, kit::Green}, {&dialog, handler}).Object();
    };

    SaveGameBox& local = AddBox(popup.content, "LocalBox", anchor::kBottomLeft, art::Phone());
    local.useButton =
        addButton(local, "UseLocalSaveButton", "KEEP THIS SAVE", &PlayfabMergeUI::UseLocalSaveButtonPressed);
    // Lies exactly over the other local button, so one of the two has to be hidden. The cloud box
    // gets no such button.
    local.newGameButton = addButton(local, "UseNewGameButton", "NEW GAME", &PlayfabMergeUI::UseNewGameButtonPressed);
    dialog.localBox = &local;

    SaveGameBox& cloud = AddBox(popup.content, "RemoteBox", anchor::kBottomRight, art::Cloud());
    cloud.useButton = addButton(cloud, "UseCloudButton", "LOAD THIS SAVE", &PlayfabMergeUI::UseCloudButtonPressed);
    dialog.remoteBox = &cloud;
}

}  // namespace

void AddMergeDialog(SceneObject& root, MergeDialogPlace place) {
    // `place` is captured by value because the prefab outlives this call.
    const Prefab prefab{"MergeDialog", [place](SceneObject& canvas) { Furnish(canvas, place); }};
    prefab.build(root.AddChild(prefab.name));
    // A static member, so each scene's call replaces the prefab of the scene before, and a dialog
    // made later has the right `place`.
    PlayfabMergeUI::replacement = prefab;
}
