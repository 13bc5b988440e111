#pragma once

#include <filesystem>

namespace engine {

/// Draws the canvases as they are now, and writes the picture as a PNG. Throws when it cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace engine
