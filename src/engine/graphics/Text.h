#pragma once

#include <string>

#include "engine/graphics/Graphic.h"
#include "engine/graphics/TextStyle.h"
#include "engine/graphics/raster/RasterSlot.h"

namespace engine {

/// Shows UTF-8 text in its object's rectangle. It understands `<color=name or #rrggbb>…</color>` and `<sprite=N>`.
/// Its colour is that of the letters; outline, shadow, tagged colours and sprites take only its alpha.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    explicit Text(std::string shown = {}, TextStyle textStyle = {}, Color tint = kWhite)
        : text(std::move(shown)), style(std::move(textStyle)) {
        color = tint;
    }

    /// The width of the longest line, unwrapped and unshrunk, in canvas units; the same on every screen.
    float PreferredWidth() const;
    /// The height of all lines, wrapped at the rectangle's width if the style wraps, and unshrunk.
    float PreferredHeight() const;
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;

    void Draw(Renderer& renderer, const Placement& placement) override;

private:
    RasterSlot slot_;
};

}  // namespace engine
