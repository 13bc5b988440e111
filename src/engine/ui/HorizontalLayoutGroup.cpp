#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

namespace engine {

void HorizontalLayoutGroup::Arrange() {
    float width = -spacing;
    for (const auto& child : Object().Children()) {
        if (child->IsActive()) width += child->rect.sizeDelta.x + spacing;
    }
    if (width <= 0) return;

    const float scale = std::clamp((Object().Size().x - padding.left - padding.right) / width, 0.0f, 1.0f);
    float left = (padding.left - padding.right - width * scale) / 2;
    for (const auto& child : Object().Children()) {
        if (!child->IsActive()) continue;
        RectTransform& rect = child->rect;
        rect.scale = {scale, scale};
        rect.anchoredPosition.x = left + rect.sizeDelta.x * scale / 2;
        left += (rect.sizeDelta.x + spacing) * scale;
    }
}

}  // namespace engine
