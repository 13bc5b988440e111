#include "toolkit/Texture2DExtension.h"

#include "engine/graphics/Texture.h"

engine::Rect Texture2DExtension::GetRect(const engine::Texture& texture) {
    return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}
