/*
 * Steps the director frame by frame and checks when a scene switch takes effect, how long the
 * outgoing scene lives, and how much time a tick counts. A test builds scenes around a layer that
 * counts its living instances, plants a lambda to be called by a timer or an action, runs some
 * ticks, and then compares the running scene's title, the living count and sometimes the trace.
 * The director is one shared object, so the fixture resets it before and after every test. The
 * fixed step and the view are set after a reset, not before it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/Trace.h"
#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The counter is shared by all tests. Expecting an exact number holds only because the reset in
// TearDown releases the scenes of the test before.
class Screen : public Layer {
public:
    static int alive;
    Screen() { ++alive; }
    ~Screen() override { --alive; }
    std::function<void()> onTimer;
    // A timer is scheduled with a pointer to a member function, so this fixed method passes the
    // call on to whatever the test has put in onTimer. Calling an empty std::function would throw.
    void Fire() {
        if (onTimer) onTimer();
    }
};
int Screen::alive = 0;

struct DirectorTest : ::testing::Test {
    std::vector<std::string> trace;
    void SetUp() override {
        director().reset();
        director().setFixedStep(1.0 / 60);
        director().setView(std::make_unique<OffscreenView>(Size(1136, 640)));
        // The time in front of a line is the loop time here, so its width can vary and the cut is
        // made at the first space. Were there no space, npos + 1 wraps to 0 and the line stays
        // whole.
        Trace::get().open([this](const std::string& l) { trace.push_back(l.substr(l.find(' ') + 1)); },
                          [] { return director().loopTime(); });
    }
    void TearDown() override {
        director().reset();
        Trace::get().close();
    }
    // The name given to the screen is what the tests read back as the scene's title. The pointer
    // handed out through screen owns nothing and is valid only while the scene lives.
    RefPtr<Scene> sceneWith(const char* name, Screen** screen = nullptr) {
        auto scene = Scene::create();
        auto s = make<Screen>();
        s->setName(name);
        s->init();
        scene->addChild(s);
        if (screen) *screen = s.get();
        return scene;
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest tick, so a product just under a whole number doesn't
        // lose a frame: 0.25 s gives int(15.5), which is 15 ticks.
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) director().tick(1.0 / 60);
    }
};

}  // namespace

TEST_F(DirectorTest, SwitchFromInsideACallbackTakesEffectAfterItAndFades) {
    Screen* first = nullptr;
    director().runWithScene(sceneWith("First", &first));
    bool sawSwitchInside = false;
    first->onTimer = [&] {
        director().replaceScene(sceneWith("Second"), 0.5);
        // Still the old scene inside the callback; the switch is pending.
        sawSwitchInside = director().getRunningScene()->title() == "First" && director().isSwitching();
    };
    first->scheduleOnce(&Screen::Fire, 1.0);
    // The timer fires within these 60 ticks, and the pending switch is carried out before run
    // returns.
    run(1.0);
    EXPECT_TRUE(sawSwitchInside);
    EXPECT_EQ(director().getRunningScene()->title(), "Second");
    // Both screens are alive while the fade runs; the first one goes when its 0.5 s are over.
    EXPECT_EQ(Screen::alive, 2);
    run(0.5);
    EXPECT_FALSE(director().isSwitching());
    EXPECT_EQ(Screen::alive, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"scene run First", "scene replace Second fade 0.5",
                                               "scene destroyed First"}));
}

TEST_F(DirectorTest, OutgoingSceneKeepsRunningThroughTheFadeButHearsNothing) {
    Screen* first = nullptr;
    director().runWithScene(sceneWith("First", &first));
    int touches = 0;
    auto listener = TouchAllAtOnceListener::create();
    listener->onTouchesBegan = [&](const Touches&, Event*) { ++touches; };
    director().events().addListener(listener, first);
    auto* sprite = first->addChild(Sprite::create("none.png"));
    sprite->runAction(MoveBy::create(1.0, {60, 0}));
    // One touch before the switch proves that the listener works, so the unchanged count
    // afterwards means something.
    director().events().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    director().events().dispatchTouch(TouchPhase::Ended, 0, {1, 1});
    EXPECT_EQ(touches, 1);

    director().replaceScene(sceneWith("Second"), 0.5);
    // No tick has passed since the switch, yet the outgoing scene already hears nothing.
    director().events().dispatchTouch(TouchPhase::Began, 0, {1, 1});
    run(0.25);
    EXPECT_EQ(touches, 1);
    EXPECT_NEAR(sprite->getPosition().x, 15, 1e-3);  // a quarter of the move
    // 15 ticks are 0.25 s, half of the 0.5 s fade.
    EXPECT_NEAR(director().fadeProgress(), 0.5, 1e-9);
}

TEST_F(DirectorTest, ActionMayRemoveItsNodeAndSwitchScenes) {
    Screen* first = nullptr;
    director().runWithScene(sceneWith("First", &first));
    auto* s = first->addChild(Sprite::create("none.png"));
    // The callback takes away the node whose sequence is just being stepped. The MoveBy after it
    // must not start on that node.
    s->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([s] {
                                       s->removeFromParent();
                                       director().replaceScene(Scene::create(), 0.5);
                                   }),
                                   MoveBy::create(1, {10, 0})}));
    s->runAction(RepeatForever::create(RotateBy::create(0.2, 90)));
    run(0.2);
    // The endless rotation has gone with its node, although the old scene is still fading.
    EXPECT_EQ(director().actions().size(), 0u);
    run(1);
    // The new scene has no Screen in it, so the count drops to zero once the fade has ended.
    EXPECT_EQ(Screen::alive, 0);
}

TEST_F(DirectorTest, ReplaceWithoutARunningSceneRunsIt) {
    // With no scene to fade out, the 0.5 s are ignored and the scene runs at once.
    director().replaceScene(sceneWith("Only"), 0.5);
    EXPECT_EQ(director().getRunningScene()->title(), "Only");
    EXPECT_FALSE(director().isSwitching());
}

TEST_F(DirectorTest, FirstSceneAlreadyPendingWins) {
    {
        // While this scope is open the director behaves as inside a callback: both requests wait,
        // and the closing brace lets the first one through.
        Director::CallbackScope scope;
        director().runWithScene(sceneWith("First"));
        director().runWithScene(sceneWith("Second"));
    }
    ASSERT_NE(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getRunningScene()->title(), "First");
}

TEST_F(DirectorTest, ResetFromInsideACallbackLeavesSwitchesWorking) {
    for (bool fromTimer : {false, true}) {
        SCOPED_TRACE(fromTimer ? "from a timer" : "from an action");
        // The reset at the end of a round drops the step and the view, so the next round sets them
        // again.
        director().setFixedStep(1.0 / 60);
        director().setView(std::make_unique<OffscreenView>(Size(1136, 640)));
        Screen* first = nullptr;
        director().runWithScene(sceneWith("First", &first));
        auto* s = first->addChild(Sprite::create("none.png"));
        // A second action on the same sprite, so that more than the calling action is under way
        // when the reset comes.
        s->runAction(RepeatForever::create(RotateBy::create(0.2, 90)));
        if (fromTimer) {
            first->onTimer = [] { director().reset(); };
            first->scheduleOnce(&Screen::Fire, 0.1);
        } else {
            s->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([] { director().reset(); }),
                                           MoveBy::create(1, {10, 0})}));
        }
        // The reset comes at about 0.1 s; the remaining ticks run on a director without a scene.
        // first and s point to destroyed nodes from then on, until first is set anew below.
        run(0.2);
        EXPECT_EQ(Screen::alive, 0);
        EXPECT_EQ(director().actions().size(), 0u);

        // Started afresh: a switch requested inside a callback still waits for it.
        director().setFixedStep(1.0 / 60);
        director().setView(std::make_unique<OffscreenView>(Size(1136, 640)));
        director().runWithScene(sceneWith("Again", &first));
        ASSERT_NE(director().getRunningScene(), nullptr);
        bool pendingInside = false;
        first->onTimer = [&] {
            // A fade of 0 still waits for the callback to return, so "Again" is the title read on
            // the next line.
            director().replaceScene(sceneWith("Next"), 0);
            pendingInside = director().getRunningScene()->title() == "Again";
        };
        first->scheduleOnce(&Screen::Fire, 0.1);
        run(0.2);
        EXPECT_TRUE(pendingInside);
        EXPECT_EQ(director().getRunningScene()->title(), "Next");
        director().reset();
    }
}

TEST_F(DirectorTest, DesktopFrameTimeIsClampedToATenthAndNeverGoesBack) {
    // Without a fixed step each tick is the measured time since the last frame:
    // a stall moves the game on by 0.1 s at most, and a clock that steps back
    // moves nothing.
    director().setFixedStep(0);
    Screen* screen = nullptr;
    director().runWithScene(sceneWith("Desktop", &screen));
    auto* s = screen->addChild(Sprite::create("none.png"));
    s->runAction(MoveBy::create(1, {100, 0}));
    int fired = 0;
    screen->onTimer = [&] { ++fired; };
    screen->scheduleOnce(&Screen::Fire, 0.15);
    // One tick and the totals expected after it. The sprite moves 100 in a second, so 0.1 s adds
    // 10 and 0.02 s adds 2, while a negative time adds 0. The timer set to 0.15 stays silent at
    // 0.12 and fires at 0.22, and once only.
    struct Step {
        double dt;
        float x;
        double loopTime;
        int fired;
    };
    const Step steps[] = {
        {0.5, 10, 0.1, 0},     // a stall
        {-0.3, 10, 0.1, 0},    // time going back
        {0.02, 12, 0.12, 0},   // an ordinary frame
        {3.0, 22, 0.22, 1},    // back from the background
        {-1e9, 22, 0.22, 1},
        {1e9, 32, 0.32, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("tick " + std::to_string(step.dt));
        director().tick(step.dt);
        EXPECT_NEAR(s->getPosition().x, step.x, 1e-3);
        EXPECT_NEAR(director().loopTime(), step.loopTime, 1e-9);
        EXPECT_EQ(fired, step.fired);
    }
}
