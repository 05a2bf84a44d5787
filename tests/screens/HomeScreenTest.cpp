// The home screen driven headless: the mother's walk and speech, the
// thermometer, the phone's status bar, the dialling and the call, the back
// moves, and a back move racing the call's own switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Vec2;

namespace {

// The story at 1136 × 640 from a set-up at 0. The first walk is six steps of
// 0.35 s; the first speech lasts 0.65 + 4.1 s; the second walk seven steps;
// its end asks for the next step one frame later; the second speech 5.7 s.
constexpr double kFirstWalkEnds = 2.1;
constexpr double kSecondWalkEnds = kFirstWalkEnds + 4.75 + 7 * 0.35;
constexpr double kSecondSpeech = kSecondWalkEnds + kFrame;
constexpr double kHandTapOpens = kSecondSpeech + 5.7;
// From the tap on the hand: eight readings, the phone in place after 9.5 s.
constexpr double kPhoneArrives = 9.5;
// From the call button: "00:06" and the switch.
constexpr double kCallEnds = 6.5;

constexpr const char* kPhone = "TakeMomScreen_Velmora_full_rechange_mobile.png";

// A node of the home screen, running or fading out.
engine::Node* homeNode(const std::string& name) { return findNamed(shownScreen("TakeMom_Screen"), name); }

std::string text(const std::string& label) {
    auto* l = dynamic_cast<engine::Label*>(homeNode(label));
    return l ? l->getString() : "<no " + label + ">";
}

Game homeGame(RunnerOptions options = Game::startingAt("TakeMom_Screen")) {
    options.startClass = "TakeMom_Screen";
    return Game(options);
}

// Plays the story to step 5 and taps the mother's raised hand; returns the tap's time.
double tapHand(Game& game) {
    game.advanceTo(kHandTapOpens);
    game.run("tapsprite TakeMomScreen_Hand_2.png");
    return game.now();
}

// On to the phone's arrival and taps it; returns the tap's time.
double tapPhone(Game& game) {
    const double hand = tapHand(game);
    game.advanceTo(hand + kPhoneArrives);
    game.run(std::string("tapsprite ") + kPhone);
    return game.now();
}

// The dial keys' places on the dial pad, by what they append.
Vec2 keyPlace(char key) {
    switch (key) {
    case 'x': return {180, 300};
    case '0': return {320, 300};
    case '#': return {460, 300};
    default: {
        const int d = key - '1';
        return {180.0f + 140 * float(d % 3), 600.0f - 100 * float(d / 3)};
    }
    }
}
constexpr Vec2 kCallButton{320, 175};

std::string tapOnDialPad(Game& game, Vec2 local) {
    engine::Sprite* pad = game.runner().findSprite("TakeMomScreen_Velmora_dialpad_screen.png");
    return tapAt(pad->convertToWorldSpace(local));
}

void dial(Game& game, const std::string& keys) {
    for (char k : keys) game.run(tapOnDialPad(game, keyPlace(k)));
}

engine::Sprite* callButton() { return dynamic_cast<engine::Sprite*>(homeNode("callButton")); }

}  // namespace

// Walk, first speech, second walk, second speech and the hint at her hand.
TEST(HomeScreen, WalkAndSpeechesUpToTheHandTap) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_EQ(text("hourLabel"), "12:");
    EXPECT_EQ(text("minuteLabel"), "00");
    engine::Node* mom = homeNode("mom");
    EXPECT_EQ(mom->getPosition(), Vec2(-50, 270));

    game.advanceTo(kFirstWalkEnds);
    EXPECT_EQ(mom->getPosition(), Vec2(220, 270));
    game.advanceTo(kSecondWalkEnds);
    EXPECT_EQ(mom->getPosition(), Vec2(535, 270));
    EXPECT_EQ(text("popUpLabel"), "Oh, my baby is crying, so i have to\ngo their and check her.");

    game.advanceTo(kHandTapOpens - kFrame);
    engine::Node* hint = homeNode("handHint");
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(text("popUpLabel"), "I feel like she has fever, i have to\ncheck her temperature with\nthermometer.");
    game.advanceTo(kHandTapOpens);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->getPosition(), Vec2(665, 370));
    game.advanceTo(kHandTapOpens + 0.6);
    EXPECT_EQ(hint->getPosition(), Vec2(725, 370));
    EXPECT_TRUE(game.runner().findSprite("TakeMomScreen_Hand_2.png")->isVisible());

    expectTimes(game.timesStarting("effect play DropSound.mp3"), {kFirstWalkEnds + kFrame, kSecondSpeech + kFrame});
    expectTimes(game.timesStarting("effect play baby_crying.mp3"), {kFirstWalkEnds + 0.7});
    expectTimes(game.timesStarting("effect play temperature_thermometer.mp3"), {kSecondSpeech + 0.7});
    expectTimes(game.timesStarting("effect play Born_baby.mp3"), {0, 3, 6, 9, 12, 15});
    EXPECT_TRUE(game.events("effect stopall").empty());  // the home crying cuts nothing
}

// The walk's ends compare her x with 180 and 510 × scaleX while her steps are
// placed uniformly and centred: on a wider window the first walk ends after
// four steps and the second takes nine.
TEST(HomeScreen, WalkOnAWideWindow) {
    RunnerOptions o = Game::startingAt("TakeMom_Screen");
    o.window = {2272, 1080};
    Game game = homeGame(o);
    ASSERT_TRUE(game.start());
    game.advanceTo(kSecondSpeech + kFrame);
    const double firstEnds = 4 * 0.35;
    expectTimes(game.timesStarting("effect play DropSound.mp3"),
                {firstEnds + kFrame, firstEnds + 4.75 + 9 * 0.35 + 2 * kFrame});
    EXPECT_NEAR(homeNode("mom")->getPosition().x, 535 * 1.6875f + 177.5f, 1e-3);
}

// From the tap on her hand: eight readings, the fever, her third speech and
// the phone sliding in; the crying has stopped for good.
TEST(HomeScreen, ReadingsFeverAndThePhone) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    engine::Node* figure = game.runner().findSprite("Crying_Baby_Body.png");
    auto tearsShowing = [&] {
        int n = 0;
        for (const char* tear : {"Crying_Baby_drops_1.png", "Crying_Baby_drops_2.png", "Crying_Baby_Deop_3.png"})
            for (engine::Sprite* s : spritesShowing(figure, tear)) n += s->isVisible();
        return n;
    };
    game.advanceTo(kHandTapOpens);
    EXPECT_EQ(tearsShowing(), 2);  // a cry's first link has just popped two
    const double tap = tapHand(game);
    EXPECT_EQ(tearsShowing(), 0);
    EXPECT_FALSE(homeNode("handHint")->isVisible());
    EXPECT_FALSE(homeNode("popUp")->isVisible());
    EXPECT_EQ(text("thermometerLabel"), "10.0");
    EXPECT_EQ(spritesShowing(figure, "Baby_PlayingScreen_lip5.png").size(), 1u);
    engine::Node* thermometer = game.runner().findSprite("TakeMomScreen_Thermometer.png", 1);
    ASSERT_EQ(thermometer->getParent(), figure->getParent());  // the bed's, not the one in her hand
    EXPECT_TRUE(thermometer->isVisible());
    EXPECT_NE(game.runner().findSprite("TakeMomScreen_Hand_1.png", 2), nullptr);  // her arm is down again

    const std::vector<std::string> readings = {"15.0", "25.0", "35.0", "55.0", "65.0", "85.0", "95.0"};
    for (size_t k = 0; k < readings.size(); ++k) {
        game.advanceTo(tap + 0.5 * double(k + 1) - kFrame);
        EXPECT_EQ(text("thermometerLabel"), k == 0 ? "10.0" : readings[k - 1]);
        game.advanceTo(tap + 0.5 * double(k + 1));
        EXPECT_EQ(text("thermometerLabel"), readings[k]);
    }
    game.advanceTo(tap + 4.0);
    const int fever = std::stoi(text("thermometerLabel"));  // drawn from the seed; see below
    EXPECT_EQ(text("thermometerLabel"), std::to_string(fever));
    EXPECT_EQ(spritesShowing(figure, "Nose_Cleanig_lips_2.png").size(), 1u);  // her mouth opens
    game.advanceTo(tap + 5.0);
    EXPECT_EQ(thermometer->getPosition(), Vec2(505, 305));
    EXPECT_FLOAT_EQ(thermometer->getScale(), 1.25f);

    game.advanceTo(tap + kPhoneArrives - kFrame);
    EXPECT_EQ(text("popUpLabel"), "ohh, temperature is too high,\nnow i have to call in hospital.");
    EXPECT_FALSE(homeNode("handHint")->isVisible());
    game.advanceTo(tap + kPhoneArrives);
    EXPECT_TRUE(homeNode("handHint")->isVisible());
    EXPECT_EQ(homeNode("phone")->getPosition(), Vec2(105, 365));
    EXPECT_EQ(homeNode("handHint")->getPosition(), Vec2(135, 365));
    // It leaves 2.5 s after her third speech starts, and is hidden 1 s later.
    game.advanceTo(tap + 10.0 - kFrame);
    EXPECT_TRUE(thermometer->isVisible());
    game.advanceTo(tap + 10.0);
    EXPECT_EQ(thermometer->getPosition(), Vec2(1505, 305));
    EXPECT_FALSE(thermometer->isVisible());

    std::vector<double> ticks;
    for (int k = 1; k <= 8; ++k) ticks.push_back(tap + 0.5 * k);
    expectTimes(game.timesStarting("effect play thermomiter.mp3"), ticks);
    expectTimes(game.timesStarting("effect play call_hospital.mp3"), {tap + 6.5});
    const std::vector<double> drops = game.timesStarting("effect play DropSound.mp3");
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_NEAR(drops.back(), tap + 6.5 + kFrame, 6e-4);
    // No cry after the tap, however long she waits.
    game.advanceTo(tap + 20);
    EXPECT_LT(game.timesStarting("effect play Born_baby.mp3").back(), tap);
}

// On a window taller than the design, P (stretched) and C (uniform) places
// differ: the phone comes in from P(-300, 365) to C(105, 365), its hint runs
// from C(135, 365), and the tap brings it to P(568, 320) over the backdrop.
TEST(HomeScreen, PhoneOnATallerWindow) {
    RunnerOptions o = Game::startingAt("TakeMom_Screen");
    o.window = {1024, 768};
    Game game = homeGame(o);
    ASSERT_TRUE(game.start());
    const float min = 1024.0f / 1136, sy = 768.0f / 640;
    const double hand = tapHand(game);
    engine::Node* phone = homeNode("phone");
    game.advanceTo(hand + 7.0);
    EXPECT_FALSE(phone->isVisible());
    expectNear(phone->getPosition(), {-300 * min, 365 * sy});
    game.advanceTo(hand + kPhoneArrives);
    expectNear(phone->getPosition(), {105 * min, 365 * min});
    expectNear(homeNode("handHint")->getPosition(), {135 * min, 365 * min});
    EXPECT_NEAR(phone->getScale(), 0.15f * min, 1e-6);

    engine::Node* backdrop = game.runner().findSprite("BlackScreen.png");
    EXPECT_FALSE(backdrop->isVisible());
    game.clearTrace();
    game.run(std::string("tapsprite ") + kPhone);
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect stopall"}));
    expectNear(phone->getPosition(), {568 * min, 320 * sy});
    EXPECT_NEAR(phone->getScale(), 0.5f * min, 1e-6);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_FALSE(homeNode("handHint")->isVisible());
    // The pad's keys answer in its own space, wherever the phone stands.
    dial(game, "90");
    EXPECT_EQ(text("numberLabel"), "90");
}

// The fever reading comes from the seeded random source: 101 to 114, no decimals.
TEST(HomeScreen, FeverReadingFollowsTheSeed) {
    auto firstSeedWith = [](uint32_t rest) {
        for (uint32_t s = 0;; ++s)
            if (std::mt19937(s)() % 14 == rest) return s;
    };
    struct Case {
        uint32_t seed;
        std::string shown;
    };
    for (const Case& c : {Case{firstSeedWith(0), "101"}, Case{firstSeedWith(13), "114"},
                          Case{firstSeedWith(6), "107"}}) {
        SCOPED_TRACE(c.seed);
        RunnerOptions o = Game::startingAt("TakeMom_Screen");
        o.seed = c.seed;
        Game game = homeGame(o);
        ASSERT_TRUE(game.start());
        const double tap = tapHand(game);
        game.advanceTo(tap + 4.0);
        EXPECT_EQ(text("thermometerLabel"), c.shown);
    }
}

// Local time from the engine clock; the labels follow on the 0.99 s tick.
TEST(HomeScreen, PhoneClock) {
    struct Case {
        int start;
        double at;
        const char* hour;
        const char* minute;
    };
    const Case cases[] = {
        {9 * 3600 + 5 * 60, 0, "09:", "05"},
        {0, 0, "00:", "00"},
        {23 * 3600 + 59 * 60, 0, "23:", "59"},
        // 23:59:58 turns midnight at 2 s, between the ticks due at 1.98 s
        // and 2.97 s: the labels follow at the later one.
        {86398, 2.0, "23:", "59"},
        {86398, 2.97 - kFrame, "23:", "59"},
        {86398, 2.97, "00:", "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " at " + std::to_string(c.at));
        RunnerOptions o = Game::startingAt("TakeMom_Screen");
        o.clockSeconds = c.start;
        Game game = homeGame(o);
        ASSERT_TRUE(game.start());
        game.advanceTo(c.at);
        EXPECT_EQ(text("hourLabel"), c.hour);
        EXPECT_EQ(text("minuteLabel"), c.minute);
    }
}

// A clock that cannot convert the time leaves the labels as they were.
TEST(HomeScreen, FailedClockKeepsTheLabels) {
    struct Failing : engine::Clock {
        bool localTime(std::tm&) override { return false; }
    } failing;
    RunnerOptions o = Game::startingAt("TakeMom_Screen");
    o.clockSeconds = 12 * 3600 + 59;  // a working clock would show 12:01 at 1.98 s
    Game game = homeGame(o);
    ASSERT_TRUE(game.start());
    engine::Clock* fixed = &engine::localClock();
    engine::setClock(&failing);
    game.advanceTo(3);
    EXPECT_EQ(text("hourLabel"), "12:");
    EXPECT_EQ(text("minuteLabel"), "00");
    engine::setClock(fixed);
    game.advanceTo(3.96);
    EXPECT_EQ(text("minuteLabel"), "01");
}

// Panel lights green half of every second from 1.0 s; signal bars step down
// every 1.25 s and come back; the battery's top segment blinks every 1.5 s.
TEST(HomeScreen, StatusBar) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    auto lightsOn = [&] {
        return game.runner().findSprite("TakeMomScreen_Velmora_bottompanel_green_light.png") != nullptr;
    };
    auto bars = [&] {
        int n = 0;
        for (int k = 1; k <= 4; ++k)
            n += game.runner().findSprite("TakeMomScreen_Velmora_singnle_" + std::to_string(k) + ".png")->isVisible();
        return n;
    };
    auto topSegment = [&] { return game.runner().findSprite("TakeMomScreen_Velmora_battery_signal_4.png")->isVisible(); };

    EXPECT_FALSE(lightsOn());
    EXPECT_EQ(bars(), 4);
    EXPECT_TRUE(topSegment());
    game.advanceTo(1.0 - kFrame);
    EXPECT_FALSE(lightsOn());
    game.advanceTo(1.0);
    EXPECT_TRUE(lightsOn());
    game.advanceTo(1.25);
    EXPECT_EQ(bars(), 3);
    game.advanceTo(1.5);
    EXPECT_FALSE(lightsOn());
    EXPECT_FALSE(topSegment());
    game.advanceTo(2.0);
    EXPECT_TRUE(lightsOn());
    game.advanceTo(2.5);
    EXPECT_EQ(bars(), 2);
    game.advanceTo(3.0);
    EXPECT_TRUE(topSegment());
    game.advanceTo(3.75);
    EXPECT_EQ(bars(), 1);
    game.advanceTo(5.0);
    EXPECT_EQ(bars(), 4);
}

// The display's rule: six characters kept before a press drops the oldest,
// counted before the press, so the x and # keys (which append 10 and 12) let
// the number grow to the left without bound.
TEST(HomeScreen, DiallingRule) {
    struct Case {
        std::string keys;
        std::string shown;
    };
    const Case cases[] = {
        {"1", "1"},
        {"1234567", "234567"},
        {"123456789", "456789"},
        {"x#", "1012"},
        {"12345x", "1234510"},
        {"12345x1", "2345101"},
        {"xxxxxxxxxx", "0101010101010"},
        {"#x#x#x#x", "21012101210"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Game game = homeGame();
        ASSERT_TRUE(game.start());
        tapPhone(game);
        game.clearTrace();
        dial(game, c.keys);
        EXPECT_EQ(text("numberLabel"), c.shown);
        EXPECT_EQ(int(game.timesStarting("effect play DialNumber.mp3 ").size()), int(c.keys.size()));
    }
}

// Pressed keys keep their pressed pictures; the call button wiggles from the
// fourth press on; an empty number does not call.
TEST(HomeScreen, KeysAndCallButton) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    tapPhone(game);
    game.clearTrace();
    game.run(tapOnDialPad(game, kCallButton));
    EXPECT_TRUE(game.lines().empty());

    dial(game, "123");
    game.run("wait 0.25");
    EXPECT_EQ(callButton()->getRotation(), 0);
    dial(game, "x");  // the fourth press: the display held three
    game.run("wait 0.25");
    EXPECT_NEAR(callButton()->getRotation(), 5, 1e-3);
    dial(game, "#");
    for (const char* pressed : {"dial_1_press.png", "dial_2_press.png", "dial_3_press.png", "dial_x_press.png",
                                "dial_#_press.png"})
        EXPECT_NE(game.runner().findSprite(std::string("TakeMomScreen_Velmora_") + pressed), nullptr) << pressed;
    EXPECT_NE(game.runner().findSprite("TakeMomScreen_Velmora_dial_4.png"), nullptr);
    // Caught at its top, the wiggle starts over upright and ends there.
    EXPECT_EQ(callButton()->getRotation(), 0);
    game.run("wait 0.5");
    EXPECT_NEAR(callButton()->getRotation(), 0, 1e-3);
}

// From the call button: ringing dots, the timer, and the switch at "00:06"
// with two sirens and no interstitial.
TEST(HomeScreen, CallCountsUpAndLeavesForTheAmbulance) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    tapPhone(game);
    dial(game, "12345x#");  // a long number rings whole
    game.clearTrace();
    game.run(tapOnDialPad(game, kCallButton));
    const double call = game.now();
    EXPECT_EQ(text("numberLabel"), "23451012....");
    EXPECT_EQ(text("callingLabel"), "Calling...");
    // The display's own picture goes; the labels on it stay.
    engine::Node* number = homeNode("numberLabel");
    EXPECT_EQ(number->getParent()->getOpacity(), 0);
    EXPECT_EQ(number->getOpacity(), 255);
    EXPECT_EQ(number->getPosition(), Vec2(250, -100));
    EXPECT_NE(game.runner().findSprite("TakeMomScreen_Velmora_cancelbutton.png"), nullptr);

    const std::string n = "23451012";
    const std::vector<std::string> shown = {n + "...", n + "..",  n + ".",   n + "..",  n + "...", n + "....",
                                            n + "...", "00:01", "00:02", "00:03", "00:04", "00:05"};
    for (size_t k = 0; k < shown.size(); ++k) {
        game.advanceTo(call + 0.5 * double(k + 1));
        EXPECT_EQ(text("numberLabel"), shown[k]) << "tick " << k;
        EXPECT_EQ(number->getPosition(), k < 7 ? Vec2(250, -100) : Vec2(170, -100)) << "tick " << k;
    }
    game.advanceTo(call + kCallEnds - kFrame);
    game.run("expect-scene TakeMom_Screen");
    game.advanceTo(call + kCallEnds);
    EXPECT_EQ(text("numberLabel"), "00:06");  // on the outgoing screen
    game.run("expect-scene Ambulance_Hospital\nwait 0.5");

    expectTimes(game.timesStarting("effect play Ring_AutoCall.mp3"), {call, call + 1.0, call + 2.5, call + 3.5});
    expectTimes(game.timesStarting("scene replace Ambulance_Hospital fade 0.5"), {call + kCallEnds});
    expectTimes(game.timesStarting("effect play Ambulance_Sound.mp3"),
                {call + kCallEnds + kFrame, call + kCallEnds + kFrame});
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_TRUE(game.has("scene destroyed TakeMom_Screen"));
}

// Taps outside their step do nothing.
TEST(HomeScreen, TapsInTheWrongStepDoNothing) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    // Her arm while she walks and while she speaks (the one holding the
    // thermometer is the second Hand_1 picture until she raises it).
    for (double t : {1.0, 5.0, 12.0}) {
        game.advanceTo(t);
        game.run("tapsprite TakeMomScreen_Hand_1.png 2");
    }
    const double tap = tapHand(game);
    // Her arm again, and the dial pad's keys while the phone is hidden.
    game.clearTrace();
    game.run("tapsprite TakeMomScreen_Hand_1.png 2\n" + tapOnDialPad(game, keyPlace('5')));
    EXPECT_TRUE(game.lines().empty());
    game.advanceTo(tap + 0.5);
    expectTimes(game.timesStarting("effect play thermomiter.mp3"), {tap + 0.5});

    // The phone while it slides in, before step 10.
    game.advanceTo(tap + 9.0);
    game.clearTrace();
    game.run(std::string("tapsprite ") + kPhone);
    EXPECT_TRUE(game.lines().empty());
    EXPECT_FLOAT_EQ(homeNode("phone")->getScale(), 0.15f);

    game.advanceTo(tap + kPhoneArrives);
    game.run(std::string("tapsprite ") + kPhone);
    EXPECT_FLOAT_EQ(homeNode("phone")->getScale(), 0.5f);
    dial(game, "7");
    game.run(tapOnDialPad(game, kCallButton));
    // The phone, the keys and the call button while it rings and counts.
    game.clearTrace();
    for (const char* wait : {"wait 0.3", "wait 2", "wait 2"}) {
        game.run(std::string(wait) + "\ntapsprite " + kPhone);
        dial(game, "12#");
        game.run(tapOnDialPad(game, kCallButton));
    }
    EXPECT_EQ(int(game.timesStarting("effect play DialNumber.mp3 ").size()), 0);
    EXPECT_EQ(int(game.timesStarting("effect play Ring_AutoCall.mp3 ").size()), 3);  // the ringing's own
    EXPECT_EQ(text("numberLabel"), "00:01");
}

// The back button and the back key in every kind of step: to the title, with
// the interstitial requested after the switch; the key without the click.
TEST(HomeScreen, BackMovesInEveryStep) {
    enum class When { Walking, Readings, Dialling, Ringing, Timer };
    for (When when : {When::Walking, When::Readings, When::Dialling, When::Ringing, When::Timer}) {
        for (bool button : {true, false}) {
            SCOPED_TRACE(std::to_string(int(when)) + (button ? " button" : " key"));
            Game game = homeGame();
            ASSERT_TRUE(game.start());
            if (when == When::Walking) {
                game.advanceTo(1.0);
            } else if (when == When::Readings) {
                game.advanceTo(tapHand(game) + 2.0);
            } else {
                tapPhone(game);
                dial(game, "5");
                if (when != When::Dialling) {
                    game.run(tapOnDialPad(game, kCallButton));
                    game.run(when == When::Ringing ? "wait 1.7" : "wait 5.2");
                }
            }
            game.clearTrace();
            game.run(button ? "tapsprite Backbutton.png" : "key back");
            std::vector<std::string> got = game.plain();
            std::vector<std::string> head = {"effect stopall"};
            if (button) head.push_back("effect play MenuOpen.mp3");
            ASSERT_GE(got.size(), head.size() + 2);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(head.size())), head);
            EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerHide", "host IntertialCall"}));
            EXPECT_EQ(got.back(), "scene replace MainMenu fade 0.5");
            game.run("wait 0.5\nexpect-scene MainMenu");
            EXPECT_TRUE(game.has("scene destroyed TakeMom_Screen"));
            EXPECT_FALSE(game.has("scene replace Ambulance_Hospital fade 0.5"));
        }
    }
}

TEST(HomeScreen, OtherKeysDoNothing) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    game.clearTrace();
    auto& events = engine::director().events();
    events.dispatchKey(true, engine::kKeyBack);  // down only
    events.dispatchKey(true, 5);
    events.dispatchKey(false, 5);
    EXPECT_TRUE(game.lines().empty());
    game.run("expect-scene TakeMom_Screen");
}

// A back move just before "00:06" wins: the call's own switch to the
// ambulance comes during the fade and is dropped before anything is built.
TEST(HomeScreen, BackMoveJustBeforeTheCallEndsWins) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button ? "button" : "key");
        Game game = homeGame();
        ASSERT_TRUE(game.start());
        tapPhone(game);
        dial(game, "3");
        game.run(tapOnDialPad(game, kCallButton));
        const double call = game.now();
        game.advanceTo(call + kCallEnds - 0.3);
        game.clearTrace();
        game.run(button ? "tapsprite Backbutton.png" : "key back");
        game.advanceTo(call + kCallEnds + 0.5);
        game.run("expect-scene MainMenu");
        expectTimes(game.timesStarting("log scene switch to Ambulance_Hospital dropped"), {call + kCallEnds});
        EXPECT_FALSE(game.has("scene replace Ambulance_Hospital fade 0.5"));
        EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerHide", "host IntertialCall"}));
    }
}

// The title's play button leads here and the story starts from the switch.
TEST(HomeScreen, FromTheTitlesPlayButton) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(0.5);
    game.clearTrace();
    game.run(tapAt({305, 200}));
    const double play = game.now();
    game.run("expect-scene TakeMom_Screen");
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    game.advanceTo(play + kFirstWalkEnds + kFrame);
    expectTimes(game.timesStarting("effect play DropSound.mp3"), {play + kFirstWalkEnds + kFrame});
    EXPECT_TRUE(game.has("scene destroyed MainMenu"));
}

// The set-up's layout at 1136 × 640, parent by parent in drawing order: the
// places and sizes every tap test rests on. The first walking step has begun.
TEST(HomeScreen, LayoutInDrawingOrder) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    engine::Node* screen = runningScreen("TakeMom_Screen");
    const engine::Color3 black{0, 0, 0}, ink{160, 1, 57};
    const Vec2 limb{0.5f, 0.95f};
    const std::string v = "TakeMomScreen_Velmora_";
    expectSprites(screen, {
        {.picture = "TakeMomScreen_Background_Home.png", .at = {568, 320}},
        {.picture = "TakeMomScreen_pop_up_1.png", .at = {290, 410}, .sx = 0, .sy = 0, .anchor = {0, 0}},
        {.picture = "SplashScreen_bed.png", .at = {775, 285}, .sx = 0.8f, .sy = 0.8f},
        {.picture = "TakeMomScreen_mom_Full.png", .at = {-50, 270}, .sx = 0.9f, .sy = 0.9f, .z = 1, .opacity = 0,
         .colour = black},
        {.picture = "SplashScreen_shoes.png", .at = {1050, 140}, .z = 10},
        {.picture = "BlackScreen.png", .at = {568, 320}, .z = 100, .visible = false, .opacity = 160},
        {.picture = v + "full_rechange_mobile.png", .at = {568, 320}, .sx = 0.15f, .sy = 0.15f, .z = 101,
         .visible = false},
        {.picture = "Backbutton.png", .at = {45, 500}, .z = 1000},
        {.picture = "Hand1.png", .at = {0, 0}, .sx = 0.65f, .sy = 0.65f, .z = 5000, .visible = false},
        {.picture = "Banner_Ads.png", .at = {568, 590}, .z = 990000},
    });
    engine::Node* mom = homeNode("mom");
    expectSprites(mom, {
        {.picture = "TakeMomScreen_Right_leg_1.png", .at = {201, 200}, .anchor = limb},
        {.picture = "TakeMomScreen_Right_leg_1.png", .at = {140, 200}, .anchor = limb, .tag = 2},
        {.picture = "TakeMomScreen_Body_Mom.png", .at = {168, 282}},
        {.picture = "TakeMomScreen_Face_2.png", .at = {168, 302}},
        {.picture = "TakeMomScreen_Open_eye.png", .at = {168, 302}},
        {.picture = "TakeMomScreen_Lip_1.png", .at = {152, 464}, .sx = 0.63f, .sy = 0.63f},
        {.picture = "TakeMomScreen_Hand_1.png", .at = {92, 346}, .anchor = limb},
        {.picture = "TakeMomScreen_Hand_1.png", .at = {223, 346}, .anchor = limb, .rotation = -4, .flipX = true},
    });
    expectSprites(mom->getChildren().back(), {
        {.picture = "TakeMomScreen_Thermometer.png", .at = {28, 15}, .sx = 0.4f, .sy = 0.4f},
        {.picture = "TakeMomScreen_Hand_1.png", .at = {16, 53}, .flipX = true},
    });
    expectSprites(game.sprite("SplashScreen_bed.png"), {
        {.picture = "Crying_Baby_Body.png", .at = {310, 120}, .sx = 0.7f, .sy = 0.7f, .anchor = {0.5f, 0},
         .opacity = 0, .colour = black},
        {.picture = "Nose_Cleanig_Body.png", .at = {305, 170}, .sx = 0.8f, .sy = 0.8f, .anchor = {0.5f, 0},
         .visible = false, .opacity = 0, .colour = black},
        {.picture = "SplashScreen_blanket.png", .at = {310, 296}},
        {.picture = "SplashScreen_bed_front.png", .at = {310, 285}},
        {.picture = "TakeMomScreen_Thermometer.png", .at = {355, 275}, .sx = 0.65f, .sy = 0.65f, .rotation = 35,
         .z = 10, .visible = false},
    });

    std::vector<SpriteRow> phone = {{.picture = v + "dialpad_screen.png", .at = {320, 568}}};
    for (int k = 0; k < 24; ++k)
        phone.push_back({.picture = v + "bottompanel_off_light.png",
                         .at = {k < 11 ? 62.0f : 583.0f, 160.0f + 61 * float(k % 11)}, .z = 5});
    for (int k = 4; k >= 1; --k)
        phone.push_back({.picture = v + "singnle_" + std::to_string(k) + ".png", .at = {120, 815}, .z = 10,
                         .tag = k == 4});
    phone.push_back({.picture = v + "battery.png", .at = {525, 820}, .z = 10});
    for (int k = 4; k >= 1; --k)
        phone.push_back({.picture = v + "battery_signal_" + std::to_string(k) + ".png", .at = {525, 820}, .z = 10,
                         .tag = k == 4});
    expectSprites(homeNode("phone"), phone);

    std::vector<SpriteRow> pad = {{.picture = v + "phone_dial_screeen.png", .at = {320, 730}}};
    const char* keys[12] = {"dial_1", "dial_2", "dial_3", "dial_4", "dial_5",  "dial_6",
                            "dial_7", "dial_8", "dial_9", "button2", "dial_0", "button1"};
    const int tags[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 12};
    for (int k = 0; k < 12; ++k)
        pad.push_back({.picture = v + keys[k] + ".png",
                       .at = {180.0f + 140 * float(k % 3), 600.0f - 100 * float(k / 3)}, .tag = tags[k]});
    pad.push_back({.picture = v + "phone_call.png", .at = {320, 175}});
    expectSprites(game.sprite(v + "dialpad_screen.png"), pad);

    struct LabelRow {
        const char* name;
        std::string text;
        const char* font;
        float size;
        Vec2 at, anchor;
        engine::Color3 colour;
        int z;
    };
    const LabelRow labels[] = {
        {"popUpLabel", "Oh, my baby is crying, so i have to\ngo their and check her.", "arial.ttf", 18, {155, 63},
         {0.5f, 0.5f}, black, 10},
        {"thermometerLabel", "10.0", "Arial Bold.ttf", 15, {137, 18}, {0.5f, 0.5f}, black, 10},
        {"hourLabel", "12:", "Arial Bold.ttf", 25, {304, 820}, {0.5f, 0.5f}, ink, 10},
        {"minuteLabel", "00", "Arial Bold.ttf", 25, {336, 820}, {0.5f, 0.5f}, ink, 10},
        {"numberLabel", "", "Arial Bold.ttf", 55, {385, 60}, {1, 0.5f}, ink, 10},
    };
    for (const LabelRow& r : labels) {
        SCOPED_TRACE(r.name);
        auto* l = dynamic_cast<engine::Label*>(homeNode(r.name));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getString(), r.text);
        EXPECT_EQ(l->getFont(), r.font);
        EXPECT_FLOAT_EQ(l->getFontSize(), r.size);
        EXPECT_EQ(l->getPosition(), r.at);
        EXPECT_EQ(l->getAnchorPoint(), r.anchor);
        EXPECT_TRUE(l->getTextColor() == r.colour);
        EXPECT_EQ(l->getLocalZOrder(), r.z);
        EXPECT_EQ(l->getAlignment(), engine::TextAlign::Center);
    }
    EXPECT_EQ(homeNode("numberLabel")->getParent(), game.sprite(v + "phone_dial_screeen.png"));
}

// The baby's closed-eye sprites in the home form of the crying loop, and what
// the tap on the hand does to them and to her arm: the eyes open halfway where
// they are and keep the visibility the loop gave them; the arm comes down.
TEST(HomeScreen, TheTapOnHerHand) {
    Game game = homeGame();
    ASSERT_TRUE(game.start());
    engine::Node* figure = game.sprite("Crying_Baby_Body.png");
    auto eye = [&](int right) { return figure->getChildren()[size_t(6 + right)]; };
    auto expectEyes = [&](const char* picture, Vec2 left, Vec2 right, bool shown) {
        for (int r : {0, 1}) {
            SCOPED_TRACE(r ? "right" : "left");
            auto* s = dynamic_cast<engine::Sprite*>(eye(r));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->getPicture(), picture);
            EXPECT_EQ(s->getPosition(), r ? right : left);
            EXPECT_EQ(s->isVisible(), shown);
            EXPECT_EQ(s->isFlippedX(), r == 1);
        }
    };
    const char* shut = "Crying_Baby_Full_colse_eye.png";
    const char* half = "Crying_Baby_Half_open_eye.png";
    expectEyes(shut, {106, 327}, {195, 329}, false);  // link 1 hid them
    game.advanceTo(0.5);
    expectEyes(shut, {106, 327}, {195, 329}, true);  // link 2 shuts them in the home form

    // Raised, for the hint at her hand (link 3 has just shut the eyes again).
    game.advanceTo(16.0);
    engine::Sprite* arm = game.sprite("TakeMomScreen_Hand_2.png");
    ASSERT_NE(arm, nullptr);
    EXPECT_FALSE(arm->isFlippedX());
    EXPECT_FLOAT_EQ(arm->getRotation(), 4);
    EXPECT_EQ(arm->getAnchorPoint(), Vec2(0.15f, 0.15f));
    EXPECT_EQ(arm->getPosition(), Vec2(224, 334));
    engine::Node* inHand = arm->getChildren()[0];
    EXPECT_EQ(inHand->getPosition(), Vec2(85, 77));
    EXPECT_FLOAT_EQ(inHand->getRotation(), 30);
    EXPECT_FALSE(arm->getChildren()[1]->isVisible());  // the holding fingers

    game.run("tapsprite TakeMomScreen_Hand_2.png");
    expectEyes(half, {106, 333}, {195, 333}, true);
    EXPECT_EQ(arm->getPicture(), "TakeMomScreen_Hand_1.png");
    EXPECT_TRUE(arm->isFlippedX());
    EXPECT_FLOAT_EQ(arm->getRotation(), -4);
    EXPECT_EQ(arm->getAnchorPoint(), Vec2(0.5f, 0.95f));
    EXPECT_EQ(arm->getPosition(), Vec2(223, 346));
    EXPECT_FALSE(inHand->isVisible());
    game.advanceTo(20.0);
    expectEyes(half, {106, 333}, {195, 333}, true);  // the loop has ended
}

// From the back move's request to the end of its fade no tap or key reaches
// either screen: a second tap on the back button in the same moment, and a
// tap and the back key during the fade, change nothing in the trace.
TEST(HomeScreen, NoInputDuringTheFade) {
    auto leave = [](const std::string& now, const std::string& later) {
        Game game = homeGame();
        EXPECT_TRUE(game.start());
        game.advanceTo(1.0);
        game.clearTrace();
        game.run(tapOn(game.sprite("Backbutton.png")) + "\n" + now + "wait 0.2\n" + later +
                 "wait 0.3\nexpect-scene MainMenu");
        return game.plain();
    };
    const std::vector<std::string> once = leave("", "");
    EXPECT_EQ(std::count(once.begin(), once.end(), "host IntertialCall"), 1);
    const std::string again = tapAt({45, 500}) + "\n";
    EXPECT_EQ(leave(again, again + "key back\n"), once);
}
