#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"

namespace engine {

ActionPtr Animate::create(std::vector<std::string> frames, double delayPerFrame, unsigned loops) {
    return ActionPtr(new Animate(std::move(frames), delayPerFrame, loops));
}

Animate::Animate(std::vector<std::string> f, double delay, unsigned loops)
    : Action(double(f.size()) * delay * loops), frames_(std::move(f)), delay_(delay), loops_(loops) {}

ActionPtr Animate::clone() const { return tagged(new Animate(frames_, delay_, loops_)); }

void Animate::start(Node* t) {
    Action::start(t);
    shown_ = -1;
}

void Animate::update(double p) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || frames_.empty() || loops_ == 0) return;
    // Frame k of the whole run is due at k × delay (to within 1e-9); the end
    // shows the last frame, and it stays.
    int count = int(frames_.size() * loops_);
    int k = p >= 1 ? count - 1 : int(std::floor((elapsed_ + 1e-9) / delay_));
    k = std::min(std::max(k, 0), count - 1);
    if (k == shown_) return;
    shown_ = k;
    sprite->setTexture(frames_[size_t(k) % frames_.size()]);
}

}  // namespace engine
