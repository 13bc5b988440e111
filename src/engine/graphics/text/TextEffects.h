#pragma once

#include "engine/graphics/raster/Bitmap.h"

namespace engine {

/// Lays a rim of `width` pixels under whatever is on the sheet.
void AddOutline(Bitmap& sheet, float width, Color color);

/// Lays the silhouette of whatever is on the sheet under it, `offset` pixels away.
void AddShadow(Bitmap& sheet, Vec2 offset, Color color);

}  // namespace engine
