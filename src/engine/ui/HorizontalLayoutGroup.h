#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Keeps its object's active children in a centred row. They must be `Centered` boxes; a row that is too wide for the
/// object is scaled down to fit.
class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0;
    /// Kept free at the left and at the right.
    Insets padding;
    /// Shares any room that is left among the children, in proportion to the widths that they came with.
    bool widensChildren = false;

    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    void WidenChildren(float room);

    std::vector<float> ownWidths_;
};

}  // namespace engine
