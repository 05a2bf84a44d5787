#pragma once
// Timers of nodes' functions. All times are loop time (the time the frame loop
// has run, which stops in the background). The k-th call of a timer is due at
// its first due time + (k - 1) × interval: computed, so nothing drifts.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Scheduler {
public:
    void schedule(Node* target, const TimerKey& key, std::function<void()> fn, double now,
                  double firstDelay, double interval, unsigned times);
    void unschedule(Node* target, const TimerKey& key);
    void unscheduleAllFor(Node* target);
    bool isScheduled(const Node* target, const TimerKey& key) const;
    size_t size() const;
    // Runs every call due by now, in the order due (ties in the order scheduled).
    // Timers scheduled during this run wait for the next frame. A timer with
    // no interval is called once a frame.
    void update(double now);
    void clear();

private:
    struct Timer {
        Node* target;
        TimerKey key;
        std::function<void()> fn;
        double first, interval;
        unsigned times, calls;
        uint64_t id;  // also the order of scheduling
        bool alive;
        uint64_t ranIn = 0;  // the update that last called it
        double due() const { return first + interval * calls; }
    };
    Timer* find(const Node* target, const TimerKey& key);
    const Timer* find(const Node* target, const TimerKey& key) const;
    std::vector<Timer> timers_;
    uint64_t nextId_ = 1;
    uint64_t updates_ = 0;
};

}  // namespace engine
