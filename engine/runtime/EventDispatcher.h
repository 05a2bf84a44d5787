#pragma once
// Touch and key listeners registered for nodes. Only listeners whose node is in
// the running scene hear anything, topmost node first (reverse drawing order);
// nothing is heard while a scene switch is pending or running.
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;       // window space, y up
    Vec2 startLocation;
    Vec2 previousLocation;
    Vec2 getLocation() const { return location; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getPreviousLocation() const { return previousLocation; }
};

struct Event {
    bool stopped = false;
};

inline constexpr int kKeyBack = 6;

class EventListener : public RefCounted {
public:
    enum class Kind { AllAtOnce, OneByOne, Keyboard };
    explicit EventListener(Kind k) : kind_(k) {}
    Kind kind() const { return kind_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* node() const { return node_; }

private:
    friend class EventDispatcher;
    Kind kind_;
    bool enabled_ = true;
    Node* node_ = nullptr;
    bool registered_ = false;
};

using Touches = std::vector<Touch*>;

// Hears every touch that no one-by-one listener has claimed.
class TouchAllAtOnceListener : public EventListener {
public:
    static RefPtr<TouchAllAtOnceListener> create() { return make<TouchAllAtOnceListener>(); }
    TouchAllAtOnceListener() : EventListener(Kind::AllAtOnce) {}
    std::function<void(const Touches&, Event*)> onTouchesBegan, onTouchesMoved, onTouchesEnded,
        onTouchesCancelled;
};

// Claims a touch by returning true from onTouchBegan; the claimer alone then
// hears its moves and end (menus work this way).
class TouchOneByOneListener : public EventListener {
public:
    static RefPtr<TouchOneByOneListener> create() { return make<TouchOneByOneListener>(); }
    TouchOneByOneListener() : EventListener(Kind::OneByOne) {}
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved, onTouchEnded, onTouchCancelled;
    // Keeps hearing while its node's listeners are paused.
    bool ignorePause = false;
};

class KeyboardListener : public EventListener {
public:
    static RefPtr<KeyboardListener> create() { return make<KeyboardListener>(); }
    KeyboardListener() : EventListener(Kind::Keyboard) {}
    std::function<void(int, Event*)> onKeyPressed, onKeyReleased;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    void addListener(const RefPtr<EventListener>& listener, Node* node);
    void removeListener(EventListener* listener);
    void removeListenersFor(Node* node);
    size_t listenerCount() const { return listeners_.size(); }

    // Entry points of the platform. A touch that began while nobody was
    // listening still delivers its moves and end to listeners on by then.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchKey(bool pressed, int keyCode);
    // Ends every touch in progress as cancelled (going to the background).
    void cancelAllTouches();
    bool touchInProgress() const { return !active_.empty(); }
    void clear();

private:
    std::vector<RefPtr<EventListener>> ordered(EventListener::Kind kind) const;
    bool hears(const EventListener* l) const;
    std::vector<RefPtr<EventListener>> listeners_;
    struct Active {
        Touch touch;
        EventListener* claimedBy;  // null when unclaimed, or when the claimer has gone
        bool claimed = false;      // a claimed touch stays its claimer's, even once it has gone
    };
    std::vector<Active> active_;
};

}  // namespace engine
