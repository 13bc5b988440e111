/*
 * Declares a player that keeps a growing list of sources for each name, so that one sound can
 * overlap itself. The play and loop calls pass a Playback to Start, which takes an idle source or
 * has a further one made. Two category volumes scale the sounds, and the set of ambient names
 * tells which of the two applies.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "toolkit/sound/ISoundHandler.h"

/// Plays the audio sources on its object's children, each by its child's name. An unknown name is logged.
class SoundHandler : public engine::Component, public ISoundHandler {
public:
    void Init() override;
    void SetAmbientSound(std::string_view name) override { ambientSound_.emplace(name); }
    void ChangeVolumeAmbiantSound(float perc) override;

    Source* PlaySound(std::string_view name) override { return Start(name, {}); }
    Source* PlaySound(std::string_view name, float volume) override;
    Source* PlaySoundWithDelay(std::string_view name, float delay) override;
    Source* LoopSound(std::string_view name) override { return Start(name, {.loop = true}); }
    Source* LoopSound(std::string_view name, float startTime) override;
    Source* LoopSoundWithDelay(std::string_view name, float delay) override;
    Source* LoopSoundWithDelay(std::string_view name, float startTime, float delay) override;

    void StopSound(std::string_view name) override;
    void StopSound(Source& source) override { source.Stop(); }
    void StopAllSounds() override;

    void ChangeVolumeAll(float perc) override;
    void ChangeVolumeSound(std::string_view name, float perc, bool ambient) override;
    void ChangeVolumeSound(Source& source, float perc, bool ambient) override;

    Source* GetAudioSource(std::string_view name) override;
    float GetGlobalVolumeForSound(std::string_view name) const override { return Factor(IsAmbient(name)); }

    void FadeSound(std::string_view name, float volume, float time) override;
    void FadeSoundWithDelay(std::string_view name, float volume, float time, float delay) override;

private:
    using Sources = std::vector<engine::Ref<Source>>;
    // The defaults mean one pass, at once, from wherever the source stands.
    struct Playback {
        bool loop = false;
        // Empty leaves the source's position alone, which differs from 0.
        std::optional<float> startTime;
        float delay = 0;
    };

    /// Both log an unknown name.
    Sources* Find(std::string_view name);
    std::optional<float> StartVolume(std::string_view name) const;
    Source* Start(std::string_view name, const Playback& playback);
    bool IsAmbient(std::string_view name) const { return ambientSound_.contains(name); }
    float Factor(bool ambient) const { return ambient ? globalVolumeAmbient_ : globalVolume_; }

    // Shares of 1 leave sounds at their starting volumes.
    float globalVolume_ = 1;
    float globalVolumeAmbient_ = 1;
    // The child's own source comes first, and those that GetAudioSource made follow. An entry can
    // turn null, so loops test it. The transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, Sources, std::less<>> sounds_;
    /// What each sound's source was set to when `Init` ran.
    std::map<std::string, float, std::less<>> soundStartVolumes_;
    std::set<std::string, std::less<>> ambientSound_;
};

// Adds nothing; the type is what SoundManager looks for on its object.
class SoundHandlerIOS : public SoundHandler {};
class SoundHandlerAndroid : public SoundHandler {};
