#pragma once

#include "engine/scene/Component.h"

/// Starts the analytics service and publishes its readiness. After a failed check it is not ready for the whole run.
class FirebaseInitializer : public engine::Component {
public:
    /// Raised once, on the main thread, after collection has been switched by the saved consent.
    static inline engine::Static<engine::Event<>> OnInitialized;
    static inline engine::Static<bool> isInitialized;
    static inline engine::Static<bool> hasFailed;

private:
    void OnStart() override;
};
