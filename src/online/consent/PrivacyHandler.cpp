/*
 * Turns the stored consent answer into a yes or no and hands that to the ad network and to
 * analytics. The answer lives in the settings as the name of a state, and one table links state,
 * name and consent. Init and a cloud download both lead to PassOnConsent, which reads the answer
 * from the settings, so an answer has to be saved before it is passed on.
 */
#include "online/consent/PrivacyHandler.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "online/consent/PrivacyPopup.h"
#include "online/save/PlayFabDataSync.h"
#include "platform/AdNetwork.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "services/ORV.h"
#include "services/analytics/FirebaseInitializer.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/LerpHelper.h"

using engine::Settings;

namespace {

using State = PrivacyHandler::UserConsentStates;

// The name is what the settings hold: after a rename, answers stored under the old name would read
// as NotAsked.
struct StateRow {
    State state;
    std::string_view name;
    bool consents;
};

/// In the order of the states' values.
constexpr std::array<StateRow, 5> kStates{{
    {State::NotAsked, "NotAsked", false},
    {State::NotNeeded, "NotNeeded", true},
    {State::ConsentGivenNo, "ConsentGivenNo", false},
    {State::ConsentGivenYes, "ConsentGivenYes", true},
    {State::UnknownCountry, "UnknownCountry", true},
}};

constexpr float kPopupDelay = 1;

const StateRow& RowOf(State state) {
    // The state's value is the index, so a new state needs its row at the matching position.
    // Without a row, at throws.
    return kStates.at(static_cast<std::size_t>(state));
}

}  // namespace

void PrivacyHandler::OnCreate() {
    Object().KeepAcrossLoads();
    instance = this;
    // A cloud save brings the answer that the player gave on another phone.
    ZDPlayfab::PlayFabDataSync::OnLoadedDataFromCloud->AddListener(this, [] {
        // Before the first Init nothing needs correcting here, because Init itself passes on
        // whatever is stored by then.
        if (*adNetworkInitialized) PassOnConsent();
    });
}

void PrivacyHandler::Init() {
    if (!GlobalsAccessor::UserWithinEU()) SaveUserConsentState(State::NotNeeded);
    engine::Log::Info("PrivacyHandler Handler Init: {}", RowOf(GetSavedUserConsentState()).name);
    PassOnConsent();
    // The consent has been passed on above, before the networks start. The exchange sets the flag
    // and returns its old value, so a second Init skips the start.
    if (!std::exchange(*adNetworkInitialized, true)) ORV::ads().InitAdNetworks();
}

void PrivacyHandler::PassOnConsent() {
    const bool consent = HasConsent();
    platform::Get<platform::AdNetwork>().setConsent(consent);
    if (*FirebaseInitializer::isInitialized) platform::Get<platform::Analytics>().SetCollectionEnabled(consent);
}

bool PrivacyHandler::HasConsent() {
    return RowOf(GetSavedUserConsentState()).consents;
}

void PrivacyHandler::SaveUserConsentState(State state) {
    Settings::SetString(SavedPrefKeys::GDPR, RowOf(state).name);
}

State PrivacyHandler::GetSavedUserConsentState() {
    const std::string name = Settings::GetString(SavedPrefKeys::GDPR);
    // The local name stays empty and matches no row, so this first read returns NotAsked as well
    // as storing it.
    if (name.empty()) SaveUserConsentState(State::NotAsked);
    const auto row = std::ranges::find(kStates, name, &StateRow::name);
    return row == kStates.end() ? State::NotAsked : row->state;
}

void PrivacyHandler::ShowGDPRPopup(bool fromOptions, bool withDelay) {
    if (!withDelay) return instance->privacyPopup->Show(fromOptions);
    instance->StartRoutine(LerpHelper::CallAfter(kPopupDelay, [] { ShowGDPRPopup(false, false); }));
}
