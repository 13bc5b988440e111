#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Static.h"

namespace engine {

/// What makes voices audible. It keeps no time for the game, and ignores a voice that has ended.
class AudioDevice {
public:
    using VoiceId = std::uint64_t;

    /// Null while there is none.
    static inline Static<AudioDevice*> current;

    virtual ~AudioDevice() = default;

    virtual void Start(VoiceId voice, const std::filesystem::path& clip, float position, bool loop, float volume) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

}  // namespace engine
