// The eye screen driven headless: lamps on, eye openers on, the tissue, the
// drops and the laser, eye openers off, lamps off, the next button and the
// kitchen; the gaze, the praise cycle, the back moves, and touches in the
// wrong step.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Vec2;

namespace {

constexpr double kSlideIn = 0.65;         // eye openers to the edges of the eyes
constexpr double kOpening = 1.3;          // openers on, eyes wide: step 6
constexpr double kToolsIn = 0.65;         // trolley and tray
constexpr double kDrops = 3.55;           // one eye's drops, listener off
constexpr double kBurn = 1.8;             // one speck, listener off
constexpr double kToolsOut = 0.45;        // then the hint at the openers
constexpr double kClosing = 0.65 + 0.45;  // openers off: step 10

// Where the finger rubs each tear, and holds the drops over each eye
// (the bottle's tip is 25 above the finger).
const Vec2 kTear[2] = {{476, 148}, {639, 148}};
const Vec2 kEyeDrop[2] = {{476, 163}, {639, 163}};

// Down, one move and up at one point: the tool in hand jumps there.
std::string press(Vec2 p) { return "down " + xy(p, 6) + "\nmove " + xy(p, 6) + "\nup " + xy(p, 6); }
// A finger held at p for n frames, one move a frame.
std::string rub(Vec2 p, int frames) {
    return "drag " + xy(p, 6) + " " + xy(p, 6) + " " + std::to_string(frames / 60.0);
}

engine::Node* screen() { return runningScreen("EyeScreen"); }
engine::Node* named(const std::string& name) { return screen()->getChildByName(name); }

std::vector<engine::ParticleSystem*> particles() { return particlesIn(screen()); }

// The eye screen from its set-up, driven step by step.
struct EyeRun {
    Game game;
    explicit EyeRun(uint32_t seed = 0) : game(Game::startingAt("EyeScreen", seed)) {}
    explicit EyeRun(RunnerOptions options) : game(options) {}

    void expectTimesOf(const std::string& prefix, const std::vector<double>& want) const {
        SCOPED_TRACE(prefix);
        expectTimes(game.timesStarting(prefix), want);
    }

    engine::Sprite* eye(int side) { return game.sprite("Eye_Screen_big_eye_left_1.png", side == 0 ? 1 : 3); }
    engine::Node* eyePart(int side, const std::string& picture, int n = 1) {
        const std::vector<engine::Sprite*> parts = spritesShowing(eye(side), picture);
        return size_t(n) <= parts.size() ? parts[size_t(n - 1)] : nullptr;
    }
    engine::Node* pupil(int side) { return eyePart(side, "Eye_Screen_big_eye_left_eye.png"); }
    engine::Node* tear(int side) { return eyePart(side, "Eye_Screen_cryingdrop.png"); }
    engine::Node* redPatch(int side) { return eyePart(side, "Eye_Screen_big_eye_left_1_red.png"); }
    engine::Node* speck(int k) {
        static const char* pictures[3] = {"Eye_Screen_dirt1.png", "Eye_Screen_dirt2.png", "Eye_Screen_dirt3.png"};
        return eyePart(k / 3, pictures[k % 3]);
    }
    // A finger whose beam (125, 80) further on in the eye lands on speck k,
    // wherever its drift has taken it.
    Vec2 laserFinger(int k) {
        static const Vec2 start[3] = {{10, 46}, {48, 19}, {80, 43}};
        const Vec2 s = start[k % 3];
        return eye(k / 3)->convertToWorldSpace({s.x + 5 - 125, s.y + 5 - 80});
    }

    void waitUntil(double t) { game.runner().advance(t - game.now()); }
    void wait(double s) { game.runner().advance(s); }

    void start() { ASSERT_TRUE(game.start()); }
    void lampsOn() { game.run("tapsprite Eye_Screen_Switch_Off.png 1\ntapsprite Eye_Screen_Switch_Off.png 1"); }
    void openersOn() {
        wait(kSlideIn);
        game.run("tapsprite Eye_Screen_eyetool_1.png 1");
        wait(kOpening + kToolsIn);
    }
    void wipeTears() {
        game.run("tapsprite Eye_Screen_tissuepaper.png 2");
        for (int side = 0; side < 2; ++side) game.run(rub(kTear[side], 240));
    }
    void dropEyes() {
        game.run("tapsprite Eye_Screen_eyedrop_bottle.png 2");
        for (int side = 0; side < 2; ++side) {
            game.run(press(kEyeDrop[side]));
            wait(kDrops);
        }
    }
    void burnDirt() {
        game.run("tapsprite Eye_Screen_lasertool.png");
        for (int k = 0; k < 6; ++k) {
            game.run(press(laserFinger(k)));
            wait(kBurn);
        }
    }
    void openersOff() {
        wait(kToolsOut);
        game.run("tapsprite Eye_Screen_eyetool1.png 3");
        wait(kClosing);
    }
    void lampsOff() { game.run("tapsprite Eye_Screen_Switch_On.png 1\ntapsprite Eye_Screen_Switch_On.png 1"); }
    void toStep6() {
        start();
        lampsOn();
        openersOn();
    }
    void toStep12() {
        toStep6();
        wipeTears();
        dropEyes();
        burnDirt();
        openersOff();
        lampsOff();
    }
};

// Where the hint hand is now.
Vec2 hand() { return named("handHint")->getPosition(); }

}  // namespace

TEST(EyeScreen, SetUpAsksForBannerAndInterstitialAndPointsAtLampOne) {
    EyeRun run;
    run.start();
    Game& game = run.game;
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
    std::vector<std::string> got = run.game.plain();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(got.end() - 3, got.end()),
              (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall", "scene run EyeScreen"}));
    EXPECT_FALSE(run.game.sprite("nextbutton.png")->isVisible());
    EXPECT_EQ(hand(), Vec2(260, 325));  // lamp 1 + (40, 40)
    run.wait(0.4);
    EXPECT_EQ(hand(), Vec2(260, 285));
    EXPECT_TRUE(named("handHint")->isVisible());
    // The room is dimmed for good.
    EXPECT_EQ(run.game.sprite("BlackScreen.png")->getOpacity(), 120);
}

// The whole treatment from the set-up: every step's sounds, hints, ticks and
// bursts, then the next button and the kitchen.
TEST(EyeScreen, WholeTreatment) {
    EyeRun run;
    run.start();
    Game& game = run.game;

    // Lamps: switch 1 moves the hint to lamp 2, switch 2 brings the openers.
    game.clearTrace();
    game.run("tapsprite Eye_Screen_Switch_Off.png 1");
    EXPECT_EQ(run.game.sprite("Eye_Screen_bulob_light.png", 1)->getPosition(), Vec2(220, 285));
    EXPECT_EQ(hand(), Vec2(913 + 40, 302 + 40));
    game.run("tapsprite Eye_Screen_Switch_Off.png 1");
    EXPECT_EQ(run.game.sprite("Eye_Screen_bulob_light.png", 2)->getPosition(), Vec2(913, 302));
    EXPECT_TRUE(run.game.sprite("Eye_Screen_bulob_light.png", 2)->isFlippedX());
    EXPECT_FALSE(named("handHint")->isVisible());
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play button_release.mp3", "effect play button_release.mp3"}));
    EXPECT_EQ(run.game.sprite("Eye_Screen_eyetool_1.png", 4)->getPosition(), Vec2(1386, 105));
    run.wait(kSlideIn);
    EXPECT_EQ(run.game.sprite("Eye_Screen_eyetool_1.png", 1)->getPosition(), Vec2(-40, 305));
    EXPECT_EQ(run.game.sprite("Eye_Screen_eyetool_1.png", 4)->getPosition(), Vec2(1176, 105));
    EXPECT_EQ(hand(), Vec2(240, 245));  // opener 1 + (280, -60)

    // Openers on: the eyes open wide and cry, then the tools come in.
    game.clearTrace();
    game.run("tapsprite Eye_Screen_eyetool_1.png 3");
    const double opened = game.now();
    EXPECT_FALSE(named("handHint")->isVisible());
    run.wait(kOpening);
    EXPECT_FLOAT_EQ(run.eye(1)->getScale(), 1.1f);
    EXPECT_TRUE(run.tear(0)->isVisible() && run.tear(1)->isVisible());
    run.wait(kToolsIn);
    EXPECT_EQ(run.game.sprite("Eye_Screen_eyetool1.png", 1)->getPosition(), Vec2(243, 313));
    EXPECT_EQ(run.game.sprite("Eye_Screen_eyetool1.png", 4)->getPosition(), Vec2(880, 50));
    EXPECT_EQ(named("trolley")->getPosition(), Vec2(135, 65));
    EXPECT_EQ(named("tray")->getPosition(), Vec2(1015, 45));
    EXPECT_EQ(hand(), Vec2(285, 115));  // trolley + (150, 50)
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play tap.mp3", "effect play Baby_Crying_Heavy_1_1.mp3"}));
    run.expectTimesOf("effect play Baby_Crying_Heavy_1_1.mp3", {opened + kOpening});

    // The tissue: each tear takes 235 rubs, with the wipe sound while rubbing.
    game.clearTrace();
    game.run("tapsprite Eye_Screen_tissuepaper.png 2");
    game.run(rub(kTear[0], 240));
    ASSERT_EQ(particles().size(), 1u);
    EXPECT_EQ(particles()[0]->getPosition(), Vec2(485, 180));
    EXPECT_EQ(particles()[0]->getLocalZOrder(), 50);
    game.run(rub(kTear[1], 240));
    EXPECT_FALSE(run.tear(0)->isVisible() || run.tear(1)->isVisible());
    const int praise = firstPraise(0);
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{
                               "effect play tap.mp3", "effect play Mask.mp3 loop",
                               std::string("effect play ") + kPraise[praise - 1], "effect play positive_ding_1.mp3",
                               "effect stop",  // the finger left the wiped tear
                               "effect play Mask.mp3 loop", std::string("effect play ") + kPraise[praise % 13],
                               "effect play positive_ding_1.mp3",
                               "effect stop",  // both wiped
                           }));
    EXPECT_TRUE(run.game.sprite("kitchen_playarea_Done.png", 2)->isVisible());  // the tissue tick
    ASSERT_EQ(particles().size(), 1u);  // each burst lasts 3 s
    EXPECT_EQ(particles()[0]->getPosition(), Vec2(635, 180));
    run.wait(1.0);
    EXPECT_FALSE(named("tissue")->isVisible());
    EXPECT_EQ(named("tissue")->getPosition(), Vec2(1500, 200));

    // The drops, one eye at a time, with the listener off meanwhile.
    game.clearTrace();
    run.dropEyes();
    EXPECT_FALSE(run.redPatch(0)->isVisible() || run.redPatch(1)->isVisible());
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{
                               "effect play tap.mp3", "effect play popup_show.mp3", "effect play popup_show.mp3",
                               "effect play popup_show.mp3", "effect play positive_ding_1.mp3",
                               "effect play popup_show.mp3", "effect play popup_show.mp3",
                               "effect play popup_show.mp3", "effect play positive_ding_1.mp3"}));
    EXPECT_FALSE(named("dropBottle")->isVisible());
    EXPECT_GT(named("dropBottle")->getPosition().x, 10000);
    EXPECT_TRUE(run.game.sprite("kitchen_playarea_Done.png", 3)->isVisible());  // the drops tick
    EXPECT_EQ(run.game.sprite("Eye_Screen_eyedrop_bottle.png", 1)->getColor(), (engine::Color3{128, 128, 128}));
    ASSERT_EQ(particles().size(), 1u);  // each burst lasts 3 s
    EXPECT_EQ(particles()[0]->getPosition(), Vec2(635, 180));

    // The laser: six specks, each with its two voices.
    game.clearTrace();
    run.burnDirt();
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(run.speck(k)->isVisible()) << k;
    const std::vector<std::string> voices = {"1", "1", "2", "2", "3", "3", "4", "1", "5", "2", "3", "2"};
    std::vector<std::string> want = {"effect play tap.mp3"};
    for (int k = 0; k < 6; ++k) {
        want.push_back("effect play Jums_Voice_" + voices[2 * k] + ".mp3");
        want.push_back("effect play Jums_Voice_" + voices[2 * k + 1] + ".mp3");
        want.push_back("effect play positive_ding_1.mp3");
    }
    EXPECT_EQ(run.game.plain(), want);
    EXPECT_FALSE(named("laser")->isVisible());
    EXPECT_TRUE(run.game.sprite("kitchen_playarea_Done.png", 1)->isVisible());  // the laser tick
    EXPECT_EQ(particles().back()->getPosition(), Vec2(623, 210));

    // All clean: the tools leave and the hand points at opener 3.
    run.wait(kToolsOut);
    EXPECT_EQ(hand(), Vec2(740, 253));

    // Openers off: she cries again and her eyes half close.
    game.clearTrace();
    game.run("tapsprite Eye_Screen_eyetool1.png 3");
    run.wait(kClosing);
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play tap.mp3", "effect play Baby_Crying_Heavy_1_1.mp3"}));
    EXPECT_FALSE(named("trolley")->isVisible() || named("tray")->isVisible());
    EXPECT_TRUE(run.game.sprite("Eye_Screen_halfeye_1.png")->isVisible());
    EXPECT_FLOAT_EQ(run.eye(0)->getScale(), 0.78f);
    EXPECT_EQ(hand(), Vec2(260, 325));

    // Lamps off: the next button pulses and she smiles.
    game.clearTrace();
    run.lampsOff();
    EXPECT_EQ(run.game.sprite("Eye_Screen_bulb.png", 2)->getPosition(), Vec2(913, 302));
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play button_release.mp3", "effect play button_release.mp3",
                                                     "effect play cheer_star.mp3"}));
    EXPECT_NE(run.game.sprite("Eye_Screen_sad_1.png"), nullptr);
    EXPECT_FALSE(named("handHint")->isVisible());
    run.wait(0.35);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(run.game.sprite("Eye_Screen_eyetool_1.png", i)->isVisible()) << i;
    EXPECT_TRUE(run.game.sprite("nextbutton.png")->isVisible());
    EXPECT_FLOAT_EQ(run.game.sprite("nextbutton.png")->getScale(), 0.85f);

    // Next: the three drink keys are reset and the kitchen opens.
    auto& settings = engine::director().settings();
    settings.setInt("JuiceYes", 1);
    settings.setInt("SyrupYes", 1);
    game.clearTrace();
    game.run("tapsprite nextbutton.png");
    const std::vector<std::string> head = {"effect stopall", "effect play MenuOpen.mp3", "settings set JuiceYes 0",
                                           "settings set MilkYes 0", "settings set SyrupYes 0"};
    const std::vector<std::string> got = run.game.plain();
    ASSERT_GE(got.size(), head.size() + 1);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 5), head);
    if (SceneManager::lookup("Baby_Drink_Screen") == SceneManager::Lookup::NotBuiltYet)
        EXPECT_EQ(got.back(), "log scene Baby_Drink_Screen not built yet");
    else
        EXPECT_EQ(got.back(), "scene replace Baby_Drink_Screen fade 0.5");
    EXPECT_EQ(game.count("host IntertialCall"), 0);  // no interstitial on the way forward
    EXPECT_EQ(settings.getInt("JuiceYes"), 0);
}

// The praise index starts where the seed puts it (1..10) and the two tears
// take two clips in turn; the same seed replays the same run.
TEST(EyeScreen, PraiseCycleFromSeededStart) {
    for (uint32_t seed : {0u, 1u, 2u, 3u, 5u, 8u}) {
        SCOPED_TRACE(seed);
        const int v = firstPraise(seed);
        std::vector<std::string> first;
        for (int round = 0; round < 2; ++round) {
            EyeRun run(seed);
            run.toStep6();
            run.wipeTears();
            std::vector<std::string> praise;
            for (const std::string& line : run.game.plain())
                if (std::find_if(std::begin(kPraise), std::end(kPraise), [&](const char* clip) {
                        return line == std::string("effect play ") + clip;
                    }) != std::end(kPraise))
                    praise.push_back(line);
            EXPECT_EQ(praise, (std::vector<std::string>{std::string("effect play ") + kPraise[v - 1],
                                                        std::string("effect play ") + kPraise[v % 13]}));
            if (round == 0) first = run.game.plain();
            else EXPECT_EQ(run.game.plain(), first);
        }
    }
}

// Switch 2 first ends the lamp step at once: lamp 1 stays dark, and at the
// end only switch 2 answers. Switch 1 on and then off moves the hint to lamp 2.
TEST(EyeScreen, LampSwitches) {
    {
        SCOPED_TRACE("switch 2 only");
        EyeRun run;
        run.start();
        run.game.run("tapsprite Eye_Screen_Switch_Off.png 2");
        EXPECT_EQ(run.game.sprite("Eye_Screen_bulb.png", 1)->getPosition(), Vec2(220, 285));  // lamp 1, unlit
        run.openersOn();
        run.wipeTears();
        run.dropEyes();
        run.burnDirt();
        run.openersOff();
        run.game.clearTrace();
        run.game.run("tapsprite Eye_Screen_Switch_Off.png 1");  // switch 1, never on
        EXPECT_TRUE(run.game.lines().empty());
        EXPECT_EQ(hand(), Vec2(260, 325));
        run.game.run("tapsprite Eye_Screen_Switch_On.png 1");  // switch 2
        EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play button_release.mp3", "effect play cheer_star.mp3"}));
        EXPECT_EQ(run.game.sprite("Eye_Screen_bulb.png", 2)->getPosition(), Vec2(913, 302));
    }
    {
        SCOPED_TRACE("switch 1 twice, on and off");
        EyeRun run;
        run.start();
        run.game.run("tapsprite Eye_Screen_Switch_Off.png 1");
        run.game.clearTrace();
        run.game.run("tapsprite Eye_Screen_Switch_On.png 1");  // already on: nothing
        EXPECT_TRUE(run.game.lines().empty());
        run.game.run("tapsprite Eye_Screen_Switch_Off.png 1");  // switch 2
        run.openersOn();
        run.wipeTears();
        run.dropEyes();
        run.burnDirt();
        run.openersOff();
        run.game.clearTrace();
        run.game.run("tapsprite Eye_Screen_Switch_On.png 1");  // switch 1 off
        EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play button_release.mp3"}));
        EXPECT_EQ(run.game.sprite("Eye_Screen_bulb.png", 1)->getPosition(), Vec2(220, 285));
        EXPECT_EQ(hand(), Vec2(953, 342));  // lamp 2 + (40, 40)
        run.game.clearTrace();
        run.game.run("tapsprite Eye_Screen_Switch_Off.png 1");  // switch 1 again: nothing
        EXPECT_TRUE(run.game.lines().empty());
        EXPECT_FALSE(run.game.sprite("nextbutton.png")->isVisible());
        run.game.run("tapsprite Eye_Screen_Switch_On.png 1");  // switch 2 off: the end
        EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play button_release.mp3", "effect play cheer_star.mp3"}));
    }
}

// Taps and drags meant for other steps do nothing, and a hidden next button
// does not answer.
TEST(EyeScreen, TouchesInTheWrongStepDoNothing) {
    // Where the tools wait (parked tools are out of a finger's reach).
    const std::vector<std::string> tools = {"tap 935 125",          "tap 1060 170",           "tap 95 60",
                                            "drag 935 125 476 148", "drag 1060 170 476 163", "drag 95 60 300 100",
                                            "tap 1091 500"};
    const std::vector<std::string> openers = {
        "tapsprite Eye_Screen_eyetool_1.png 1", "tapsprite Eye_Screen_eyetool_1.png 4",
        "tapsprite Eye_Screen_eyetool1.png 1", "tapsprite Eye_Screen_eyetool1.png 4"};
    const std::vector<std::string> switches = {"tapsprite Eye_Screen_Switch_On.png 1",
                                               "tapsprite Eye_Screen_Switch_On.png 2"};
    auto quiet = [](EyeRun& run, const std::vector<std::string>& touches) {
        for (const std::string& t : touches) {
            run.game.clearTrace();
            if (run.game.status(t) == 2) continue;  // no such sprite in this step
            EXPECT_TRUE(run.game.lines().empty()) << t << ": " << ::testing::PrintToString(run.game.plain());
        }
    };
    EyeRun run;
    run.start();
    {
        SCOPED_TRACE("step 2");
        quiet(run, tools);
        quiet(run, openers);
        EXPECT_FALSE(named("tissue")->isVisible() || named("laser")->isVisible());
    }
    run.lampsOn();
    {
        SCOPED_TRACE("step 4");  // the openers' boxes cover the tools' places now
        quiet(run, switches);
        quiet(run, {"tap 1091 500"});
    }
    run.openersOn();
    {
        SCOPED_TRACE("step 6");
        quiet(run, switches);
        quiet(run, openers);
    }
    run.wipeTears();
    run.dropEyes();
    run.burnDirt();
    run.openersOff();
    {
        SCOPED_TRACE("step 10");
        quiet(run, tools);
        quiet(run, openers);
    }
    run.lampsOff();
    {
        SCOPED_TRACE("step 12");
        quiet(run, switches);
        quiet(run, openers);
        quiet(run, std::vector<std::string>(tools.begin(), tools.end() - 1));
    }
}

// A tear takes 235 rubs; rubs elsewhere and lifting the finger keep the
// progress; the wipe sound runs only while the tissue rubs a tear.
TEST(EyeScreen, TissueRubsEachTear235Times) {
    EyeRun run;
    run.toStep6();
    Game& game = run.game;
    game.run("tap 935 125");
    EXPECT_TRUE(named("tissue")->isVisible());
    EXPECT_FALSE(run.game.sprite("Eye_Screen_tissuepaper.png", 1)->isVisible());  // the tray's
    game.clearTrace();
    game.run(rub(kTear[1], 200));  // the right one first
    EXPECT_EQ(run.tear(1)->getOpacity(), 55);
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play Mask.mp3 loop", "effect stop"}));  // lifted
    game.clearTrace();
    game.run("drag 639 300 639 300 0.5");  // above the tear
    EXPECT_TRUE(game.lines().empty());
    game.run(rub(kTear[1], 34));
    EXPECT_EQ(run.tear(1)->getOpacity(), 21);
    EXPECT_TRUE(run.tear(1)->isVisible());
    game.clearTrace();
    game.run("down " + xy(kTear[1], 6) + "\nmove " + xy(kTear[1], 6));
    EXPECT_FALSE(run.tear(1)->isVisible());
    EXPECT_EQ(run.tear(1)->getOpacity(), 0);
    std::vector<std::string> got = run.game.plain();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "effect play Mask.mp3 loop");
    EXPECT_EQ(got[2], "effect play positive_ding_1.mp3");
    // The wiped tear takes no more rubs; sliding on to the other one wipes it.
    game.clearTrace();
    game.run("move " + xy(kTear[1], 6) + "\nmove 560 300");
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect stop"}));
    EXPECT_EQ(int(run.tear(0)->getOpacity()), 255);
    for (int i = 0; i < 235; ++i) game.run("move " + xy(kTear[0], 6));
    EXPECT_FALSE(run.tear(0)->isVisible());
    EXPECT_EQ(named("tissue")->getTag(), 2);
    // Put away: it cannot be taken again.
    run.wait(1.0);
    game.clearTrace();
    game.run("up " + xy(kTear[0], 6) + "\ntap 935 125\ntap 1500 200");
    EXPECT_TRUE(game.lines().empty());
}

// A tool in step 5, before the trolley and tray arrive: the tissue can be
// taken, but while the tears have not shown yet there is nothing to wipe, and
// the tissue is not put away for it.
TEST(EyeScreen, ToolsTakenWhileTheEyesOpen) {
    EyeRun run;
    run.start();
    run.lampsOn();
    run.wait(kSlideIn);
    Game& game = run.game;
    game.run("tapsprite Eye_Screen_eyetool_1.png 1\nwait 0.2");
    game.clearTrace();
    game.run("tap 935 125");
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play tap.mp3"}));
    game.run(rub(kTear[0], 30));
    // The tears have not shown yet: the rubs wipe nothing and make no sound.
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play tap.mp3"}));
    EXPECT_EQ(int(run.tear(0)->getOpacity()), 255);
    EXPECT_FALSE(run.tear(0)->isVisible());
    EXPECT_EQ(named("tissue")->getTag(), 1);
    EXPECT_FALSE(run.game.sprite("kitchen_playarea_Done.png", 2)->isVisible());
    run.wait(kOpening + kToolsIn);
    // Held all along: the tray's arrival shows the ring at the left tear.
    EXPECT_EQ(run.game.sprite("Hosp_BasicScreen_round_indicator.png")->getPosition(), Vec2(210, 130));
    game.run(rub(kTear[0], 240));
    game.run(rub(kTear[1], 240));
    EXPECT_FALSE(run.tear(0)->isVisible() || run.tear(1)->isVisible());
    EXPECT_TRUE(run.game.sprite("kitchen_playarea_Done.png", 2)->isVisible());
    EXPECT_EQ(named("tissue")->getTag(), 2);
}

// Drops: the bottle dragged from the tray passes the right eye first; the
// listener is off while the drops fall; a treated eye takes no more drops;
// the bottle's turn from the first eye does not carry into the second.
TEST(EyeScreen, EyeDrops) {
    EyeRun run;
    run.toStep6();
    Game& game = run.game;
    game.clearTrace();
    game.run("tap 1060 170");
    EXPECT_EQ(hand(), Vec2(560, 185));  // the left eye first
    EXPECT_EQ(run.game.sprite("Hosp_BasicScreen_round_indicator.png")->getPosition(), Vec2(215, 285));
    const double start = game.now();
    game.run("drag 1060 170 476 163");
    const double first = start + 20 * kFrame;  // the 20th move of 30 reaches the right eye
    EXPECT_EQ(run.redPatch(1)->getTag(), 2);
    EXPECT_EQ(run.redPatch(0)->getTag(), 1);
    EXPECT_EQ(named("dropBottle")->getPosition(), Vec2(755, 285));
    EXPECT_FLOAT_EQ(named("dropBottle")->getRotation(), -90);
    EXPECT_FALSE(named("handHint")->isVisible());
    EXPECT_EQ(run.pupil(0)->getPosition(), Vec2(54, 46));
    run.waitUntil(first + kDrops - kFrame);
    game.run("tapsprite Backbutton.png\n" + press(kEyeDrop[0]));  // nothing gets through
    EXPECT_FALSE(game.has("effect play MenuOpen.mp3"));
    EXPECT_EQ(run.redPatch(0)->getTag(), 1);
    run.waitUntil(first + kDrops);
    EXPECT_FALSE(run.redPatch(1)->isVisible());
    EXPECT_EQ(hand(), Vec2(560, 185));
    run.expectTimesOf("effect play popup_show.mp3", {first + 0.7, first + 2.1, first + 3.5});
    run.expectTimesOf("effect play positive_ding_1.mp3", {first + kDrops});
    game.clearTrace();
    game.run(press(kEyeDrop[1]));  // treated already
    EXPECT_TRUE(game.lines().empty());
    game.run(press(kEyeDrop[0]));
    const double second = game.now();
    EXPECT_EQ(named("dropBottle")->getPosition(), Vec2(570, 285));
    run.waitUntil(first + 4.2 + 0.15 + kFrame);
    EXPECT_FLOAT_EQ(named("dropBottle")->getRotation(), -90);
    run.waitUntil(second + kDrops);
    EXPECT_FALSE(named("dropBottle")->isVisible());
    EXPECT_FALSE(run.game.sprite("Hosp_BasicScreen_round_indicator.png")->isVisible());
    EXPECT_TRUE(run.game.sprite("kitchen_playarea_Done.png", 3)->isVisible());
    EXPECT_EQ(particles().back()->getPosition(), Vec2(485, 180));
}

// Another tool can be taken while one is held; the tissue is left where it was
// dragged and answers there again only once no tool is held. Done last, the
// tissue ends the treatment: the tools leave and the hand points at opener 3.
TEST(EyeScreen, ToolsSwappedAndTheTissueLast) {
    EyeRun run;
    run.toStep6();
    Game& game = run.game;
    const Vec2 leftAt{300, 400};
    game.run("tap 935 125\ndrag 935 125 300 400 0.2");
    run.burnDirt();  // taken from the hand that holds the tissue
    EXPECT_TRUE(named("tissue")->isVisible());
    EXPECT_EQ(named("tissue")->getPosition(), leftAt);
    game.run("tap 1060 170");  // the drops, whatever is held
    game.clearTrace();
    game.run(tapAt(leftAt));
    EXPECT_TRUE(game.lines().empty());  // the drops are in hand
    for (int side = 0; side < 2; ++side) {
        game.run(press(kEyeDrop[side]));
        run.wait(kDrops);
    }
    EXPECT_EQ(named("trolley")->getPosition(), Vec2(135, 65));  // the tears are still there
    game.clearTrace();
    game.run(tapAt(leftAt));
    EXPECT_EQ(run.game.plain(), (std::vector<std::string>{"effect play tap.mp3"}));
    EXPECT_EQ(run.game.sprite("Hosp_BasicScreen_round_indicator.png")->getPosition(), Vec2(210, 130));
    for (int side = 0; side < 2; ++side) game.run(rub(kTear[side], 240));
    const double done = game.timesOfPlain("effect play positive_ding_1.mp3").back();  // the second tear wiped
    EXPECT_TRUE(run.game.sprite("kitchen_playarea_Done.png", 2)->isVisible());
    run.waitUntil(due(done, kToolsOut));
    EXPECT_TRUE(named("handHint")->isVisible());
    EXPECT_FLOAT_EQ(hand().x, 740);  // opener 3 - 140, between 60 and 20 below it
    EXPECT_GE(hand().y, 253);
    EXPECT_LT(hand().y, 293);
    run.waitUntil(done + 0.65);
    EXPECT_FALSE(named("trolley")->isVisible() || named("tray")->isVisible());
    game.run("tapsprite Eye_Screen_eyetool1.png 1");
    EXPECT_EQ(game.countPlain("effect play tap.mp3"), 2);
}

// The laser: left specks first, then the right; each burn locks the touches
// for 1.8 s; a beam over a burnt speck does nothing.
TEST(EyeScreen, LaserBurnsTheSixSpecks) {
    EyeRun run;
    run.toStep6();
    Game& game = run.game;
    game.run("tap 95 60");
    EXPECT_TRUE(named("laser")->isVisible());
    EXPECT_EQ(hand(), Vec2(540, 180));
    const Vec2 bursts[6] = {{414, 217}, {436, 196}, {465, 215}, {569, 214}, {592, 195}, {623, 210}};
    const Vec2 firing[6] = {{314, 97}, {336, 76}, {365, 95}, {469, 94}, {492, 75}, {523, 90}};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        game.clearTrace();
        game.run(press(run.laserFinger(k)));
        const double burn = game.now();
        EXPECT_EQ(named("laser")->getPosition(), firing[k]);
        EXPECT_EQ(run.speck(k)->getTag(), 2);
        game.run("wait 0.1");
        EXPECT_TRUE(named("laser")->getChildren().front()->isVisible());  // the beam
        run.waitUntil(burn + kBurn - kFrame);
        game.run("tapsprite Backbutton.png");
        EXPECT_TRUE(run.speck(k)->isVisible());
        run.waitUntil(burn + kBurn);
        EXPECT_FALSE(run.speck(k)->isVisible());
        EXPECT_EQ(particles().back()->getPosition(), bursts[k]);
        run.expectTimesOf("effect play Jums_Voice", {burn + 0.15, burn + 0.95});
        EXPECT_FALSE(game.has("effect play MenuOpen.mp3"));
        if (k == 2) {
            EXPECT_EQ(hand(), Vec2(720, 180));
        }
        if (k == 0) {
            game.clearTrace();
            const Vec2 p = run.laserFinger(0);  // burnt already
            game.run("down 1000 500\nmove " + xy(p, 6) + "\nup " + xy(p, 6));
            EXPECT_TRUE(game.lines().empty());
        }
    }
    EXPECT_FALSE(named("laser")->isVisible());
    EXPECT_TRUE(run.game.sprite("kitchen_playarea_Done.png", 1)->isVisible());
}

// Both pupils look towards the finger in window-pixel bands.
TEST(EyeScreen, GazeFollowsTheTool) {
    struct Case {
        Vec2 finger, pupil;
    };
    const Case cases[] = {
        {{400, 300}, {54, 52}}, {{447.9f, 300}, {54, 52}}, {{448, 239}, {44, 50}}, {{467, 220}, {44, 50}},
        {{468, 219}, {46, 48}}, {{547, 200}, {52, 48}},    {{548, 199}, {54, 46}}, {{577, 170}, {54, 46}},
        {{578, 140}, {56, 46}}, {{697, 139}, {66, 44}},    {{698, 119}, {68, 42}}, {{1000, 99}, {68, 40}},
        {{300, 0}, {54, 40}},
    };
    EyeRun run;
    run.toStep6();
    run.game.run("tap 935 125\ndown 1000 500");
    for (const Case& c : cases) {
        run.game.run("move " + xy(c.finger, 6));
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(run.pupil(side)->getPosition(), c.pupil) << c.finger.x << "," << c.finger.y << " eye " << side;
    }
    EXPECT_EQ(int(run.tear(0)->getOpacity()), 255);  // none of these rubbed a tear
    EXPECT_EQ(run.tear(1)->getOpacity(), 255);
}

// On a window wider than the design the face, the tools, the openers, the
// trolley and tray and every place the steps use keep to the uniform scale,
// centred; the room and the lamps stretch; offsets from sprites and the
// tissue's way out stay unscaled.
TEST(EyeScreen, WideWindowPlacesUniformAndStretched) {
    RunnerOptions o = Game::startingAt("EyeScreen");
    o.window = {2272, 1080};  // scaleX 2, scaleY = min = 1.6875, k = 177.5
    constexpr float m = 1.6875f, k = 177.5f;
    auto C = [&](float x, float y) { return Vec2(x * m + k, y * m); };
    auto P = [&](float x, float y) { return Vec2(x * 2, y * m); };
    EyeRun run(o);
    run.start();
    Game& game = run.game;
    auto sprite = [&](const std::string& picture, int n = 1) { return game.sprite(picture, n); };

    engine::Sprite* background = sprite("Eye_Screen_eye_treatment_bg.png");
    expectNear(background->getPosition(), {1136, 540});
    EXPECT_FLOAT_EQ(background->getScaleX(), 2);
    EXPECT_FLOAT_EQ(background->getScaleY(), m);
    expectNear(named("facePlate")->getPosition(), C(568, 275));
    EXPECT_FLOAT_EQ(named("facePlate")->getScale(), m);
    expectNear(sprite("Eye_Screen_bulb.png", 1)->getPosition(), P(220, 285));
    expectNear(sprite("Eye_Screen_bulb.png", 2)->getPosition(), P(913, 302));
    EXPECT_FLOAT_EQ(sprite("Eye_Screen_bulb.png", 1)->getScale(), 1.115f * m);
    expectNear(hand(), P(220, 285) + Vec2(40, 40));
    expectNear(named("dropBottle")->getPosition(), C(1060, 170));
    expectNear(named("laser")->getPosition(), C(154, 109));
    expectNear(named("tissue")->getPosition(), C(935, 125));
    EXPECT_FLOAT_EQ(named("laser")->getScale(), 0.85f * m);
    expectNear(sprite("Eye_Screen_eyetool_1.png", 1)->getPosition(), C(-540, 305));
    expectNear(sprite("Eye_Screen_eyetool_1.png", 4)->getPosition(), C(1676, 105));
    expectNear(named("trolley")->getPosition(), C(-435, 65));
    expectNear(named("tray")->getPosition(), C(1571, 45));
    EXPECT_FLOAT_EQ(named("tray")->getScale(), 0.8f * m);

    run.lampsOn();
    run.wait(kSlideIn);
    expectNear(sprite("Eye_Screen_eyetool_1.png", 1)->getPosition(), C(-40, 305));
    expectNear(sprite("Eye_Screen_eyetool_1.png", 3)->getPosition(), C(1176, 305));
    expectNear(hand(), C(-40, 305) + Vec2(280, -60));
    game.run("tapsprite Eye_Screen_eyetool_1.png 1");
    run.wait(kOpening + kToolsIn);
    expectNear(sprite("Eye_Screen_eyetool1.png", 1)->getPosition(), C(243, 313));
    expectNear(sprite("Eye_Screen_eyetool1.png", 4)->getPosition(), C(880, 50));
    expectNear(named("trolley")->getPosition(), C(135, 65));
    expectNear(named("tray")->getPosition(), C(1015, 45));
    expectNear(hand(), C(135, 65) + Vec2(150, 50));

    // The tissue, on the tears wherever the face is: it leaves to an unscaled place.
    engine::Node* face = named("facePlate");
    game.run(tapAt(C(935, 125)));
    for (Vec2 tearAt : {Vec2(205, 140), Vec2(368, 140)}) game.run(rub(face->convertToWorldSpace(tearAt), 240));
    EXPECT_FALSE(run.tear(0)->isVisible() || run.tear(1)->isVisible());
    expectNear(particles().back()->getPosition(), C(635, 180));
    run.wait(1.0);
    expectNear(named("tissue")->getPosition(), {1500, 200});

    // The drops: the hints, the bottle's place over each eye and the bursts.
    game.run(tapAt(C(1060, 170)));
    expectNear(hand(), C(560, 185));
    game.run(press(face->convertToWorldSpace({205, 155})));  // the bottle's tip on the left eye
    expectNear(named("dropBottle")->getPosition(), C(570, 285));
    run.wait(kDrops);
    expectNear(particles().back()->getPosition(), C(485, 180));
    expectNear(hand(), C(750, 185));
    game.run(press(face->convertToWorldSpace({368, 155})));
    expectNear(named("dropBottle")->getPosition(), C(755, 285));
    run.wait(kDrops);
    expectNear(named("dropBottle")->getPosition(), C(45750, 185));

    // The laser: its hint, a speck's firing place and burst.
    game.run(tapAt(C(154, 109)));
    expectNear(hand(), C(540, 180));
    game.run(press(run.laserFinger(3)));
    expectNear(named("laser")->getPosition(), C(469, 94));
    run.wait(kBurn);
    EXPECT_FALSE(run.speck(3)->isVisible());
    expectNear(particles().back()->getPosition(), C(569, 214));
}

// Back to the mouth screen by the button or the key, at the start, while the
// drops fall (the key only: the listener is off) and at the end; the
// interstitial comes after the switch request.
TEST(EyeScreen, BackMoves) {
    enum class When { Start, Drops, End };
    const bool built = SceneManager::lookup("MouthScreen") == SceneManager::Lookup::Built;
    for (When when : {When::Start, When::Drops, When::End}) {
        for (bool button : {true, false}) {
            SCOPED_TRACE(std::to_string(int(when)) + (button ? " button" : " key"));
            EyeRun run;
            if (when == When::Start) run.start();
            if (when == When::Drops) {
                run.toStep6();
                run.game.run("tap 1060 170\n" + press(kEyeDrop[0]) + "\nwait 1");
            }
            if (when == When::End) run.toStep12();
            Game& game = run.game;
            game.clearTrace();
            game.run(button ? "tapsprite Backbutton.png" : "key back");
            std::vector<std::string> got = run.game.plain();
            if (button && when == When::Drops) {
                EXPECT_TRUE(got.empty());
                continue;
            }
            std::vector<std::string> head = {"effect stopall"};
            if (button) head.push_back("effect play MenuOpen.mp3");
            ASSERT_GE(got.size(), head.size() + 2);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(head.size())), head);
            if (built) {
                EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall",
                                                                          "host IntertialCall"}));
                EXPECT_EQ(got.back(), "scene replace MouthScreen fade 0.5");
                game.run("wait 0.5\nexpect-scene MouthScreen");
                EXPECT_TRUE(game.has("scene destroyed EyeScreen"));
            } else {
                EXPECT_EQ(std::vector<std::string>(got.end() - 2, got.end()),
                          (std::vector<std::string>{"log scene MouthScreen not built yet", "host IntertialCall"}));
            }
        }
    }
}

// The system takes a touch away when the game goes to the background with a
// finger down: the tissue's wiping sound ends as if the finger had lifted.
TEST(EyeScreen, ACancelledTouchStopsTheWipingSoundAtOnce) {
    for (const char* cancel : {"cancel", "background\nforeground"}) {
        SCOPED_TRACE(cancel);
        EyeRun run;
        run.toStep6();
        run.game.run("tapsprite Eye_Screen_tissuepaper.png 2");
        expectCancelStopsLoop(run.game, "down " + xy(kTear[0], 6), "move " + xy(kTear[0], 6), "Mask.mp3", cancel);
    }
}
