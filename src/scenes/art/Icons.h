#pragma once

#include "engine/graphics/Sprite.h"

namespace art {

enum class Icon {
    None,
    Back,
    Bell,
    Cards,
    Check,
    Chevron,
    Clock,
    Close,
    Document,
    Down,
    Friends,
    Gear,
    Gift,
    Info,
    Lock,
    Mail,
    Music,
    Palette,
    Person,
    Plus,
    Sound,
    Star,
    Tasks,
    Trash,
    Up,
    Vibration,
    Video,
    Zoom,
};

/// A white, square glyph, to be tinted. `Chevron` points right and `Back` left.
engine::Sprite Glyph(Icon icon);

}  // namespace art
