#pragma once
// A node of the scene tree. Position is in the parent's space and counts from
// the bottom-left corner of the parent's content box, whatever its anchor.
// Rotation is in degrees, clockwise positive; negative scales mirror the node
// and its children. Opacity and colour apply to the node itself only.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class EventListener;

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color3&) const = default;
};

// Identifies a scheduled function of a node: a member function pointer's bytes,
// or a name for plain callbacks.
struct TimerKey {
    unsigned char bytes[2 * sizeof(void*)] = {};
    std::string name;
    bool operator==(const TimerKey& o) const {
        return std::memcmp(bytes, o.bytes, sizeof bytes) == 0 && name == o.name;
    }
    template <class F>
    static TimerKey of(F member) {
        static_assert(sizeof(F) <= sizeof(TimerKey::bytes));
        TimerKey k;
        std::memcpy(k.bytes, &member, sizeof(F));
        return k;
    }
    static TimerKey named(std::string n) { TimerKey k; k.name = std::move(n); return k; }
};

inline constexpr unsigned kRepeatForever = 0xffffffffu;

class Painter;

class Node : public RefCounted {
public:
    static RefPtr<Node> create() { return make<Node>(); }
    Node() = default;
    ~Node() override;

    // Tree ---------------------------------------------------------------
    // Children are drawn by local order, ties in the order they were added;
    // negative orders are drawn before the parent's own picture.
    Node* addChild(Node* child, int localZOrder = 0);
    Node* addChild(Node* child, int localZOrder, int tag);
    template <class T>
    T* addChild(const RefPtr<T>& child, int z = 0) { addChild(static_cast<Node*>(child.get()), z); return child.get(); }
    template <class T>
    T* addChild(const RefPtr<T>& child, int z, int tag) { addChild(static_cast<Node*>(child.get()), z, tag); return child.get(); }
    // Removal stops and drops the actions, schedules and listeners of the whole
    // subtree; the node itself is released at the end of the frame, so callers
    // inside an action or a timer of that node are safe.
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    // Children in drawing order.
    const std::vector<Node*>& getChildren() const;
    size_t childCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    // Properties ---------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3 c) { color_ = c; }
    Color3 getColor() const { return color_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& getName() const { return name_; }

    // Geometry -----------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The box around (0, 0, width, height) in the parent's space.
    Rect getBoundingBox() const;

    // Actions ------------------------------------------------------------
    // Starts now; its first step is the next frame. An action that is already
    // running elsewhere is cloned.
    Action* runAction(const RefPtr<Action>& action);
    // Stops this node's own actions only, never its children's.
    void stopAllActions();
    void stopAction(Action* action);
    size_t runningActionCount() const;

    // Scheduler ----------------------------------------------------------
    // A member function once after a delay, or at an interval (first call one
    // interval after scheduling, or after the delay when one is given).
    // Scheduling a function that is already scheduled replaces its timer.
    template <class T>
    void scheduleOnce(void (T::*fn)(), double delay) {
        T* self = static_cast<T*>(this);
        scheduleTimer(TimerKey::of(fn), [self, fn] { (self->*fn)(); }, delay, 0, 1);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), double delay) {
        T* self = static_cast<T*>(this);
        scheduleTimer(TimerKey::of(fn), [self, fn, delay] { (self->*fn)(float(delay)); }, delay, 0, 1);
    }
    template <class T>
    void schedule(void (T::*fn)(), double interval, unsigned times = kRepeatForever, double delay = 0) {
        T* self = static_cast<T*>(this);
        scheduleTimer(TimerKey::of(fn), [self, fn] { (self->*fn)(); }, delay > 0 ? delay : interval, interval, times);
    }
    template <class T>
    void schedule(void (T::*fn)(float), double interval, unsigned times = kRepeatForever, double delay = 0) {
        T* self = static_cast<T*>(this);
        scheduleTimer(TimerKey::of(fn), [self, fn, interval] { (self->*fn)(float(interval)); },
                      delay > 0 ? delay : interval, interval, times);
    }
    template <class F>
    void unschedule(F fn) { unscheduleTimer(TimerKey::of(fn)); }
    template <class F>
    bool isScheduled(F fn) const { return isTimerScheduled(TimerKey::of(fn)); }
    // Plain callbacks under a name.
    void scheduleOnce(std::function<void()> fn, double delay, const std::string& key) {
        scheduleTimer(TimerKey::named(key), std::move(fn), delay, 0, 1);
    }
    void unschedule(const std::string& key) { unscheduleTimer(TimerKey::named(key)); }
    void unscheduleAll();

    void scheduleTimer(const TimerKey& key, std::function<void()> fn, double firstDelay, double interval,
                       unsigned times);
    void unscheduleTimer(const TimerKey& key);
    bool isTimerScheduled(const TimerKey& key) const;

    // Listeners ----------------------------------------------------------
    // Pausing a node's listeners is separate from each listener's enabled flag.
    void pauseListeners();
    void resumeListeners();
    bool listenersPaused() const { return listenersPaused_; }

    // Inspection ---------------------------------------------------------
    // The kind printed by the tree dump, and the extra fields after it.
    virtual const char* kindName() const { return "Node"; }
    virtual std::string describe() const { return {}; }
    bool isRunning() const;  // attached to the running or outgoing scene

    // Stops actions, schedules and listeners of this node and its subtree.
    void cleanup();

    // Drawing ------------------------------------------------------------
    // The node and its subtree, in drawing order (see Painter.h).
    virtual void visit(Painter& painter, const Affine& parentToOutput, float alpha);
    // The node's own picture only, under its transform to output pixels;
    // alpha scales its opacity. The base draws nothing.
    virtual void draw(Painter& painter, const Affine& toOutput, float alpha) {
        (void)painter, (void)toOutput, (void)alpha;
    }

private:
    void sortChildren() const;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;  // owned: each holds one reference
    mutable bool dirtyOrder_ = false;
    uint64_t arrival_ = 0;
    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    bool listenersPaused_ = false;
    uint8_t opacity_ = 255;
    Color3 color_;
    int z_ = 0;
    int tag_ = 0;
    std::string name_;
};

}  // namespace engine
