#include "engine/graphics/raster/Workers.h"

#include <algorithm>

namespace engine {
namespace {

/// With more, a frame would only wait for the thread that gives out the work.
constexpr unsigned kMostProcessors = 6;

}  // namespace

Workers::Workers() {
    for (unsigned i = 1; i < std::min(std::thread::hardware_concurrency(), kMostProcessors); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void Workers::Offer(std::function<void()> job) {
    if (threads_.empty()) return;
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    offered_.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!offered_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception&) {
            // Whoever needs the result tries again, and hears of the failure then.
        }
    }
}

}  // namespace engine
