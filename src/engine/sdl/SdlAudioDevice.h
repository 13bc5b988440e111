#pragma once

#include <array>
#include <map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/sdl/Sdl.h"

namespace engine {

/// The system's default output. It may be opened on any thread.
class SdlAudioDevice final : public AudioDevice {
public:
    /// Throws when there is no output.
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    void Start(VoiceId voice, const std::filesystem::path& clip, float position, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

    /// Holds all voices where they are, or lets them go on.
    void SetPaused(bool paused);

private:
    static constexpr int kChannelCount = 32;
    using ChunkPointer = SdlPointer<Mix_Chunk, Mix_FreeChunk>;

    struct Channel {
        VoiceId voice = 0;
        bool loop = false;
        /// The mixer plays a chunk from its beginning, so a voice that starts later in its clip has one of its own.
        std::vector<Uint8> samples;
        ChunkPointer chunk;
    };

    Mix_Chunk* Load(const std::filesystem::path& clip);
    int TakeChannel() const;
    /// Negative when the voice has lost its channel.
    int ChannelOf(VoiceId voice) const;

    SdlSubsystem audio_;
    bool paused_ = false;
    std::map<std::filesystem::path, ChunkPointer> clips_;
    std::array<Channel, kChannelCount> channels_;
};

}  // namespace engine
