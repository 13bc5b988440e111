#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/graphics/raster/Bitmap.h"

namespace engine {

/// At the width and height that the markup declares; nothing when it cannot be read.
std::optional<Bitmap> DecodeSvg(std::string_view markup);
/// Writes an opaque picture. Throws when it cannot.
void WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace engine
