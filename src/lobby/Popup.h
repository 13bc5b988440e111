#pragma once

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/AudioNames.h"

inline void PlayClick() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
}

/// A popup whose object is active exactly while it shows. The back key goes to the one in front, and to nothing under
/// it.
class Popup : public engine::Component {
public:
    bool IsShowing() const { return Object().IsActive(); }
    virtual void Hide() { Object().SetActive(false); }

    virtual void CloseButtonPressed() {
        PlayClick();
        Hide();
    }

protected:
    void OnEnable() override {
        engine::Input::CaptureBackKey({WhileEnabled(), [this] { BackKeyPressed(); }}, &Object());
    }
    virtual void BackKeyPressed() { CloseButtonPressed(); }
};
