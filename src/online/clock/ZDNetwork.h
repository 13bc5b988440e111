#pragma once

#include "engine/scene/Component.h"
#include "toolkit/EngineEventExtension.h"

/// Watches the phone's connection, once a second while the app has focus. Its object is kept across scene loads.
/// Once the player's account has been deleted it reports offline for good.
class ZDNetwork : public engine::Component {
public:
    /// Raised with the new value of `InternetReachable`.
    static inline engine::Static<EngineEventBool> OnInternetStateChanged;

    /// As of the latest poll; false before the first.
    static bool InternetReachable() { return *reachable_; }

    void CheckReachabilityClassicInvoke();

private:
    void OnStart() override;
    void OnApplicationFocus(bool hasFocus) override;
    void StartPolling();

    static inline engine::Static<bool> reachable_;
};
