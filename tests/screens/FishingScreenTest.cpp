// The fishing game driven headless: the start pop-up and its target, the
// clock from the play button, the mouths, hooking with the rod and dropping
// into the basket, the hint, the catch voices, the fish coming back, the
// complete and fail pop-ups with their buttons over the paused screen, and
// the back moves to bedtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/scene/Grid.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Particles.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// At 1136 × 640 every placement is the design point.
constexpr Vec2 kPlay{566.75f, 220};     // the play button: (179, 0) in the pop-up, scaled 1.25
// It lies 17 points above the grab marker's resting place at (713, 383), so a press here counts
// only after the slide-in has ended.
constexpr Vec2 kGrab{713, 400};         // on the grab marker once the rod has slid in
// Adding the hook offset below gives 150 − 85 = 65 and 470 + 38.25 = 508.25, which falls near the
// basket marker's centre at (65, 520).
constexpr Vec2 kOverBasket{150, 470};   // puts the hook on the basket marker
// The offset follows from the hook's anchor (3, −1) and scale 0.85. For a 40 × 30 box, x is (0.5 −
// 3) × 40 × 0.85 = −85 and y is (0.5 + 1) × 30 × 0.85 = 38.25. A change to the hook's anchor,
// scale or size must be carried over here, or the drags that use it miss their markers.
constexpr Vec2 kHookFromFinger{-85, 38.25f};  // the hook's box centre from the finger
constexpr Vec2 kBackButton{45, 205};
constexpr Vec2 kHintRod{713, 383}, kHintPond{455, 495}, kHintBasket{80, 520};

// The voices are drawn in a shuffled order, so the tests count how often a name was played and
// don't expect a fixed sequence.
const char* kVoices[5] = {"Jums_Voice_1.mp3", "Jums_Voice_2.mp3", "Jums_Voice_3.mp3", "Jums_Voice_4.mp3",
                          "Jums_Voice_5.mp3"};

// The screen is looked up afresh on every call, so after a launch or a restart the helpers below
// reach the new screen. A sprite pointer kept from before such a change belongs to the old one.
Node* screen() { return runningScreen("Fish_Catch"); }
// A missing sprite comes back as nullptr, and the tests use that to show that no pop-up panel
// exists yet.
Sprite* sprite(const std::string& name) { return spriteNamed(screen(), name); }
Sprite* fish(int k) { return sprite("fish" + std::to_string(k)); }
// Tag 2 means the mouth is open and 1 that it is shut.
Sprite* mouth(int k) { return sprite("mouth" + std::to_string(k)); }
// Tag 2 means the fish is up in its hole and 1 that it is diving.
Sprite* hole(int k) { return sprite("hole" + std::to_string(k)); }
// The state sprite: the face's first child.
int state(int k) { return fish(k)->getChildren().front()->getTag(); }
engine::ProgressBar* clockBar() { return dynamic_cast<engine::ProgressBar*>(findNamed(screen(), "clockBar")); }
// The counter label has no name to search by, so it is recognised by the slash in its text, two
// levels below the named node. The start pop-up's label holds a bare number and can't be mistaken
// for it. An empty string means that no such label was found.
std::string counter() {
    for (Node* n : findNamed(screen(), "Fish_Catch")->getChildren())
        for (Node* c : n->getChildren())
            if (auto* l = dynamic_cast<engine::Label*>(c); l && l->getString().find('/') != std::string::npos)
                return l->getString();
    return {};
}
// Each delivery adds one copy of the fish as a child of the basket, so the child count is the
// number delivered.
size_t basketCount() { return sprite("basket")->childCount(); }

// The finger that puts the hook on fish k's hole marker.
Vec2 hookOver(int k) { return centre(findNamed(screen(), "holeMarker" + std::to_string(k))) - kHookFromFinger; }

// Four things must hold together: an open mouth (2), a fish that is up and not diving (2), a fish
// free in the pond (state 1, where 2 is on the line and 3 in the basket), and an empty line (1,
// where 2 is loaded). It doesn't check that the rod is held or that play has begun.
bool hookable(int k) {
    return mouth(k)->getTag() == 2 && hole(k)->getTag() == 2 && state(k) == 1 && sprite("line")->getTag() == 1;
}

// One voice plays for each fish hooked, so the size of this list also tells how many catches were
// made since the trace was last cleared.
std::vector<std::string> effectPlays(const Game& g) { return g.plainEvents("effect play Jums_Voice_"); }

// The target comes from the first number the seeded generator gives, so a test can work it out
// without reading the screen. Seed 0 gives 2357136044 first, and 2357136044 % 6 + 15 = 17. If the
// screen drew anything else before the target, these expectations would no longer match.
uint32_t firstDraw(uint32_t seed) { return std::mt19937(seed)(); }

// A test usually calls play(), then grab(), then moves the held finger with moveTo(), hookAny()
// and drop(). Times in the game are counted from pressedAt.
struct Fishing : ::testing::Test {
    std::unique_ptr<Game> g;
    // It stays −1 until play() runs, and launch() leaves the old value in place, so play() has to
    // follow a relaunch before this is used again.
    double pressedAt = -1;

    void SetUp() override { launch(Game::startingAt("Fish_Catch")); }
    void launch(RunnerOptions o) {
        // The old game is destroyed before the next is built. The assignment below would otherwise
        // construct the new one first, and two games would exist at once over the same
        // process-wide state.
        g.reset();
        g = std::make_unique<Game>(o);
        g->start();
    }
    void play() {
        // The 0.7 s outlasts the rod's 0.6 s slide, so grab() can follow at once and find the
        // marker in place.
        g->run("wait 0.7\ntap " + xy(kPlay));
        // It is read straight after the tap with no wait between, so it marks the zero of both the
        // clock and the mouths' cycle.
        pressedAt = g->now();
    }
    void step() { g->advanceTo(g->now() + kFrame); }
    // There is no matching release: the finger stays down, and the later moves continue the same
    // touch.
    void grab() { g->run("down " + xy(kGrab)); }
    void moveTo(Vec2 p) { g->run("move " + xy(p)); }
    // With the rod in hand: waits for a fish that can be hooked and hooks it.
    int hookAny(double until = 1e9) {
        // The loop ends on the simulated clock. The default limit is practically endless, so a
        // test that could run out of fish passes a limit and checks for 0.
        while (g->now() < until) {
            // The lowest-numbered hookable fish wins, which makes the choice repeatable for a
            // given seed.
            for (int k = 1; k <= 6; ++k) {
                if (!hookable(k)) continue;
                moveTo(hookOver(k));
                // The result is read back from the line: being hookable beforehand isn't taken as
                // proof that the move caught the fish.
                if (sprite("line")->getTag() == 2) return k;
            }
            step();
        }
        return 0;
    }
    // Drops the carried fish and waits for it to land.
    void drop() {
        moveTo(kOverBasket);
        // A drop takes 0.4 s, and the extra 0.05 s puts the next action clearly after the landing.
        g->advanceTo(g->now() + 0.45);
    }
    void catchFish(int n) {
        for (int i = 0; i < n; ++i) {
            // The limit leaves 5 s before the clock runs out at 100 s. A fatal assertion in a
            // helper returns from the helper alone, so the calling test carries on after a failure
            // here.
            ASSERT_NE(hookAny(pressedAt + 95), 0) << "catch " << i;
            drop();
        }
    }
};

}  // namespace

TEST_F(Fishing, SetUpAsksForTheFooterBannerThenAnInterstitialAndShowsTheTarget) {
    // The whole list is compared, so an additional request, or the two in the other order, also
    // fails.
    EXPECT_EQ(g->events("host "), (std::vector<std::string>{"host BannerShow_Footer", "host IntertialCall"}));
    EXPECT_TRUE(sprite("startPopup")->isVisible());
    EXPECT_TRUE(sprite("backdrop")->isVisible());
    EXPECT_FLOAT_EQ(clockBar()->getPercentage(), 100);

    auto* wave = dynamic_cast<engine::Grid*>(findNamed(screen(), "waterWave"));
    // The null check comes first, and a failure ends the test before the pointer is used below.
    ASSERT_TRUE(wave && wave->hasWave());
    EXPECT_EQ(wave->wave().gridX, 45);
    EXPECT_EQ(wave->wave().gridY, 10);
    EXPECT_EQ(wave->wave().waves, 8);
    EXPECT_FLOAT_EQ(wave->wave().amplitude, 7);
    // Half a round is 7.5 s. The second probe, at 22.5 s = 15 + 7.5, has the same progress only if
    // the wave starts over after its first round.
    g->advanceTo(7.5);
    EXPECT_NEAR(wave->waveProgress(), 0.5, 1e-3);  // one round of 15 s, for ever
    g->advanceTo(22.5);
    EXPECT_NEAR(wave->waveProgress(), 0.5, 1e-3);

    // The rod, the hook and the grab marker slide in from the right in 0.6 s.
    EXPECT_EQ(sprite("rod")->getPosition(), Vec2(713, 74));
    // Rod and hook share one position. Their anchors differ, and that is what sets the hook apart
    // from the rod on the screen.
    EXPECT_EQ(sprite("hook")->getPosition(), Vec2(713, 74));
    EXPECT_EQ(sprite("grabMarker")->getPosition(), Vec2(713, 383));
}

TEST_F(Fishing, TargetIsDrawnOncePerScreenFromFifteenToTwenty) {
    std::set<int> seen;
    // Eight seeds are enough to show at least three different targets, which the check after the
    // loop requires. A constant target would fail there.
    for (uint32_t seed : {0u, 1u, 2u, 3u, 5u, 8u, 13u, 21u}) {
        RunnerOptions o = Game::startingAt("Fish_Catch");
        o.seed = seed;
        launch(o);
        // The remainder runs from 0 to 5, so the target runs from 15 to 20, both ends included.
        const int want = int(firstDraw(seed) % 6) + 15;
        char label[16];
        std::snprintf(label, sizeof label, "00/%d", want);
        EXPECT_EQ(counter(), label) << "seed " << seed;
        // The pop-up's label is its first child, and it has to agree with the counter: both must
        // show the one number drawn.
        auto* popupLabel = dynamic_cast<engine::Label*>(sprite("startPopup")->getChildren().front());
        ASSERT_TRUE(popupLabel);
        EXPECT_EQ(popupLabel->getString(), std::to_string(want));
        seen.insert(want);
    }
    EXPECT_GE(seen.size(), 3u);
    for (int t : seen) {
        EXPECT_GE(t, 15);
        EXPECT_LE(t, 20);
    }
}

TEST_F(Fishing, ClockRunsHundredSecondsFromThePlayButtonAndFailsOnce) {
    g->advanceTo(30);  // waiting on the start pop-up costs nothing
    EXPECT_FLOAT_EQ(clockBar()->getPercentage(), 100);
    EXPECT_EQ(mouth(1)->getTag(), 1);
    play();
    EXPECT_FALSE(sprite("startPopup")->isVisible());
    EXPECT_FALSE(sprite("backdrop")->isVisible());
    g->advanceTo(pressedAt + 10);
    // The bar holds 100 % for 100 s, so its percentage equals the seconds left: 10 s after the
    // button it reads 90.
    EXPECT_FLOAT_EQ(clockBar()->getPercentage(), 90);
    g->advanceTo(pressedAt + 98);
    // The watch travels while the clock runs: the layout test finds it at (27, 475) before play.
    EXPECT_EQ(sprite("watch")->getPosition(), Vec2(27, 57));
    // This probe and the next one bracket the end: no panel with 0.1 s to go, and a panel at 100 s
    // exactly.
    g->advanceTo(pressedAt + 99.9);
    EXPECT_EQ(sprite("panel"), nullptr);
    g->advanceTo(pressedAt + 100);
    ASSERT_NE(sprite("panel"), nullptr);
    EXPECT_FLOAT_EQ(clockBar()->getPercentage(), 0);
    g->advanceTo(pressedAt + 110);
    int panels = 0;
    // A search by name would stop at one match, so the screen's children are counted. Ten seconds
    // after the end, a clock that went on failing would have added more panels.
    for (Node* n : screen()->getChildren()) panels += n->getName() == "panel";
    EXPECT_EQ(panels, 1);
    EXPECT_FLOAT_EQ(clockBar()->getPercentage(), 0);
}

TEST_F(Fishing, MouthsOpenAtThePlayButtonForFourSecondsAndShutForTwoAndAHalf) {
    // Each row names the two pictures a fish's mouth switches between. Fish 5 and 6 share theirs.
    struct Case {
        int fish;
        const char* closed;
        const char* open;
    } cases[] = {
        {1, "Fish_1_Face_Close.png", "Fish_1_Face_Open.png"}, {2, "Fish_2_Face_Close.png", "Fish_2_Face_Open.png"},
        {3, "Fish_3_Face_Close.png", "Fish_3_Face_Open.png"}, {4, "close_face_1.png", "open_face_1.png"},
        {5, "close_face.png", "open_face.png"},               {6, "close_face.png", "open_face.png"},
    };
    // Until play begins, fish 4 to 6 show fish 3's shut mouth. Their own shut pictures appear when
    // the mouths first close, at 4 s.
    for (const Case& c : cases) EXPECT_EQ(mouth(c.fish)->getPicture(), c.fish <= 3 ? c.closed : "Fish_3_Face_Close.png");
    play();
    // One cycle is 4 + 2.5 = 6.5 s, so the mouths open at 0, 6.5 and 13 s and shut at 4 and 10.5
    // s. The first closing and the first reopening are also probed one frame earlier to pin the
    // exact frame.
    struct At {
        double t;
        int tag;
    } times[] = {{0, 2}, {4.0 - kFrame, 2}, {4.0, 1}, {6.5 - kFrame, 1}, {6.5, 2}, {10.5, 1}, {13.0, 2}};
    for (const At& at : times) {
        g->advanceTo(pressedAt + at.t);
        for (const Case& c : cases) {
            EXPECT_EQ(mouth(c.fish)->getTag(), at.tag) << "fish " << c.fish << " at " << at.t;
            EXPECT_EQ(mouth(c.fish)->getPicture(), at.tag == 2 ? c.open : c.closed) << "fish " << c.fish;
        }
    }
}

TEST_F(Fishing, BeforeThePlayButtonTheRodDragsButHooksNothing) {
    g->advanceTo(0.7);
    grab();
    moveTo(hookOver(1));
    // The rod's position is the finger's own point. The hook is the part that sits off to the
    // side, over the fish.
    EXPECT_EQ(sprite("rod")->getPosition(), hookOver(1));
    EXPECT_EQ(sprite("line")->getTag(), 1);
    // The hook is over the fish, so the untouched state and the missing voice show that play has
    // not begun as far as hooking goes.
    EXPECT_EQ(state(1), 1);
    EXPECT_TRUE(effectPlays(*g).empty());
}

TEST_F(Fishing, HookedFishGoesOnTheLineAndIntoTheBasketWithTheHintFollowing) {
    // First run of the process: the hint points from the rod to the pond.
    g->advanceTo(0.5);
    // The hint hangs on this process-wide flag: 0 until the first fish is hooked, 1 from then on.
    // With another value here the checks on the hand would mean nothing, so the test stops.
    ASSERT_EQ(Fish_Catch_Index_FirstTime, 0);
    Sprite* hand = sprite("hintHand");
    EXPECT_TRUE(hand->isVisible());
    // A round takes 3 s: the hand is on the pond at 1.5 s and back at the rod at 3 s.
    g->advanceTo(1.5);
    EXPECT_EQ(hand->getPosition(), kHintPond);
    g->advanceTo(3.0);
    EXPECT_EQ(hand->getPosition(), kHintRod);

    play();
    grab();
    moveTo(hookOver(1));
    EXPECT_EQ(sprite("line")->getTag(), 2);
    EXPECT_EQ(sprite("line")->getPicture(), "dori_only.png");
    EXPECT_EQ(state(1), 2);
    // The fish's own sprite is hidden while a carrier sprite on the line shows in its place,
    // dressed with that fish's pictures.
    EXPECT_FALSE(fish(1)->isVisible());
    Sprite* carried = sprite("carriedA");
    EXPECT_TRUE(carried->isVisible());
    EXPECT_EQ(carried->getPicture(), "Fish_1_Face.png");
    EXPECT_EQ(dynamic_cast<Sprite*>(carried->getChildren()[0])->getPicture(), "Fish_1_Eye_Left.png");
    EXPECT_EQ(dynamic_cast<Sprite*>(carried->getChildren()[1])->getPicture(), "Fish_1_Eye_Right.png");
    EXPECT_EQ(effectPlays(*g).size(), 1u);
    // The hint now points from the pond to the basket.
    EXPECT_EQ(Fish_Catch_Index_FirstTime, 1);
    // The new path ends at the basket, and the small tolerance allows for the frame on which the
    // hand is sampled.
    g->advanceTo(g->now() + 1.2);
    EXPECT_NEAR(hand->getPosition().x, kHintBasket.x, 0.5);
    EXPECT_NEAR(hand->getPosition().y, kHintBasket.y, 0.5);

    // While it hangs there no other fish is hooked.
    moveTo(hookOver(4));
    // Little more than 1.2 s has passed since the button, so fish 4's mouth is still open and
    // can't be what kept it off the hook.
    EXPECT_EQ(state(4), 1);
    EXPECT_EQ(effectPlays(*g).size(), 1u);

    moveTo(kOverBasket);
    // The hint goes as the drop begins, before the fish has landed.
    EXPECT_FALSE(hand->isVisible());
    // The drop takes 0.4 s, and touches meanwhile are ignored.
    const Vec2 rodAt = sprite("rod")->getPosition();
    moveTo({600, 300});
    EXPECT_EQ(sprite("rod")->getPosition(), rodAt);
    // The next two checks pin the landing to one frame: still nothing in the basket just before
    // 0.4 s, one fish on the following step.
    g->advanceTo(g->now() + 0.4 - kFrame);
    EXPECT_EQ(basketCount(), 0u);
    step();
    EXPECT_EQ(basketCount(), 1u);
    // State 3 marks a fish in the basket. The carrier is hidden and the line gets its empty tag
    // and picture back in the same frame, ready for the next catch.
    EXPECT_EQ(state(1), 3);
    EXPECT_FALSE(carried->isVisible());
    EXPECT_EQ(sprite("line")->getTag(), 1);
    EXPECT_EQ(sprite("line")->getPicture(), "Fish_rod_dori.png");
    EXPECT_EQ(counter().substr(0, 3), "01/");
    Sprite* copy = dynamic_cast<Sprite*>(sprite("basket")->getChildren().front());
    EXPECT_EQ(copy->getPicture(), "Fish_1_Face.png");
    EXPECT_FLOAT_EQ(copy->getRotation(), -60);
    // The copy lands at a random point: x from 105 up to but not including 210, and y likewise
    // from 80 to 220.
    EXPECT_GE(copy->getPosition().x, 105);
    EXPECT_LT(copy->getPosition().x, 210);
    EXPECT_GE(copy->getPosition().y, 80);
    EXPECT_LT(copy->getPosition().y, 220);
    moveTo({600, 300});  // the rod follows again
    EXPECT_EQ(sprite("rod")->getPosition(), Vec2(600, 300));
    g->run("up 600 300");

    // Later fishing screens show no hint at all.
    g->advanceTo(pressedAt + 101);
    // The fail pop-up opened at 100 s and is fully grown by now. The wait covers the 0.5 s fade,
    // so the checks below look at the new screen.
    g->run("tapsprite refreshBtn.png\nwait 2");
    EXPECT_EQ(Fish_Catch_Index_FirstTime, 1);
    EXPECT_FALSE(sprite("hintHand")->isVisible());
}

// Fish 1 to 3 ride carrier A with their own eyes, hidden; fish 4 to 6 ride B
// with both eyeballs showing. Each lands in the basket as a copy of its own.
TEST_F(Fishing, EachFishRidesItsCarrierAndLandsAsACopyOfItself) {
    // The landing range is x0 ≤ x < x0 + a and y0 ≤ y < y0 + b. For fish 5 that is 205 ≤ x < 210
    // and 80 ≤ y < 270. Fish 1 to 3 lie tilted by −60°, the others upright.
    struct Case {
        int fish;
        float x0, a, y0, b, rotation;
    } cases[] = {
        {1, 105, 105, 80, 140, -60}, {2, 125, 85, 80, 190, -60}, {3, 105, 75, 140, 100, -60},
        {4, 135, 55, 90, 130, 0},    {5, 205, 5, 80, 190, 0},    {6, 165, 5, 100, 150, 0},
    };
    auto picture = [](Node* n) { return static_cast<Sprite*>(n)->getPicture(); };
    for (const Case& c : cases) {
        SCOPED_TRACE("fish " + std::to_string(c.fish));
        RunnerOptions o = Game::startingAt("Fish_Catch");
        // A different seed for each fish varies the random draws, and the relaunch gives each case
        // an empty basket.
        o.seed = uint32_t(c.fish);
        launch(o);
        play();
        grab();
        // The catch comes right after the button, while the six mouths are in their first open
        // spell and before fish 1's first dive at 3 s.
        moveTo(hookOver(c.fish));
        ASSERT_EQ(state(c.fish), 2);
        const bool a = c.fish <= 3;
        const std::string k = std::to_string(c.fish);
        Sprite* carried = sprite(a ? "carriedA" : "carriedB");
        EXPECT_FALSE(sprite(a ? "carriedB" : "carriedA")->isVisible());
        EXPECT_TRUE(carried->isVisible());
        EXPECT_EQ(carried->getPosition(), Vec2(27, 125));
        EXPECT_EQ(carried->getPicture(), "Fish_" + k + "_Face.png");
        // On the carrier the left eye is child 0 and the right eye child 1.
        const auto& eyes = carried->getChildren();
        EXPECT_EQ(picture(eyes[0]), a ? "Fish_" + k + "_Eye_Left.png" : "eye_ball.png");
        EXPECT_EQ(picture(eyes[1]), a ? "Fish_" + k + "_Eye_Right.png" : "eye_ball.png");
        EXPECT_EQ(eyes[0]->isVisible(), !a);
        EXPECT_EQ(eyes[1]->isVisible(), !a);

        drop();
        EXPECT_FALSE(carried->isVisible());
        ASSERT_EQ(basketCount(), 1u);
        Sprite* copy = static_cast<Sprite*>(sprite("basket")->getChildren().front());
        EXPECT_EQ(copy->getPicture(), "Fish_" + k + "_Face.png");
        EXPECT_FLOAT_EQ(copy->getScale(), 0.6f);
        EXPECT_FLOAT_EQ(copy->getRotation(), c.rotation);
        EXPECT_GE(copy->getPosition().x, c.x0);
        EXPECT_LT(copy->getPosition().x, c.x0 + c.a);
        EXPECT_GE(copy->getPosition().y, c.y0);
        EXPECT_LT(copy->getPosition().y, c.y0 + c.b);
        const auto& parts = copy->getChildren();
        ASSERT_EQ(parts.size(), 3u);
        // The basket copy holds the eyes the other way round, right before left, so the indexes
        // can't be carried over from the carrier.
        EXPECT_EQ(picture(parts[0]), a ? "Fish_" + k + "_Eye_Right.png" : "eye_ball.png");
        EXPECT_EQ(picture(parts[1]), a ? "Fish_" + k + "_Eye_Left.png" : "eye_ball.png");
        EXPECT_EQ(picture(parts[2]), a ? "close_face_1.png" : "close_face.png");
        EXPECT_EQ(parts[0]->getPosition(), a ? Vec2(28, 68) : Vec2(36, 68));
        EXPECT_EQ(parts[1]->getPosition(), a ? Vec2(95, 82) : Vec2(96, 74));
        EXPECT_EQ(parts[2]->getPosition(), Vec2(74, 31));
        // Visibility is also reversed against the carrier: fish 1 to 3 now show their eyes, while
        // the eyeballs of fish 4 to 6 are hidden. The shut mouth shows on every copy.
        EXPECT_EQ(parts[0]->isVisible(), a);
        EXPECT_EQ(parts[1]->isVisible(), a);
        EXPECT_TRUE(parts[2]->isVisible());
    }
}

// Fish 1 to 3 blink both eyes; fish 4 to 6 look aside with both eyeballs and back.
TEST_F(Fishing, IdleEyesBlinkOrLookAroundFromTheSetUp) {
    // Each change is probed 0.05 s before and after, so fish 1, with eyes shut from 0.9 s to 2.9
    // s, is checked at 0.85, 0.95, 2.85 and 2.95 s.
    struct Blink {
        int fish;
        double shut, open;  // the first round
    } blinks[] = {{1, 0.9, 2.9}, {2, 1.2, 3.2}, {3, 1.1, 3.1}};
    struct Look {
        int fish;
        double there, back;  // when the look aside and the look back end
    } looks[] = {{4, 1.3, 2.05}, {5, 1.6, 2.45}, {6, 2.3, 2.95}};
    struct Probe {
        double t;
        std::function<void()> check;
    };
    // The probes of the six fish are collected first and then run in time order, so a single game
    // covers them all. The lambdas capture by value because they outlive the loop variables, and
    // give t and its flag new names since C++17 can't capture structured bindings directly.
    std::vector<Probe> probes;
    for (const Blink& b : blinks)
        for (auto [t, shown] : {std::pair{b.shut - 0.05, true}, {b.shut + 0.05, false}, {b.open - 0.05, false},
                                {b.open + 0.05, true}})
            probes.push_back({t, [b, t = t, shown = shown] {
                                  for (Node* eye : {fish(b.fish)->getChildren()[0], fish(b.fish)->getChildren()[1]})
                                      EXPECT_EQ(eye->isVisible(), shown) << "fish " << b.fish << " at " << t;
                              }});
    for (const Look& l : looks)
        for (auto [t, aside] : {std::pair{l.there, true}, {l.back, false}})
            probes.push_back({t, [l, t = t, aside = aside] {
                                  // Both eyeballs move together and stay visible: they are the
                                  // first two children of the fish, from (36, 68) and (96, 74) at
                                  // rest to (47, 74) and (109, 72) aside.
                                  const auto& balls = fish(l.fish)->getChildren();
                                  expectNear(balls[0]->getPosition(), aside ? Vec2(47, 74) : Vec2(36, 68));
                                  expectNear(balls[1]->getPosition(), aside ? Vec2(109, 72) : Vec2(96, 74));
                                  EXPECT_TRUE(balls[0]->isVisible()) << "fish " << l.fish << " at " << t;
                              }});
    std::stable_sort(probes.begin(), probes.end(), [](const Probe& x, const Probe& y) { return x.t < y.t; });
    for (const Probe& p : probes) {
        g->advanceTo(p.t);
        p.check();
    }
}

TEST_F(Fishing, ClosedDivingOrCarriedFishAreNotHooked) {
    play();
    grab();
    // Fish 1 dives at its first tick (3 s) for 0.7 s.
    g->advanceTo(pressedAt + 3.0);
    // At 3 s the mouth is still open, as it shuts at 4 s, so the dive alone keeps fish 1 off the
    // hook.
    EXPECT_EQ(hole(1)->getTag(), 1);
    moveTo(hookOver(1));
    EXPECT_EQ(state(1), 1);
    g->advanceTo(pressedAt + 3.7);
    EXPECT_EQ(hole(1)->getTag(), 2);
    // The splash where it came up: order 71, 0.8 × min, gone after 2 s.
    auto splashes = [] {
        std::vector<engine::ParticleSystem*> out;
        for (Node* n : screen()->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(n)) out.push_back(p);
        return out;
    };
    // The single system found also shows that no other splash is on the screen at 3.7 s.
    ASSERT_EQ(splashes().size(), 1u);
    EXPECT_EQ(splashes()[0]->getFile(), "particle_texture (4).plist");
    EXPECT_EQ(splashes()[0]->getPosition(), Vec2(267, 319));
    EXPECT_EQ(splashes()[0]->getLocalZOrder(), 71);
    EXPECT_FLOAT_EQ(splashes()[0]->getScale(), 0.8f);
    // Closed from 4.0 s to 6.5 s.
    g->advanceTo(pressedAt + 4.5);
    moveTo(hookOver(2));
    EXPECT_EQ(state(2), 1);
    EXPECT_TRUE(effectPlays(*g).empty());
    // The splash began at 3.7 s and lasts 2 s, so one frame past 5.7 s it must be gone. Other fish
    // may have splashed by now, hence the comparison by position and not by count.
    g->advanceTo(pressedAt + 5.7 + kFrame);
    for (auto* p : splashes()) EXPECT_NE(p->getPosition(), Vec2(267, 319));
    g->advanceTo(pressedAt + 6.5);
    moveTo(hookOver(2));
    EXPECT_EQ(state(2), 2);
    // Dropping works only while carrying.
    drop();
    // The same move is then repeated with an empty line. It must leave the count at 1, or one fish
    // could be counted twice.
    EXPECT_EQ(basketCount(), 1u);
    moveTo(kOverBasket);
    g->advanceTo(g->now() + 0.5);
    EXPECT_EQ(basketCount(), 1u);
    // A fish in the basket cannot be hooked again.
    moveTo(hookOver(2));
    EXPECT_EQ(state(2), 3);
}

TEST_F(Fishing, DeliveredFishComesBackOnItsThirdTickThenOnItsSecond) {
    play();
    grab();
    moveTo(hookOver(1));
    drop();
    ASSERT_EQ(state(1), 3);
    // Fish 1 ticks every 3 s: back on the third tick after its delivery.
    g->advanceTo(pressedAt + 9 - kFrame);
    EXPECT_EQ(state(1), 3);
    EXPECT_FALSE(fish(1)->isVisible());
    g->advanceTo(pressedAt + 9);
    EXPECT_EQ(state(1), 1);
    // The state turns back to 1 at the tick itself, while the sprite is given 0.4 s to show and
    // until 10.5 s to reach its full size.
    g->advanceTo(pressedAt + 9.4);
    EXPECT_TRUE(fish(1)->isVisible());
    g->advanceTo(pressedAt + 10.5);
    EXPECT_FLOAT_EQ(fish(1)->getScale(), 1);

    // Caught again at 13 s (open from 13 s, no dive until 15 s).
    g->advanceTo(pressedAt + 13.1);
    moveTo(hookOver(1));
    ASSERT_EQ(state(1), 2);
    drop();
    ASSERT_EQ(state(1), 3);
    // The second delivery falls before 14 s, so the ticks at 15 and 18 s are the first and second
    // after it, and the fish must be back at 18 s.
    g->advanceTo(pressedAt + 18 - kFrame);
    EXPECT_EQ(state(1), 3);
    g->advanceTo(pressedAt + 18);
    EXPECT_EQ(state(1), 1);
}

TEST_F(Fishing, CatchVoicesPlayEachOnceInEveryCycleOfFive) {
    for (uint32_t seed : {0u, 4u, 9u}) {
        RunnerOptions o = Game::startingAt("Fish_Catch");
        o.seed = seed;
        launch(o);
        play();
        grab();
        // Ten fish make two full cycles and stay below the lowest target of 15, so no pop-up cuts
        // the run short.
        catchFish(10);
        const auto voices = effectPlays(*g);
        ASSERT_EQ(voices.size(), 10u);
        for (size_t cycle = 0; cycle < 2; ++cycle) {
            // Plays 0 to 4 form the first cycle and 5 to 9 the second. Five different names in
            // five plays means no repeat within a cycle, while the order inside it is left open.
            std::set<std::string> heard(voices.begin() + long(cycle * 5), voices.begin() + long(cycle * 5 + 5));
            EXPECT_EQ(heard.size(), 5u) << "seed " << seed << " cycle " << cycle;
        }
        for (const char* v : kVoices) EXPECT_EQ(g->countPlain(std::string("effect play ") + v), 2);
        // The tenth fish drops the leading zero.
        EXPECT_EQ(counter().substr(0, 3), "10/");
    }
}

TEST_F(Fishing, CounterKeepsTwoDigitsBeforeTheSlash) {
    play();
    grab();
    // Nine and ten are the two sides of the change in width: "09/" must become "10/" and not
    // "010/".
    catchFish(9);
    char want[16];
    const int t = int(firstDraw(0) % 6) + 15;
    std::snprintf(want, sizeof want, "09/%d", t);
    EXPECT_EQ(counter(), want);
    catchFish(1);
    std::snprintf(want, sizeof want, "10/%d", t);
    EXPECT_EQ(counter(), want);
}

// The last fish lands when the clock shows `seconds`.
TEST_F(Fishing, CompletePopupGivesStarsBySecondsLeft) {
    // The rows sit on either side of each limit: 11 s left still gives one star, 12 and 20 s give
    // two, and 21 s gives three.
    struct Case {
        int seconds, stars;
    } cases[] = {{11, 1}, {12, 2}, {20, 2}, {21, 3}};
    for (const Case& c : cases) {
        launch(Game::startingAt("Fish_Catch"));
        const int target = int(firstDraw(0) % 6) + 15;
        play();
        grab();
        catchFish(target - 1);
        // The last fish is hooked early and kept on the line, so the moment of landing depends on
        // the drop alone and not on which mouth happens to be open.
        ASSERT_NE(hookAny(pressedAt + 95), 0);
        // For 11 s the drop starts at 89.2 s and lands at 89.6 s. Both lie inside the second after
        // 89 whole seconds, so 11 are left whichever moment is taken.
        g->advanceTo(pressedAt + (100 - c.seconds) + 0.2);
        // This removes the voices of the earlier catches, so the counts below belong to the last
        // drop and its pop-up.
        g->clearTrace();
        moveTo(kOverBasket);
        g->advanceTo(g->now() + 0.4);
        ASSERT_NE(sprite("panel"), nullptr) << c.seconds;
        EXPECT_EQ(sprite("popupTitle")->getPicture(), "level_complete.png");
        g->advanceTo(g->now() + 2);
        int grown = 0;
        // A star that was earned has grown to scale 1 exactly two seconds after the landing; the
        // sum counts those.
        for (int i = 1; i <= 3; ++i) grown += sprite("star" + std::to_string(i))->getScale() == 1.0f;
        EXPECT_EQ(grown, c.stars) << c.seconds << " s left";
        // Each star earned brings its own sound, while the cheer plays once whatever the number of
        // stars.
        EXPECT_EQ(g->countPlain("effect play Level_Finish.mp3"), c.stars) << c.seconds << " s left";
        EXPECT_EQ(g->countPlain("effect play cheer_star.mp3"), 1);
        EXPECT_FLOAT_EQ(sprite("panel")->getScale(), 1.1f);
        EXPECT_EQ(sprite("dim")->getOpacity(), 155);
        // The clock has stopped.
        const float left = clockBar()->getPercentage();
        g->advanceTo(g->now() + 3);
        EXPECT_FLOAT_EQ(clockBar()->getPercentage(), left);
    }
}

TEST_F(Fishing, DropUnderWayWhenTimeRunsOutOpensTheCompletePopupOverTheFailOne) {
    const int target = int(firstDraw(0) % 6) + 15;
    play();
    grab();
    catchFish(target - 1);
    ASSERT_NE(hookAny(pressedAt + 95), 0);
    // The drop starts 0.2 s before the end and lands at about 100.2 s. The fail pop-up has opened
    // at 100 s by then, which gives the order of titles expected below.
    g->advanceTo(pressedAt + 99.8);
    g->clearTrace();
    moveTo(kOverBasket);
    g->advanceTo(pressedAt + 100.5);
    std::vector<std::string> titles;
    for (Node* n : screen()->getChildren())
        if (n->getName() == "panel")
            for (Node* c : n->getChildren())
                if (c->getName() == "popupTitle") titles.push_back(static_cast<Sprite*>(c)->getPicture());
    EXPECT_EQ(titles, (std::vector<std::string>{"level_failed.png", "level_complete.png"}));
    g->advanceTo(pressedAt + 103);
    EXPECT_FLOAT_EQ(sprite("star1")->getScale(), 1);  // the complete pop-up's, the last one built
    // No star sound is heard, as the clock stood at 0 when the fish landed. The one cheer comes
    // from the complete pop-up, since the fail pop-up is silent.
    EXPECT_EQ(g->countPlain("effect play Level_Finish.mp3"), 0);
    EXPECT_EQ(g->countPlain("effect play cheer_star.mp3"), 1);
    // Both pop-ups' buttons lie on one spot: the topmost menu takes the tap.
    g->run("tapsprite homeBtn.png");
    // The two home buttons lead to the same scene, so this shows that the tap gets through,
    // whichever pop-up has it.
    EXPECT_TRUE(g->has("scene replace MainMenu fade 0.5"));
}

TEST_F(Fishing, FailPopupPausesTheScreenButItsButtonsWork) {
    play();
    g->advanceTo(pressedAt + 100);
    EXPECT_EQ(sprite("popupTitle")->getPicture(), "level_failed.png");
    g->advanceTo(pressedAt + 100.5 + kFrame);
    EXPECT_NEAR(sprite("panel")->getScale(), 1.3f, 0.02f);  // grows past its size, then settles
    g->advanceTo(pressedAt + 101);
    EXPECT_FLOAT_EQ(sprite("panel")->getScale(), 1.1f);
    g->clearTrace();

    // The screen hears nothing: no rod, no back key.
    g->run("down " + xy(kGrab) + "\nmove 300 300\nup 300 300\nkey back\ntap " + xy(kBackButton));
    // The rod would stand at the last finger position if the drag had been heard. The empty traces
    // below cover the back key and the back button.
    EXPECT_NE(sprite("rod")->getPosition(), Vec2(300, 300));
    EXPECT_TRUE(g->events("scene").empty());
    EXPECT_TRUE(g->events("host").empty());
    EXPECT_TRUE(g->plain().empty());

    // More games, twice: the pop-up stays and still works.
    g->run("tapsprite MoreGameAlert.png\nwait 0.2\ntapsprite MoreGameAlert.png");
    EXPECT_EQ(g->events("host "), (std::vector<std::string>{"host MoreGame", "host MoreGame"}));
    // A press stops the running effects before its own sound, then sends the request. The second
    // press gives the same three events, so the button isn't used up by the first.
    EXPECT_EQ(g->plain(), (std::vector<std::string>{"effect stopall", "effect play 10 - tools selcet.mp3",
                                                    "host MoreGame", "effect stopall",
                                                    "effect play 10 - tools selcet.mp3", "host MoreGame"}));
    g->clearTrace();

    // Restart: a fresh fishing screen with a new target, the old one gone after the fade.
    Node* old = screen();
    g->run("tapsprite refreshBtn.png");
    // The new screen's two requests come before the scene change, because it is built, set-up
    // included, before the replacement is carried out.
    EXPECT_EQ(g->plain(), (std::vector<std::string>{"effect stopall", "effect play 10 - tools selcet.mp3",
                                                    "host BannerShow_Footer", "host IntertialCall",
                                                    "scene replace Fish_Catch fade 0.5"}));
    g->run("wait 0.6");
    EXPECT_TRUE(g->has("scene destroyed Fish_Catch"));
    // The new screen was built while the old one was still alive, so the two can't have the same
    // address. The old pointer is compared here and not followed.
    EXPECT_NE(screen(), old);
    EXPECT_TRUE(sprite("startPopup")->isVisible());
    EXPECT_EQ(sprite("panel"), nullptr);
    EXPECT_FLOAT_EQ(clockBar()->getPercentage(), 100);
    // Its own listeners are live.
    g->run("tap " + xy(kPlay));
    EXPECT_FALSE(sprite("startPopup")->isVisible());
}

TEST_F(Fishing, HomeButtonLeadsToTheTitle) {
    play();
    g->advanceTo(pressedAt + 101);
    g->clearTrace();
    g->run("tapsprite homeBtn.png\nwait 0.6");
    ASSERT_EQ(g->timesStarting("effect play 10 - tools selcet.mp3").size(), 1u);
    // The scene change carries the same time as the button's sound: it isn't held back until the
    // sound has ended.
    EXPECT_EQ(g->timeOf("scene replace MainMenu fade 0.5"), g->timesStarting("effect play 10 - tools selcet.mp3")[0]);
    g->run("expect-scene MainMenu");
    EXPECT_TRUE(g->has("scene destroyed Fish_Catch"));
}

TEST_F(Fishing, ReleasingAPopupButtonOffItDoesNothing) {
    play();
    g->advanceTo(pressedAt + 101);
    g->clearTrace();
    // The menu is the last child added to the panel, and the home button is the first item in the
    // menu.
    Node* home = findNamed(screen(), "panel")->getChildren().back()->getChildren().front();
    const Vec2 on = centre(home);
    // The press starts on the button and ends away from it. No sound is expected either, so the
    // action hangs on the release and not on the press.
    g->run("down " + xy(on) + "\nmove 700 600\nup 700 600\nwait 0.2");
    EXPECT_TRUE(g->plain().empty());
}

TEST_F(Fishing, BackButtonRestartsBedtimeAndAsksForAnInterstitialAfterIt) {
    // 7 is neither of the values accepted below, so a button that failed to reset the step would
    // be noticed.
    deviceCheck = 7;
    g->clearTrace();
    g->run("tap " + xy(kBackButton));
    EXPECT_TRUE(deviceCheck == 0 || deviceCheck == 1) << deviceCheck;  // bedtime may take its first step
    const auto plain = g->plain();
    // Without at least three events the indexed reads below would run past the end, so the test
    // stops here.
    ASSERT_GE(plain.size(), 3u);
    EXPECT_EQ(plain[0], "effect stopall");
    EXPECT_EQ(plain[1], "effect play PlayButton.mp3");
    const auto host = g->events("host ");
    // The test holds whether or not the bedtime scene is registered: the lookup picks which set of
    // events to expect.
    if (SceneManager::lookup("Baby_Sleeping_Screen") == SceneManager::Lookup::Built) {
        EXPECT_TRUE(g->has("scene replace Baby_Sleeping_Screen fade 0.5"));
        // Bedtime saw step 0: it asked for its own interstitial before ours.
        EXPECT_EQ(host, (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall",
                                                  "host BannerShow_Header", "host IntertialCall"}));
    } else {
        EXPECT_TRUE(g->has("log scene Baby_Sleeping_Screen not built yet"));
        EXPECT_EQ(host, (std::vector<std::string>{"host IntertialCall"}));
        // With no bedtime screen built to advance it, the step keeps the 0 the button gave it.
        EXPECT_EQ(deviceCheck, 0);
    }
}

TEST_F(Fishing, BackKeyGoesToBedtimeWithoutResettingIt) {
    deviceCheck = 7;
    g->clearTrace();
    g->run("key back");
    // This is the difference from the back button: the bedtime step is kept, and no button sound
    // is played.
    EXPECT_EQ(deviceCheck, 7);
    EXPECT_EQ(g->plain().front(), "effect stopall");
    EXPECT_FALSE(g->has("effect play PlayButton.mp3"));
    const auto host = g->events("host ");
    ASSERT_FALSE(host.empty());
    // The last request is compared and not the whole list, because a bedtime screen, when it is
    // built, makes its own requests first.
    EXPECT_EQ(host.back(), "host IntertialCall");
    if (SceneManager::lookup("Baby_Sleeping_Screen") == SceneManager::Lookup::Built)
        EXPECT_TRUE(g->has("scene replace Baby_Sleeping_Screen fade 0.5"));
    else
        EXPECT_TRUE(g->has("log scene Baby_Sleeping_Screen not built yet"));
}

TEST(FishingLayout, CommanPlacementCentresOnWideWindowsAndLiftsOnTabletWidths) {
    // On 2272 × 1080 the scale is min(2, 1.6875), giving x = 442.125 + 190.625 = 632.75. The
    // widths 1024 and 2048 add the same 150 to y, whatever the scale: for 1024 that is about 314.6
    // + 150 = 464.6. Width 1280 has the same height as 1024 but gets no lift.
    struct Case {
        engine::Size window;
        Vec2 hole1;
    } cases[] = {
        {{1136, 640}, {262, 349}},
        {{2272, 1080}, {262 * 1.6875f + (2 - 1.6875f) * 610, 349 * 1.6875f}},
        {{1024, 768}, {262 * (1024 / 1136.0f), 349 * (1024 / 1136.0f) + 150}},
        {{2048, 1536}, {262 * (2048 / 1136.0f), 349 * (2048 / 1136.0f) + 150}},
        {{1280, 768}, {262 * (1280 / 1136.0f), 349 * (1280 / 1136.0f)}},
    };
    for (const Case& c : cases) {
        RunnerOptions o = Game::startingAt("Fish_Catch");
        o.window = c.window;
        // The game is local to the loop body, so it is destroyed before the next window size is
        // tried.
        Game g(o);
        g.start();
        const Vec2 at = hole(1)->getPosition();
        EXPECT_NEAR(at.x, c.hole1.x, 0.01) << c.window.width;
        EXPECT_NEAR(at.y, c.hole1.y, 0.01) << c.window.width;
    }
}

// On a wide window P() stretches and C() keeps the aspect with x centred on
// 610, so each part shows whether it took the right form, scale and order.
TEST_F(Fishing, EachPartTakesItsOwnPlacementScaleAndOrderOnAWideWindow) {
    RunnerOptions o = Game::startingAt("Fish_Catch");
    o.window = {2272, 1080};
    launch(o);
    g->advanceTo(0.7);  // the rod has slid in
    // The window gives 2272 / 1136 = 2 across and 1080 / 640 = 1.6875 up. m is the smaller of the
    // two, and k = 0.3125 × 610 = 190.625. Unequal scales are what make the two placements tell
    // apart.
    constexpr float sx = 2, sy = 1.6875f, m = 1.6875f, k = (sx - m) * 610;
    auto P = [&](float x, float y) { return Vec2(x * sx, y * sy); };
    // At x = 610 this gives 1029.375 + 190.625 = 1220, the same as P's 610 × 2. Away from 610 the
    // two drift apart, so a part placed with the wrong form shows up.
    auto C = [&](float x, float y) { return Vec2(x * m + k, y * m); };
    struct Case {
        const char* what;  // a name, or a picture
        Vec2 at;
        float scaleX, scaleY;
        int z;
        uint8_t opacity;
        bool flipped;
    } cases[] = {
        {"Fish_Catch_BackGround.png", P(568, 320), sx, sy, 0, 255, false},
        {"Water_Tub.png", C(610, 320), m, m, 0, 255, false},
        {"Target.png", P(68, 327), m, m, 0, 255, false},
        {"hole4", C(575, 325), m, m, 0, 255, false},
        {"holeMarker4", C(575, 285), 0.5f * m, 0.5f * m, 0, 0, false},
        {"basket", P(65, 520), 0.9f * m, 0.9f * m, 0, 255, false},
        {"basketMarker", P(65, 520), 0.5f * m, 0.5f * m, 0, 0, false},
        {"Fish_Timmer_BG_Img.png", P(1088, 320), sx, sy, 5, 255, true},
        {"BlankTimer.png", P(1081, 320), m, m, 5, 255, false},
        {"rod", C(713, 74), m, m, 0, 255, true},
        {"rodFront", C(713, 74), m, m, 0, 255, true},
        {"hook", C(713, 74), 0.85f * m, 0.85f * m, 0, 0, false},
        {"grabMarker", C(713, 383), m, m, 0, 0, false},
        {"hintHand", P(455, 495), 0.7f * m, 0.7f * m, 0, 255, true},
        {"Banner_Ads.png", P(568, 50), sx, sy, 990000, 255, false},
        {"backdrop", P(568, 320), sx, sy, 72, 220, false},
        {"startPopup", P(568, 370), 1.25f * m, 1.25f * m, 72, 255, false},
        {"Backbutton.png", P(45, 205), m, m, 71, 255, false},
    };
    g->advanceTo(1.5);  // the hint's first leg ends on the pond
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* s = sprite(c.what);
        // An entry is tried as a node name first and as a picture name second.
        if (!s) s = g->sprite(c.what);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getParent(), screen());
        expectNear(s->getPosition(), c.at);
        EXPECT_FLOAT_EQ(s->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(s->getScaleY(), c.scaleY);
        EXPECT_EQ(s->getLocalZOrder(), c.z);
        EXPECT_EQ(s->getOpacity(), c.opacity);
        EXPECT_EQ(s->isFlippedX(), c.flipped);
    }
    Node* wave = findNamed(screen(), "waterWave");
    expectNear(wave->getPosition(), C(610, 320));
    // The scale sits on the grid's child and not on the grid itself.
    EXPECT_FLOAT_EQ(wave->getChildren().front()->getScale(), m);
    EXPECT_EQ(sprite("rod")->getAnchorPoint(), Vec2(0.65f, 0.25f));
    // An anchor outside the box pushes the hook away from the rod's position. The hook offset used
    // by the drags rests on this value.
    EXPECT_EQ(sprite("hook")->getAnchorPoint(), Vec2(3, -1));
    EXPECT_EQ(sprite("grabMarker")->getAnchorPoint(), Vec2(0.65f, 0.25f));

    // The clock bar shrinks from the top down over its hidden source picture.
    engine::ProgressBar* bar = clockBar();
    EXPECT_EQ(bar->getParent(), g->sprite("BlankTimer.png"));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(bar->getPosition(), Vec2(0, 0));
    // A rate of 0 across and 1 up leaves the width alone, and the midpoint at 0 keeps the lower
    // edge fixed.
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(0, 1));
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0));
    Sprite* source = g->sprite("Fish_timerImg.png");
    EXPECT_EQ(source->getPosition(), Vec2(27, 234));
    EXPECT_FALSE(source->isVisible());
    EXPECT_EQ(sprite("watch")->getPosition(), Vec2(27, 475));
    EXPECT_EQ(sprite("watch")->getLocalZOrder(), 5);

    // The line hangs from the rod's tip, under the rod's front copy.
    Sprite* line = sprite("line");
    EXPECT_EQ(line->getParent(), sprite("rod"));
    EXPECT_EQ(line->getPosition(), Vec2(30, 290));
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0.5f, 0.9f));
    for (const char* carrier : {"carriedA", "carriedB"}) {
        EXPECT_EQ(sprite(carrier)->getPosition(), Vec2(27, 125)) << carrier;
        EXPECT_FLOAT_EQ(sprite(carrier)->getRotation(), 180) << carrier;
    }
}

TEST_F(Fishing, PopupsLayTheirPartsOutInTheGrowingPanel) {
    const int target = int(firstDraw(0) % 6) + 15;
    play();
    grab();
    catchFish(target - 1);
    ASSERT_NE(hookAny(pressedAt + 95), 0);
    moveTo(kOverBasket);
    // The time of opening is the zero for the pulse measured below, since the pop-up appears in
    // the frame in which the fish lands.
    const double opened = g->now() + 0.4;  // the drop lands
    g->advanceTo(opened);
    ASSERT_NE(sprite("panel"), nullptr);
    Sprite* dim = sprite("dim");
    EXPECT_EQ(dim->getPosition(), Vec2(568, 320));
    EXPECT_EQ(dim->getLocalZOrder(), 550);
    Sprite* panel = sprite("panel");
    EXPECT_EQ(panel->getPosition(), Vec2(568, 375));
    EXPECT_EQ(panel->getLocalZOrder(), 551);
    struct Star {
        Vec2 at;
        float rotation;
    } places[] = {{{166, 179}, -38}, {{258, 230}, 0}, {{350, 172}, 39}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("star " + std::to_string(i + 1));
        // There is one blank star behind each place. With fewer than three, at() throws and the
        // test fails instead of reading past the end.
        Sprite* empty = spritesShowing(panel, "blank_star.png").at(size_t(i));
        Sprite* star = sprite("star" + std::to_string(i + 1));
        for (Sprite* s : {empty, star}) {
            EXPECT_EQ(s->getPosition(), places[i].at);
            EXPECT_FLOAT_EQ(s->getRotation(), places[i].rotation);
        }
        EXPECT_EQ(empty->getLocalZOrder(), 1);
        // The higher order puts an earned star over its blank, which stays where it is.
        EXPECT_EQ(star->getLocalZOrder(), 2);
    }
    Sprite* title = sprite("popupTitle");
    EXPECT_EQ(title->getPosition(), Vec2(255, 100));
    EXPECT_EQ(title->getLocalZOrder(), 5);
    // The title pulses once: up to 1.2 from 0.75 s to 1.1 s, back by 1.45 s.
    float peak = 0;
    double peakAt = 0;
    // The scale is sampled on every frame, as the exact top could fall between two coarser probes.
    while (g->now() < opened + 1.6) {
        step();
        // The strict comparison keeps the first frame that reaches the highest scale, and its time
        // is stored along with it.
        if (title->getScale() > peak) peak = title->getScale(), peakAt = g->now() - opened;
    }
    EXPECT_NEAR(peak, 1.2f, 0.01f);
    // The peak can only be seen on a frame, so its time is allowed to be off by one and a half
    // frames.
    EXPECT_NEAR(peakAt, 1.1, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(title->getScale(), 1.0f);
    const Vec2 buttons[] = {{150, -35}, {250, -15}, {350, -35}};
    const char* pictures[] = {"homeBtn.png", "refreshBtn.png", "MoreGameAlert.png"};
    Node* menu = nullptr;
    for (Node* c : panel->getChildren())
        if (dynamic_cast<engine::Menu*>(c)) menu = c;
    ASSERT_NE(menu, nullptr);
    // With the menu at the panel's origin, the button positions below can be read as panel
    // coordinates.
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    ASSERT_EQ(menu->getChildren().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->getChildren()[size_t(i)]->getPosition(), buttons[i]) << pictures[i];
        EXPECT_NE(g->sprite(pictures[i]), nullptr) << pictures[i];
    }
}

TEST_F(Fishing, FailPopupIsSilentTurnsItsCircleAndRestartHidesIt) {
    play();
    // The trace is cleared one frame before the end, so a sound made by the opening itself would
    // be caught as well.
    g->advanceTo(pressedAt + 100 - kFrame);
    g->clearTrace();
    g->advanceTo(pressedAt + 102);
    EXPECT_TRUE(g->events("effect play").empty());
    Sprite* panel = sprite("panel");
    Sprite* circle = spritesShowing(panel, "PopupCircle.png").at(0);
    EXPECT_EQ(circle->getPosition(), Vec2(255, 150));
    EXPECT_FLOAT_EQ(circle->getScale(), 0.7f);
    EXPECT_EQ(circle->getLocalZOrder(), -1);
    const float turned = circle->getRotation();
    g->advanceTo(g->now() + 2.5);
    // Half a turn in 2.5 s means a full one in 5 s. Adding 720 keeps the value positive if the
    // angle has wrapped: from 300 to 120 gives −180 + 720 = 540, which leaves 180.
    EXPECT_NEAR(std::fmod(circle->getRotation() - turned + 720, 360.0f), 180, 0.5);
    EXPECT_EQ(sprite("popupTitle")->getPosition(), Vec2(255, 72));
    EXPECT_EQ(spritesShowing(panel, "Level_hippo.png").at(0)->getPosition(), Vec2(251, 192));

    // The restart leaves the old screen fading out with its pop-up hidden.
    Sprite* dim = sprite("dim");
    // There is no wait after the tap, so the old screen is still fading and alive. Its dim and
    // panel are reached through pointers taken before the restart, as a new lookup could find the
    // new screen.
    g->run("tapsprite refreshBtn.png");
    EXPECT_FALSE(dim->isVisible());
    EXPECT_FALSE(panel->isVisible());
}
