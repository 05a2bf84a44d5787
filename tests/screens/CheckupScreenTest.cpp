// The hospital check-up driven headless: the weighing with its random
// reading; the stethoscope on five points, the thermometer and its three
// reading series across visits, the mouth mirror on two points, the oxygen
// mask, the syrup and the spoon; the particle bursts at finished steps; the
// next button at the end and its switch to the ear screen; the back button
// and the back key; taps in the wrong step; and the way in from the ambulance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "screens/hospital/Basic_Hospital_Screen.h"
#include "support/Game.h"
#include "support/Nodes.h"
#include "tools/assetgen/Manifest.h"

using engine::Node;
using engine::ParticleSystem;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr const char* kScreen = "Basic_Hospital_Screen";
constexpr const char* kClick = "effect play 10 - tools selcet.mp3";
constexpr const char* kPicked = "effect play item_selection.mp3";
constexpr const char* kHeartbeat = "effect play Baby_Heartbeat.mp3";
constexpr const char* kCough = "effect play Baby_Cough.mp3";
constexpr const char* kCrying = "effect play Baby_Crying_Light_10_1.mp3";
constexpr const char* kThermoClick = "effect play thermomiter.mp3";

// Targets and resting spots, in the bed's own space.
const Vec2 kStethoscopePoints[5] = {{250, 280}, {310, 255}, {260, 225}, {275, 300}, {318, 258}};
const Vec2 kStethoscopeRests[5] = {{259, 289}, {319, 264}, {269, 234}, {284, 309}, {327, 267}};
const Vec2 kThermometerTarget{275, 412};
const Vec2 kMirrorTargets[2] = {{236, 378}, {308, 375}};
const Vec2 kMaskTarget{267, 336};
const Vec2 kSpoonTarget{270, 332};
// Where the finger goes so that the tool's hit zone lands on a target.
Vec2 mirrorFinger(Vec2 target) { return {target.x + 60, target.y - 70}; }
Vec2 maskFinger(Vec2 target) { return {target.x - 70, target.y - 40}; }
Vec2 spoonFinger(Vec2 target) { return {target.x + 120, target.y + 20}; }

// Effect lines without the baby's own cough and crying, which run on their own clock.
std::vector<std::string> toolSounds(const Game& game) {
    std::vector<std::string> out;
    for (const std::string& l : game.plain())
        if (l.rfind("effect ", 0) == 0 && l != kCough && l != kCrying) out.push_back(l);
    return out;
}

// Trace times have three decimals; the frame they stand for.
double frameTime(double traceTime) { return std::round(traceTime * 60) / 60; }

// One check-up run, with the screen's sprites at hand and its phases as steps.
class Checkup {
public:
    explicit Checkup(RunnerOptions options = Game::startingAt(kScreen)) : game(std::move(options)) {}

    Game game;

    bool start() { return game.start(); }
    Basic_Hospital_Screen* screen() const {
        return dynamic_cast<Basic_Hospital_Screen*>(runningScreen(kScreen));
    }
    int step() const { return screen()->currentStep(); }
    Sprite* onScreen(const std::string& name) const { return sprite(screen(), name); }
    Sprite* bed() const { return onScreen("bed"); }
    Sprite* onBed(const std::string& name) const { return sprite(bed(), name); }
    Sprite* onTrolley(const std::string& name) const { return sprite(onBed("trolley"), name); }
    Sprite* inFrame(const std::string& name) const { return sprite(onScreen("weighingFrame"), name); }
    Sprite* hand() const { return onBed("handHint"); }
    engine::Label* weightLabel() const {
        auto* l = dynamic_cast<engine::Label*>(inFrame("scaleDisplay")->getChildByName("weightLabel"));
        EXPECT_NE(l, nullptr);
        return l;
    }
    Sprite* indicator() const { return onBed("indicator"); }
    // A point of the bed's space in the window; P(x, y) of the design.
    Vec2 world(Vec2 bedPoint) const { return bed()->convertToWorldSpace(bedPoint); }
    Vec2 P(float x, float y) const {
        const auto size = engine::director().getWinSize();
        return {x * size.width / 1136, y * size.height / 640};
    }
    float minScale() const {
        const auto size = engine::director().getWinSize();
        return std::min(size.width / 1136, size.height / 640);
    }

    void run(const std::string& script) { game.run(script); }
    void waitUntil(double t) { game.runner().advance(t - game.now()); }
    void wait(double s) { game.runner().advance(s); }
    // Frame by frame until the step is reached; the time it was reached.
    double waitForStep(int wanted, double limit = 10) {
        const double end = game.now() + limit;
        while (step() != wanted && game.now() < end) game.runner().advance(kFrame);
        EXPECT_EQ(step(), wanted) << "step not reached within " << limit << " s";
        return game.now();
    }
    // Frame by frame until a trace line with this text comes at `since` or later; its time.
    double waitForLine(const std::string& text, double since, double limit = 1) {
        const double end = game.now() + limit;
        for (;;) {
            for (const auto& l : game.lines())
                if (l.time >= since - 1e-3 && withoutId(l.text) == text) return frameTime(l.time);
            if (game.now() >= end) break;
            game.runner().advance(kFrame);
        }
        ADD_FAILURE() << "no " << text << " within " << limit << " s";
        return -1;
    }
    void tapAt(Vec2 p) { run("tap " + xy(p)); }
    void dragSpriteTo(const std::string& picture, Vec2 window, double seconds = 0.25) {
        run("dragsprite " + picture + " " + xy(window) + " " + std::to_string(seconds));
    }
    std::string thermometerPicture() const { return onBed("thermometer")->getPicture(); }

    // --- The phases, each from where the previous one ends ---------------------------
    // Steps 100..102: ends right after the second tap on the girl (step 5).
    void weigh() {
        waitForStep(101);
        run("tapsprite Hosp_BasicScreen_girl_2.png");
        waitForStep(102);
        run("tapsprite Hosp_BasicScreen_girl_2.png");
        EXPECT_EQ(step(), 5);
    }
    // Steps 5, 6, 200: ends when the thermometer icon's hint starts (step 201).
    void stethoscope() {
        waitUntilHint();
        run("tapsprite Hosp_BasicScreen_tool1_icon.png");
        EXPECT_EQ(step(), 6);
        for (int k = 1; k <= 5; ++k) {
            waitUntilListening();
            dragSpriteTo("Hosp_BasicScreen_tool1.png", world(kStethoscopePoints[k - 1]));
            EXPECT_EQ(screen()->currentStethoscopePoint(), k + 1);
        }
        waitForStep(201, 4);
    }
    // Steps 201, 202, 22: ends when the mirror icon's hint starts (step 23).
    void thermometer() {
        waitUntilListening();
        run("tapsprite " + thermometerPicture() + " 2");  // the icon; 1 is the thermometer itself
        EXPECT_EQ(step(), 202);
        dragSpriteTo(thermometerPicture(), world(kThermometerTarget), 0.1);
        EXPECT_EQ(step(), 22);
        waitForStep(23, 5);
        waitUntilHint();
    }
    // Steps 23, 24, 25, 15: ends when the mask icon's hint starts (step 16).
    void mirror() {
        run("tapsprite Tool4.png");
        EXPECT_EQ(step(), 24);
        dragSpriteTo("Mouth_mirror.png", world(mirrorFinger(kMirrorTargets[0])));
        EXPECT_EQ(step(), 25);
        waitUntilListening();
        dragSpriteTo("Mouth_mirror.png", world(mirrorFinger(kMirrorTargets[1])));
        EXPECT_EQ(step(), 15);
        waitForStep(16, 2);
        waitUntilHint();
    }
    // Steps 16, 17, 19: ends when the syrup bottle's hint starts (step 20).
    void mask() {
        run("tapsprite Tool3Icon.png");
        EXPECT_EQ(step(), 17);
        dragSpriteTo("New_Mask_Bottle.png", world(maskFinger(kMaskTarget)));
        EXPECT_EQ(step(), 19);
        waitForStep(20, 4);
        waitUntilHint();
    }
    // Steps 20, 22, 23, 240, 241, 242: ends when the next button is shown (243).
    void syrup() {
        run("tapsprite Baby_Care_syrup_bottle.png");
        EXPECT_EQ(step(), 22);
        waitForStep(23, 3);
        dragSpriteTo("Baby_Care_spoon.png", world(spoonFinger(kSpoonTarget)));
        EXPECT_EQ(step(), 241);
        waitForStep(243, 4);
        wait(kFrame);  // the button's pulse shows it
    }
    void wholeCheckUp() {
        weigh();
        stethoscope();
        thermometer();
        mirror();
        mask();
        syrup();
    }

    bool listening() const { return screen()->touchesOn(); }
    void waitUntilListening(double limit = 5) {
        const double end = game.now() + limit;
        while (!listening() && game.now() < end) game.runner().advance(kFrame);
        EXPECT_TRUE(listening());
    }
    void waitUntilHint(double limit = 5) {
        const double end = game.now() + limit;
        while (!(listening() && hand()->isVisible()) && game.now() < end) game.runner().advance(kFrame);
        EXPECT_TRUE(hand()->isVisible());
    }

private:
    static Sprite* sprite(Node* parent, const std::string& name) {
        Sprite* s = parent ? dynamic_cast<Sprite*>(parent->getChildByName(name)) : nullptr;
        EXPECT_NE(s, nullptr) << name;
        return s;
    }
};

// The burst of a finished step: on the screen at order 50, scale minScale.
void expectBurst(Checkup& c, Vec2 design) {
    auto bursts = particlesIn(c.screen(), "explosion_0.plist");
    ASSERT_EQ(bursts.size(), 1u);
    expectNear(bursts[0]->getPosition(), c.P(design.x, design.y));
    EXPECT_EQ(bursts[0]->getLocalZOrder(), 50);
    EXPECT_FLOAT_EQ(bursts[0]->getScale(), c.minScale());
    EXPECT_TRUE(bursts[0]->isVisible());
}

// Every burst is removed 3.0 s after it is made.
void expectBurstGoneAfter3s(Checkup& c, double made) {
    c.waitUntil(made + 3.0 - kFrame);
    EXPECT_EQ(particlesIn(c.screen(), "explosion_0.plist").size(), 1u);
    c.waitUntil(made + 3.0 + kFrame);
    EXPECT_TRUE(particlesIn(c.screen(), "explosion_0.plist").empty());
}

}  // namespace

// --- Set-up and layout -------------------------------------------------------------------

TEST(CheckupScreen, SetUpStopsTheEffectsAsksForTheBannerAndLaysOutTheRoom) {
    Checkup c;
    ASSERT_TRUE(c.start());
    EXPECT_TRUE(c.game.events("missing ").empty()) << c.game.events("missing ")[0];
    const std::vector<std::string> got = c.game.plain();
    const std::vector<std::string> tail(got.end() - 3, got.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"effect stopall", "host BannerShow_Header",
                                              "scene run Basic_Hospital_Screen"}));
    EXPECT_EQ(c.game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_EQ(c.step(), 100);
    EXPECT_EQ(c.screen()->currentStethoscopePoint(), 1);

    // The room.
    EXPECT_EQ(c.bed()->getPosition(), Vec2(568, 250));
    EXPECT_FLOAT_EQ(c.bed()->getScale(), 1);
    Sprite* next = c.onScreen("nextButton");
    Sprite* back = c.onScreen("backButton");
    EXPECT_EQ(next->getPosition(), Vec2(1091, 500));
    EXPECT_EQ(back->getPosition(), Vec2(45, 500));
    EXPECT_EQ(next->getLocalZOrder(), 1000);
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(back->isVisible());

    // The bed's children: the baby hidden until the weighing ends, the tools
    // hidden, the trolley and the syrup out of sight to the right.
    EXPECT_FALSE(c.onBed("babyBody")->isVisible());
    EXPECT_EQ(c.onBed("babyBody")->getPosition(), Vec2(275, 230));
    EXPECT_EQ(c.onBed("trolley")->getPosition(), Vec2(1500, 165));
    EXPECT_EQ(c.onBed("trolley")->getLocalZOrder(), 100);
    for (const char* icon : {"stethoscopeIcon", "maskIcon", "mirrorIcon", "thermometerIcon"})
        EXPECT_FALSE(c.onTrolley(icon)->isVisible()) << icon;
    EXPECT_FLOAT_EQ(c.onTrolley("maskIcon")->getRotation(), 90);
    EXPECT_FLOAT_EQ(c.onTrolley("thermometerIcon")->getRotation(), 45);
    for (const char* tool : {"stethoscope", "oxygenMask", "mouthMirror", "thermometer", "indicator", "handHint"})
        EXPECT_FALSE(c.onBed(tool)->isVisible()) << tool;
    EXPECT_EQ(c.onBed("syrupBottle")->getPosition(), Vec2(1500, 250));
    EXPECT_EQ(c.onBed("syrupBottle")->getTag(), 1);
    EXPECT_EQ(c.onBed("spoon")->getTag(), 1);
    EXPECT_FLOAT_EQ(c.onBed("spoon")->getChildByName("spoonSyrup")->getScale(), 0);
    EXPECT_FLOAT_EQ(c.hand()->getRotation(), -20);
    EXPECT_EQ(c.hand()->getLocalZOrder(), 205);
    Sprite* tip = c.onBed("tipZone");
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->getOpacity(), 0);
    EXPECT_FLOAT_EQ(tip->getScale(), 0.55f);
    EXPECT_FLOAT_EQ(c.indicator()->getScale(), 0.95f);
    EXPECT_EQ(c.onBed("stethoscope")->getAnchorPoint(), Vec2(0.9f, 0.1f));

    // The thermometer and its icon show the same random reading, 1 to 6.
    const std::string reading = c.onBed("thermometer")->getPicture();
    EXPECT_EQ(c.onTrolley("thermometerIcon")->getPicture(), reading);
    EXPECT_TRUE(std::regex_match(reading, std::regex("New_Thermometer_[1-6]\\.png"))) << reading;

    // The weighing scene: an invisible holder with the scale and the girl.
    Sprite* frame = c.onScreen("weighingFrame");
    EXPECT_EQ(frame->getPosition(), Vec2(895, 340));
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_EQ(frame->getColor(), (engine::Color3{0, 0, 0}));
    auto* label = c.weightLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "0.0");
    EXPECT_EQ(label->getFont(), "Arial Bold.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(c.inFrame("girl")->getPosition(), Vec2(650, 35));
    EXPECT_GT(c.onScreen("weighingHand")->getPosition().x, 1136);  // parked out of sight
}

// The room's sprites in drawing order, parent by parent, on the design window.
TEST(CheckupScreen, LaysOutTheBabyTheToolsAndTheWeighingInDrawingOrder) {
    Checkup c;
    ASSERT_TRUE(c.start());
    const std::string h = "Hosp_BasicScreen_", t = h + "hospital__treatment_";
    const std::string reading = c.thermometerPicture();

    expectSprites(c.screen(), {
        {.picture = h + "hospital_basic_treatment_bg.png", .at = {568, 320}},
        {.picture = h + "Hospital_curtain.png", .at = {40, 290}},
        {.picture = h + "Hospital_Bed.png", .at = {568, 250}},
        {.picture = h + "girl_1.png", .at = {895, 340}, .opacity = 0, .colour = {0, 0, 0}},
        {.picture = "Hand11.png", .at = {89545, 340}, .z = 10},
        {.picture = "nextbutton.png", .at = {1091, 500}, .z = 1000, .visible = false},
        {.picture = "Backbutton.png", .at = {45, 500}, .z = 1000},
        {.picture = "Banner_Ads.png", .at = {568, 590}, .z = 990000},
    });
    expectSprites(c.bed(), {
        {.picture = t + "body.png", .at = {275, 230}, .visible = false},
        {.picture = h + "Hospital_Bed_1.png", .at = {275, 100}, .anchor = {0.5f, 1}},
        {.picture = "DummyLeft.png", .at = {320, 1050000}, .sx = 0.55f, .sy = 0.55f, .visible = false, .opacity = 0},
        {.picture = "Indecatior_1.png", .at = {507, -2870000}, .sx = 0.95f, .sy = 0.95f, .visible = false},
        {.picture = h + "tool1.png", .at = {540, 227}, .sx = 0.6f, .sy = 0.6f, .anchor = {0.9f, 0.1f}, .visible = false},
        {.picture = "New_Mask_Bottle.png", .at = {605, 218}, .sx = 0.8f, .sy = 0.8f, .visible = false},
        {.picture = "Mouth_mirror.png", .at = {507, -287}, .sx = 0.8f, .sy = 0.8f, .visible = false},
        {.picture = reading, .at = {507, -287}, .visible = false},
        {.picture = h + "final_trolly.png", .at = {1500, 165}, .sx = 0.65f, .sy = 0.65f, .z = 100},
        {.picture = "Baby_Care_spoon.png", .at = {1500, 250}, .z = 101, .tag = 1},
        {.picture = "Baby_Care_syrup_bottle.png", .at = {1500, 250}, .z = 102, .tag = 1},
        {.picture = "Hand1.png", .at = {840, 480}, .rotation = -20, .z = 205, .visible = false},
    });
    expectSprites(c.onBed("trolley"), {
        {.picture = h + "tool1_icon.png", .at = {185, 176}, .sx = 0.65f, .sy = 0.65f, .visible = false},
        {.picture = "Tool3Icon.png", .at = {185, 176}, .rotation = 90, .visible = false},
        {.picture = "Tool4.png", .at = {185, 176}, .visible = false},
        {.picture = reading, .at = {185, 165}, .rotation = 45, .visible = false},
    });
    expectSprites(c.onBed("stethoscope"), {{.picture = "Stethoscope_light.png", .at = {300, 40}}});
    expectSprites(c.onBed("spoon"), {{.picture = "Baby_Care_syrup_liquid.png", .at = {196, 68}, .sx = 0, .sy = 0}});

    Sprite* body = c.onBed("babyBody");
    expectSprites(body, {
        {.picture = t + "leftleg.png", .at = {51, 30}, .anchor = {0, 1}},
        {.picture = t + "leftleg.png", .at = {173, 32}, .anchor = {1, 1}, .flipX = true},
        {.picture = t + "leftshoulder.png", .at = {21, 148}},
        {.picture = t + "leftshoulder.png", .at = {184, 148}, .flipX = true},
        {.picture = t + "body.png", .at = {108, 109}},
        {.picture = t + "lefthand1.png", .at = {10, 143}, .anchor = {0.75f, 1}},
        {.picture = t + "lefthand1.png", .at = {192, 143}, .anchor = {0.25f, 1}, .flipX = true},
        {.picture = t + "feverface.png", .at = {101, 184}, .anchor = {0.5f, 0}},
    });
    expectSprites(body->getChildByName("feverFace"), {
        {.picture = t + "eyewhitepart.png", .at = {137, 122}},
        {.picture = t + "eye.png", .at = {103, 77}},
        {.picture = t + "eye.png", .at = {175, 77}, .flipX = true},
        {.picture = t + "feverface.png", .at = {137, 122}},
        {.picture = t + "fulleye3.png", .at = {137, 122}},
        {.picture = h + "temparature_lip2.png", .at = {142, 40}},
    });

    // The weighing: the frame and the hand at minScale, the scale and the girl inside.
    EXPECT_FLOAT_EQ(c.onScreen("weighingFrame")->getScale(), 1);
    expectSprites(c.onScreen("weighingFrame"), {
        {.picture = h + "weight_tool_1.png", .at = {119, -5}},
        {.picture = h + "weight_tool_2.png", .at = {119, -11}},
        {.picture = h + "girl_2.png", .at = {650, 35}, .anchor = {0.5f, 0.1f}},
    });
    expectSprites(c.inFrame("girl"), {
        {.picture = h + "lip_1.png", .at = {119, 214}},
        {.picture = h + "Fullcloseeye.png", .at = {119, 247}},
        {.picture = h + "left_hand.png", .at = {49, 143}, .anchor = {0.15f, 0.15f}},
    });
    auto* label = c.weightLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), Vec2(46, 13));
    EXPECT_EQ(label->getLocalZOrder(), 10);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(label->getTextColor(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(label->getAlignment(), engine::TextAlign::Left);
    EXPECT_EQ(label->getVerticalAlignment(), engine::VerticalAlign::Top);
}

TEST(CheckupScreen, ScalesWithTheWindow) {
    RunnerOptions o = Game::startingAt(kScreen);
    o.window = {2272, 1080};
    Checkup c(o);
    ASSERT_TRUE(c.start());
    EXPECT_EQ(c.bed()->getPosition(), Vec2(1136, 421.875f));
    EXPECT_FLOAT_EQ(c.bed()->getScale(), 1.6875f);
    EXPECT_EQ(c.onScreen("backButton")->getPosition(), Vec2(90, 843.75f));
    EXPECT_FLOAT_EQ(c.onScreen("nextButton")->getScale(), 1.6875f);
    EXPECT_EQ(c.onScreen("weighingFrame")->getPosition(), Vec2(1790, 573.75f));
    // And the whole check-up plays the same on it.
    c.wholeCheckUp();
    EXPECT_TRUE(c.onScreen("nextButton")->isVisible());
}

// --- The weighing ------------------------------------------------------------------------

TEST(CheckupScreen, WeighingCountsUpAndShowsTheWeight) {
    Checkup c;
    ASSERT_TRUE(c.start());
    Sprite* girl = c.inFrame("girl");
    Sprite* weighingHand = c.onScreen("weighingHand");
    auto* label = c.weightLabel();
    ASSERT_NE(label, nullptr);

    // While she walks in (step 100) a tap on her does nothing.
    c.waitUntil(1.0);
    c.game.clearTrace();
    c.run("tapsprite Hosp_BasicScreen_girl_2.png");
    EXPECT_TRUE(c.game.lines().empty());
    c.waitUntil(2.0 - kFrame);
    EXPECT_EQ(c.step(), 100);
    c.waitUntil(2.0);
    EXPECT_EQ(girl->getPosition(), Vec2(250, 35));
    EXPECT_EQ(c.step(), 101);
    // The first weighing hint: a tap hint at P(1045, 285), 0.35 s legs to 0.9.
    EXPECT_EQ(weighingHand->getPosition(), Vec2(1045, 285));
    EXPECT_TRUE(weighingHand->isVisible());
    c.waitUntil(2.35);
    EXPECT_NEAR(weighingHand->getScale(), 0.9f, 1e-4);
    c.waitUntil(2.7);
    EXPECT_NEAR(weighingHand->getScale(), 1.0f, 1e-4);

    // Beside her, and on the back button, nothing happens in step 101.
    c.game.clearTrace();
    c.tapAt({600, 600});
    c.run("tapsprite Backbutton.png");
    EXPECT_TRUE(c.game.lines().empty());
    EXPECT_EQ(c.step(), 101);

    // She steps onto the scale: one click, and one a second up to 10.0.
    c.run("tapsprite Hosp_BasicScreen_girl_2.png");
    const double onScale = c.game.now();
    EXPECT_EQ(girl->getPosition(), Vec2(119, 35));
    EXPECT_FALSE(weighingHand->isVisible());
    EXPECT_EQ(label->getString(), "0.0");
    for (int tick = 1; tick <= 4; ++tick) {
        c.waitUntil(onScale + tick - kFrame);
        EXPECT_EQ(label->getString(), tick == 1 ? "0.0" : std::to_string(6 + tick - 1) + ".0");
        c.waitUntil(onScale + tick);
        EXPECT_EQ(label->getString(), std::to_string(6 + tick) + ".0");
    }
    c.waitUntil(onScale + 5);
    const std::string weight = label->getString();
    EXPECT_TRUE(std::regex_match(weight, std::regex("1[2-5]\\.0"))) << weight;
    expectTimes(c.game.timesStarting(kClick), {onScale, onScale + 1, onScale + 2, onScale + 3, onScale + 4});
    EXPECT_EQ(c.step(), 101);

    // A second later the second hint, at P(930, 270) with 0.25 s legs.
    c.waitUntil(onScale + 6 - kFrame);
    EXPECT_EQ(c.step(), 101);
    EXPECT_FALSE(weighingHand->isVisible());
    c.waitUntil(onScale + 6);
    EXPECT_EQ(c.step(), 102);
    EXPECT_EQ(weighingHand->getPosition(), Vec2(930, 270));
    c.waitUntil(onScale + 6.25);
    EXPECT_NEAR(weighingHand->getScale(), 0.9f, 1e-4);
    EXPECT_EQ(label->getString(), weight);  // no more ticks

    // Step 102: the back button and a tap beside her do nothing.
    c.game.clearTrace();
    c.run("tapsprite Backbutton.png");
    c.tapAt({600, 600});
    EXPECT_TRUE(c.game.lines().empty());

    // The second tap: she vanishes, the scale slides away, the baby is there.
    c.run("tapsprite Hosp_BasicScreen_girl_2.png");
    const double leaves = c.game.now();
    EXPECT_EQ(c.game.plain(), (std::vector<std::string>{kClick}));
    EXPECT_FALSE(girl->isVisible());
    EXPECT_EQ(girl->getPosition(), Vec2(119456, 35));
    EXPECT_FALSE(weighingHand->isVisible());
    EXPECT_TRUE(c.onBed("babyBody")->isVisible());
    EXPECT_EQ(c.step(), 5);
    c.waitUntil(leaves + 1.0);
    EXPECT_EQ(c.onScreen("weighingFrame")->getPosition(), Vec2(1500, 340));
    // The cough 1.0 s later; the sad spell every 5.0 s after it.
    expectTimes(c.game.timesStarting(kCough), {leaves + 1.0});
    c.waitUntil(leaves + 1.0 + 10.0);
    expectTimes(c.game.timesStarting(kCrying), {leaves + 6.0, leaves + 11.0});
    EXPECT_EQ(c.onBed("babyBody")->getChildByName("feverFace")->getPosition(), Vec2(101, 184));
}

TEST(CheckupScreen, TheWeightIsRandomFrom12To15AndTheReadingFrom1To6) {
    std::set<std::string> weights, readings;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        RunnerOptions o = Game::startingAt(kScreen);
        o.seed = seed;
        Checkup c(o);
        ASSERT_TRUE(c.start());
        readings.insert(c.thermometerPicture());
        c.waitForStep(101);
        c.run("tapsprite Hosp_BasicScreen_girl_2.png");
        c.wait(5);
        auto* label =
            c.weightLabel();
        weights.insert(label->getString());
    }
    for (const std::string& w : weights) EXPECT_TRUE(std::regex_match(w, std::regex("1[2-5]\\.0"))) << w;
    for (const std::string& r : readings)
        EXPECT_TRUE(std::regex_match(r, std::regex("New_Thermometer_[1-6]\\.png"))) << r;
    EXPECT_GE(weights.size(), 2u);
    EXPECT_GE(readings.size(), 2u);
}

TEST(CheckupScreen, ASecondTapWhileCountingStartsTheCountAgain) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.waitForStep(101);
    c.run("tapsprite Hosp_BasicScreen_girl_2.png");
    const double first = c.game.now();
    c.waitUntil(first + 2.5);  // 8.0 shown
    c.run("tapsprite Hosp_BasicScreen_girl_2.png");
    const double again = c.game.now();
    auto* label = c.weightLabel();
    EXPECT_EQ(label->getString(), "8.0");
    EXPECT_EQ(c.inFrame("girl")->getPosition(), Vec2(119, 35));
    c.waitUntil(again + 1);
    EXPECT_EQ(label->getString(), "7.0");
    c.waitUntil(again + 6);
    EXPECT_EQ(c.step(), 102);
    expectTimes(c.game.timesStarting(kClick),
                {first, first + 1, first + 2, again, again + 1, again + 2, again + 3, again + 4});
}

// --- The baby -------------------------------------------------------------------------------

// A cough 1.0 s after the weighing, then the sad spell every 5.0 s and the
// arm rocking every 4.0 s.
TEST(CheckupScreen, TheBabyCoughsOnceThenRocksHerArmsAndIsSad) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.weigh();
    const double cough = c.game.now() + 1.0;
    Sprite* body = c.onBed("babyBody");
    auto part = [&](Node* parent, const char* name) {
        Sprite* s = dynamic_cast<Sprite*>(parent->getChildByName(name));
        EXPECT_NE(s, nullptr) << name;
        return s;
    };
    Sprite* face = part(body, "feverFace");
    Sprite* lips = part(face, "lips");
    Sprite* eyeCover = part(face, "eyeCover");
    Sprite* leftArm = part(body, "leftArm");
    Sprite* rightArm = part(body, "rightArm");
    Sprite* leftLeg = part(body, "leftLeg");
    Sprite* rightLeg = part(body, "rightLeg");
    EXPECT_EQ(lips->getPicture(), "Hosp_BasicScreen_temparature_lip2.png");

    c.waitUntil(cough);
    EXPECT_EQ(c.game.timesStarting(kCough).size(), 1u);
    EXPECT_EQ(lips->getPicture(), "Hosp_BasicScreen_temparature_lip6.png");  // the mouth opens
    c.waitUntil(cough + 0.45);
    EXPECT_EQ(face->getPosition(), Vec2(101, 181));
    EXPECT_NEAR(lips->getScaleY(), 0.95f, 1e-5);
    c.waitUntil(cough + 0.9);
    EXPECT_EQ(face->getPosition(), Vec2(101, 184));
    c.waitUntil(cough + 0.75);
    EXPECT_EQ(eyeCover->getPicture(), "Hosp_BasicScreen_hospital__treatment_fulleye2.png");
    c.waitUntil(cough + 1.25);
    EXPECT_EQ(eyeCover->getPicture(), "Hosp_BasicScreen_hospital__treatment_fulleye3.png");
    c.waitUntil(cough + 3.0 - kFrame);
    EXPECT_EQ(lips->getPicture(), "Hosp_BasicScreen_temparature_lip6.png");
    c.waitUntil(cough + 3.0 + kFrame);
    EXPECT_EQ(lips->getPicture(), "Hosp_BasicScreen_temparature_lip2.png");  // closed again

    // At 4.0 s the arms rock, out by 3° in 1.5 s and back; at 5.0 s the sad
    // spell: the cry, the legs out by 15° in 1.99 s, the lips' and eyes' frames.
    c.waitUntil(cough + 4.0 - kFrame);
    EXPECT_EQ(leftArm->getRotation(), 0);
    c.waitUntil(cough + 5.0);
    expectTimes(c.game.timesStarting(kCrying), {cough + 5.0});
    c.waitUntil(cough + 5.5);
    EXPECT_NEAR(leftArm->getRotation(), -3, 1e-4);
    EXPECT_NEAR(rightArm->getRotation(), 3, 1e-4);
    EXPECT_EQ(lips->getPicture(), "Hosp_BasicScreen_temparature_lip4.png");
    EXPECT_EQ(eyeCover->getPicture(), "Hosp_BasicScreen_hospital__treatment_fulleye2.png");
    c.waitUntil(cough + 6.0);
    EXPECT_NEAR(lips->getScale(), 1.15f, 1e-5);
    c.waitUntil(cough + 6.99);
    EXPECT_NEAR(leftLeg->getRotation(), 15, 1e-3);
    EXPECT_NEAR(rightLeg->getRotation(), -15, 1e-3);
    EXPECT_NEAR(face->getScaleY(), 0.975f, 1e-5);
    c.waitUntil(cough + 7.0);
    EXPECT_NEAR(leftArm->getRotation(), 0, 1e-4);
    EXPECT_NEAR(rightArm->getRotation(), 0, 1e-4);
    EXPECT_EQ(lips->getPicture(), "Hosp_BasicScreen_temparature_lip3.png");
    c.waitUntil(cough + 9.98);
    EXPECT_NEAR(leftLeg->getRotation(), 0, 1e-3);
    EXPECT_NEAR(rightLeg->getRotation(), 0, 1e-3);
    c.waitUntil(cough + 15.0);
    expectTimes(c.game.timesStarting(kCrying), {cough + 5.0, cough + 10.0, cough + 15.0});
    EXPECT_EQ(c.game.timesStarting(kCough).size(), 1u);  // the cough comes once
}

// --- The examination, tool by tool -----------------------------------------------------

TEST(CheckupScreen, TheTrolleyBringsTheStethoscopeForFivePoints) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.weigh();
    const double weighed = c.game.now();
    Sprite* trolley = c.onBed("trolley");
    EXPECT_FALSE(c.listening());  // until the trolley is in
    EXPECT_TRUE(c.onTrolley("stethoscopeIcon")->isVisible());
    EXPECT_FLOAT_EQ(c.onBed("tipZone")->getScale(), 0.2f);
    c.waitUntil(weighed + 0.5 - kFrame);
    EXPECT_FALSE(c.listening());
    c.waitUntil(weighed + 0.5);
    EXPECT_EQ(trolley->getPosition(), Vec2(550, 165));
    EXPECT_TRUE(c.listening());
    // The icon's hint: from (T.x + 50, T.y + 120) to T.y + 60, then to T.y + 100.
    EXPECT_EQ(c.hand()->getPosition(), Vec2(600, 285));
    EXPECT_TRUE(c.hand()->isVisible());
    EXPECT_FLOAT_EQ(c.hand()->getScale(), 1);
    c.waitUntil(weighed + 0.95);
    EXPECT_EQ(c.hand()->getPosition(), Vec2(600, 225));
    c.waitUntil(weighed + 1.4);
    EXPECT_EQ(c.hand()->getPosition(), Vec2(600, 265));

    c.game.clearTrace();
    c.run("tapsprite Hosp_BasicScreen_tool1_icon.png");
    const double picked = c.game.now();
    EXPECT_EQ(c.game.plain(), (std::vector<std::string>{kPicked}));
    EXPECT_EQ(c.step(), 6);
    Sprite* stethoscope = c.onBed("stethoscope");
    EXPECT_TRUE(stethoscope->isVisible());
    EXPECT_FALSE(c.onTrolley("stethoscopeIcon")->isVisible());
    // Point 1: the target indicator blinks there (three frames of 0.15 s); the
    // hint goes from the stethoscope to it and back, 0.6 s each way.
    EXPECT_EQ(c.indicator()->getPosition(), kStethoscopePoints[0]);
    EXPECT_EQ(c.hand()->getPosition(), Vec2(540, 227));
    EXPECT_TRUE(c.hand()->isVisible());
    EXPECT_TRUE(c.listening());
    c.waitUntil(picked + 0.1);
    EXPECT_TRUE(c.indicator()->isVisible());
    EXPECT_EQ(c.indicator()->getPicture(), "Indecatior_1.png");
    c.waitUntil(picked + 0.2);
    EXPECT_EQ(c.indicator()->getPicture(), "Indecatior_2.png");
    c.waitUntil(picked + 0.35);
    EXPECT_EQ(c.indicator()->getPicture(), "Indecatior_3.png");
    c.waitUntil(picked + 0.5);
    EXPECT_EQ(c.indicator()->getPicture(), "Indecatior_1.png");
    EXPECT_EQ(trolley->getPosition(), Vec2(1500, 165));  // out in 0.5 s
    c.waitUntil(picked + 0.6);
    expectNear(c.hand()->getPosition(), kStethoscopePoints[0]);
    c.waitUntil(picked + 1.2);
    expectNear(c.hand()->getPosition(), {540, 227});

    // A drag released beside the target leaves the stethoscope where the finger left it.
    c.game.clearTrace();
    const Vec2 beside = c.world({450, 100});
    c.dragSpriteTo("Hosp_BasicScreen_tool1.png", beside);
    EXPECT_TRUE(c.game.lines().empty());
    expectNear(stethoscope->getPosition(), {450, 100});
    EXPECT_EQ(c.screen()->currentStethoscopePoint(), 1);

    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        c.waitUntilListening();
        EXPECT_EQ(c.indicator()->getPosition(), kStethoscopePoints[k - 1]);
        c.game.clearTrace();
        c.dragSpriteTo("Hosp_BasicScreen_tool1.png", c.world(kStethoscopePoints[k - 1]), 0.1);
        EXPECT_EQ(toolSounds(c.game), (std::vector<std::string>{kHeartbeat}));
        const double hit = frameTime(c.game.timesStarting(kHeartbeat).at(0));
        EXPECT_EQ(stethoscope->getPosition(), kStethoscopeRests[k - 1]);
        EXPECT_EQ(c.screen()->currentStethoscopePoint(), k + 1);
        EXPECT_FALSE(c.hand()->isVisible());
        EXPECT_FALSE(c.listening());
        if (k <= 2) {
            // The light blinks: hidden, shown after d, hidden after 2d... (the
            // later points' blinks run into the tail of the one before, as
            // nothing stops the light's actions).
            Node* light = stethoscope->getChildByName("stethoscopeLight");
            const double d = k == 1 ? 0.45 : 0.6;
            c.waitUntil(hit + 0.5 * d);
            EXPECT_FALSE(light->isVisible());
            c.waitUntil(hit + 1.5 * d);
            EXPECT_TRUE(light->isVisible());
            if (k == 1) {
                c.waitUntil(hit + 2.5 * d);
                EXPECT_FALSE(light->isVisible());
            }
        }
        if (k < 5) {
            // The next point 1.5 s after the touch.
            c.waitUntil(hit + 1.5 - kFrame);
            EXPECT_FALSE(c.listening());
            c.waitUntil(hit + 1.5);
            EXPECT_TRUE(c.listening());
            EXPECT_EQ(c.indicator()->getPosition(), kStethoscopePoints[k]);
        }
        EXPECT_EQ(c.step(), 6);
    }
    // After the fifth point the stethoscope ends within 2.0 s: it leaves, a
    // burst marks the end and the trolley brings the thermometer.
    const double done = c.waitForStep(200, 2.0);
    expectBurst(c, {568, 320});
    EXPECT_FALSE(c.indicator()->isVisible());
    EXPECT_TRUE(c.onTrolley("thermometerIcon")->isVisible());
    EXPECT_FALSE(c.listening());
    c.wait(1.0);
    EXPECT_EQ(c.step(), 201);
    EXPECT_FALSE(stethoscope->isVisible());
    EXPECT_EQ(stethoscope->getPosition(), Vec2(-500, 320));
    EXPECT_EQ(c.hand()->getPosition(), Vec2(600, 215));  // (T.x + 50, T.y + 50)
    c.wait(0.6);
    EXPECT_EQ(c.hand()->getPosition(), Vec2(660, 215));
    expectBurstGoneAfter3s(c, done);
}

TEST(CheckupScreen, TheFifthPointRefreshesItsHintEveryTwoSecondsUntilTouched) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.weigh();
    c.waitUntilHint();
    c.run("tapsprite Hosp_BasicScreen_tool1_icon.png");
    for (int k = 1; k <= 4; ++k) {
        c.waitUntilListening();
        c.dragSpriteTo("Hosp_BasicScreen_tool1.png", c.world(kStethoscopePoints[k - 1]));
    }
    // 1.5 s after the fourth touch the target moves to point 5; the stethoscope
    // rests at point 4's spot, so the hint starts there, 0.3 s each way.
    c.waitUntilListening();
    const double shown = c.game.now();
    EXPECT_EQ(c.indicator()->getPosition(), kStethoscopePoints[4]);
    EXPECT_EQ(c.hand()->getPosition(), kStethoscopeRests[3]);
    c.wait(0.3);
    expectNear(c.hand()->getPosition(), kStethoscopePoints[4]);
    // Move the stethoscope away (a path clear of the target): each refresh
    // starts the hint from where it is now.
    c.run("drag " + xy(c.world({450, 400})) + " " + xy(c.world({450, 120})) + " 0.1");
    EXPECT_EQ(c.onBed("stethoscope")->getPosition(), Vec2(450, 120));
    for (int refresh = 1; refresh <= 3; ++refresh) {
        c.waitUntil(shown + 2.0 * refresh - kFrame);
        EXPECT_NE(c.hand()->getPosition(), Vec2(450, 120));
        c.waitUntil(shown + 2.0 * refresh);
        EXPECT_EQ(c.hand()->getPosition(), Vec2(450, 120)) << "refresh " << refresh;
        EXPECT_EQ(c.step(), 6);
    }
    c.dragSpriteTo("Hosp_BasicScreen_tool1.png", c.world(kStethoscopePoints[4]), 0.1);
    const double touched = c.game.now();
    EXPECT_EQ(c.screen()->currentStethoscopePoint(), 6);
    const double ended = c.waitForStep(200, 2.1);
    EXPECT_LE(ended - touched, 2.0 + 1e-6);
    EXPECT_NEAR(std::remainder(ended - shown, 2.0), 0.0, 1e-6);
}

TEST(CheckupScreen, TheThermometerReadsBySeriesAndTheMirrorVisitsTwoPoints) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.weigh();
    c.stethoscope();
    EXPECT_EQ(Temprature_Indesx, 1);

    c.game.clearTrace();
    c.run("tapsprite " + c.thermometerPicture() + " 2");
    EXPECT_EQ(c.game.plain(), (std::vector<std::string>{kPicked}));
    EXPECT_EQ(c.step(), 202);
    Sprite* thermometer = c.onBed("thermometer");
    EXPECT_TRUE(thermometer->isVisible());
    EXPECT_EQ(c.indicator()->getPosition(), kThermometerTarget);
    EXPECT_FLOAT_EQ(c.indicator()->getScale(), 0.65f);
    EXPECT_FALSE(c.hand()->isVisible());  // no hint in step 202
    c.wait(0.35);
    EXPECT_EQ(c.onBed("trolley")->getPosition(), Vec2(1500, 165));

    // The thermometer hits by its own box: its right end on the target's
    // corner is enough, with the finger and the tip zone off the target.
    const Vec2 edge{200, 440};
    c.game.clearTrace();
    c.dragSpriteTo(c.thermometerPicture(), c.world(edge), 0.05);
    EXPECT_EQ(c.step(), 22);
    EXPECT_EQ(thermometer->getPosition(), Vec2(201, 375));
    EXPECT_FALSE(c.indicator()->isVisible());
    EXPECT_EQ(c.indicator()->getPosition(), Vec2(235, 109000));
    EXPECT_EQ(c.onBed("tipZone")->getPosition(), Vec2(10001, 10000));
    EXPECT_FALSE(c.listening());
    EXPECT_EQ(Temprature_Indesx, 2);
    // Series 1: readings 1, 2, 3, 4, 5 at 0.7 s each, with four clicks 0.65 s apart.
    const double hit = c.waitForLine(kThermoClick, 0);
    for (int f = 0; f < 5; ++f) {
        c.waitUntil(hit + 0.35 + 0.7 * f);
        EXPECT_EQ(c.thermometerPicture(), "New_Thermometer_" + std::to_string(f + 1) + ".png") << f;
    }
    const auto clicks = c.game.timesStarting(kThermoClick);
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_NEAR(clicks[3] - clicks[0], 1.95, 0.02);
    // 0.5 s after the last frame: a burst, the thermometer leaves, the mirror comes.
    c.waitUntil(hit + 4.0 - 2 * kFrame);
    EXPECT_EQ(c.step(), 22);
    c.waitForStep(23, 0.1);
    expectBurst(c, {568, 320});
    EXPECT_TRUE(c.onTrolley("mirrorIcon")->isVisible());
    EXPECT_TRUE(c.listening());  // the reading's end switches the touches back on at once
    c.waitUntilHint();
    EXPECT_FALSE(thermometer->isVisible());
    EXPECT_EQ(thermometer->getPosition(), Vec2(-300, 280));

    // The mirror: two points, the tip zone 60 left of and 70 above the finger.
    c.game.clearTrace();
    c.run("tapsprite Tool4.png");
    EXPECT_EQ(c.game.plain(), (std::vector<std::string>{kPicked}));
    EXPECT_EQ(c.step(), 24);
    EXPECT_EQ(c.indicator()->getPosition(), kMirrorTargets[0]);
    EXPECT_FLOAT_EQ(c.indicator()->getScale(), 0.75f);
    EXPECT_TRUE(c.indicator()->isVisible());
    // The hint from (I.x + 60, I.y + 100) down 60 and back, 0.6 s each way.
    EXPECT_EQ(c.hand()->getPosition(), Vec2(296, 478));
    c.wait(0.6);
    expectNear(c.hand()->getPosition(), {296, 418});
    // The finger on the target itself misses: the mirror's zone is off to the side.
    c.run("drag " + xy(c.world({236, 600})) + " " + xy(c.world(kMirrorTargets[0])) + " 0.2");
    EXPECT_EQ(c.step(), 24);
    EXPECT_EQ(c.onBed("mouthMirror")->getPosition(), kMirrorTargets[0]);
    c.dragSpriteTo("Mouth_mirror.png", c.world(mirrorFinger(kMirrorTargets[0])));
    EXPECT_EQ(c.step(), 25);
    Sprite* mirror = c.onBed("mouthMirror");
    EXPECT_EQ(mirror->getPosition(), Vec2(289, 305));
    EXPECT_FALSE(c.indicator()->isVisible());
    EXPECT_EQ(c.indicator()->getPosition(), kMirrorTargets[1]);
    c.waitUntilListening(1.6);
    EXPECT_EQ(c.step(), 25);
    EXPECT_EQ(c.hand()->getPosition(), Vec2(368, 475));
    c.wait(kFrame);
    EXPECT_TRUE(c.indicator()->isVisible());
    c.dragSpriteTo("Mouth_mirror.png", c.world(mirrorFinger(kMirrorTargets[1])));
    EXPECT_EQ(c.step(), 15);
    EXPECT_EQ(mirror->getPosition(), Vec2(362, 305));
    EXPECT_TRUE(particlesIn(c.screen(), "explosion_0.plist").empty());  // the thermometer's burst is gone
    c.wait(1.5);
    EXPECT_EQ(c.step(), 16);
    expectBurst(c, {568, 280});
    EXPECT_TRUE(c.onTrolley("maskIcon")->isVisible());
    c.wait(0.5);
    EXPECT_FALSE(mirror->isVisible());
    EXPECT_EQ(mirror->getPosition(), Vec2(-500, 280));
    c.waitUntilHint(1.0);
    EXPECT_EQ(c.hand()->getPosition(), Vec2(600, 285));
}

TEST(CheckupScreen, TheOxygenMaskPuffsAndTheSadSpellStops) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.weigh();
    c.stethoscope();
    c.thermometer();
    c.mirror();

    c.game.clearTrace();
    c.run("tapsprite Tool3Icon.png");
    EXPECT_EQ(c.game.plain(), (std::vector<std::string>{kPicked}));
    EXPECT_EQ(c.step(), 17);
    EXPECT_EQ(c.indicator()->getPosition(), kMaskTarget);
    EXPECT_FLOAT_EQ(c.indicator()->getScale(), 0.65f);
    EXPECT_EQ(c.hand()->getPosition(), Vec2(327, 436));
    c.wait(0.1);
    EXPECT_TRUE(c.indicator()->isVisible());
    EXPECT_EQ(c.indicator()->getPicture(), "Indecatior_1.png");  // 0.3 s a frame here
    c.wait(0.25);
    EXPECT_EQ(c.indicator()->getPicture(), "Indecatior_2.png");

    c.game.clearTrace();
    c.dragSpriteTo("New_Mask_Bottle.png", c.world(maskFinger(kMaskTarget)), kFrame);  // one move: the hit is now
    const double hit = c.game.now();
    EXPECT_EQ(c.step(), 19);
    Sprite* mask = c.onBed("oxygenMask");
    EXPECT_EQ(mask->getPosition(), Vec2(190, 299));
    EXPECT_FALSE(c.indicator()->isVisible());
    EXPECT_FALSE(c.hand()->isVisible());
    EXPECT_TRUE(c.listening());  // step 19 keeps the touches on
    auto smoke = particlesIn(c.bed(), "smoke1.plist");
    ASSERT_EQ(smoke.size(), 1u);
    EXPECT_EQ(smoke[0]->getPosition(), Vec2(190, 299));
    EXPECT_FLOAT_EQ(smoke[0]->getScale(), 1.0f);
    EXPECT_EQ(smoke[0]->getLocalZOrder(), 50);

    // 3 s on the face, then it leaves; 0.5 s later a burst, no praise, and the syrup.
    c.waitUntil(hit + 3.5 - kFrame);
    EXPECT_EQ(c.step(), 19);
    EXPECT_TRUE(particlesIn(c.screen(), "explosion_0.plist").empty());
    c.waitForStep(20, 0.1);
    const double ended = c.game.now();
    expectBurst(c, {568, 320});
    EXPECT_TRUE(particlesIn(c.bed(), "smoke1.plist").empty());  // 3.0 s, gone
    EXPECT_TRUE(toolSounds(c.game).empty());            // RandomSound does nothing here
    EXPECT_FALSE(c.listening());
    c.waitUntilHint(0.6);
    EXPECT_NEAR(c.game.now() - ended, 0.5, 1e-6);
    EXPECT_EQ(c.onBed("syrupBottle")->getPosition(), Vec2(505, 250));
    EXPECT_EQ(c.onBed("spoon")->getPosition(), Vec2(565, 250));
    EXPECT_EQ(c.onBed("trolley")->getPosition(), Vec2(550, 165));
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(mask->getPosition(), Vec2(1545, 455));
    // The trolley's move starts after the spoon's, so the hint is placed from
    // where the trolley stands a frame short of its stop: (T.x - 20, T.y + 130),
    // and swings 60 to the right of there and back, 0.45 s each way.
    const Vec2 trolleyFrameShort{550 + 950.0f / 30, 165};
    const Vec2 bottleHint = trolleyFrameShort + Vec2(-20, 130);
    expectNear(c.hand()->getPosition(), bottleHint);
    expectDragHint(c.game, c.hand(), c.game.now(), bottleHint, bottleHint + Vec2(60, 0), 0.45);
    // No sad spell after the mask's work.
    c.game.clearTrace();
    c.waitUntil(ended + 12);
    EXPECT_TRUE(c.game.timesStarting(kCrying).empty());
}

TEST(CheckupScreen, TheSyrupIsPouredAndDrunkThenTheNextButtonPulses) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.weigh();
    c.stethoscope();
    c.thermometer();
    c.mirror();
    c.mask();

    Sprite* bottle = c.onBed("syrupBottle");
    Sprite* spoon = c.onBed("spoon");
    Node* spoonSyrup = spoon->getChildByName("spoonSyrup");
    // The spoon first does nothing: the bottle comes first.
    c.game.clearTrace();
    c.tapAt(c.world({640, 250}));  // on the spoon only
    EXPECT_TRUE(c.game.lines().empty());
    EXPECT_EQ(c.step(), 20);

    c.run("tapsprite Baby_Care_syrup_bottle.png");
    const double poured = c.game.now();
    EXPECT_EQ(c.game.plain(), (std::vector<std::string>{kClick}));
    EXPECT_EQ(c.step(), 22);
    EXPECT_EQ(bottle->getTag(), 2);
    EXPECT_EQ(bottle->getPosition(), Vec2(565, 250));
    EXPECT_EQ(bottle->getPicture(), "Baby_Care_syrup_1_3.png");
    EXPECT_FALSE(c.listening());
    EXPECT_FALSE(c.hand()->isVisible());
    c.waitUntil(poured + 0.25 + 0.2);
    EXPECT_EQ(bottle->getPicture(), "Baby_Care_syrup_1_1.png");
    c.waitUntil(poured + 2.75 - kFrame);
    EXPECT_EQ(c.step(), 22);
    EXPECT_LT(spoonSyrup->getScale(), 1);
    c.waitUntil(poured + 2.75);
    EXPECT_EQ(c.step(), 23);
    EXPECT_FLOAT_EQ(spoonSyrup->getScale(), 1);
    EXPECT_EQ(bottle->getPicture(), "Baby_Care_syrup_bottle.png");
    EXPECT_EQ(bottle->getPosition(), Vec2(505, 250));
    EXPECT_TRUE(c.listening());
    // The hint shows the way to the lips: (T.x + 80, T.y + 70) to (T.x - 230, T.y + 200), 1.15 s.
    EXPECT_EQ(c.hand()->getPosition(), Vec2(630, 235));
    c.wait(1.15);
    expectNear(c.hand()->getPosition(), {320, 365});
    expectTimes(c.game.timesStarting("effect play syrup_Flow.mp3"), {poured + 0.25, poured + 1.45});

    // Take the spoon: the lips' target stays hidden.
    c.game.clearTrace();
    c.run("tapsprite Baby_Care_spoon.png");
    EXPECT_EQ(c.game.plain(), (std::vector<std::string>{kClick}));
    EXPECT_EQ(c.step(), 240);
    EXPECT_EQ(spoon->getTag(), 2);
    EXPECT_EQ(c.indicator()->getPosition(), kSpoonTarget);
    EXPECT_FALSE(c.indicator()->isVisible());
    // Released short of the lips it stays where it was dropped.
    c.run("drag " + xy(c.world({600, 200})) + " " + xy(c.world({500, 150})) + " 0.2");
    EXPECT_EQ(spoon->getPosition(), Vec2(350, 200));
    EXPECT_EQ(c.step(), 240);
    c.run("drag " + xy(c.world({500, 150})) + " " + xy(c.world(spoonFinger(kSpoonTarget))) + " 0.0167");
    const double drunk = c.game.now();
    EXPECT_EQ(c.step(), 241);
    EXPECT_EQ(spoon->getPosition(), Vec2(250, 365));
    Sprite* lips = dynamic_cast<Sprite*>(c.onBed("babyBody")->getChildByName("feverFace")->getChildByName("lips"));
    ASSERT_NE(lips, nullptr);
    EXPECT_EQ(lips->getPicture(), "Hosp_BasicScreen_temparature_lip6.png");
    EXPECT_FALSE(c.listening());
    c.waitUntil(drunk + 3.0 - kFrame);
    EXPECT_EQ(c.step(), 241);
    c.waitUntil(drunk + 3.0);
    EXPECT_EQ(c.step(), 242);
    EXPECT_FLOAT_EQ(spoonSyrup->getScale(), 0);
    EXPECT_EQ(spoonSyrup->getPosition(), Vec2(193, 91));
    expectTimes(c.game.timesStarting("effect play drink_syrup.mp3"), {drunk + 0.3});
    // The sad spell starts again at once, and every 5.0 s.
    expectTimes(c.game.timesStarting(kCrying), {drunk + 3.0});

    Sprite* next = c.onScreen("nextButton");
    c.waitUntil(drunk + 3.5 - kFrame);
    EXPECT_FALSE(next->isVisible());
    c.waitUntil(drunk + 3.5);
    EXPECT_EQ(c.step(), 243);
    EXPECT_EQ(bottle->getPosition(), Vec2(1500, 250));
    EXPECT_EQ(spoon->getPosition(), Vec2(1500, 250));
    EXPECT_EQ(c.onBed("trolley")->getPosition(), Vec2(1500, 165));
    EXPECT_TRUE(c.listening());
    c.wait(kFrame);
    EXPECT_TRUE(next->isVisible());
    c.waitUntil(drunk + 3.5 + 0.35);
    EXPECT_NEAR(next->getScale(), 0.85f, 1e-4);
    c.waitUntil(drunk + 3.5 + 0.7);
    EXPECT_NEAR(next->getScale(), 1.0f, 1e-4);
    c.waitUntil(drunk + 3.0 + 10.0);
    expectTimes(c.game.timesStarting(kCrying), {drunk + 3.0, drunk + 8.0, drunk + 13.0});
}

// --- The whole check-up ------------------------------------------------------------------

TEST(CheckupScreen, TheWholeCheckUpThenTheNextButtonOpensTheEarScreen) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.wholeCheckUp();
    EXPECT_EQ(c.step(), 243);
    EXPECT_TRUE(c.game.events("missing ").empty()) << c.game.events("missing ")[0];
    EXPECT_EQ(toolSounds(c.game),
              (std::vector<std::string>{
                  "effect stopall",
                  // weighing: the tap, four ticks, the second tap
                  kClick, kClick, kClick, kClick, kClick, kClick,
                  // stethoscope
                  kPicked, kHeartbeat, kHeartbeat, kHeartbeat, kHeartbeat, kHeartbeat,
                  // thermometer
                  kPicked, kThermoClick, kThermoClick, kThermoClick, kThermoClick,
                  // mirror, mask
                  kPicked, kPicked,
                  // syrup: the bottle, two pours, the spoon, the drink
                  kClick, "effect play syrup_Flow.mp3", "effect play syrup_Flow.mp3", kClick,
                  "effect play drink_syrup.mp3",
              }));
    EXPECT_EQ(c.game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_EQ(c.game.timesStarting(kCough).size(), 1u);

    c.wait(0.2);
    c.game.clearTrace();
    c.run("tapsprite nextbutton.png");
    const std::vector<std::string> got = c.game.plain();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 2),
              (std::vector<std::string>{"effect stopall", "effect play MenuOpen.mp3"}));
    if (built("EarScreen")) {
        // No interstitial of its own: the requests are the ear screen's set-up's.
        EXPECT_EQ(got.back(), "scene replace EarScreen fade 0.5");
        EXPECT_EQ(c.game.events("host "),
                  (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
        c.run("wait 0.5\nexpect-scene EarScreen");
        EXPECT_TRUE(c.game.has("scene destroyed Basic_Hospital_Screen"));
    } else {
        EXPECT_EQ(got, (std::vector<std::string>{"effect stopall", "effect play MenuOpen.mp3",
                                                 "log scene EarScreen not built yet"}));
        c.run("expect-scene Basic_Hospital_Screen");
    }
}

// Three visits in one run read three series; the fourth reads the first again.
TEST(CheckupScreen, TheThermometerSeriesCyclesAcrossVisits) {
    Checkup c;
    ASSERT_TRUE(c.start());
    const std::vector<std::vector<int>> series = {{1, 2, 3, 4, 5}, {3, 2, 4, 5, 6}, {4, 5, 6, 3, 6}, {1, 2, 3, 4, 5}};
    const int before[4] = {1, 2, 3, 1}, after[4] = {2, 3, 1, 2};
    for (int visit = 0; visit < 4; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        if (visit > 0) {
            // Back to the check-up the way the ear screen's back moves go.
            SceneManager::OnBasic_Hospital_Screen();
            c.wait(0.5);
            c.run("expect-scene Basic_Hospital_Screen");
            ASSERT_EQ(c.step(), 100);
        }
        EXPECT_EQ(Temprature_Indesx, before[visit]);
        c.weigh();
        c.stethoscope();
        c.waitUntilListening();
        c.run("tapsprite " + c.thermometerPicture() + " 2");
        c.game.clearTrace();
        c.dragSpriteTo(c.thermometerPicture(), c.world(kThermometerTarget), 0.05);
        ASSERT_EQ(c.step(), 22);
        EXPECT_EQ(Temprature_Indesx, after[visit]);
        const double hit = c.waitForLine(kThermoClick, c.game.now() - 0.1);  // the first click of this reading
        for (int f = 0; f < 5; ++f) {
            c.waitUntil(hit + 0.35 + 0.7 * f);
            EXPECT_EQ(c.thermometerPicture(), "New_Thermometer_" + std::to_string(series[visit][f]) + ".png")
                << "frame " << f;
        }
        c.waitForStep(23, 1);
    }
}

// --- Back moves and wrong taps -----------------------------------------------------------

// Home in every step where a touch is taken; the interstitial after the switch.
TEST(CheckupScreen, BackButtonAndBackKeyLeadHome) {
    enum class When { Walking, Counting, Stethoscope, Reading, MaskOnFace, End };
    for (When when : {When::Walking, When::Counting, When::Stethoscope, When::Reading, When::MaskOnFace, When::End}) {
        for (bool button : {true, false}) {
            SCOPED_TRACE(std::to_string(int(when)) + (button ? " button" : " key"));
            Checkup c;
            ASSERT_TRUE(c.start());
            bool buttonIgnored = false;
            switch (when) {
            case When::Walking: c.wait(1.0); break;
            case When::Counting:
                c.waitForStep(101);
                c.run("tapsprite Hosp_BasicScreen_girl_2.png\nwait 1.5");
                buttonIgnored = true;  // steps 101 and 102 take only the girl
                break;
            case When::Stethoscope:
                c.weigh();
                c.waitUntilHint();
                c.run("tapsprite Hosp_BasicScreen_tool1_icon.png");
                c.dragSpriteTo("Hosp_BasicScreen_tool1.png", c.world(kStethoscopePoints[0]));
                EXPECT_FALSE(c.listening());
                buttonIgnored = true;  // the listener is off until the next point
                break;
            case When::Reading:
                c.weigh();
                c.stethoscope();
                c.run("tapsprite " + c.thermometerPicture() + " 2");
                c.dragSpriteTo(c.thermometerPicture(), c.world(kThermometerTarget), 0.05);
                c.wait(1.0);
                buttonIgnored = true;  // the reading takes no touch
                break;
            case When::MaskOnFace:
                c.weigh();
                c.stethoscope();
                c.thermometer();
                c.mirror();
                c.run("tapsprite Tool3Icon.png");
                c.dragSpriteTo("New_Mask_Bottle.png", c.world(maskFinger(kMaskTarget)));
                c.wait(1.0);
                EXPECT_EQ(c.step(), 19);
                break;
            case When::End: c.wholeCheckUp(); break;
            }
            const int step = c.step();
            c.game.clearTrace();
            if (button) {
                c.run("tapsprite Backbutton.png");
                if (buttonIgnored) {
                    EXPECT_TRUE(c.game.lines().empty());
                    EXPECT_EQ(c.step(), step);
                    c.run("expect-scene Basic_Hospital_Screen");
                    continue;
                }
            } else {
                c.run("key back");
            }
            const std::vector<std::string> got = c.game.plain();
            std::vector<std::string> head = {"effect stopall"};
            if (button) head.push_back("effect play MenuOpen.mp3");
            ASSERT_GE(got.size(), head.size() + 2);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(head.size())), head);
            // The home screen's set-up asks for its banner first; the interstitial follows.
            EXPECT_EQ(c.game.events("host "),
                      (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
            EXPECT_EQ(got.back(), "scene replace TakeMom_Screen fade 0.5");
            c.run("wait 0.5\nexpect-scene TakeMom_Screen");
            EXPECT_TRUE(c.game.has("scene destroyed Basic_Hospital_Screen"));
        }
    }
}

TEST(CheckupScreen, OtherKeysAndTheKeyGoingDownDoNothing) {
    Checkup c;
    ASSERT_TRUE(c.start());
    c.wait(0.5);
    c.game.clearTrace();
    engine::director().events().dispatchKey(true, engine::kKeyBack);
    engine::director().events().dispatchKey(false, 5);
    engine::director().events().dispatchKey(false, 7);
    EXPECT_TRUE(c.game.lines().empty());
    engine::director().events().dispatchKey(false, engine::kKeyBack);
    EXPECT_EQ(c.game.events("host ").back(), "host IntertialCall");
}

// Every tool answers in its own step only; a hidden next button answers nothing.
TEST(CheckupScreen, TapsAndDragsInTheWrongStepDoNothing) {
    Checkup c;
    ASSERT_TRUE(c.start());
    auto nothing = [&](const std::string& what, const std::string& script) {
        const int step = c.step();
        c.game.clearTrace();
        c.run(script);
        EXPECT_TRUE(c.game.lines().empty()) << what << ": " << c.game.plain()[0];
        EXPECT_EQ(c.step(), step) << what;
    };
    // Step 100: the girl, the hidden next button, the empty trolley's place.
    c.wait(1.0);
    nothing("girl while walking", "tapsprite Hosp_BasicScreen_girl_2.png");
    nothing("hidden next button", "tapsprite nextbutton.png");
    c.weigh();
    c.waitUntilHint();
    // Step 5: the hidden tools' icons share the stethoscope's place; drags move nothing.
    const Vec2 stethoscope = c.onBed("stethoscope")->getPosition();
    nothing("drag in step 5", "drag 500 300 550 320 0.2");
    EXPECT_EQ(c.onBed("stethoscope")->getPosition(), stethoscope);
    nothing("the girl's old place", "tap 895 350");
    nothing("hidden next button", "tapsprite nextbutton.png");
    c.run("tapsprite Hosp_BasicScreen_tool1_icon.png");
    // Step 6: a second tap on the (now hidden) icon's place, the thermometer's place.
    c.wait(0.6);
    nothing("hidden stethoscope icon", "tap " + xy(c.world({550, 143})));
    for (int k = 1; k <= 5; ++k) {
        c.waitUntilListening();
        c.dragSpriteTo("Hosp_BasicScreen_tool1.png", c.world(kStethoscopePoints[k - 1]));
    }
    c.waitForStep(201, 4);
    // Step 201: dragging the stethoscope's place moves no tool, the syrup is off.
    const Vec2 thermometer = c.onBed("thermometer")->getPosition();
    nothing("drag in step 201", "drag " + xy(c.world({300, 300})) + " " + xy(c.world({275, 412})) + " 0.2");
    EXPECT_EQ(c.onBed("thermometer")->getPosition(), thermometer);
    c.thermometer();
    // Step 23 of the thermometer phase: only the mirror icon; the spoon is far away.
    nothing("drag in step 23", "drag " + xy(c.world({400, 300})) + " " + xy(c.world({270, 332})) + " 0.2");
    nothing("next button in step 23", "tap 1091 500");
    c.mirror();
    // Step 16: the mirror icon's place is the mask's now; only the mask answers.
    nothing("drag in step 16", "drag " + xy(c.world({400, 300})) + " " + xy(c.world({267, 336})) + " 0.2");
    c.mask();
    // Step 20: the spoon before the bottle, a drag.
    nothing("spoon in step 20", "tap " + xy(c.world({640, 250})));
    nothing("drag in step 20", "drag " + xy(c.world({640, 250})) + " " + xy(c.world({390, 352})) + " 0.2");
    c.syrup();
    // Step 243: the tools are gone; only the buttons answer.
    nothing("the bottle's old place", "tap " + xy(c.world({505, 250})));
    nothing("drag in step 243", "drag " + xy(c.world({505, 250})) + " " + xy(c.world({390, 352})) + " 0.2");
}

// --- From the ambulance --------------------------------------------------------------------

TEST(CheckupScreen, TheAmbulanceCarriesTheBabyInAndTheCheckUpBegins) {
    Game game(Game::startingAt("Ambulance_Hospital"));
    ASSERT_TRUE(game.start());
    game.run("wait 3\ntapsprite DummyLeft.png 1\nwait 0.55");  // the doors
    game.run("tap 587 300");                                   // the baby
    const double baby = game.now();
    game.runner().advance(5.0 - kFrame);
    game.run("expect-scene Ambulance_Hospital");
    game.clearTrace();
    game.runner().advance(kFrame);
    const std::vector<std::string> got = game.plain();
    EXPECT_EQ(got, (std::vector<std::string>{"effect stopall", "effect stopall", "host BannerShow_Header",
                                             "scene replace Basic_Hospital_Screen fade 0.5"}));
    const double arrived = game.now();
    EXPECT_NEAR(arrived - baby, 5.0, 0.0006);
    game.run("wait 0.5\nexpect-scene Basic_Hospital_Screen");
    EXPECT_TRUE(game.has("scene destroyed Ambulance_Hospital"));

    // The check-up runs from its own set-up: the girl arrives 2 s after it.
    auto* screen = dynamic_cast<Basic_Hospital_Screen*>(engine::director().getRunningScene()->getChildByName(kScreen));
    ASSERT_NE(screen, nullptr);
    game.runner().advance(arrived + 2.0 - kFrame - game.now());
    EXPECT_EQ(screen->currentStep(), 100);
    game.runner().advance(kFrame);
    EXPECT_EQ(screen->currentStep(), 101);
    game.run("tapsprite Hosp_BasicScreen_girl_2.png\nwait 6\ntapsprite Hosp_BasicScreen_girl_2.png");
    EXPECT_EQ(screen->currentStep(), 5);
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));  // the check-up's own
}

// --- Assets ------------------------------------------------------------------------------

// Pictures swapped on one sprite keep one size, or its box would jump.
TEST(CheckupScreen, SwappedPicturesShareTheirSize) {
    std::vector<assetgen::Row> rows;
    std::string error;
    ASSERT_TRUE(assetgen::readManifest(TENDRO_SOURCE_DIR "/assets/manifest.tsv", rows, error)) << error;
    std::map<std::string, std::pair<int, int>> size;
    for (const auto& r : rows)
        if (r.kind == assetgen::Kind::Picture) size[r.name] = {r.width, r.height};
    const std::string h = "Hosp_BasicScreen_";
    const std::vector<std::vector<std::string>> groups = {
        {h + "temparature_lip2.png", h + "temparature_lip3.png", h + "temparature_lip4.png",
         h + "temparature_lip6.png"},
        {h + "hospital__treatment_fulleye2.png", h + "hospital__treatment_fulleye3.png"},
        {h + "lip_1.png", h + "lip_2.png", h + "lip_4.png"},
        {"Indecatior_1.png", "Indecatior_2.png", "Indecatior_3.png"},
        {"New_Thermometer_1.png", "New_Thermometer_2.png", "New_Thermometer_3.png", "New_Thermometer_4.png",
         "New_Thermometer_5.png", "New_Thermometer_6.png"},
        {"Baby_Care_syrup_bottle.png", "Baby_Care_syrup_1_1.png", "Baby_Care_syrup_1_2.png", "Baby_Care_syrup_1_3.png"},
    };
    for (const auto& group : groups) {
        for (const std::string& name : group) {
            ASSERT_TRUE(size.count(name)) << name << " is not a picture of the manifest";
            EXPECT_EQ(size[name], size[group[0]]) << name << " differs from " << group[0];
        }
    }
}
