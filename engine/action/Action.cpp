#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Floating sums of frame times miss exact ends by a little; due "to within 1e-9".
constexpr double kDueSlack = 1e-9;
}  // namespace

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    done_ = false;
    started_ = true;
}

double Action::step(double dt) {
    // A stopped or finished action does nothing; the action manager keeps it
    // alive through its own callbacks.
    if (done_ || !started_) return dt;
    return advance(dt);
}

double Action::advance(double dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kDueSlack) {
        done_ = true;
        update(1);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(elapsed_ / duration_);
    return -1;
}

}  // namespace engine
