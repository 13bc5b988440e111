#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace engine {

enum class Font { Title, Button, Figures, Body };

/// How a text is set. Lengths are in canvas units.
struct TextStyle {
    struct Shadow {
        Color color = kClear;
        Vec2 offset;
    };
    struct Outline {
        Color color = kClear;
        float width = 0;
    };

    Font font = Font::Figures;
    /// The height of the em.
    float size = 40;
    /// Which point of the text sits on the same point of its box; see `anchor`.
    Vec2 alignment{0.5f, 0.5f};
    /// From one baseline to the next, as a multiple of `size`.
    float lineSpacing = 1.15f;
    /// Breaks lines between words at the width of the box.
    bool wrap = false;
    /// Makes a text that would overflow its box smaller.
    bool shrinkToFit = true;
    /// Each line fades from the text's colour at its top to this one at its foot.
    std::optional<Color> gradientTo;
    Shadow shadow;
    Outline outline;
    /// What `<sprite=N>` shows.
    std::vector<Sprite> sprites;
};

}  // namespace engine
