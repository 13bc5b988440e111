#pragma once

#include "tables/paytable/GamePaytable.h"
#include "tables/paytable/PaytableOverlay.h"
#include "tables/paytable/UIPaytableModule.h"

/// A result badge is one slim line, so that it hides next to nothing of the cards.
inline constexpr engine::Vec2 kResultBadgeSize{500, 62};

UIPaytableModule& BuildResultBadge(engine::SceneObject& parent, engine::Vec2 position, float scale = 1);

/// Two columns of badges, in the middle of what is left on either side of a stage of that width.
GamePaytable& BuildSidePaytable(engine::SceneObject& canvas, float stageWidth);

PaytableOverlay& BuildPaytableOverlay(engine::SceneObject& canvas, TableCore& core);
