// The ear treatment driven headless: the whole story from the holders to the
// next button, then the edges of its drags, the germ maze, the wires and the
// ways back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

const std::string kSelect = "effect play 10 - tools selcet.mp3";

// At 1136 × 640 both placements are the identity. Panels in window space:
// the ear inside starts at (68, 0), the wire panel at (157, 0).
constexpr Vec2 kInside{68, 0}, kWires{157, 0};

Node* screen() { return runningScreen("EarScreen"); }
Node* child(const std::string& name) { return screen()->getChildByName(name); }
Node* face(const std::string& name) { return child("facePlate")->getChildByName(name); }
double timeOfPlain(const Game& game, const std::string& text) {
    const std::vector<double> times = game.timesOfPlain(text);
    return times.empty() ? -1 : times.front();
}

// Effect lines that are praise clips, in order.
std::vector<std::string> praise(const Game& game) {
    std::vector<std::string> out;
    for (const std::string& l : game.plain())
        for (const char* clip : kPraise)
            if (l == std::string("effect play ") + clip) {
                out.push_back(clip);
                break;
            }
    return out;
}

int particles(const std::string& file) { return int(particlesIn(screen(), file).size()); }

// Moves one frame apart along a polyline, `step` pixels at a time.
void moveAlong(Game& game, const std::vector<Vec2>& points, float step = 8) {
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        float len = std::hypot(b.x - a.x, b.y - a.y);
        int n = std::max(1, int(std::ceil(len / step)));
        for (int k = 1; k <= n; ++k) {
            game.runner().advance(kFrame);
            game.run("move " + xy(a + (b - a) * (float(k) / float(n)), 6));
        }
    }
}

// The ball's road through the ear, in panel space; the finger runs 30 below it.
const std::vector<Vec2> kToGerm5 = {{775, 255}, {520, 255}, {423, 85}, {188, 85}, {188, 450}, {330, 450}};
const std::vector<Vec2> kToGerm2 = {{775, 255}, {520, 255}, {423, 85}, {188, 85}, {188, 450}, {400, 450}};
std::vector<Vec2> fingerFor(const std::vector<Vec2>& ballRoad) {
    std::vector<Vec2> out;
    for (Vec2 b : ballRoad) out.push_back({b.x + kInside.x, b.y - 30});
    return out;
}
void rollBall(Game& game, const std::vector<Vec2>& road) {
    game.run("down " + xy({775 + kInside.x, 235}, 6));
    moveAlong(game, fingerFor(road));
}

// Wire markers in panel space.
const std::vector<std::vector<Vec2>> kMarkers = {
    {{202, 427}, {332, 427}, {332, 253}, {427, 254}},
    {{327, 153}, {456, 153}, {458, 381}, {637, 382}},
    {{198, 245}, {320, 244}, {320, 438}, {466, 437}},
    {{168, 98}, {572, 98}},
};
std::vector<Vec2> onWindow(std::vector<Vec2> ps) {
    for (Vec2& p : ps) p = p + kWires;
    return ps;
}
// One stroke through every marker of a wire, lifted on the last.
void joinWire(Game& game, int wire) {
    const std::vector<Vec2> road = onWindow(kMarkers[size_t(wire)]);
    game.run("down " + xy(road[0], 6));
    moveAlong(game, road, 10);
    game.run("up " + xy(road.back(), 6));
}

engine::DrawNode* lineLayer(int k) {
    int seen = 0;
    for (Node* c : child("wirePanel")->getChildren())
        if (auto* d = dynamic_cast<engine::DrawNode*>(c); d && ++seen == k) return d;
    return nullptr;
}

// Where the treatment stands, each stage ready for its player action.
enum class Stage { Holders, Laser, Sprayer, Viewer, Maze, SecondHolders, LeftSprayer, LeftTap, Wires, Drops, Done };

// Plays the action of `stage`, the one its hint points at, with the tool
// drags as a player would make them, and waits for the next stage to be ready.
void playStage(Game& game, Stage stage) {
    switch (stage) {
    case Stage::Holders:  // aside 0.65, zoom 1.0, laser in 0.65
        game.run("tapsprite Ear_Screen_tool1.png\nwait 2.4");
        break;
    case Stage::Laser:
        game.run("dragsprite Ear_Screen_lasere_tool_1.png 1050 180 1\ndrag 1050 180 1000 120 2\nwait 1.4");
        break;
    case Stage::Sprayer:
        game.run("dragsprite Ear_Screen_tool4.png 1040 150 1\ndrag 1040 150 1000 40 2\nwait 1.4");
        break;
    case Stage::Viewer:
        game.run("dragsprite Ear_Screen_tool2.png 950 100 1");
        break;
    case Stage::Maze:
        rollBall(game, kToGerm5);
        game.run("wait 1.6\nup 500 500\nwait 0.6");
        rollBall(game, kToGerm2);
        game.run("wait 1.6\nup 500 500\nwait 4.0");  // the panel closes, zoom out, holders from the left
        break;
    case Stage::SecondHolders:
        game.run("tapsprite Ear_Screen_tool1.png\nwait 2.4");
        break;
    case Stage::LeftSprayer:
        game.run("dragsprite Ear_Screen_tool4.png 480 150 1\ndrag 480 150 520 40 2\nwait 0.8");
        break;
    case Stage::LeftTap:
        game.run("tap 341 173");
        break;
    case Stage::Wires:
        for (int wire = 0; wire < 4; ++wire) {
            game.run("wait 0.1");
            joinWire(game, wire);
            game.run("wait 2.0");
        }
        game.run("wait 1.8");
        break;
    case Stage::Drops:
        game.run("dragsprite Ear_Screen_tool3.png 250 250 1\nwait 6.0");
        break;
    case Stage::Done:
        break;
    }
}

void playTo(Game& game, Stage stage) {
    game.advanceTo(0.7);
    for (int s = 0; s < int(stage); ++s) playStage(game, Stage(s));
}

Game earGame(uint32_t seed = 0) { return Game(Game::startingAt("EarScreen", seed)); }

// Starts the game and plays it up to `stage`; at the wires, wire 1 is ready.
void startAt(Game& game, Stage stage) {
    ASSERT_TRUE(game.start());
    playTo(game, stage);
    if (stage == Stage::Wires) game.run("wait 0.1");
}

// The wires' joint markers, in the order they are built.
std::vector<Sprite*> wireMarkers() {
    return spritesShowing(child("wirePanel"), "Ear_Screen_indication_arrow_green.png");
}

}  // namespace

TEST(EarScreen, SetUpAsksForTheBannerThenTheInterstitialAndTheFaceRunsItsExpressions) {
    Game game = earGame();
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
    EXPECT_EQ(game.events("host "), (std::vector<std::string>{"host BannerShow_Header", "host IntertialCall"}));
    game.run("expect-scene EarScreen");
    EXPECT_FALSE(child("earInside")->isVisible());
    EXPECT_FALSE(child("wirePanel")->isVisible());
    EXPECT_FALSE(game.sprite("nextbutton.png")->isVisible());
    EXPECT_GT(child("handHint")->getPosition().x, 1136);

    // The holders slide in, then the hand taps down on holder A.
    game.advanceTo(0.65);
    EXPECT_EQ(game.sprite("Ear_Screen_tool1.png", 1)->getPosition(), Vec2(995, 110));
    EXPECT_EQ(child("handHint")->getPosition(), Vec2(1055, 150));
    game.advanceTo(0.65 + 0.4);
    EXPECT_EQ(child("handHint")->getPosition(), Vec2(1055, 110));

    // Pain at 2.6 s, calm at 4.2 s, then a blink every 2 s from 5.8 s.
    struct Look {
        double t;
        const char* lip;
        const char* brow;
    };
    const Look looks[] = {{2.0, "Ear_Screen_sadlip.png", "Ear_Screen_eyebrow.png"},
                          {2.6 + 2 * kFrame, "Ear_Screen_sadlip2.png", "Ear_Screen_closeeye.png"},
                          {4.0, "Ear_Screen_sadlip2.png", "Ear_Screen_closeeye.png"},
                          {4.2 + 3 * kFrame, "Ear_Screen_sadlip.png", "Ear_Screen_eyebrow.png"},
                          {7.2, "Ear_Screen_sadlip.png", "Ear_Screen_eyebrow.png"},
                          {7.5, "Ear_Screen_sadlip.png", "Ear_Screen_closeeye.png"},
                          {8.0, "Ear_Screen_sadlip.png", "Ear_Screen_eyebrow.png"},
                          {9.5, "Ear_Screen_sadlip.png", "Ear_Screen_closeeye.png"}};
    for (const Look& l : looks) {
        game.advanceTo(l.t);
        SCOPED_TRACE(l.t);
        int lips = 0, brows = 0;
        for (Node* n : child("facePlate")->getChildren()) {
            auto* s = dynamic_cast<Sprite*>(n);
            if (!s) continue;
            if (s->getPosition() == Vec2(304, 107)) lips += s->getPicture() == l.lip;
            if (s->getPosition() == Vec2(297, 267) && s->getPicture() == l.brow) ++brows;
        }
        EXPECT_EQ(lips, 1);
        EXPECT_EQ(brows, 1);
    }
}

// The whole treatment, stage by stage: each step's tool, its praise clip in
// the cycle from the seeded start, its burst, and the next button at the end.
TEST(EarScreen, WholeTreatmentToTheNextButton) {
    const uint32_t seed = 7;
    Game game = earGame(seed);
    ASSERT_TRUE(game.start());
    game.advanceTo(0.7);
    Node* rightEar = face("rightEar");
    Node* leftEar = face("leftEar");
    Node* hand = child("handHint");
    auto clear = [&game] {
        EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
        game.clearTrace();
    };

    // Holders: the right ear zooms in, crying, and the laser comes.
    playStage(game, Stage::Holders);
    EXPECT_EQ(game.countPlain("effect play Baby_Crying_Heavy_1_1.mp3"), 1);
    EXPECT_EQ(rightEar->getPosition(), Vec2(450, 237));
    EXPECT_FLOAT_EQ(rightEar->getScale(), 1);
    EXPECT_EQ(game.sprite("Ear_Screen_lasere_tool_1.png")->getPosition(), Vec2(220, 108));
    EXPECT_TRUE(hand->isVisible());

    // Laser: the wax burns away, shrinking five times.
    playStage(game, Stage::Laser);
    Sprite* wax = game.sprite("Ear_Screen_dirt_3_1.png");
    EXPECT_EQ(wax->getOpacity(), 0);
    EXPECT_LT(wax->getScale(), 0.5f);  // shrunk on its way out
    EXPECT_EQ(praise(game).size(), 1u);
    EXPECT_EQ(particles("bl_MackUp.plist"), 1);
    EXPECT_TRUE((game.countPlain("effect play Laser_Sound.wav") > 0));
    EXPECT_FALSE(game.sprite("Ear_Screen_lasere_tool_1.png")->isVisible());
    EXPECT_EQ(game.sprite("Ear_Screen_tool4.png")->getPosition(), Vec2(220, 108));

    // Sprayer on the right ear.
    playStage(game, Stage::Sprayer);
    EXPECT_EQ(praise(game).size(), 2u);
    EXPECT_EQ(game.sprite("Ear_Screen_dirt_1.png", 2)->getOpacity(), 0);  // the right ear's
    EXPECT_TRUE((game.countPlain("effect play shower.mp3") > 0));
    EXPECT_EQ(game.sprite("Ear_Screen_tool2.png")->getPosition(), Vec2(220, 108));

    // Viewer: the ear inside opens over the dark backdrop.
    playStage(game, Stage::Viewer);
    EXPECT_TRUE(child("earInside")->isVisible());
    EXPECT_TRUE(game.sprite("BlackScreen.png")->isVisible());
    EXPECT_FALSE(game.sprite("Ear_Screen_tool2.png")->isVisible());

    // Germ maze: both germs, a voice each, then the zoom out and the holders.
    clear();
    playStage(game, Stage::Maze);
    int voices = 0;
    for (const char* v : {"effect play Jums_Voice_2.mp3", "effect play Jums_Voice_3.mp3", "effect play Jums_Voice_4.mp3"})
        voices += game.countPlain(v);
    EXPECT_EQ(voices, 2);
    EXPECT_FALSE((game.countPlain("effect play Wrong_tap.wav") > 0));
    EXPECT_EQ(praise(game).size(), 1u);
    EXPECT_FALSE(child("earInside")->isVisible());
    EXPECT_FALSE(game.sprite("Mouth_Screen_germs_5_01.png", 1)->isVisible());  // gone from the ear too
    EXPECT_EQ(rightEar->getPosition(), Vec2(478, 174));
    EXPECT_EQ(game.sprite("Ear_Screen_tool1.png", 1)->getPosition(), Vec2(115, 90));
    EXPECT_TRUE(hand->isVisible());

    // Second holders: the left ear zooms in and the sprayer comes from the right.
    playStage(game, Stage::SecondHolders);
    EXPECT_EQ(leftEar->getPosition(), Vec2(141, 237));
    EXPECT_EQ(game.sprite("Ear_Screen_tool4.png")->getPosition(), Vec2(965, 108));

    clear();
    playStage(game, Stage::LeftSprayer);
    EXPECT_EQ(praise(game).size(), 1u);
    EXPECT_EQ(game.sprite("Ear_Screen_dirt_1.png", 1)->getOpacity(), 0);
    EXPECT_EQ(particles("bl_MackUp.plist"), 1);  // the earlier ones are gone
    EXPECT_EQ(hand->getPosition().y, 140);       // the swipe hint over the left ear

    playStage(game, Stage::LeftTap);
    EXPECT_TRUE(child("wirePanel")->isVisible());
    EXPECT_TRUE((game.countPlain(kSelect) > 0));

    clear();
    playStage(game, Stage::Wires);
    EXPECT_EQ(praise(game).size(), 5u);  // one a wire, one at the end
    EXPECT_FALSE(child("wirePanel")->isVisible());
    EXPECT_FALSE(game.sprite("Ear_Screen_JointLine_Samll.png")->isVisible());
    EXPECT_EQ(game.sprite("Ear_Screen_wire_1_fullwire.png") != nullptr, true);
    EXPECT_EQ(game.sprite("Ear_Screen_wire_4_full.png") != nullptr, true);
    EXPECT_EQ(game.sprite("Ear_Screen_tool3.png")->getPosition(), Vec2(965, 150));

    clear();
    playStage(game, Stage::Drops);
    EXPECT_EQ(game.countPlain("effect play popup_show.mp3"), 6);
    EXPECT_EQ(game.sprite("Ear_Screen_redish.png")->getOpacity(), 0);
    EXPECT_EQ(game.countPlain("effect play cheer_star.mp3"), 1);
    EXPECT_EQ(leftEar->getPosition(), Vec2(116, 174));
    Sprite* next = game.sprite("nextbutton.png");
    EXPECT_TRUE(next->isVisible());
    EXPECT_LT(next->getScale(), 1.0f);  // pulsing

    // Nine praise clips in the cycle, from the seeded start.
    clear();
    game.run("tapsprite nextbutton.png");
    const std::vector<std::string> got = game.plain();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0], "effect stopall");
    EXPECT_EQ(got[1], "effect play MenuOpen.mp3");
    EXPECT_TRUE(game.has("log scene MouthScreen not built yet") || game.has("scene replace MouthScreen fade 0.5"));
    EXPECT_TRUE(game.events("host IntertialCall").size() <= 1u);  // the mouth screen's own, if built
}

TEST(EarScreen, PraiseCycleStartsFromTheSeed) {
    for (uint32_t seed : {0u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        Game game = earGame(seed);
        ASSERT_TRUE(game.start());
        playTo(game, Stage::Viewer);
        int v = firstPraise(seed);
        EXPECT_EQ(praise(game), (std::vector<std::string>{kPraise[v - 1], kPraise[v % 13]}));
    }
}

// Taps and drags outside the step that expects them do nothing: no sound, no
// change to the ear, and the hidden next button answers nothing.
TEST(EarScreen, TouchesInTheWrongStepDoNothing) {
    struct Case {
        Stage stage;
        std::string script;
    };
    const Case cases[] = {
        {Stage::Holders, "drag 600 450 700 500 1\ntap 220 108\ntap 1091 500"},
        {Stage::Laser, "drag 1000 200 1050 150 1\ntap 995 20\ntap 1091 500"},  // the laser not picked up
        {Stage::Sprayer, "drag 1000 100 1050 50 1\ntap 341 173"},
        {Stage::Viewer, "tap 341 173\ndrag 1000 100 1050 50 1\ntap 1091 500"},
        {Stage::LeftSprayer, "drag 480 150 520 40 1\ntap 120 45"},
        {Stage::Drops, "drag 250 250 200 300 1\ntap 341 173\ntap 1091 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        Game game = earGame();
        ASSERT_TRUE(game.start());
        playTo(game, c.stage);
        std::vector<int> dirt;
        for (int n = 1; n <= 2; ++n) dirt.push_back(game.sprite("Ear_Screen_dirt_1.png", n)->getOpacity());
        const int wax = game.sprite("Ear_Screen_dirt_3_1.png")->getOpacity();
        game.clearTrace();
        game.run(c.script);
        EXPECT_TRUE(game.events("effect ").empty()) << game.events("effect ")[0];
        EXPECT_TRUE(game.events("scene ").empty());
        for (int n = 1; n <= 2; ++n) EXPECT_EQ(game.sprite("Ear_Screen_dirt_1.png", n)->getOpacity(), dirt[size_t(n - 1)]);
        EXPECT_EQ(game.sprite("Ear_Screen_dirt_3_1.png")->getOpacity(), wax);
        game.run("expect-scene EarScreen");
    }
}

// The laser light and the spray show only while the tool is on the ear;
// leaving the ear stops the shower sound at once, and misses change nothing.
TEST(EarScreen, LightAndSprayFollowTheTarget) {
    Game game = earGame();
    ASSERT_TRUE(game.start());
    playTo(game, Stage::Laser);
    game.run("down 220 108");
    EXPECT_EQ(game.countPlain(kSelect), 1);
    Sprite* light = game.sprite("Ear_Screen_lasere_tool_light1.png");
    if (!light) light = game.sprite("Ear_Screen_lasere_tool_light2.png");
    ASSERT_NE(light, nullptr);
    Node* laser = light->getParent();
    moveAlong(game, {{220, 108}, {1050, 180}}, 40);
    EXPECT_TRUE(light->isVisible());
    EXPECT_EQ(laser->getPosition(), Vec2(970, 30));
    EXPECT_LT(game.sprite("Ear_Screen_dirt_3_1.png")->getOpacity(), 170);
    moveAlong(game, {{1050, 180}, {600, 500}}, 40);
    EXPECT_FALSE(light->isVisible());
    const int wax = game.sprite("Ear_Screen_dirt_3_1.png")->getOpacity();
    moveAlong(game, {{600, 500}, {500, 400}}, 10);
    EXPECT_EQ(laser->getPosition(), Vec2(420, 250));  // the tool still follows
    EXPECT_EQ(game.sprite("Ear_Screen_dirt_3_1.png")->getOpacity(), wax);
    game.run("up 500 400");

    playStage(game, Stage::Laser);
    game.run("down 220 108");
    moveAlong(game, {{220, 108}, {1040, 150}}, 40);
    Sprite* spray = game.sprite("Ear_Screen_Water_1.png");
    if (!spray) spray = game.sprite("Ear_Screen_Water_2.png");
    if (!spray) spray = game.sprite("Ear_Screen_Water_3.png");
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->isVisible());
    EXPECT_EQ(game.countPlain("effect play shower.mp3"), 1);
    moveAlong(game, {{1040, 150}, {600, 500}}, 40);
    EXPECT_FALSE(spray->isVisible());
    game.run("wait 2");
    EXPECT_EQ(game.countPlain("effect play shower.mp3"), 1);
    // Back on: the shower starts again.
    moveAlong(game, {{600, 500}, {1040, 150}}, 40);
    EXPECT_EQ(game.countPlain("effect play shower.mp3"), 2);
}

// The maze: a wrong turn shakes the panel and sends the ball home with the
// listener off for 0.6 s; letting go sends it home too; a germ's death locks
// the screen for 1.5 s, the back button included.
TEST(EarScreen, MazeWrongTurnsLettingGoAndGermDeaths) {
    Game game = earGame();
    ASSERT_TRUE(game.start());
    playTo(game, Stage::Maze);
    Node* ball = child("earInside")->getChildByName("ball");
    Node* panel = child("earInside");

    // Off the passage, upwards from the entrance.
    game.clearTrace();
    rollBall(game, {{775, 255}, {775, 380}});
    EXPECT_EQ(game.countPlain("effect play Wrong_tap.wav"), 1);
    EXPECT_EQ(ball->getPosition(), Vec2(775, 255));
    EXPECT_EQ(ball->getTag(), 1);
    const double wrong = timeOfPlain(game, "effect play Wrong_tap.wav");
    game.run("up 843 350\ntapsprite Backbutton.png");
    EXPECT_FALSE((game.countPlain("effect play MenuOpen.mp3") > 0));
    game.advanceTo(wrong + 0.6 + kFrame);
    EXPECT_EQ(panel->getPosition(), Vec2(568, 265));

    // Letting go half way sends the ball back.
    rollBall(game, {{775, 255}, {560, 255}});
    EXPECT_EQ(ball->getPosition(), Vec2(560, 255));
    game.run("up 628 225");
    EXPECT_EQ(ball->getPosition(), Vec2(775, 255));
    EXPECT_EQ(ball->getTag(), 1);

    // Germ 2 first does nothing: germ 5 is the one to reach.
    Node* germ2 = nullptr;
    for (Node* n : panel->getChildren())
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->getPicture().rfind("Mouth_Screen_germs_2", 0) == 0) germ2 = s;
    ASSERT_NE(germ2, nullptr);
    EXPECT_EQ(germ2->getTag(), 2);
    rollBall(game, {{775, 255}, {520, 255}, {423, 85}, {188, 85}, {188, 400}, {412, 400}});
    EXPECT_EQ(game.countPlain("effect play Wrong_tap.wav"), 1);  // only the corridors count
    EXPECT_TRUE(game.events("effect play Jums_Voice").empty());
    game.run("up 500 500");

    game.clearTrace();
    rollBall(game, kToGerm5);
    EXPECT_EQ(game.events("effect play Jums_Voice").size(), 1u);
    const double died = game.lines().back().time;
    game.run("up 500 500\ntapsprite Backbutton.png");
    EXPECT_FALSE((game.countPlain("effect play MenuOpen.mp3") > 0));
    game.advanceTo(died + 1.5);
    EXPECT_TRUE(ball->isVisible());
    EXPECT_EQ(ball->getPosition(), Vec2(775, 255));
    game.run("key back");  // the key is not a touch: it still works
    EXPECT_TRUE(game.has("log scene Basic_Hospital_Screen not built yet") ||
                game.has("scene replace Basic_Hospital_Screen fade 0.5"));
}

// The skip button ends the maze at once, without a voice or praise; pressed
// after the second germ it does not run the zoom a second time.
TEST(EarScreen, SkipButton) {
    for (bool afterSecondGerm : {false, true}) {
        SCOPED_TRACE(afterSecondGerm);
        Game game = earGame();
        ASSERT_TRUE(game.start());
        playTo(game, Stage::Maze);
        if (afterSecondGerm) {
            rollBall(game, kToGerm5);
            game.run("wait 1.6\nup 500 500\nwait 0.6");
            rollBall(game, kToGerm2);
            game.run("wait 1.55\nup 500 500");
        }
        game.clearTrace();
        game.run("tap " + xy(Vec2{920, 495} + kInside, 6));
        EXPECT_TRUE((game.countPlain("effect play BtnSound.mp3") > 0));
        EXPECT_FALSE(child("earInside")->isVisible());
        EXPECT_FALSE(game.sprite("BlackScreen.png")->isVisible());
        for (Node* n : face("rightEar")->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(n); s && s->getPicture().rfind("Mouth_Screen_germs", 0) == 0) {
                EXPECT_FALSE(s->isVisible());
            }
        game.run("wait 4");
        EXPECT_TRUE(game.events("effect play Jums_Voice").empty());
        EXPECT_TRUE(praise(game).empty());
        // Zoomed out, the holders back from the left, waiting for their tap.
        EXPECT_EQ(face("rightEar")->getPosition(), Vec2(478, 174));
        EXPECT_EQ(face("leftEar")->getPosition(), Vec2(116, 174));
        EXPECT_EQ(game.sprite("Ear_Screen_tool1.png", 1)->getPosition(), Vec2(115, 90));
        EXPECT_TRUE(child("handHint")->isVisible());
        playStage(game, Stage::SecondHolders);
        EXPECT_EQ(face("leftEar")->getPosition(), Vec2(141, 237));
    }
}

// Wires: a stroke must start on the marker that carries the stroke; lifting
// between markers drops only the unfinished segment; the wire 1 burst depends
// on how it ends.
TEST(EarScreen, WireStrokes) {
    for (bool lifted : {false, true}) {
        SCOPED_TRACE(lifted);
        Game game = earGame();
        ASSERT_TRUE(game.start());
        playTo(game, Stage::Wires);
        game.run("wait 0.1");
        const std::vector<Vec2> m = onWindow(kMarkers[0]);

        // From marker 2: nothing is drawn.
        game.clearTrace();
        game.run("down " + xy(m[1], 6));
        moveAlong(game, {m[1], m[2]}, 10);
        game.run("up " + xy(m[2], 6));
        EXPECT_TRUE(game.lines().empty());
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(lineLayer(k)->segments().empty());

        // Marker 1 to 2, then off towards 3 and lifted half way.
        game.run("down " + xy(m[0], 6));
        moveAlong(game, {m[0], m[1], (m[1] + m[2]) * 0.5f}, 10);
        EXPECT_EQ(lineLayer(1)->segments().size(), 1u);
        EXPECT_EQ(lineLayer(2)->segments().size(), 1u);  // the rubber band
        game.run("up " + xy((m[1] + m[2]) * 0.5f, 6));
        EXPECT_EQ(lineLayer(1)->segments().size(), 1u);
        EXPECT_TRUE(lineLayer(2)->segments().empty());
        EXPECT_EQ(game.countPlain(kSelect), 2);

        // On from marker 2, to marker 4 by a move or by lifting on it.
        game.clearTrace();
        game.run("down " + xy(m[1], 6));
        if (lifted) {
            moveAlong(game, {m[1], m[2], m[3] - Vec2{40, 0}}, 10);
            game.run("up " + xy(m[3], 6));
        } else {
            moveAlong(game, {m[1], m[2], m[3]}, 10);
            game.run("up " + xy(m[3], 6));
        }
        EXPECT_EQ(game.countPlain(kSelect), lifted ? 2 : 3);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(lineLayer(k)->segments().size(), 1u) << k;
        game.run("wait 0.5");
        EXPECT_FALSE(lineLayer(1)->isVisible());
        game.run("wait 0.1");
        EXPECT_EQ(praise(game).size(), 1u);
        Node* burst = nullptr;
        for (Node* c : screen()->getChildren())
            if (c->kindName() == std::string("Particles")) burst = c;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->getPosition(), lifted ? Vec2(478, 360) : Vec2(590, 267));
        // Wire 2 is next 1.5 s later.
        game.run("wait 1.5\nwait 0.1");
        EXPECT_TRUE(lineLayer(1)->isVisible());
        EXPECT_TRUE(game.sprite("Ear_Screen_wire_2_arrow.png")->isVisible());
        EXPECT_FALSE(game.sprite("Ear_Screen_wire_1_arrow.png")->isVisible());
    }
}

// The sprayer caught during its exit from the left ear: the washing runs once
// more, and the clean ear stays clean (no dirt coming back at 254).
TEST(EarScreen, SprayerCaughtOnItsWayOut) {
    Game game = earGame();
    ASSERT_TRUE(game.start());
    playTo(game, Stage::LeftSprayer);
    game.run("dragsprite Ear_Screen_tool4.png 480 150 1\ndrag 480 150 520 40 2");
    Sprite* dirt = game.sprite("Ear_Screen_dirt_1.png", 1);
    ASSERT_EQ(dirt->getOpacity(), 0);
    Sprite* sprayer = game.sprite("Ear_Screen_tool4.png");
    ASSERT_TRUE(sprayer->isVisible());  // still sliding out
    game.clearTrace();
    game.run("tapsprite Ear_Screen_tool4.png");
    EXPECT_EQ(game.countPlain(kSelect), 1);
    game.run("wait 1");
    EXPECT_FALSE(sprayer->isVisible());
    EXPECT_FALSE(child("handHint")->isVisible());  // no hint: the washing is back

    game.run("drag 480 150 500 100 0.2");
    EXPECT_EQ(dirt->getOpacity(), 0);
    EXPECT_EQ(praise(game).size(), 1u);
    game.run("wait 0.8");
    EXPECT_TRUE(child("handHint")->isVisible());
    EXPECT_EQ(child("handHint")->getPosition().y, 140);
    playStage(game, Stage::LeftTap);
    EXPECT_TRUE(child("wirePanel")->isVisible());
}

// Back button and back key lead to the check-up in every step, panels shown or
// not, with the interstitial asked for after the switch.
TEST(EarScreen, BackButtonAndKeyToTheCheckUp) {
    for (Stage stage : {Stage::Holders, Stage::Maze, Stage::Wires, Stage::Done}) {
        for (bool button : {true, false}) {
            SCOPED_TRACE(std::to_string(int(stage)) + (button ? " button" : " key"));
            Game game = earGame();
            ASSERT_TRUE(game.start());
            playTo(game, stage);
            game.clearTrace();
            game.run(button ? "tapsprite Backbutton.png" : "key back");
            const std::vector<std::string> got = game.plain();
            std::vector<std::string> head = {"effect stopall"};
            if (button) head.push_back("effect play MenuOpen.mp3");
            ASSERT_GE(got.size(), head.size() + 2);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + long(head.size())), head);
            EXPECT_EQ(game.events("host ").back(), "host IntertialCall");
            bool switched = false;
            for (const std::string& l : got)
                switched |= l == "log scene Basic_Hospital_Screen not built yet" ||
                            l == "scene replace Basic_Hospital_Screen fade 0.5";
            EXPECT_TRUE(switched);
        }
    }
}

// The face and its ears as laid out, in the face plate's own space, and the
// layer's sprites on a window wider than the design: uniform, width centred.
TEST(EarScreen, LayoutOnAWideWindow) {
    RunnerOptions o = Game::startingAt("EarScreen");
    o.window = {2272, 1080};  // scaleX 2, scaleY = min = 1.6875, k = 177.5
    Game game(o);
    ASSERT_TRUE(game.start());
    const float m = 1.6875f;
    auto C = [m](float x, float y) { return Vec2{x * m + 177.5f, y * m}; };

    Node* plate = child("facePlate");
    expectSprites(
        plate, {
                   {.picture = "Ear_Screen_girl_body.png", .at = {297, 260}},
                   {.picture = "Ear_Screen_girl_face_eye_white_1.png", .at = {297, 267}},
                   {.picture = "Ear_Screen_girl_face_eye.png", .at = {215, 186}},
                   {.picture = "Ear_Screen_girl_face_eye.png", .at = {370, 186}},
                   {.picture = "Ear_Screen_girl_face.png", .at = {297, 267}},
                   {.picture = "Ear_Screen_closeeye2.png", .at = {297, 267}},
                   {.picture = "Ear_Screen_eyebrow.png", .at = {297, 267}},
                   {.picture = "Ear_Screen_sadlip.png", .at = {304, 107}, .tag = 1},
                   {.picture = "Ear_Screen_big_ear_left.png",
                    .at = {116, 174},
                    .sx = 0.158f,
                    .sy = 0.158f,
                    .anchor = {1, 0.5f},
                    .tag = 1},
                   {.picture = "Ear_Screen_big_ear_left.png",
                    .at = {478, 174},
                    .sx = 0.158f,
                    .sy = 0.158f,
                    .anchor = {0, 0.5f},
                    .flipX = true,
                    .tag = 1},
                   {.picture = "Ear_Screen_girl_face_eye.png",
                    .at = {575, 230},
                    .sx = 2.5f,
                    .sy = 4,
                    .opacity = 0,
                    .colour = {0, 0, 0}},
                   {.picture = "Ear_Screen_girl_face_eye.png", .at = {21702, 274}, .opacity = 0, .colour = {0, 0, 0}},
               });
    expectSprites(face("leftEar"),
                  {
                      {.picture = "Ear_Screen_redish.png", .at = {149, 236}},
                      {.picture = "Ear_Screen_JointLine_Samll.png", .at = {253, 253}, .sx = 0.9f, .sy = 0.9f},
                      {.picture = "Ear_Screen_dirt_2.png", .at = {188, 407}, .flipX = true},
                      {.picture = "Ear_Screen_dirt_1.png", .at = {218, 158}, .sx = 0.7f, .sy = 0.7f, .flipX = true},
                      {.picture = "Ear_Screen_earwater.png", .at = {175, 240}, .opacity = 0, .flipX = true},
                      {.picture = "Ear_Screen_big_ear_left_UppertPart.png", .at = {149, 236}},
                  });
    // The right ear's dirt is there at 254 but has no size until the first zoom.
    std::vector<SpriteRow> rightEar = {
        {.picture = "Mouth_Screen_germs_5_01.png", .at = {68, 363}},
        {.picture = "Mouth_Screen_germs_2_01.png", .at = {134, 254}, .sx = 0.85f, .sy = 0.85f},
        {.picture = "Ear_Screen_dirt_2.png", .at = {127, 403}, .sx = 0, .sy = 0, .opacity = 254},
        {.picture = "Ear_Screen_dirt_1.png", .at = {78, 148}, .sx = 0, .sy = 0, .opacity = 254},
        {.picture = "Ear_Screen_dirt_3_1.png", .at = {138, 237}, .sx = 0.8f, .sy = 0.8f, .opacity = 170},
        {.picture = "Ear_Screen_earwater.png", .at = {135, 225}, .opacity = 0},
        {.picture = "Ear_Screen_big_ear_left_UppertPart.png", .at = {149, 236}, .flipX = true},
    };
    expectSprites(face("rightEar"), rightEar);

    EXPECT_EQ(plate->getPosition(), C(568, 275));
    EXPECT_FLOAT_EQ(plate->getScale(), m);
    Sprite* background = game.sprite("Ear_Screen_onlyface_hospital_bg.png");
    EXPECT_EQ(background->getPosition(), Vec2(1136, 540));
    EXPECT_FLOAT_EQ(background->getScaleX(), 2);
    EXPECT_FLOAT_EQ(background->getScaleY(), m);
    EXPECT_EQ(game.sprite("Backbutton.png")->getPosition(), Vec2(90, 843.75f));
    EXPECT_EQ(game.sprite("nextbutton.png")->getPosition(), Vec2(2182, 843.75f));
    for (const char* panel : {"earInside", "wirePanel"}) {
        EXPECT_EQ(child(panel)->getPosition(), C(568, 265)) << panel;
        EXPECT_FLOAT_EQ(child(panel)->getScale(), m) << panel;
    }
    EXPECT_EQ(game.sprite("BlackScreen.png")->getOpacity(), 200);
    for (const char* tool : {"Ear_Screen_lasere_tool_1.png", "Ear_Screen_tool4.png", "Ear_Screen_tool2.png",
                             "Ear_Screen_tool3.png"}) {
        EXPECT_EQ(game.sprite(tool)->getPosition(), C(1500, 220)) << tool;
        EXPECT_FLOAT_EQ(game.sprite(tool)->getScale(), m) << tool;
    }
    Sprite* holderB = game.sprite("Ear_Screen_tool1.png", 2);
    EXPECT_FLOAT_EQ(holderB->getScale(), 0.6f * m);
    EXPECT_FLOAT_EQ(holderB->getRotation(), -70);
    EXPECT_TRUE(holderB->isFlippedX());

    // The holders come in and answer a tap through the window's scale.
    game.advanceTo(0.65);
    Sprite* holderA = game.sprite("Ear_Screen_tool1.png", 1);
    expectNear(holderA->getPosition(), C(995, 110), 1e-3f);
    expectNear(holderB->getPosition(), C(1005, 220), 1e-3f);
    expectNear(child("handHint")->getPosition(), C(995, 110) + Vec2{60, 40}, 1e-3f);
    game.advanceTo(0.7);
    game.run(tapOn(holderA) + "\nwait 1.7");
    EXPECT_EQ(face("rightEar")->getPosition(), Vec2(450, 237));
    expectNear(holderA->getPosition(), C(995, 5), 1e-3f);
    EXPECT_FLOAT_EQ(holderA->getScale(), m);
    game.run("wait 0.7");
    expectNear(game.sprite("Ear_Screen_lasere_tool_1.png")->getPosition(), C(220, 108), 1e-3f);
}

// Each drag ends on the very hit that takes its opacity below the threshold:
// the wax after 76 hits (170 to 18), each ear after 108 (254 to 38, 255 to 39).
// The first hit stops the hint; the wax shrinks five times, each from the
// scale it has then; the ear water first reacts at 240 on the right and at
// 243 on the left.
TEST(EarScreen, DragsEndOnTheHitThatCrossesTheThreshold) {
    struct Case {
        Stage stage;
        Vec2 pick, on;
        const char* picture;
        int n;
        int hits, before;
        int waterHit;  // 0: no ear water in this step
        int water;     // which ear water sprite
    };
    const Case cases[] = {
        {Stage::Laser, {220, 108}, {1050, 180}, "Ear_Screen_dirt_3_1.png", 1, 76, 20, 0, 0},
        {Stage::Sprayer, {220, 108}, {1040, 150}, "Ear_Screen_dirt_1.png", 2, 108, 40, 7, 2},
        {Stage::LeftSprayer, {965, 108}, {480, 150}, "Ear_Screen_dirt_1.png", 1, 108, 41, 6, 1},
    };
    const int shrinkHits[] = {10, 22, 35, 47, 59};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stage));
        Game game = earGame();
        ASSERT_TRUE(game.start());
        playTo(game, c.stage);
        Sprite* dirt = game.sprite(c.picture, c.n);
        Sprite* water = c.water ? game.sprite("Ear_Screen_earwater.png", c.water) : nullptr;
        EXPECT_TRUE(child("handHint")->isVisible());
        game.clearTrace();
        game.run("down " + xy(c.pick));
        for (int h = 1; h <= c.hits; ++h) {
            game.runner().advance(kFrame);
            game.run("move " + xy(c.on));
            if (h == 1) {
                EXPECT_FALSE(child("handHint")->isVisible());
            }
            if (water && (h == c.waterHit - 1 || h == c.waterHit)) {
                game.run("wait 0.1");
                EXPECT_EQ(water->getOpacity() > 0, h == c.waterHit) << h;
            }
            if (c.stage == Stage::Laser) {
                const float scale = dirt->getScale();
                if (h == 9) {
                    EXPECT_FLOAT_EQ(scale, 1);
                }
                for (int s : shrinkHits)
                    if (h == s) game.run("wait 0.6");  // let each shrink finish
            }
            if (h == c.hits - 1) {
                EXPECT_EQ(dirt->getOpacity(), c.before);
                EXPECT_TRUE(praise(game).empty());
            }
        }
        EXPECT_EQ(dirt->getOpacity(), 0);
        EXPECT_EQ(praise(game).size(), 1u);
        game.run("up " + xy(c.on) + "\nwait 0.7");
        if (c.stage == Stage::Laser) {
            EXPECT_NEAR(dirt->getScale(), 0.8f * 0.7f * 0.6f * 0.5f * 0.4f, 1e-4);
        }
        if (water) {
            EXPECT_EQ(water->getOpacity(), 0);
        }
    }
}

// A stroke dropped on the first segment hides marker 1 but leaves it the
// start: touching its place again starts the stroke and shows it.
TEST(EarScreen, WireDroppedOnTheFirstSegmentStartsAgainAtMarkerOne) {
    Game game = earGame();
    startAt(game, Stage::Wires);
    const std::vector<Vec2> m = onWindow(kMarkers[0]);
    std::vector<Sprite*> markers = wireMarkers();
    ASSERT_EQ(markers.size(), 14u);

    game.run("down " + xy(m[0], 6));
    EXPECT_TRUE(markers[0]->isVisible());
    moveAlong(game, {m[0], (m[0] + m[1]) * 0.5f}, 10);
    EXPECT_EQ(lineLayer(1)->segments().size(), 1u);
    game.run("up " + xy((m[0] + m[1]) * 0.5f, 6));
    EXPECT_FALSE(markers[0]->isVisible());
    EXPECT_FALSE(markers[1]->isVisible());
    EXPECT_TRUE(lineLayer(1)->segments().empty());
    EXPECT_EQ(markers[0]->getTag(), 1);

    game.clearTrace();
    game.run("down " + xy(m[0], 6));
    EXPECT_EQ(game.countPlain(kSelect), 1);
    EXPECT_TRUE(markers[0]->isVisible());
    moveAlong(game, {m[0], m[1]}, 10);
    EXPECT_TRUE(markers[1]->isVisible());
    EXPECT_EQ(markers[0]->getTag(), 2);
    EXPECT_EQ(markers[1]->getTag(), 1);
}

// Only the back key's release counts; leaving for the mouth screen and coming
// back builds the ear screen afresh.
TEST(EarScreen, OtherKeysDoNothingAndComingBackStartsAfresh) {
    Game game = earGame();
    ASSERT_TRUE(game.start());
    game.clearTrace();
    engine::director().events().dispatchKey(true, engine::kKeyBack);
    engine::director().events().dispatchKey(false, 5);
    engine::director().events().dispatchKey(false, 7);
    EXPECT_TRUE(game.lines().empty());

    ASSERT_EQ(SceneManager::lookup("MouthScreen"), SceneManager::Lookup::Built);
    playTo(game, Stage::Done);
    game.run("tapsprite nextbutton.png\nwait 0.6\nexpect-scene MouthScreen\nkey back\nwait 0.7\nexpect-scene EarScreen");
    const double back = game.now() - 0.7;
    EXPECT_EQ(face("rightEar")->getPosition(), Vec2(478, 174));
    EXPECT_EQ(face("rightEar")->getTag(), 1);
    EXPECT_EQ(face("leftEar")->getPosition(), Vec2(116, 174));
    EXPECT_EQ(game.sprite("Ear_Screen_dirt_3_1.png")->getOpacity(), 170);
    EXPECT_TRUE(game.sprite("Ear_Screen_JointLine_Samll.png")->isVisible());
    EXPECT_EQ(game.sprite("Ear_Screen_redish.png")->getOpacity(), 255);
    EXPECT_FALSE(game.sprite("nextbutton.png")->isVisible());
    EXPECT_EQ(game.sprite("Ear_Screen_tool1.png", 1)->getPosition(), Vec2(995, 110));
    EXPECT_TRUE(child("handHint")->isVisible());
    game.advanceTo(back + 2.6 + 2 * kFrame);
    EXPECT_TRUE(game.sprite("Ear_Screen_sadlip2.png") != nullptr);
    game.run("tapsprite Ear_Screen_tool1.png\nwait 1.7");
    EXPECT_EQ(face("rightEar")->getPosition(), Vec2(450, 237));
}

// A touch the system takes away (the game going to the background with a
// finger down) ends as a lifted finger does: the rolled ball goes back to the
// entrance and an unfinished wire segment is dropped. It ends where the last
// move was, so it joins only what that move had joined already.
TEST(EarScreen, ACancelledTouchEndsAsALiftedFinger) {
    struct Ending {
        const char* script;
        bool lifted;  // a finger lifted on the next marker joins it; a cancel cannot
    };
    const Ending endings[] = {{"up", true}, {"cancel", false}, {"background\nforeground", false}};
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.script);
        auto end = [&](Game& game, Vec2 at) { game.run(e.lifted ? "up " + xy(at, 6) : e.script); };
        {
            Game game = earGame();
            startAt(game, Stage::Maze);
            Node* ball = child("earInside")->getChildByName("ball");
            rollBall(game, {{775, 255}, {560, 255}});
            ASSERT_EQ(ball->getPosition(), Vec2(560, 255));
            end(game, {628, 225});
            EXPECT_EQ(ball->getPosition(), Vec2(775, 255));
            EXPECT_EQ(ball->getTag(), 1);
            EXPECT_EQ(ball->runningActionCount(), 0u);  // the spin ends
            // Picked up again, it rolls from the entrance.
            rollBall(game, {{775, 255}, {560, 255}});
            EXPECT_EQ(ball->getPosition(), Vec2(560, 255));
        }
        {
            Game game = earGame();
            startAt(game, Stage::Wires);
            const std::vector<Vec2> m = onWindow(kMarkers[0]);
            std::vector<Sprite*> markers = wireMarkers();
            // Up to marker 2's edge, then ended on the marker.
            game.run("down " + xy(m[0], 6));
            moveAlong(game, {m[0], m[1] - Vec2{40, 0}}, 10);
            end(game, m[1]);
            EXPECT_EQ(markers[1]->isVisible(), e.lifted);
            EXPECT_EQ(markers[1]->getTag(), e.lifted ? 1 : 2);
            EXPECT_EQ(lineLayer(1)->segments().size(), e.lifted ? 1u : 0u);
            EXPECT_EQ(game.sprite("Ear_Screen_wire_1_arrow.png")->isVisible(), true);

            // Through marker 2 and half way on: the move joined segment 1,
            // and only the second is dropped.
            const Vec2 from = e.lifted ? m[1] : m[0];
            game.run("down " + xy(from, 6));
            moveAlong(game, {from, m[1], (m[1] + m[2]) * 0.5f}, 10);
            end(game, (m[1] + m[2]) * 0.5f);
            EXPECT_EQ(lineLayer(1)->segments().size(), 1u);
            EXPECT_TRUE(lineLayer(2)->segments().empty());
            EXPECT_TRUE(markers[1]->isVisible());
            EXPECT_FALSE(markers[2]->isVisible());
            EXPECT_EQ(markers[1]->getTag(), 1);
        }
    }
}
