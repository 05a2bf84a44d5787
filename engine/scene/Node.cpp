/*
 * Keeps the scene tree: a parent holds one reference to each child, while the child's link back to
 * its parent holds none. Adding a child or changing its order only marks the list dirty, and
 * getChildren sorts it when next asked. Transforms are worked out afresh by walking up the
 * parents, and nothing is cached. Actions, timers and listeners are kept by the Director's
 * services under the node's address, so removal and destruction both clear them there.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {
// Shared by all parents and never reset, so a child that is removed and added again gets a higher
// number and goes after its equals in order.
uint64_t arrivals = 0;
}

Node::~Node() {
    if (Director::alive()) {
        auto& d = director();
        d.actions().removeAllFor(this);
        d.scheduler().unscheduleAllFor(this);
        d.events().removeListenersFor(this);
    }
    // A child that someone else still holds outlives this node, so its parent link is cleared
    // before the release.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
}

Node* Node::addChild(Node* child, int localZOrder) { return addChild(child, localZOrder, child ? child->tag_ : 0); }

Node* Node::addChild(Node* child, int localZOrder, int tag) {
    // A null child, one that already has a parent, or the node itself is handed back unchanged, so
    // moving a child needs removeFromParent first.
    if (!child || child->parent_ || child == this) return child;
    child->retain();
    child->parent_ = this;
    child->z_ = localZOrder;
    child->tag_ = tag;
    child->arrival_ = ++arrivals;
    children_.push_back(child);
    dirtyOrder_ = true;
    return child;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Erasing keeps the others in their order, so the list need not be marked dirty.
    children_.erase(it);
    child->parent_ = nullptr;
    child->cleanup();
    if (Director::alive()) director().releaseLater(child);
    child->release();
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

void Node::sortChildren() const {
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->z_ != b->z_) return a->z_ < b->z_;
        return a->arrival_ < b->arrival_;
    });
    dirtyOrder_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    if (dirtyOrder_) sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Goes through the stored order without sorting, so among duplicate tags the winner may change
    // after a sort.
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    z_ = z;
    if (parent_) parent_->dirtyOrder_ = true;
}

Affine Node::nodeToParentTransform() const {
    return nodeToParent(position_, anchor_, contentSize_, scaleX_, scaleY_, rotation_);
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // concat applies its first argument first: own space to parent, then each ancestor up to the
    // root.
    for (const Node* p = parent_; p; p = p->parent_) t = concat(t, p->nodeToParentTransform());
    return t;
}

Affine Node::worldToNodeTransform() const { return invert(nodeToWorldTransform()); }
Vec2 Node::convertToNodeSpace(Vec2 world) const { return apply(worldToNodeTransform(), world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return apply(nodeToWorldTransform(), local); }

Rect Node::getBoundingBox() const {
    return apply(nodeToParentTransform(), Rect(0, 0, contentSize_.width, contentSize_.height));
}

Action* Node::runAction(const RefPtr<Action>& action) {
    if (!action) return nullptr;
    RefPtr<Action> a = action->target() ? action->clone() : action;
    return director().actions().add(this, a);
}

void Node::stopAllActions() { director().actions().removeAllFor(this); }
void Node::stopAction(Action* action) { director().actions().remove(action); }
size_t Node::runningActionCount() const { return director().actions().countFor(this); }

void Node::scheduleTimer(const TimerKey& key, std::function<void()> fn, double firstDelay, double interval,
                         unsigned times) {
    auto& d = director();
    d.scheduler().schedule(this, key, std::move(fn), d.loopTime(), firstDelay, interval, times);
}

void Node::unscheduleTimer(const TimerKey& key) { director().scheduler().unschedule(this, key); }
bool Node::isTimerScheduled(const TimerKey& key) const { return director().scheduler().isScheduled(this, key); }
void Node::unscheduleAll() { director().scheduler().unscheduleAllFor(this); }

void Node::pauseListeners() { listenersPaused_ = true; }
void Node::resumeListeners() { listenersPaused_ = false; }

bool Node::isRunning() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    auto& d = director();
    // root is never null, so a detached node gives false even when there is no outgoing scene.
    return root == d.getRunningScene() || root == d.getOutgoingScene();
}

void Node::cleanup() {
    if (Director::alive()) {
        auto& d = director();
        d.actions().removeAllFor(this);
        d.scheduler().unscheduleAllFor(this);
        d.events().removeListenersFor(this);
    }
    for (Node* c : children_) c->cleanup();
}

}  // namespace engine
