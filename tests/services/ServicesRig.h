#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Phone.h"
#include "platform/SheetPresenter.h"
#include "services/purchase/GlobalShopHandler.h"
#include "support/TestEngine.h"

/// The start scene's services on the real stand-ins, with nothing above them: no login, no lobby and empty hooks.
/// It plays the parts of the sheets and of the coins popup itself.
class ServicesRig : public TestEngine, platform::SheetPresenter, ICoinsPopup {
public:
    std::optional<Phone> phone;
    /// What the shop handler's popup has announced in this run.
    std::vector<double> announced;

    explicit ServicesRig(platform::local::DeviceType device = platform::local::DeviceType::Android);

    /// Builds the services, with consent, and lets them settle. `edit` gets the bootstrap's object before it is
    /// created.
    void Boot(const engine::Builder& edit = {});
    /// Quits and starts again on the same profile, stopping before `Boot`.
    void Relaunch(const std::function<void()>& between = [] {});

    bool HasSheet() const { return static_cast<bool>(onChoice_); }
    /// Presses a button of the sheet that is showing, and runs no frame.
    void Press(const std::string& choice);

    /// The parameters of every recorded analytics event of that name, as JSON.
    std::vector<std::string> Reported(const std::string& name) const;

private:
    void Show(platform::Sheet, engine::Callback<const std::string&> onChoice) override { onChoice_ = onChoice; }
    void Show(double coins) override { announced.push_back(coins); }
    void Hide() override {}
    void SwitchOn();

    LaunchOptions options_;
    engine::Callback<const std::string&> onChoice_;
};
