/*
 * Passes calls on to one handler found on the same object, and adds the ambient flag to volume
 * changes. The handler pointer is set in OnCreate, so no sound call may come earlier. Ambient
 * names are held here and in the handler; SetAmbientSound writes both, so that the two judge a
 * sound alike.
 */
#pragma once

#include <set>
#include <string>

#include "toolkit/SigletonBehaviour.h"
#include "toolkit/sound/ISoundHandler.h"
#include "toolkit/sound/SoundKeys.h"

/// The front of a self-contained sound player, beside the audio package that the game's screens use.
/// Its object carries the handlers, and one child with an audio source for each sound. See `ISoundHandler`.
class SoundManager : public SigletonBehaviour<SoundManager>, public SoundKeys {
public:
    using Source = engine::AudioSource;

    void SetAmbientSound(std::string_view name);
    bool IsAmbientSound(std::string_view name) const { return ambientSounds_.contains(name); }

    void ChangeVolumeSound(std::string_view name, float perc);
    /// Whether the source is ambient is told by the name of its clip.
    void ChangeVolumeSound(Source& source, float perc);

    // A null result means that no child has that name, so callers test it before use.
    Source* PlaySound(std::string_view name) { return soundHandler_->PlaySound(name); }
    Source* PlaySound(std::string_view name, float volume) { return soundHandler_->PlaySound(name, volume); }
    Source* PlaySoundWithDelay(std::string_view name, float delay) {
        return soundHandler_->PlaySoundWithDelay(name, delay);
    }
    Source* LoopSound(std::string_view name) { return soundHandler_->LoopSound(name); }
    Source* LoopSound(std::string_view name, float startTime) { return soundHandler_->LoopSound(name, startTime); }
    Source* LoopSoundWithDelay(std::string_view name, float delay) {
        return soundHandler_->LoopSoundWithDelay(name, delay);
    }
    Source* LoopSoundWithDelay(std::string_view name, float startTime, float delay) {
        return soundHandler_->LoopSoundWithDelay(name, startTime, delay);
    }

    void StopSound(std::string_view name) { soundHandler_->StopSound(name); }
    void StopSound(Source& source) { soundHandler_->StopSound(source); }
    void StopAllSounds() { soundHandler_->StopAllSounds(); }

    void ChangeVolumeAll(float perc) { soundHandler_->ChangeVolumeAll(perc); }
    void ChangeVolumeAmbiantSound(float perc) { soundHandler_->ChangeVolumeAmbiantSound(perc); }
    // SoundFader asks for this on each step of a fade.
    float GetGlobalVolumeForSound(std::string_view name) const { return soundHandler_->GetGlobalVolumeForSound(name); }
    void FadeSound(std::string_view name, float volume, float time) { soundHandler_->FadeSound(name, volume, time); }
    void FadeSoundWithDelay(std::string_view name, float volume, float time, float delay) {
        soundHandler_->FadeSoundWithDelay(name, volume, time, delay);
    }

private:
    // Runs the base class's step first, then binds the handler and marks four ambient sounds.
    void OnCreate() override;

    // Borrowed: the handler is a component of this object and is not deleted here.
    ISoundHandler* soundHandler_ = nullptr;
    // Names can be added but not taken out.
    std::set<std::string, std::less<>> ambientSounds_;
};
