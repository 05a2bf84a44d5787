#pragma once
// A few threads that run jobs in the order given. Jobs must not touch the
// scene or the director: they get data and return data. The pool finishes
// every job it was given before it goes.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    // atExit runs on each worker as it ends.
    explicit WorkerPool(unsigned threads, std::function<void()> atExit = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class F>
    auto submit(F job) -> std::future<decltype(job())> {
        using Result = decltype(job());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }
    size_t threads() const { return threads_.size(); }
    // One worker a core but the one that runs the game, at least one, at most eight.
    static unsigned defaultThreads();

private:
    void push(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::function<void()> atExit_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
