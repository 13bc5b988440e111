#pragma once

#include "engine/graphics/Sprite.h"

namespace art {

enum class Icon {
    None,
    Bell,
    Check,
    Chevron,
    Clock,
    Close,
    Document,
    Down,
    Friends,
    Gear,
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

/// A white, square glyph, to be tinted. `Chevron` points right.
engine::Sprite Glyph(Icon icon);

}  // namespace art
