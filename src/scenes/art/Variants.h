#pragma once

#include "engine/graphics/Sprite.h"
#include "rules/Paytables.h"

namespace art {

/// The cards that tell what a variant is about, fanned out, with its emblem; 520 by 300. The cards run out of the foot
/// of the picture, which belongs behind the edge of something.
engine::Sprite VariantFan(Paytables::PaytableType variant);
/// The variant's colour and motif, to be stretched behind its fan.
engine::Sprite VariantBackdrop(Paytables::PaytableType variant, bool highRoller);

}  // namespace art
