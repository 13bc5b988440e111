/*
 * Paints the canvases afresh and writes the resulting bitmap as a PNG.
 */
#include "engine/graphics/Screenshot.h"

#include "engine/graphics/Drawing.h"
#include "engine/graphics/raster/Codecs.h"

namespace engine {

void SaveScreenshot(const std::filesystem::path& file) {
    WritePng(CaptureScreen(), file);
}

}  // namespace engine
