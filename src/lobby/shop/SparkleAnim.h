#pragma once

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"

/// Starts the sparkles on its object anywhere in their cycle, so that neighbouring tiles do not blink together.
class SparkleAnim : public engine::Component {
private:
    void OnEnable() override { Object().Require<engine::Animator>().Play("SparkleAnim", engine::Random::Value()); }
};
