/*
 * Shows the consent question and stores the answer through PrivacyHandler. Show chooses the
 * buttons before it activates the object, and being enabled makes the popup capture the back key.
 * The buttons that allow and refuse save the answer before they pass it on, because PrivacyHandler
 * reads it back from the settings.
 */
#include "online/consent/PrivacyPopup.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "online/consent/PrivacyHandler.h"
#include "online/save/PlayFabDataSync.h"
#include "platform/OnlineConfig.h"
#include "toolkit/AudioNames.h"

using engine::Audio;
using State = PrivacyHandler::UserConsentStates;

void PrivacyPopup::OnEnable() {
    // The back key takes the same path as the close button, so it too records a refusal from a
    // player who has not answered.
    engine::Input::CaptureBackKey({WhileEnabled(), [this] { CloseButtonPressed(); }}, &Object());
}

void PrivacyPopup::Show(bool fromOptions) {
    laterButton->SetActive(!fromOptions);
    dontAllowButton->SetActive(fromOptions);
    Object().SetActive(true);
}

void PrivacyPopup::Hide() {
    Object().SetActive(false);
}

void PrivacyPopup::AllowButtonPressed() {
    Audio::Play(AudioNames::SND_BUTTON1);
    PrivacyHandler::SaveUserConsentState(State::ConsentGivenYes);
    // Init does more than PassOnConsent: it also starts the ad networks if that has not happened
    // in this run.
    PrivacyHandler::Init();
    Hide();
}

void PrivacyPopup::DontAllowButtonPressed() {
    Audio::Play(AudioNames::SND_BUTTON1);
    PrivacyHandler::SaveUserConsentState(State::ConsentGivenNo);
    PrivacyHandler::PassOnConsent();
    // The cloud save would otherwise bring the consent back, to a re-install or to another phone.
    ZDPlayfab::PlayFabDataSync::UploadSavedPrefKeys({}, {}, /*force=*/true);
    Hide();
}

void PrivacyPopup::CloseButtonPressed() {
    Audio::Play(AudioNames::SND_BUTTON1);
    // NotAsked already counts as no consent, so storing the refusal changes nothing that would
    // have to be passed on.
    if (PrivacyHandler::GetSavedUserConsentState() == State::NotAsked) {
        PrivacyHandler::SaveUserConsentState(State::ConsentGivenNo);
    }
    Hide();
}

void PrivacyPopup::PrivacyPolicyURLButtonPressed() {
    Audio::Play(AudioNames::SND_BUTTON1);
    engine::Application::OpenURL(platform::OnlineConfig::Load().privacyPolicyAddress);
}
