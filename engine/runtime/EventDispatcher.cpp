/*
 * Keeps the registered listeners and the touches in progress, and turns platform input into
 * callbacks. Each dispatch takes a sorted snapshot from ordered(), then asks hears() again just
 * before each call, because an earlier callback may have removed, disabled or paused a listener or
 * asked for a scene switch. A new touch is offered to the one-by-one listeners first; its entry in
 * active_ records whether one claimed it, and that decides where its later phases go.
 */
#include "engine/runtime/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/runtime/Director.h"

namespace engine {

void EventDispatcher::addListener(const RefPtr<EventListener>& listener, Node* node) {
    // A listener belongs to one node at a time: adding it again, even for another node, changes
    // nothing until it is removed.
    if (!listener || listener->registered_) return;
    listener->node_ = node;
    listener->registered_ = true;
    listeners_.push_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener) {
    // Only the pointer is dropped; claimed stays true, so the rest of the touch goes silent
    // instead of passing to the all-at-once listeners.
    for (Active& a : active_)
        if (a.claimedBy == listener) a.claimedBy = nullptr;
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) {
        if (l.get() != listener) return false;
        // A dispatch under way may still hold this listener in its snapshot; the cleared flag
        // makes hears() refuse it there.
        l->registered_ = false;
        l->node_ = nullptr;
        return true;
    });
}

void EventDispatcher::removeListenersFor(Node* node) {
    // Collected first, since removeListener erases from the list being walked.
    std::vector<EventListener*> gone;
    for (auto& l : listeners_)
        if (l->node_ == node) gone.push_back(l.get());
    for (EventListener* l : gone) removeListener(l);
}

bool EventDispatcher::hears(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_ || !l->node_) return false;
    auto& d = director();
    if (d.isSwitching()) return false;
    // Climbs to the top of the tree: a node that is detached, or in another scene, does not end at
    // the running scene and so hears nothing.
    const Node* root = l->node_;
    while (root->getParent()) root = root->getParent();
    if (root != d.getRunningScene()) return false;
    if (l->node_->listenersPaused()) {
        auto* one = l->kind() == EventListener::Kind::OneByOne ? static_cast<const TouchOneByOneListener*>(l) : nullptr;
        if (!one || !one->ignorePause) return false;
    }
    return true;
}

// Listeners of one kind, topmost node first.
std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Kind kind) const {
    std::vector<RefPtr<EventListener>> out;
    for (auto& l : listeners_)
        if (l->kind() == kind && hears(l.get())) out.push_back(l);
    if (out.size() < 2) return out;
    // Numbers the nodes in drawing order: children with negative z, the node itself, then the
    // other children. A parent with children at z -1 and 2 gives child 0, parent 1, child 2, so
    // the child at z 2 hears first. The walk relies on getChildren() being sorted by z, as it
    // stops at the first child that is not negative.
    std::unordered_map<const Node*, int> drawIndex;
    int next = 0;
    auto walk = [&](auto&& self, const Node* n) -> void {
        const auto& kids = n->getChildren();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) self(self, kids[i]);
        drawIndex[n] = next++;
        for (; i < kids.size(); ++i) self(self, kids[i]);
    };
    if (Scene* s = director().getRunningScene()) walk(walk, s);
    // Stable, so listeners on the same node keep the order in which they were added.
    std::stable_sort(out.begin(), out.end(), [&](const RefPtr<EventListener>& a, const RefPtr<EventListener>& b) {
        return drawIndex[a->node()] > drawIndex[b->node()];
    });
    return out;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    Event event;
    if (phase == TouchPhase::Began) {
        // The same id still in progress lost its release: cancel it, so that
        // whoever holds it (a menu's pressed item) lets go.
        for (const Active& a : active_)
            if (a.touch.id == id) {
                Vec2 last = a.touch.location;
                dispatchTouch(TouchPhase::Cancelled, id, last);
                // The nested call has erased from active_, so this loop must not go on.
                break;
            }
        std::erase_if(active_, [&](const Active& a) { return a.touch.id == id; });
        Active a{Touch{id, location, location, location}, nullptr, false};
        active_.push_back(a);
        // Callbacks get a local copy, as they may change active_ by starting or ending touches.
        // The pointer they receive is good only during the call.
        Touch touch = a.touch;
        for (const RefPtr<EventListener>& l : ordered(EventListener::Kind::OneByOne)) {
            auto* one = static_cast<TouchOneByOneListener*>(l.get());
            if (!one->onTouchBegan || !hears(l.get())) continue;
            bool claimed;
            {
                // Closes before the claim is recorded; if it is the outermost scope, a switch
                // asked for inside has been applied by then.
                Director::CallbackScope scope;
                claimed = one->onTouchBegan(&touch, &event);
            }
            if (claimed) {
                // The callback may have removed the listener: then nobody
                // hears the rest of the touch, and no pointer to it is kept.
                for (Active& x : active_)
                    if (x.touch.id == id) {
                        x.claimed = true;
                        x.claimedBy = l->registered_ ? l.get() : nullptr;
                    }
                return;
            }
        }
        for (const RefPtr<EventListener>& l : ordered(EventListener::Kind::AllAtOnce)) {
            auto* all = static_cast<TouchAllAtOnceListener*>(l.get());
            if (!all->onTouchesBegan || !hears(l.get())) continue;
            Director::CallbackScope scope;
            all->onTouchesBegan({&touch}, &event);
            if (event.stopped) break;
        }
        return;
    }

    auto it = std::find_if(active_.begin(), active_.end(), [&](const Active& a) { return a.touch.id == id; });
    // A move or end for an id that has no touch in progress is ignored.
    if (it == active_.end()) return;
    it->touch.previousLocation = it->touch.location;
    it->touch.location = location;
    Touch touch = it->touch;
    EventListener* claimer = it->claimedBy;
    bool claimed = it->claimed;
    // Erased before any callback runs, hence the copies above. Inside an end or cancel callback
    // this touch no longer counts as in progress.
    if (phase != TouchPhase::Moved) active_.erase(it);

    if (claimed) {
        if (!claimer) return;
        // Holds the claimer through its own callback, which may remove it; fn refers to a function
        // stored inside it.
        RefPtr<EventListener> keep(claimer);
        // A claimer that is paused or disabled just misses this phase; nobody else gets it
        // instead.
        if (!hears(claimer)) return;
        auto* one = static_cast<TouchOneByOneListener*>(claimer);
        auto& fn = phase == TouchPhase::Moved   ? one->onTouchMoved
                   : phase == TouchPhase::Ended ? one->onTouchEnded
                                                : one->onTouchCancelled;
        if (fn) {
            Director::CallbackScope scope;
            fn(&touch, &event);
        }
        return;
    }
    // The list is built anew for each phase, so an unclaimed touch may end with other listeners
    // than it began with.
    for (const RefPtr<EventListener>& l : ordered(EventListener::Kind::AllAtOnce)) {
        auto* all = static_cast<TouchAllAtOnceListener*>(l.get());
        auto& fn = phase == TouchPhase::Moved   ? all->onTouchesMoved
                   : phase == TouchPhase::Ended ? all->onTouchesEnded
                                                : all->onTouchesCancelled;
        if (!fn || !hears(l.get())) continue;
        Director::CallbackScope scope;
        fn({&touch}, &event);
        if (event.stopped) break;
    }
}

void EventDispatcher::dispatchKey(bool pressed, int keyCode) {
    Event event;
    for (const RefPtr<EventListener>& l : ordered(EventListener::Kind::Keyboard)) {
        auto* k = static_cast<KeyboardListener*>(l.get());
        auto& fn = pressed ? k->onKeyPressed : k->onKeyReleased;
        if (!fn || !hears(l.get())) continue;
        Director::CallbackScope scope;
        fn(keyCode, &event);
        if (event.stopped) break;
    }
}

void EventDispatcher::cancelAllTouches() {
    // The front is read afresh each round: dispatchTouch erases the entry before calling anyone,
    // so the loop advances even when no listener hears the cancel.
    while (!active_.empty()) {
        const Active& a = active_.front();
        dispatchTouch(TouchPhase::Cancelled, a.touch.id, a.touch.location);
    }
}

void EventDispatcher::clear() {
    // Others may still hold these listeners; resetting them lets them be added again. Touches in
    // progress are dropped without a cancel callback.
    for (auto& l : listeners_) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    listeners_.clear();
    active_.clear();
}

}  // namespace engine
