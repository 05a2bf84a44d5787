// The mouth screen driven headless: the germs and their voices, the jelly
// germs carried into the dish, the toothpaste and the brushing with its
// looping sound, the rinsing with its praise, the wiping, the next button,
// the back moves, and touches in the wrong step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// At 1136 × 640 C() is the design point, and the mouth plate's point (x, y)
// lies at (202 + x, 36 + y).
Vec2 onPlate(Vec2 p) { return {202 + p.x, 36 + p.y}; }

constexpr Vec2 kJellies[5] = {{228, 427}, {185, 80}, {338, 40}, {595, 75}, {524, 416}};
constexpr Vec2 kTweezersTip{-95, 15};
// The finger that puts the tweezers' tip on the dish once it has slid in.
const Vec2 kOverDish = onPlate(Vec2{-68, 52} - kTweezersTip);
constexpr int kGermHintOrder[6] = {5, 0, 4, 3, 2, 1};
// Drags whose tip stays on their target all the way (one hit a move).
const std::string kUpperRow = "700 294 780 294";   // brush tip on the upper foam
const std::string kLowerRow = "720 212 800 212";   // brush tip on the lower foam
const std::string kRinseLower = "900 57 980 57";   // water tip on the lower foam
const std::string kRinseUpper = "900 404 980 404"; // water tip on the upper foam
const std::string kWipe = "500 205 700 205";       // cleaning tip on the mouth

const char* kVoices[5] = {"Jums_Voice_5.mp3", "Jums_Voice_4.mp3", "Jums_Voice_3.mp3", "Jums_Voice_2.mp3",
                          "Jums_Voice_1.mp3"};

// `moves` moves a frame apart along the points "X1 Y1 X2 Y2".
std::string drag(const std::string& points, int moves) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.6f", moves / 60.0);
    return "drag " + points + buf;
}

Node* screen() { return runningScreen("MouthScreen"); }
Sprite* sprite(const std::string& name) { return spriteNamed(screen(), name); }
Sprite* germ(int k) { return sprite("germ" + std::to_string(k)); }
Sprite* jelly(int k) { return sprite("jelly" + std::to_string(k)); }

// Effect lines with their ids numbered from 1 in order of appearance, so that
// a stop can be matched with its play.
std::vector<std::string> effectsById(const Game& game) {
    static const std::regex id(" id=([0-9]+)$");
    std::vector<std::string> seen, out;
    for (const auto& l : game.lines()) {
        if (l.text.rfind("effect ", 0) != 0) continue;
        std::smatch m;
        if (!std::regex_search(l.text, m, id)) {
            out.push_back(l.text);
            continue;
        }
        auto at = std::find(seen.begin(), seen.end(), m[1].str());
        if (at == seen.end()) at = seen.insert(seen.end(), m[1].str());
        out.push_back(l.text.substr(0, size_t(m.position(0))) + " #" + std::to_string(at - seen.begin() + 1));
    }
    return out;
}

std::string moves(Vec2 p, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "move " + xy(p) + "\n";
    return out;
}

// The hand is somewhere on its hint's way from `from` to `to`.
void expectOnHint(const Node* hand, Vec2 from, Vec2 to) {
    const Vec2 p = hand->getPosition(), d = to - from, q = p - from;
    const float len2 = d.x * d.x + d.y * d.y;
    const float t = (q.x * d.x + q.y * d.y) / len2;
    EXPECT_GE(t, -1e-4f);
    EXPECT_LE(t, 1 + 1e-4f);
    EXPECT_NEAR(q.x * d.y - q.y * d.x, 0, 0.5f * std::sqrt(len2)) << p.x << "," << p.y;
}

// Sparkles of the layer made from the file, with their places.
std::vector<Vec2> sparkles(const std::string& file) {
    std::vector<Vec2> out;
    for (engine::ParticleSystem* p : particlesIn(screen(), file)) out.push_back(p->getPosition());
    return out;
}

std::vector<engine::ParticleSystem*> foams() { return particlesIn(sprite("toothbrush")); }

// The seeded draws: the praise index first, then one voice a dead germ.
struct Draws {
    explicit Draws(uint32_t seed) : mt(seed), praise(firstPraise(seed)) { mt.discard(1); }
    const char* voice() { return kVoices[mt() % 5]; }
    std::mt19937 mt;
    int praise;
};

// The treatment, step by step, with the waits its animations take.
struct Mouth {
    explicit Mouth(RunnerOptions o = Game::startingAt("MouthScreen")) : game(o) {}
    Game game;

    bool start() { return game.start(); }
    void wait(double s) { game.runner().advance(s); }
    void run(const std::string& script) { game.run(script); }

    void killGerms() {
        for (int k : kGermHintOrder) {
            run(tapOn(germ(k)));
            wait(0.35);
        }
        wait(0.9);  // the tweezers slide in
    }
    void takeTweezers() { run(tapOn(sprite("tweezers"))); }
    Vec2 pickPoint(int k) const { return onPlate(kJellies[k] - kTweezersTip); }
    void pick(int k) {
        run("drag " + xy(pickPoint(k)) + " " + xy(pickPoint(k)) + " 0.05");
        wait(0.35);  // the arms close and open
    }
    void dropInDish(int k) { run("drag " + xy(pickPoint(k)) + " " + xy(kOverDish) + " 0.3"); }
    void carryJellies() {
        for (int k = 0; k < 5; ++k) {
            pick(k);
            if (k == 0) wait(0.6);  // the dish slides in
            dropInDish(k);
        }
        wait(2.0);  // tweezers out, toothpaste and brush in
    }
    void squeezePaste() {
        run("tapsprite Toothpaste1.png");
        wait(2.9);
    }
    void takeBrush() { run("tapsprite toothbrush_1.png"); }
    void brushBoth() {
        run(drag(kUpperRow, 150));
        run(drag(kLowerRow, 150));
        wait(1.0);  // the water tool comes
    }
    void takeWater() { run("tapsprite Ear_Screen_tool4.png"); }
    void rinseBoth() {
        run(drag(kRinseLower, 150));
        run(drag(kRinseUpper, 60));
        wait(1.2);  // the cleaning tool comes
    }
    void takeCleaningTool() { run("tapsprite Mouth_Screen_tool2.png"); }

    // Up to each waiting step.
    void toJellies() { killGerms(); takeTweezers(); }
    void toBrushing() { toJellies(); carryJellies(); squeezePaste(); takeBrush(); }
    void toRinsing() { toBrushing(); brushBoth(); takeWater(); }
    void toWiping() { toRinsing(); rinseBoth(); takeCleaningTool(); }
};

}  // namespace

// --- Set-up and layout ---------------------------------------------------------------

TEST(MouthScreen, SetUpRequestsAndFirstHint) {
    Mouth m;
    ASSERT_TRUE(m.start());
    EXPECT_TRUE(m.game.events("missing ").empty()) << m.game.events("missing ")[0];
    // The interstitial comes after the banner, both in the set-up.
    EXPECT_EQ(m.game.events("host "), (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
    EXPECT_TRUE(m.game.plainEvents("effect ").empty());

    // The plate is never seen; what it carries is.
    Sprite* plate = sprite("mouthPlate");
    EXPECT_EQ(plate->getOpacity(), 0);
    EXPECT_EQ(plate->getPosition(), Vec2(596, 273));
    for (Node* child : plate->getChildren()) {
        if (child->getName() == "dishZone" || child->getName() == "tipZone" || !child->isVisible()) continue;
        EXPECT_EQ(child->getOpacity(), 255) << child->getName();
    }
    EXPECT_FALSE(sprite("upperFoam")->isVisible());
    EXPECT_EQ(jelly(0)->getRotation(), 30);

    // The hint taps on germ 5 first.
    Sprite* hand = sprite("handHint");
    EXPECT_EQ(hand->getPosition(), Vec2(888, 219));
    m.wait(kFrame);
    EXPECT_TRUE(hand->isVisible());
    m.wait(0.5 - kFrame);
    EXPECT_NEAR(hand->getScale(), 0.85f, 1e-4);
}

TEST(MouthScreen, WideWindowKeepsTheMouthUniformAndCentred) {
    RunnerOptions o = Game::startingAt("MouthScreen");
    o.window = {2272, 1080};  // scaleX 2, scaleY = min = 1.6875, k = 177.5
    Mouth m(o);
    ASSERT_TRUE(m.start());
    auto near = [](Vec2 got, Vec2 want) {
        EXPECT_NEAR(got.x, want.x, 1e-3);
        EXPECT_NEAR(got.y, want.y, 1e-3);
    };
    near(sprite("mouthPlate")->getPosition(), {596 * 1.6875f + 177.5f, 273 * 1.6875f});
    EXPECT_FLOAT_EQ(sprite("mouthPlate")->getScale(), 1.6875f);
    near(sprite("handHint")->getPosition(), {888 * 1.6875f + 177.5f, 219 * 1.6875f});
    near(m.game.runner().findSprite("Backbutton.png")->getPosition(), {90, 843.75f});
    Sprite* background = m.game.runner().findSprite("Mouth_Screen_mouth_bg 2.png");
    EXPECT_FLOAT_EQ(background->getScaleX(), 2);
    EXPECT_FLOAT_EQ(background->getScaleY(), 1.6875f);
    // Touches reach the plate's children through its scale.
    m.run(tapOn(germ(5)));
    EXPECT_EQ(germ(5)->getPicture(), "Mouth_Screen_germs_2_dead.png");
}

// The whole layout in drawing order on a wider window, where P stretches and
// C keeps the design's proportions centred.
TEST(MouthScreen, LayoutInDrawingOrder) {
    RunnerOptions o = Game::startingAt("MouthScreen");
    o.window = {2272, 1080};
    Mouth m(o);
    ASSERT_TRUE(m.start());
    const float sx = 2, sy = 1.6875f, min = 1.6875f, k = (sx - min) * 568;
    auto P = [&](float x, float y) { return Vec2{x * sx, y * sy}; };
    auto C = [&](float x, float y) { return Vec2{x * min + k, y * min}; };
    Node* layer = screen();
    expectSprites(
        layer,
        {
            {.picture = "Mouth_Screen_mouth_bg 2.png", .at = P(568, 320), .sx = sx, .sy = sy},
            {.picture = "Mouth_Screen_mouth_1 2.png", .at = C(596, 273), .sx = min, .sy = min, .opacity = 0},
            {.picture = "Mouth_Screen_dish.png", .at = C(-300, 80), .sx = 0.85f * min, .sy = 0.85f * min, .tag = 1},
            {.picture = "Indicator_Circle.png", .at = C(-300, 80), .sx = min, .sy = min},
            {.picture = "Ear_Screen_tool4.png", .at = C(1500, 220), .sx = min, .sy = min, .rotation = -20},
            {.picture = "Mouth_Screen_tool1.png",
             .at = C(1500, 150),
             .sx = min,
             .sy = min,
             .rotation = -15,
             .z = 10,
             .opacity = 0},
            {.picture = "Mouth_Screen_tool2.png", .at = C(-300, 250), .sx = min, .sy = min, .z = 50, .tag = 1},
            {.picture = "nextbutton.png", .at = P(1091, 500), .sx = min, .sy = min, .z = 1000, .visible = false},
            {.picture = "Backbutton.png", .at = P(45, 500), .sx = min, .sy = min, .z = 1000},
            {.picture = "Hand1_1.png", .at = C(888, 219), .sx = min, .sy = min, .z = 1000, .visible = false},
            {.picture = "Banner_Ads.png", .at = P(568, 590), .sx = sx, .sy = sy, .z = 990000},
        });
    const char* g = "Mouth_Screen_mouth_jelly_germs.png";
    const char* g2 = "Mouth_Screen_mouth_jelly_germs2.png";
    const char* g3 = "Mouth_Screen_mouth_jelly_germs3.png";
    const char* zone = "Ear_Screen_girl_face_eye.png";
    expectSprites(
        sprite("mouthPlate"),
        {
            {.picture = "Mouth_Screen_mouth_1 2.png", .at = {394, 237}},
            {.picture = "Mouth_Screen_teeth_up.png", .at = {381, 300}},
            {.picture = "Mouth_Screen_mouth_2.png", .at = {393, 234}},
            {.picture = "Mouth_Screen_mouth_dirt01.png", .at = {395, 100}},
            {.picture = "Mouth_Screen_teeth_don.png", .at = {397, 69}},
            {.picture = "Mouth_Screen_lightdirt_1.png", .at = {370, 403}},
            {.picture = "Mouth_Screen_lightdirt_1.png", .at = {378, 66}, .flipY = true},
            {.picture = g, .at = {228, 427}, .rotation = 30, .tag = 1},
            {.picture = g, .at = {185, 80}, .tag = 1},
            {.picture = g3, .at = {338, 40}, .rotation = 30, .tag = 1},
            {.picture = g2, .at = {595, 75}, .tag = 1},
            {.picture = g2, .at = {524, 416}, .rotation = -20, .tag = 1},
            {.picture = "Mouth_Screen_germs_5_01.png", .at = {488, 273}, .sx = 0.8f, .sy = 0.8f},
            {.picture = "Mouth_Screen_germs_1_01.png", .at = {140, 208}, .sx = 0.8f, .sy = 0.8f},
            {.picture = "Mouth_Screen_germs_2_01.png", .at = {228, 153}, .sx = 0.8f, .sy = 0.8f},
            {.picture = "Mouth_Screen_germs_3_01.png", .at = {335, 275}, .sx = 0.8f, .sy = 0.8f},
            {.picture = "Mouth_Screen_germs_4_01.png", .at = {369, 141}, .sx = 0.8f, .sy = 0.8f},
            {.picture = "Mouth_Screen_germs_2_01.png", .at = {634, 218}, .sx = 0.8f, .sy = 0.8f},
            {.picture = "Mouth_Screen_mouth_border.png", .at = {394, 237}},
            {.picture = "Mouth_Screen_teeth_feen_up.png", .at = {380, 413}, .visible = false, .opacity = 0, .tag = 1},
            {.picture = "Mouth_Screen_teeth_feen_down.png", .at = {380, 66}, .visible = false, .opacity = 0, .tag = 1},
            {.picture = zone, .at = {575, 230}, .sx = 2.5f, .sy = 4, .opacity = 0, .colour = {0, 0, 0}},
            {.picture = zone, .at = {21702, 274}, .opacity = 0, .colour = {0, 0, 0}},
            {.picture = "toothbrush_1.png", .at = {-405, 210}, .z = 10, .visible = false, .tag = 1},
            {.picture = "Toothpaste1.png", .at = {-405, 210}, .sx = 0.85f, .sy = 0.85f, .z = 10, .tag = 1},
        });
    const char* arm = "Mouth_Screen_tool1_2.png";
    expectSprites(sprite("tweezers"),
                  {
                      {.picture = arm, .at = {195, 39}, .anchor = {1, 0}, .z = 1},
                      {.picture = arm, .at = {105, -31}, .anchor = {1, 0}, .rotation = 54, .z = 3, .flipY = true},
                      {.picture = "Mouth_Screen_tool1_1.png", .at = {182, 35}, .sx = 1.1f, .sy = 1.1f, .z = 10},
                  });
    expectSprites(sprite("dish"), {
                                      {.picture = g, .at = {150, 91}, .visible = false},
                                      {.picture = g, .at = {213, 106}, .visible = false},
                                      {.picture = g3, .at = {153, 121}, .visible = false},
                                      {.picture = g2, .at = {73, 81}, .visible = false},
                                      {.picture = g2, .at = {233, 106}, .visible = false},
                                  });
    expectSprites(sprite("toothbrush"),
                  {{.picture = "Brush_3.png", .at = {0, 118}, .sx = 0, .sy = 1, .anchor = {0, 0.5f}, .z = 10}});
    expectSprites(sprite("waterTool"),
                  {
                      {.picture = "Ear_Screen_Water_1.png", .at = {-50, 608}, .visible = false, .tag = 1},
                      {.picture = "Ear_Screen_tool4.png", .at = {87, 333}},
                  });
}

// The idle loops that run from the set-up: the breathing mouth, the turning
// jelly indicator and the water stream's frames, hidden as it is.
TEST(MouthScreen, IdleLoopsFromTheSetUp) {
    Mouth m;
    ASSERT_TRUE(m.start());
    Sprite* inner = sprite("innerMouth");
    Sprite* indicator = sprite("indicator");
    Sprite* stream = sprite("waterStream");
    const char* water[3] = {"Ear_Screen_Water_2.png", "Ear_Screen_Water_3.png", "Ear_Screen_Water_1.png"};
    for (int n = 1; n <= 12; ++n) {
        m.wait(kFrame * 3);  // 0.05 s
        const int frame = int(std::floor(n * 0.05 / 0.1 + 1e-6)) % 3;
        EXPECT_EQ(stream->getPicture(), water[frame]) << n;
    }
    m.game.advanceTo(1.25);
    EXPECT_NEAR(indicator->getRotation(), 180, 1e-3);
    m.game.advanceTo(1.5);
    EXPECT_FLOAT_EQ(inner->getScaleX(), 0.98f);
    EXPECT_FLOAT_EQ(inner->getScaleY(), 1);
    m.game.advanceTo(3.0);
    EXPECT_FLOAT_EQ(inner->getScaleX(), 1);
    EXPECT_FLOAT_EQ(inner->getScaleY(), 0.98f);
    m.game.advanceTo(4.5);
    EXPECT_FLOAT_EQ(inner->getScaleX(), 1);
    EXPECT_FLOAT_EQ(inner->getScaleY(), 1);
    EXPECT_FALSE(stream->isVisible());
}

// Each germ hops in place, cycles its own kind's frames at its own delay
// (germ 0 starts as a germ of its own but cycles the first kind's), and comes
// back to where it stood after every jump.
TEST(MouthScreen, GermsIdleInPlaceWithTheirOwnFrames) {
    auto kind = [](int n) {
        std::vector<std::string> f;
        for (int i : {2, 3, 1}) f.push_back("Mouth_Screen_germs_" + std::to_string(n) + "_0" + std::to_string(i) + ".png");
        return f;
    };
    struct Idle {
        std::string first;
        std::vector<std::string> frames;
        double delay;
        Vec2 at;
        float height;
    };
    const Idle idle[6] = {
        {"Mouth_Screen_germs_5_01.png", kind(1), 0.35, {488, 273}, 50},
        {"Mouth_Screen_germs_1_01.png", kind(1), 0.45, {140, 208}, 30},
        {"Mouth_Screen_germs_2_01.png", kind(2), 0.5, {228, 153}, 40},
        {"Mouth_Screen_germs_3_01.png", kind(3), 0.65, {335, 275}, 65},
        {"Mouth_Screen_germs_4_01.png", kind(4), 0.7, {369, 141}, 45},
        {"Mouth_Screen_germs_2_01.png", kind(2), 0.5, {634, 218}, 35},
    };
    Mouth m;
    ASSERT_TRUE(m.start());
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(germ(k)->getPicture(), idle[k].first) << k;
        EXPECT_FLOAT_EQ(germ(k)->getScale(), 0.8f) << k;
    }
    // Sampled a frame at a time over two full frame cycles.
    std::vector<float> highest(6, 0);
    for (int n = 1; n <= 6 * 60; ++n) {
        m.wait(kFrame);
        const double t = n * kFrame;
        for (int k = 0; k < 6; ++k) {
            const int frame = int(std::floor(t / idle[k].delay + 1e-6)) % 3;
            EXPECT_EQ(germ(k)->getPicture(), idle[k].frames[size_t(frame)]) << k << " at " << t;
            const Vec2 p = germ(k)->getPosition();
            EXPECT_NEAR(p.x, idle[k].at.x, 1e-3) << k;
            EXPECT_GE(p.y, idle[k].at.y - 1e-3) << k;
            EXPECT_LE(p.y, idle[k].at.y + idle[k].height + 1e-3) << k;
            highest[size_t(k)] = std::max(highest[size_t(k)], p.y - idle[k].at.y);
        }
    }
    for (int k = 0; k < 6; ++k) EXPECT_GT(highest[size_t(k)], 0.8f * idle[k].height) << k;
}

// --- Step 1: the germs -----------------------------------------------------------------

// Each germ dies with a voice of the seeded draw, the hint moves on through
// 5, 0, 4, 3, 2, 1, and taps during a death are lost.
TEST(MouthScreen, GermsDieInTurnWithSeededVoices) {
    for (uint32_t seed : {0u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        RunnerOptions o = Game::startingAt("MouthScreen");
        o.seed = seed;
        Mouth m(o);
        ASSERT_TRUE(m.start());
        Draws draws(seed);
        std::vector<std::string> voices;
        const Vec2 hints[6] = {{888, 219}, {740, 292}, {630, 135}, {600, 280}, {465, 170}, {395, 195}};
        for (int i = 0; i < 6; ++i) {
            const int k = kGermHintOrder[i];
            EXPECT_EQ(sprite("handHint")->getPosition(), hints[i]) << "germ " << k;
            m.run(tapOn(germ(k)));
            voices.push_back("effect play " + std::string(draws.voice()));
            EXPECT_FALSE(sprite("handHint")->isVisible());
            if (i == 0) {
                EXPECT_EQ(germ(k)->getPicture(), "Mouth_Screen_germs_2_dead.png");
                m.run(tapOn(germ(0)));  // the listener is off until the death ends
            }
            m.wait(0.3 - kFrame);
            EXPECT_TRUE(germ(k)->isVisible());
            m.wait(kFrame);
            EXPECT_FALSE(germ(k)->isVisible());
        }
        EXPECT_EQ(m.game.plainEvents("effect "), voices);
        // The last death hands over to the tweezers.
        Sprite* tweezers = sprite("tweezers");
        m.wait(0.85);
        EXPECT_EQ(tweezers->getPosition(), Vec2(1000, 65));
        EXPECT_EQ(sprite("indicator")->getPosition(), Vec2(426, 453));
        EXPECT_TRUE(sprite("indicator")->isVisible());
        EXPECT_EQ(sprite("handHint")->getPosition(), Vec2(1090, 35));
    }
}

TEST(MouthScreen, OverlappingGermsAllDieInOneTap) {
    Mouth m;
    ASSERT_TRUE(m.start());
    germ(2)->setPosition(germ(1)->getPosition());
    m.run(tapOn(germ(1)));
    Draws draws(0);
    const std::string first = draws.voice(), second = draws.voice();
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play " + first, "effect play " + second}));
    EXPECT_EQ(germ(1)->getPicture(), "Mouth_Screen_germs_1_dead.png");
    EXPECT_EQ(germ(2)->getPicture(), "Mouth_Screen_germs_2_dead.png");
    m.wait(0.3);
    EXPECT_FALSE(germ(1)->isVisible());
    EXPECT_FALSE(germ(2)->isVisible());
    EXPECT_EQ(sprite("handHint")->getPosition(), Vec2(888, 219));  // germ 5 is next
}

// When the last two germs die in one tap, the first death's hint points at
// the second; the hand must still stay hidden while the tweezers come.
TEST(MouthScreen, LastTwoGermsInOneTapLeaveTheHandHidden) {
    Mouth m;
    ASSERT_TRUE(m.start());
    for (int k : {5, 0, 4, 3}) {
        m.run(tapOn(germ(k)));
        m.wait(0.35);
    }
    germ(2)->setPosition(germ(1)->getPosition());
    m.run(tapOn(germ(1)));
    Sprite* hand = sprite("handHint");
    for (int n = 0; n < 60; ++n) {  // through the deaths and most of the slide
        m.wait(kFrame);
        ASSERT_FALSE(hand->isVisible()) << "frame " << n;
    }
    EXPECT_FALSE(germ(2)->isVisible());
    m.wait(0.3);
    EXPECT_EQ(sprite("tweezers")->getPosition(), Vec2(1000, 65));
    m.wait(kFrame);
    EXPECT_TRUE(hand->isVisible());  // the tweezers' hint
}

// --- Steps 2 and 3: the jelly germs --------------------------------------------------------

TEST(MouthScreen, JellyGermsGoIntoTheDishInOrder) {
    Mouth m;
    ASSERT_TRUE(m.start());
    m.killGerms();
    m.game.clearTrace();
    // Dragging before the tweezers are taken picks nothing.
    m.run("drag " + xy(m.pickPoint(0)) + " " + xy(m.pickPoint(0)) + " 0.1");
    m.takeTweezers();
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play 10 - tools selcet.mp3"}));
    EXPECT_TRUE(sprite("handHint")->isVisible());  // the hint keeps running

    // Jelly 2 cannot be taken while jelly 0 is on the gums.
    m.game.clearTrace();
    m.run("drag " + xy(m.pickPoint(2)) + " " + xy(m.pickPoint(2)) + " 0.1");
    EXPECT_TRUE(m.game.plainEvents("effect ").empty());
    EXPECT_EQ(sprite("tweezers")->getPosition(), m.pickPoint(2));  // it follows the finger

    // The pick of jelly 0.
    Sprite* tweezers = sprite("tweezers");
    const size_t arms = tweezers->childCount();
    m.run("down " + xy(m.pickPoint(0)) + "\nmove " + xy(m.pickPoint(0)));
    const double picked = m.game.now();
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play ClockSound.mp3"}));
    EXPECT_EQ(tweezers->getPosition(), Vec2(535, 435));
    ASSERT_EQ(tweezers->childCount(), arms + 1);
    EXPECT_EQ(jelly(0)->getTag(), 2);
    EXPECT_FALSE(sprite("handHint")->isVisible());
    EXPECT_FALSE(sprite("indicator")->isVisible());
    EXPECT_TRUE(jelly(0)->isVisible());
    m.wait(0.15);
    EXPECT_FALSE(jelly(0)->isVisible());
    // Moves during the arms' squeeze are lost, the dish's place included.
    m.run("move " + xy(kOverDish));
    EXPECT_EQ(tweezers->getPosition(), Vec2(535, 435));
    m.wait(0.15);
    EXPECT_EQ(sprite("dishZone")->getScaleX(), 2.5f);  // the dish is still on its way
    m.game.runner().advance(picked + 0.85 - m.game.now());
    EXPECT_EQ(sprite("dish")->getPosition(), Vec2(140, 80));
    EXPECT_EQ(sprite("dishZone")->getPosition(), Vec2(-68, 52));
    EXPECT_EQ(sprite("dishZone")->getScaleX(), 1);
    EXPECT_EQ(sprite("handHint")->getPosition(), Vec2(426, 453));  // from the indicator to the dish

    // The drop.
    m.game.clearTrace();
    m.run("move " + xy(kOverDish) + "\nup " + xy(kOverDish));
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play ClockSound.mp3"}));
    EXPECT_EQ(tweezers->childCount(), arms);  // the carried copy is gone
    EXPECT_EQ(jelly(0)->getTag(), 3);
    EXPECT_TRUE(sprite("dish")->getChildren()[0]->isVisible());
    EXPECT_FALSE(sprite("dish")->getChildren()[1]->isVisible());
    EXPECT_FALSE(sprite("handHint")->isVisible());
    EXPECT_EQ(sprite("indicator")->getPosition(), Vec2(384, 110));
    EXPECT_TRUE(sprite("indicator")->isVisible());

    const Vec2 marks[5] = {{426, 453}, {384, 110}, {539, 76}, {799, 105}, {730, 450}};
    for (int k = 1; k < 5; ++k) {
        EXPECT_EQ(sprite("indicator")->getPosition(), marks[k]) << k;
        m.pick(k);
        m.dropInDish(k);
        EXPECT_EQ(jelly(k)->getTag(), 3) << k;
    }
    EXPECT_EQ(m.game.countPlain("effect play ClockSound.mp3"), 1 + 4 * 2);
    for (Node* inDish : sprite("dish")->getChildren()) {
        EXPECT_TRUE(inDish->isVisible());
    }
    EXPECT_FALSE(sprite("indicator")->isVisible());
    // The tweezers and the dish leave; the toothpaste and the brush come.
    m.wait(0.85);
    EXPECT_EQ(tweezers->getPosition(), Vec2(-350, 320));
    EXPECT_EQ(sprite("dish")->getPosition(), Vec2(-340, 80));
    m.wait(0.2 + 0.85 + kFrame);
    EXPECT_EQ(sprite("toothpaste")->getPosition(), Vec2(-85, 245));
    EXPECT_EQ(sprite("toothbrush")->getPosition(), Vec2(130, 25));
    EXPECT_TRUE(sprite("toothbrush")->isVisible());
    expectOnHint(sprite("handHint"), {145, 245}, {205, 245});
}

// The dish zone lies over the middle of the mouth until the dish has arrived.
TEST(MouthScreen, EarlyDropInTheMiddleOfTheMouthCounts) {
    Mouth m;
    ASSERT_TRUE(m.start());
    m.toJellies();
    m.pick(0);
    m.game.clearTrace();
    const Vec2 middle = onPlate(Vec2{575, 230} - kTweezersTip);
    m.run("drag " + xy(m.pickPoint(0)) + " " + xy(middle) + " 0.2");
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play ClockSound.mp3"}));
    EXPECT_EQ(jelly(0)->getTag(), 3);
    m.wait(0.5);
    EXPECT_EQ(sprite("dishZone")->getPosition(), Vec2(-68, 52));
}

// --- Steps 8 to 11: toothpaste and brushing ---------------------------------------------------

TEST(MouthScreen, ToothpasteThenBrush) {
    Mouth m;
    ASSERT_TRUE(m.start());
    m.toJellies();
    m.carryJellies();
    m.game.clearTrace();
    m.takeBrush();  // the paste comes first
    EXPECT_TRUE(m.game.lines().empty());

    m.run("tapsprite Toothpaste1.png");
    const double squeezed = m.game.now();
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play BtnSound.mp3"}));
    EXPECT_EQ(sprite("toothpaste")->getTag(), 2);
    m.wait(0.5);
    m.takeBrush();  // lost: the listener is off during the squeeze
    EXPECT_EQ(m.game.countPlain("effect play BtnSound.mp3"), 1);
    Sprite* blob = m.game.runner().findSprite("Brush_3.png");
    m.game.runner().advance(squeezed + 1.95 - m.game.now());
    EXPECT_FLOAT_EQ(blob->getScaleX(), 1);
    EXPECT_EQ(m.game.runner().findSprite("Toothpaste2.png"), sprite("toothpaste"));
    m.game.runner().advance(squeezed + 2.85 - m.game.now());
    EXPECT_FALSE(sprite("toothpaste")->isVisible());
    EXPECT_EQ(sprite("toothpaste")->getPosition(), Vec2(-400, 341));
    EXPECT_EQ(sprite("handHint")->getPosition(), Vec2(335, 77));

    m.takeBrush();
    Sprite* brush = sprite("toothbrush");
    EXPECT_EQ(brush->getPicture(), "toothbrush_1_back.png");
    EXPECT_EQ(brush->getRotation(), 45);
    EXPECT_FALSE(blob->isVisible());
    EXPECT_EQ(m.game.countPlain("effect play BtnSound.mp3"), 2);
    EXPECT_TRUE(sprite("upperFoam")->isVisible());
    EXPECT_EQ(sprite("upperFoam")->getOpacity(), 0);
    // Three foam effects behind the brush, all hidden until the brushing.
    std::vector<engine::ParticleSystem*> foam = foams();
    ASSERT_EQ(foam.size(), 3u);
    const Vec2 places[3] = {{10, 85}, {15, 70}, {20, 50}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(foam[size_t(i)]->getFile(), "Tooth2.plist");
        EXPECT_EQ(foam[size_t(i)]->getPosition(), places[i]);
        EXPECT_FALSE(foam[size_t(i)]->isVisible());
    }
}

// 111 hits a row; the looping sound is remembered and stopped, kept while the
// brush wanders off the teeth and stopped when the finger lifts.
TEST(MouthScreen, BrushingFoamsTheRowsWithALoopingSound) {
    Mouth m;
    ASSERT_TRUE(m.start());
    m.toBrushing();
    m.game.clearTrace();
    const Vec2 onUpper{740, 294}, offTeeth{740, 100};
    std::vector<engine::ParticleSystem*> foam = foams();
    m.run("down " + xy(onUpper) + "\n" + moves(onUpper, 109));
    EXPECT_TRUE(foam.back()->isVisible());
    EXPECT_FALSE(foam.front()->isVisible());
    // Off the teeth: the foam effect goes, the sound stays until the finger lifts.
    m.run(moves(offTeeth, 1));
    EXPECT_FALSE(foam.back()->isVisible());
    EXPECT_EQ(effectsById(m.game), (std::vector<std::string>{"effect play Brushing_Teeth.mp3 loop #1"}));
    m.run(moves(onUpper, 1) + "up " + xy(onUpper));
    EXPECT_EQ(sprite("upperFoam")->getOpacity(), 220);  // 110 hits
    EXPECT_EQ(sprite("upperLightDirt")->getOpacity(), 35);
    EXPECT_EQ(sprite("upperFoam")->getTag(), 1);
    EXPECT_EQ(effectsById(m.game),
              (std::vector<std::string>{"effect play Brushing_Teeth.mp3 loop #1", "effect stop #1"}));

    m.game.clearTrace();
    m.run("down " + xy(onUpper) + "\n" + moves(onUpper, 1));  // the 111th
    EXPECT_EQ(sprite("upperFoam")->getTag(), 2);
    EXPECT_EQ(sprite("upperFoam")->getOpacity(), 255);
    EXPECT_EQ(sparkles("bl_MackUp.plist"), (std::vector<Vec2>{{590, 465}}));
    m.run("up " + xy(onUpper));
    EXPECT_EQ(effectsById(m.game), (std::vector<std::string>{"effect play Brushing_Teeth.mp3 loop #1",
                                                             "effect stop #1", "effect play particle.mp3 #2"}));

    // The lower row, with the brush turned the other way.
    m.game.clearTrace();
    m.run(drag(kLowerRow, 111) + "\nwait 0.2");
    EXPECT_EQ(sprite("toothbrush")->getRotation(), -30);
    EXPECT_EQ(sprite("lowerFoam")->getTag(), 2);
    EXPECT_EQ(sprite("lowerLightDirt")->getOpacity(), 35);
    EXPECT_EQ(sparkles("bl_MackUp.plist").back(), Vec2(590, 85));
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play Brushing_Teeth.mp3 loop", "effect stop",
                                                       "effect play particle.mp3"}));
    // The brush leaves and the water tool comes.
    m.wait(0.5);
    EXPECT_FALSE(sprite("toothbrush")->isVisible());
    EXPECT_EQ(sprite("toothbrush")->getPosition(), Vec2(-350, 320));
    m.wait(0.3);
    EXPECT_EQ(sprite("waterTool")->getPosition(), Vec2(220, 108));
    expectOnHint(sprite("handHint"), {280, 148}, {600, 470});
}

// --- Step 14: rinsing ----------------------------------------------------------------------

// Either row first; a praise of the cycle and a sparkle for each; the tools
// change only when both are clean; lifting the finger does not stop the
// shower, taking the water tool away does.
TEST(MouthScreen, RinsingEitherRowFirst) {
    for (bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst ? "lower first" : "upper first");
        RunnerOptions o = Game::startingAt("MouthScreen");
        o.seed = 3;
        Mouth m(o);
        ASSERT_TRUE(m.start());
        m.toRinsing();
        const int praise = Draws(3).praise;
        m.game.clearTrace();
        const std::string first = lowerFirst ? drag(kRinseLower, 123) : drag(kRinseUpper, 50);
        const std::string second = lowerFirst ? drag(kRinseUpper, 50) : drag(kRinseLower, 123);
        Sprite* rinsed = sprite(lowerFirst ? "lowerFoam" : "upperFoam");
        Sprite* other = sprite(lowerFirst ? "upperFoam" : "lowerFoam");
        m.run(first);
        EXPECT_EQ(rinsed->getTag(), 3);
        EXPECT_EQ(rinsed->getOpacity(), 0);
        EXPECT_EQ(other->getTag(), 2);
        EXPECT_TRUE(sprite("waterStream")->isVisible());
        EXPECT_EQ(m.game.countPlain(std::string("effect play ") + kPraise[praise - 1]), 1);
        EXPECT_EQ(sparkles("bl_MackUp.plist").back(), lowerFirst ? Vec2(590, 80) : Vec2(590, 465));
        // The finger is up; the shower goes on.
        m.wait(1.0);
        const int showers = m.game.countPlain("effect play shower.mp3");
        EXPECT_GE(showers, 2);
        // Every 0.9 s after the first, which comes a frame after the first hit.
        const std::vector<double> times = m.game.timesStarting("effect play shower.mp3");
        ASSERT_GE(times.size(), 3u);
        for (size_t i = 2; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.9, 1e-3);
        const Vec2 lastTouch = lowerFirst ? Vec2(980, 57) : Vec2(980, 404);
        EXPECT_EQ(sprite("waterTool")->getPosition(), lastTouch + Vec2(-40, -150));
        EXPECT_EQ(sprite("cleaningTool")->getPosition(), Vec2(-300, 250));  // not yet

        m.run(second);
        EXPECT_EQ(other->getTag(), 3);
        EXPECT_FALSE(sprite("waterStream")->isVisible());
        EXPECT_EQ(m.game.countPlain(std::string("effect play ") + kPraise[praise % 13]), 1);
        const int atEnd = m.game.countPlain("effect play shower.mp3");
        m.wait(2.0);
        EXPECT_EQ(m.game.countPlain("effect play shower.mp3"), atEnd);
        EXPECT_EQ(sprite("waterTool")->getPosition(), Vec2(1500, 320));
        EXPECT_EQ(sprite("cleaningTool")->getPosition(), Vec2(105, 320));
        expectOnHint(sprite("handHint"), {165, 360}, {600, 180});
    }
}

// --- Step 17 and the end ---------------------------------------------------------------------

TEST(MouthScreen, WipingThenNextButtonToTheEyeScreen) {
    Mouth m;
    ASSERT_TRUE(m.start());
    m.toWiping();
    EXPECT_EQ(m.game.countPlain("effect play 10 - tools selcet.mp3"), 3);
    m.game.clearTrace();
    m.run(drag(kWipe, 100));
    EXPECT_EQ(sprite("lastDirt")->getOpacity(), 55);
    // Off the mouth the sound stops at once; back on it starts again.
    m.run("down 600 205\nmove 600 205\nmove 600 -200");  // the 101st, then off the mouth
    EXPECT_EQ(effectsById(m.game), (std::vector<std::string>{"effect play Mask.mp3 loop #1", "effect stop #1",
                                                             "effect play Mask.mp3 loop #2", "effect stop #2"}));
    m.game.clearTrace();
    m.run(moves({600, 205}, 21));
    EXPECT_EQ(sprite("lastDirt")->getOpacity(), 11);  // 122 falls
    m.run("move 600 205");
    EXPECT_EQ(sprite("lastDirt")->getOpacity(), 9);
    EXPECT_FALSE(m.game.has("effect play particle.mp3"));
    EXPECT_FALSE(m.game.runner().findSprite("nextbutton.png")->isVisible());
    m.run("move 600 205");  // the 124th
    EXPECT_EQ(sprite("lastDirt")->getOpacity(), 0);
    EXPECT_EQ(sparkles("bl_MackUp.plist").back(), Vec2(595, 175));
    EXPECT_EQ(m.game.plainEvents("effect "), (std::vector<std::string>{"effect play Mask.mp3 loop", "effect stop",
                                                       "effect play particle.mp3", "effect play cheer_star.mp3"}));
    Sprite* next = m.game.runner().findSprite("nextbutton.png");
    EXPECT_TRUE(next->isVisible());
    m.run("up 600 205\nwait 0.35");
    EXPECT_NEAR(next->getScale(), 0.85f, 1e-4);
    m.wait(0.35);
    EXPECT_EQ(sprite("cleaningTool")->getPosition(), Vec2(1500, 320));

    // The end: drags on the mouth do nothing; the next button leads on.
    m.game.clearTrace();
    m.run(drag(kWipe, 30) + "\n" + drag(kUpperRow, 30) + "\n" + drag(kRinseLower, 30));
    EXPECT_TRUE(m.game.lines().empty());
    m.run("tapsprite nextbutton.png");
    std::vector<std::string> got = m.game.plain();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 2),
              (std::vector<std::string>{"effect stopall", "effect play MenuOpen.mp3"}));
    if (SceneManager::lookup("EyeScreen") == SceneManager::Lookup::NotBuiltYet) {
        // No interstitial on the way forward.
        EXPECT_EQ(got, (std::vector<std::string>{"effect stopall", "effect play MenuOpen.mp3",
                                                 "log scene EyeScreen not built yet"}));
    } else {
        m.run("wait 0.5\nexpect-scene EyeScreen");
    }
}

// --- Back moves and touches in the wrong step ----------------------------------------------------

// The back button and the back key in several steps: stop, the click for the
// button only, the switch to the ear screen and then the interstitial.
TEST(MouthScreen, BackMovesToTheEarScreen) {
    enum class When { Germs, Jellies, Brushing, End };
    for (When when : {When::Germs, When::Jellies, When::Brushing, When::End}) {
        for (bool button : {true, false}) {
            SCOPED_TRACE(std::to_string(int(when)) + (button ? " button" : " key"));
            Mouth m;
            ASSERT_TRUE(m.start());
            if (when == When::Jellies) m.toJellies();
            if (when == When::Brushing) m.toBrushing();
            if (when == When::End) {
                m.toWiping();
                m.run(drag(kWipe, 130));
            }
            m.game.clearTrace();
            m.run(button ? "tapsprite Backbutton.png" : "key back");
            std::vector<std::string> got = m.game.plain();
            std::vector<std::string> head = {"effect stopall"};
            if (button) head.push_back("effect play MenuOpen.mp3");
            ASSERT_GE(got.size(), head.size() + 2);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(head.size())), head);
            // The interstitial comes after the ear screen's own set-up.
            const std::vector<std::string> hosts = m.game.events("host ");
            ASSERT_FALSE(hosts.empty());
            EXPECT_EQ(hosts.back(), "host IntertialCall");
            if (SceneManager::lookup("EarScreen") == SceneManager::Lookup::NotBuiltYet) {
                std::vector<std::string> want = head;
                want.insert(want.end(), {"log scene EarScreen not built yet", "host IntertialCall"});
                EXPECT_EQ(got, want);
            } else {
                EXPECT_GE(hosts.size(), 2u);
                EXPECT_EQ(got.back(), "scene replace EarScreen fade 0.5");
                m.run("wait 0.5\nexpect-scene EarScreen");
                EXPECT_TRUE(m.game.has("scene destroyed MouthScreen"));
            }
        }
    }
}

TEST(MouthScreen, OtherKeysAndTheKeyGoingDownDoNothing) {
    Mouth m;
    ASSERT_TRUE(m.start());
    m.game.clearTrace();
    engine::director().events().dispatchKey(true, engine::kKeyBack);
    engine::director().events().dispatchKey(false, 5);
    engine::director().events().dispatchKey(false, 7);
    EXPECT_TRUE(m.game.lines().empty());
    engine::director().events().dispatchKey(false, engine::kKeyBack);
    EXPECT_EQ(m.game.events("host ").back(), "host IntertialCall");
}

// Touches that the current step does not wait for change nothing.
TEST(MouthScreen, WrongStepTouchesDoNothing) {
    Mouth m;
    ASSERT_TRUE(m.start());
    // Drags that begin on no germ and no tool, over the teeth and the gums.
    const std::string anywhere = "drag 600 300 700 350 0.3\ndrag 450 100 850 120 0.3\ndrag " + xy(m.pickPoint(0)) +
                                 " " + xy(kOverDish) + " 0.3";
    // Step 1: the hidden next button, drags anywhere, the tools' places.
    m.game.clearTrace();
    m.run("tap 1091 500\n" + anywhere + "\ntap 1000 65\ntap 220 108\ntap 105 320");
    EXPECT_TRUE(m.game.lines().empty());
    EXPECT_EQ(jelly(0)->getTag(), 1);
    // Step 2: germs are gone, the tools are not yet there.
    m.killGerms();
    m.game.clearTrace();
    m.run(anywhere + "\ntapsprite Toothpaste1.png");
    EXPECT_TRUE(m.game.lines().empty());
    EXPECT_EQ(jelly(0)->getTag(), 1);
    // Step 10: taps on the tools do nothing, nor does the paste again.
    m.takeTweezers();
    m.carryJellies();
    m.squeezePaste();
    m.takeBrush();
    m.game.clearTrace();
    m.run("tapsprite Ear_Screen_tool4.png\ntapsprite Mouth_Screen_tool2.png\ntapsprite toothbrush_1_back.png\n" +
          drag(kRinseLower, 20) + "\n" + drag(kWipe, 5));
    EXPECT_TRUE(m.game.plainEvents("effect ").empty());
    EXPECT_EQ(sprite("lowerFoam")->getOpacity(), 0);
    EXPECT_EQ(sprite("lastDirt")->getOpacity(), 255);
}

// The system takes a touch away when the game goes to the background with a
// finger down: the brushing's and the wiping's loops end as if it had lifted.
TEST(MouthScreen, ACancelledTouchStopsTheLoopAtOnce) {
    const Vec2 onUpper{740, 294}, onMouth{600, 205};
    for (const char* cancel : {"cancel", "background\nforeground"}) {
        SCOPED_TRACE(cancel);
        {
            Mouth m;
            ASSERT_TRUE(m.start());
            m.toBrushing();
            expectCancelStopsLoop(m.game, "down " + xy(onUpper), "move " + xy(onUpper), "Brushing_Teeth.mp3", cancel);
        }
        {
            Mouth m;
            ASSERT_TRUE(m.start());
            m.toWiping();
            expectCancelStopsLoop(m.game, "down " + xy(onMouth), "move " + xy(onMouth), "Mask.mp3", cancel);
        }
    }
}
