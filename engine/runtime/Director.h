#pragma once
// The frame loop and everything it owns. One frame runs, in order: the input
// that arrived before it (the platform dispatches it), the actions in the order
// they were started, the particle systems, the timers in the order they are
// due, the end of a finished cross-fade, then the release of nodes removed
// meanwhile.
//
// Scene switches: a request made inside a callback takes effect as soon as that
// callback has returned; from then the new scene runs and the 0.5 s cross-fade
// runs, the outgoing scene going on with its actions and timers until it ends.
// From the request until the fade ends no touch or key reaches either scene.
#include <memory>
#include <vector>

#include "engine/runtime/ActionManager.h"
#include "engine/runtime/Audio.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Fonts.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Settings.h"
#include "engine/runtime/TextureCache.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

namespace engine {

class ParticleSystem;

class Director {
public:
    static Director& get();

    // ===================================================================
    // The game's calls: what screens and app/ use.
    // ===================================================================

    // Window and loop ----------------------------------------------------
    Size getWinSize() const;
    View* getView() const { return view_.get(); }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool displayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    // Going to the background stops the loop; no updates run until it starts.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Scenes --------------------------------------------------------------
    void runWithScene(const RefPtr<Scene>& scene);
    void replaceScene(const RefPtr<Scene>& scene, double fadeSeconds);
    Scene* getRunningScene() const { return running_.get(); }
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    // True from a switch request until its cross-fade has ended.
    bool isSwitching() const { return pending_ || outgoing_; }
    // 0..1 through the running cross-fade; 1 when none runs.
    double fadeProgress() const;

    // Services ------------------------------------------------------------
    EventDispatcher& events() { return events_; }
    Settings& settings() { return settings_; }
    Audio& audio() { return audio_; }

    // ===================================================================
    // The platform's calls: the desktop loop, the headless runner, tests.
    // ===================================================================

    // False once the process has begun tearing the director down.
    static bool alive();
    ~Director();
    // Drops every scene, node, action, timer, listener and cached asset, and
    // starts the loop time from zero (tests and the runner's start).
    void reset();
    void setView(std::unique_ptr<View> v);

    // With a fixed step, the loop time is frames × step, computed, never summed;
    // otherwise each tick adds its dt, at most kMaxStep.
    void setFixedStep(double step) { fixedStep_ = step; }
    void tick(double dt);
    double loopTime() const { return loopTime_; }
    uint64_t frameCount() const { return frames_; }
    static constexpr double kMaxStep = 0.1;

    // Wraps every callback into game code (the engine's own dispatch uses it
    // too); a switch requested inside takes effect when the outermost scope
    // ends.
    struct CallbackScope {
        CallbackScope() { ++Director::get().depth_; }
        ~CallbackScope() { Director::get().leaveCallback(); }
    };

    // ===================================================================
    // Engine internals: nodes, actions and particles call these; screens
    // never do.
    // ===================================================================

    // Nodes removed from the tree wait here for the end of the frame.
    void releaseLater(Node* node) { graveyard_.emplace_back(node); }
    void releaseRemoved() { graveyard_.clear(); }
    void addParticleSystem(ParticleSystem* p) { particles_.push_back(p); }
    void removeParticleSystem(ParticleSystem* p);

    ActionManager& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    TextureCache& textures() { return textures_; }
    Fonts& fonts() { return fonts_; }

private:
    Director() = default;
    void leaveCallback();
    void applyPending();
    void finishFade();

    std::unique_ptr<View> view_;
    RefPtr<Scene> running_, outgoing_, pending_;
    double pendingFade_ = 0, fadeStart_ = 0, fadeSeconds_ = 0;
    bool displayStats_ = false, animating_ = true;
    double animationInterval_ = 1.0 / 60;
    double fixedStep_ = 0, loopTime_ = 0;
    uint64_t frames_ = 0;
    int depth_ = 0;
    std::vector<RefPtr<Node>> graveyard_;
    std::vector<ParticleSystem*> particles_;
    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
    TextureCache textures_;
    Fonts fonts_;
    Settings settings_;
    Audio audio_;
};

inline Director& director() { return Director::get(); }

}  // namespace engine
