/*
 * Looks a sound up by name, picks an idle source for it and starts that at the volume in force.
 * Init must run first: it fills the map of sources and the map of starting volumes from the same
 * children, and the other methods rely on the two having the same names. The play and loop calls
 * differ in the settings they pass to Start, and volume changes end in one product of category
 * volume, starting volume and share.
 */
#include "toolkit/sound/SoundHandler.h"

#include "engine/core/Log.h"
#include "toolkit/KeptObject.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/sound/SoundFader.h"

using engine::AudioSource;

void SoundHandler::Init() {
    sounds_.clear();
    soundStartVolumes_.clear();
    // Ambient marks are dropped too, so they have to be set again after each Init.
    ambientSound_.clear();
    for (const auto& child : Object().Children()) {
        auto& source = child->Require<AudioSource>();
        // Of two children with one name the first is kept, here and in the next map.
        sounds_.emplace(child->name, Sources{&source});
        soundStartVolumes_.emplace(child->name, source.Volume());
    }
}

AudioSource* SoundHandler::PlaySound(std::string_view name, float volume) {
    AudioSource* source = PlaySound(name);
    if (source) ChangeVolumeSound(*source, volume, IsAmbient(name));
    return source;
}

AudioSource* SoundHandler::PlaySoundWithDelay(std::string_view name, float delay) {
    return Start(name, {.delay = delay});
}

AudioSource* SoundHandler::LoopSound(std::string_view name, float startTime) {
    return Start(name, {.loop = true, .startTime = startTime});
}

AudioSource* SoundHandler::LoopSoundWithDelay(std::string_view name, float delay) {
    return Start(name, {.loop = true, .delay = delay});
}

AudioSource* SoundHandler::LoopSoundWithDelay(std::string_view name, float startTime, float delay) {
    return Start(name, {.loop = true, .startTime = startTime, .delay = delay});
}

void SoundHandler::StopSound(std::string_view name) {
    const Sources* sources = Find(name);
    if (!sources) return;
    for (const auto& source : *sources) {
        if (source) source->Stop();
    }
}

void SoundHandler::StopAllSounds() {
    for (const auto& [name, sources] : sounds_) StopSound(name);
}

// A sound that is playing goes to the new volume, as loud as one played afterwards, and not to its square.
void SoundHandler::ChangeVolumeAll(float perc) {
    globalVolume_ = perc;
    for (const auto& [name, sources] : sounds_) {
        if (!IsAmbient(name)) ChangeVolumeSound(name, 1, false);
    }
}

void SoundHandler::ChangeVolumeAmbiantSound(float perc) {
    globalVolumeAmbient_ = perc;
    for (const auto& [name, sources] : sounds_) {
        if (IsAmbient(name)) ChangeVolumeSound(name, 1, true);
    }
}

void SoundHandler::ChangeVolumeSound(std::string_view name, float perc, bool /*ambient*/) {
    const Sources* sources = Find(name);
    if (!sources) return;
    for (const auto& source : *sources) {
        // The set of ambient names decides, whatever the caller passed.
        if (source) ChangeVolumeSound(*source, perc, IsAmbient(name));
    }
}

void SoundHandler::ChangeVolumeSound(AudioSource& source, float perc, bool ambient) {
    const auto startVolume = StartVolume(source.Object().name);
    // With a category volume of 0.5, a starting volume of 0.8 and a share of 0.5 this sets 0.2.
    if (startVolume) source.SetVolume(Factor(ambient) * *startVolume * perc);
}

AudioSource* SoundHandler::GetAudioSource(std::string_view name) {
    Sources* sources = Find(name);
    if (!sources) return nullptr;
    for (const auto& source : *sources) {
        if (source && !source->IsPlaying()) return source.Get();
    }
    const AudioSource& first = *sources->front();
    // The new object takes the same name, by which ChangeVolumeSound finds the starting volume.
    return &*sources->emplace_back(&AddKeptObject<AudioSource>(first.Object().name, first.clip, first.Volume()));
}

void SoundHandler::FadeSound(std::string_view name, float volume, float time) {
    const Sources* sources = Find(name);
    if (!sources) return;
    // Init puts a name into both maps, so one that Find knows has a value here.
    const float startVolume = StartVolume(name).value();
    for (const auto& source : *sources) {
        if (source) source->Object().Add<SoundFader>(startVolume, volume, time);
    }
}

void SoundHandler::FadeSoundWithDelay(std::string_view name, float volume, float time, float delay) {
    // The name is copied, as the caller's text may be gone when the delay ends.
    const auto fade = [this, name = std::string(name), volume, time] { FadeSound(name, volume, time); };
    StartRoutine(LerpHelper::CallAfter(delay, {this, fade}));
}

SoundHandler::Sources* SoundHandler::Find(std::string_view name) {
    if (const auto entry = sounds_.find(name); entry != sounds_.end()) return &entry->second;
    engine::Log::Error("Sound for key {} not found!", name);
    return nullptr;
}

std::optional<float> SoundHandler::StartVolume(std::string_view name) const {
    if (const auto entry = soundStartVolumes_.find(name); entry != soundStartVolumes_.end()) return entry->second;
    engine::Log::Error("Sound for key {} not found!", name);
    return std::nullopt;
}

AudioSource* SoundHandler::Start(std::string_view name, const Playback& playback) {
    AudioSource* source = GetAudioSource(name);
    if (!source) return nullptr;
    // A reused source still has the settings of its last use, so loop and volume are set again
    // before it starts.
    source->loop = playback.loop;
    if (playback.startTime) source->SetPosition(*playback.startTime);
    ChangeVolumeSound(*source, 1, IsAmbient(name));
    source->PlayDelayed(playback.delay);
    return source;
}
