#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Owner.h"

namespace engine {

/// One playing of a clip.
struct Voice {
    AudioClip clip;
    /// Empty for a voice that belongs to no item of `Audio`.
    std::string category;
    float volume = 1;
    bool loop = false;
    /// Seconds still to wait.
    float delay = 0;
    float position = 0;

    /// 0 until the device has been told of it.
    AudioDevice::VoiceId id = 0;
};

/// Holds the voices until they end, by unscaled game time, and has the audio device follow if there is one.
/// So the game behaves the same with and without sound.
class Mixer : private Owner {
public:
    static Mixer& Current();

    Mixer();

    /// The result expires when the voice ends.
    std::weak_ptr<Voice> Start(Voice voice);
    void Stop(const Voice& voice);
    void SetVolume(Voice& voice, float volume);
    /// One voice of that clip in that category, or null.
    const Voice* Find(std::string_view clip, std::string_view category) const;

    float CategoryVolume(std::string_view category) const;
    void SetCategoryVolume(std::string_view category, float volume);

private:
    void Advance();
    void SoundIfDue(Voice& voice);
    float Loudness(const Voice& voice) const { return voice.volume * CategoryVolume(voice.category); }

    std::vector<std::shared_ptr<Voice>> voices_;
    std::map<std::string, float, std::less<>> categoryVolumes_;
    AudioDevice::VoiceId lastId_ = 0;
};

/// Between 0 and 1, whatever it was given.
constexpr float ClampVolume(float volume) {
    return volume > 0 ? (volume < 1 ? volume : 1) : 0;
}

}  // namespace engine
