#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"

/// A player of named sounds. Those that start one return its source, or null for an unknown name.
/// Times are in seconds, and `perc` is a share of the volume that the sound had at `Init`.
class ISoundHandler {
public:
    using Source = engine::AudioSource;

    virtual ~ISoundHandler() = default;

    virtual void Init() = 0;
    virtual void SetAmbientSound(std::string_view name) = 0;
    /// The share for all ambient sounds, those that play and those played later alike.
    virtual void ChangeVolumeAmbiantSound(float perc) = 0;

    virtual Source* PlaySound(std::string_view name) = 0;
    virtual Source* PlaySound(std::string_view name, float volume) = 0;
    virtual Source* PlaySoundWithDelay(std::string_view name, float delay) = 0;
    virtual Source* LoopSound(std::string_view name) = 0;
    virtual Source* LoopSound(std::string_view name, float startTime) = 0;
    virtual Source* LoopSoundWithDelay(std::string_view name, float delay) = 0;
    virtual Source* LoopSoundWithDelay(std::string_view name, float startTime, float delay) = 0;

    virtual void StopSound(std::string_view name) = 0;
    virtual void StopSound(Source& source) = 0;
    virtual void StopAllSounds() = 0;

    /// The same for all that are not ambient.
    virtual void ChangeVolumeAll(float perc) = 0;
    virtual void ChangeVolumeSound(std::string_view name, float perc, bool ambient) = 0;
    virtual void ChangeVolumeSound(Source& source, float perc, bool ambient) = 0;

    /// A source of that sound that is not playing; a further one is made when all are.
    virtual Source* GetAudioSource(std::string_view name) = 0;
    /// The ambient or the effect volume, whichever applies to that sound.
    virtual float GetGlobalVolumeForSound(std::string_view name) const = 0;

    virtual void FadeSound(std::string_view name, float volume, float time) = 0;
    virtual void FadeSoundWithDelay(std::string_view name, float volume, float time, float delay) = 0;
};
