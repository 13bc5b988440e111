#pragma once

#include <memory>
#include <string>

#include "engine/Host.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A resizable window, paced to the target frame rate. Throws when there is no display.
std::unique_ptr<Host> MakeWindowHost(const std::string& title, Vec2 size);

/// No window and no sound: every frame is a sixtieth of a second, and nothing is drawn but screenshots.
std::unique_ptr<Host> MakeHeadlessHost(Vec2 size);

}  // namespace engine
