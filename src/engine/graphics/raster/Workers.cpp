#include "engine/graphics/raster/Workers.h"

#include <malloc.h>

#include <algorithm>

namespace engine {
namespace {

/// With more, a frame would only wait for the thread that gives out the work.
constexpr unsigned kMostProcessors = 6;
constexpr int kLargeBlockBytes = 1 << 20;

/// Left alone, the allocator gives each thread a heap of its own and learns to keep even screen-sized blocks in them,
/// which costs a quarter more memory than the game uses.
void ShareOneHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlockBytes);
}

}  // namespace

Workers::Workers() {
    ShareOneHeap();
    for (unsigned i = 1; i < std::clamp(std::thread::hardware_concurrency(), 2u, kMostProcessors); ++i) {
        threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void Workers::Offer(std::function<void()> job) {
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
