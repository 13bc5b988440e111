/*
 * Loads the stored settings into the controls at each opening, and stores the player's changes at
 * once, together with their effect on sound, notifications or the table's colours. Setting a
 * control from code can reach the same handlers as a press, so `playToggleSound_` is false while
 * `LoadControls` runs. The haptics and segment handlers then do nothing, while the other switches
 * only leave out the click. `Show` also fits the account's buttons to the login, and a finished
 * deletion refreshes the account's part alone.
 */
#include "lobby/options/OptionsPopup.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "lobby/ads/UILimitedAdButton.h"
#include "lobby/options/DeleteAccountPopup.h"
#include "online/Backend.h"
#include "online/account/PlayFabUserData.h"
#include "online/consent/PrivacyHandler.h"
#include "online/facebook/PlayFabFacebook.h"
#include "online/tuning/PlayFabSegments.h"
#include "platform/Device.h"
#include "platform/http/Url.h"
#include "services/HapticFeedbackController.h"
#include "services/ORV.h"
#include "services/notifications/NotificationHandler.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/ShowOnly.h"
#include "tables/TableSettings.h"
#include "tables/TableUIHandler.h"
#include "toolkit/BoolExtension.h"

using engine::Audio;
using engine::Settings;
using ZDPlayfab::PlayFabUserData;

namespace {

void Store(const char* key, bool on) {
    Settings::SetInt(key, BoolExtension::Int(on));
}

}  // namespace

void OptionsPopup::OnEnable() {
    Popup::OnEnable();
    // A deletion can finish while the options are open, and the ID and the delete button must then
    // change without a new `Show`.
    ListenWhileEnabled(*DeleteAccountPopup::OnAccountDeleted, &OptionsPopup::SetPlayFabIDData);
}

void OptionsPopup::OnStart() {
    // Hidden once, at the start. `Show` and `LoadControls` still fill in the debug controls but do
    // not make them visible.
    for (auto* control : {&debugToggle->Object(), &debugText->Object(), debugShowAdOfferButton, debugPurchaseSegment}) {
        control->SetActive(false);
    }
}

void OptionsPopup::Show() {
    Object().SetActive(true);
    LoadControls();
    debugText->text = fmt::format("Hands Played:\n{}\n\nSessions: \n{}", GlobalsAccessor::HandsPlayed(),
                                  Settings::GetInt(SavedPrefKeys::SESSION_COUNT));
    // The popup may have been closed on the theme page, so each opening goes back to the main one.
    ShowThemePage(false);
    UpdateButtonColor();
    SetPlayFabIDData();
    if (!HapticFeedbackController::IsSupported()) hapticsToggle->Object().SetActive(false);

    logoutButton->SetActive(PlayFabFacebook::IsLoggedIn());
    buttonConsent->SetActive(GlobalsAccessor::UserWithinEU());
    // The coins button makes way only if both others are shown, as for a logged-in player within
    // the EU. Logging out brings it back.
    if (buttonConsent->IsActive() && logoutButton->IsActive()) buttonGetMoreCoins->SetActive(false);
}

void OptionsPopup::LoadControls() {
    // Must be false before the first control is set, and true again only after the last. Otherwise
    // filling the dropdown would count as a debug choice and set `SetPurchaseSegmentByDebug`.
    playToggleSound_ = false;
    soundToggle->SetOn(Settings::GetInt(SavedPrefKeys::OPTIONS_SOUND_ENABLED) != 0);
    ambientToggle->SetOn(Settings::GetInt(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED) != 0);
    notificationToggle->SetOn(Settings::GetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED) != 0);
    debugToggle->SetOn(Settings::GetInt(SavedPrefKeys::OPTIONS_DEBUG_DEAL_ENABLED) != 0);
    // This key says that haptics are off, so the test is the reverse of those above: 1 switches
    // the toggle off, and any other value switches it on.
    hapticsToggle->SetOn(Settings::GetInt(SavedPrefKeys::HAPTIC_DEACTIVE) != 1);

    debugPurchaseSegmentDropdown->ClearOptions();
    debugPurchaseSegmentDropdown->AddOptions({PlayFabSegments::kNames.begin(), PlayFabSegments::kNames.end()});
    // The place in the list serves as the enum's value, here and in `PurchaseSegmentValueChanged`,
    // so `kNames` must keep the order of the enum.
    debugPurchaseSegmentDropdown->SetValue(static_cast<int>(PlayFabSegments::CurrentPurchaseSegment()));
    playToggleSound_ = true;
}

void OptionsPopup::SetPlayFabIDData() {
    const bool deleted = PlayFabUserData::AccountDeleted();
    buttonDeleteAccount->SetActive(!deleted);
    playfabIdText->text = Backend().IsClientLoggedIn() ? PlayFabUserData::CurrentPlayfabID() : "";
    // Replaces either text from the line above, whether or not the client is still logged in.
    if (deleted) playfabIdText->text = "Account Deleted";
}

void OptionsPopup::PlayToggleSound() const {
    if (playToggleSound_) PlayClick();
}

void OptionsPopup::SoundTogglePressed(bool on) {
    Store(SavedPrefKeys::OPTIONS_SOUND_ENABLED, on);
    Audio::SetCategoryVolume(Audio::kSfx, on ? 1 : 0);
    // The click waits until the volume is back at 1. Switching off makes no click.
    if (on) PlayToggleSound();
}

void OptionsPopup::AmbientTogglePressed(bool on) {
    PlayToggleSound();
    Store(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED, on);
    Audio::SetCategoryVolume(Audio::kMusic, on ? 1 : 0);
    // Switching off only turns the volume down, so the loop may still be running and must not be
    // started a second time.
    if (on && !Audio::IsPlaying(AudioNames::SND_GAME_LOOP)) Audio::Play(AudioNames::SND_GAME_LOOP);
}

void OptionsPopup::NotificationsTogglePressed(bool on) {
    PlayToggleSound();
    Store(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED, on);
    if (on) {
        NotificationHandler::ScheduleNotifications();
        ORV::notifications().RequestNotificationPermission();
    } else {
        NotificationHandler::CancelNotifications();
        ORV::notifications().RevokeNotificationPermission();
    }
}

void OptionsPopup::HapticsToggleChanged(bool on) {
    if (!playToggleSound_) return;
    PlayClick();
    // Inverted to suit the key: switching on stores 0, switching off stores 1.
    Store(SavedPrefKeys::HAPTIC_DEACTIVE, !on);
}

void OptionsPopup::DebugTogglePressed(bool on) {
    PlayToggleSound();
    Store(SavedPrefKeys::OPTIONS_DEBUG_DEAL_ENABLED, on);
}

void OptionsPopup::ShowThemePage(bool shown) {
    content1->SetActive(!shown);
    content2->SetActive(shown);
}

void OptionsPopup::ColorThemeButtonPressed() {
    PlayClick();
    ShowThemePage(true);
}

void OptionsPopup::DoneButtonPressed() {
    PlayClick();
    ShowThemePage(false);
}

void OptionsPopup::UpdateButtonColor() {
    const int theme = TableSettings::Theme();
    ShowOnly(buttonColors, theme);
    // The theme is an index into both lists, so they must have the same order. `at` throws if the
    // theme has no toggle.
    colorToggles.at(theme)->SetOn(true);
}

void OptionsPopup::OnColorTogglePressed() {
    for (engine::Toggle* active : toggleGroup->ActiveToggles()) {
        // A toggle's place is its theme, so the third one gives 2. A toggle missing from
        // `colorToggles` would give the list's size, which is no theme, so the group must hold
        // none but these.
        const auto theme = static_cast<int>(std::ranges::find(colorToggles, active) - colorToggles.begin());
        if (theme != TableSettings::Theme()) Settings::SetInt(SavedPrefKeys::OPTIONS_COLOR_THEME, theme);
    }
    UpdateButtonColor();
    if (TableUIHandler* table = screen.Table()) table->UpdateBackgroundColor();
}

void OptionsPopup::GetMoreCoinsButtonPressed() {
    CloseButtonPressed();
    screen.ShowShop();
}

void OptionsPopup::OpenLink(const std::string& link) {
    PlayClick();
    engine::Application::OpenURL(link);
}

std::string OptionsPopup::EscapeURL(const std::string& text) {
    return platform::EscapeUrl(text);
}

void OptionsPopup::SendFeedbackButtonPressed() {
    const auto& device = platform::Get<platform::Device>();
    const std::string body =
        fmt::format("\n\n----------------------\nDevice Info:\n{} | {} | {}\n----------------------", device.Model(),
                    device.OperatingSystem(), PlayFabUserData::CurrentPlayfabID());
    // Both fields are escaped, since a raw `&` would end the field early and line breaks are not
    // allowed in a link.
    OpenLink("mailto:" + links.feedbackAddress + "?subject=" + EscapeURL("Velmora Cardhall - Feedback") +
             "&body=" + EscapeURL(body));
}

void OptionsPopup::LogoutButtonPressed() {
    GlobalsAccessor::SetFacebookLogged(false);
    PlayFabFacebook::Logout();
    logoutButton->SetActive(false);
    buttonGetMoreCoins->SetActive(true);
}

void OptionsPopup::ConsentButtonPressed() {
    PlayClick();
    PrivacyHandler::ShowGDPRPopup(/*fromOptions=*/true, /*withDelay=*/false);
}

void OptionsPopup::DeleteAccountButtonPressed() {
    PlayClick();
    deleteAccountPopup->Show();
}

void OptionsPopup::PurchaseSegmentValueChanged(int segment) {
    // Merely opening the options must not cut a player's segment off from the backend.
    if (!playToggleSound_) return;
    debugPurchaseSegmentDropdown->SetValue(segment);
    PlayFabSegments::SetCurrentPurchaseSegment(static_cast<PurchaseSegment>(segment));
    // The segment and this flag are both set before the event, so that its listeners see the new
    // state.
    PlayFabSegments::SetPurchaseSegmentByDebug = true;
    PlayFabSegments::OnPurchaseSegmentChanged->Raise();
}

void OptionsPopup::DebugShowAdOffer() {
    engine::Log::Info("DebugShowAdOffer");
    if (UILimitedAdButton) UILimitedAdButton->ShowDebug();
}
