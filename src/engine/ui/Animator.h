#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Plays one of its looping animations, the first unless told otherwise, in scaled time.
class Animator : public Component {
public:
    /// `pose` is called every frame with the place in the cycle, from 0 to 1.
    void AddState(std::string name, float seconds, std::function<void(float)> pose);
    /// Throws for a state that was not added.
    void Play(std::string_view state, float normalizedTime = 0);

private:
    struct State {
        std::string name;
        float seconds;
        std::function<void(float)> pose;
    };

    void Update() override;

    std::vector<State> states_;
    std::size_t current_ = 0;
    float normalizedTime_ = 0;
};

}  // namespace engine
