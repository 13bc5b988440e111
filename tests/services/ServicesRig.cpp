/*
 * Puts a simulated phone on the bare test engine and answers for the sheets and the coins popup.
 * The constructor and Relaunch both end in SwitchOn, and Boot then builds the services. A sheet's
 * callback waits in `onChoice_` until Press, while popup amounts collect in `announced`.
 */
#include "services/ServicesRig.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "platform/Services.h"
#include "scenes/start/ServiceObjects.h"
#include "services/ServiceHooks.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "state/GlobalsAccessor.h"

ServicesRig::ServicesRig(platform::local::DeviceType device)
    : options_{.profile = Profile(), .device = device, .headless = true} {
    SwitchOn();
}

void ServicesRig::Boot(const engine::Builder& edit) {
    Build([&](engine::SceneObject& root) {
        AddServiceObjects(root).gotCoinsPopup = this;
        if (edit) edit(*root.FindChild("ORVConfiguration"));
    });
    Frames(3);
}

void ServicesRig::Relaunch(const std::function<void()>& between) {
    Restart([&] {
        // The old phone is gone before `between` runs and SwitchOn creates the next, so `between`
        // must not use `phone`.
        phone.reset();
        between();
    });
    SwitchOn();
}

void ServicesRig::Press(const std::string& choice) {
    ASSERT_TRUE(HasSheet());
    // The callback is emptied before it is called, so HasSheet turns false unless the choice
    // itself shows another sheet.
    std::exchange(onChoice_, nullptr)(choice);
}

std::vector<std::string> ServicesRig::Reported(const std::string& name) const {
    std::vector<std::string> parameters;
    for (const auto& event : phone->analytics.Events()) {
        if (event.name == name) parameters.push_back(event.parameters);
    }
    return parameters;
}

void ServicesRig::SwitchOn() {
    announced.clear();
    engine::Clock::Simulate(std::chrono::sys_days{std::chrono::year{2030} / 1 / 1});
    phone.emplace(options_);
    platform::Provide<platform::SheetPresenter>(*this);
    ServiceHooks::instance->hasConsent = [] { return true; };
    GlobalsAccessor::hooks->reportEarned = &FirebaseEventCreator::LogCashEarnedEvent;
}
