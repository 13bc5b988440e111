/*
 * Plays voices on a fixed set of SDL_mixer channels. `Start` loads a clip, or finds it already
 * loaded, takes a channel and notes there which voice it plays; the other calls look the channel
 * up by voice and do nothing when there is none. A clip begun part-way plays from a copy of its
 * samples that the channel owns, so a channel must be halted before its entry is replaced.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
// Two speakers of two bytes each make 4 bytes.
constexpr std::size_t kFrameBytes = kSpeakers * sizeof(Sint16);
// About 12 milliseconds of sound at 44100 frames a second.
constexpr int kBufferFrames = 512;
/// Long enough for a sound that is cut short not to click.
constexpr int kFadeMilliseconds = 40;
constexpr int kAllChannels = -1;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would print a screenful about it before the game plays on in silence.
void HushAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

SdlSubsystem StartAudio() {
    HushAlsa();
    return {SDL_INIT_AUDIO, "No sound"};
}

}  // namespace

// If the device does not open, destroying `audio_` shuts the subsystem down again.
SdlAudioDevice::SdlAudioDevice() : audio_(StartAudio()) {
    // No change of format is allowed, so clips load without being resampled.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
        throw SdlError("No sound");
    }
    Mix_AllocateChannels(kChannelCount);
}

SdlAudioDevice::~SdlAudioDevice() {
    // The mixer must stop reading before the samples are freed, and the chunks are freed while it
    // is still open.
    Mix_HaltChannel(kAllChannels);
    channels_ = {};
    clips_.clear();
    Mix_CloseAudio();
}

void SdlAudioDevice::Start(VoiceId voice, const std::filesystem::path& clip, float position, bool loop, float volume) {
    Mix_Chunk* chunk = Load(clip);
    if (!chunk) return;
    // Rounded to whole frames, so that left and right stay in place: 0.5 seconds skips 22050
    // frames, or 88200 bytes.
    const auto skipped = std::min<std::size_t>(std::lround(position * kSampleRate) * kFrameBytes, chunk->alen);
    if (skipped == chunk->alen && !loop) return;

    const int index = TakeChannel();
    // The channel may still be playing, and the next line frees the samples it reads from.
    Mix_HaltChannel(index);
    Channel& channel = channels_[index] = {voice, loop};
    if (skipped > 0) {
        channel.samples.reserve(chunk->alen);
        channel.samples.assign(chunk->abuf + skipped, chunk->abuf + chunk->alen);
        // The mixer repeats a chunk from its beginning, so the skipped part goes to the end: a
        // 10-second loop begun at 3 plays 3 to 10, then 0 to 3.
        if (loop) channel.samples.insert(channel.samples.end(), chunk->abuf, chunk->abuf + skipped);
        channel.chunk.reset(Mix_QuickLoad_RAW(channel.samples.data(), static_cast<Uint32>(channel.samples.size())));
        chunk = channel.chunk.get();
    }
    // Finds the channel by its voice, so it has to follow the assignment above; it comes before
    // playing so that no sound is heard at the previous volume.
    SetVolume(voice, volume);
    Mix_PlayChannel(index, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (const int index = ChannelOf(voice); index >= 0) {
        Mix_Volume(index, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

void SdlAudioDevice::Stop(VoiceId voice) {
    const int index = ChannelOf(voice);
    if (index < 0) return;
    // While it fades, the channel no longer answers to its voice, and it is the first to give way
    // when a channel is needed.
    channels_[index].voice = 0;
    channels_[index].loop = false;
    // A silent channel does not fade, and would loop for ever.
    if (Mix_Paused(index) || Mix_FadeOutChannel(index, kFadeMilliseconds) == 0) Mix_HaltChannel(index);
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
}

Mix_Chunk* SdlAudioDevice::Load(const std::filesystem::path& clip) {
    // A clip that fails to load keeps its null entry, so the error is logged once and the file is
    // not tried again.
    const auto [entry, isNew] = clips_.try_emplace(clip);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.c_str()));
        if (!entry->second) Log::Error("Cannot read the sound {}: {}", clip.string(), SDL_GetError());
    }
    return entry->second.get();
}

int SdlAudioDevice::TakeChannel() const {
    for (int index = 0; index < kChannelCount; ++index) {
        if (!Mix_Playing(index)) return index;
    }
    // The oldest effect gives way, and the music never.
    const auto oldest = std::ranges::min_element(
        channels_, {}, [](const Channel& channel) { return std::pair(channel.loop, channel.voice); });
    return static_cast<int>(oldest - channels_.begin());
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? -1 : static_cast<int>(found - channels_.begin());
}

}  // namespace engine
