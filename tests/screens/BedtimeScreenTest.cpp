// The bedtime screen driven headless: the empty bottle to the milk screen and
// back, the full bottle dragged to her lips, the blanket, the looping music
// box, the light going out, the mosquitoes and their swats, the next button,
// the back moves with their music, and taps in the wrong step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

const std::string kTool = "effect play 10 - tools selcet.mp3";
const std::string kLullaby = "effect play Twinkle Twinkle Full Mix w cheer.mp3 loop";
const std::string kHum = "effect play Mosquito_Voice.mp3";

// The bedtime screen in front, or fading out after a switch.
Node* screen() { return shownScreen("Baby_Sleeping_Screen"); }
Sprite* part(const std::string& name) { return spriteNamed(screen(), name); }
// The newest sprite with the name among the screen's children (mosquito 1 comes back).
Sprite* newest(const std::string& name) {
    Sprite* found = nullptr;
    for (Node* child : screen()->getChildren())
        if (child->getName() == name) found = dynamic_cast<Sprite*>(child);
    return found;
}
int countNamed(const std::string& name) {
    int n = 0;
    for (Node* child : screen()->getChildren()) n += child->getName() == name;
    return n;
}

using ::tapOn;
std::string tapOn(const std::string& name) { return tapOn(part(name)); }

std::vector<std::string> withPrefixes(const Game& game, const std::vector<std::string>& prefixes) {
    std::vector<std::string> out;
    for (const std::string& l : game.plain())
        for (const std::string& p : prefixes)
            if (l.rfind(p, 0) == 0) {
                out.push_back(l);
                break;
            }
    return out;
}
std::vector<std::string> leaving(const Game& game) {
    return withPrefixes(game, {"effect ", "music ", "scene ", "log scene ", "host "});
}
// A move to `target`: our own lines first; then, when the target is built, its
// set-up and the switch; otherwise the log line; the interstitial comes last.
void expectLeave(const Game& game, const std::vector<std::string>& head, const char* target, bool interstitial) {
    const std::vector<std::string> got = leaving(game);
    ASSERT_GE(got.size(), head.size() + 1);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(head.size())), head);
    if (built(target)) {
        EXPECT_EQ(got.back(), std::string("scene replace ") + target + " fade 0.5");
        if (interstitial) {
            EXPECT_EQ(game.events("host ").back(), "host IntertialCall");
        }
    } else {
        std::vector<std::string> tail = {std::string("log scene ") + target + " not built yet"};
        if (interstitial) tail.push_back("host IntertialCall");
        EXPECT_EQ(std::vector<std::string>(got.begin() + long(head.size()), got.end()), tail);
    }
}
const std::vector<std::string> kButtonSounds = {"effect stopall", "music stop", "music play MainSound.mp3 once",
                                                "effect stopall", "effect play button_press.mp3"};

struct Bedtime {
    Game game;
    double setUp = 0;  // when the screen in front was built

    explicit Bedtime(RunnerOptions options = Game::startingAt("Baby_Sleeping_Screen")) : game(options) {}

    bool start() { return game.start(); }
    // The screen built afresh with the step already at `step`, as the milk
    // screen or a later visit builds it; touches reach it once the fade is over.
    void enterAt(int step) {
        deviceCheck = step;
        game.clearTrace();
        setUp = game.now();
        SceneManager::OnBaby_Sleeping_Screen();
        game.advanceTo(due(setUp, 0.5));
        ASSERT_NE(screen(), nullptr);
    }
    // Bottle tapped at step 2 and dragged onto her lips; returns the time.
    double drink() {
        EXPECT_EQ(deviceCheck, 2);
        const Vec2 lips = centre(part("lips"));
        game.run("down " + xy(centre(part("bottle"))) + "\nmove " + xy(lips) + "\nup " + xy(lips));
        EXPECT_EQ(deviceCheck, 4);
        return game.now();
    }
    // Entered at step 9, the bulb tapped; returns the time.
    double lightOut() {
        enterAt(9);
        game.run(tapOn("bulb"));
        EXPECT_EQ(deviceCheck, 10);
        return game.now();
    }
};

}  // namespace

// First visit: empty bottle, the hint over the cupboard, an interstitial; the
// bottle opens the milk screen without stopping any sound.
TEST(BedtimeScreen, FirstVisitSendsTheEmptyBottleToTheMilkScreen) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    EXPECT_TRUE(b.game.events("missing ").empty()) << b.game.events("missing ")[0];
    EXPECT_EQ(b.game.events("host "),
              (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall", "host BannerShow_Header"}));
    EXPECT_EQ(deviceCheck, 0);
    EXPECT_EQ(part("milk")->getScaleX(), 0);
    EXPECT_FALSE(part("nextButton")->isVisible());
    expectDragHint(b.game, part("handHint"), 0, {185, 340}, {235, 340}, 0.45);

    b.game.clearTrace();
    b.game.run(tapOn("bottle"));
    EXPECT_EQ(deviceCheck, 1);
    EXPECT_EQ(part("bottle")->getTag(), 2);
    expectLeave(b.game, {kTool}, "Baby_Drink_Making_Screen_Milk", false);
    EXPECT_FALSE(b.game.has("host IntertialCall"));
}

// Back from the milk screen: full bottle settling once, no interstitial, the
// hint from the cupboard towards her; the bottle tap only moves the step on.
TEST(BedtimeScreen, BackFromTheMilkTheFullBottleIsPickedUp) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    b.enterAt(1);
    EXPECT_EQ(deviceCheck, 2);
    EXPECT_EQ(b.game.events("host "), (std::vector<std::string>{"host BannerShow_Header", "host BannerShow_Header"}));
    Sprite* milk = part("milk");
    const float squash[6][2] = {{1, 0.96f}, {0.96f, 1}, {1, 1}, {1, 0.96f}, {0.96f, 1}, {1, 1}};
    for (int k = 0; k < 6; ++k) {
        b.game.advanceTo(due(b.setUp, 0.65 * (k + 1)));
        EXPECT_NEAR(milk->getScaleX(), squash[k][0], 1e-4) << k;
        EXPECT_NEAR(milk->getScaleY(), squash[k][1], 1e-4) << k;
    }
    b.game.advanceTo(due(b.setUp, 4.6));
    expectNear(part("handHint")->getPosition(), {185, 340});
    expectDragHint(b.game, part("handHint"), due(b.setUp, 4.6), {185, 340}, {635, 190}, 1.15);

    b.game.clearTrace();
    b.game.run(tapOn("bottle"));
    EXPECT_EQ(deviceCheck, 3);
    EXPECT_EQ(leaving(b.game), (std::vector<std::string>{kTool}));
    EXPECT_GT(part("handHint")->runningActionCount(), 0u);  // the hint goes on
}

// The drag to her lips, the gulps, the hands, and the hint at the blanket 5 s later.
TEST(BedtimeScreen, SheDrinksTheBottleAtHerLips) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    b.enterAt(1);
    Sprite* bottle = part("bottle");
    const Vec2 beside = bottle->getPosition();

    // A drag that stops short of her lips only carries the bottle.
    b.game.run("down " + xy(centre(bottle)) + "\nmove 400 400\nup 400 400");
    EXPECT_EQ(deviceCheck, 3);
    expectNear(centre(bottle), {400, 400}, 0.5f);
    b.game.run("down 400 400\nmove " + xy(centre(part("lips"))));
    EXPECT_EQ(deviceCheck, 4);
    const double t = b.game.now();
    b.game.run("up 0 0\nwait 0.01");

    EXPECT_EQ(part("lips")->getPicture(), "Baby_Sleeping_lip2.png");
    EXPECT_FALSE(part("leftHand")->isVisible());
    EXPECT_FALSE(part("rightHand")->isVisible());
    EXPECT_TRUE(part("holdingLeftHand")->isVisible());
    EXPECT_TRUE(part("holdingRightHand")->isVisible());
    EXPECT_FALSE(part("handHint")->isVisible());
    EXPECT_EQ(bottle->getPosition(), Vec2(129, 186));

    // A later drag does not move the bottle off her lips.
    b.game.run("down 800 500\nmove 900 500\nup 900 500");
    EXPECT_EQ(deviceCheck, 4);

    b.game.advanceTo(due(t, 4));
    expectTimes(b.game.timesOfPlain("effect play drink_juice.mp3"), {t + kFrame, t + 1.3, t + 2.6});
    b.game.advanceTo(due(t, 5) - kFrame);
    EXPECT_EQ(deviceCheck, 4);
    EXPECT_TRUE(part("holdingRightHand")->isVisible());
    b.game.advanceTo(due(t, 5));
    EXPECT_EQ(deviceCheck, 5);
    EXPECT_FALSE(part("milk")->isVisible());
    EXPECT_NEAR(part("milk")->getScaleY(), 0.1f, 1e-4);
    EXPECT_TRUE(part("leftHand")->isVisible());
    EXPECT_TRUE(part("rightHand")->isVisible());
    EXPECT_FALSE(part("holdingLeftHand")->isVisible());
    EXPECT_FALSE(part("holdingRightHand")->isVisible());
    b.game.advanceTo(due(t, 5.45));
    expectNear(bottle->getPosition(), beside);
    EXPECT_TRUE(bottle->isVisible());
    const Vec2 babyAt = part("baby")->getPosition();
    expectDragHint(b.game, part("handHint"), due(t, 5), babyAt + Vec2{50, 70}, babyAt + Vec2{50, 120}, 0.8);
    EXPECT_FALSE(bottle->isVisible());  // hidden a second after its return
}

// Blanket, music box and bulb, each at its step; the lullaby loops on.
TEST(BedtimeScreen, BlanketMusicBoxAndTheLightGoingOut) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    b.enterAt(4);
    EXPECT_EQ(deviceCheck, 5);
    EXPECT_GT(part("milk")->getScaleX(), 0.95f);  // full again on a later visit

    b.game.clearTrace();
    b.game.run(tapOn("blanket"));
    const double blanketAt = b.game.now();
    EXPECT_EQ(deviceCheck, 6);
    EXPECT_EQ(b.game.plain(), (std::vector<std::string>{kTool}));
    EXPECT_EQ(part("lips")->getPicture(), "Baby_Sleeping_lip3.png");
    EXPECT_FALSE(part("handHint")->isVisible());
    Sprite* closedEyes = part("closedEyes");
    EXPECT_TRUE(closedEyes->isVisible());
    b.game.advanceTo(due(blanketAt, 0.8) - kFrame);
    EXPECT_EQ(deviceCheck, 6);
    b.game.advanceTo(due(blanketAt, 0.8));
    EXPECT_EQ(deviceCheck, 7);
    EXPECT_NEAR(part("blanket")->getScaleY(), 0.8f, 1e-4);
    const Vec2 box = part("musicBox")->getPosition();
    expectDragHint(b.game, part("handHint"), due(blanketAt, 0.8), box + Vec2{50, 0}, box + Vec2{100, 0}, 0.6);
    b.game.advanceTo(due(blanketAt, 3));
    EXPECT_TRUE(closedEyes->isVisible());  // no more blinking

    b.game.clearTrace();
    b.game.run(tapOn("musicBox"));
    const double musicAt = b.game.now();
    EXPECT_EQ(deviceCheck, 9);
    EXPECT_EQ(b.game.plain(), (std::vector<std::string>{kLullaby}));
    std::vector<engine::ParticleSystem*> notes;
    for (Node* child : part("musicBox")->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) notes.push_back(p);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->getFile(), "Music_Notes.plist");
    EXPECT_EQ(notes[0]->getPosition(), Vec2(40, 50));
    EXPECT_EQ(notes[0]->getLocalZOrder(), 1001);
    const Vec2 bulb = part("bulb")->getPosition();
    expectDragHint(b.game, part("handHint"), musicAt, bulb + Vec2{50, 0}, bulb + Vec2{100, 0}, 0.6);
    const char* frames[3] = {"Baby_Sleeping_musicbox2.png", "Baby_Sleeping_musicbox3.png", "Baby_Sleeping_musicbox.png"};
    for (int k = 2; k < 6; ++k) {
        b.game.advanceTo(due(musicAt, 0.5 * k + 0.25));
        EXPECT_EQ(part("musicBox")->getPicture(), frames[k % 3]) << k;
    }

    b.game.clearTrace();
    b.game.run(tapOn("bulb"));
    const double bulbAt = b.game.now();
    EXPECT_EQ(deviceCheck, 10);
    EXPECT_FALSE(part("handHint")->isVisible());
    EXPECT_TRUE(part("darkOverlay")->isVisible());
    EXPECT_EQ(part("darkOverlay")->getOpacity(), 160);
    EXPECT_TRUE(part("sleepShadow")->isVisible());
    EXPECT_FALSE(part("sleepLetters")->isVisible());
    for (int k = 1; k <= 4; ++k) EXPECT_NE(part("mosquito" + std::to_string(k)), nullptr) << k;
    b.game.advanceTo(due(bulbAt, 0.1));
    EXPECT_TRUE(part("sleepLetters")->isVisible());

    // The hums add up at their own paces; the lullaby is never stopped.
    b.game.advanceTo(due(bulbAt, 3));
    EXPECT_EQ(b.game.plain()[0], kTool);
    expectTimes(b.game.timesOfPlain(kHum), {bulbAt + kFrame, bulbAt + kFrame, bulbAt + kFrame, bulbAt + kFrame,
                                       bulbAt + 1.25, bulbAt + 2, bulbAt + 2, bulbAt + 2.25, bulbAt + 2.5});
    EXPECT_EQ(b.game.events("effect stop").size(), 0u);
}

// Each mosquito follows its own flight from its own start.
TEST(BedtimeScreen, MosquitoesFlyTheirRounds) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    const double t = b.lightOut();
    struct Case {
        int mosquito;
        Vec2 start, firstStop;
        double firstLeg;
        float facing;
    };
    const Case cases[] = {
        {1, {-250, 105}, {19, 135}, 1.01, 0.6f},
        {2, {241, -341}, {238, 387}, 1.01, 0.6f},
        {3, {568, 850}, {387, 179}, 1.01, 0.6f},
        {4, {1501, 406}, {832, 406}, 1.01, -0.6f},
    };
    for (const Case& c : cases) {
        Sprite* m = part("mosquito" + std::to_string(c.mosquito));
        EXPECT_EQ(m->getPosition(), c.start) << c.mosquito;
        EXPECT_EQ(m->getOpacity(), 0);
        EXPECT_EQ(m->getLocalZOrder(), 5001);
        EXPECT_EQ(m->childCount(), 3u);
    }
    b.game.advanceTo(due(t, 1.01));
    for (const Case& c : cases) {
        Sprite* m = part("mosquito" + std::to_string(c.mosquito));
        expectNear(m->getPosition(), c.firstStop, 2.5f);  // a frame on into the next leg
        EXPECT_FLOAT_EQ(m->getScaleX(), c.facing) << c.mosquito;
    }
    // Mosquito 1 turns back at P7 and later starts its round again from the turn.
    const double round1 = 0.01 + 1 + 2 + 3 + 0.95 + 2 + 3 + 1 + 1 + 0.01 + 2 + 0.95 + 3 + 3 + 2 + 1;
    b.game.advanceTo(due(t, round1) - kFrame);
    expectNear(part("mosquito1")->getPosition(), {238, 387}, 2.5f);
    EXPECT_FLOAT_EQ(part("mosquito1")->getScaleX(), -0.6f);
    b.game.advanceTo(due(t, round1 + 0.01 + 1));
    expectNear(part("mosquito1")->getPosition(), {19, 135}, 2.5f);
    EXPECT_FLOAT_EQ(part("mosquito1")->getScaleX(), 0.6f);
}

// The first swat of mosquito 1 in a run brings it back once; the lullaby
// stops with the first swat.
TEST(BedtimeScreen, MosquitoOneComesBackOnce) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    b.lightOut();
    EXPECT_EQ(Mosckito_Index, 0);
    b.game.run("wait 1.5");
    Sprite* first = part("mosquito1");

    b.game.clearTrace();
    const Vec2 hit = centre(first);
    b.game.run(tapAt(hit));
    const double t = b.game.now();
    EXPECT_EQ(Mosckito_Index, 1);
    EXPECT_EQ(b.game.plain(), (std::vector<std::string>{"effect stopall", "effect play Jums_Voice_2.mp3"}));
    EXPECT_EQ(first->getPicture(), "Baby_Sleeping_mosquito_3.png");
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_EQ(first->childCount(), 0u);

    b.game.advanceTo(due(t, 0.5));
    expectNear(first->getPosition(), hit - Vec2{0, 300});
    EXPECT_FALSE(first->isVisible());

    b.game.advanceTo(due(t, 1.0) - kFrame);
    EXPECT_EQ(countNamed("mosquito1"), 1);
    b.game.advanceTo(due(t, 1.0));
    ASSERT_EQ(countNamed("mosquito1"), 2);
    Sprite* second = newest("mosquito1");
    EXPECT_EQ(second->getPosition(), Vec2(-250, 105));
    b.game.run("wait 1.2");
    b.game.run(tapOn(second));
    EXPECT_EQ(b.game.countPlain("effect play Jums_Voice_2.mp3"), 2);
    b.game.run("wait 3");
    EXPECT_EQ(countNamed("mosquito1"), 2);
    EXPECT_FALSE(second->isVisible());
}

// A falling mosquito is still visible and is swatted again where it is hit;
// mosquito 1's second swat then stops the fall that was to bring it back.
TEST(BedtimeScreen, AFallingMosquitoIsSwattedAgain) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    b.lightOut();
    b.game.run("wait 1.5");
    Sprite* first = part("mosquito1");
    b.game.run(tapAt(centre(first)) + "\nwait 0.2");
    ASSERT_TRUE(first->isVisible());
    const Vec2 hit = centre(first);
    b.game.clearTrace();
    b.game.run(tapAt(hit));
    const double t = b.game.now();
    EXPECT_EQ(b.game.plain(), (std::vector<std::string>{"effect stopall", "effect play Jums_Voice_2.mp3"}));
    b.game.advanceTo(due(t, 0.5));
    expectNear(first->getPosition(), hit - Vec2{0, 300});
    EXPECT_FALSE(first->isVisible());
    b.game.run("wait 2");
    EXPECT_EQ(countNamed("mosquito1"), 1);
    EXPECT_EQ(Mosckito_Index, 1);
}

// Later in the same run mosquito 1 stays down at once.
TEST(BedtimeScreen, MosquitoOneStaysDownOnALaterVisit) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    Mosckito_Index = 1;
    b.lightOut();
    b.game.run("wait 1.5");
    b.game.run(tapOn("mosquito1") + "\nwait 2");
    EXPECT_EQ(countNamed("mosquito1"), 1);
    EXPECT_FALSE(part("mosquito1")->isVisible());
}

// One tap swats one mosquito, the lowest-numbered under the finger, each with its voice.
TEST(BedtimeScreen, ATapSwatsTheLowestNumberedMosquito) {
    const struct {
        std::vector<int> under;
        int swatted;
        const char* voice;
    } cases[] = {
        {{1, 3}, 1, "Jums_Voice_2.mp3"},
        {{2, 3, 4}, 2, "Jums_Voice_3.mp3"},
        {{3, 4}, 3, "Jums_Voice_4.mp3"},
        {{4}, 4, "Jums_Voice_5.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.voice);
        Bedtime b;
        ASSERT_TRUE(b.start());
        b.lightOut();
        b.game.run("wait 0.5");
        const Vec2 spot{600, 300};
        for (int k : c.under) part("mosquito" + std::to_string(k))->setPosition(spot);
        b.game.clearTrace();
        b.game.run(tapAt(spot));
        EXPECT_EQ(b.game.plain(), (std::vector<std::string>{"effect stopall", std::string("effect play ") + c.voice}));
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(part("mosquito" + std::to_string(k))->getPicture() == "Baby_Sleeping_mosquito_3.png",
                      k == c.swatted)
                << k;
    }
}

// The next button comes with the first tap after a mosquito has gone, and
// leads to the fishing game with the music started again once.
TEST(BedtimeScreen, NextButtonAfterAMosquitoIsGone) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    Mosckito_Index = 1;
    b.lightOut();
    Sprite* next = part("nextButton");
    b.game.run("wait 0.5\ntap 600 620");
    EXPECT_FALSE(next->isVisible());
    b.game.run(tapOn("mosquito2"));
    ASSERT_EQ(part("mosquito2")->getPicture(), "Baby_Sleeping_mosquito_3.png");
    EXPECT_FALSE(next->isVisible());  // it is still falling
    b.game.run("wait 0.25\ntap 600 620");
    EXPECT_FALSE(next->isVisible());
    b.game.run("wait 0.25");
    // Still hidden, the button does not answer on its place; the tap shows it.
    b.game.clearTrace();
    b.game.run(tapOn(next));
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(b.game.plain(), std::vector<std::string>{});

    b.game.clearTrace();
    b.game.run(tapOn(next));
    expectLeave(b.game, kButtonSounds, "Fish_Catch", false);
    if (!built("Fish_Catch")) {
        EXPECT_FALSE(b.game.has("host IntertialCall"));
    }
    EXPECT_EQ(deviceCheck, 10);
}

// Built again at step 10 (the buttons keep the step): no mosquitoes, a tap
// shows the next button and nothing breaks.
TEST(BedtimeScreen, EnteredAgainAfterTheLightWentOut) {
    Bedtime b;
    ASSERT_TRUE(b.start());
    b.enterAt(10);
    EXPECT_EQ(deviceCheck, 10);
    // The next button pulses while hidden.
    EXPECT_NEAR(part("nextButton")->getScale(), 0.9f, 1e-4);
    b.game.advanceTo(due(b.setUp, 1));
    EXPECT_NEAR(part("nextButton")->getScale(), 1, 1e-4);
    EXPECT_EQ(part("mosquito1"), nullptr);
    EXPECT_FALSE(part("darkOverlay")->isVisible());
    b.game.clearTrace();
    b.game.run("tap 600 300\nwait 0.1");
    EXPECT_TRUE(part("nextButton")->isVisible());
    EXPECT_EQ(b.game.plainEvents("effect "), std::vector<std::string>{});
}

// Back button and back key lead to the play room in every step; only the
// button restarts the music and asks for an interstitial; the step stays.
TEST(BedtimeScreen, BackButtonAndBackKey) {
    for (int step : {0, 2, 5, 7, 9, 10}) {
        for (bool button : {true, false}) {
            SCOPED_TRACE("step " + std::to_string(step) + (button ? " button" : " key"));
            Bedtime b;
            ASSERT_TRUE(b.start());
            if (step != 0) b.enterAt(step);
            if (step == 7) b.game.run(tapOn("musicBox"));  // the lullaby is stopped too
            const int before = deviceCheck;
            b.game.clearTrace();
            b.game.run(button ? tapOn("backButton") : "key back");
            if (button)
                expectLeave(b.game, kButtonSounds, "Playing_Screen", true);
            else
                expectLeave(b.game, {"effect stopall"}, "Playing_Screen", false);
            EXPECT_EQ(deviceCheck, before);
        }
    }
}

// Taps and drags that do not meet what the step waits for do nothing; on a
// later visit the hint stays hidden at steps 5, 7 and 9 and the bottle stands full.
TEST(BedtimeScreen, TapsInTheWrongStepDoNothing) {
    const std::vector<std::string> targets = {"bottle", "blanket", "musicBox", "bulb"};
    const struct {
        int enteredAt, step;
        const char* waitsFor;
    } cases[] = {
        {0, 0, "bottle"}, {1, 2, "bottle"}, {5, 5, "blanket"}, {7, 7, "musicBox"}, {9, 9, "bulb"}, {3, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        Bedtime b;
        ASSERT_TRUE(b.start());
        if (c.enteredAt != 0) b.enterAt(c.enteredAt);
        ASSERT_EQ(deviceCheck, c.step);
        if (c.step >= 5) {
            b.game.run("wait 1");
            EXPECT_FALSE(part("handHint")->isVisible());
            EXPECT_GT(part("milk")->getScaleX(), 0.95f);
            EXPECT_TRUE(part("bottle")->isVisible());
        }
        const Vec2 bottleAt = part("bottle")->getPosition();
        b.game.clearTrace();
        for (const std::string& target : targets)
            if (target != c.waitsFor) b.game.run(tapOn(target));
        b.game.run("tap 700 560\ntap 1091 75");
        if (c.step != 3) b.game.run("drag 400 400 568 17 0.2");
        EXPECT_EQ(deviceCheck, c.step);
        EXPECT_EQ(b.game.plainEvents("effect "), std::vector<std::string>{});
        EXPECT_EQ(b.game.events("scene "), std::vector<std::string>{});
        EXPECT_FALSE(part("nextButton")->isVisible());
        if (c.step != 3) {
            EXPECT_EQ(part("bottle")->getPosition(), bottleAt);
        }
    }
}

// This screen centres the design height: x keeps the uniform scale, y is
// shifted on relatively taller windows, and the taps follow.
TEST(BedtimeScreen, LayoutCentresTheDesignHeight) {
    const struct {
        engine::Size window;
        float m, k;
    } cases[] = {
        {{1136, 640}, 1, 0},
        {{1024, 768}, 1024.0f / 1136, (768.0f / 640 - 1024.0f / 1136) * 320},
        {{2272, 1080}, 1080.0f / 640, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.window.width)) + "x" + std::to_string(int(c.window.height)));
        RunnerOptions options = Game::startingAt("Baby_Sleeping_Screen");
        options.window = c.window;
        Bedtime b(options);
        ASSERT_TRUE(b.start());
        expectNear(part("cupboard")->getPosition(), {135 * c.m, 240 * c.m + c.k}, 0.01f);
        expectNear(part("bulb")->getPosition(), {1055 * c.m, 451 * c.m + c.k}, 0.01f);
        EXPECT_FLOAT_EQ(part("bulb")->getScaleX(), c.m);
        expectNear(part("backButton")->getPosition(), {45 * c.window.width / 1136, 500 * c.window.height / 640});
        b.enterAt(9);
        b.game.run(tapOn("bulb"));
        EXPECT_EQ(deviceCheck, 10);
        expectNear(part("mosquito4")->getPosition(), {1501 * c.m, 406 * c.m + c.k}, 0.01f);
    }
}
