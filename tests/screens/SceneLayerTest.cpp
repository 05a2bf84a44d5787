// What every screen shares: scale factors, the two placement forms, the
// praise cycle and the button test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/common/SceneLayer.h"
#include "support/Game.h"
#include "support/Nodes.h"

namespace {

// A bare screen with the shared members in reach.
class Probe : public SceneLayer {
public:
    // Puts the shared setup within reach of createScreen<Probe>, with nothing of a real screen
    // added, so what the tests measure comes from SceneLayer itself.
    bool init() override { return initScreen(); }
    using SceneLayer::addBackButton;
    using SceneLayer::addBannerPlaceholder;
    using SceneLayer::addNextButton;
    using SceneLayer::CallPartical;
    using SceneLayer::CallSound;
    using SceneLayer::CallSoundAction;
    using SceneLayer::particle;
    using SceneLayer::registerBackKey;
    using SceneLayer::TouchEnable;
    using SceneLayer::TouchEnableAction;
    using SceneLayer::GetPositionMin;
    using SceneLayer::GetPositionMinCompress;
    using SceneLayer::isPressed;
    using SceneLayer::meanScale;
    using SceneLayer::minScale;
    using SceneLayer::onTouchesBegan;
    using SceneLayer::praiseIndex;
    using SceneLayer::RandomSound;
    using SceneLayer::scaleX;
    using SceneLayer::scaleY;
    using SceneLayer::seedPraise;
    using SceneLayer::touchPoint;
    // Counts the calls in place of testing buttons, so a test can tell whether a touch got through
    // to this hook or was held back before it.
    void TouchOnSprite() override { ++buttonTests; }
    void onKeyReleased(int code, engine::Event*) override { keys.push_back(code); }
    int buttonTests = 0;
    std::vector<int> keys;
};

// One window size with the values expected in it. The scales are width / 1136 and height / 640,
// then the smaller of the two and their average.
struct Window {
    engine::Size size;
    float scaleX, scaleY, minScale, meanScale;
    engine::Vec2 design, p, c;  // a design point and its P and C forms
};

}  // namespace

TEST(SceneLayer, ScaleFactorsAndPlacement) {
    // Worked through for the third row: 2272 / 1136 = 2 and 1080 / 640 = 1.6875. P scales each
    // axis by its own factor, so (45, 500) gives (90, 843.75). C scales both by the smaller factor
    // and shifts x by k = (2272 - 1136 * 1.6875) / 2 = 177.5, giving 75.9375 + 177.5 = 253.4375.
    // In the 1024x768 row the smaller factor is the width's, so C has y = 320 * 0.9014 = 288.45
    // while P has 320 * 1.2 = 384.
    const Window windows[] = {
        {{1136, 640}, 1, 1, 1, 1, {45, 500}, {45, 500}, {45, 500}},
        // Wider than the design: C centres the design width (k = 177.5).
        {{2272, 1080}, 2, 1.6875f, 1.6875f, 1.84375f, {568, 320}, {1136, 540}, {1136, 540}},
        {{2272, 1080}, 2, 1.6875f, 1.6875f, 1.84375f, {45, 500}, {90, 843.75f}, {253.4375f, 843.75f}},
        // Taller: C keeps to the bottom (k = 0).
        {{1024, 768}, 1024.f / 1136, 1.2f, 1024.f / 1136, (1024.f / 1136 + 1.2f) / 2, {568, 320},
         {512, 384}, {512, 288.4507f}},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(std::to_string(int(w.size.width)) + "x" + std::to_string(int(w.size.height)));
        // Made anew for each window, and declared before the probe so that the probe's pointer is
        // released first.
        Game game(Game::inWindow(w.size));
        ASSERT_TRUE(game.start());
        auto probe = SceneLayer::createScreen<Probe>("Probe");
        ASSERT_TRUE(probe);
        EXPECT_FLOAT_EQ(probe->scaleX, w.scaleX);
        EXPECT_FLOAT_EQ(probe->scaleY, w.scaleY);
        EXPECT_FLOAT_EQ(probe->minScale, w.minScale);
        EXPECT_FLOAT_EQ(probe->meanScale, w.meanScale);
        engine::Vec2 p = probe->GetPositionMin(w.design), c = probe->GetPositionMinCompress(w.design);
        EXPECT_NEAR(p.x, w.p.x, 1e-3);
        EXPECT_NEAR(p.y, w.p.y, 1e-3);
        EXPECT_NEAR(c.x, w.c.x, 1e-3);
        EXPECT_NEAR(c.y, w.c.y, 1e-3);
    }
}

TEST(SceneLayer, PraiseCycle) {
    // Slot 0 is a filler, which lets praiseIndex serve directly as the subscript. Values 4 and 11
    // share one clip, so the clip alone does not tell where the cycle stands.
    const char* clips[14] = {nullptr,           "Excellent.mp3",  "thatsGreat.mp3", "awesome1.mp3",
                             "excellent_01.mp3", "fantastic.mp3", "good_job_01.mp3", "nice.mp3",
                             "Awesome.mp3",      "perfect-04.mp3", "Superb.mp3",    "excellent_01.mp3",
                             "well_done_01.mp3", "woow_01.mp3"};
    Game game;
    ASSERT_TRUE(game.start());
    auto probe = SceneLayer::createScreen<Probe>("Probe");
    for (int v = 1; v <= 13; ++v) {
        SCOPED_TRACE(v);
        probe->praiseIndex = v;
        game.clearTrace();
        probe->RandomSound();
        // Has to stop the test on failure, because the next check reads lines()[0].
        ASSERT_EQ(game.lines().size(), 1u);
        // rfind with start 0 matches only at the beginning, which makes this a prefix test: the id
        // after the clip's name is left open.
        EXPECT_EQ(game.lines()[0].text.rfind(std::string("effect play ") + clips[v] + " id=", 0), 0u)
            << game.lines()[0].text;
        // The step after 13 goes back to 1, not 0, since 0 is one of the silent values below.
        EXPECT_EQ(probe->praiseIndex, v == 13 ? 1 : v + 1);
    }
    // A screen that never seeded it, or anything out of range, stays silent.
    for (int v : {0, 14, -1}) {
        probe->praiseIndex = v;
        game.clearTrace();
        probe->RandomSound();
        EXPECT_TRUE(game.lines().empty());
        EXPECT_EQ(probe->praiseIndex, v);
    }
    // The seed lands on 1..10, never 0.
    std::set<int> seen;
    // Fixed seeds make the result repeatable. Smallest 1, largest 10 and ten distinct values
    // together prove that each of 1..10 turned up; 11 to 13 are reached only by stepping on in
    // RandomSound.
    for (uint32_t s = 0; s < 200; ++s) {
        engine::rng().seed(s);
        probe->seedPraise();
        seen.insert(probe->praiseIndex);
    }
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 10);
    EXPECT_EQ(seen.size(), 10u);
}

TEST(SceneLayer, HiddenButtonsAndEmptyTouchLists) {
    Game game;
    ASSERT_TRUE(game.start());
    auto probe = SceneLayer::createScreen<Probe>("Probe");
    engine::Sprite* next = probe->addNextButton();
    // The Next button's own spot, set directly without a touch event. The first isPressed
    // therefore fails only because the button starts hidden, and showing it is enough to turn the
    // answer.
    probe->touchPoint = probe->GetPositionMin(1091, 500);
    EXPECT_FALSE(probe->isPressed(next));
    next->setVisible(true);
    EXPECT_TRUE(probe->isPressed(next));

    // With no touch in the list there is no position to take, so the old touchPoint must stay and
    // the button test must not run.
    probe->onTouchesBegan({}, nullptr);
    EXPECT_EQ(probe->buttonTests, 0);
    EXPECT_EQ(probe->touchPoint, probe->GetPositionMin(1091, 500));
}

// The shared pieces every story screen places: on a wide window the banner
// stretches with the window, the buttons keep their shape.
TEST(SceneLayer, BannerAndButtonPlacement) {
    Game game(Game::inWindow({2272, 1080}));
    ASSERT_TRUE(game.start());
    auto probe = SceneLayer::createScreen<Probe>("Probe");
    struct Piece {
        engine::Sprite* sprite;
        const char* picture;
        engine::Vec2 at;
        float scaleX, scaleY;
        int z;
        bool visible;
    };
    // The banner uses scaleX and scaleY separately, the buttons minScale on both axes. Without an
    // argument the banner sits at design (568, 590), as 590 * 1.6875 = 995.625; the given 50
    // becomes 84.375.
    const Piece pieces[] = {
        {probe->addBannerPlaceholder(), "Banner_Ads.png", {1136, 995.625f}, 2, 1.6875f, 990000, true},
        {probe->addBannerPlaceholder({568, 50}), "Banner_Ads.png", {1136, 84.375f}, 2, 1.6875f, 990000, true},
        {probe->addBackButton(), "Backbutton.png", {90, 843.75f}, 1.6875f, 1.6875f, 1000, true},
        {probe->addNextButton(), "nextbutton.png", {2182, 843.75f}, 1.6875f, 1.6875f, 1000, false},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.picture);
        EXPECT_EQ(p.sprite->getParent(), probe.get());
        EXPECT_EQ(p.sprite->getPicture(), p.picture);
        EXPECT_NEAR(p.sprite->getPosition().x, p.at.x, 1e-3);
        EXPECT_NEAR(p.sprite->getPosition().y, p.at.y, 1e-3);
        EXPECT_FLOAT_EQ(p.sprite->getScaleX(), p.scaleX);
        EXPECT_FLOAT_EQ(p.sprite->getScaleY(), p.scaleY);
        EXPECT_EQ(p.sprite->getLocalZOrder(), p.z);
        EXPECT_EQ(p.sprite->isVisible(), p.visible);
    }
}

// The small family on a live screen: a burst at order 50 scaled by min and
// gone 3 s later, a sound played once and plain, the touch switch and the
// back-key listener, which hears key releases only.
TEST(SceneLayer, SharedHelpersOnALiveScreen) {
    Game game(Game::inWindow({2272, 1080}));
    ASSERT_TRUE(game.start());
    auto probe = SceneLayer::createScreen<Probe>("Probe");
    ASSERT_TRUE(probe);
    probe->registerBackKey();
    game.scene()->addChild(probe);

    // The point is taken as window coordinates: it stays (300, 200) even though the burst itself
    // is scaled by 1.6875.
    probe->CallPartical({300, 200}, "explosion_0.plist");
    engine::ParticleSystem* burst = probe->particle.get();
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), probe.get());
    EXPECT_EQ(burst->getLocalZOrder(), 50);
    EXPECT_TRUE(burst->isVisible());
    EXPECT_FLOAT_EQ(burst->getScale(), 1.6875f);
    EXPECT_EQ(burst->getPosition(), engine::Vec2(300, 200));
    const double made = game.now();
    // One frame short of 3 s the burst must still be there, which pins the removal to that moment.
    // Afterwards both the child and the particle member must be gone; burst is not dereferenced
    // again.
    game.advanceTo(made + 3.0 - kFrame);
    EXPECT_EQ(particlesIn(probe.get(), "explosion_0.plist").size(), 1u);
    EXPECT_EQ(probe->particle.get(), burst);
    game.advanceTo(made + 3.0);
    EXPECT_TRUE(particlesIn(probe.get(), "explosion_0.plist").empty());
    EXPECT_EQ(probe->particle.get(), nullptr);

    game.clearTrace();
    probe->CallSound("nice.mp3");
    // CallSound plays at once, but this one plays only when the action runs, hence the short wait
    // before the trace is read.
    probe->runAction(probe->CallSoundAction("Superb.mp3"));
    game.run("wait 0.1");
    EXPECT_EQ(game.plainEvents("effect "), (std::vector<std::string>{"effect play nice.mp3", "effect play Superb.mp3"}));

    // Away from the title's buttons, so only the probe's test counts.
    const std::string tap = tapAt({1200, 700});
    probe->TouchEnable(false);
    game.run(tap);
    EXPECT_EQ(probe->buttonTests, 0);
    probe->runAction(probe->TouchEnableAction());
    // The wait comes before the tap so that the action has switched touch on by then. A count of
    // exactly 1 also shows that the earlier, blocked tap was not delivered late.
    game.run("wait 0.1\n" + tap);
    EXPECT_EQ(probe->buttonTests, 1);

    auto& events = engine::director().events();
    // The first argument is true for a press and false for a release. Key 5 arrives as well, so
    // the listener passes on other codes and leaves it to onKeyReleased to tell them apart.
    events.dispatchKey(true, engine::kKeyBack);
    EXPECT_TRUE(probe->keys.empty());
    events.dispatchKey(false, engine::kKeyBack);
    events.dispatchKey(false, 5);
    EXPECT_EQ(probe->keys, (std::vector<int>{engine::kKeyBack, 5}));
    probe->removeFromParent();
}
