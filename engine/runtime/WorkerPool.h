#pragma once
// A few threads that run jobs, the heaviest waiting first (ties in the order
// given), so a long job starts as early as it can. Jobs must not touch the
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
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <class F>
    auto submit(F job, size_t weight = 0) -> std::future<decltype(job())> {
        using Result = decltype(job());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        push([task] { (*task)(); }, weight);
        return result;
    }
    size_t threads() const { return threads_.size(); }
    // One worker a core but the one that runs the game, at least one, at most eight.
    static unsigned defaultThreads();

private:
    struct Job {
        std::function<void()> run;
        size_t weight;
    };
    void push(std::function<void()> job, size_t weight);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
