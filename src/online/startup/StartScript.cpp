/*
 * Takes the start scene from login to lobby. `OnStart` begins the login and sets up the session
 * one second after `LoginComplete`; that set-up applies the settings, starts the music and
 * launches a routine that ends in `LoadGame`. Purchases left pending are released by a routine of
 * their own, which the lobby does not wait for.
 */
#include "online/startup/StartScript.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "online/account/PlayFabUserData.h"
#include "online/clock/ZDNetwork.h"
#include "online/startup/SessionSetup.h"
#include "online/startup/StartSceneLogin.h"
#include "services/IOSAppTrackingTool.h"
#include "services/ORV.h"
#include "services/purchase/OwedPurchases.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/AudioNames.h"
#include "toolkit/IntExtension.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/RoutineHelper.h"
#include "toolkit/SceneNames.h"

using engine::Audio;
using engine::Log;
using namespace ZDPlayfab;

namespace {

constexpr float kSecondsBeforeSetup = 1;
constexpr float kSecondsBeforeLobby = 2;

// A switch, not a level: the volume is either 1 or 0.
float VolumeOf(const char* option) {
    return IntExtension::Bool(engine::Settings::GetInt(option)) ? 1 : 0;
}

/// The lobby does not wait for a download that keeps failing, but a purchase left over from an earlier run does.
engine::Routine ReleasePendingPurchases() {
    co_await engine::Until([] { return PlayFabDataSync::IsSettled() || PlayFabUserData::AccountDeleted(); });
    OwedPurchases::StartupSettled();
}

}  // namespace

void StartScript::OnStart() {
    if (const auto& shop = ORV::purchase().globalShopHandler) shop->ClearUpdateCash();

    const auto setUpSoon = [this] {
        StartRoutine(LerpHelper::CallAfter(kSecondsBeforeSetup, {this, &StartScript::SetUpSession}));
    };
    // Registered before `Login` so that no completion can be missed. `LoginComplete` is raised
    // again by later downloads and repeated failures, and a lasting listener would then set up the
    // session and load the lobby once more.
    EngineEventExtension::AddSingleCallListener(StartScenePlayFabLogin->LoginComplete, {this, setUpSoon});
    StartScenePlayFabLogin->Login();
}

void StartScript::SetUpSession() {
    SessionSetup::Apply();
    // Global, since the wait for a settled save can outlast this scene.
    RoutineHelper::StartGlobalRoutine(ReleasePendingPurchases());
    Audio::Play(AudioNames::SND_GAME_LOOP);
    UpdateSoundSettings();
    // A download that comes after the start-up brings its own options.
    PlayFabDataSync::OnLoadedDataFromCloud->AddListener(&UpdateSoundSettings);
    StartRoutine(EnsureAllStepsAreFinished());
}

void StartScript::UpdateSoundSettings() {
    Audio::SetCategoryVolume(Audio::kSfx, VolumeOf(SavedPrefKeys::OPTIONS_SOUND_ENABLED));
    Audio::SetCategoryVolume(Audio::kMusic, VolumeOf(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED));
}

// Without internet the upload is skipped, and the lobby still loads. The upload is not awaited:
// the scene changes two seconds after it is sent, whether or not it has been answered.
engine::Routine StartScript::EnsureAllStepsAreFinished() {
    if (ZDNetwork::InternetReachable()) {
        co_await engine::Until([this] { return StartScenePlayFabLogin->IsLoggedIn; });
        PlayFabDataSync::UploadSavedPrefKeys([] { Log::Info("Successfully uploaded savedprefs"); },
                                             [](const platform::BackendError& error) {
                                                 Log::Error("Failed to upload Savedprefs: \n{}", error.Report());
                                             });
    }
    co_await engine::Seconds(kSecondsBeforeLobby);
    LoadGame();
}

void StartScript::LoadGame() {
    IOSAppTrackingTool::RequestPermission();
    engine::Scenes::Load(SceneNames::kLobby);
}
