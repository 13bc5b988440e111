#pragma once

#include "engine/scene/SceneObject.h"

/// The lobby's Sign in with Apple button. It belongs on an object of its own that holds `buttonFace`, which it shows
/// only on a phone that supports the sign-in, to a player who is logged in with neither Apple nor Facebook.
class AppleLoginButton : public engine::Component {
public:
    engine::SceneObject* buttonFace = nullptr;
    bool iOSSupportsSignIn = false;

    void ButtonPressed();
    void UpdateButton(bool setActive) { buttonFace->SetActive(setActive); }
    void OnLoggedIn();
    /// `onDownloadFinished` runs once the cloud save is settled, after the merge dialog if one was needed.
    static void DownloadSavedPrefs(bool forceMerge, engine::Callback<> onDownloadFinished);

private:
    void OnStart() override;
    void Update() override;
};
