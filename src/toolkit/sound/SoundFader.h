#pragma once

#include "engine/audio/AudioSource.h"

/// Brings the audio source on its object from silence up to a share of its usual volume, and then removes itself.
class SoundFader : public engine::Component {
public:
    float volumeDefault;
    /// A share of `volumeDefault`; 0 silences the source at once.
    float volumeTarget;
    float time;

    SoundFader(float usualVolume, float target, float seconds)
        : volumeDefault(usualVolume), volumeTarget(target), time(seconds) {}

private:
    void OnStart() override;
    void Update() override;

    engine::AudioSource* audioSource_ = nullptr;
    float timeCounter_ = 0;
    float currVolume_ = 0;
};
