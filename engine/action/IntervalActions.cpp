/*
 * Moves a node's position, scale, rotation, opacity and colour over time. Action::advance turns
 * elapsed time into a progress p and calls update, which writes to the target. To-actions blend
 * from a value read in start and overwrite what the node has, while by-actions read the node each
 * frame and add only their outstanding share, so several can run on one node at once. Start must
 * come before the first update, as it sets the target and resets this state.
 */
#include <cmath>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

float lerp(float from, float to, double p) {
    return p >= 1 ? to : float(from + (double(to) - from) * p);
}

// Rounds to the nearest byte: 255 to 128 at p = 0.5 gives 191.5, stored as 192. For p from 0 to 1
// the result stays between the two ends, so the cast can't wrap.
uint8_t lerpByte(uint8_t from, uint8_t to, double p) {
    return p >= 1 ? to : uint8_t(std::lround(from + (double(to) - from) * p));
}

// Adds to value the part of a by-change that is due by now (due) and not yet
// added. Counting what really went into the float, not what was meant to,
// keeps rounding from piling up: the node ends at exactly start + change, and
// a change and its opposite bring it back exactly. The rounding to float is
// the point, so it goes through memory: GCC 12's vectoriser would otherwise
// fold the widening of the rounded value away and count what was meant.
float addShare(float value, double due, double& added) {
    volatile float rounded = float(double(value) + (due - added));
    const float next = rounded;
    // What rounding swallowed stays due. At value 16777216 a due of 1 leaves the float unchanged
    // and added at 0; when due reaches 2 the value becomes 16777218 and added 2.
    added += double(next) - double(value);
    return next;
}

}  // namespace

// MoveTo ---------------------------------------------------------------------
ActionPtr MoveTo::create(double d, Vec2 to) { return ActionPtr(new MoveTo(d, to)); }
// Clones take the settings and the tag, not the progress or the start value. A clone does nothing
// until it is started.
ActionPtr MoveTo::clone() const { return tagged(new MoveTo(duration_, to_)); }
// A repeat calls this every round, so from the second round on from_ is normally already to_ and
// the node stands still.
void MoveTo::start(Node* t) {
    Action::start(t);
    from_ = t->getPosition();
}
void MoveTo::update(double p) { target_->setPosition(lerp(from_.x, to_.x, p), lerp(from_.y, to_.y, p)); }

// MoveBy ---------------------------------------------------------------------
ActionPtr MoveBy::create(double d, Vec2 by) { return ActionPtr(new MoveBy(d, by)); }
ActionPtr MoveBy::clone() const { return tagged(new MoveBy(duration_, by_)); }
void MoveBy::start(Node* t) {
    Action::start(t);
    // Needed for each new round: with 20 still counted from the last one, a move by 20 at p = 0.1
    // would add 2 - 20 and throw the node back by 18.
    addedX_ = addedY_ = 0;
}
void MoveBy::update(double p) {
    Vec2 pos = target_->getPosition();
    target_->setPosition(addShare(pos.x, by_.x * p, addedX_), addShare(pos.y, by_.y * p, addedY_));
}

// JumpBy / JumpTo ------------------------------------------------------------
namespace {
// Height above the straight path after progress p: `jumps` parabolic arcs.
double arc(double p, float height, int jumps) {
    // No jumps means a plain straight move. The arc is exactly 0 at the end, so it leaves nothing
    // behind in the final position.
    if (jumps <= 0 || p >= 1) return 0;
    // f is the progress within the current jump. With 2 jumps of height 40, p = 0.125 gives f =
    // 0.25 and a height of 30, p = 0.25 the peak of 40, and p = 0.5 is back at 0.
    double f = std::fmod(p * jumps, 1.0);
    return height * 4 * f * (1 - f);
}
}  // namespace

ActionPtr JumpBy::create(double d, Vec2 by, float height, int jumps) {
    return ActionPtr(new JumpBy(d, by, height, jumps));
}
ActionPtr JumpBy::clone() const { return tagged(new JumpBy(duration_, by_, height_, jumps_)); }
void JumpBy::start(Node* t) {
    Action::start(t);
    addedX_ = addedY_ = 0;
}
void JumpBy::update(double p) {
    Vec2 pos = target_->getPosition();
    // The arc is part of what is due, so on the way down the y share can be negative and takes
    // back height added earlier.
    target_->setPosition(addShare(pos.x, by_.x * p, addedX_),
                         addShare(pos.y, by_.y * p + arc(p, height_, jumps_), addedY_));
}

ActionPtr JumpTo::create(double d, Vec2 to, float height, int jumps) {
    return ActionPtr(new JumpTo(d, to, height, jumps));
}
ActionPtr JumpTo::clone() const { return tagged(new JumpTo(duration_, to_, height_, jumps_)); }
void JumpTo::start(Node* t) {
    JumpBy::start(t);
    from_ = t->getPosition();
}
// Works from from_ rather than the node's present position, so a move made by another action
// during the jump is overwritten.
void JumpTo::update(double p) {
    target_->setPosition(lerp(from_.x, to_.x, p), float(lerp(from_.y, to_.y, p) + arc(p, height_, jumps_)));
}

// ScaleTo / ScaleBy ----------------------------------------------------------
ActionPtr ScaleTo::create(double d, float s) { return ActionPtr(new ScaleTo(d, s, s)); }
ActionPtr ScaleTo::create(double d, float sx, float sy) { return ActionPtr(new ScaleTo(d, sx, sy)); }
ActionPtr ScaleTo::clone() const { return tagged(new ScaleTo(duration_, toX_, toY_)); }
void ScaleTo::start(Node* t) {
    Action::start(t);
    fromX_ = t->getScaleX();
    fromY_ = t->getScaleY();
}
void ScaleTo::update(double p) { target_->setScale(lerp(fromX_, toX_, p), lerp(fromY_, toY_, p)); }

ActionPtr ScaleBy::create(double d, float s) { return ActionPtr(new ScaleBy(d, s, s)); }
ActionPtr ScaleBy::create(double d, float sx, float sy) { return ActionPtr(new ScaleBy(d, sx, sy)); }
ActionPtr ScaleBy::clone() const { return tagged(new ScaleBy(duration_, byX_, byY_)); }
void ScaleBy::start(Node* t) {
    Action::start(t);
    fromX_ = t->getScaleX();
    fromY_ = t->getScaleY();
    addedX_ = addedY_ = 0;
}
void ScaleBy::update(double p) {
    // Start scale 2 with factor 1.5 makes a change of 1: 2.5 at half time, 3 at the end. A start
    // scale of 0 gives no change, whatever the factor.
    float sx = addShare(target_->getScaleX(), double(fromX_) * (double(byX_) - 1) * p, addedX_);
    float sy = addShare(target_->getScaleY(), double(fromY_) * (double(byY_) - 1) * p, addedY_);
    target_->setScale(sx, sy);
}

// RotateTo / RotateBy --------------------------------------------------------
ActionPtr RotateTo::create(double d, float degrees) { return ActionPtr(new RotateTo(d, degrees)); }
ActionPtr RotateTo::clone() const { return tagged(new RotateTo(duration_, to_)); }
void RotateTo::start(Node* t) {
    Action::start(t);
    from_ = t->getRotation();
}
// Blends the plain numbers and doesn't look for the shorter way round: from 350 to 10 turns back
// through 340 degrees.
void RotateTo::update(double p) { target_->setRotation(lerp(from_, to_, p)); }

ActionPtr RotateBy::create(double d, float degrees) { return ActionPtr(new RotateBy(d, degrees)); }
ActionPtr RotateBy::clone() const { return tagged(new RotateBy(duration_, by_)); }
void RotateBy::start(Node* t) {
    Action::start(t);
    added_ = 0;
}
void RotateBy::update(double p) { target_->setRotation(addShare(target_->getRotation(), by_ * p, added_)); }

// FadeTo / TintTo ------------------------------------------------------------
ActionPtr FadeTo::create(double d, uint8_t opacity) { return ActionPtr(new FadeTo(d, opacity)); }
ActionPtr FadeTo::clone() const { return tagged(new FadeTo(duration_, to_)); }
void FadeTo::start(Node* t) {
    Action::start(t);
    from_ = t->getOpacity();
}
void FadeTo::update(double p) { target_->setOpacity(lerpByte(from_, to_, p)); }

ActionPtr TintTo::create(double d, uint8_t r, uint8_t g, uint8_t b) { return ActionPtr(new TintTo(d, r, g, b)); }
ActionPtr TintTo::clone() const { return tagged(new TintTo(duration_, to_[0], to_[1], to_[2])); }
void TintTo::start(Node* t) {
    Action::start(t);
    Color3 c = t->getColor();
    from_[0] = c.r;
    from_[1] = c.g;
    from_[2] = c.b;
}
void TintTo::update(double p) {
    target_->setColor({lerpByte(from_[0], to_[0], p), lerpByte(from_[1], to_[1], p), lerpByte(from_[2], to_[2], p)});
}

// DelayTime ------------------------------------------------------------------
ActionPtr DelayTime::create(double d) { return ActionPtr(new DelayTime(d)); }
// Action::advance does the counting: a 0.1 s delay with 0.09 s elapsed, stepped by 0.02, hands
// 0.01 s on to the next step.
ActionPtr DelayTime::clone() const { return tagged(new DelayTime(duration_)); }

}  // namespace engine
