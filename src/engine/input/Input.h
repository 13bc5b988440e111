#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {

class PointerTarget;
class SceneObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The finger in this frame; its position is in screen pixels.
struct PointerState {
    Vec2 position;
    bool isDown = false;
    bool wentDown = false;
    bool wentUp = false;
    bool moved = false;
};

/// The one finger and the back key. A host or a script feeds them; the game sees the result in the next frame.
class Input {
public:
    static const PointerState& Pointer();
    static bool IsBackKeyDown();

    /// Until its owner goes, `handler` gets the back key's presses and `IsBackKeyDown` sees none. Of several, the one
    /// whose `view` is on the frontmost canvas wins, and among those the latest.
    static void CaptureBackKey(Callback<> handler, const SceneObject* view = nullptr);

    /// The topmost target at a point of the screen, or null.
    static PointerTarget* TargetAt(Vec2 position);

    static void PressPointer(Vec2 position);
    static void MovePointer(Vec2 position);
    static void ReleasePointer(Vec2 position);
    /// Ends a press without a click.
    static void CancelPointer();
    /// The key is down for that many frames: one, for a phone's back gesture.
    static void PressBackKey(int frames = 1);

    static void Dispatch();
};

}  // namespace engine
