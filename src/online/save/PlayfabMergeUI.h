#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "online/save/PlayFabDataSync.h"
#include "online/save/SaveGameBox.h"

enum class MergeDialogueResult { UseCloud, UseLocal, UseNewGame };
using MergeDialogueEvent = engine::Event<MergeDialogueResult>;

/// Lets the player choose between the cloud's save and the device's. Every `Show` leads to a choice: a question that
/// is still open when its scene goes is put again by the dialog of the next.
class PlayfabMergeUI : public engine::Component {
public:
    /// The one created last.
    static inline engine::Static<engine::Ref<PlayfabMergeUI>> instance;
    /// Makes a dialog for the active scene, should its own have removed itself.
    static inline engine::Static<engine::Prefab> replacement;
    /// Raised before the dialog hides.
    static inline engine::Static<MergeDialogueEvent> OnDialogueChoiceMade;

    /// Closing the dialog loads the lobby, because the table behind it shows the save that was.
    bool isGamescene = false;
    SaveGameBox* localBox = nullptr;
    SaveGameBox* remoteBox = nullptr;

    /// Shows the dialog, carries out the choice, and then calls `onSolved`.
    static void SolveConflict(const ZDPlayfab::CloudAnswer& cloud, engine::Callback<> onSolved);

    /// Chooses by itself, showing nothing, when the cloud holds no readable save or both bear the same time.
    static void Show(const ZDPlayfab::CloudAnswer& cloud);
    static void Hide();

    void UseCloudButtonPressed() { Choose(MergeDialogueResult::UseCloud); }
    void UseLocalSaveButtonPressed() { Choose(MergeDialogueResult::UseLocal); }
    void UseNewGameButtonPressed() { Choose(MergeDialogueResult::UseNewGame); }

private:
    static void Announce(MergeDialogueResult choice);

    void OnCreate() override;
    void OnEnable() override;
    void PrepareData(const ZDPlayfab::CloudAnswer& cloud);
    void ShowInternal();
    void HideInternal();
    void Choose(MergeDialogueResult choice);

    static inline engine::Static<std::optional<ZDPlayfab::CloudAnswer>> openQuestion_;

    FileType cloudType_ = FileType::CLOUD;
    engine::DateTime cloudDate_;
    double cloudMoney_ = 0;
    bool cloudRecent_ = false;
    FileType localType_ = FileType::LOCAL;
    engine::DateTime localDate_;
    double localMoney_ = 0;
};
