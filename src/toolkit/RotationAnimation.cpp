#include "toolkit/RotationAnimation.h"

#include "engine/core/Time.h"
#include "toolkit/Spin.h"

void RotationAnimation::Update() {
    SpinClockwise(Object(), speed * engine::Time::DeltaTime());
}
