/*
 * Decides whether a request fails, and either posts its answer to the dispatcher or keeps it in a
 * list until it is released.
 */
#include "platform/local/StandIn.h"

#include <utility>

#include "engine/core/Dispatcher.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace platform::local {

void StandIn::Release() {
    holds_ = 0;
    // Held answers go out in the order they came, without the delay they were given.
    for (auto& answer : std::exchange(held_, {})) Answer(std::move(answer));
}

bool StandIn::Fails() {
    return ToldToFail() || !Get<Device>().IsInternetReachable();
}

bool StandIn::ToldToFail() {
    if (failures_ == 0) return false;
    --failures_;
    return true;
}

void StandIn::Answer(std::function<void()> answer, float delay) {
    if (holds_ > 0) {
        --holds_;
        held_.push_back(std::move(answer));
    } else {
        engine::Dispatcher::Post({this, std::move(answer)}, delay);
    }
}

}  // namespace platform::local
