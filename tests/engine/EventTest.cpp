/*
 * Sends touches and keys straight to the event dispatcher and compares what the listeners heard,
 * in order. The fixture runs a scene with one layer, whose touch and key listeners append a short
 * text for every event to a shared list. Tests then disable, pause, remove or overrule those
 * listeners between the phases of a touch. No ticks are run, so all effects shown here come from
 * the calls themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {

struct EventTest : ::testing::Test {
    RefPtr<Scene> scene;
    // Owned by the scene, which the fixture holds until after the test.
    Layer* screen = nullptr;
    RefPtr<TouchAllAtOnceListener> touch;
    RefPtr<KeyboardListener> keys;
    std::vector<std::string> heard;

    void SetUp() override {
        director().reset();
        director().setView(std::make_unique<OffscreenView>(Size(1136, 640)));
        scene = Scene::create();
        screen = scene->addChild(make<Layer>());
        director().runWithScene(scene);
        touch = TouchAllAtOnceListener::create();
        touch->onTouchesBegan = [this](const Touches& t, Event*) { note("began", t); };
        touch->onTouchesMoved = [this](const Touches& t, Event*) { note("moved", t); };
        touch->onTouchesEnded = [this](const Touches& t, Event*) { note("ended", t); };
        touch->onTouchesCancelled = [this](const Touches& t, Event*) { note("cancelled", t); };
        director().events().addListener(touch, screen);
        keys = KeyboardListener::create();
        keys->onKeyPressed = [this](int k, Event*) { heard.push_back("down " + std::to_string(k)); };
        keys->onKeyReleased = [this](int k, Event*) { heard.push_back("up " + std::to_string(k)); };
        director().events().addListener(keys, screen);
    }
    void TearDown() override { director().reset(); }
    // Records the phase and the x of the first touch, cut to a whole number. The list of touches
    // must not be empty.
    void note(const char* what, const Touches& t) {
        heard.push_back(std::string(what) + " " + std::to_string(int(t[0]->getLocation().x)));
    }
    // All touches sent this way share id 0, so a Began without an Ended before it meets a touch
    // still in progress.
    void send(TouchPhase p, float x) { director().events().dispatchTouch(p, 0, {x, 0}); }
};

}  // namespace

TEST_F(EventTest, DisabledListenerHearsNothingButLaterPhasesArrive) {
    touch->setEnabled(false);
    send(TouchPhase::Began, 1);
    // Having missed the began doesn't shut the listener out of the rest of the touch.
    touch->setEnabled(true);
    send(TouchPhase::Moved, 2);
    send(TouchPhase::Ended, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"moved 2", "ended 3"}));
}

TEST_F(EventTest, PausedListenersStayPausedWhenEnabled) {
    screen->pauseListeners();
    touch->setEnabled(false);
    // Paused and enabled are separate states: enabling does not lift the pause, and only
    // resumeListeners does.
    touch->setEnabled(true);
    send(TouchPhase::Began, 1);
    director().events().dispatchKey(false, kKeyBack);
    EXPECT_TRUE(heard.empty());
    screen->resumeListeners();
    // What came during the pause is lost, not kept for later: "began 1" never appears.
    send(TouchPhase::Ended, 2);
    director().events().dispatchKey(false, kKeyBack);
    EXPECT_EQ(heard, (std::vector<std::string>{"ended 2", "up 6"}));
}

TEST_F(EventTest, ClaimingListenerOnTopTakesTheTouchEvenWhileScreenIsPaused) {
    // The higher order puts this node above the screen's own listener, so it is asked first.
    auto* menu = screen->addChild(Node::create(), 5);
    auto claim = TouchOneByOneListener::create();
    claim->ignorePause = true;
    claim->onTouchBegan = [this](Touch* t, Event*) {
        heard.push_back("claim");
        // The answer decides who gets the touch. At 5 it is claimed, and its end goes to the
        // claimer alone; at 50 it is declined and passes on to the screen.
        return t->getLocation().x < 10;
    };
    claim->onTouchEnded = [this](Touch*, Event*) { heard.push_back("claimed end"); };
    director().events().addListener(claim, menu);
    screen->pauseListeners();
    send(TouchPhase::Began, 5);
    send(TouchPhase::Ended, 5);
    screen->resumeListeners();
    send(TouchPhase::Began, 50);
    EXPECT_EQ(heard, (std::vector<std::string>{"claim", "claimed end", "claim", "began 50"}));
}

TEST_F(EventTest, RemovedNodeLosesItsListenersAndCancelEndsTouches) {
    send(TouchPhase::Began, 1);
    director().events().cancelAllTouches();
    EXPECT_EQ(heard, (std::vector<std::string>{"began 1", "cancelled 1"}));
    EXPECT_FALSE(director().events().touchInProgress());
    screen->removeFromParent();
    // Both listeners leave with their node at once, before any tick.
    EXPECT_EQ(director().events().listenerCount(), 0u);
}

TEST_F(EventTest, ListenerRemovingItselfInsideItsCallback) {
    touch->onTouchesBegan = [this](const Touches&, Event*) {
        heard.push_back("bye");
        // The lambda running here is stored in the listener it removes, so the listener must
        // survive until the call returns.
        director().events().removeListener(touch.get());
        touch = nullptr;  // the dispatcher keeps it alive through the call
    };
    send(TouchPhase::Began, 1);
    send(TouchPhase::Ended, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"bye"}));
}

TEST_F(EventTest, AClaimedTouchStaysWithItsClaimerOnceThatHasGone) {
    // The claimer's node goes inside its own began, or between began and end;
    // the rest of the touch must reach nobody (and touch no freed listener).
    for (bool insideBegan : {true, false}) {
        SCOPED_TRACE(insideBegan ? "removed inside began" : "removed before the end");
        heard.clear();
        Node* menu = screen->addChild(Node::create(), 5);
        auto claim = TouchOneByOneListener::create();
        claim->onTouchBegan = [this, menu, insideBegan](Touch*, Event*) {
            heard.push_back("claim");
            // menu is a bare pointer and stays valid until the removed nodes are released below.
            if (insideBegan) menu->removeFromParent();
            return true;
        };
        claim->onTouchEnded = [this](Touch*, Event*) { heard.push_back("claimed end"); };
        director().events().addListener(claim, menu);
        claim = nullptr;  // the dispatcher alone holds it, as for a menu
        send(TouchPhase::Began, 1);
        if (!insideBegan) menu->removeFromParent();
        // Lets go of the removed node now, so that the phases that follow meet a claimer that is
        // really gone.
        director().releaseRemoved();
        // The screen's listener is still there and would note "moved 2" and "ended 3" if the touch
        // fell back to it.
        send(TouchPhase::Moved, 2);
        send(TouchPhase::Ended, 3);
        EXPECT_EQ(heard, (std::vector<std::string>{"claim"}));
        // The end closes the touch even though its claimer is gone.
        EXPECT_FALSE(director().events().touchInProgress());
    }
}

TEST_F(EventTest, ANewTouchUnderAnIdInProgressCancelsTheOldOne) {
    // A release the platform lost must not leave the old touch hanging.
    send(TouchPhase::Began, 1);
    // The cancel reports the old touch where it last was, at 1, before the new one begins at 2.
    send(TouchPhase::Began, 2);
    send(TouchPhase::Ended, 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"began 1", "cancelled 1", "began 2", "ended 3"}));
}
