/*
 * Puts a save conflict to the player and passes the answer on to PlayFabDataSync. SolveConflict
 * registers a listener, and Show stores the question and gives it to the present dialog or to a
 * new one, which picks it up in OnCreate. PrepareData then either answers by itself or fills the
 * two boxes and waits for a button. Both ways end in Announce, whose event makes the listener
 * carry out the choice. The question is static, so it outlasts the dialog that shows it.
 */
#include "online/save/PlayfabMergeUI.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "online/save/PlayFabConflictDetection.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/AudioNames.h"
#include "toolkit/CanvasLoader.h"
#include "toolkit/SceneNames.h"
#include "toolkit/StringExtension.h"

using engine::kMinDateTime;
using engine::Log;
using namespace ZDPlayfab;

namespace {

void CarryOut(MergeDialogueResult choice, const CloudAnswer& cloud) {
    switch (choice) {
    case MergeDialogueResult::UseCloud: return PlayFabDataSync::SolveConflictWithCloudSave(cloud);
    case MergeDialogueResult::UseLocal: return PlayFabDataSync::SolveConflictWithLocalSave();
    case MergeDialogueResult::UseNewGame: return PlayFabDataSync::InitializeNewSaveGame();
    }
}

}  // namespace

void PlayfabMergeUI::SolveConflict(const CloudAnswer& cloud, engine::Callback<> onSolved) {
    Log::Info(
        "Conflict found after downloading Data from Playfab Server. Add MergeUI here! Most likely, user downloaded an "
        "old save onto a new device here.");

    // A later download replaces the question; the choice is about the save that is on show.
    const auto onChoice = [onSolved](MergeDialogueResult choice) {
        // Taking the question out before acting on it means that one choice is carried out once: a
        // second listener still waiting from an earlier call finds nothing and goes straight to
        // its `onSolved`.
        if (*openQuestion_) CarryOut(choice, *std::exchange(*openQuestion_, std::nullopt));
        onSolved();
    };
    // The listener must be in place before Show, which can announce a choice before it returns.
    EngineEventExtension::AddSingleCallListener(OnDialogueChoiceMade, {engine::wholeRun, onChoice});
    Show(cloud);
}

void PlayfabMergeUI::Show(const CloudAnswer& cloud) {
    // Stored before a dialog is made, because OnCreate of the new one reads it.
    openQuestion_ = cloud;
    if (*instance) return instance->PrepareData(cloud);
    engine::Scenes::Root().Instantiate(replacement);
}

void PlayfabMergeUI::Hide() {
    if (*instance) instance->HideInternal();
}

void PlayfabMergeUI::OnCreate() {
    instance = this;
    // This works on a copy, since PrepareData may announce a choice, and that empties the stored
    // question while the answer is still in use.
    if (const auto cloud = *openQuestion_) PrepareData(*cloud);
}

void PlayfabMergeUI::OnEnable() {
    // There is no way out but a choice, and the screen behind must not take the key either.
    engine::Input::CaptureBackKey({WhileEnabled(), [] {}}, &Object());
}

void PlayfabMergeUI::PrepareData(const CloudAnswer& cloud) {
    const SaveDictionary cloudSave = PlayFabDataSync::DeserializeActualSaveData(cloud);
    if (cloudSave.IsEmpty()) {
        Log::Info("REMOTE DATA IS EMPTY");
        // Letting go of the instance before announcing makes a Show from a listener create a new
        // dialog instead of using this one, which is being destroyed.
        instance = nullptr;
        Object().Destroy();
        return Announce(MergeDialogueResult::UseLocal);
    }

    localMoney_ = GlobalsAccessor::Coins();
    localDate_ = PlayFabConflictDetection::LocalSaveTime().value_or(kMinDateTime);
    // A coin entry that is missing or is not a number counts as 0.
    cloudMoney_ = StringExtension::TryDouble(cloudSave.Find(SavedPrefKeys::COINS).value_or("")).value_or(0);
    cloudDate_ = PlayFabConflictDetection::CloudSaveTime(cloud).value_or(kMinDateTime);

    // Two phones can save in the same second, and a balance can change without a new save time.
    if (cloudDate_ == localDate_ && cloudMoney_ == localMoney_) {
        Log::Info("Same SaveGame");
        Object().SetActive(false);
        return Announce(MergeDialogueResult::UseCloud);
    }
    // With equal times but different balances this is false, so the local box gets the mark for
    // the most recent save.
    cloudRecent_ = cloudDate_ > localDate_;
    ShowInternal();
}

void PlayfabMergeUI::ShowInternal() {
    CanvasLoader::Hide();
    Object().SetActive(true);

    remoteBox->Setup(cloudType_, cloudMoney_, cloudDate_, cloudRecent_);
    // A device without a save time has nothing to offer, so its box offers a new game instead.
    if (localDate_ == kMinDateTime) return localBox->Setup(FileType::NEW, 0, kMinDateTime, false);
    localBox->Setup(localType_, localMoney_, localDate_, !cloudRecent_);
}

void PlayfabMergeUI::HideInternal() {
    Object().SetActive(false);
    if (isGamescene) engine::Scenes::Load(SceneNames::kLobby);
}

void PlayfabMergeUI::Choose(MergeDialogueResult choice) {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    // Announcing comes first because hiding may load the lobby, and the choice should be under way
    // by then.
    Announce(choice);
    HideInternal();
}

void PlayfabMergeUI::Announce(MergeDialogueResult choice) {
    // The listener needs the stored question, so it is cleared only after the event. The reset
    // matters when no listener has taken it.
    OnDialogueChoiceMade->Raise(choice);
    openQuestion_->reset();
}
