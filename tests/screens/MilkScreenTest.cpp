// The milk making screen driven headless: two spoonfuls of powder, the water,
// the cap and the shaking, each with its hint and its timing; the flour puff;
// the way back to bedtime at the end, by the back button and by the back key;
// and taps in the wrong step or while the tools move.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// At 1136 × 640 the kitchen panel's space is the window's.
const std::string kSpoon = "tapsprite Milk_part_spoon_shadow.png";
const std::string kJug = "tapsprite Milk_part_waterjugn_1.png";
const std::string kCap = "tapsprite Milk_part_milk_bottle_up.png";
const std::string kBottle = "tapsprite Milk_part_milk_bottle_front.png";
const std::string kTin = "tapsprite Milk_part_poeder_bottle_front.png";
const std::string kBack = "tapsprite Backbutton.png";
const std::string kEmpty = "tap 1000 560";
// The switch to bedtime, or its log line while bedtime is not built.
const std::string kToBedtime = "scene replace Baby_Sleeping_Screen fade 0.5";
const std::string kNotBuilt = "log scene Baby_Sleeping_Screen not built yet";
bool toBedtime(const std::string& line) { return line == kToBedtime || line == kNotBuilt; }
double bedtimeAt(const Game& game) {
    for (const Game::Line& l : game.lines())
        if (toBedtime(l.text)) return l.time;
    return -1;
}

Sprite* part(const std::string& name) { return spriteNamed(engine::director().getRunningScene(), name); }
std::vector<engine::ParticleSystem*> flour() { return particlesIn(part("spoon")); }

// The hand's drag hint: placed hidden, shown the next frame, there and back
// in 0.45 s each way.
constexpr double kHintLeg = 0.45;

// The whole task at its earliest taps; returns the tap times, the last at
// the bottle.
struct Path {
    double scoop, firstPour, secondPour, water, cap, shake;
};
Path makeMilk(Game& game, const std::function<void(Game&, const std::string&)>& between = nullptr) {
    auto step = [&](double at, const std::string& what, const std::string& name) {
        game.advanceTo(at);
        if (between) between(game, name);
        game.run(what);
        return game.now();
    };
    Path p{};
    p.scoop = step(0.1, kSpoon, "scoop");
    p.firstPour = step(due(p.scoop, 0.8), kSpoon, "firstPour");
    p.secondPour = step(due(p.firstPour, 1.875, 0.95), kSpoon, "secondPour");
    p.water = step(due(p.secondPour, 1.875, 0.65), kJug, "water");
    p.cap = step(due(p.water, 2.125, 0.65), kCap, "cap");
    p.shake = step(due(p.cap, 1.1), kBottle, "shake");
    return p;
}

Game milkGame() { return Game(Game::startingAt("Baby_Drink_Making_Screen_Milk")); }

}  // namespace

TEST(MilkScreen, SetsUpThePanelAndPointsAtTheSpoon) {
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_TRUE(game.events("effect ").empty());

    EXPECT_EQ(part("spoon")->getPosition(), Vec2(805, 100));
    EXPECT_EQ(part("waterJug")->getOpacity(), 0);
    EXPECT_EQ(part("bottle")->getOpacity(), 0);
    EXPECT_EQ(part("bottleWater")->getScale(), 0);
    EXPECT_EQ(part("bottlePowder")->getScale(), 0);
    EXPECT_EQ(part("spoonPowder")->getScale(), 0);
    EXPECT_FALSE(part("arrow")->isVisible());
    Sprite* hand = part("handHint");
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(805, 75));
    expectDragHint(game, part("handHint"), 0, {805, 75}, {865, 75}, kHintLeg);

    // The jet flows while hidden: its two frames, 0.15 s each.
    Sprite* jet = part("waterJet");
    game.advanceTo(1.0);
    const std::string first = jet->getPicture();
    game.advanceTo(1.15);
    EXPECT_NE(jet->getPicture(), first);
    EXPECT_FALSE(jet->isVisible());
}

// On a window of another shape: the background stretched, the panel and the
// buttons scaled uniformly, the tools in the panel's own space, unscaled.
TEST(MilkScreen, LaysOutEveryPartOnAWindowOfAnotherShape) {
    RunnerOptions options = Game::startingAt("Baby_Drink_Making_Screen_Milk");
    options.window = {2272, 1080};  // scaleX 2, scaleY and minScale 1.6875
    Game game(options);
    ASSERT_TRUE(game.start());
    const float m = 1.6875f;
    const Vec2 centre{0.5f, 0.5f}, bottom{0.5f, 0};
    expectSprites(engine::director().getRunningScene()->getChildByName("Baby_Drink_Making_Screen_Milk"),
                   {
                       {"Milk_part_milkmaking_bg.png", {1136, 540}, 2, m},
                       {"Milk_part_milkmaking_bg.png", {1136, 540}, m, m},
                       {"Backbutton.png", {90, 843.75f}, m, m, centre, 0, 1000},
                       {"Hand1_1.png", {1610, 126.5625f}, m, m, centre, 0, 1000, false},
                       {"Banner_Ads.png", {1136, 995.625f}, 2, m, centre, 0, 990000},
                   });
    expectSprites(part("kitchenPanel"), {
                                             {"Milk_part_poeder_bottle_back.png", {245, 215}},
                                             {"Milk_part_powder.png", {245, 65}, 1, 1, bottom},
                                             {"Milk_part_poeder_bottle_front.png", {245, 215}},
                                             {"Milk_part_waterjugn_1.png", {950, 255}, 1, 1, centre, 0, 0, true, 0},
                                             {"Milk_part_milk_bottle_front.png", {568, 190}, 1, 1, centre, 0, 0, true, 0},
                                             {"Syrup_part_arrow.png", {572, 65}, 0.9f, 0.9f, centre, 0, 0, false},
                                             {"Milk_part_spoon_shadow.png", {805, 100}},
                                         });
    expectSprites(part("waterJug"), {
                                         {"Milk_part_waterjugn_shadow.png", {105, 15}},
                                         {"Milk_part_waterjugn_2.png", {129, 147}},
                                         {"Milk_part_waterjugn_water.png", {129, 147}},
                                         {"Milk_part_water_jet2.png", {-55, 200}, 1, 1, centre, 25, 0, false},
                                         {"Milk_part_waterjugn_1.png", {129, 147}},
                                     });
    expectSprites(part("bottle"), {
                                       {"Milk_part_milk_.png", {99, 0}, 1, 1, bottom, 0, 0, true, 0},
                                       {"Milk_part_milk_Water.png", {97, 0}, 0, 0, bottom},
                                       {"Milk_part_spoon_powder.png", {99, 30}, 0, 0, bottom},
                                       {"Milk_part_milk_bottle_front.png", {99, 110}},
                                       {"Milk_part_milk_bottle_up.png", {-50, 120}},
                                   });
    expectSprites(part("spoon"), {{"Milk_part_spoon_powder.png", {43, 52}, 0, 0}});
}

// Every step at its earliest tap, with its hint, its sounds and its tools; the
// end switches to bedtime 4.9 s after the bottle is tapped.
TEST(MilkScreen, MakesTheMilkStepByStepAndGoesBackToBedtime) {
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    Sprite* spoon = part("spoon");
    Sprite* hand = part("handHint");

    game.advanceTo(0.1);
    game.run(kSpoon);
    const double scoop = game.now();
    EXPECT_FALSE(hand->isVisible());
    game.advanceTo(due(scoop, 0.5));
    EXPECT_EQ(spoon->getPosition(), Vec2(350, 375));
    game.advanceTo(due(scoop, 0.65));
    EXPECT_NEAR(spoon->getRotation(), -40, 0.01);
    game.advanceTo(due(scoop, 0.8));
    EXPECT_NEAR(spoon->getRotation(), 0, 0.01);
    EXPECT_EQ(part("spoonPowder")->getScale(), 1);
    EXPECT_FLOAT_EQ(part("tinPowder")->getScale(), 0.95f);
    expectDragHint(game, part("handHint"), due(scoop, 0.8), {350, 375}, {410, 375}, kHintLeg);

    // First spoonful: over the bottle, tipped, the flour puff on the spoon.
    game.run(kSpoon);
    const double firstPour = game.now();
    game.advanceTo(due(firstPour, 0.5));
    EXPECT_EQ(spoon->getPosition(), Vec2(700, 432));
    EXPECT_TRUE(flour().empty());
    game.advanceTo(due(firstPour, 0.65));
    ASSERT_EQ(flour().size(), 1u);
    EXPECT_EQ(flour()[0]->getPosition(), Vec2(43, 52));
    EXPECT_EQ(flour()[0]->getRotation(), 30);
    EXPECT_EQ(flour()[0]->getScale(), 1);
    game.advanceTo(due(firstPour, 1.65) - kFrame);
    EXPECT_EQ(flour().size(), 1u);
    game.advanceTo(due(firstPour, 1.65));
    EXPECT_TRUE(flour().empty());
    game.advanceTo(due(firstPour, 1.875));
    EXPECT_FLOAT_EQ(part("bottlePowder")->getScale(), 0.75f);
    EXPECT_EQ(part("spoonPowder")->getScale(), 0);
    // Back into the tin for the second spoonful.
    game.advanceTo(due(firstPour, 1.875, 0.65));
    EXPECT_EQ(spoon->getPosition(), Vec2(350, 375));
    game.advanceTo(due(firstPour, 1.875, 0.925));
    EXPECT_FLOAT_EQ(part("tinPowder")->getScale(), 0.9f);
    EXPECT_EQ(part("spoonPowder")->getScale(), 1);
    expectDragHint(game, part("handHint"), due(firstPour, 1.875, 0.95), {350, 375}, {410, 375}, kHintLeg);

    // Second spoonful, then the spoon goes home and the jug is next.
    game.run(kSpoon);
    const double secondPour = game.now();
    game.advanceTo(due(secondPour, 1.875));
    EXPECT_FLOAT_EQ(part("bottlePowder")->getScale(), 1.5f);
    game.advanceTo(due(secondPour, 1.875, 0.65));
    EXPECT_EQ(spoon->getPosition(), Vec2(805, 100));
    EXPECT_NEAR(spoon->getRotation(), 0, 0.01);
    expectDragHint(game, part("handHint"), due(secondPour, 1.875, 0.65), {1035, 260}, {1095, 260}, kHintLeg);

    // The water: the jug tips over the bottle, the jet runs, the bottle fills.
    game.run(kJug);
    const double water = game.now();
    Sprite* jug = part("waterJug");
    Sprite* jet = part("waterJet");
    EXPECT_EQ(part("bottleWater")->getPosition(), Vec2(97, 15));  // rises to its place as it fills
    game.advanceTo(due(water, 0.65));
    EXPECT_EQ(jug->getPosition(), Vec2(735, 360));
    EXPECT_NEAR(jug->getRotation(), -50, 0.01);
    EXPECT_EQ(part("jugWater")->getPicture(), "Milk_part_waterjugn_water_2.png");
    EXPECT_EQ(part("jugWater")->getPosition(), Vec2(100, 155));
    EXPECT_TRUE(jet->isVisible());
    game.advanceTo(due(water, 0.975));
    EXPECT_EQ(part("bottleWater")->getPosition(), Vec2(97, 0));
    game.advanceTo(due(water, 2.125));
    EXPECT_EQ(part("bottleWater")->getScale(), 1);
    EXPECT_FALSE(jet->isVisible());
    const std::string jetFrame = jet->getPicture();
    game.advanceTo(due(water, 2.125, 0.65));
    EXPECT_EQ(jug->getPosition(), Vec2(950, 255));
    EXPECT_NEAR(jug->getRotation(), 0, 0.01);
    EXPECT_EQ(part("jugWater")->getPicture(), "Milk_part_waterjugn_water.png");
    EXPECT_EQ(part("jugWater")->getPosition(), Vec2(129, 147));
    EXPECT_EQ(jet->getPicture(), jetFrame);  // its frames stopped with it
    expectDragHint(game, part("handHint"), due(water, 2.125, 0.65), {470, 187}, {530, 187}, kHintLeg);

    // The cap goes on and is screwed three rounds; then the arrow and a tap hint.
    game.run(kCap);
    const double cap = game.now();
    Sprite* capSprite = part("cap");
    game.advanceTo(due(cap, 0.5));
    EXPECT_EQ(capSprite->getPosition(), Vec2(100, 265));
    game.advanceTo(due(cap, 0.55));
    EXPECT_EQ(capSprite->getPicture(), "Milk_part_milk_bottle_up_1.png");
    game.advanceTo(due(cap, 1.1) - kFrame);
    EXPECT_FALSE(part("arrow")->isVisible());
    game.advanceTo(due(cap, 1.1));
    EXPECT_EQ(capSprite->getPicture(), "Milk_part_milk_bottle_up.png");
    EXPECT_TRUE(part("arrow")->isVisible());
    EXPECT_EQ(hand->getPosition(), Vec2(600, 190));
    game.advanceTo(due(cap, 1.1 + 0.25));
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getScale(), 0.85f);
    game.advanceTo(due(cap, 1.1 + 0.5));
    EXPECT_FLOAT_EQ(hand->getScale(), 1);

    // The shaking turns water and powder to milk.
    game.clearTrace();
    game.run(kBottle);
    const double shake = game.now();
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play WaterMixUpVoice.mp3"}));
    EXPECT_FALSE(hand->isVisible());
    // Each swing: 20° right, 40° back to the left, 20° home; the milk pulses.
    auto turnedAt = [&](double at, float turn) {
        game.advanceTo(due(shake, at));
        EXPECT_NEAR(part("bottle")->getRotation(), turn, 0.01) << at;
    };
    turnedAt(0.2, 20);
    turnedAt(0.4, -20);
    turnedAt(0.6, 0);
    game.advanceTo(due(shake, 0.5 + 0.85));
    EXPECT_FLOAT_EQ(part("milk")->getScale(), 0.9f);
    turnedAt(1.4, 20);
    game.advanceTo(due(shake, 2));
    EXPECT_EQ(part("milk")->getOpacity(), 255);
    EXPECT_EQ(part("bottleWater")->getOpacity(), 0);
    EXPECT_EQ(part("bottlePowder")->getOpacity(), 0);
    turnedAt(2.2, -20);
    game.advanceTo(due(shake, 2.4));
    EXPECT_NEAR(part("bottle")->getRotation(), 0, 0.01);
    // The hint after the shaking has nothing to point at.
    game.advanceTo(due(shake, 4.0));
    EXPECT_FALSE(hand->isVisible());
    game.advanceTo(due(shake, 4.9) - kFrame);
    game.run("expect-scene Baby_Drink_Making_Screen_Milk");
    EXPECT_EQ(bedtimeAt(game), -1);

    // By itself, with every effect stopped, and without a click or an interstitial.
    game.clearTrace();
    game.advanceTo(due(shake, 4.9));
    const std::vector<std::string> got = game.plain();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), "effect stopall");
    EXPECT_TRUE(toBedtime(got.back())) << got.back();
    EXPECT_EQ(game.plainEvents("effect "), (std::vector<std::string>{"effect stopall"}));
    expectTimes({bedtimeAt(game)}, {due(shake, 4.9)});
}

TEST(MilkScreen, EachSoundOnceAtItsMoment) {
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    const Path p = makeMilk(game);
    game.advanceTo(due(p.shake, 4.9));
    expectTimes(game.timesStarting("effect play add_powder.mp3"),
                {due(p.firstPour, 0.625), due(p.secondPour, 0.625)});
    expectTimes(game.timesStarting("effect play add_water.mp3"), {due(p.water, 0.52)});
    expectTimes(game.timesStarting("effect play WaterMixUpVoice.mp3"), {p.shake});
    expectTimes(game.timesStarting("effect stopall"), {due(p.shake, 4.9)});
    EXPECT_EQ(game.count("effect play MenuOpen.mp3"), 0);
}

// Before every accepted tap, the wrong tools, the empty table, and the right
// tool while the previous step still moves: none of them makes a sound or
// changes a step.
TEST(MilkScreen, TapsInTheWrongStepDoNothing) {
    struct Case {
        const char* step;
        std::vector<std::string> taps;
    };
    const std::vector<Case> cases = {
        {"scoop", {kJug, kCap, kBottle, kTin, kEmpty}},
        {"firstPour", {kJug, kCap, kBottle, kEmpty}},
        {"secondPour", {kJug, kCap, kBottle, kEmpty}},
        {"water", {kSpoon, kCap, kBottle, kTin, kEmpty}},
        {"cap", {kSpoon, kJug, kBottle, kEmpty}},
        {"shake", {kSpoon, kJug, kCap, kTin, kEmpty}},
    };
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    const Path p = makeMilk(game, [&](Game& g, const std::string& name) {
        for (const Case& c : cases) {
            if (name != c.step) continue;
            g.clearTrace();
            for (const std::string& tap : c.taps) g.run(tap);
            EXPECT_TRUE(g.lines().empty()) << name << ": " << g.lines()[0].text;
        }
    });
    // The path went through all six steps all the same.
    game.advanceTo(due(p.shake, 4.9));
    expectTimes({bedtimeAt(game)}, {due(p.shake, 4.9)});
}

// While a step's tools move the listener is off: the spoon, the jug, the cap,
// the bottle and even the back button do nothing.
TEST(MilkScreen, TapsWhileTheToolsMoveAreIgnored) {
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    // The cap by its place at step 7: its picture changes while it is screwed.
    const std::string everything = kSpoon + "\n" + kJug + "\ntap 419 200\n" + kBottle + "\n" + kBack;
    const Path p = makeMilk(game);  // the times of the taps
    // Replay, tapping everything in the middle of each animation.
    Game again = milkGame();
    ASSERT_TRUE(again.start());
    const std::vector<std::pair<double, double>> moving = {
        {p.scoop, 0.4},       // the spoon dips into the tin
        {p.firstPour, 1.0},   // the powder falls
        {p.secondPour, 1.0},  // the powder falls again
        {p.water, 1.0},       // the water runs
        {p.cap, 0.7},         // the cap is screwed
        {p.shake, 1.0},       // the bottle shakes
    };
    const std::vector<std::string> stepTaps = {kSpoon, kSpoon, kSpoon, kJug, kCap, kBottle};
    for (size_t i = 0; i < moving.size(); ++i) {
        again.advanceTo(moving[i].first);
        again.run(stepTaps[i]);
        again.advanceTo(due(moving[i].first, moving[i].second));
        again.clearTrace();
        again.run(everything);
        EXPECT_TRUE(again.lines().empty()) << "#" << i << ": " << again.lines()[0].text;
    }
    // And it ended on time regardless.
    again.advanceTo(due(p.shake, 4.9));
    expectTimes({bedtimeAt(again)}, {due(p.shake, 4.9)});
}

// On the spoon's way back to the tin the listener is already on and the step
// is 3: a tap on the moving spoon pours the second spoonful from there.
TEST(MilkScreen, ATapOnTheSpoonOnItsWayBackPoursTheSecondSpoonful) {
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(0.1);
    game.run(kSpoon);
    game.advanceTo(due(game.now(), 0.8));
    game.run(kSpoon);
    const double firstPour = game.now();
    game.advanceTo(due(firstPour, 1.875 + 0.15));  // turned back, on its way
    EXPECT_NE(part("spoon")->getPosition(), Vec2(350, 375));
    game.clearTrace();
    game.run(kSpoon);
    const double early = game.now();
    game.advanceTo(due(early, 0.625));
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play add_powder.mp3"}));
    game.advanceTo(due(early, 1.875));
    EXPECT_FLOAT_EQ(part("bottlePowder")->getScale(), 1.5f);
    // The jug is next, and the rest of the task still leads to bedtime.
    game.advanceTo(due(early, 3));
    Sprite* hand = part("handHint");
    EXPECT_TRUE(hand->isVisible());
    game.run(kJug);
    game.advanceTo(due(game.now(), 2.8));
    game.run(kCap);
    game.advanceTo(due(game.now(), 1.2));
    game.run(kBottle);
    const double shake = game.now();
    game.advanceTo(due(shake, 4.9));
    expectTimes({bedtimeAt(game)}, {due(shake, 4.9)});
}

// The back button stops the effects and clicks; the back key leaves them
// playing; neither asks for an interstitial (bedtime's set-up may: it runs
// inside the switch). The key answers even while the listener is off; in the
// last 2 s only the back button does.
TEST(MilkScreen, BackButtonAndBackKeyLeadToBedtime) {
    const std::vector<std::string> clickAndGo = {"effect stopall", "effect play MenuOpen.mp3"};
    struct Case {
        const char* name;
        std::function<void(Game&)> reach;
        std::string move;
        bool switches;
        std::vector<std::string> effects;
    };
    auto atStart = [](Game& g) { g.advanceTo(0.5); };
    auto midPour = [](Game& g) {  // "add_powder.mp3" playing, the listener off
        g.advanceTo(0.1);
        g.run(kSpoon);
        g.advanceTo(due(g.now(), 0.8));
        g.run(kSpoon);
        g.advanceTo(due(g.now(), 0.7));
    };
    auto milkWaits = [](Game& g) {
        const Path p = makeMilk(g);
        g.advanceTo(due(p.shake, 2.9));
        g.clearTrace();
        g.run(kSpoon + "\n" + kJug + "\n" + kCap + "\n" + kBottle);
        EXPECT_TRUE(g.lines().empty());
    };
    const std::vector<Case> cases = {
        {"button at the start", atStart, kBack, true, clickAndGo},
        {"key at the start", atStart, "key back", true, {}},
        {"key mid-pour", midPour, "key back", true, {}},
        {"button mid-pour", midPour, kBack, false, {}},
        {"button while the milk waits", milkWaits, kBack, true, clickAndGo},
        {"key while the milk waits", milkWaits, "key back", true, {}},
    };
    for (const Case& c : cases) {
        Game game = milkGame();
        ASSERT_TRUE(game.start());
        c.reach(game);
        game.clearTrace();
        game.run(c.move);
        EXPECT_EQ(game.plainEvents("effect "), c.effects) << c.name;
        const std::vector<std::string> got = game.plain();
        if (!c.switches) {
            EXPECT_TRUE(got.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(got.empty()) << c.name;
        EXPECT_TRUE(toBedtime(got.back())) << c.name << ": " << got.back();  // nothing after it
        EXPECT_EQ(game.count(kToBedtime) + game.count(kNotBuilt), 1) << c.name;
        game.advanceTo(game.now() + 1);
        EXPECT_EQ(game.count(kToBedtime) + game.count(kNotBuilt), 1) << c.name;
    }
}

// A drag that begins on the spoon is the tap; one that begins elsewhere and
// ends on the spoon does nothing, and the moves and ends change nothing.
TEST(MilkScreen, OnlyWhereATouchBeginsCounts) {
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(0.1);
    game.run("drag 1000 560 805 100 0.3");
    EXPECT_EQ(part("spoon")->getPosition(), Vec2(805, 100));
    EXPECT_TRUE(part("handHint")->isVisible());
    game.run("dragsprite Milk_part_spoon_shadow.png 200 560 0.3");
    const double scoop = game.now() - 0.3;
    game.advanceTo(due(scoop, 0.5));
    EXPECT_EQ(part("spoon")->getPosition(), Vec2(350, 375));
}

// On a wide window the panel is scaled by minScale and centred: taps are
// tested in its space, so the spoon answers within its scaled box only.
TEST(MilkScreen, TapsAreTestedInTheScaledPanel) {
    RunnerOptions options = Game::startingAt("Baby_Drink_Making_Screen_Milk");
    options.window = {2272, 1080};  // minScale 1.6875; the panel's centre (1136, 540)
    Game game(options);
    ASSERT_TRUE(game.start());
    EXPECT_EQ(part("handHint")->getPosition(), Vec2(1610, 126.5625f));  // P(805, 75), stretched
    // The spoon's right edge: 1136 + (935 − 568) × 1.6875 ≈ 1755.3.
    game.advanceTo(0.1);
    game.run("tap 1760 168");
    EXPECT_EQ(part("spoon")->getPosition(), Vec2(805, 100));
    game.run("tap 1750 168");
    game.advanceTo(due(game.now(), 0.5));
    EXPECT_EQ(part("spoon")->getPosition(), Vec2(350, 375));
}

// Like the other kitchen screens, the set-up seeds a praise index: one draw
// from the random source, so a seeded run replays alike after this screen.
TEST(MilkScreen, SetUpDrawsThePraiseSeedOnce) {
    Game game = milkGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    engine::rng().seed(11);
    SceneManager::OnBaby_Drink_Making_Screen_Milk();
    std::mt19937 expected(11);
    expected();
    EXPECT_EQ(engine::random32(), uint32_t(expected()));
}
