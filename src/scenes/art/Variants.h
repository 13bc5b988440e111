#pragma once

#include "engine/graphics/Sprite.h"
#include "rules/Paytables.h"

namespace art {

inline constexpr float kVariantFanHeight = 300;

/// The cards that tell what a variant is about, fanned out, with its emblem. The picture is `kVariantFanHeight`
/// high and at least 500 wide. The cards run out of its foot, which belongs behind the edge of something.
engine::Sprite VariantFan(Paytables::PaytableType variant, float width = 520);
/// The variant's colour and motif, to be stretched behind its fan.
engine::Sprite VariantBackdrop(Paytables::PaytableType variant, bool highRoller);

}  // namespace art
