#include "scenes/kit/VariantTile.h"

#include <algorithm>

#include "scenes/art/Variants.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

using namespace engine;

namespace kit {

SceneObject& VariantTile(SceneObject& parent, std::string name, const RectTransform& rect, const VariantLook& look) {
    // Far enough in for the frame to hide the backdrop's square corners.
    constexpr float kUnderFrame = 9;
    constexpr float kUnderPlate = kVariantPlateHeight - 6;

    SceneObject& tile = parent.AddChild(std::move(name), rect);
    Fill(tile, art::VariantBackdrop(look.variant, look.highRoller),
         Stretched({kUnderFrame, kUnderFrame, kUnderFrame, kUnderPlate}));

    // The picture is pushed down to the plate, however much narrower than its room it has to be.
    SceneObject& stage = tile.AddChild("Stage", Stretched({14, 16, 14 + look.sideRoom, kUnderPlate}));
    const Sprite fan = art::VariantFan(look.variant);
    const Vec2 room = stage.Size();
    Picture(stage, fan, Pinned(anchor::kBottom, fan.Size() * std::min(room.x / fan.Size().x, room.y / fan.Size().y)));

    const Sprite frame = Sprite::Load(look.highRoller ? "machine-frame-high-roller" : "machine-frame");
    Fill(tile, frame.Sliced({80, 80, 80, kVariantPlateHeight + 8}));
    const float side = look.highRoller ? 64 : 36;
    Label(tile, look.title, Title(62), Between({0, 0}, {1, 0}, {side, 8 - kVariantPlateHeight, side, 14}));
    return tile;
}

}  // namespace kit
