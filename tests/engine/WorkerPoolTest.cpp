// The decode workers: heaviest job first, ties in order, and every job done
// before the pool goes.
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "engine/runtime/WorkerPool.h"

using engine::WorkerPool;

TEST(WorkerPool, HeaviestWaitingJobFirstTiesInOrderAndAllDoneBeforeItGoes) {
    std::vector<int> order;
    std::mutex m;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::vector<std::future<int>> results;
    {
        WorkerPool pool(1);
        // The one worker waits at the gate while the rest queue up.
        results.push_back(pool.submit([open] { open.wait(); return 0; }));
        const struct {
            int id;
            size_t weight;
        } jobs[] = {{1, 1}, {2, 5}, {3, 3}, {4, 5}, {5, 0}};
        for (auto j : jobs)
            results.push_back(pool.submit(
                [&, id = j.id] {
                    std::lock_guard<std::mutex> lock(m);
                    order.push_back(id);
                    return id;
                },
                j.weight));
        gate.set_value();
    }  // the pool's end waits for every job
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1, 5}));
    for (size_t i = 0; i < results.size(); ++i) EXPECT_EQ(results[i].get(), int(i));  // each job's own result
}
