#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "toolkit/ColorTool.h"

/// A button of the older shop, which fades while it cannot be pressed. Its object has the `engine::Button`.
class StandardButton : public engine::Component {
public:
    float inactiveAlpha = 0.5f;
    std::vector<engine::SceneObject*> fadeElements;

    void Activate() { SetUsable(true); }
    void Deactivate() { SetUsable(false); }

    void SetUsable(bool usable) {
        Object().Require<engine::Button>().SetInteractable(usable);
        for (engine::SceneObject* element : fadeElements) ColorTool::SetAlpha(*element, usable ? 1 : inactiveAlpha);
    }
};
