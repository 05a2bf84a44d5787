/*
 * Steps the running actions and drops those that are done or removed. An entry is first marked not
 * alive, with live_ lowered alongside, and erased once no walk is under way, so remove and
 * removeAllFor called from a callback do not shift the indices update is using.
 */
#include "engine/runtime/ActionManager.h"

#include <algorithm>

#include "engine/runtime/Director.h"

namespace engine {

Action* ActionManager::add(Node* target, const ActionPtr& action) {
    action->start(target);
    entries_.push_back({target, action, true});
    ++live_;
    return action.get();
}

void ActionManager::removeAllFor(Node* target) {
    for (Entry& e : entries_)
        if (e.alive && e.target == target) {
            e.alive = false;
            e.action->stop();
            --live_;
        }
    if (!walking_) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

void ActionManager::remove(Action* action) {
    for (Entry& e : entries_)
        if (e.alive && e.action.get() == action) {
            e.alive = false;
            e.action->stop();
            --live_;
        }
    if (!walking_) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

size_t ActionManager::countFor(const Node* target) const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.alive && e.target == target;
    return n;
}

void ActionManager::update(double dt) {
    // An update called from inside a callback puts the flag back to true, so only the outermost
    // walk erases entries.
    bool nested = walking_;
    walking_ = true;
    // Actions started during this walk take their first step next frame.
    const size_t count = entries_.size();
    // Walks by index because add() may reallocate the vector during a step.
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (!entries_[i].alive) continue;
        ActionPtr action = entries_[i].action;  // kept alive through its own callbacks
        {
            Director::CallbackScope scope;
            action->step(dt);
        }
        // The walk survives a callback that emptied the manager.
        if (action->isDone() && i < entries_.size() && entries_[i].action == action && entries_[i].alive) {
            // An action removed during its own step was already uncounted; the alive test above
            // keeps live_ from dropping twice.
            entries_[i].alive = false;
            --live_;
        }
    }
    walking_ = nested;
    if (!walking_) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

void ActionManager::clear() {
    for (Entry& e : entries_) e.action->stop();
    entries_.clear();
    live_ = 0;
}

}  // namespace engine
