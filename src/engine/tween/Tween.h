#pragma once

#include "engine/tween/TweenOptions.h"

namespace engine {

/// Animates an object's position, scale, rotation or alpha in scaled time.
///
/// Like any routine, a tween ends where it stands when its object goes inactive, and never starts on one that is.
/// When its delay is over it takes its axes from any tween that was still moving them.
class Tween {
public:
    /// The scene is flat: moves and scalings read "x" and "y", and rotations "z", in degrees. Fades read "alpha", and
    /// set it on every graphic on or under the object.
    enum class Kind { Move, Scale, Rotate, Fade };

    enum class Mode {
        To,
        /// Jumps to the values at once, and then returns.
        From,
        /// Adds the values; a scale is multiplied by them.
        By,
    };

    static void Start(SceneObject& target, Kind kind, Mode mode, const TweenOptions& options);
    /// Ends every tween of `target` where it stands, without its "oncomplete".
    static void Stop(SceneObject& target);
};

}  // namespace engine
