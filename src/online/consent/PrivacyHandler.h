#pragma once

#include "engine/scene/Component.h"

class PrivacyPopup;

/// Keeps the player's consent to personalised ads and analytics, and passes it on to both. Its object, with the
/// consent popup, is kept across scene loads.
class PrivacyHandler : public engine::Component {
public:
    enum class UserConsentStates { NotAsked, NotNeeded, ConsentGivenNo, ConsentGivenYes, UnknownCountry };

    /// The one created last.
    static inline engine::Static<engine::Ref<PrivacyHandler>> instance;
    static inline engine::Static<bool> adNetworkInitialized;

    PrivacyPopup* privacyPopup = nullptr;

    /// For when the player's country is known: records that a player outside the EU need not be asked, passes the
    /// consent on, and initialises the ad networks once a run.
    static void Init();
    /// Tells the ad network and analytics what `HasConsent` says now.
    static void PassOnConsent();
    static bool HasConsent();

    static void SaveUserConsentState(UserConsentStates state);
    /// A stored text that names no state counts as `NotAsked`.
    static UserConsentStates GetSavedUserConsentState();

    /// From the options the popup offers "don't allow" in place of "later". A delayed one never does.
    static void ShowGDPRPopup(bool fromOptions, bool withDelay);

private:
    void OnCreate() override;
};
