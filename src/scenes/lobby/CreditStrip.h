#pragma once

#include "tables/credit/CreditButtonNew.h"
#include "tables/credit/SetBetOverlay.h"

inline constexpr engine::Vec2 kCreditStripSize{1130, 170};

/// Adds the lobby's strip, `kCreditStripSize` large: a caption, five chips named "CreditModule0" and up, and
/// "MoreCreditsButton", which opens the picker and has the high-roller tooltip above it.
CreditButtonNew& BuildCreditStrip(engine::SceneObject& parent, const engine::RectTransform& rect);

/// Introduces a strip and its picker to each other.
void Connect(CreditButtonNew& strip, SetBetOverlay& picker);
