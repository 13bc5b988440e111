/*
 * Raises the volume in step with the time gone by, and applies the manager's current global volume
 * on each step.
 */
#include "toolkit/sound/SoundFader.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "toolkit/sound/SoundManager.h"

void SoundFader::OnStart() {
    audioSource_ = &Object().Require<engine::AudioSource>();
    currVolume_ = audioSource_->Volume();
    timeCounter_ = time;
    Invoke(time, {this, &SoundFader::Remove});
}

void SoundFader::Update() {
    if (timeCounter_ <= 0 || !audioSource_->IsPlaying()) return;
    timeCounter_ = std::max(timeCounter_ - engine::Time::DeltaTime(), 0.0f);
    // With a target of 0.5 over 2 seconds, 1.5 seconds left give 0.5 * (1 - 0.75) = 0.125.
    if (currVolume_ != volumeTarget) currVolume_ = volumeTarget * (1 - timeCounter_ / time);

    const SoundManager* manager = SoundManager::instance();
    const float factor = manager ? manager->GetGlobalVolumeForSound(Object().name) : 1;
    audioSource_->SetVolume(volumeDefault * factor * currVolume_);
}
