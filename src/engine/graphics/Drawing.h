#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Draws an object's graphics and then its active children, faded by its opacity and cut by its `Clip`.
void DrawTree(Renderer& renderer, const SceneObject& object, const Placement& placement);

/// The quads of all canvases as they are now, from the back to the front, to be drawn over black.
/// Equal lists make equal pictures.
std::vector<Quad> RecordScreen();

/// The screen as it is now.
Bitmap CaptureScreen();

}  // namespace engine
