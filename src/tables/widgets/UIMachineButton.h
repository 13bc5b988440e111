#pragma once

#include <vector>

#include "engine/graphics/Text.h"

/// Gives the `engine::Button` of its object an enabled and a disabled look.
class UIMachineButton : public engine::Component {
public:
    /// The caption, which may be absent, and the colours of its shadow.
    engine::Text* text = nullptr;
    engine::Color textShadowEffectColorEnabled;
    engine::Color textShadowEffectColorDisabled;
    /// Shown while the button is disabled.
    engine::SceneObject* backgroundInactive = nullptr;
    /// Dimmed meanwhile.
    std::vector<engine::SceneObject*> fadeObjects;

    void Activate() { SetUsable(true); }
    void Deactivate() { SetUsable(false); }
    void SetUsable(bool usable);
    bool IsActive() const;
};
