#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "lobby/Popup.h"
#include "lobby/PopupScreen.h"

class DeleteAccountPopup;
class UILimitedAdButton;

/// The options of the lobby and of both tables: the switches, the colour themes, the publisher's links and the
/// player's account. Its debug controls are hidden when it first opens.
class OptionsPopup : public Popup {
public:
    /// Settings of the build.
    struct Links {
        std::string feedbackAddress;
        std::string facebookPage;
        std::string twitterProfile;
        std::string webSite;
    };

    PopupScreen screen;
    Links links;
    /// Only the lobby has one.
    ::UILimitedAdButton* UILimitedAdButton = nullptr;

    engine::Toggle* soundToggle = nullptr;
    engine::Toggle* ambientToggle = nullptr;
    engine::Toggle* notificationToggle = nullptr;
    engine::Toggle* hapticsToggle = nullptr;
    engine::Toggle* debugToggle = nullptr;
    engine::Text* debugText = nullptr;
    engine::SceneObject* debugShowAdOfferButton = nullptr;
    engine::SceneObject* debugPurchaseSegment = nullptr;
    engine::Dropdown* debugPurchaseSegmentDropdown = nullptr;
    engine::SceneObject* logoutButton = nullptr;
    /// The main page, and that of the themes.
    engine::SceneObject* content1 = nullptr;
    engine::SceneObject* content2 = nullptr;
    /// For each theme, the marker that it is the current one, and its toggle.
    std::vector<engine::SceneObject*> buttonColors;
    std::vector<engine::Toggle*> colorToggles;
    engine::ToggleGroup* toggleGroup = nullptr;
    engine::SceneObject* buttonConsent = nullptr;
    engine::SceneObject* buttonGetMoreCoins = nullptr;
    engine::SceneObject* buttonDeleteAccount = nullptr;
    engine::Text* playfabIdText = nullptr;
    DeleteAccountPopup* deleteAccountPopup = nullptr;

    void Show();

    void SoundTogglePressed(bool on);
    void AmbientTogglePressed(bool on);
    void NotificationsTogglePressed(bool on);
    void HapticsToggleChanged(bool on);
    void DebugTogglePressed(bool on);
    void OnColorTogglePressed();
    void ColorThemeButtonPressed();
    void DoneButtonPressed();
    void GetMoreCoinsButtonPressed();
    void SendFeedbackButtonPressed();
    void FacebookButtonPressed() { OpenLink(links.facebookPage); }
    void TwitterButtonPressed() { OpenLink(links.twitterProfile); }
    void StellwickButtonPressed() { OpenLink(links.webSite); }
    void LogoutButtonPressed();
    void ConsentButtonPressed();
    void DeleteAccountButtonPressed();
    void PurchaseSegmentValueChanged(int segment);
    void DebugShowAdOffer();

private:
    void OnEnable() override;
    void OnStart() override;

    void LoadControls();
    void ShowThemePage(bool shown);
    void UpdateButtonColor();
    void SetPlayFabIDData();
    void PlayToggleSound() const;
    static void OpenLink(const std::string& link);
    static std::string EscapeURL(const std::string& text);

    /// False while the controls are being loaded, when their changes are not the player's.
    bool playToggleSound_ = false;
};
