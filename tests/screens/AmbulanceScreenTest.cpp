// The ambulance screen driven headless: the arrival, the layout, the baby's
// breathing, kicking and crying, the doors and their lock, the tap on the baby
// and the carry-in, the back moves, and a back key racing the carry-in's own
// switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "support/CryingFigure.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Vec2;

namespace {

constexpr double kArrived = 3.0;
constexpr double kDoorLock = 0.55;
constexpr double kCarryIn = 5.0;  // 2 s down, 3 s wait

// The hit zones, in the order they were added.
const std::string kDoorZone = "tapsprite DummyLeft.png 1";
const std::string kBabyZone1 = "tapsprite DummyLeft.png 2";
const std::string kBabyZone2 = "tapsprite DummyLeft.png 3";
// Zone 1 overlaps the door zone; these points, once the ambulance stands,
// lie in one zone only.
const std::string kDoorsOnly = "tap 470 380";
const std::string kBabyOnly = "tap 587 300";

engine::Node* child(engine::Node* parent, size_t i) { return parent->getChildren().at(i); }

engine::Node* screenNode(const std::string& name) {
    engine::Node* screen = runningScreen("Ambulance_Hospital");
    return screen ? (name.empty() ? screen : screen->getChildByName(name)) : nullptr;
}

int stars() { return int(spritesShowing(screenNode(""), "Star_2.png").size()); }

Game ambulanceGame() { return Game(Game::startingAt("Ambulance_Hospital")); }

// Opens the doors once the ambulance stands, and waits out their lock.
double openDoors(Game& game) {
    game.advanceTo(kArrived);
    game.run(kDoorZone);
    const double doors = game.now();
    game.advanceTo(doors + kDoorLock);
    return doors;
}

}  // namespace

TEST(AmbulanceScreen, ArrivesWithItsSirenAndPointsAtTheDoors) {
    Game game = ambulanceGame();
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    engine::Node* ambulance = screenNode("ambulance");
    engine::Node* hint = screenNode("handHint");
    EXPECT_EQ(ambulance->getPosition(), Vec2(587, 1202));

    game.advanceTo(1.0);
    EXPECT_EQ(stars(), 5);  // the first burst
    // The doors and the baby answer nothing while it arrives.
    game.advanceTo(2.0);
    game.run(kDoorZone + "\n" + kBabyZone1 + "\n" + kBabyZone2);
    game.advanceTo(kArrived - kFrame);
    EXPECT_GT(ambulance->getPosition().y, 502);
    EXPECT_GT(hint->getPosition().x, 1136);  // parked out of sight
    game.advanceTo(kArrived);
    EXPECT_EQ(ambulance->getPosition(), Vec2(587, 502));
    EXPECT_EQ(hint->getPosition(), Vec2(635, 390));
    game.advanceTo(kArrived + kFrame);
    EXPECT_TRUE(hint->isVisible());
    game.advanceTo(kArrived + 0.45);
    EXPECT_EQ(hint->getPosition(), Vec2(680, 390));

    EXPECT_EQ(game.plain(), (std::vector<std::string>{
                               "log main tendro_start", "settings set SoundOn true", "settings flush",
                               "settings set Total_Coin 0", "settings set Level_Index 1", "settings set JuiceYes 0",
                               "settings set MilkYes 0", "settings set SyrupYes 0", "music play MainSound.mp3 loop",
                               "music volume 0.3", "host BannerShow_Header", "scene run Ambulance_Hospital",
                               "effect play Ambulance_Sound.mp3",
                           }));
    expectTimes(game.timesStarting("effect play Ambulance_Sound.mp3"), {kFrame});
}

// On a window taller than the design the ambulance and its hints keep to P
// (stretched) places, and the hand waits at C(568456, 265).
TEST(AmbulanceScreen, PlacesOnATallerWindow) {
    RunnerOptions o = Game::startingAt("Ambulance_Hospital");
    o.window = {1024, 768};
    Game game(o);
    ASSERT_TRUE(game.start());
    const float sx = 1024.0f / 1136, sy = 768.0f / 640, min = sx;
    engine::Node* ambulance = screenNode("ambulance");
    engine::Node* hint = screenNode("handHint");
    expectNear(ambulance->getPosition(), {587 * sx, 1202 * sy}, 0.05f);
    expectNear(hint->getPosition(), {568456 * min, 265 * min}, 0.5f);
    EXPECT_NEAR(ambulance->getScale(), 0.45f * min, 1e-6);
    game.advanceTo(kArrived);
    expectNear(ambulance->getPosition(), {587 * sx, 502 * sy});
    expectDragHint(game, hint, kArrived, {635 * sx, 390 * sy}, {680 * sx, 390 * sy}, 0.45);
    game.run(kDoorZone);
    const double doors = game.now();
    expectDragHint(game, hint, doors, {635 * sx, 390 * sy}, {635 * sx, 290 * sy}, 0.45);
}

// The set-up's sprites in drawing order, parent by parent, on the design window.
TEST(AmbulanceScreen, LaysOutTheAmbulanceAndTheBabyOnHerCarrier) {
    Game game = ambulanceGame();
    ASSERT_TRUE(game.start());
    expectSprites(screenNode(""), {
        {.picture = "TakeMomScreen_background.png", .at = {568, 320}},
        {.picture = "TakeMomScreen_Ambulance1.png", .at = {587, 1202}, .sx = 0.45f, .sy = 0.45f},
        {.picture = "Backbutton.png", .at = {45, 500}, .z = 1000},
        {.picture = "Hand1_1.png", .at = {568456, 265}, .z = 1000},
        {.picture = "Banner_Ads.png", .at = {568, 590}, .z = 990000},
    });
    const std::string door = "TakeMomScreen_Ambulance_Door1.png";
    expectSprites(screenNode("ambulance"), {
        {.picture = "TakeMomScreen_Ambulance3.png", .at = {320, 570}},
        {.picture = "TakeMomScreen_Ambulance2.png", .at = {320, 530}},
        {.picture = door, .at = {320, 254}, .flipX = true},
        {.picture = door, .at = {320, 254}},
        {.picture = "DummyLeft.png", .at = {320, 254}, .sx = 2, .visible = false},
        {.picture = "DummyLeft.png", .at = {320, 285}, .visible = false},
        {.picture = "DummyLeft.png", .at = {320, 100}, .visible = false},
    });
    engine::Node* carrier = screenNode("ambulance")->getChildByName("carrier");
    expectSprites(carrier, {{.picture = "Crying_Baby_Body.png", .at = {275, 190}, .sx = 1.2f, .sy = 1.2f,
                             .anchor = {0.5f, 0}, .opacity = 0, .colour = {0, 0, 0}}});
    engine::Node* figure = child(carrier, 0);
    const std::string b = "Crying_Baby_";
    expectSprites(figure, {
        {.picture = "TakeMomScreen_leg.png", .at = {95, 65}, .sx = 1.5f, .sy = 1.5f, .anchor = {0.4f, 0.85f}},
        {.picture = "TakeMomScreen_leg.png", .at = {202, 65}, .sx = 1.5f, .sy = 1.5f, .anchor = {0.6f, 0.85f},
         .flipX = true},
        {.picture = "TakeMomScreen_Body.png", .at = {157, 132}},
        {.picture = b + "head.png", .at = {153, 382}},
        {.picture = b + "open_eye.png", .at = {107, 328}},
        {.picture = b + "open_eye.png", .at = {195, 328}, .flipX = true},
        {.picture = b + "Full_colse_eye.png", .at = {106, 333}, .visible = false},
        {.picture = b + "Full_colse_eye.png", .at = {195, 333}, .visible = false, .flipX = true},
        {.picture = b + "Crying_lips.png", .at = {150, 272}},
        {.picture = b + "hand.png", .at = {267, 147}, .anchor = {0.15f, 0.15f}, .flipX = true},
        {.picture = b + "hand.png", .at = {37, 154}, .anchor = {0.85f, 0.15f}},
        {.picture = b + "drops_2.png", .at = {101, 336}, .anchor = {1, 1}, .visible = false},
        {.picture = b + "drops_1.png", .at = {103, 332}, .anchor = {1, 1}, .visible = false},
        {.picture = b + "Deop_3.png", .at = {89, 319}, .anchor = {1, 1}},
        {.picture = b + "drops_2.png", .at = {195, 317}, .anchor = {0, 0.5f}, .visible = false, .flipX = true},
        {.picture = b + "drops_1.png", .at = {195, 317}, .anchor = {0, 0.5f}, .visible = false, .flipX = true},
        {.picture = b + "Deop_3.png", .at = {222, 322}, .anchor = {1, 1}},
    });
}

// She breathes in 2 s and out in 2 s; the legs kick mirrored, a 0.8 s turn
// with a 0.7 s shrink and back.
TEST(AmbulanceScreen, TheBabyBreathesAndKicksFromTheStart) {
    Game game = ambulanceGame();
    ASSERT_TRUE(game.start());
    engine::Node* figure = child(screenNode("ambulance")->getChildByName("carrier"), 0);
    engine::Node* leftLeg = child(figure, 0);
    engine::Node* rightLeg = child(figure, 1);
    struct Row {
        double at;
        float breath, legScale, leftTurn;
    };
    for (const Row& r : std::vector<Row>{{0.7, 1.193f, 1.4f, -4.375f},
                                         {0.8, 1.192f, 1.4f, -5},
                                         {1.6, 1.184f, 1.5f, 0},
                                         {2.0, 1.18f, 1.4429f, -2.5f},
                                         {4.0, 1.2f, 1.4f, -5}}) {
        SCOPED_TRACE(r.at);
        game.advanceTo(r.at);
        EXPECT_NEAR(figure->getScaleX(), 1.2f, 1e-4);
        EXPECT_NEAR(figure->getScaleY(), r.breath, 1e-3);
        for (engine::Node* leg : {leftLeg, rightLeg}) EXPECT_NEAR(leg->getScale(), r.legScale, 1e-3);
        EXPECT_NEAR(leftLeg->getRotation(), r.leftTurn, 1e-3);
        EXPECT_NEAR(rightLeg->getRotation(), -r.leftTurn, 1e-3);
    }
}

// The ambulance's own crying loop: link 1 leaves the eyes as they were, link
// 2 half-opens them, and link 1 follows link 6 directly, 3 s a cycle.
TEST(AmbulanceScreen, TheBabyCriesInTheAmbulanceForm) {
    Game game = ambulanceGame();
    ASSERT_TRUE(game.start());
    openDoors(game);
    engine::Node* figure = child(screenNode("ambulance")->getChildByName("carrier"), 0);
    enum { LeftShut = 6, RightShut = 7, Lips = 8 };
    const std::vector<size_t> tears = {11, 12, 13, 14, 15, 16};  // left 2, 1, 3; right 2, 1, 3
    game.run(kBabyOnly);
    const double baby = game.now();

    const char* half = "Crying_Baby_Half_open_eye.png";
    const char* closed = "Crying_Baby_Full_colse_eye.png";
    const char* crying = "Crying_Baby_Crying_lips.png";
    const char* wet = "Nose_Cleanig_lips_2.png";
    const std::vector<CryingLink> links = {
        {0.0, wet, 1, {149, 278}, nullptr, {106, 333}, {195, 333}, {13, 16}},
        {0.5, crying, 1, {150, 272}, half, {106, 333}, {195, 333}, {12, 15}},
        {1.0, crying, 1.25f, {150, 272}, closed, {106, 327}, {195, 329}, {11, 14}},
        {2.5, crying, 1, {150, 272}, closed, {106, 327}, {195, 329}, {}},
        // Link 1 again: the eyes stay shut as link 6 left them.
        {3.0, wet, 1, {149, 278}, closed, {106, 327}, {195, 329}, {13, 16}},
        {3.5, crying, 1, {150, 272}, half, {106, 333}, {195, 333}, {12, 15}},
    };
    for (const CryingLink& l : links) {
        game.advanceTo(baby + l.at);
        EXPECT_TRUE(figure->isVisible());
        expectCryingLink(figure, CryingParts{LeftShut, RightShut, Lips, tears}, l);
    }
    expectTimes(game.timesStarting("effect stopall"), {baby, baby + 3});
}

// Doors, a lock of exactly 0.55 s, the baby, the carry-in and the switch to
// the check-up 5 s later.
TEST(AmbulanceScreen, DoorsThenBabyThenTheCheckUp) {
    Game game = ambulanceGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(kArrived);
    // The baby before the doors are open.
    game.clearTrace();
    game.run(kBabyOnly + "\n" + kBabyZone2);
    EXPECT_TRUE(game.lines().empty());

    game.run(kDoorsOnly);
    const double doors = game.now();
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect play Door_open.mp3"}));
    auto* left = dynamic_cast<engine::Sprite*>(game.runner().findSprite("TakeMomScreen_Ambulance_Door_open1.png", 1));
    auto* right = dynamic_cast<engine::Sprite*>(game.runner().findSprite("TakeMomScreen_Ambulance_Door_open1.png", 2));
    ASSERT_TRUE(left && right);
    EXPECT_TRUE(left->isFlippedX());
    EXPECT_FALSE(right->isFlippedX());
    EXPECT_EQ(left->getPosition(), Vec2(-100, 265));
    EXPECT_EQ(right->getPosition(), Vec2(740, 265));
    engine::Node* hint = screenNode("handHint");
    game.advanceTo(doors + 0.45);
    EXPECT_EQ(hint->getPosition(), Vec2(635, 290));

    // Every tap waits out the lock, the back button included.
    game.advanceTo(doors + kDoorLock - kFrame);
    game.clearTrace();
    game.run("tapsprite Backbutton.png\n" + kBabyZone1);
    EXPECT_TRUE(game.lines().empty());
    game.advanceTo(doors + kDoorLock);
    game.run(kDoorsOnly);  // step 4 now: the doors do nothing
    EXPECT_TRUE(game.lines().empty());

    game.run(kBabyOnly);
    const double baby = game.now();
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect stopall", "effect play Born_baby.mp3"}));
    EXPECT_FALSE(hint->isVisible());

    // From here the screen takes no taps.
    game.advanceTo(baby + 1);
    game.run("tapsprite Backbutton.png\n" + kBabyZone1 + "\n" + kDoorZone);
    game.advanceTo(baby + 2);
    EXPECT_EQ(screenNode("ambulance")->getChildByName("carrier")->getPosition(), Vec2(320, -95));
    game.advanceTo(baby + kCarryIn - kFrame);
    game.run("expect-scene Ambulance_Hospital");
    EXPECT_TRUE(game.timesStarting("effect play MenuOpen.mp3").empty());
    expectTimes(game.timesStarting("effect play Born_baby.mp3"), {baby, baby + 3});

    // The carrier's end switches to the check-up, without an interstitial.
    game.clearTrace();
    game.advanceTo(baby + kCarryIn);
    game.run("expect-scene Basic_Hospital_Screen");
    const std::vector<std::string> got = game.plain();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got.front(), "effect stopall");
    EXPECT_EQ(got.back(), "scene replace Basic_Hospital_Screen fade 0.5");
    EXPECT_EQ(game.count("host IntertialCall"), 0);
}

// After the baby tap only the back key still works.
TEST(AmbulanceScreen, AfterTheBabyTapOnlyTheBackKeyWorks) {
    Game game = ambulanceGame();
    ASSERT_TRUE(game.start());
    openDoors(game);
    game.run(kBabyZone1);
    game.run("wait 1");
    game.clearTrace();
    game.run("tapsprite Backbutton.png\n" + kBabyZone1 + "\n" + kDoorZone);
    EXPECT_TRUE(game.lines().empty());
    game.run("key back\nexpect-scene TakeMom_Screen");
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
}

// Back to the home screen in every step, the interstitial after the switch;
// the key without the click, and in step 5 the key only. Repeated during the
// fade, the move does nothing.
TEST(AmbulanceScreen, BackMoves) {
    enum class When { Arriving, Doors, Baby, CarryIn };
    for (When when : {When::Arriving, When::Doors, When::Baby, When::CarryIn}) {
        for (bool button : {true, false}) {
            if (when == When::CarryIn && button) continue;  // the listener is off for good
            SCOPED_TRACE(std::to_string(int(when)) + (button ? " button" : " key"));
            Game game = ambulanceGame();
            ASSERT_TRUE(game.start());
            if (when == When::Arriving) game.advanceTo(1.0);
            if (when == When::Doors) game.advanceTo(kArrived + 0.2);
            if (when >= When::Baby) openDoors(game);
            if (when == When::CarryIn) game.run(kBabyZone1 + "\nwait 2.5");
            game.clearTrace();
            game.run(button ? "tapsprite Backbutton.png" : "key back");
            std::vector<std::string> got = game.plain();
            std::vector<std::string> head = {"effect stopall"};
            if (button) head.push_back("effect play MenuOpen.mp3");
            ASSERT_GE(got.size(), head.size() + 2);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(head.size())), head);
            EXPECT_EQ(got.back(), "scene replace TakeMom_Screen fade 0.5");
            // The same move again during the fade reaches no screen.
            const size_t fade = game.lines().size();
            game.run("wait 0.1\n" + std::string(button ? "tapsprite Backbutton.png" : "key back"));
            EXPECT_EQ(game.countPlain("effect play MenuOpen.mp3", fade), 0);
            EXPECT_EQ(game.countPlain("log scene switch to TakeMom_Screen dropped", fade), 0);
            EXPECT_EQ(game.events("host "),
                      (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
            game.run("wait 0.4\nexpect-scene TakeMom_Screen");
            EXPECT_TRUE(game.has("scene destroyed Ambulance_Hospital"));
        }
    }
}

// The back key 0.4 s before the carry-in ends: the carrier's switch to the
// check-up comes during the fade and is dropped before anything is built.
TEST(AmbulanceScreen, BackKeyJustBeforeTheCarryInWins) {
    Game game = ambulanceGame();
    ASSERT_TRUE(game.start());
    openDoors(game);
    game.run(kBabyZone1);
    const double baby = game.now();
    game.advanceTo(baby + 4.6);
    game.clearTrace();
    game.run("key back");
    game.advanceTo(baby + kCarryIn);
    game.run("expect-scene TakeMom_Screen");
    expectTimes(game.timesStarting("log scene switch to Basic_Hospital_Screen dropped"), {baby + kCarryIn});
    EXPECT_FALSE(game.has("log scene Basic_Hospital_Screen not built yet"));
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
    game.run("wait 0.2");
    EXPECT_TRUE(game.has("scene destroyed Ambulance_Hospital"));
}
