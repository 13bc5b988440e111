/*
 * Shows a purchase's progress and result: the indicator runs while the iOS store works, and
 * success replaces it with the coins popup and a sound.
 */
#include "services/purchase/GlobalShopHandler.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/AudioNames.h"

void GlobalShopHandler::Init() {
    if (gotCoinsPopup) gotCoinsPopup->Hide();
    SetIndicatorShown(false);
}

void GlobalShopHandler::ShowPurchaseSuccess(double coins) {
    // Hidden here too, so the popup does not depend on `EndPurchaseFromiOS` having come first.
    SetIndicatorShown(false);
    if (gotCoinsPopup) gotCoinsPopup->Show(coins);
    engine::Audio::Play(AudioNames::SND_ADD_COINS);
}

void GlobalShopHandler::ClearUpdateCash() {
    if (gotCoinsPopup) gotCoinsPopup->updateCash = nullptr;
}

void GlobalShopHandler::StartPurchaseFromiOS(const std::string&) {
    engine::Log::Info("ShowActivityIndicatorFromiOS");
    SetIndicatorShown(true);
}

void GlobalShopHandler::EndPurchaseFromiOS(const std::string&) {
    engine::Log::Info("HideActivityIndicatorFromiOS");
    SetIndicatorShown(false);
}

// Every change of the indicator passes through here, so the check for an unset reference stands in
// one place.
void GlobalShopHandler::SetIndicatorShown(bool shown) {
    if (activityIndicator) activityIndicator->SetActive(shown);
}
