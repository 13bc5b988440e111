/*
 * Asks the platform at start to check the analytics dependencies and turns the answer into one of
 * two states. Failure only sets `hasFailed`; success starts the service, applies the saved consent
 * and raises `OnInitialized`.
 */
#include "services/analytics/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "services/ServiceHooks.h"

namespace {

void OnDependenciesChecked(platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: {}", Name(status));
        FirebaseInitializer::hasFailed = true;
        return;
    }
    auto& analytics = platform::Get<platform::Analytics>();
    analytics.StartDefaultApp();
    // Set before the event is raised, so code that checks readiness during or after the raise does
    // not start waiting for an event that has passed.
    FirebaseInitializer::isInitialized = true;
    analytics.SetCollectionEnabled(ServiceHooks::instance->hasConsent());
    FirebaseInitializer::OnInitialized->Raise();
}

}  // namespace

void FirebaseInitializer::OnStart() {
    engine::Log::Info("Init Firebase");
    // The answer belongs to the run, because it may come after the start scene has gone.
    platform::Get<platform::Analytics>().CheckAndFixDependencies(&OnDependenciesChecked);
}
