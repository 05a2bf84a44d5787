#pragma once
// Timed actions. An action runs on one node; it advances by each frame's time.
// A step of duration d that starts at s ends at s + d exactly: a sequence hands
// the time left over in a frame to its next step, and instant steps run as soon
// as they are reached. By-actions add their share of the change since the last
// frame to whatever the node has; to-actions take their start value from the
// node when their step starts. Composites keep their own copies of the
// actions they are given.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public RefCounted {
public:
    virtual RefPtr<Action> clone() const = 0;
    double duration() const { return duration_; }
    // Begins a run on target (again, for every round of a repeat).
    virtual void start(Node* target);
    // Advances by dt seconds; returns the time left over once the action has
    // finished within this step (0 or more), or a negative value while running.
    double step(double dt);
    bool isDone() const { return done_; }
    // Stopping a composite stops its parts too, so that nothing it holds runs
    // after a stop made from inside one of its steps.
    virtual void stop() { done_ = true; }
    Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

protected:
    explicit Action(double duration) : duration_(duration < 0 ? 0 : duration) {}
    // Progress 0..1 of the action's own time; always called with 1 at the end.
    virtual void update(double progress) = 0;
    // Composite actions step their parts themselves.
    virtual double advance(double dt);
    // Clones carry the tag along.
    RefPtr<Action> tagged(RefPtr<Action> copy) const { copy->tag_ = tag_; return copy; }

    Node* target_ = nullptr;
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
    bool started_ = false;
    int tag_ = -1;
};

using ActionPtr = RefPtr<Action>;

// --- Interval actions -----------------------------------------------------
class MoveTo : public Action {
public:
    static ActionPtr create(double d, Vec2 to);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    MoveTo(double d, Vec2 to) : Action(d), to_(to) {}
    void update(double p) override;
    Vec2 to_, from_;
};

class MoveBy : public Action {
public:
    static ActionPtr create(double d, Vec2 by);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    MoveBy(double d, Vec2 by) : Action(d), by_(by) {}
    void update(double p) override;
    Vec2 by_;
    double addedX_ = 0, addedY_ = 0;  // what has really been added so far
};

class JumpBy : public Action {
public:
    static ActionPtr create(double d, Vec2 by, float height, int jumps);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    JumpBy(double d, Vec2 by, float h, int j) : Action(d), by_(by), height_(h), jumps_(j) {}
    void update(double p) override;
    Vec2 by_;
    float height_;
    int jumps_;
    double addedX_ = 0, addedY_ = 0;
};

class JumpTo : public JumpBy {
public:
    static ActionPtr create(double d, Vec2 to, float height, int jumps);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    JumpTo(double d, Vec2 to, float h, int j) : JumpBy(d, {}, h, j), to_(to) {}
    // Sets the position outright, so that it ends exactly at to.
    void update(double p) override;
    Vec2 to_, from_;
};

class ScaleTo : public Action {
public:
    static ActionPtr create(double d, float s);
    static ActionPtr create(double d, float sx, float sy);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    ScaleTo(double d, float sx, float sy) : Action(d), toX_(sx), toY_(sy) {}
    void update(double p) override;
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class ScaleBy : public Action {
public:
    static ActionPtr create(double d, float s);
    static ActionPtr create(double d, float sx, float sy);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    ScaleBy(double d, float sx, float sy) : Action(d), byX_(sx), byY_(sy) {}
    void update(double p) override;
    // A factor: the node ends at its start scale times the factor; the change,
    // start × (factor - 1), is added frame by frame like a move-by's.
    float byX_, byY_, fromX_ = 1, fromY_ = 1;
    double addedX_ = 0, addedY_ = 0;
};

class RotateTo : public Action {
public:
    static ActionPtr create(double d, float degrees);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    RotateTo(double d, float deg) : Action(d), to_(deg) {}
    void update(double p) override;
    float to_, from_ = 0;
};

class RotateBy : public Action {
public:
    static ActionPtr create(double d, float degrees);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    RotateBy(double d, float deg) : Action(d), by_(deg) {}
    void update(double p) override;
    float by_;
    double added_ = 0;
};

class FadeTo : public Action {
public:
    static ActionPtr create(double d, uint8_t opacity);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    FadeTo(double d, uint8_t o) : Action(d), to_(o) {}
    void update(double p) override;
    uint8_t to_, from_ = 255;
};

struct FadeIn { static ActionPtr create(double d) { return FadeTo::create(d, 255); } };
struct FadeOut { static ActionPtr create(double d) { return FadeTo::create(d, 0); } };

class TintTo : public Action {
public:
    static ActionPtr create(double d, uint8_t r, uint8_t g, uint8_t b);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    TintTo(double d, uint8_t r, uint8_t g, uint8_t b) : Action(d), to_{r, g, b} {}
    void update(double p) override;
    uint8_t to_[3], from_[3] = {255, 255, 255};
};

class DelayTime : public Action {
public:
    static ActionPtr create(double d);
    ActionPtr clone() const override;
protected:
    explicit DelayTime(double d) : Action(d) {}
    void update(double) override {}
};

// Frame animation: pictures by file name, seconds a frame, loops. The last
// frame stays shown. The target must be a sprite.
class Animate : public Action {
public:
    static ActionPtr create(std::vector<std::string> frames, double delayPerFrame, unsigned loops = 1);
    ActionPtr clone() const override;
    void start(Node* t) override;
protected:
    Animate(std::vector<std::string> f, double delay, unsigned loops);
    void update(double p) override;
    std::vector<std::string> frames_;
    double delay_;
    unsigned loops_;
    int shown_ = -1;
};

// --- Instant actions --------------------------------------------------------
class CallFunc : public Action {
public:
    static ActionPtr create(std::function<void()> fn);
    ActionPtr clone() const override;
protected:
    explicit CallFunc(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
    void update(double) override;
    std::function<void()> fn_;
};

enum class InstantKind { Show, Hide, FlipX, FlipY, RemoveSelf };
class Instant : public Action {
public:
    ActionPtr clone() const override;
    explicit Instant(InstantKind k, bool value = true) : Action(0), kind_(k), value_(value) {}
protected:
    void update(double) override;
    InstantKind kind_;
    bool value_;
};
struct Show { static ActionPtr create() { return make<Instant>(InstantKind::Show); } };
struct Hide { static ActionPtr create() { return make<Instant>(InstantKind::Hide); } };
struct FlipX { static ActionPtr create(bool f) { return make<Instant>(InstantKind::FlipX, f); } };
struct FlipY { static ActionPtr create(bool f) { return make<Instant>(InstantKind::FlipY, f); } };
struct RemoveSelf { static ActionPtr create() { return make<Instant>(InstantKind::RemoveSelf); } };

// --- Composites ---------------------------------------------------------------
class Sequence : public Action {
public:
    static ActionPtr create(std::vector<ActionPtr> steps);
    ActionPtr clone() const override;
    void start(Node* t) override;
    void stop() override;
protected:
    explicit Sequence(std::vector<ActionPtr> steps);
    void update(double) override {}
    double advance(double dt) override;
    std::vector<ActionPtr> steps_;
    size_t index_ = 0;
    bool stepStarted_ = false;
};

class Spawn : public Action {
public:
    static ActionPtr create(std::vector<ActionPtr> parts);
    ActionPtr clone() const override;
    void start(Node* t) override;
    void stop() override;
protected:
    explicit Spawn(std::vector<ActionPtr> parts);
    void update(double) override {}
    double advance(double dt) override;
    std::vector<ActionPtr> parts_;
};

class Repeat : public Action {
public:
    static ActionPtr create(const ActionPtr& inner, unsigned times);
    ActionPtr clone() const override;
    void start(Node* t) override;
    void stop() override;
protected:
    Repeat(ActionPtr inner, unsigned times);
    void update(double) override {}
    double advance(double dt) override;
    ActionPtr inner_;
    unsigned times_, round_ = 0;
};

// Never finishes. An inner action of no duration runs once a frame.
class RepeatForever : public Action {
public:
    static ActionPtr create(const ActionPtr& inner);
    ActionPtr clone() const override;
    void start(Node* t) override;
    void stop() override;
protected:
    explicit RepeatForever(ActionPtr inner) : Action(0), inner_(std::move(inner)) {}
    void update(double) override {}
    double advance(double dt) override;
    ActionPtr inner_;
};

}  // namespace engine
