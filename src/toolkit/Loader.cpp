/*
 * Turns gfx each frame, scaled by frame time in Loader but not in Loader2; they match at 32 frames
 * a second.
 */
#include "toolkit/Loader.h"

#include "engine/core/Time.h"
#include "toolkit/Spin.h"

namespace {

constexpr float kDegreesPerSecond = 160;
constexpr float kDegreesPerFrame = 5;

}  // namespace

void Loader::Update() {
    SpinClockwise(*gfx, kDegreesPerSecond * engine::Time::DeltaTime());
}

void Loader2::Update() {
    SpinClockwise(*gfx, kDegreesPerFrame);
}
