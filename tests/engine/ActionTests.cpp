/*
 * Checks the timing and final values of the engine's actions by driving the director frame by
 * frame, without real time passing. One test steps actions by hand, through start and step; the
 * others attach them to nodes with runAction and let director ticks advance them. The director is
 * shared global state, so the fixture resets it around each test, and tests that loop over cases
 * or rates reset it again per round to bring loopTime and frameCount back to zero. Callbacks write
 * into local variables of the test, which must outlive the actions that hold them. Timing checks
 * compare the frame in which a callback ran with one computed independently by firstFrameAt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Gives each test a director at time zero with a 1/60 s fixed step, so six frames make 0.1 s.
class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        director().reset();
        director().setFixedStep(1.0 / 60);
    }
    void TearDown() override {
        director().reset();
        setLogToStderr(true);
    }
    // Passes 0 to tick because the fixed step supplies the frame's length. It advances time only
    // while a nonzero fixed step is set.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().tick(0);
    }
    // Fixed-step frames up to the first one at or after t.
    static void until(double t) {
        while (director().loopTime() < t - 1e-9) director().tick(0);
    }
};

// A node that says when it is freed.
struct Probe : Node {
    // The flag is borrowed and written from the destructor, so it must be declared before whatever
    // owns the probe.
    explicit Probe(bool* freed) : freed_(freed) {}
    ~Probe() override { *freed_ = true; }
    bool* freed_;
};

// Shortens the many callback steps below. Whatever the function captures by reference must stay
// alive as long as the action can run.
ActionPtr call(std::function<void()> fn) { return CallFunc::create(std::move(fn)); }

// A round that stops its node's actions; `late` runs if a second round begins.
ActionPtr stoppingRound(Node* n, std::function<void()> late) {
    // The count sits behind a shared pointer so that copies of the callback share it. Round one
    // raises it to 1 and stays quiet; a second round would raise it to 2 and call `late`.
    auto rounds = std::make_shared<int>(0);
    return Sequence::create({call([late, rounds] {
                                 if (++*rounds > 1) late();
                             }),
                             DelayTime::create(0.1), call([n] { n->stopAllActions(); })});
}

// Stepping by hand -------------------------------------------------------------

TEST_F(ActionTest, StepHandsBackTheTimeLeftOver) {
    // `steps` and `left` run in parallel and must be equally long: left[i] is the expected result
    // of step(steps[i]).
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
        std::vector<double> steps;
        std::vector<double> left;  // negative: still running
    };
    // The leftover is the time given minus the action's length. The leaf gets 3 x 0.4 = 1.2 s for
    // a 1 s move, leaving 0.2. The sequence gets 1.0 s for 0.6 s of delays, leaving 0.4. The
    // animation lasts 2 pictures x 0.1 s x 2 loops = 0.4 s, so 0.6 s leaves 0.2. Instants take
    // nothing and hand the whole step back.
    const Case cases[] = {
        {"leaf", [] { return MoveBy::create(1, {10, 0}); }, {0.4, 0.4, 0.4}, {-1, -1, 0.2}},
        {"instant, then done", [] { return Show::create(); }, {0.25, 0.5}, {0.25, 0.5}},
        {"call", [] { return call([] {}); }, {0}, {0}},
        {"sequence", [] { return Sequence::create({DelayTime::create(0.3), Hide::create(), DelayTime::create(0.3)}); },
         {0.5, 0.5}, {-1, 0.4}},
        {"empty sequence", [] { return Sequence::create({}); }, {0.1}, {0.1}},
        {"spawn: longest part", [] { return Spawn::create({DelayTime::create(0.3), DelayTime::create(0.5)}); },
         {0.4, 0.4}, {-1, 0.3}},
        {"spawn: parts ending in one step",
         [] { return Spawn::create({DelayTime::create(0.5), DelayTime::create(0.3)}); },
         {0.6}, {0.1}},
        {"repeat", [] { return Repeat::create(DelayTime::create(0.3), 3); }, {0.5, 0.5}, {-1, 0.1}},
        {"repeat 0", [] { return Repeat::create(DelayTime::create(0.3), 0); }, {0.5}, {0.5}},
        {"forever", [] { return RepeatForever::create(DelayTime::create(0.3)); }, {10, 10}, {-1, -1}},
        {"animate", [] { return Animate::create({"a.png", "b.png"}, 0.1, 2); }, {0.3, 0.3}, {-1, 0.2}},
    };
    // A sprite rather than a plain node, since the animate case needs a picture to change. Sharing
    // it between cases is fine because only times are checked.
    auto sprite = Sprite::create("a.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActionPtr a = c.make();
        a->start(sprite.get());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            double left = a->step(c.steps[i]);
            // A negative entry checks just the sign of the result; its size carries no meaning
            // here.
            if (c.left[i] < 0) {
                EXPECT_LT(left, 0) << "step " << i;
                EXPECT_FALSE(a->isDone());
            } else {
                // Leftovers come from repeated subtraction of doubles such as 0.3, so they are
                // compared within a tolerance.
                EXPECT_NEAR(left, c.left[i], 1e-12) << "step " << i;
                EXPECT_TRUE(a->isDone());
            }
        }
    }
}

TEST_F(ActionTest, SequenceCarriesLeftOverIntoItsNextStep) {
    auto node = Node::create();
    node->runAction(Sequence::create({MoveBy::create(0.5, {100, 0}), MoveBy::create(0.5, {0, 100})}));
    // The frames end at 0.4, 0.8 and 1.2 s. The first move ends at 0.5, so at 0.8 the second is
    // 0.3 / 0.5 = 60 % done, which gives y = 60. If the leftover were dropped, y would still be 0
    // there.
    director().setFixedStep(0.4);
    frames(2);  // the second move has had 0.3 s of the frame that ended the first
    EXPECT_EQ(node->getPosition(), Vec2(100, 60));
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// Values ---------------------------------------------------------------------

TEST_F(ActionTest, EachActionReachesItsValueOnTimeAndEndsExactly) {
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
        std::function<std::vector<float>(Sprite&)> probe;
        // The quarter values are worked out from the starting state. Two arcs in 1 s put the top
        // of the first at 0.25 s: y = 20 + 20 = 40. In the single arc, the height is 4 x 0.25 x
        // 0.75 x 30 = 22.5, so y = 42.5. Fading out gives 255 x 0.75 = 191.25, stored as 191.
        std::vector<float> quarter, end;  // at 0.25 s and at 1 s and after
    };
    // The probes turn different properties into plain float lists, so a single comparison serves
    // all the cases.
    auto pos = [](Sprite& s) { return std::vector<float>{s.getPosition().x, s.getPosition().y}; };
    auto scale = [](Sprite& s) { return std::vector<float>{s.getScaleX(), s.getScaleY()}; };
    auto rot = [](Sprite& s) { return std::vector<float>{s.getRotation()}; };
    auto color = [](Sprite& s) {
        return std::vector<float>{float(s.getColor().r), float(s.getColor().g), float(s.getColor().b)};
    };
    auto opacity = [](Sprite& s) { return std::vector<float>{float(s.getOpacity())}; };
    auto flags = [](Sprite& s) {
        return std::vector<float>{float(s.isVisible()), float(s.isFlippedX()), float(s.isFlippedY())};
    };
    // Every case starts at position (10, 20), scale 2, rotation 30, white,
    // opacity 255, hidden, flipped in x.
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(1, {110, -80}); }, pos, {35, -5}, {110, -80}},
        {"move by", [] { return MoveBy::create(1, {100, -100}); }, pos, {35, -5}, {110, -80}},
        {"jump by: at the top of the first of two arcs", [] { return JumpBy::create(1, {100, 0}, 20, 2); }, pos,
         {35, 40}, {110, 20}},
        {"jump to in place", [] { return JumpTo::create(1, {10, 20}, 30, 1); }, pos, {10, 42.5f}, {10, 20}},
        {"scale to", [] { return ScaleTo::create(1, 3, 5); }, scale, {2.25f, 2.75f}, {3, 5}},
        {"scale by: a factor", [] { return ScaleBy::create(1, 3, 0.5f); }, scale, {3, 1.75f}, {6, 1}},
        {"scale by uniform", [] { return ScaleBy::create(1, 0.5f); }, scale, {1.75f, 1.75f}, {1, 1}},
        {"rotate to", [] { return RotateTo::create(1, 90); }, rot, {45}, {90}},
        {"rotate by", [] { return RotateBy::create(1, -60); }, rot, {15}, {-30}},
        {"fade to", [] { return FadeTo::create(1, 55); }, opacity, {205}, {55}},
        {"fade out", [] { return FadeOut::create(1); }, opacity, {191}, {0}},
        {"tint to", [] { return TintTo::create(1, 55, 255, 0); }, color, {205, 255, 191}, {55, 255, 0}},
        {"show", [] { return Show::create(); }, flags, {1, 1, 0}, {1, 1, 0}},
        {"hide", [] { return Sequence::create({Show::create(), Hide::create()}); }, flags, {0, 1, 0}, {0, 1, 0}},
        {"flip", [] { return Spawn::create({FlipX::create(false), FlipY::create(true)}); }, flags, {0, 0, 1},
         {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // until() measures from the director's zero, so without this reset the later cases would
        // already be past 0.25 s.
        director().reset();
        director().setFixedStep(1.0 / 60);
        auto s = Sprite::create("a.png");
        // The starting state is set before runAction, because the expected values of both the "to"
        // and the "by" cases are computed from it.
        s->setPosition(10, 20);
        s->setScale(2);
        s->setRotation(30);
        s->setVisible(false);
        s->setFlippedX(true);
        s->runAction(c.make());
        until(0.25);
        std::vector<float> q = c.probe(*s);
        ASSERT_EQ(q.size(), c.quarter.size());
        // Midway values may carry rounding, hence the tolerance; the end values below are compared
        // exactly.
        for (size_t i = 0; i < q.size(); ++i) EXPECT_NEAR(q[i], c.quarter[i], 1e-4) << i;
        until(1);
        EXPECT_EQ(c.probe(*s), c.end);
        // Ten frames past the end show that a finished action neither overshoots nor keeps
        // writing.
        frames(10);
        EXPECT_EQ(c.probe(*s), c.end);
        EXPECT_EQ(s->runningActionCount(), 0u);
    }
}

// Time -------------------------------------------------------------------------

// Frame times: one entry is a fixed step; more are cycled as variable frames.
struct Rate {
    const char* name;
    // Must not be empty: tickAt and firstFrameAt take an index modulo its size.
    std::vector<double> dts;
};
const Rate kRates[] = {
    {"60 fps", {1.0 / 60}},   {"30 fps", {1.0 / 30}},
    {"50 fps", {1.0 / 50}},   {"120 fps", {1.0 / 120}},
    {"144 fps", {1.0 / 144}}, {"7 fps", {1.0 / 7}},
    {"10 fps", {0.1}},        {"uneven", {0.016, 0.017, 0.034}},
    {"stalls", {0.1, 0.003}},
};

// A fixed step of 0 makes the director use the time passed to tick, which the uneven rates depend
// on.
void setRate(const Rate& r) { director().setFixedStep(r.dts.size() == 1 ? r.dts[0] : 0); }
// frameCount is read before the tick, so the first frame takes dts[0], matching the (n - 1) index
// in firstFrameAt.
void tickAt(const Rate& r) { director().tick(r.dts[director().frameCount() % r.dts.size()]); }
// The first frame whose time is t >= due (within 1e-9), timed as the director does.
uint64_t firstFrameAt(const Rate& r, double due) {
    // At 60 fps a due time of 0.16 s is 9.6 frames in, so the answer is 10. A due time of 0 or
    // less returns 0 without entering the loop.
    double t = 0;
    uint64_t n = 0;
    while (t < due - 1e-9) {
        ++n;
        // Fixed steps multiply and uneven ones add up, because the two ways round differently and
        // could land on different frames when a due time falls right on a frame.
        t = r.dts.size() == 1 ? double(n) * r.dts[0] : t + r.dts[(n - 1) % r.dts.size()];
    }
    return n;
}

TEST_F(ActionTest, EveryStepOfALongSequenceEndsInTheFirstFrameAtItsDueTime) {
    struct Step {
        std::function<ActionPtr()> make;
        // Due time counted from the start of the whole sequence, not the length of this step.
        double end;
    };
    // Each end adds the step's length to the one before. The spawn counts its longest part, 0.46 +
    // 0.7 = 1.16; the repeat adds 4 x 0.3 = 1.2 to reach 2.36; the animation adds 2 x 0.07 x 2 =
    // 0.28 to reach 2.64. Hide is instant and keeps 0.46.
    const std::vector<Step> steps = {
        {[] { return FadeIn::create(0.01); }, 0.01},
        {[] { return ScaleTo::create(0.15, 1); }, 0.16},
        {[] { return DelayTime::create(0.15); }, 0.31},
        {[] { return FadeOut::create(0.15); }, 0.46},
        {[] { return Hide::create(); }, 0.46},
        {[] { return Spawn::create({MoveBy::create(0.35, {10, 0}), RotateBy::create(0.7, 30)}); }, 1.16},
        {[] { return Repeat::create(Sequence::create({RotateBy::create(0.15, 5), RotateBy::create(0.15, -5)}), 4); },
         2.36},
        {[] { return Animate::create({"t1.png", "t2.png"}, 0.07, 2); }, 2.64},
        {[] { return DelayTime::create(0.36); }, 3.0},
    };
    for (const Rate& rate : kRates) {
        SCOPED_TRACE(rate.name);
        director().reset();
        setRate(rate);
        // Zero stands for "never ran": all the due times are positive, so the expected frame is at
        // least 1.
        std::vector<uint64_t> seen(steps.size(), 0);
        std::vector<ActionPtr> seq;
        for (size_t i = 0; i < steps.size(); ++i) {
            seq.push_back(steps[i].make());
            // A marker follows each step and records the frame in which that step ended. The index
            // is captured by value because the loop variable is gone when the marker runs.
            seq.push_back(call([&seen, i] { seen[i] = director().frameCount(); }));
        }
        auto s = Sprite::create("t0.png");
        s->setScale(0);
        s->runAction(Sequence::create(seq));
        // Summed frame times fall just short of 1.85 at 60 and 120 fps.
        uint64_t lone = 0;
        s->runAction(Sequence::create({DelayTime::create(1.85), call([&] { lone = director().frameCount(); })}));
        while (director().loopTime() < 3.5) tickAt(rate);
        // An error that built up over the sequence would show in the later steps, so each one is
        // checked against its own due time.
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(seen[i], firstFrameAt(rate, steps[i].end)) << "step " << i;
        EXPECT_EQ(lone, firstFrameAt(rate, 1.85));
        // The spawn's turn of 30 remains, since the four rounds of +5 and -5 cancel out exactly.
        EXPECT_EQ(s->getRotation(), 30.0f);
        EXPECT_EQ(s->getPosition(), Vec2(10, 0));
        EXPECT_EQ(s->getPicture(), "t2.png");
        EXPECT_FALSE(s->isVisible());
    }
}

TEST_F(ActionTest, RepeatsCarryLeftOverAndRunAnInstantInnerOnceAFrame) {
    for (const Rate& rate : kRates) {
        SCOPED_TRACE(rate.name);
        director().reset();
        setRate(rate);
        int calls = 0, ticks = 0, rounds = 0;
        auto node = Node::create();
        // The inner action uses up no time, so carrying the leftover into new rounds would never
        // finish the step. One call per frame is the rule checked here.
        node->runAction(RepeatForever::create(call([&] { ++calls; })));
        node->runAction(RepeatForever::create(Sequence::create({call([&] { ++ticks; }), DelayTime::create(0.25)})));
        // Five rounds of 0.1 s end at 0.5 s, so this action is gone by the end and only the two
        // endless ones remain. At 7 fps one frame is longer than a round, so its leftover of about
        // 0.043 s must go into the next.
        node->runAction(Repeat::create(Sequence::create({MoveBy::create(0.1, {1, 0}), call([&] { ++rounds; })}), 5));
        int frames = 0;
        // Uses the same 1e-9 margin as firstFrameAt, so a frame that lands on 1 s up to rounding
        // counts as having reached it.
        while (director().loopTime() < 1 - 1e-9) {
            tickAt(rate);
            ++frames;
        }
        EXPECT_EQ(calls, frames);
        // At 0, 0.25, 0.5, 0.75 and 1.
        EXPECT_EQ(ticks, 5);
        EXPECT_EQ(rounds, 5);
        EXPECT_EQ(node->getPosition(), Vec2(5, 0));
        EXPECT_EQ(node->runningActionCount(), 2u);
    }
}

// Composition ------------------------------------------------------------------

TEST_F(ActionTest, BySwingsReturnExactlyAndOverlappingOnesAddUp) {
    for (const Rate& rate : kRates) {
        SCOPED_TRACE(rate.name);
        director().reset();
        setRate(rate);
        // The crying baby's hand sway, eight times over.
        auto hand = Node::create();
        hand->setRotation(45);
        auto sway = Sequence::create({Spawn::create({ScaleTo::create(0.15, 0.95f), RotateBy::create(0.15, 5)}),
                                      Spawn::create({ScaleTo::create(0.15, 1), RotateBy::create(0.15, -5)})});
        hand->runAction(Repeat::create(sway, 8));
        // Moves and turns over one another; a scale up and back down.
        auto other = Node::create();
        other->setPosition(0.3f, 7.1f);
        other->setRotation(10);
        other->setScale(0.7f);
        // The sums are chosen to cancel. In x, 0.3 + 100 - 0.3 = 100; in y, 7.1 - 7.1 + 3 - 3 = 0;
        // the rotation is 10 - 10 plus three rounds of +5 and -5, so 0. The scale is doubled, then
        // halved.
        other->runAction(MoveBy::create(1, {100, -7.1f}));
        other->runAction(Sequence::create({MoveBy::create(0.7, {-0.3f, 3}), MoveBy::create(0.7, {0, -3})}));
        other->runAction(RotateBy::create(1.3, -10));
        other->runAction(Repeat::create(Sequence::create({RotateBy::create(0.2, 5), RotateBy::create(0.2, -5)}), 3));
        other->runAction(Sequence::create({ScaleBy::create(0.5, 2), ScaleBy::create(0.5, 0.5f)}));
        while (hand->runningActionCount() + other->runningActionCount() > 0) tickAt(rate);
        // Exact equality is wanted here: a small error in each swing would pile up over eight
        // rounds.
        EXPECT_EQ(hand->getRotation(), 45.0f);
        EXPECT_EQ(hand->getScale(), 1.0f);
        EXPECT_EQ(other->getScale(), 0.7f);
        // Each overlapping action may leave one rounding of the float behind.
        EXPECT_NEAR(other->getPosition().x, 100, 1e-4);
        EXPECT_NEAR(other->getPosition().y, 0, 1e-5);
        EXPECT_NEAR(other->getRotation(), 0, 1e-5);
    }
}

TEST_F(ActionTest, ByActionsAddToWhatTheNodeHas) {
    auto node = Node::create();
    node->runAction(MoveBy::create(1, {100, 0}));
    until(0.5);
    // Moves the node from outside while the action runs. By now it has added 50 and it still adds
    // the other 50, giving 1100; an action that wrote start plus progress would wipe out the
    // shift.
    node->setPosition(node->getPosition() + Vec2(1000, 5));
    until(1);
    EXPECT_EQ(node->getPosition(), Vec2(1100, 5));
}

TEST_F(ActionTest, ToActionsStartFromTheNodeEveryRound) {
    auto node = Node::create();
    // Each round adds 1 to the scale, then scales to 0.5: from 2 in round 1,
    // from 1.5 in round 2.
    Node* n = node.get();
    node->runAction(Repeat::create(
        Sequence::create({call([n] { n->setScale(n->getScale() + 1); }), ScaleTo::create(0.5, 0.5f)}), 2));
    // Halfway through round one the scale is between 2 and 0.5, so 1.25. At 0.75 s, halfway
    // through round two, it is between 1.5 and 0.5, so 1.0. A start value kept from round one
    // would give 1.25 again.
    until(0.25);
    EXPECT_FLOAT_EQ(node->getScale(), 1.25f);
    until(0.75);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    until(1);
    EXPECT_EQ(node->getScale(), 0.5f);
}

TEST_F(ActionTest, OfTwoActionsOnOnePropertyTheOneStartedLastWins) {
    struct Case {
        const char* name;
        // Run in this order on the same node; the order decides which of them wins.
        std::function<ActionPtr()> first, second;
        Vec2 half, end;
    };
    const Case cases[] = {
        {"to after to", [] { return MoveTo::create(1, {100, 0}); }, [] { return MoveTo::create(1, {0, 300}); },
         {0, 150}, {0, 300}},
        {"to after by", [] { return MoveBy::create(1, {0, 50}); }, [] { return MoveTo::create(1, {100, 0}); },
         {50, 0}, {100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().reset();
        director().setFixedStep(1.0 / 60);
        auto node = Node::create();
        node->runAction(c.first());
        node->runAction(c.second());
        until(0.5);
        // In the second case the earlier move alone would have y at 25 by now. Zero shows that the
        // later action's write replaces it instead of adding to it.
        EXPECT_NEAR(node->getPosition().x, c.half.x, 1e-3);
        EXPECT_NEAR(node->getPosition().y, c.half.y, 1e-3);
        until(1);
        EXPECT_EQ(node->getPosition(), c.end);
    }
}

TEST_F(ActionTest, CloneIsFreshAndDeep) {
    auto a = Node::create(), b = Node::create();
    std::vector<std::string> marks;
    // The callback captures `marks` by reference, so the copy made for b appends to the same list.
    auto seq = Sequence::create({MoveBy::create(1, {100, 0}), call([&] { marks.push_back("end"); })});
    Action* onA = a->runAction(seq);
    until(0.5);
    // Already running on a: b gets its own copy from the start.
    Action* onB = b->runAction(seq);
    EXPECT_NE(onA, onB);
    until(1);
    EXPECT_EQ(a->getPosition(), Vec2(100, 0));
    // b started at 0.5 s and is only halfway, while a is done. Sharing progress would have brought
    // both to the end together.
    EXPECT_NEAR(b->getPosition().x, 50, 1e-3);
    until(1.5);
    EXPECT_EQ(b->getPosition(), Vec2(100, 0));
    // One mark from each node, so the copy took the callback along with the move.
    EXPECT_EQ(marks.size(), 2u);
    // One action given twice to a spawn runs twice, not once at double speed.
    auto m = MoveBy::create(1, {10, 0});
    // Starts at 1.5 s, so both moves end at 2.5 s and their 10 units each add up to 20.
    auto c = Node::create();
    c->runAction(Spawn::create({m, m}));
    until(2.5);
    EXPECT_EQ(c->getPosition(), Vec2(20, 0));
}

// Callbacks that stop or remove ------------------------------------------------

TEST_F(ActionTest, StoppingOrRemovingFromInsideACallbackRunsNothingLater) {
    struct Case {
        const char* name;
        // Builds the scene's actions on the node; `late` must never run.
        std::function<void(Node* node, Node* other, const std::function<void()>& late)> build;
        bool removed;  // the node leaves its parent
    };
    const Case cases[] = {
        {"stop inside a sequence",
         [](Node* n, Node*, auto late) {
             n->runAction(Sequence::create({DelayTime::create(0.1), call([n] { n->stopAllActions(); }), call(late)}));
         },
         false},
        {"stop deep inside a spawn",
         [](Node* n, Node*, auto late) {
             auto inner = Sequence::create({DelayTime::create(0.1), call([n] { n->stopAllActions(); }), call(late)});
             // Due in the same frame as the stop and listed after it, so a spawn that went on to
             // its remaining parts after the stop would reach this `late`.
             auto beside = Sequence::create({DelayTime::create(0.1), call(late)});
             n->runAction(Sequence::create({Repeat::create(Spawn::create({inner, beside}), 2), call(late)}));
         },
         false},
        {"stop inside a repeat's round",
         [](Node* n, Node*, auto late) { n->runAction(Repeat::create(stoppingRound(n, late), 3)); }, false},
        {"stop inside a forever round",
         [](Node* n, Node*, auto late) { n->runAction(RepeatForever::create(stoppingRound(n, late))); }, false},
        {"stop by another node's action",
         [](Node* n, Node* other, auto late) {
             // Both actions fall due in the same frame. The stop is started first and has to take
             // effect before n's own sequence gets to its call.
             other->runAction(Sequence::create({DelayTime::create(0.1), call([n] { n->stopAllActions(); })}));
             n->runAction(Sequence::create({DelayTime::create(0.1), call(late)}));
         },
         false},
        {"stop one action by pointer",
         [](Node* n, Node*, auto late) {
             // The callback needs a pointer that exists only once runAction has returned. The
             // shared cell is filled in afterwards, and copies of the callback still see it.
             auto self = std::make_shared<Action*>(nullptr);
             *self = n->runAction(
                 Sequence::create({DelayTime::create(0.1), call([n, self] { n->stopAction(*self); }), call(late)}));
         },
         false},
        {"remove self",
         [](Node* n, Node*, auto late) {
             n->runAction(Sequence::create({DelayTime::create(0.1), RemoveSelf::create(), call(late)}));
             // A separate action on the same node, due in the frame of the removal: leaving the
             // parent must silence it too.
             n->runAction(Sequence::create({DelayTime::create(0.1), call(late)}));
         },
         true},
        {"remove from parent in a call, forever",
         [](Node* n, Node*, auto late) {
             n->runAction(RepeatForever::create(
                 Sequence::create({DelayTime::create(0.1), call([n] {
                     // The callback goes on using n after this call, so removal must not free the
                     // node at once.
                     n->removeFromParent();
                     n->setVisible(false);  // still alive until the end of the frame
                 }), call(late)})));
         },
         true},
        {"remove inside a spawn",
         [](Node* n, Node*, auto late) {
             n->runAction(Spawn::create({Sequence::create({DelayTime::create(0.1), RemoveSelf::create(), call(late)}),
                                         Sequence::create({DelayTime::create(0.1), call(late)})}));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().reset();
        director().setFixedStep(1.0 / 60);
        // Declared before root, because a probe that is not removed writes this flag when root is
        // destroyed at the end of the round.
        bool freed = false;
        int late = 0;
        auto root = Node::create();
        auto other = Node::create();
        // root owns the probe; `node` is a bare pointer that dangles once a removed probe has been
        // freed.
        Node* node = root->addChild(make<Probe>(&freed));
        c.build(node, other.get(), [&] { ++late; });
        frames(6);  // the 0.1 s delays end here
        EXPECT_EQ(late, 0);
        // By the time the tick returns, a removed node must be gone, while a merely stopped one
        // must still be alive.
        EXPECT_EQ(freed, c.removed);  // held until the end of that frame
        EXPECT_EQ(root->childCount(), c.removed ? 0u : 1u);
        // Only a node still in the tree may be touched here; in the removal cases the pointer is
        // no longer valid.
        if (!c.removed) {
            EXPECT_EQ(node->runningActionCount(), 0u);
        }
        // One more second is room for ten further 0.1 s rounds, so a repeat that survived the stop
        // would show itself.
        frames(60);
        EXPECT_EQ(late, 0);
    }
}

TEST_F(ActionTest, ACallbackMayStopItsNodeAndRunNewActions) {
    auto node = Node::create();
    uint64_t newAt = 0;
    int old = 0;
    Node* n = node.get();
    // stopAllActions also stops the sequence this callback belongs to, so `old` must not run, yet
    // the action started right after it must survive.
    node->runAction(Sequence::create({DelayTime::create(0.1), call([n, &newAt] {
                                          n->stopAllActions();
                                          n->runAction(Sequence::create({MoveBy::create(0.1, {6, 0}), call([&newAt] {
                                                                             newAt = director().frameCount();
                                                                         })}));
                                      }),
                                      call([&old] { ++old; })}));
    frames(6);
    EXPECT_EQ(node->runningActionCount(), 1u);
    // Its first step is the next frame.
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    // The new move takes frames 7 to 12, six steps of 1/60 s for its 0.1 s, so its callback runs
    // in frame 12.
    frames(6);
    EXPECT_EQ(newAt, 12u);
    EXPECT_EQ(node->getPosition(), Vec2(6, 0));
    EXPECT_EQ(old, 0);
}

// Frame animation ---------------------------------------------------------------

TEST_F(ActionTest, AnimateShowsEachFrameOnTimeAndKeepsTheLast) {
    const std::vector<std::string> pics = {"f1.png", "f2.png", "f3.png"};
    for (const Rate& rate : kRates) {
        SCOPED_TRACE(rate.name);
        director().reset();
        setRate(rate);
        auto s = Sprite::create("before.png");
        s->runAction(Sequence::create({DelayTime::create(0.05), Animate::create(pics, 0.1, 2)}));
        // The animation ends at 0.05 + 3 x 0.1 x 2 = 0.65 s; running on to 1 s checks that the
        // last picture stays.
        while (director().loopTime() < 1) {
            tickAt(rate);
            double t = director().loopTime() - 0.05;
            // Two loops of three pictures give indices 0 to 5, and the cap holds the last one
            // afterwards. At t = 0.35 the index is 3, so f1.png shows again. Before the delay ends
            // the index is negative, but the check below then expects the old picture and does not
            // use it.
            int k = std::min(5, int(std::floor((t + 1e-9) / 0.1)));
            EXPECT_EQ(s->getPicture(), t < -1e-9 ? "before.png" : pics[size_t(k) % 3]) << "at " << t;
        }
        EXPECT_EQ(s->getPicture(), "f3.png");
    }
}

}  // namespace
