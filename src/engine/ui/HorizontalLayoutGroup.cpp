/*
 * Works the whole row out anew when enabled and at each `LateUpdate`, so children that are hidden
 * or resized are taken into account.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

namespace engine {

void HorizontalLayoutGroup::Arrange() {
    const float room = Object().Size().x - padding.left - padding.right;
    if (widensChildren) WidenChildren(room);

    // Starts one gap short, as each child adds one: three of 100 with a spacing of 10 make 320.
    float width = -spacing;
    for (const auto& child : Object().Children()) {
        if (child->IsActive()) width += child->rect.sizeDelta.x + spacing;
    }
    if (width <= 0) return;

    const float scale = std::clamp(room / width, 0.0f, 1.0f);
    // Positions count from the object's centre. That row at scale 1, with 20 of padding on the
    // left only, starts at -150.
    float left = (padding.left - padding.right - width * scale) / 2;
    for (const auto& child : Object().Children()) {
        if (!child->IsActive()) continue;
        RectTransform& rect = child->rect;
        rect.scale = {scale, scale};
        rect.anchoredPosition.x = left + rect.sizeDelta.x * scale / 2;
        left += (rect.sizeDelta.x + spacing) * scale;
    }
}

void HorizontalLayoutGroup::WidenChildren(float room) {
    const auto& children = Object().Children();
    float width = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Remembers the width before it is first overwritten below; growing from the current width
        // would compound at every pass.
        if (i == ownWidths_.size()) ownWidths_.push_back(children[i]->rect.sizeDelta.x);
        if (!children[i]->IsActive()) continue;
        if (width > 0) room -= spacing;
        width += ownWidths_[i];
    }
    const float growth = width > 0 ? std::max(room / width, 1.0f) : 1;
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->rect.sizeDelta.x = ownWidths_[i] * growth;
}

}  // namespace engine
