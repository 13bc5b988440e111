#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// The machine's other processors, for work that somebody would otherwise do when its result is needed.
class Workers {
public:
    Workers();

    /// Jobs are taken up in order. One that throws is dropped, and so are those that are left when the workers go.
    void Offer(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any offered_;
    std::deque<std::function<void()>> jobs_;
    /// Last, so that they have ended before the rest goes.
    std::vector<std::jthread> threads_;
};

}  // namespace engine
