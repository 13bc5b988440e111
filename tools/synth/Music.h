#pragma once

#include "Signal.h"

namespace synth {

/// The lounge tune, in stereo: one chorus for vibraphone, electric piano, bass and brushes that leads back into itself.
Clip Music();

}  // namespace synth
