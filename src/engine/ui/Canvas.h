#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// The root of objects that are drawn and can be pressed. It scales its object so that those under it are laid out in
/// canvas units whatever the screen. Canvases do not nest.
class Canvas : public Component {
public:
    /// The least that a canvas measures. A screen that is narrower than this shape shows it with bars.
    static constexpr Vec2 kReferenceSize{2048, 1536};

    /// Adds a child of `parent` that is a canvas. One with a higher `sortOrder` is drawn over one with a lower.
    static SceneObject& AddTo(SceneObject& parent, std::string name, int sortOrder = 0);
    /// The enabled canvases, from the back to the front.
    static std::vector<Canvas*> InDrawingOrder();

    /// Raised after the canvas has taken a new size.
    Event<> onResized;

    explicit Canvas(int sortOrder) : sortOrder_(sortOrder) {}

    /// 0 fits the reference width to the screen and 1, the default, the reference height.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

private:
    void OnEnable() override;
    void Update() override;
    void Fit();

    int sortOrder_;
    float match_ = 1;
    Vec2 fittedScreen_;
};

/// Cuts off whatever lies outside its object's rectangle, for drawing and for presses.
class Clip : public Component {};

}  // namespace engine
