/*
 * Finds out the player's country once and starts the privacy handling. OnStart goes straight to
 * PrivacyHandler when a country is stored; otherwise it sends a lookup whose answer
 * OnRequestFinished checks and stores before it does the same.
 */
#include "online/location/UserLocationHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"
#include "online/consent/PrivacyHandler.h"
#include "online/location/IpStackAPI.h"
#include "platform/OnlineConfig.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/Format.h"

using engine::Log;
using engine::Settings;

void UserLocationHandler::OnStart() {
    Object().KeepAcrossLoads();
    const std::string country = Settings::GetString(SavedPrefKeys::USER_COUNTRY);
    Log::Info("User Location: {}", country);
    if (!country.empty()) return PrivacyHandler::Init();

    Log::Info("Request user location");
    IpStack::IpStackAPI::Check(platform::OnlineConfig::Load().geolocationLookupKey,
                               {this, &UserLocationHandler::OnRequestFinished});
}

void UserLocationHandler::OnRequestFinished(const platform::HttpResponse& answer) {
    // Nothing is stored on either early return, so the next start sends the request again.
    if (!answer.Succeeded()) return Log::Info("WWW error: {}", answer.ErrorText());

    // The service reports its own errors as a success without a country.
    const LocationData data = LocationData::FromJson(answer.body);
    if (data.country_code.empty()) return Log::Info("WWW error: the answer names no country");

    // An answer that does not say counts as outside the EU. Both this flag and the country are set
    // before PrivacyHandler::Init, so they are in place when it runs.
    GlobalsAccessor::SetUserWithinEU(data.location.is_eu.value_or(false));
    Settings::SetString(SavedPrefKeys::USER_COUNTRY, data.country_code);
    Log::Info("User Location: {}", data.country_code);
    Log::Info("EU User: {}", Format::Bool(GlobalsAccessor::UserWithinEU()));
    PrivacyHandler::Init();
}
