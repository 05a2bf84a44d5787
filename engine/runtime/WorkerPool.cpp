/*
 * Runs submitted jobs on threads that share one queue under one mutex, until the destructor has
 * let them drain it and joined them.
 */
#include "engine/runtime/WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(unsigned threads) {
    // threads_ is declared last in the class, so the mutex, condition and queue exist before the
    // first worker starts.
    for (unsigned i = 0; i < std::max(1u, threads); ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned WorkerPool::defaultThreads() {
    // The count may be 0 when unknown, which gives one worker; 4 cores give 3 and 16 give 8.
    unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u);
}

void WorkerPool::push(std::function<void()> job, size_t weight) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back({std::move(job), weight});
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) break;  // stopping, and nothing left to do
            auto heaviest = std::max_element(jobs_.begin(), jobs_.end(),
                                             [](const Job& a, const Job& b) { return a.weight < b.weight; });
            job = std::move(heaviest->run);
            jobs_.erase(heaviest);
        }
        // Run outside the lock, so other workers can take jobs meanwhile.
        job();
    }
}

}  // namespace engine
