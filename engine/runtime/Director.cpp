/*
 * Steps the game frame by frame and hands scenes on from one slot to the next. A requested scene
 * sits in pending_ until no callback is open (depth_ is 0); applyPending then makes it running_
 * and the old one outgoing_. When the fade is over, finishFade cleans the old scene up and parks
 * it in graveyard_, which tick empties last, so nodes dropped during a frame outlive its
 * callbacks.
 */
#include "engine/runtime/Director.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/scene/Particles.h"

namespace engine {

namespace {
bool directorAlive = false;
constexpr double kEpsilon = 1e-9;

std::string seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}
}  // namespace

Director& Director::get() {
    static Director d;
    directorAlive = true;
    return d;
}

bool Director::alive() { return directorAlive; }

// The flag falls after reset, so cleanup code asking alive() still hears true; the members are
// destroyed later, when it answers false.
Director::~Director() {
    reset();
    directorAlive = false;
}

void Director::reset() {
    for (Scene* s : {running_.get(), outgoing_.get(), pending_.get()})
        if (s) s->cleanup();
    running_ = outgoing_ = pending_ = nullptr;
    graveyard_.clear();
    actions_.clear();
    scheduler_.clear();
    events_.clear();
    textures_.clear();
    textures_.setDecodeAhead(false);
    audio_.reset();
    settings_.clear();
    view_.reset();
    displayStats_ = false;
    animating_ = true;
    animationInterval_ = 1.0 / 60;
    fixedStep_ = 0;
    loopTime_ = 0;
    frames_ = 0;
    // depth_ stays: a reset made inside a callback is still inside it, and the
    // scope's end must find the count it left.
}

void Director::setView(std::unique_ptr<View> v) { view_ = std::move(v); }

Size Director::getWinSize() const { return view_ ? view_->frameSize() : Size(); }

void Director::runWithScene(const RefPtr<Scene>& scene) {
    // A first scene already pending wins, as any switch does.
    if (running_ || pending_) {
        replaceScene(scene, 0);
        return;
    }
    pending_ = scene;
    pendingFade_ = 0;
    if (depth_ == 0) applyPending();
}

void Director::replaceScene(const RefPtr<Scene>& scene, double fadeSeconds) {
    if (!scene) return;
    if (pending_) {
        log("scene", "replace with " + scene->title() + " dropped: a switch is pending");
        return;
    }
    pending_ = scene;
    pendingFade_ = fadeSeconds;
    if (depth_ == 0) applyPending();
}

double Director::fadeProgress() const {
    // A fade of 0.5 s begun at 2.0 gives 0.2 at loop time 2.1.
    if (!outgoing_ || fadeSeconds_ <= 0) return 1;
    return std::clamp((loopTime_ - fadeStart_) / fadeSeconds_, 0.0, 1.0);
}

void Director::leaveCallback() {
    if (--depth_ == 0) applyPending();
}

void Director::applyPending() {
    if (!pending_) return;
    RefPtr<Scene> next = pending_;
    pending_ = nullptr;
    // With nothing to fade from, the scene starts at once and pendingFade_ goes unused.
    if (!running_) {
        running_ = next;
        trace("scene run " + next->title());
        return;
    }
    // There is one outgoing slot: a switch in mid-fade ends the earlier fade now, and the scene
    // that was fading in becomes the outgoing one.
    if (outgoing_) finishFade();
    outgoing_ = running_;
    running_ = next;
    fadeStart_ = loopTime_;
    fadeSeconds_ = pendingFade_;
    trace("scene replace " + next->title() + " fade " + seconds(fadeSeconds_));
    if (fadeSeconds_ <= 0) finishFade();
}

// Needs outgoing_ set. The slot is emptied before cleanup.
void Director::finishFade() {
    RefPtr<Scene> old = outgoing_;
    outgoing_ = nullptr;
    trace("scene destroyed " + old->title());
    old->cleanup();
    graveyard_.push_back(old);
}

void Director::tick(double dt) {
    if (fixedStep_ > 0) {
        ++frames_;
        double t = double(frames_) * fixedStep_;
        // Taken before loopTime_ moves on, so the actions' steps follow the computed time.
        dt = t - loopTime_;
        loopTime_ = t;
    } else {
        // A stall of 3 s counts as 0.1 s, a negative step as 0.
        dt = std::clamp(dt, 0.0, kMaxStep);
        ++frames_;
        loopTime_ += dt;
    }
    actions_.update(dt);
    // Indexed, with the size read anew: an update that adds a system may reallocate the vector.
    for (size_t i = 0; i < particles_.size(); ++i) particles_[i]->update(float(dt));
    scheduler_.update(loopTime_);
    if (outgoing_ && loopTime_ >= fadeStart_ + fadeSeconds_ - kEpsilon) finishFade();
    releaseRemoved();
}

void Director::removeParticleSystem(ParticleSystem* p) { std::erase(particles_, p); }

}  // namespace engine
