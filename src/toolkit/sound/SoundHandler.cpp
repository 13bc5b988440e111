#include "toolkit/sound/SoundHandler.h"

#include "engine/core/Log.h"
#include "toolkit/KeptObject.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/sound/SoundFader.h"

using engine::AudioSource;

void SoundHandler::Init() {
    sounds_.clear();
    ambientSound_.clear();
    for (const auto& child : Object().Children()) {
        auto& source = child->Require<AudioSource>();
        sounds_.emplace(child->name, Sound{{&source}, source.Volume()});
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
    const Sound* sound = Find(name);
    if (!sound) return;
    for (AudioSource* source : sound->sources) source->Stop();
}

void SoundHandler::StopAllSounds() {
    for (const auto& [name, sound] : sounds_) StopSound(name);
}

void SoundHandler::ChangeVolumeAll(float perc) {
    globalVolume_ = perc;
    for (const auto& [name, sound] : sounds_) {
        if (!IsAmbient(name)) ChangeVolumeSound(name, perc, false);
    }
}

void SoundHandler::ChangeVolumeAmbiantSound(float perc) {
    globalVolumeAmbient_ = perc;
    for (const auto& [name, sound] : sounds_) {
        if (IsAmbient(name)) ChangeVolumeSound(name, perc, true);
    }
}

void SoundHandler::ChangeVolumeSound(std::string_view name, float perc, bool /*ambient*/) {
    const Sound* sound = Find(name);
    if (!sound) return;
    for (AudioSource* source : sound->sources) ChangeVolumeSound(*source, perc, IsAmbient(name));
}

void SoundHandler::ChangeVolumeSound(AudioSource& source, float perc, bool ambient) {
    if (const Sound* sound = Find(source.Object().name)) source.SetVolume(Factor(ambient) * sound->startVolume * perc);
}

AudioSource* SoundHandler::GetAudioSource(std::string_view name) {
    Sound* sound = Find(name);
    if (!sound) return nullptr;
    for (AudioSource* source : sound->sources) {
        if (!source->IsPlaying()) return source;
    }
    const AudioSource& first = *sound->sources.front();
    return sound->sources.emplace_back(&AddKeptObject<AudioSource>(first.Object().name, first.clip, first.Volume()));
}

void SoundHandler::FadeSound(std::string_view name, float volume, float time) {
    const Sound* sound = Find(name);
    if (!sound) return;
    for (AudioSource* source : sound->sources) source->Object().Add<SoundFader>(sound->startVolume, volume, time);
}

void SoundHandler::FadeSoundWithDelay(std::string_view name, float volume, float time, float delay) {
    const auto fade = [this, name = std::string(name), volume, time] { FadeSound(name, volume, time); };
    StartRoutine(LerpHelper::CallAfter(delay, {this, fade}));
}

SoundHandler::Sound* SoundHandler::Find(std::string_view name) {
    if (const auto entry = sounds_.find(name); entry != sounds_.end()) return &entry->second;
    engine::Log::Error("Sound for key {} not found!", name);
    return nullptr;
}

AudioSource* SoundHandler::Start(std::string_view name, const Playback& playback) {
    AudioSource* source = GetAudioSource(name);
    if (!source) return nullptr;
    source->loop = playback.loop;
    if (playback.startTime) source->SetPosition(*playback.startTime);
    ChangeVolumeSound(*source, 1, IsAmbient(name));
    source->PlayDelayed(playback.delay);
    return source;
}
