/*
 * Stacks a variant's tile from back to front: backdrop, fan of cards, frame and title. The order
 * matters, because the frame has to cover the edges of what was added before it.
 */
#include "scenes/kit/VariantTile.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "scenes/art/Variants.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

using namespace engine;

namespace kit {

SceneObject& VariantTile(SceneObject& parent, std::string name, const RectTransform& rect, const VariantLook& look) {
    // Far enough in for the frame to hide the backdrop's square corners.
    constexpr float kUnderFrame = 9;
    // Backdrop and cards reach 6 under the plate, so no slit shows between them.
    constexpr float kUnderPlate = kVariantPlateHeight - 6;
    // It is static because std::max takes it by reference inside the lambda, which does not
    // capture it.
    static constexpr float kNarrowestFan = 500;

    SceneObject& tile = parent.AddChild(std::move(name), rect);
    Fill(tile, art::VariantBackdrop(look.variant, look.highRoller),
         Stretched({kUnderFrame, kUnderFrame, kUnderFrame, kUnderPlate}));

    // The cards spread as wide as their room allows, and always stand on the plate.
    SceneObject& stage = tile.AddChild("Stage", Stretched({14, 16, 14 + look.sideRoom, kUnderPlate}));
    Image& fan = Picture(stage, {});
    const auto spread = [&stage, &fan, variant = look.variant] {
        const Vec2 room = stage.Size();
        // This is the width at which a fan of kVariantFanHeight has the room's proportions. In a
        // narrow room the minimum wins: a room 400 wide shows a fan of 500 at 0.8.
        const float width = std::max(kNarrowestFan, room.x / room.y * art::kVariantFanHeight);
        fan.sprite = art::VariantFan(variant, width);
        fan.Object().rect = Pinned(anchor::kBottom, fan.sprite.Size() * (room.x / width));
    };
    spread();
    // Without a canvas above `parent`, the fan keeps its first size.
    if (auto* canvas = parent.GetInParents<Canvas>()) canvas->onResized.AddListener(fan, spread);

    const Sprite frame = Sprite::Load(look.highRoller ? "machine-frame-high-roller" : "machine-frame");
    Fill(tile, frame.Sliced({80, 80, 80, kVariantPlateHeight + 8}));
    const float side = look.highRoller ? 68 : 36;
    // The negative inset lifts the box's top to 96 above the foot, and its bottom lies at 14.
    Label(tile, look.title, Title(62), Between({0, 0}, {1, 0}, {side, 8 - kVariantPlateHeight, side, 14}));
    return tile;
}

}  // namespace kit
