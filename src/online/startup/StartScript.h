#pragma once

#include "engine/scene/Component.h"

class StartSceneLogin;

/// Leads the player from launch to the lobby: the login, the session's settings, the music, and a first upload.
class StartScript : public engine::Component {
public:
    StartSceneLogin* StartScenePlayFabLogin = nullptr;

    static void LoadGame();
    /// Sets the volumes by the stored options.
    static void UpdateSoundSettings();

private:
    void OnStart() override;
    void SetUpSession();
    engine::Routine EnsureAllStepsAreFinished();
};

/// A part of the start scene that has nothing to do.
class CheckDeviceToken : public engine::Component {};
