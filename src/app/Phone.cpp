#include "app/Phone.h"

#include <stdexcept>

#include "platform/Services.h"

namespace {

using Pacing = platform::CurlHttpClient::Pacing;

std::string BackendLocation(const LaunchOptions& options) {
    // Repeated here because App's constructor for a caller's own host skips the early checks.
    Phone::CheckBackend(options);
    return options.backend.empty() ? absolute(options.profile / "backend.db").string() : options.backend;
}

}  // namespace

Phone::Phone(const LaunchOptions& options)
    : database(options.profile / "device.db"),
      device(options.device, database),
      keyStore(options.profile / "keystore"),
      network(options.headless ? Pacing::WaitForAnswers : Pacing::NeverWait),
      backend(BackendLocation(options), network),
      geolocation(options.country, {onlineConfig.geolocationClientKey, onlineConfig.geolocationLookupKey}) {
    device.online = !options.offline;
    backendClient.settings.TitleId = onlineConfig.titleId;
    internet.StandInAt(onlineConfig.geolocationAddress, geolocation);
    internet.StandInAt(onlineConfig.appleRevocationAddress, appleRevocation);

    platform::Provide<platform::Device>(device);
    platform::Provide<platform::KeyStore>(keyStore);
    platform::Provide<platform::HttpClient>(internet);
    platform::Provide<platform::PlayFabClientAPI>(backendClient);
    platform::Provide<platform::Facebook>(facebook);
    platform::Provide<platform::AppleSignIn>(apple);
    platform::Provide<platform::Store>(store);
    platform::Provide<platform::AdNetwork>(ads);
    platform::Provide<platform::Analytics>(analytics);
    platform::Provide<platform::Messaging>(messaging);
    platform::Provide<platform::NotificationCenter>(notifications);
    platform::Provide<platform::Haptics>(haptics);
}

void Phone::CheckBackend(const LaunchOptions& options) {
    // Empty means the profile's own database, which needs no check.
    if (options.backend.empty()) return;
    const std::string problem = platform::local::BackendConnection::CheckLocation(options.backend);
    if (!problem.empty()) throw std::invalid_argument(problem);
}
