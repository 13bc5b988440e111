#pragma once

#include "toolkit/Curve.h"

/// The curves behind `LerpEasing`, each of which runs from 0 to 1.
struct LerpEasingScriptable {
    Curve EaseIn;
    Curve EaseOut;
    Curve EaseInAndOut;
    Curve EaseOvershoot;
    Curve Linear;

    /// From the configuration file of this name.
    static LerpEasingScriptable Load();
};
