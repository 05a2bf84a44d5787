// The syrup making screen driven headless: the ginger, the onion and the leaf
// tapped and dragged into the bottle in their order, the water poured from the
// pot, the bottle moved and shaken twice while the syrup turns green, the
// switch back to the kitchen, the back moves, and touches in the wrong step.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Vec2;

namespace {

constexpr double kPouring = 3.5, kPotExit = 1.15, kBottleMove = 0.5, kShake = 1.4;
const char* const kScreen = "Baby_Drink_Making_Screen_Syrup";

// Finger points in the panel's space. The bottle zone spans 749..811 × 239..301;
// the drag zone is 130 square, at the finger for an ingredient and 65 right and
// 60 up of it for the pot.
constexpr Vec2 kIngredientDrop{840, 330};  // meets with the zone at the finger only
constexpr Vec2 kPotDrop{640, 150};         // meets with the zone shifted only
constexpr Vec2 kAside{500, 300};           // far from the bottle either way

struct IngredientCase {
    const char* picture;
    const char* pieces;
    Vec2 piecesAt;  // in the bottle
    Vec2 nextHintP;  // where the next drag hint starts
    double nextLeg;
};
const IngredientCase kIngredients[3] = {
    {"Syrup_part_ginger.png", "Syrup_part_ginger_piece.png", {60, 45}, {780, 340}, 0.75},
    {"Syrup_part_onion.png", "Syrup_part_onion_piece.png", {120, 45}, {575, 145}, 0.65},
    {"Syrup_part_leaf_full.png", "Syrup_part_leaf_pieces_mix.png", {95, 50}, {170, 145}, 1.15},
};
const char* const kDecorations[3] = {"Syrup_part_lemon.png", "Syrup_part_honey.png", "Syrup_part_liquid.png"};

Game syrupGame(engine::Size window = {1136, 640}) {
    RunnerOptions options = Game::startingAt(kScreen);
    options.window = window;
    return Game(options);
}

engine::Node* screen() { return runningScreen(kScreen); }
engine::Node* panel() { return screen()->getChildByName("panel"); }
engine::Node* hand() { return screen()->getChildByName("handHint"); }
engine::Node* inPanel(const std::string& name) { return panel()->getChildByName(name); }
engine::Node* pot() { return inPanel("pot"); }
engine::Node* bottle() { return inPanel("bottle"); }
engine::Node* inBottle(const std::string& name) { return bottle()->getChildByName(name); }

// A panel point in window pixels, for any window.
Vec2 window(Vec2 p) { return panel()->convertToWorldSpace(p); }
std::string panelXY(Vec2 p) { return xy(window(p), 6); }
// A finger that goes down far from everything and then to p; lifted by up().
std::string downThenTo(Vec2 p) { return "down " + panelXY(kAside) + "\nmove " + panelXY(kAside) + "\nmove " + panelXY(p); }
std::string up() { return "up " + panelXY(kAside); }
std::string tapOn(const char* picture) { return std::string("tapsprite ") + picture; }

void expectScale(const engine::Node* node, float sx, float sy) {
    EXPECT_NEAR(node->getScaleX(), sx, 1e-4);
    EXPECT_NEAR(node->getScaleY(), sy, 1e-4);
}

int played(const Game& game, const std::string& file) {
    return static_cast<int>(game.timesStarting("effect play " + file + " ").size());
}

// Steps the screen to the start of a later step: 5, 8 or 11 after one, two or
// three ingredients, 15 after the water, 17 after the bottle's move.
void addIngredients(Game& game, int count) {
    for (int i = 0; i < count; ++i)
        game.run(tapOn(kIngredients[i].picture) + "\n" + downThenTo(kIngredientDrop) + "\n" + up() + "\nwait 0.4");
}
void pourWater(Game& game) {
    addIngredients(game, 3);
    game.run(tapOn("Syrup_part_pizza_item_water_front.png") + "\n" + downThenTo(kPotDrop) + "\n" + up());
    game.advanceTo(game.now() + kPouring + kPotExit);
}
void moveBottle(Game& game) {
    pourWater(game);
    game.run(tapOn("Syrup_part_main_bottleback.png"));
    game.advanceTo(game.now() + kBottleMove);
}

}  // namespace

TEST(SyrupScreen, StartsWithTheGingerToTap) {
    Game game = syrupGame();
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_TRUE(game.events("effect ").empty());
    EXPECT_EQ(game.plain().back(), std::string("scene run ") + kScreen);

    EXPECT_FALSE(game.sprite("nextbutton.png")->isVisible());
    EXPECT_FALSE(inPanel("arrow")->isVisible());
    expectScale(inBottle("bottleWater"), 0, 0);
    EXPECT_EQ(inBottle("greenSyrup")->getOpacity(), 0);
    EXPECT_EQ(pot()->getOpacity(), 0);
    for (const IngredientCase& c : kIngredients) {
        EXPECT_TRUE(game.sprite(c.picture)->isVisible());
        EXPECT_FALSE(game.sprite(c.pieces)->isVisible());
    }

    // The drag hint from the ginger to the bottle, 1 s each way.
    EXPECT_FALSE(hand()->isVisible());
    EXPECT_EQ(hand()->getPosition(), Vec2(625, 330));
    game.advanceTo(kFrame);
    EXPECT_TRUE(hand()->isVisible());
    game.advanceTo(1.0);
    expectNear(hand()->getPosition(), {950, 200}, 1e-3f);
    game.advanceTo(2.0);
    expectNear(hand()->getPosition(), {625, 330}, 1e-3f);

    // The hidden stream already flows.
    auto* stream = dynamic_cast<engine::Sprite*>(pot()->getChildByName("waterStream"));
    EXPECT_FALSE(stream->isVisible());
    const std::vector<std::string> frames = {"Syrup_part_water_Thar2.png", "Syrup_part_water_Thar3.png",
                                             "Syrup_part_water_Thar1.png"};
    for (int k = 0; k < 6; ++k) {
        game.advanceTo(2.0 + 0.15 * k + 0.01);
        EXPECT_EQ(stream->getPicture(), frames[(k + 1) % 3]) << k;  // 2.0 s is 13⅓ frames of 0.15 s
    }
}

// On a window of another shape: the background stretched, the panel and the
// buttons scaled uniformly, everything on the panel in its own space, unscaled.
TEST(SyrupScreen, LaysOutEveryPartOnAWindowOfAnotherShape) {
    Game game = syrupGame({2272, 1080});  // scaleX 2, scaleY and minScale 1.6875
    ASSERT_TRUE(game.start());
    const float m = 1.6875f;
    const Vec2 centre{0.5f, 0.5f}, liquid{0.5f, 0.1f};
    const engine::Color3 black{0, 0, 0};
    expectSprites(screen(), {
                                 {"kitchen_playarea_kitchen_bg.png", {1136, 540}, 2, m},
                                 {"Syrup_part_alert_area.png", {1136, 438.75f}, m, m},
                                 {"nextbutton.png", {2182, 843.75f}, m, m, centre, 0, 1000, false},
                                 {"Backbutton.png", {90, 843.75f}, m, m, centre, 0, 1000},
                                 {"Hand1_1.png", {1250, 556.875f}, m, m, centre, 0, 1000, false},
                                 {"Banner_Ads.png", {1136, 995.625f}, 2, m, centre, 0, 990000},
                             });
    expectSprites(panel(), {
                                {"Syrup_part_arrow.png", {450, 50}, 0.9f, 0.9f, centre, 0, 0, false},
                                {"Syrup_part_lemon.png", {260, 405}},
                                {"Syrup_part_ginger.png", {450, 380}},
                                {"Syrup_part_onion.png", {675, 385}},
                                {"Syrup_part_liquid.png", {280, 220}},
                                {"Syrup_part_leaf_full.png", {450, 180}},
                                {"Syrup_part_honey.png", {640, 225}},
                                {"Syrup_part_pizza_item_water_front.png", {120, 145}, 1, 1, centre, 0, 0, true, 0},
                                {"Syrup_part_main_bottleback.png", {770, 225}},
                                {"Ear_Screen_girl_face_eye.png", {780, 270}, 1.55f, 1.55f, centre, 0, 0, true, 0, black},
                                {"Ear_Screen_girl_face_eye.png", {21702, 274}, 3.25f, 3.25f, centre, 0, 0, true, 0, black},
                            });
    expectSprites(pot(), {
                              {"Syrup_part_pizza_water.png", {113, 10}, 1, 1, {0.5f, 0}},
                              {"Syrup_part_pizza_item_water_front.png", {85, 79}},
                              {"Syrup_part_water_Thar1.png", {290, 120}, 1, 1, centre, 15, 0, false},
                          });
    expectSprites(bottle(), {
                                 {"Syrup_part_ginger_piece.png", {60, 45}, 1, 1, centre, 0, 0, false},
                                 {"Syrup_part_onion_piece.png", {120, 45}, 1, 1, centre, 0, 0, false},
                                 {"Syrup_part_leaf_pieces_mix.png", {95, 50}, 1, 1, centre, 0, 0, false},
                                 {"Syrup_part_main_bottle_greenliquid.png", {90, 33}, 1, 1, liquid, 0, 0, true, 0},
                                 {"Syrup_part_main_bottle_Water.png", {90, 33}, 0, 0, liquid},
                                 {"Syrup_part_main_bottlefront.png", {90, 129}},
                             });
}

// Each ingredient: tapped, dragged from anywhere, dropped into the bottle,
// where its pieces hop in with a click; then the next one's hint.
TEST(SyrupScreen, IngredientsGoIntoTheBottleInTheirOrder) {
    Game game = syrupGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(0.5);
    for (const IngredientCase& c : kIngredients) {
        SCOPED_TRACE(c.picture);
        engine::Node* whole = game.sprite(c.picture);
        engine::Node* pieces = game.sprite(c.pieces);
        game.clearTrace();
        game.run(tapOn(c.picture));
        EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play 10 - tools selcet.mp3"}));
        EXPECT_FALSE(hand()->isVisible());

        // It follows a finger that went down far from it; away from the bottle it stays whole.
        game.run(downThenTo({300, 100}));
        EXPECT_EQ(whole->getPosition(), Vec2(300, 100));
        game.run("move " + panelXY(kAside));
        EXPECT_EQ(whole->getPosition(), kAside);
        EXPECT_TRUE(whole->isVisible());

        game.clearTrace();
        game.run("move " + panelXY(kIngredientDrop));
        const double drop = game.now();
        EXPECT_FALSE(whole->isVisible());
        EXPECT_EQ(hand()->getPosition(), c.nextHintP);
        game.run("move " + panelXY({300, 100}) + "\n" + up());  // the rest of the drag moves nothing
        EXPECT_EQ(whole->getPosition(), kIngredientDrop);

        game.advanceTo(drop + kFrame);
        EXPECT_TRUE(pieces->isVisible());
        game.advanceTo(drop + 0.175);
        EXPECT_GT(pieces->getPosition().y, c.piecesAt.y + 40);  // the hop, 50 high
        game.advanceTo(drop + 0.35);
        expectNear(pieces->getPosition(), c.piecesAt, 1e-3f);
        EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play ClockSound.mp3"}));
        expectTimes(game.timesStarting("effect play ClockSound.mp3"), {drop + 0.35});
        game.advanceTo(drop + c.nextLeg);
        expectNear(hand()->getPosition(), {950, 200}, 1e-3f);
    }
    EXPECT_TRUE(hand()->isVisible());
}

// The drop test's drag zone sits at the finger for an ingredient and 65 right,
// 60 up of it for the pot.
TEST(SyrupScreen, DropZoneOfTheIngredientsAndOfThePot) {
    struct Case {
        int ingredients;  // added before: 0 drags the ginger, 3 the pot
        Vec2 finger;
        bool drops;
    };
    const Case cases[] = {
        {0, kIngredientDrop, true},
        {0, kPotDrop, false},
        {3, kPotDrop, true},
        {3, kIngredientDrop, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ingredients << " " << c.finger.x << "," << c.finger.y);
        Game game = syrupGame();
        ASSERT_TRUE(game.start());
        addIngredients(game, c.ingredients);
        const char* picture = c.ingredients == 0 ? "Syrup_part_ginger.png" : "Syrup_part_pizza_item_water_front.png";
        engine::Node* dragged = c.ingredients == 0 ? game.sprite(picture) : pot();
        game.run(tapOn(picture));
        game.clearTrace();
        game.run(downThenTo(c.finger));
        EXPECT_EQ(played(game, "add_water.mp3"), c.drops && c.ingredients == 3 ? 1 : 0);
        EXPECT_EQ(!dragged->isVisible() || dragged->getRotation() == 70, c.drops);
        if (!c.drops) {
            EXPECT_EQ(dragged->getPosition(), c.finger);
        }
        EXPECT_EQ(inPanel("dragZone")->getPosition(), c.ingredients == 0 ? c.finger : c.finger + Vec2(65, 60));
    }
}

// The pot: tapped (its hint keeps running), dragged over the bottle, where it
// tilts and pours for 3.5 s; then it leaves to the right and the bottle is next.
TEST(SyrupScreen, PotPoursTheWaterAndLeaves) {
    Game game = syrupGame();
    ASSERT_TRUE(game.start());
    addIngredients(game, 3);
    engine::Node* water = pot()->getChildByName("potWater");
    engine::Node* stream = pot()->getChildByName("waterStream");
    engine::Node* bottleWater = inBottle("bottleWater");

    game.clearTrace();
    game.run(tapOn("Syrup_part_pizza_item_water_front.png"));
    const double tapped = game.now();
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play 10 - tools selcet.mp3"}));
    game.advanceTo(tapped + 0.25);
    EXPECT_TRUE(hand()->isVisible());
    EXPECT_NE(hand()->getPosition(), Vec2(170, 145));
    expectScale(water, 0.85f, 1);
    game.advanceTo(tapped + 0.75);
    expectScale(water, 1, 1);

    game.clearTrace();
    game.run(downThenTo(kPotDrop));
    const double drop = game.now();
    EXPECT_FALSE(hand()->isVisible());
    EXPECT_EQ(pot()->getRotation(), 70);
    EXPECT_EQ(pot()->getPosition(), Vec2(641, 399));
    EXPECT_TRUE(stream->isVisible());
    // Later moves, and taps on the pot and the bottle, do nothing while it pours and leaves.
    game.run("move " + panelXY(kAside) + "\n" + up());
    EXPECT_EQ(pot()->getPosition(), Vec2(641, 399));
    const std::string tapPotAndBottle =
        tapOn("Syrup_part_pizza_item_water_front.png") + "\n" + tapOn("Syrup_part_main_bottleback.png");
    game.advanceTo(drop + 1.0);
    game.run(tapPotAndBottle);
    game.advanceTo(drop + kPouring - kFrame);
    EXPECT_TRUE(stream->isVisible());
    game.advanceTo(drop + kPouring);
    EXPECT_FALSE(stream->isVisible());
    EXPECT_EQ(pot()->getRotation(), 0);
    expectScale(bottleWater, 1, 1);
    expectScale(water, 0.8f, 0.45f);
    game.advanceTo(drop + kPouring + 0.5);
    game.run(tapPotAndBottle);
    game.advanceTo(drop + kPouring + kPotExit - kFrame);
    EXPECT_TRUE(pot()->isVisible());
    EXPECT_FALSE(hand()->isVisible());
    game.advanceTo(drop + kPouring + kPotExit);
    EXPECT_EQ(pot()->getPosition(), Vec2(1541, 399));
    EXPECT_FALSE(pot()->isVisible());
    EXPECT_EQ(hand()->getPosition(), Vec2(925, 125));
    game.advanceTo(drop + kPouring + kPotExit + 0.2);
    EXPECT_NEAR(hand()->getScale(), 0.85f, 1e-4);  // the tap hint's legs are 0.2 s

    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play add_water.mp3", "effect play add_water.mp3"}));
    expectTimes(game.timesStarting("effect play add_water.mp3"), {drop, drop + 1.5});
}

// The bottle: tapped over to the left, then two shakes of 1.4 s; the first
// dissolves everything into the green syrup; after the second the screen
// switches back to the kitchen by itself.
TEST(SyrupScreen, BottleShakesTwiceAndTheSyrupTurnsGreen) {
    Game game = syrupGame();
    ASSERT_TRUE(game.start());
    pourWater(game);
    // Kept: the screen outlives its switch by the cross-fade.
    engine::Node* const theBottle = bottle();
    engine::Node* const green = inBottle("greenSyrup");
    engine::Node* const bottleWater = inBottle("bottleWater");
    engine::Node* const arrow = inPanel("arrow");
    engine::Node* const theHand = hand();
    std::vector<engine::Node*> pieces;
    for (const IngredientCase& c : kIngredients) pieces.push_back(game.sprite(c.pieces));

    game.clearTrace();
    game.run(tapOn("Syrup_part_main_bottleback.png"));
    const double tapped = game.now();
    EXPECT_FALSE(theHand->isVisible());
    game.advanceTo(tapped + 0.25);
    expectScale(bottleWater, 0.85f, 1);
    game.run(tapOn("Syrup_part_main_bottleback.png"));  // while it moves
    game.advanceTo(tapped + kBottleMove - kFrame);
    EXPECT_FALSE(arrow->isVisible());
    game.advanceTo(tapped + kBottleMove);
    EXPECT_EQ(theBottle->getPosition(), Vec2(445, 205));
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(theHand->getPosition(), Vec2(585, 125));
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play 10 - tools selcet.mp3"}));
    // The bottle's old place is no longer the bottle.
    game.run(tapAt(window({800, 300})));
    EXPECT_EQ(played(game, "WaterMixUpVoice.mp3"), 0);

    for (int shake = 1; shake <= 2; ++shake) {
        SCOPED_TRACE(shake);
        game.clearTrace();
        game.run(tapOn("Syrup_part_main_bottleback.png"));
        const double start = game.now();
        EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play WaterMixUpVoice.mp3"}));
        EXPECT_FALSE(theHand->isVisible());
        const float turns[4] = {10, -10, 10, 0};
        for (int leg = 0; leg < 4; ++leg) {
            if (leg == 3) {
                game.advanceTo(start + kShake - kFrame);
                EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play WaterMixUpVoice.mp3"}));
            }
            game.advanceTo(start + 0.35 * (leg + 1));
            EXPECT_NEAR(theBottle->getRotation(), turns[leg], 1e-3) << leg;
            if (leg == 1) game.run(tapOn("Syrup_part_main_bottleback.png"));  // taps while it shakes
        }
        EXPECT_EQ(green->getOpacity(), 255);
        EXPECT_EQ(bottleWater->getOpacity(), 0);
        for (engine::Node* p : pieces) EXPECT_EQ(p->getOpacity(), 0);
        if (shake == 1) {
            EXPECT_EQ(theHand->getPosition(), Vec2(585, 125));
        }
    }
    EXPECT_TRUE(arrow->isVisible());
    const std::vector<std::string> got = game.plain();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0], "effect play WaterMixUpVoice.mp3");
    EXPECT_EQ(got[1], "effect stopall");
    EXPECT_EQ(got.back(), switchLine("Baby_Drink_Screen"));
    EXPECT_FALSE(game.has("host IntertialCall"));
}

// A tap hint takes the hand up at the scale it was stopped at: cut off at its
// smallest by the bottle's tap, the next hint starts its pulse from there.
TEST(SyrupScreen, ATapHintGoesOnFromTheScaleTheHandWasStoppedAt) {
    Game game = syrupGame();
    ASSERT_TRUE(game.start());
    pourWater(game);  // the bottle's tap hint has just begun
    game.advanceTo(game.now() + 0.2);
    EXPECT_NEAR(hand()->getScale(), 0.85f, 1e-4);
    game.run(tapOn("Syrup_part_main_bottleback.png"));
    const double tapped = game.now();
    game.advanceTo(tapped + kBottleMove);
    EXPECT_EQ(hand()->getPosition(), Vec2(585, 125));
    EXPECT_NEAR(hand()->getScale(), 0.85f, 1e-4);
    game.advanceTo(tapped + kBottleMove + 0.1);
    EXPECT_TRUE(hand()->isVisible());
    EXPECT_NEAR(hand()->getScale(), 0.85f, 1e-4);
    game.advanceTo(tapped + kBottleMove + 0.3);
    EXPECT_NEAR(hand()->getScale(), 0.925f, 1e-3);
    game.advanceTo(tapped + kBottleMove + 0.4);
    EXPECT_NEAR(hand()->getScale(), 1, 1e-4);
}

// The first shake fades the water and the pieces out and the green syrup in,
// from 0.3 s to 1.25 s; the second has no fades to play.
TEST(SyrupScreen, TheFirstShakeFadesTheWaterIntoTheSyrup) {
    Game game = syrupGame();
    ASSERT_TRUE(game.start());
    moveBottle(game);
    engine::Node* green = inBottle("greenSyrup");
    engine::Node* water = inBottle("bottleWater");
    game.run(tapOn("Syrup_part_main_bottleback.png"));
    const double start = game.now();
    game.advanceTo(start + 0.25);
    expectScale(green, 0.9f, 1);  // the slosh begins at once
    game.advanceTo(start + 0.3);
    EXPECT_EQ(green->getOpacity(), 0);
    EXPECT_EQ(water->getOpacity(), 255);
    game.advanceTo(start + 0.3 + 0.475);
    EXPECT_NEAR(green->getOpacity(), 128, 4);
    EXPECT_NEAR(water->getOpacity(), 128, 4);
    game.advanceTo(start + 1.25);
    EXPECT_EQ(green->getOpacity(), 255);
    EXPECT_EQ(water->getOpacity(), 0);
}

// Neither the wrong object nor the right one in the wrong step reacts;
// dragging outside the drag steps moves nothing.
TEST(SyrupScreen, WrongTapsAndDragsDoNothing) {
    {
        Game game = syrupGame();
        ASSERT_TRUE(game.start());
        game.advanceTo(0.2);
        const auto quiet = [&game](const std::string& script) {
            SCOPED_TRACE(script);
            game.clearTrace();
            game.run(script);
            EXPECT_TRUE(game.lines().empty()) << game.lines().front().text;
        };
        const Vec2 onion = game.sprite("Syrup_part_onion.png")->getPosition();
        // Step 2: everything but the ginger; a drag from the onion into the bottle.
        for (const char* other : {"Syrup_part_onion.png", "Syrup_part_leaf_full.png",
                                  "Syrup_part_pizza_item_water_front.png", "Syrup_part_main_bottleback.png"})
            quiet(tapOn(other));
        for (const char* decoration : kDecorations) quiet(tapOn(decoration));
        quiet("dragsprite Syrup_part_onion.png " + panelXY(kIngredientDrop));
        EXPECT_EQ(game.sprite("Syrup_part_onion.png")->getPosition(), onion);
        EXPECT_EQ(inPanel("dragZone")->getPosition(), Vec2(21702, 274));

        // Step 3: taps do nothing, the ginger only goes in by dragging.
        game.run(tapOn("Syrup_part_ginger.png"));
        for (const char* other : {"Syrup_part_ginger.png", "Syrup_part_onion.png", "Syrup_part_main_bottleback.png"})
            quiet(tapOn(other));
        // Step 5: the ginger's drag is over, the onion waits for its tap.
        game.run(downThenTo(kIngredientDrop) + "\n" + up() + "\nwait 0.4");
        quiet(downThenTo(kIngredientDrop) + "\n" + up());
        EXPECT_EQ(game.sprite("Syrup_part_onion.png")->getPosition(), onion);
    }
    // Step 15: the decorations still do nothing, drags move nothing.
    Game later = syrupGame();
    ASSERT_TRUE(later.start());
    pourWater(later);
    const Vec2 bottleAt = bottle()->getPosition();
    later.clearTrace();
    later.run(downThenTo(kIngredientDrop) + "\n" + up());
    for (const char* decoration : kDecorations) later.run(tapOn(decoration));
    EXPECT_TRUE(later.lines().empty());
    EXPECT_EQ(bottle()->getPosition(), bottleAt);
    EXPECT_EQ(pot()->getPosition(), Vec2(1541, 399));
}

// The back button plays its click over the running effects; the back key
// stops them first; both lead to the kitchen without an interstitial, in any step.
TEST(SyrupScreen, BackButtonAndBackKeyLeadToTheKitchen) {
    struct Case {
        const char* when;
        void (*prepare)(Game&);
        bool key;
    };
    const Case cases[] = {
        {"at the start", [](Game&) {}, false},
        {"at the start", [](Game&) {}, true},
        {"in the ginger's drag step",
         [](Game& g) { g.run(tapOn("Syrup_part_ginger.png") + "\n" + downThenTo({300, 100}) + "\n" + up()); }, false},
        {"while pouring",
         [](Game& g) {
             addIngredients(g, 3);
             g.run(tapOn("Syrup_part_pizza_item_water_front.png") + "\n" + downThenTo(kPotDrop) + "\n" + up() +
                   "\nwait 1");
         },
         false},
        {"while pouring",
         [](Game& g) {
             addIngredients(g, 3);
             g.run(tapOn("Syrup_part_pizza_item_water_front.png") + "\n" + downThenTo(kPotDrop) + "\n" + up() +
                   "\nwait 1");
         },
         true},
        {"while shaking",
         [](Game& g) {
             moveBottle(g);
             g.run(tapOn("Syrup_part_main_bottleback.png") + "\nwait 0.5");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.when << (c.key ? ", key" : ", button"));
        Game game = syrupGame();
        ASSERT_TRUE(game.start());
        c.prepare(game);
        game.clearTrace();
        game.run(c.key ? "key back" : "tapsprite Backbutton.png");
        const std::vector<std::string> got = game.plain();
        ASSERT_GE(got.size(), 2u);
        EXPECT_EQ(got.front(), c.key ? "effect stopall" : "effect play MenuOpen.mp3");
        EXPECT_EQ(got.back(), switchLine("Baby_Drink_Screen"));  // no interstitial after it
        if (SceneManager::lookup("Baby_Drink_Screen") == SceneManager::Lookup::NotBuiltYet) {
            EXPECT_EQ(got.size(), 2u);
        }
    }
}

// On a window of another shape the panel is scaled uniformly and every touch
// is tested in its space: the whole syrup still gets made.
TEST(SyrupScreen, MakesTheSyrupOnAWideWindow) {
    Game game = syrupGame({2272, 1080});
    ASSERT_TRUE(game.start());
    EXPECT_NEAR(panel()->getScale(), 1.6875f, 1e-5);
    EXPECT_EQ(panel()->getPosition(), Vec2(1136, 438.75f));
    EXPECT_EQ(hand()->getPosition(), Vec2(625 * 2.0f, 330 * 1.6875f));
    moveBottle(game);
    for (int shake = 0; shake < 2; ++shake) {
        game.run(tapOn("Syrup_part_main_bottleback.png"));
        game.advanceTo(game.now() + kShake);
    }
    EXPECT_EQ(played(game, "ClockSound.mp3"), 3);
    EXPECT_EQ(played(game, "add_water.mp3"), 2);
    EXPECT_EQ(played(game, "WaterMixUpVoice.mp3"), 2);
    EXPECT_EQ(game.plain().back(), switchLine("Baby_Drink_Screen"));
}

// Like the other kitchen screens, the set-up seeds a praise index: one draw
// from the random source, so a seeded run replays alike after this screen.
TEST(SyrupScreen, SetUpDrawsThePraiseSeedOnce) {
    Game game = syrupGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    engine::rng().seed(11);
    SceneManager::OnBaby_Drink_Making_Screen_Syrup();
    std::mt19937 expected(11);
    expected();
    EXPECT_EQ(engine::random32(), uint32_t(expected()));
}
