// The ambulance screen driven headless: the arrival, the doors and their
// lock, the tap on the baby and the carry-in, the back moves, and a back key
// racing the carry-in's own switch.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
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
// the key without the click, and in step 5 the key only.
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
            EXPECT_EQ(game.events("host "),
                      (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
            EXPECT_EQ(got.back(), "scene replace TakeMom_Screen fade 0.5");
            game.run("wait 0.5\nexpect-scene TakeMom_Screen");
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
