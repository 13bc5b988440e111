#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

struct Voice;

/// Plays one clip with one voice, which stops when its object goes inactive.
class AudioSource : public Component {
public:
    /// Both are read when it starts to play.
    AudioClip clip;
    bool loop = false;

    explicit AudioSource(AudioClip played = {}, float volume = 1) : clip(std::move(played)), volume_(volume) {}

    /// Starts over: from the position that was set since it last played, or else from the beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float delay);
    void Stop();
    /// Also while it waits out a delay.
    bool IsPlaying() const { return !voice_.expired(); }

    float Volume() const { return volume_; }
    /// Kept between 0 and 1.
    void SetVolume(float volume);

    /// Seconds into the clip.
    float Position() const;
    void SetPosition(float seconds);

private:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    float volume_;
    float startPosition_ = 0;
    std::weak_ptr<Voice> voice_;
};

}  // namespace engine
