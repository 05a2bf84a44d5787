/*
 * Drives node timers by ticking the director a sixtieth of a second at a time and compares when
 * each call happened with when it was due. The recording node notes a letter and the loop time per
 * call, so both order and timing can be read back from one list. Every test starts from a director
 * reset by the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Director.h"

using namespace engine;

namespace {

// A node that records when each of its functions runs.
class Clocked : public Node {
public:
    std::vector<std::pair<char, double>> calls;
    void A() { calls.push_back({'A', director().loopTime()}); }
    void B() { calls.push_back({'B', director().loopTime()}); }
    void Again() {
        calls.push_back({'R', director().loopTime()});
        // Counts the whole list, not only R: the call at 0.25 books one for 0.75, which finds two
        // entries and books no more.
        if (calls.size() < 2) scheduleOnce(&Clocked::Again, 0.5);
    }
    void Stopper() {
        calls.push_back({'S', director().loopTime()});
        if (calls.size() == 3) unschedule(&Clocked::Stopper);
    }
};

struct SchedulerTest : ::testing::Test {
    void SetUp() override {
        director().reset();
        director().setFixedStep(1.0 / 60);
    }
    void run(double seconds) {
        // Rounds to whole frames: 0.5 s gives int(30.5) = 30 ticks, even if the product lands just
        // under 30.
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) director().tick(1.0 / 60);
    }
};

}  // namespace

TEST_F(SchedulerTest, OnceRunsInTheFirstFrameAtOrAfterItsTime) {
    auto n = make<Clocked>();
    n->scheduleOnce(&Clocked::A, 0.5);
    n->scheduleOnce(&Clocked::B, 0.01);  // not a whole frame: the next one
    run(2);
    ASSERT_EQ(n->calls.size(), 2u);
    EXPECT_EQ(n->calls[0].first, 'B');
    EXPECT_NEAR(n->calls[0].second, 1.0 / 60, 1e-9);
    EXPECT_NEAR(n->calls[1].second, 0.5, 1e-9);
}

TEST_F(SchedulerTest, IntervalsAreComputedNotSummed) {
    auto n = make<Clocked>();
    n->schedule(&Clocked::A, 0.35);
    // 3600 × 0.35 s is 1260 s or 75600 frames; the extra 0.01 rounds to one more frame, well short
    // of the next call at 1260.35.
    run(3600 * 0.35 + 0.01);
    ASSERT_EQ(n->calls.size(), 3600u);
    // The k-th call is due at k × 0.35 and happens in the first frame at or after it.
    for (size_t k = 1; k <= n->calls.size(); k += 599) {
        double due = double(k) * 0.35;
        EXPECT_GE(n->calls[k - 1].second, due - 1e-9);
        EXPECT_LT(n->calls[k - 1].second, due + 1.0 / 60);
    }
}

TEST_F(SchedulerTest, RescheduleReplacesAndSelfRescheduleGetsOneMoreCall) {
    auto n = make<Clocked>();
    n->scheduleOnce(&Clocked::A, 0.5);
    n->scheduleOnce(&Clocked::A, 1.0);  // replaces, never adds
    n->scheduleOnce(&Clocked::Again, 0.25);
    run(3);
    std::vector<std::pair<char, double>> want = {{'R', 0.25}, {'R', 0.75}, {'A', 1.0}};
    ASSERT_EQ(n->calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(n->calls[i].first, want[i].first);
        EXPECT_NEAR(n->calls[i].second, want[i].second, 1e-9);
    }
}

TEST_F(SchedulerTest, UnscheduleFromInsideItsOwnCall) {
    auto n = make<Clocked>();
    n->schedule(&Clocked::Stopper, 0.5);
    // Five seconds have room for ten calls; the third, at 1.5 s, must be the last.
    run(5);
    EXPECT_EQ(n->calls.size(), 3u);
    EXPECT_FALSE(n->isScheduled(&Clocked::Stopper));
}

TEST_F(SchedulerTest, TiesRunInSchedulingOrderAndRemovalDropsTimers) {
    auto root = Node::create();
    auto* n = root->addChild(make<Clocked>());
    n->scheduleOnce(&Clocked::B, 0.5);
    n->scheduleOnce(&Clocked::A, 0.5);
    run(0.5);
    ASSERT_EQ(n->calls.size(), 2u);
    EXPECT_EQ(n->calls[0].first, 'B');
    EXPECT_EQ(n->calls[1].first, 'A');
    n->schedule(&Clocked::A, 0.5);
    // Keeps the node alive past its removal, so an unchanged count shows that removal itself drops
    // the timer, not the node's destruction.
    RefPtr<Clocked> keep(n);
    n->removeFromParent();
    run(2);
    EXPECT_EQ(keep->calls.size(), 2u);
}

TEST_F(SchedulerTest, BackgroundStopsTheLoopAndTimeResumesWithoutAJump) {
    auto n = make<Clocked>();
    n->schedule(&Clocked::A, 0.5);
    run(1);
    EXPECT_EQ(n->calls.size(), 2u);
    // The platform stops ticking in the background; the loop's time stands still.
    director().stopAnimation();
    director().startAnimation();
    director().tick(30.0);  // a fixed step ignores the wall time that passed
    EXPECT_NEAR(director().loopTime(), 1 + 1.0 / 60, 1e-9);
    // The third call is due at 1.5 s, so it would have come if the 30 s had counted.
    EXPECT_EQ(n->calls.size(), 2u);
}

TEST_F(SchedulerTest, AnIntervalOfNoTimeRunsOnceAFrame) {
    // Its due time never moves on, so catching up must not spin for ever.
    struct Case {
        unsigned times;
        double delay;
        // Half a second is 30 frames; with a delay of 0.25 s the first call falls in frame 15, and
        // frames 15 to 30 make 16 calls.
        size_t calls;
    } cases[] = {{kRepeatForever, 0, 30}, {5, 0, 5}, {kRepeatForever, 0.25, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        director().reset();
        director().setFixedStep(1.0 / 60);
        auto n = make<Clocked>();
        n->schedule(&Clocked::A, 0, c.times, c.delay);
        run(0.5);
        EXPECT_EQ(n->calls.size(), c.calls);
    }
}
