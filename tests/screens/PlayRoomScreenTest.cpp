// The play room driven headless: the first request, the no-repeat cycle of
// eight toys, each toy's animation with its sounds, tunes and music notes, taps
// while a toy plays, and the buttons and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "screens/play/Playing_Screen.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Node;
using engine::ParticleSystem;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kInstrumentFrames = 660, kToyFrames = 390;  // 11.0 s and 6.5 s

Playing_Screen* room() { return dynamic_cast<Playing_Screen*>(runningScreen("Playing_Screen")); }
Sprite* part(const std::string& name) { return spriteNamed(room(), name); }
Sprite* bubble() { return part("bubble"); }

// The toy the bubble shows, 1..8.
int bubbleToy() {
    const std::string& p = bubble()->getPicture();
    const std::string stem = "Baby_PlayingScreen_thinking_toy_icon_";
    EXPECT_EQ(p.rfind(stem, 0), 0u) << p;
    return std::stoi(p.substr(stem.size()));
}

std::vector<ParticleSystem*> musicNotes() { return particlesIn(part("body"), "musicNote_1.plist"); }

// The host requests written since line `from`.
std::vector<std::string> hostsSince(const Game& g, size_t from) {
    std::vector<std::string> out;
    for (size_t i = from; i < g.lines().size(); ++i)
        if (g.lines()[i].text.rfind("host ", 0) == 0) out.push_back(g.lines()[i].text);
    return out;
}

// What a screen's own set-up asks of the host, seen by starting with it; none
// when it is not built yet.
std::vector<std::string> setUpHosts(const std::string& screen) {
    if (!built(screen)) return {};
    Game g(Game::startingAt(screen));
    if (!g.start()) return {};
    return g.events("host ");
}

struct Room {
    explicit Room(uint32_t seed = 0) : game(Game::startingAt("Playing_Screen", seed)) {}
    Game game;

    void frames(int n) { game.runner().advance(n / 60.0); }
    int frame() const { return int(std::lround(game.now() * 60)); }
    void tap(Vec2 p) { game.run(tapAt(p)); }
    void tapBubble() { tap(centre(bubble())); }

    // Runs frame by frame until the next request sets the bubble to scale 0;
    // the bubble is then shown and has grown a frame and 1.0 s later.
    int nextRequest(int limit = 1000) {
        for (int n = 0; n < limit && bubble()->getScale() != 0; ++n) frames(1);
        EXPECT_EQ(bubble()->getScale(), 0) << "no request";
        return frame();
    }
    void bubbleUp() { frames(61); }

    // Plays `count` requests from the first: at each, calls seen(toy) with
    // the bubble up, taps it, calls played(toy, tapFrame) and waits for the next.
    void walk(int count, const std::function<void(int)>& seen,
              const std::function<void(int, int)>& played) {
        frames(90);  // the first request
        for (int k = 0; k < count; ++k) {
            bubbleUp();
            const int toy = bubbleToy();
            if (seen) seen(toy);
            const int tapped = frame();
            tapBubble();
            if (played) played(toy, tapped);
            const int next = nextRequest();
            EXPECT_EQ(next - tapped, toy <= 3 ? kInstrumentFrames : kToyFrames) << "toy " << toy;
        }
    }
};

}  // namespace

// --- Set-up, idle and the first request --------------------------------------

TEST(PlayRoom, SetUpAsksForTheBannerThenTheInterstitialAndShowsBothButtons) {
    Room r;
    ASSERT_TRUE(r.game.start());
    r.game.run("expect-scene Playing_Screen");
    EXPECT_EQ(r.game.events("host "), (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
    EXPECT_TRUE(r.game.has("effect stopall"));
    EXPECT_TRUE(r.game.events("missing ").empty()) << r.game.events("missing ")[0];
    EXPECT_TRUE(r.game.runner().findSprite("nextbutton.png")->isVisible());
    EXPECT_TRUE(r.game.runner().findSprite("Backbutton.png")->isVisible());
    EXPECT_TRUE(bubble()->isVisible());
    EXPECT_EQ(bubble()->getScale(), 0);
    for (const char* hidden : {"drum", "guitar", "piano", "ball", "roundToyHand", "ballHand_left", "closedEyes"})
        EXPECT_FALSE(part(hidden)->isVisible()) << hidden;
}

// Until the first request the baby idles: a step every 0.5 s.
TEST(PlayRoom, IdlesUntilTheFirstRequest) {
    Room r;
    ASSERT_TRUE(r.game.start());
    struct Idle {
        int frame;
        const char* mouth;
        bool eyesClosed;
    };
    const Idle steps[] = {{0, "Baby_PlayingScreen_lip3.png", false},
                          {30, "Baby_PlayingScreen_lip1.png", true},
                          {60, "Baby_PlayingScreen_lip2.png", false}};
    for (const Idle& s : steps) {
        r.frames(s.frame - r.frame());
        EXPECT_EQ(part("mouth")->getPicture(), s.mouth) << s.frame;
        EXPECT_EQ(part("closedEyes")->isVisible(), s.eyesClosed) << s.frame;
        EXPECT_TRUE(part("idleArm_left")->isVisible());
    }
    EXPECT_EQ(part("closedEyes")->getPicture(), "Baby_PlayingScreen_closeeye_1.png");
    // The idle arms swing out and back in 0.5 s; then the legs swing.
    r.frames(15);
    EXPECT_NEAR(part("idleArm_left")->getRotation(), 0, 1e-3);
    EXPECT_NEAR(part("leftLeg")->getRotation(), 5, 1e-3);
}

// The first request comes 1.5 s after the screen opens; before it the bubble
// has no size, and a tap on its place does nothing. The first toy is the
// first draw, AND 7, plus 1.
TEST(PlayRoom, FirstRequestAfterOnePointFiveSeconds) {
    for (uint32_t seed : {0u, 3u, 11u, 12345u}) {
        SCOPED_TRACE(seed);
        Room r(seed);
        ASSERT_TRUE(r.game.start());
        r.frames(60);
        r.tap({818, 428});  // where the grown bubble will be
        EXPECT_EQ(r.game.countPlain("effect play Baby_Laugh_2.mp3"), 0);
        r.frames(30);
        EXPECT_FALSE(bubble()->isVisible() && bubble()->getScale() > 0);
        EXPECT_EQ(part("mouth")->getPicture(), "Baby_PlayingScreen_lip1.png");  // Call_Toy
        r.frames(1);
        EXPECT_TRUE(bubble()->isVisible());
        std::mt19937 mt(seed);
        EXPECT_EQ(bubbleToy(), int(mt() & 7) + 1);
        r.frames(60);
        EXPECT_FLOAT_EQ(bubble()->getScale(), 1);
    }
}

// A tap while the bubble grows starts the animation at once; a bubble never
// tapped stays up and no new request comes.
TEST(PlayRoom, GrowingBubbleTakesATapAndAnUntappedOneStaysUp) {
    {
        Room r;
        ASSERT_TRUE(r.game.start());
        r.frames(90 + 30);
        ASSERT_GT(bubble()->getScale(), 0.3f);
        ASSERT_LT(bubble()->getScale(), 0.7f);
        r.tapBubble();
        EXPECT_EQ(r.game.countPlain("effect play Baby_Laugh_2.mp3"), 1);
        EXPECT_FALSE(bubble()->isVisible());
    }
    Room idle;
    ASSERT_TRUE(idle.game.start());
    idle.frames(90 + 61);
    const std::string shown = bubble()->getPicture();
    idle.frames(60 * 30);
    EXPECT_TRUE(bubble()->isVisible());
    EXPECT_EQ(bubble()->getPicture(), shown);
    EXPECT_FALSE(room()->isScheduled(&Playing_Screen::Call_Random_Toy));
    EXPECT_EQ(idle.game.countPlain("effect play Baby_Laugh_2.mp3"), 0);
}

// --- The request cycle -------------------------------------------------------

// Every cycle of eight requests holds each toy once; the next request follows
// 11.0 s after an instrument and 6.5 s after a toy. The next request resets
// neither the body nor the legs: the guitar, stopped after its second step,
// leaves the body 2 degrees over and the legs 5 apart, and so do the rattles,
// stopped after their first, the legs, as does the idling cut off after its
// third step; each ball adds a kicking loop of its own.
TEST(PlayRoom, EightToysTakeTurnsWithoutRepeating) {
    for (uint32_t seed : {1u, 2u, 5u}) {
        SCOPED_TRACE(seed);
        Room r(seed);
        ASSERT_TRUE(r.game.start());
        std::vector<int> toys;
        int guitars = 0, legTilts = 1, balls = 0;
        r.walk(
            24,
            [&](int toy) {
                toys.push_back(toy);
                EXPECT_NEAR(part("body")->getRotation(), 2.0f * guitars, 1e-3);
                const float kick = 5.0f * balls + 1e-3f;
                EXPECT_NEAR(part("leftLeg")->getRotation(), 5.0f * legTilts, kick);
                EXPECT_NEAR(part("rightLeg")->getRotation(), -5.0f * legTilts, kick);
                EXPECT_EQ(part("leftLeg")->runningActionCount(), size_t(balls));
            },
            [&](int toy, int) {
                guitars += toy == 2;
                legTilts += toy == 2 || toy == 4 || toy == 5;
                balls += toy >= 7;
            });
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<int> once(toys.begin() + 8 * cycle, toys.begin() + 8 * cycle + 8);
            EXPECT_EQ(once, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "cycle " << cycle;
        }
        EXPECT_EQ(balls, 6);
    }
}

// --- The toys ------------------------------------------------------------------

namespace {

struct Toy {
    int toy;
    const char* function;
    std::vector<const char*> shown;
    const char* sound;   // at step 1
    int soundPlays;      // during the request
    const char* tune;    // looping
    std::vector<Vec2> notes;
    int notesMade;
    int cycleFrames;     // one full cycle of its steps
    void (Playing_Screen::*animation)();
};

const Toy kToys[] = {
    {1, "drum", {"drum"}, "Drum_Sound.mp3", 3, nullptr, {{126, 82}}, 8, 12 * 21, &Playing_Screen::Drum_Animation},
    {2, "guitar", {"guitar", "guitarHand_left", "guitarHand_right"}, nullptr, 0, "HappyBirthdayGuitar_1.mp3",
     {{136, 126}}, 13, 5 * 21, &Playing_Screen::Guitar_Animation},
    {3, "piano", {"piano", "pianoHand_left", "pianoHand_right"}, nullptr, 0, "Jingle_Bells_Piano.mp3",
     {{130, 10}, {136, 126}}, 16, 4 * 21, &Playing_Screen::Piano_Animation},
    {4, "pink toy", {"pinkToyHand_left", "pinkToyHand_right"}, "Toy_Rattle_1.wav", 4, nullptr, {}, 0, 4 * 30,
     &Playing_Screen::PinkToy_Animation},
    {5, "red-and-yellow toy", {"redYellowToyHand_left", "redYellowToyHand_right"}, "Toy_Rattle_2.wav", 4, nullptr,
     {}, 0, 4 * 30, &Playing_Screen::Red_YellowToy_Animation},
    {6, "round toy", {"roundToyHand", "roundToyFreeArm"}, nullptr, 0, nullptr, {}, 0, 4 * 30,
     &Playing_Screen::RoundToy_Animation},
    {7, "ball", {"ball", "ballHand_left", "ballHand_right"}, nullptr, 0, nullptr, {}, 0, 0,
     &Playing_Screen::Ball_Animation},
    {8, "second ball", {"ball", "ballHand_left", "ballHand_right"}, nullptr, 0, nullptr, {}, 0, 0,
     &Playing_Screen::Ball_Animation},
};

const char* kToyParts[] = {"drum", "drumArmA_left", "drumArmA_right", "drumArmB_left", "drumArmB_right",
                           "drumArmC_left", "drumArmC_right", "guitar", "guitarHand_left", "guitarHand_right",
                           "piano", "pianoHand_left", "pianoHand_right", "pinkToyHand_left", "pinkToyHand_right",
                           "redYellowToyHand_left", "redYellowToyHand_right", "roundToyHand", "roundToyFreeArm",
                           "ball", "ballHand_left", "ballHand_right"};
const char* kTurningParts[] = {"body", "face", "leftLeg", "rightLeg", "drum", "drumArmA_left", "drumArmA_right",
                               "guitar", "guitarHand_left", "guitarHand_right", "pianoHand_left", "pianoHand_right",
                               "pinkToyHand_left", "pinkToyHand_right", "redYellowToyHand_left",
                               "redYellowToyHand_right", "roundToyHand", "roundToyFreeArm"};

}  // namespace

// One cycle of eight, each toy checked while it plays: its sprites, its sound,
// its looping tune remembered by id and stopped at the next request, its music
// notes, a full round of its steps returning every part to where it started,
// taps on the baby doing nothing, and everything put away afterwards.
TEST(PlayRoom, EachToyPlaysUntilTheNextRequest) {
    Room r(4);
    ASSERT_TRUE(r.game.start());
    std::set<int> seen;
    int ballsPlayed = 0;
    r.frames(90);
    for (int k = 0; k < 8; ++k) {
        r.bubbleUp();
        const Toy& t = kToys[bubbleToy() - 1];
        SCOPED_TRACE(t.function);
        seen.insert(t.toy);
        const size_t from = r.game.lines().size();
        const int tapped = r.frame();
        const int due = tapped + (t.toy <= 3 ? kInstrumentFrames : kToyFrames);
        std::vector<float> before;
        r.tapBubble();
        for (const char* name : kTurningParts) before.push_back(part(name)->getRotation());

        EXPECT_EQ(r.game.countPlain("effect play Baby_Laugh_2.mp3", from), 1);
        EXPECT_FALSE(bubble()->isVisible());
        for (const char* name : t.shown)
            if (std::string(name) != "ball") {
                EXPECT_TRUE(part(name)->isVisible()) << name;
            }
        EXPECT_FALSE(part("idleArm_left")->isVisible());
        if (t.toy == 4) {
            EXPECT_EQ(part("pinkToyHand_left")->getPicture(), "Baby_PlayingScreen_right_hand_toy_1.png");
            EXPECT_EQ(part("pinkToyHand_right")->getPicture(), "Baby_PlayingScreen_right_hand_toy.png");
        }
        if (t.toy >= 7) {
            ++ballsPlayed;
            EXPECT_EQ(part("ball")->getPicture(),
                      t.toy == 7 ? "Baby_PlayingScreen_BALL.png" : "Baby_PlayingScreen_BALL2.png");
        }

        // Frame by frame until the next request, with music notes followed
        // from their making on the body to their removal 1.5 s later.
        std::vector<ParticleSystem*> last = musicNotes();
        std::vector<std::pair<ParticleSystem*, int>> born;
        for (ParticleSystem* p : last) born.push_back({p, tapped});
        auto check = [&](ParticleSystem* p) {
            EXPECT_FLOAT_EQ(p->getScale(), 0.725f);
            EXPECT_TRUE(std::any_of(t.notes.begin(), t.notes.end(), [&](Vec2 at) { return at == p->getPosition(); }))
                << p->getPosition().x << "," << p->getPosition().y;
        };
        for (ParticleSystem* p : last) check(p);
        while (r.frame() < due - 1) {
            r.frames(1);
            const int f = r.frame() - tapped;
            std::vector<ParticleSystem*> now = musicNotes();
            for (ParticleSystem* p : now)
                if (std::find(last.begin(), last.end(), p) == last.end()) {
                    born.push_back({p, r.frame()});
                    check(p);
                }
            for (ParticleSystem* p : last)
                if (std::find(now.begin(), now.end(), p) == now.end())
                    for (auto& b : born)
                        if (b.first == p && b.second >= 0) {
                            EXPECT_NEAR(r.frame() - b.second, 90, 1) << "music notes' life";
                            b.second = -1;
                        }
            last = now;

            if (f == t.cycleFrames)
                for (size_t i = 0; i < std::size(kTurningParts); ++i) {
                    const std::string name = kTurningParts[i];
                    if (name == "face" && t.toy == 6) continue;  // her face keeps its tilt till the next step 1
                    if (ballsPlayed && (name == "leftLeg" || name == "rightLeg")) continue;  // kicking
                    EXPECT_NEAR(part(name)->getRotation(), before[i], 1e-3) << name;
                }
            if (f == 30) {  // taps on the hidden bubble and on the baby do nothing
                r.tap(centre(bubble()));
                r.tap(centre(part("face")));
                EXPECT_EQ(r.game.countPlain("effect play Baby_Laugh_2.mp3", from), 1);
            }
            if (t.toy >= 7) {
                // The kicking loop outlives the ball; every ball adds one.
                if (f == 1) {
                    EXPECT_TRUE(part("ball")->isVisible());  // its throw shows it
                    EXPECT_EQ(part("leftLeg")->runningActionCount(), size_t(ballsPlayed)) << "ball " << ballsPlayed;
                    EXPECT_EQ(part("rightLeg")->runningActionCount(), size_t(ballsPlayed)) << "ball " << ballsPlayed;
                }
                if (f == 60) { EXPECT_NEAR(part("ball")->getPosition().y, 445, 1e-3); }   // thrown
                if (f == 120) {
                    EXPECT_NEAR(part("ball")->getPosition().y, 150, 1e-3);  // caught
                    EXPECT_TRUE(part("closedEyes")->isVisible());
                }
                if (f == 270) { EXPECT_NEAR(part("ball")->getPosition().y, 445, 1e-3); }  // thrown again
            }
        }
        EXPECT_EQ(int(born.size()), t.notesMade);

        if (t.sound) { EXPECT_EQ(r.game.countPlain(std::string("effect play ") + t.sound, from), t.soundPlays); }
        std::vector<std::string> loops;
        for (size_t i = from; i < r.game.lines().size(); ++i)
            if (r.game.lines()[i].text.find(" loop id=") != std::string::npos) loops.push_back(r.game.lines()[i].text);
        if (t.tune) {
            ASSERT_EQ(loops.size(), 1u);
            EXPECT_EQ(loops[0].rfind(std::string("effect play ") + t.tune + " loop id=", 0), 0u) << loops[0];
            const std::string stop = "effect stop " + loops[0].substr(loops[0].find("id="));
            EXPECT_EQ(r.game.timeOf(stop), -1);
            r.frames(1);
            EXPECT_NEAR(r.game.timeOf(stop), due / 60.0, 0.0006);
        } else {
            EXPECT_TRUE(loops.empty());
            r.frames(1);
        }

        // The next request puts every toy away, and the step machine ends
        // unless the new cycle asks for the same toy again.
        ASSERT_EQ(r.frame(), due);
        EXPECT_EQ(bubble()->getScale(), 0);
        for (const char* name : kToyParts) EXPECT_FALSE(part(name)->isVisible()) << name;
        EXPECT_TRUE(part("idleArm_left")->isVisible());
        EXPECT_EQ(part("mouth")->getPicture(), "Baby_PlayingScreen_lip1.png");
        const bool again = bubbleToy() == t.toy;
        r.frames(31);
        if (!again) { EXPECT_FALSE(room()->isScheduled(t.animation)); }
        EXPECT_EQ(part("ball")->runningActionCount(), 0u);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(r.game.events("missing ").empty()) << r.game.events("missing ")[0];
}

// --- Buttons and the back key --------------------------------------------------

// The next button, visible from the start, stops the sounds, clicks and opens
// bedtime, with no interstitial of its own.
TEST(PlayRoom, NextButtonLeadsToBedtime) {
    const std::vector<std::string> bedtime = setUpHosts("Baby_Sleeping_Screen");
    Room r;
    ASSERT_TRUE(r.game.start());
    const size_t from = r.game.lines().size();
    r.game.run("tapsprite nextbutton.png");
    const std::vector<std::string> after = r.game.plain();
    ASSERT_GE(after.size(), from + 3);
    EXPECT_EQ(after[from], "effect stopall");
    EXPECT_EQ(after[from + 1], "effect play MenuOpen.mp3");
    EXPECT_EQ(r.game.countPlain("scene replace Baby_Sleeping_Screen fade 0.5", from) +
                  r.game.countPlain("log scene Baby_Sleeping_Screen not built yet", from),
              1);
    EXPECT_EQ(hostsSince(r.game, from), bedtime);
}

// The back button and the back key lead to the kitchen and then ask for an
// interstitial, after whatever the kitchen's set-up asked for; only the button
// clicks. Leaving stops every sound, a looping tune too.
TEST(PlayRoom, BackButtonAndBackKeyLeadToTheKitchen) {
    std::vector<std::string> expected = setUpHosts("Baby_Drink_Screen");
    expected.push_back("host IntertialCall");
    struct Case {
        const char* how;
        bool clicks;
    };
    for (const Case& c : {Case{"tapsprite Backbutton.png", true}, Case{"key back", false}}) {
        SCOPED_TRACE(c.how);
        Room r(2);
        ASSERT_TRUE(r.game.start());
        // Play requests until an instrument with a tune plays.
        r.frames(90);
        for (int k = 0; k < 8; ++k) {
            r.bubbleUp();
            const int toy = bubbleToy();
            r.tapBubble();
            if (toy == 2 || toy == 3) break;
            r.nextRequest();
        }
        r.frames(60);
        ASSERT_EQ(r.game.timesStarting("effect play HappyBirthdayGuitar_1.mp3 loop").size() +
                      r.game.timesStarting("effect play Jingle_Bells_Piano.mp3 loop").size(),
                  1u);

        const size_t from = r.game.lines().size();
        r.game.run(c.how);
        const std::vector<std::string> after = r.game.plain();
        ASSERT_GT(after.size(), from + 1);
        EXPECT_EQ(after[from], "effect stopall");
        EXPECT_EQ(after[from + 1] == "effect play MenuOpen.mp3", c.clicks);
        EXPECT_EQ(r.game.countPlain("scene replace Baby_Drink_Screen fade 0.5", from) +
                      r.game.countPlain("log scene Baby_Drink_Screen not built yet", from),
                  1);
        EXPECT_EQ(hostsSince(r.game, from), expected);
    }
}

// A tap on the next button inside the bubble goes on to the bubble test, so a
// toy's tune can start on the leaving screen: its destroyed screen stops it.
// Both ways it happens: a piano started by the tap itself, and a guitar run
// left pending by a request just before the tap.
TEST(PlayRoom, ATuneStartedWhileLeavingStopsWithTheScreen) {
    struct Case {
        const char* name;
        uint32_t seed;
        engine::Size window;
        std::vector<double> bubbleTaps;
        double next;
        const char* tune;
    };
    std::vector<double> everyRequest;
    for (int k = 0; k < 8; ++k) everyRequest.push_back(3.0 + 12.5 * k);
    const Case cases[] = {
        {"tap starts the piano", 3, {450, 472}, {}, 3.0, "Jingle_Bells_Piano.mp3"},
        {"pending guitar run", 52, {1136, 640}, everyRequest, 101.55, "HappyBirthdayGuitar_1.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerOptions o = Game::startingAt("Playing_Screen", c.seed);
        o.window = c.window;
        Game game(o);
        ASSERT_TRUE(game.start());
        for (double t : c.bubbleTaps) {
            game.advanceTo(t);
            game.run("tap 814 427");
        }
        game.advanceTo(c.next);
        const size_t from = game.lines().size();
        game.run("tapsprite nextbutton.png\nwait 1");
        const std::vector<std::string> after = game.plain(from);
        ASSERT_GE(after.size(), 2u);
        EXPECT_EQ(after[0], "effect stopall");
        EXPECT_EQ(after[1], "effect play MenuOpen.mp3");

        // The tune's last start after the tap, and its stop when the screen goes.
        std::string started;
        for (size_t i = from; i < game.lines().size(); ++i)
            if (game.lines()[i].text.rfind(std::string("effect play ") + c.tune + " loop id=", 0) == 0)
                started = game.lines()[i].text;
        ASSERT_FALSE(started.empty()) << "no tune started while leaving";
        const std::string stop = "effect stop " + started.substr(started.rfind("id="));
        const double destroyed = game.timeOf("scene destroyed Playing_Screen");
        ASSERT_GT(destroyed, 0);
        EXPECT_EQ(game.timeOf(stop), destroyed);
    }
}

// Other keys do nothing.
TEST(PlayRoom, OnlyTheBackKeyLeaves) {
    Room r;
    ASSERT_TRUE(r.game.start());
    const size_t hosts = r.game.events("host ").size();
    engine::director().events().dispatchKey(false, 7);
    r.frames(1);
    EXPECT_EQ(r.game.events("host ").size(), hosts);
    r.game.run("expect-scene Playing_Screen");
}

// Pictures swapped on one sprite keep one size, or its box would jump.
TEST(PlayRoom, SwappedPicturesShareTheirSize) {
    Room r;
    ASSERT_TRUE(r.game.start());
    const std::vector<std::vector<std::string>> groups = {
        {Playing_Screen::kBubbles, Playing_Screen::kBubbles + 8},
        {Playing_Screen::kLips, Playing_Screen::kLips + 5},
        {Playing_Screen::kLids, Playing_Screen::kLids + 2},
        {Playing_Screen::kBalls, Playing_Screen::kBalls + 2},
        {"Baby_PlayingScreen_drum.png", "Baby_PlayingScreen_drum_1.png"},
        {"Baby_PlayingScreen_piano_1.png", "Baby_PlayingScreen_piano_2.png", "Baby_PlayingScreen_piano_3.png",
         "Baby_PlayingScreen_piano_4.png"},
        {"Girl_Img_instrument_stick_band1.png", "Girl_Img_instrument_stick_band2.png",
         "Girl_Img_instrument_stick_band3.png", "Girl_Img_instrument_stick_band4.png",
         "Girl_Img_instrument_stick_band5.png", "Girl_Img_instrument_stick.png"},
        {"Baby_PlayingScreen_right_hand_toy.png", "Baby_PlayingScreen_right_hand_toy_1.png"},
        {"Baby_PlayingScreen_right_hand_toy2.png", "Baby_PlayingScreen_right_hand_toy2_1.png"},
    };
    for (const auto& group : groups)
        for (const std::string& name : group) {
            const engine::Size first = Sprite::create(group[0])->getContentSize();
            const engine::Size size = Sprite::create(name)->getContentSize();
            EXPECT_EQ(size.width, first.width) << name;
            EXPECT_EQ(size.height, first.height) << name;
        }
    EXPECT_TRUE(r.game.events("missing ").empty()) << r.game.events("missing ")[0];
}
