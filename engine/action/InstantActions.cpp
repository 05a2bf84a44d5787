/*
 * Carries out the actions of zero duration: the first step after start calls update once, through
 * Action::advance, and hands the whole dt back, so a sequence goes on within the same frame.
 */
#include "engine/action/Action.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

ActionPtr CallFunc::create(std::function<void()> fn) { return ActionPtr(new CallFunc(std::move(fn))); }
ActionPtr CallFunc::clone() const { return tagged(new CallFunc(fn_)); }

void CallFunc::update(double) {
    if (!fn_) return;
    // Lives until fn_ returns or throws, so it spans the whole callback.
    Director::CallbackScope scope;
    fn_();
}

ActionPtr Instant::clone() const { return tagged(make<Instant>(kind_, value_)); }

void Instant::update(double) {
    switch (kind_) {
    case InstantKind::Show: target_->setVisible(true); break;
    case InstantKind::Hide: target_->setVisible(false); break;
    case InstantKind::FlipX:
        // On a target that is no Sprite the flip does nothing, yet the action still finishes.
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedX(value_);
        break;
    case InstantKind::FlipY:
        if (auto* s = dynamic_cast<Sprite*>(target_)) s->setFlippedY(value_);
        break;
    case InstantKind::RemoveSelf: target_->removeFromParent(); break;
    }
}

}  // namespace engine
