#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Watches which way up the screen is. A square screen keeps the orientation that it had.
class DeviceOrientation : public engine::Component {
public:
    static constexpr std::string_view Portrait = "portrait";
    static constexpr std::string_view Landscape = "landscape";

    /// Raised in the first frame and at every turn, before `currentOrientation` follows.
    engine::Event<std::string_view> OrientationChangedEvent;
    std::string_view currentOrientation;

private:
    void Update() override;
};
