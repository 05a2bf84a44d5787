/*
 * Keeps timers in a flat list and calls those that are due, one at a time, picking the earliest
 * again after each call. Callbacks may schedule and unschedule freely: removal only marks a timer
 * dead, and update erases the dead ones at its end.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>

#include "engine/runtime/Director.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;
}

Scheduler::Timer* Scheduler::find(const Node* target, const TimerKey& key) {
    for (Timer& t : timers_)
        if (t.alive && t.target == target && t.key == key) return &t;
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* target, const TimerKey& key) const {
    for (const Timer& t : timers_)
        if (t.alive && t.target == target && t.key == key) return &t;
    return nullptr;
}

void Scheduler::schedule(Node* target, const TimerKey& key, std::function<void()> fn, double now,
                         double firstDelay, double interval, unsigned times) {
    // The same target and key replace the old timer, and a count of 0 merely cancels it.
    if (Timer* old = find(target, key)) old->alive = false;
    if (times == 0) return;
    timers_.push_back({target, key, std::move(fn), now + firstDelay, interval, times, 0, nextId_++, true, 0});
}

void Scheduler::unschedule(Node* target, const TimerKey& key) {
    if (Timer* t = find(target, key)) t->alive = false;
}

void Scheduler::unscheduleAllFor(Node* target) {
    for (Timer& t : timers_)
        if (t.target == target) t.alive = false;
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const { return find(target, key) != nullptr; }

size_t Scheduler::size() const {
    return size_t(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.alive; }));
}

void Scheduler::update(double now) {
    // Timers made by callbacks in this run get ids from here up and are skipped below.
    const uint64_t limit = nextId_;
    const uint64_t run = ++updates_;
    for (;;) {
        // A late frame catches up in order: with A first due at 1.0 every 0.5 and B once at 1.2,
        // an update at 1.6 calls A, B, A.
        size_t best = timers_.size();
        for (size_t i = 0; i < timers_.size(); ++i) {
            const Timer& t = timers_[i];
            if (!t.alive || t.id >= limit || t.due() > now + kEpsilon) continue;
            // Its due time never moves on: once a frame, or it would never stop.
            if (t.interval <= kEpsilon && t.ranIn == run) continue;
            // Due times closer than kEpsilon count as equal, so rounding cannot upset the order of
            // scheduling.
            if (best == timers_.size() || t.due() < timers_[best].due() - kEpsilon ||
                (std::abs(t.due() - timers_[best].due()) <= kEpsilon && t.id < timers_[best].id))
                best = i;
        }
        if (best == timers_.size()) break;
        Timer& t = timers_[best];
        // All bookkeeping comes before the call: fn may grow the list and leave t dangling. On its
        // last call a timer is already dead, so isScheduled() is false inside unless it is
        // scheduled again.
        ++t.calls;
        t.ranIn = run;
        if (t.times != kRepeatForever && t.calls >= t.times) t.alive = false;
        std::function<void()> fn = t.fn;  // the timer may be replaced or dropped inside
        // One scope per call, so a scene switch can take effect before the next timer runs.
        Director::CallbackScope scope;
        fn();
    }
    std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
}

// nextId_ runs on, so a timer added after a clear inside update still waits for the next one.
void Scheduler::clear() { timers_.clear(); }

}  // namespace engine
