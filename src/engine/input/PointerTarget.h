#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes its object's rectangle take the pointer, and so hide whatever is drawn under it from presses.
/// The pointer is a finger: it exists only from a press to its release.
class PointerTarget : public Component {
public:
    /// Whether a press would do anything now. A target that says no still blocks.
    virtual bool IsInteractable() const { return true; }

    /// The finger came down on this target, or slid onto it.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    /// The press that began on this target is over, wherever the finger is.
    virtual void OnPointerUp() {}
    /// The finger came down and went up on this target.
    virtual void OnPointerClick() {}
};

/// Takes presses and does nothing with them.
class PointerBlocker : public PointerTarget {
public:
    bool IsInteractable() const override { return false; }
};

/// Takes over a press, on itself or on any target under it in the tree, once the finger has moved sideways.
class DragTarget : public PointerBlocker {
public:
    /// `travel` is the way from where the finger came down, in this object's units.
    virtual void OnDrag(Vec2 travel) = 0;
    virtual void OnDragEnd(Vec2 travel) = 0;
};

}  // namespace engine
