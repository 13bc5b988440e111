#pragma once

#include "tables/paytable/GamePaytable.h"
#include "tables/paytable/PaytableOverlay.h"
#include "tables/paytable/UIPaytableModule.h"

/// A result badge is one slim line, so that it finds room between the hands. This is a main hand's.
inline constexpr engine::Vec2 kResultBadgeSize{500, 62};

/// `rect` has a fixed size.
UIPaytableModule& BuildResultBadge(engine::SceneObject& parent, const engine::RectTransform& rect);

/// Two columns of badges, each in the middle of what is left beside a stage of that width.
GamePaytable& BuildSidePaytable(engine::SceneObject& canvas, float stageWidth);

PaytableOverlay& BuildPaytableOverlay(engine::SceneObject& canvas, TableCore& core);
