/*
 * Sets up the handler at creation and keeps a second set of ambient names, from which it tells the
 * handler whether a sound is ambient.
 */
#include "toolkit/sound/SoundManager.h"

#include "toolkit/sound/SoundHandler.h"

void SoundManager::SetAmbientSound(std::string_view name) {
    ambientSounds_.emplace(name);
    soundHandler_->SetAmbientSound(name);
}

void SoundManager::ChangeVolumeSound(std::string_view name, float perc) {
    soundHandler_->ChangeVolumeSound(name, perc, IsAmbientSound(name));
}

void SoundManager::ChangeVolumeSound(Source& source, float perc) {
    soundHandler_->ChangeVolumeSound(source, perc, IsAmbientSound(source.clip.name));
}

void SoundManager::OnCreate() {
    SigletonBehaviour::OnCreate();

    // The two handlers behave alike, so one serves every platform.
    soundHandler_ = &Object().Require<SoundHandlerIOS>();
    if (auto* spare = Object().Get<SoundHandlerAndroid>()) spare->Remove();

    // Init has to come before the marks, because it clears the handler's set of ambient names.
    soundHandler_->Init();
    for (const auto name : {snd_race_ambient, snd_menu_music, snd_store_loop, snd_store_loop_end}) {
        SetAmbientSound(name);
    }
}
