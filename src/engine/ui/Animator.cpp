/*
 * Moves the current state's place in its cycle on by the scaled frame time, and hands it to that
 * state's pose function.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(std::string name, float seconds, std::function<void(float)> pose) {
    states_.push_back({std::move(name), seconds, std::move(pose)});
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) throw std::invalid_argument("There is no animation named " + std::string(state));
    current_ = static_cast<std::size_t>(found - states_.begin());
    normalizedTime_ = normalizedTime;
    found->pose(normalizedTime_);
}

void Animator::Update() {
    if (states_.empty()) return;
    const State& state = states_[current_];
    // Keeps the excess when the cycle wraps: from 0.9 in a state of 2 seconds, a frame of 0.4
    // seconds leads to 1.1 and so to 0.1.
    normalizedTime_ = std::fmod(normalizedTime_ + Time::DeltaTime() / state.seconds, 1.0f);
    state.pose(normalizedTime_);
}

}  // namespace engine
