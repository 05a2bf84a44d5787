// The juice making screen driven headless: the fridge, each fruit into the
// jug, the jug onto the blender, the water, the lid, the blending and the
// tools sliding away, the pouring, the glass's top and the way back to the
// kitchen by itself; the hint hand at every step, the back moves, and taps in
// the wrong step or during an animation.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// How long each accepted tap keeps the listener off.
constexpr double kBowlsBounce = 0.7, kTipping = 3.21, kJugUp = 0.55, kWatering = 3.05, kLidOn = 0.55;
constexpr double kBlending = 6, kGlassUp = 1, kPouring = 4.15, kTopOn = 1.55;

const std::string kFridgeZone = "tapsprite Ear_Screen_girl_face_eye.png";
const std::string kJug = "tapsprite Juice_part_juicer_jug_back.png";
const std::string kWaterJug = "tapsprite Cake_Burrito_Water2.png";
const std::string kLid = "tapsprite Juice_part_juicer_top.png";
const std::string kSwitch = "tapsprite Juice_part_blender_Off.png";
const std::string kBlender = "tapsprite Juice_part_blender.png";
const std::string kGlassTop = "tapsprite Juice_part_juice_glass_uppart.png";
const std::string kGlass = "tapsprite Juice_part_juice_glass_downpart.png";
const std::string kBack = "tapsprite Backbutton.png";
const std::string kTools = "effect play 10 - tools selcet.mp3";

struct FruitCase {
    const char* bowl;
    int index;
    const char* piece;
    int pieces;  // in the bowl
    const char* jugPicture;
    const char* glassPicture;
    const char* pile;
    float pileScale;
    int clicks;
    std::vector<std::string> flow;
};
const FruitCase kFruits[6] = {
    {"Juice_part_banana_bowl.png", 1, "Juice_part_banana.png", 8, "Juice_part_juicer_jug_banana.png",
     "Juice_part_juice_glass_banana.png", "Juice_part_banana.png", 1.25f, 5,
     {"Juice_part_banana_flow_2.png", "Juice_part_banana_flow_3.png", "Juice_part_banana_flow_1.png"}},
    {"Juice_part_apple_bowl.png", 2, "Juice_part_apple.png", 8, "Juice_part_juicer_jug_apple.png",
     "Juice_part_juice_glass_apple.png", "Juice_part_apple.png", 1.25f, 6,
     {"Juice_part_apple_flow_2.png", "Juice_part_apple_flow_3.png", "Juice_part_apple_flow_1.png"}},
    {"Juice_part_strawberry_bowl.png", 3, "Juice_part_strawberry.png", 8, "Juice_part_juicer_jug_strawberry.png",
     "Juice_part_juice_glass_strawberry.png", "Juice_part_strawberry.png", 1.25f, 6,
     {"Juice_part_strawberry_flow_2.png", "Juice_part_strawberry_flow_3.png", "Juice_part_strawberry_flow_1.png"}},
    {"Juice_part_blueberry_bowl.png", 4, "Juice_part_blueberry_big.png", 13, "Juice_part_juicer_jug_blueberry.png",
     "Juice_part_juice_glass_blueberry.png", "Juice_part_blueberry.png", 1.4f, 6,
     {"Juice_part_bluberry_flow_2.png", "Juice_part_bluberry_flow_3.png", "Juice_part_bluberry_flow_1.png"}},
    {"Juice_part_orange_bowl.png", 5, "Juice_part_orange.png", 9, "Juice_part_juicer_jug_orange.png",
     "Juice_part_juice_glass_orange.png", "Juice_part_orange.png", 1.4f, 6,
     {"Juice_part_apple_flow_2.png", "Juice_part_apple_flow_3.png", "Juice_part_apple_flow_1.png"}},
    {"Juice_part_lemon_bowl.png", 6, "Juice_part_lemon.png", 8, "Juice_part_juicer_jug_lemon.png",
     "Juice_part_juice_glass_lemon.png", "Juice_part_lemon1.png", 1.25f, 6,
     {"Juice_part_lemon_flow_1.png", "Juice_part_lemon_flow_3.png", "Juice_part_lemon_flow_1.png"}},
};
constexpr int kBlueberry = 3;

Game juiceGame(RunnerOptions options = Game::startingAt("Baby_Drink_Making_Screen_Juice")) { return Game(options); }

Node* screen() { return runningScreen("Baby_Drink_Making_Screen_Juice"); }
Node* panel() { return screen()->getChildByName("kitchenPanel"); }
Sprite* onPanel(const std::string& name) { return dynamic_cast<Sprite*>(panel()->getChildByName(name)); }
Sprite* inJug(const std::string& name) { return dynamic_cast<Sprite*>(onPanel("jug")->getChildByName(name)); }
Sprite* inGlass(const std::string& name) { return dynamic_cast<Sprite*>(onPanel("glass")->getChildByName(name)); }
Node* hand() { return screen()->getChildByName("handHint"); }

int children(Node* parent, const std::string& picture, bool visibleOnly) {
    int n = 0;
    for (Sprite* s : spritesShowing(parent, picture)) n += !visibleOnly || s->isVisible();
    return n;
}

// Taps and waits out the animation it starts; the tap's time.
double tapThenWait(Game& game, const std::string& line, double lock) {
    game.run(line);
    const double t = game.now();
    game.advanceTo(t + lock);
    return t;
}

// Plays one visit of the screen forward, tap by tap, until it waits at
// `step` (1, 2, 3, 5, 7, 9, 12, 14, or 15 once the top is on).
struct Visit {
    Game& game;
    int fruit;
    int at = 1;

    void to(int step) {
        struct Tap {
            int waitsAt;
            std::string line;
            double lock;
        };
        const Tap taps[] = {
            {1, kFridgeZone, kBowlsBounce},
            {2, std::string("tapsprite ") + kFruits[fruit].bowl, kTipping},
            {3, kJug, kJugUp},
            {5, kWaterJug, kWatering},
            {7, kLid, kLidOn},
            {9, kSwitch, kBlending + kGlassUp},
            {12, kJug, kPouring},
            {14, kGlassTop, kTopOn},
        };
        const size_t n = std::size(taps);
        for (size_t i = 0; i < n; ++i) {
            if (taps[i].waitsAt < at) continue;
            if (taps[i].waitsAt >= step) break;
            tapThenWait(game, taps[i].line, taps[i].lock);
            at = i + 1 < n ? taps[i + 1].waitsAt : 15;
        }
    }
};

// The switch to the kitchen has been asked for at time t.
void expectKitchenAt(Game& game, double t) {
    EXPECT_NEAR(game.timeOf(switchLine("Baby_Drink_Screen")), t, 0.0006);
    EXPECT_EQ(game.count("host IntertialCall"), 0);
}

// Each tap lands and nothing at all happens.
void expectIgnored(Game& game, const std::vector<std::string>& taps, const std::string& when) {
    for (const std::string& tap : taps) {
        const size_t before = game.lines().size();
        game.run(tap);
        EXPECT_EQ(game.lines().size(), before) << when << ": " << tap << " gave " << game.lines().back().text;
    }
}

}  // namespace

TEST(JuiceScreen, SetsUpClosedAndPointsAtTheFridge) {
    Game game = juiceGame();
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_EQ(game.events("scene "), (std::vector<std::string>{"scene run Baby_Drink_Making_Screen_Juice"}));
    EXPECT_TRUE(game.events("effect ").empty());

    Node* door = game.runner().findSprite("Juice_part_fridge_mirror_door.png");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->getScaleX(), 1);
    for (const FruitCase& f : kFruits) {
        Sprite* bowl = game.runner().findSprite(f.bowl);
        ASSERT_TRUE(bowl) << f.bowl;
        EXPECT_EQ(bowl->getTag(), 1) << f.bowl;
        EXPECT_EQ(children(bowl, f.piece, true), f.pieces) << f.bowl;
        EXPECT_EQ(children(bowl, f.bowl, true), 1) << f.bowl << ": its front copy";
        // Only the lemon lies over the closed door.
        EXPECT_EQ(bowl->getLocalZOrder() > door->getLocalZOrder(), f.index == 6) << f.bowl;
    }
    EXPECT_EQ(onPanel("glass")->getPosition(), Vec2(925, -245));
    EXPECT_EQ(onPanel("glass")->getOpacity(), 0);
    EXPECT_FALSE(inJug("blades")->isVisible());
    EXPECT_EQ(inJug("jugJuice")->getOpacity(), 0);

    // The hand points at the fridge from the first frame.
    EXPECT_FALSE(hand()->isVisible());
    EXPECT_EQ(hand()->getPosition(), Vec2(395, 270));
    game.advanceTo(kFrame);
    EXPECT_TRUE(hand()->isVisible());
    game.advanceTo(0.45);
    EXPECT_EQ(hand()->getPosition(), Vec2(455, 270));
    game.advanceTo(0.9);
    EXPECT_EQ(hand()->getPosition(), Vec2(395, 270));
    // The blades turn while hidden, until they are needed.
    EXPECT_NE(inJug("blades")->getPicture(), "Ani_2.png");
}

// The whole task with the blueberry: every step's sounds, animations and hint,
// and the switch back to the kitchen 1.55 s after the last tap.
TEST(JuiceScreen, MakesBlueberryJuiceAndGoesBackToTheKitchen) {
    Game game = juiceGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(0.5);

    // 1: the fridge.
    const double fridge = game.now();
    game.run(kFridgeZone);
    EXPECT_FALSE(hand()->isVisible());
    game.advanceTo(fridge + 0.1);
    EXPECT_FLOAT_EQ(game.runner().findSprite("Juice_part_fridge_mirror_door.png")->getScaleX(), 0.15f);
    game.advanceTo(fridge + kBowlsBounce - kFrame);
    game.run(std::string("tapsprite ") + kFruits[kBlueberry].bowl);  // still bouncing: ignored
    EXPECT_EQ(Fruit_Index, 0);
    game.advanceTo(fridge + kBowlsBounce);
    EXPECT_EQ(hand()->getPosition(), Vec2(200, 335));
    game.advanceTo(fridge + kBowlsBounce + 0.95);
    EXPECT_EQ(hand()->getPosition(), Vec2(595, 190));

    // 2: the blueberry bowl tips into the jug.
    Sprite* bowl = game.runner().findSprite(kFruits[kBlueberry].bowl);
    const double tip = tapThenWait(game, std::string("tapsprite ") + kFruits[kBlueberry].bowl, 1.0);
    EXPECT_EQ(Fruit_Index, 4);
    EXPECT_EQ(bowl->getTag(), 2);
    EXPECT_EQ(bowl->getLocalZOrder(), 10);
    EXPECT_EQ(bowl->getPosition(), Vec2(438, 287));
    game.run(kBack + "\n" + kJug);  // the listener is off, the back button too
    game.advanceTo(tip + kTipping - kFrame);
    EXPECT_EQ(children(bowl, "Juice_part_blueberry_big.png", true), 0);
    EXPECT_EQ(children(onPanel("jug"), "Juice_part_blueberry.png", true), 8);
    game.advanceTo(tip + kTipping);
    EXPECT_EQ(bowl->getPosition(), Vec2(265, 285));
    EXPECT_NEAR(bowl->getRotation(), 0, 1e-3);
    EXPECT_EQ(hand()->getPosition(), Vec2(550, 135));
    expectTimes(game.timesStarting("effect play ClockSound.mp3"),
                {frameAt(tip + 1.0), frameAt(tip + 1.35), frameAt(tip + 1.65), frameAt(tip + 1.71),
                 frameAt(tip + 2.06), frameAt(tip + 2.36)});
    EXPECT_EQ(int(game.timesStarting("effect play MenuOpen.mp3").size()), 0);

    // 3: the jug onto the blender.
    const double jugUp = tapThenWait(game, kJug, kJugUp);
    EXPECT_EQ(onPanel("jug")->getPosition(), Vec2(702, 371));
    EXPECT_EQ(hand()->getPosition(), Vec2(1035, 180));  // 4 went on to 5 by itself

    // 5: the water.
    const double water = tapThenWait(game, kWaterJug, 0.7 + 1.65 + kFrame);
    Sprite* waterJug = game.runner().findSprite("Cake_Burrito_Water2.png");
    EXPECT_EQ(game.runner().findSprite("blender_water.png")->getScale(), 1);
    EXPECT_EQ(game.runner().findSprite("Cake_Burrito_Water3.png")->getScaleY(), 0);
    game.advanceTo(water + kWatering);
    EXPECT_EQ(waterJug->getPosition(), Vec2(1553, 510));
    EXPECT_NEAR(waterJug->getRotation(), 0, 1e-3);
    EXPECT_EQ(hand()->getPosition(), Vec2(975, 200));

    // 7: the lid.
    const double lid = tapThenWait(game, kLid, kLidOn);
    EXPECT_EQ(game.runner().findSprite("Juice_part_juicer_top.png")->getPosition(), Vec2(719, 457));
    EXPECT_EQ(hand()->getPosition(), Vec2(765, 55));

    // 9: the switch; six seconds of blending.
    const double blend = tapThenWait(game, kSwitch, 2.75 - kFrame);
    EXPECT_FALSE(inJug("blades")->isVisible());
    game.advanceTo(blend + 2.75);
    EXPECT_TRUE(inJug("blades")->isVisible());
    game.run(kJug + "\n" + kSwitch + "\n" + kBack);  // all ignored while it runs
    game.advanceTo(blend + 4);
    EXPECT_EQ(inJug("jugJuice")->getOpacity(), 255);
    game.advanceTo(blend + kBlending);
    EXPECT_EQ(game.runner().findSprite("blender_water.png")->getOpacity(), 0);
    // The fruit in the jug has turned to juice.
    const std::vector<Sprite*> pile = spritesShowing(onPanel("jug"), "Juice_part_blueberry.png");
    EXPECT_EQ(pile.size(), 8u);
    for (Sprite* piece : pile) EXPECT_EQ(piece->getOpacity(), 0);
    EXPECT_FALSE(inJug("blades")->isVisible());
    EXPECT_TRUE(inJug("jugJuice")->isVisible());
    for (const char* tool : {"Juice_part_blender.png", "Juice_part_juicer_jug_back.png", "Juice_part_blender_Off.png"})
        EXPECT_EQ(game.runner().findSprite(tool)->getScaleY(), 1) << tool;
    EXPECT_NEAR(game.runner().findSprite("Juice_part_blender_Off.png")->getRotation(), 180, 1e-3);
    EXPECT_TRUE(game.events("missing ").empty());
    // 11: the fridge side slides away; taps do nothing yet.
    expectIgnored(game, {kJug, kGlassTop}, "step 11");
    game.advanceTo(blend + kBlending + kGlassUp);
    EXPECT_EQ(game.runner().findSprite("Juice_part_fridge_without_door.png")->getPosition(), Vec2(-295, 280));
    EXPECT_EQ(bowl->getPosition(), Vec2(-235, 285));
    EXPECT_EQ(onPanel("glass")->getPosition(), Vec2(925, 145));
    EXPECT_EQ(hand()->getPosition(), Vec2(770, 360));

    // 12: pour.
    const double pour = tapThenWait(game, kJug, 0.35);
    EXPECT_EQ(game.runner().findSprite("Juice_part_juicer_top.png")->getPosition(), Vec2(920, 250));
    game.advanceTo(pour + 1.15);
    EXPECT_TRUE(inGlass("juiceFlow")->isVisible());
    game.advanceTo(pour + 0.9 + 3);
    EXPECT_EQ(inGlass("juiceFill")->getScaleY(), 1);
    EXPECT_EQ(inGlass("juiceFill")->getPosition(), Vec2(74, 0));
    EXPECT_EQ(inJug("jugJuice")->getScaleY(), 0);
    EXPECT_FLOAT_EQ(inJug("jugJuice")->getScaleX(), 0.6f);
    game.advanceTo(pour + kPouring);
    EXPECT_FALSE(inGlass("juiceFlow")->isVisible());
    EXPECT_EQ(hand()->getPosition(), Vec2(615, 110));

    // 14: the glass's top, taken as soon as the flow stops.
    const double top = tapThenWait(game, kGlassTop, 0.55);
    EXPECT_EQ(game.runner().findSprite("Juice_part_juice_glass_uppart.png")->getPosition(), Vec2(77, 220));
    game.advanceTo(top + kTopOn - kFrame);
    game.run("expect-scene Baby_Drink_Making_Screen_Juice");
    EXPECT_EQ(game.count("effect stopall"), 0);

    game.advanceTo(top + kTopOn);
    expectKitchenAt(game, frameAt(top + kTopOn));
    EXPECT_NEAR(game.timeOf("effect stopall"), frameAt(top + kTopOn), 0.0006);
    EXPECT_EQ(Fruit_Index, 4);

    std::vector<std::string> sounds;
    for (const std::string& line : game.plain()) {
        if (line.rfind("effect ", 0) == 0) sounds.push_back(line);
        if (line == "effect stopall") break;  // the kitchen's own come after
    }
    const std::string click = "effect play ClockSound.mp3";
    EXPECT_EQ(sounds, (std::vector<std::string>{
                          "effect play fridge_Door.mp3", kTools, click, click, click, click, click, click, kTools,
                          kTools, "effect play add_water.mp3", kTools, kTools, "effect play Freezerrunning.mp3",
                          kTools, "effect play add_water.mp3", kTools, "effect stopall",
                      }));
    expectTimes(game.timesStarting("effect play add_water.mp3"), {frameAt(water + 0.7), frameAt(pour + 1.15)});
    expectTimes(game.timesStarting(kTools), {tip, jugUp, water, lid, blend, pour, top});
    EXPECT_NEAR(game.timesStarting("effect play fridge_Door.mp3").at(0), fridge, 0.0006);
    EXPECT_NEAR(game.timesStarting("effect play Freezerrunning.mp3").at(0), blend, 0.0006);
}

// Each fruit: its number, the pictures of the jug's juice, the glass's fill and
// the pour, the pieces leaving the bowl and piling in the jug, its clicks.
TEST(JuiceScreen, EachFruitFillsTheJugAndTheGlassWithItsOwnJuice) {
    for (const FruitCase& f : kFruits) {
        SCOPED_TRACE(f.bowl);
        Game game = juiceGame();
        ASSERT_TRUE(game.start());
        Fruit_Index = 9;  // left from some earlier visit
        Visit visit{game, f.index - 1};
        visit.to(2);
        Sprite* jugJuice = inJug("jugJuice");
        Sprite* fill = inGlass("juiceFill");
        const engine::Size jugSize = jugJuice->getContentSize(), fillSize = fill->getContentSize();
        Sprite* bowl = game.runner().findSprite(f.bowl);

        visit.to(3);
        EXPECT_EQ(Fruit_Index, f.index);
        EXPECT_EQ(jugJuice->getPicture(), f.jugPicture);
        EXPECT_EQ(fill->getPicture(), f.glassPicture);
        EXPECT_EQ(jugJuice->getContentSize(), jugSize);  // the swap keeps the box
        EXPECT_EQ(fill->getContentSize(), fillSize);
        EXPECT_EQ(int(game.timesStarting("effect play ClockSound.mp3").size()), f.clicks);
        EXPECT_EQ(children(bowl, f.piece, false), f.pieces);
        EXPECT_EQ(children(bowl, f.piece, true), 0);
        EXPECT_EQ(children(onPanel("jug"), f.pile, true), 8);
        for (Node* child : onPanel("jug")->getChildren()) {
            auto* s = dynamic_cast<Sprite*>(child);
            if (s && s->isVisible() && s->getPicture() == f.pile) {
                EXPECT_FLOAT_EQ(s->getScale(), f.pileScale);
            }
        }
        // The other bowls keep all their fruit.
        for (const FruitCase& other : kFruits) {
            if (&other != &f) {
                EXPECT_EQ(children(game.runner().findSprite(other.bowl), other.piece, true), other.pieces);
            }
        }

        // The pour shows the fruit's flow frames, in order, round after round.
        visit.to(12);
        const double pour = game.now();
        game.run(kJug);
        std::vector<std::string> frames;
        for (int k = 0; k < 4; ++k) {
            game.advanceTo(pour + 0.05 + 0.15 * k);
            frames.push_back(inGlass("juiceFlow")->getPicture());
        }
        EXPECT_EQ(frames, (std::vector<std::string>{f.flow[0], f.flow[1], f.flow[2], f.flow[0]}));
        EXPECT_TRUE(game.events("missing ").empty());
    }
}

// A tap on anything but the step's own object does nothing: no sound, no step.
TEST(JuiceScreen, TapsInTheWrongStepDoNothing) {
    Game game = juiceGame();
    ASSERT_TRUE(game.start());
    const std::string banana = "tapsprite Juice_part_banana_bowl.png";
    struct Case {
        int step;
        std::vector<std::string> taps;
    };
    const Case cases[] = {
        {1,
         {"tapsprite Juice_part_lemon_bowl.png", banana, "tapsprite Juice_part_orange_bowl.png", kJug, kWaterJug, kLid,
          kSwitch, kBlender, "tap 600 600"}},
        {2, {"tap 380 360", kJug, kWaterJug, kLid, kSwitch, kBlender}},
        {3, {kFridgeZone, banana, std::string("tapsprite ") + kFruits[kBlueberry].bowl, kWaterJug, kLid, kSwitch}},
        {5, {kJug, kLid, kSwitch, kBlender, banana, kFridgeZone}},
        {7, {kJug, kSwitch, kBlender, banana}},
        {9, {kJug, kLid, kBlender, banana}},
        {12, {kSwitch, kBlender, kGlass, kGlassTop}},
        {14, {kSwitch, kLid, kGlass, kBlender}},
    };
    Visit visit{game, kBlueberry};
    for (const Case& c : cases) {
        visit.to(c.step);
        expectIgnored(game, c.taps, "step " + std::to_string(c.step));
    }
    // And the step's own tap still works after all that.
    game.clearTrace();
    game.run(kGlassTop);
    EXPECT_EQ(game.plain(), (std::vector<std::string>{kTools}));
}

// Where the lid rests on the jug at step 12 a tap is a tap on the jug.
TEST(JuiceScreen, TheJugIsTappedThroughTheLid) {
    Game game = juiceGame();
    ASSERT_TRUE(game.start());
    Visit{game, kBlueberry}.to(12);
    game.clearTrace();
    game.run(kLid);
    EXPECT_EQ(game.plain(), (std::vector<std::string>{kTools}));
}

// Moves and ends do nothing: only where a touch begins counts.
TEST(JuiceScreen, DragsCountOnlyWhereTheyBegin) {
    Game game = juiceGame();
    ASSERT_TRUE(game.start());
    Visit{game, kBlueberry}.to(3);
    game.clearTrace();
    game.run("drag 1100 600 510 165 0.3");  // ends on the jug
    EXPECT_TRUE(game.lines().empty());
    EXPECT_EQ(onPanel("jug")->getPosition(), Vec2(510, 165));

    game.run("dragsprite Juice_part_juicer_jug_back.png 1000 500 0.3");  // begins on it
    EXPECT_EQ(game.plain(), (std::vector<std::string>{kTools}));
    game.advanceTo(game.timesStarting(kTools).at(0) + kJugUp);
    EXPECT_EQ(onPanel("jug")->getPosition(), Vec2(702, 371));
}

// The back button and the back key lead to the kitchen with no interstitial;
// the button only while the listener is on, the key at any time.
TEST(JuiceScreen, BackButtonAndBackKeyLeadToTheKitchen) {
    {
        SCOPED_TRACE("back button at the start");
        Game game = juiceGame();
        ASSERT_TRUE(game.start());
        Fruit_Index = 5;
        game.advanceTo(0.5);
        game.clearTrace();
        game.run(kBack);
        const std::vector<std::string> got = game.plain();
        ASSERT_GE(got.size(), 3u);
        EXPECT_EQ(got[0], "effect stopall");
        EXPECT_EQ(got[1], "effect play MenuOpen.mp3");
        expectKitchenAt(game, 0.5);
        EXPECT_EQ(Fruit_Index, 5);  // no bowl chosen on this visit
    }
    {
        SCOPED_TRACE("back button once the apple is in");
        Game game = juiceGame();
        ASSERT_TRUE(game.start());
        Visit{game, 1}.to(3);
        game.clearTrace();
        game.run(kBack);
        EXPECT_EQ(game.plain()[1], "effect play MenuOpen.mp3");
        expectKitchenAt(game, game.now());
        EXPECT_EQ(Fruit_Index, 2);
    }
    {
        SCOPED_TRACE("back key while blending");
        Game game = juiceGame();
        ASSERT_TRUE(game.start());
        Visit{game, kBlueberry}.to(9);
        game.run(kSwitch);
        game.advanceTo(game.now() + 3);
        game.clearTrace();
        game.run("key back");
        const std::vector<std::string> got = game.plain();
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(got[0], "effect stopall");
        EXPECT_EQ(int(game.timesStarting("effect play MenuOpen.mp3").size()), 0);
        expectKitchenAt(game, game.now());
    }
}

// On a wider, taller window the panel is scaled uniformly and the taps are
// tested in its own space; the hint follows the stretched design points.
TEST(JuiceScreen, WorksOnALargerWindow) {
    RunnerOptions options = Game::startingAt("Baby_Drink_Making_Screen_Juice");
    options.window = {2272, 1080};
    Game game = juiceGame(options);
    ASSERT_TRUE(game.start());
    EXPECT_EQ(panel()->getPosition(), Vec2(1136, 540));
    EXPECT_EQ(panel()->getScale(), 1.6875f);
    EXPECT_EQ(hand()->getPosition(), Vec2(790, 455.625f));
    // The fridge zone's centre, through the panel: (177.5, 0) + 1.6875 × (325, 305).
    game.clearTrace();
    game.run("tap 725.9 514.7");
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play fridge_Door.mp3"}));
    game.advanceTo(kBowlsBounce);
    game.run("tapsprite Juice_part_apple_bowl.png");
    EXPECT_EQ(Fruit_Index, 2);
}
