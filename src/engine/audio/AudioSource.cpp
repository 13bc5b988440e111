/*
 * Controls at most one mixer voice through a weak pointer. When the voice ends by itself the
 * pointer expires, so a finished sound needs no callback or clean-up here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Mixer.h"

namespace engine {

void AudioSource::PlayDelayed(float delay) {
    Stop();
    // The exchange uses up the start position, so the next play begins at 0 unless a new one is
    // set.
    voice_ = Mixer::Current().Start(
        {.clip = clip, .volume = volume_, .loop = loop, .delay = delay, .position = std::exchange(startPosition_, 0)});
}

void AudioSource::Stop() {
    if (const auto voice = voice_.lock()) Mixer::Current().Stop(*voice);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (const auto voice = voice_.lock()) Mixer::Current().SetVolume(*voice, volume_);
}

float AudioSource::Position() const {
    const auto voice = voice_.lock();
    // Without a voice, this is where the next play will start.
    return voice ? voice->position : startPosition_;
}

void AudioSource::SetPosition(float seconds) {
    startPosition_ = std::clamp(seconds, 0.0f, clip.length);
    // A playing voice is replaced by a new one at the new position, which keeps whatever delay was
    // left.
    if (IsPlaying()) PlayDelayed(voice_.lock()->delay);
}

}  // namespace engine
