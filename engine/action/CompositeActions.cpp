#include <algorithm>

#include "engine/action/Action.h"

namespace engine {

namespace {

// Fresh copies, so that one action given twice, or still running elsewhere,
// never has two runs fighting over its state.
std::vector<ActionPtr> copies(const std::vector<ActionPtr>& actions) {
    std::vector<ActionPtr> out;
    out.reserve(actions.size());
    for (const auto& a : actions)
        if (a) out.push_back(a->clone());
    return out;
}

double sum(const std::vector<ActionPtr>& actions) {
    double d = 0;
    for (const auto& a : actions)
        if (a) d += a->duration();
    return d;
}

double longest(const std::vector<ActionPtr>& actions) {
    double d = 0;
    for (const auto& a : actions)
        if (a) d = std::max(d, a->duration());
    return d;
}

// An inner action this short takes no time: a repeat runs it once a frame.
constexpr double kNoTime = 1e-9;

}  // namespace

// After each part's step the composite looks at its own done flag: a part may
// have run game code that stopped this action (stopping a node's actions, or
// removing the node), and then nothing further may run.

// Sequence -------------------------------------------------------------------
ActionPtr Sequence::create(std::vector<ActionPtr> steps) { return ActionPtr(new Sequence(copies(steps))); }
Sequence::Sequence(std::vector<ActionPtr> steps) : Action(sum(steps)), steps_(std::move(steps)) {}
ActionPtr Sequence::clone() const { return tagged(new Sequence(copies(steps_))); }

void Sequence::start(Node* t) {
    Action::start(t);
    index_ = 0;
    stepStarted_ = false;
}

void Sequence::stop() {
    Action::stop();
    for (auto& s : steps_) s->stop();
}

double Sequence::advance(double dt) {
    double left = dt;
    while (index_ < steps_.size()) {
        Action* s = steps_[index_].get();
        // Started when reached, so a to-step reads the node as the previous
        // step left it.
        if (!stepStarted_) {
            s->start(target_);
            stepStarted_ = true;
        }
        left = s->step(left);
        if (done_) return 0;
        if (left < 0) return -1;
        ++index_;
        stepStarted_ = false;
    }
    done_ = true;
    return left;
}

// Spawn ----------------------------------------------------------------------
ActionPtr Spawn::create(std::vector<ActionPtr> parts) { return ActionPtr(new Spawn(copies(parts))); }
Spawn::Spawn(std::vector<ActionPtr> parts) : Action(longest(parts)), parts_(std::move(parts)) {}
ActionPtr Spawn::clone() const { return tagged(new Spawn(copies(parts_))); }

void Spawn::start(Node* t) {
    Action::start(t);
    for (auto& p : parts_) p->start(t);
}

void Spawn::stop() {
    Action::stop();
    for (auto& p : parts_) p->stop();
}

double Spawn::advance(double dt) {
    // Parts that end in this frame hand back less the longer they are; the
    // spawn ends with its longest part.
    double left = dt;
    bool running = false;
    for (auto& p : parts_) {
        if (p->isDone()) continue;
        double l = p->step(dt);
        if (done_) return 0;
        if (l < 0)
            running = true;
        else
            left = std::min(left, l);
    }
    if (running) return -1;
    done_ = true;
    return left;
}

// Repeat ---------------------------------------------------------------------
ActionPtr Repeat::create(const ActionPtr& inner, unsigned times) {
    return ActionPtr(new Repeat(inner ? inner->clone() : DelayTime::create(0), times));
}
Repeat::Repeat(ActionPtr inner, unsigned times)
    : Action(inner->duration() * times), inner_(std::move(inner)), times_(times) {}
ActionPtr Repeat::clone() const { return tagged(new Repeat(inner_->clone(), times_)); }

void Repeat::start(Node* t) {
    Action::start(t);
    round_ = 0;
    if (times_ > 0) inner_->start(t);
}

void Repeat::stop() {
    Action::stop();
    inner_->stop();
}

double Repeat::advance(double dt) {
    double left = dt;
    while (round_ < times_) {
        left = inner_->step(left);
        if (done_) return 0;
        if (left < 0) return -1;
        // The next round starts where this one ended, reading the node afresh.
        if (++round_ < times_) inner_->start(target_);
    }
    done_ = true;
    return left;
}

// RepeatForever --------------------------------------------------------------
ActionPtr RepeatForever::create(const ActionPtr& inner) {
    return ActionPtr(new RepeatForever(inner ? inner->clone() : DelayTime::create(0)));
}
ActionPtr RepeatForever::clone() const { return tagged(new RepeatForever(inner_->clone())); }

void RepeatForever::start(Node* t) {
    Action::start(t);
    inner_->start(t);
}

void RepeatForever::stop() {
    Action::stop();
    inner_->stop();
}

double RepeatForever::advance(double dt) {
    double left = dt;
    for (;;) {
        left = inner_->step(left);
        if (done_) return 0;
        if (left < 0) return -1;
        inner_->start(target_);
        if (inner_->duration() < kNoTime) return -1;
    }
}

}  // namespace engine
