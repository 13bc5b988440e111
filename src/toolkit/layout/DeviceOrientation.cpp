#include "toolkit/layout/DeviceOrientation.h"

#include "engine/graphics/Screen.h"

using engine::Screen;

void DeviceOrientation::Update() {
    if (Screen::Width() == Screen::Height()) return;
    const std::string_view orientation = Screen::Width() > Screen::Height() ? Landscape : Portrait;
    if (orientation != currentOrientation) OrientationChangedEvent.Raise(orientation);
    currentOrientation = orientation;
}
