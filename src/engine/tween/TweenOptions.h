#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Is given its parameter from the option table, and may take nothing instead.
using TweenCallback = Callback<const std::any&>;

/// Describes a tween. Any entry may be left out; one of another type than this throws.
///
///     "x", "y", "z", "alpha"               float          only those that are given are animated
///     "time", "delay"                      float          scaled seconds; 1 and 0
///     "easeType"                           std::string    see `FindEase`; linear when empty
///     "islocal"                            bool           the anchored position, or else the centre's screen pixels
///     "onstart", "onupdate", "oncomplete"  TweenCallback
///     the same three + "target"            Ref<SceneObject>  the callback is dropped once this object has gone
///     the same three + "params"            anything       the callback's argument
using TweenOptions = std::map<std::string, std::any, std::less<>>;

}  // namespace engine
