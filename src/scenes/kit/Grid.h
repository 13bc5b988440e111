#pragma once

#include "engine/scene/RectTransform.h"

namespace kit {

/// Divides a parent into equal cells that reach to its edges, with a gap between them.
struct Grid {
    int columns;
    int rows;
    engine::Vec2 gap;

    /// `place` counts columns and rows from the upper left, and may lie between two.
    constexpr engine::RectTransform At(engine::Vec2 place) const {
        const engine::Vec2 share{1 / static_cast<float>(columns), 1 / static_cast<float>(rows)};
        const engine::Vec2 from{place.x * share.x, 1 - (place.y + 1) * share.y};
        const engine::Vec2 to = from + share;
        return engine::Between(from, to, {gap.x * from.x, gap.y * (1 - to.y), gap.x * (1 - to.x), gap.y * from.y});
    }

    /// In reading order.
    constexpr engine::RectTransform Cell(int index) const {
        return At({static_cast<float>(index % columns), static_cast<float>(index / columns)});
    }
};

}  // namespace kit
