#pragma once

#include "engine/scene/SceneObject.h"

/// Recolours the graphics of an object and of all under it, active or not. Values run from 0 to 1.
class ColorTool {
public:
    static void SetAlpha(engine::SceneObject& target, float alpha);
    /// These two also recolour a text's outline.
    static void SetBrightness(engine::SceneObject& target, float brightness);
    static void SetSaturation(engine::SceneObject& target, float saturation);
};
