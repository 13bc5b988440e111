#pragma once

#include <functional>
#include <vector>

#include "engine/core/Owner.h"

namespace platform::local {

/// What all stand-ins have in common: they answer in a later frame, fail while the device is offline, and can be told
/// by a test to fail or to hold an answer.
class StandIn : public engine::Owner {
public:
    /// The next `count` requests fail.
    void FailNext(int count = 1) { failures_ = count; }
    /// The next `count` answers wait for `Release`.
    void HoldNext(int count = 1) { holds_ = count; }
    /// Sends the answers that were held, and holds no more.
    void Release();

protected:
    /// Whether the request at hand fails. Asking uses up one `FailNext`.
    bool Fails();
    /// The same for a request that needs no connection.
    bool ToldToFail();
    /// Runs `answer` in a later frame, unless this stand-in is gone by then.
    void Answer(std::function<void()> answer, float delay = 0);

private:
    int failures_ = 0;
    int holds_ = 0;
    std::vector<std::function<void()>> held_;
};

}  // namespace platform::local
