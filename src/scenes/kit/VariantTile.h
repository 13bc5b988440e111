#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "rules/Paytables.h"

namespace kit {

/// What a variant's tile shows.
struct VariantLook {
    Paytables::PaytableType variant;
    std::string title;
    /// Black and gold trim.
    bool highRoller = false;
    /// How much of the tile's right side the cards leave free for buttons.
    float sideRoom = 0;
};

/// The height of the title's plate along the foot of a tile, with the frame under it.
inline constexpr float kVariantPlateHeight = 104;

/// A variant's framed picture with its title, from about 600 to 800 wide and 360 to 440 high. It takes no presses.
engine::SceneObject& VariantTile(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect,
                                 const VariantLook& look);

}  // namespace kit
