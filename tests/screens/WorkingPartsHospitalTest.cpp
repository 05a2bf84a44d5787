// Where the code tests a point or a box, the picture shows the thing there:
// a tool's working end, a zone's target, a hint hand's fingertip. Each row
// drives a screen headless to its step, computes the tested point as the
// screen does and looks at the built picture's alpha under it.
//
// Title, home, ambulance and check-up here; the ear has its own rows below.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "screens/hospital/Basic_Hospital_Screen.h"
#include "support/Game.h"
#include "support/Nodes.h"
#include "support/Pixels.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int kOpaque = 128;

// Frame by frame until `ready` holds; false when it never did.
bool waitFor(Game& game, const std::function<bool()>& ready, double limit) {
    const double end = game.now() + limit;
    while (!ready()) {
        if (game.now() >= end) return false;
        game.runner().advance(kFrame);
    }
    return true;
}

// A node's box in window space.
Rect windowBox(const engine::Node* n) {
    const engine::Size s = n->getContentSize();
    Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
    Vec2 c = n->convertToWorldSpace({0, s.height}), d = n->convertToWorldSpace({s.width, 0});
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 middle(const Rect& r) { return r.center(); }

// The window point of a picture pixel (x right, y down from the top-left) of a sprite.
Vec2 pixelInWindow(const Sprite* s, Vec2 pixel) {
    const engine::Size size = s->getContentSize();
    float x = s->isFlippedX() ? size.width - pixel.x : pixel.x;
    float y = s->isFlippedY() ? pixel.y : size.height - pixel.y;
    return s->convertToWorldSpace({x, y});
}

// --- Screens driven to their steps ---------------------------------------------------

Sprite* named(const std::string& screen, const std::string& name) { return spriteNamed(runningScreen(screen), name); }

constexpr const char* kCheckup = "Basic_Hospital_Screen";

Basic_Hospital_Screen* checkup() { return dynamic_cast<Basic_Hospital_Screen*>(runningScreen(kCheckup)); }
Sprite* onBed(const std::string& name) { return named(kCheckup, name); }
// A point of the bed's space in the window.
Vec2 bedToWindow(Vec2 p) { return onBed("bed")->convertToWorldSpace(p); }

bool checkupAt(Game& game, int step, double limit = 12) {
    return waitFor(game, [&] { return checkup() && checkup()->currentStep() == step; }, limit);
}
bool checkupListening(Game& game, double limit = 6) {
    return waitFor(game, [&] { return checkup()->touchesOn(); }, limit);
}
bool hintShown(Game& game, double limit = 6) {
    return waitFor(game, [&] { return checkup()->touchesOn() && onBed("handHint")->isVisible(); }, limit);
}

// The check-up from its start to a step, played as a person would.
void playCheckupTo(Game& game, int step) {
    const Vec2 stethoscopePoints[5] = {{250, 280}, {310, 255}, {260, 225}, {275, 300}, {318, 258}};
    auto drag = [&](const std::string& picture, Vec2 bedPoint) {
        game.run("dragsprite " + picture + " " + xy(bedToWindow(bedPoint)) + " 0.25");
    };
    ASSERT_TRUE(checkupAt(game, 101));
    if (step == 101) return;
    game.run("tapsprite Hosp_BasicScreen_girl_2.png");
    ASSERT_TRUE(checkupAt(game, 102));
    if (step == 102) return;
    game.run("tapsprite Hosp_BasicScreen_girl_2.png");
    ASSERT_TRUE(hintShown(game));
    if (step == 5) return;
    game.run("tapsprite Hosp_BasicScreen_tool1_icon.png");
    if (step == 6) return;
    for (Vec2 p : stethoscopePoints) {
        ASSERT_TRUE(checkupListening(game));
        drag("Hosp_BasicScreen_tool1.png", p);
    }
    ASSERT_TRUE(checkupAt(game, 201));
    ASSERT_TRUE(hintShown(game));
    if (step == 201) return;
    const std::string thermometer = onBed("thermometer")->getPicture();
    game.run("tapsprite " + thermometer + " 2");
    if (step == 202) return;
    drag(thermometer, {275, 412});
    ASSERT_TRUE(checkupAt(game, 23));
    ASSERT_TRUE(hintShown(game));
    if (step == 23) return;
    game.run("tapsprite Tool4.png");
    if (step == 24) return;
    drag("Mouth_mirror.png", {236 + 60, 378 - 70});
    ASSERT_TRUE(checkupAt(game, 25));
    ASSERT_TRUE(hintShown(game));
    if (step == 25) return;
    ASSERT_TRUE(checkupListening(game));
    drag("Mouth_mirror.png", {308 + 60, 375 - 70});
    ASSERT_TRUE(checkupAt(game, 16));
    ASSERT_TRUE(hintShown(game));
    if (step == 16) return;
    game.run("tapsprite Tool3Icon.png");
    if (step == 17) return;
    drag("New_Mask_Bottle.png", {267 - 70, 336 - 40});
    ASSERT_TRUE(checkupAt(game, 20, 6));
    ASSERT_TRUE(hintShown(game));
    if (step == 20) return;
    game.run("tapsprite Baby_Care_syrup_bottle.png");
    ASSERT_TRUE(checkupAt(game, 23, 5));
    if (step == 2300) return;  // the spoon with its syrup
    FAIL() << "no such step " << step;
}

// --- Tools and targets: the tested point falls on the drawn working part ----------------

struct PartRow {
    const char* what;
    const char* screen;
    std::function<void(Game&)> drive;
    // The sprite whose picture must show the part, and the tested window point.
    std::function<std::pair<Sprite*, Vec2>(Game&)> tested;
};

std::pair<Sprite*, Vec2> boxCentre(Sprite* s) { return {s, middle(windowBox(s))}; }

const std::vector<PartRow>& partRows() {
    static const std::vector<PartRow> rows = {
        {"title: the play button", "MainMenu", [](Game& g) { g.run("wait 1"); },
         [](Game& g) { return boxCentre(g.sprite("SplashScreen_play_button.png")); }},
        {"title: more games", "MainMenu", [](Game&) {},
         [](Game& g) { return boxCentre(g.sprite("Splash_ScreenMore Apps.png")); }},
        {"title: rate", "MainMenu", [](Game&) {},
         [](Game& g) { return boxCentre(g.sprite("Splash_Screenplaybutton.png")); }},
        {"home: the mother's raised hand", "TakeMom_Screen",
         [](Game& g) { ASSERT_TRUE(waitFor(g, [&] { return g.sprite("TakeMomScreen_Hand_2.png") != nullptr; }, 20)); },
         [](Game& g) { return boxCentre(g.sprite("TakeMomScreen_Hand_2.png")); }},
        {"home: the phone", "TakeMom_Screen", [](Game&) {},
         [](Game&) { return boxCentre(named("TakeMom_Screen", "phone")); }},
        {"ambulance: the closed doors over the door zone", "Ambulance_Hospital", [](Game& g) { g.run("wait 3.2"); },
         [](Game& g) { return std::pair{g.sprite("TakeMomScreen_Ambulance_Door1.png", 2),
                                        middle(windowBox(g.sprite("DummyLeft.png", 1)))}; }},
        {"check-up: the girl on the scale", kCheckup, [](Game& g) { playCheckupTo(g, 101); },
         [](Game&) { return boxCentre(named(kCheckup, "girl")); }},
        {"check-up: the stethoscope icon", kCheckup, [](Game& g) { playCheckupTo(g, 5); },
         [](Game&) { return boxCentre(onBed("stethoscopeIcon")); }},
        // The stethoscope listens where the finger is: its anchor.
        {"check-up: the stethoscope's chest piece", kCheckup, [](Game& g) { playCheckupTo(g, 6); },
         [](Game&) {
             Sprite* s = onBed("stethoscope");
             return std::pair{s, s->getParent()->convertToWorldSpace(s->getPosition())};
         }},
        {"check-up: the stethoscope's light on its chest piece", kCheckup, [](Game& g) { playCheckupTo(g, 6); },
         [](Game&) { return std::pair{onBed("stethoscope"), middle(windowBox(onBed("stethoscopeLight")))}; }},
        {"check-up: the thermometer icon", kCheckup, [](Game& g) { playCheckupTo(g, 201); },
         [](Game&) { return boxCentre(onBed("thermometerIcon")); }},
        // The thermometer's whole box meets the target: its middle is drawn.
        {"check-up: the thermometer", kCheckup, [](Game& g) { playCheckupTo(g, 202); },
         [](Game&) {
             Sprite* t = onBed("thermometer");
             return std::pair{t, t->getParent()->convertToWorldSpace(t->getPosition())};
         }},
        {"check-up: the mirror icon", kCheckup, [](Game& g) { playCheckupTo(g, 23); },
         [](Game&) { return boxCentre(onBed("mirrorIcon")); }},
        // The mirror's tip zone: 60 left of and 70 above the finger, in the bed.
        {"check-up: the mirror's round glass", kCheckup, [](Game& g) { playCheckupTo(g, 24); },
         [](Game&) {
             Sprite* m = onBed("mouthMirror");
             Vec2 at = m->getPosition();
             return std::pair{m, bedToWindow({at.x - 60, at.y + 70})};
         }},
        {"check-up: the mask icon", kCheckup, [](Game& g) { playCheckupTo(g, 16); },
         [](Game&) { return boxCentre(onBed("maskIcon")); }},
        // The mask's tip zone: 70 right of and 40 above the finger.
        {"check-up: the mask's cup", kCheckup, [](Game& g) { playCheckupTo(g, 17); },
         [](Game&) {
             Sprite* m = onBed("oxygenMask");
             Vec2 at = m->getPosition();
             return std::pair{m, bedToWindow({at.x + 70, at.y + 40})};
         }},
        {"check-up: the syrup bottle", kCheckup, [](Game& g) { playCheckupTo(g, 20); },
         [](Game&) { return boxCentre(onBed("syrupBottle")); }},
        // The spoon's tip zone lies under the spoon; what it shows is the syrup in its bowl.
        {"check-up: the spoon's bowl under its syrup", kCheckup, [](Game& g) { playCheckupTo(g, 2300); },
         [](Game&) { return std::pair{onBed("spoon"), middle(windowBox(onBed("spoonSyrup")))}; }},
        {"check-up: the spoon", kCheckup, [](Game& g) { playCheckupTo(g, 2300); },
         [](Game&) { return boxCentre(onBed("spoon")); }},
    };
    return rows;
}

// Each row in a game of its own, driven to its step first.
template <typename Row>
void playRows(const std::vector<Row>& rows, const std::function<void(Game&, const Row&)>& check) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Game game(Game::startingAt(row.screen));
        ASSERT_TRUE(game.start());
        row.drive(game);
        if (::testing::Test::HasFatalFailure()) return;
        check(game, row);
    }
}

TEST(WorkingPartsHospital, EachTestedPointFallsOnTheDrawnPart) {
    playRows<PartRow>(partRows(), [](Game& game, const PartRow& row) {
        auto [sprite, point] = row.tested(game);
        ASSERT_NE(sprite, nullptr);
        EXPECT_GE(alphaUnder(sprite, point), kOpaque) << "at " << xy(point);
    });
}

// --- The ambulance: the closed doors hide her, the open ones show her only in the zones --

// Whether a shown sprite at or under node draws something at a window point.
bool drawsAt(const engine::Node* node, Vec2 p) {
    if (!node->isVisible()) return false;
    auto* s = dynamic_cast<const Sprite*>(node);
    if (s && s->getOpacity() > 0 && alphaUnder(s, p) > 0) return true;
    for (const auto& child : node->getChildren())
        if (drawsAt(child, p)) return true;
    return false;
}

TEST(WorkingPartsHospital, AmbulanceShowsTheBabyOnlyThroughTheOpeningInsideHerZones) {
    Game game(Game::startingAt("Ambulance_Hospital"));
    ASSERT_TRUE(game.start());
    game.run("wait 3.2");
    Sprite* overlay = game.sprite("TakeMomScreen_Ambulance2.png");
    Sprite* door = game.sprite("TakeMomScreen_Ambulance_Door1.png", 2);
    Sprite* carrier = game.sprite("TakeMomScreen_Ambulance3.png");
    ASSERT_TRUE(overlay && door && carrier);
    const Rect zones[2] = {windowBox(game.sprite("DummyLeft.png", 2)), windowBox(game.sprite("DummyLeft.png", 3))};
    const Rect box = windowBox(overlay);
    int openings = 0;
    for (float x = box.origin.x + 1; x < box.origin.x + box.size.width; x += 3)
        for (float y = box.origin.y + 1; y < std::min(box.maxY(), 640.0f); y += 3) {
            if (alphaUnder(overlay, {x, y}) > 0 || !drawsAt(carrier, {x, y})) continue;
            ++openings;
            ASSERT_TRUE(zones[0].containsPoint({x, y}) || zones[1].containsPoint({x, y}))
                << "the opening at " << x << ", " << y << " lies outside both baby zones";
            ASSERT_EQ(alphaUnder(door, {x, y}), 255) << "the closed door does not hide " << x << ", " << y;
        }
    EXPECT_GT(openings, 100) << "no opening to see her through";
}

// --- Hints: at some moment of its loop the hand's fingertip is on what it shows ----------

struct HintRow {
    const char* what;
    const char* screen;
    std::function<void(Game&)> drive;
    std::function<Sprite*(Game&)> hand;
    Vec2 tip;  // the fingertip in the hand's picture, as drawn
    std::function<Rect(Game&)> target;
};

constexpr Vec2 kHand1Tip{12, 118}, kHand11Tip{40, 42}, kHand1_1Tip{12, 104};

const std::vector<HintRow>& hintRows() {
    static const std::vector<HintRow> rows = {
        {"home: the mother's hand", "TakeMom_Screen",
         [](Game& g) { ASSERT_TRUE(waitFor(g, [&] { return named("TakeMom_Screen", "handHint")->isVisible(); }, 20)); },
         [](Game&) { return named("TakeMom_Screen", "handHint"); }, kHand1Tip,
         [](Game& g) { return windowBox(g.sprite("TakeMomScreen_Hand_2.png")); }},
        {"ambulance: the doors", "Ambulance_Hospital", [](Game& g) { g.run("wait 3.1"); },
         [](Game& g) { return g.sprite("Hand1_1.png"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("DummyLeft.png", 1)); }},
        {"ambulance: the baby", "Ambulance_Hospital",
         [](Game& g) { g.run("wait 3.1\ntapsprite DummyLeft.png\nwait 0.1"); },
         [](Game& g) { return g.sprite("Hand1_1.png"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("DummyLeft.png", 2)); }},
        {"check-up: the girl, first", kCheckup, [](Game& g) { playCheckupTo(g, 101); },
         [](Game&) { return named(kCheckup, "weighingHand"); }, kHand11Tip,
         [](Game&) { return windowBox(named(kCheckup, "girl")); }},
        {"check-up: the girl on the scale", kCheckup, [](Game& g) { playCheckupTo(g, 102); },
         [](Game&) { return named(kCheckup, "weighingHand"); }, kHand11Tip,
         [](Game&) { return windowBox(named(kCheckup, "girl")); }},
        {"check-up: the stethoscope icon", kCheckup, [](Game& g) { playCheckupTo(g, 5); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip,
         [](Game&) { return windowBox(onBed("stethoscopeIcon")); }},
        {"check-up: the thermometer icon", kCheckup, [](Game& g) { playCheckupTo(g, 201); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip,
         [](Game&) { return windowBox(onBed("thermometerIcon")); }},
        {"check-up: the mirror icon", kCheckup, [](Game& g) { playCheckupTo(g, 23); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip, [](Game&) { return windowBox(onBed("mirrorIcon")); }},
        {"check-up: the mirror's second point", kCheckup, [](Game& g) { playCheckupTo(g, 25); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip, [](Game&) { return windowBox(onBed("indicator")); }},
        {"check-up: the mask icon", kCheckup, [](Game& g) { playCheckupTo(g, 16); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip, [](Game&) { return windowBox(onBed("maskIcon")); }},
        {"check-up: the mask's target", kCheckup, [](Game& g) { playCheckupTo(g, 17); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip, [](Game&) { return windowBox(onBed("indicator")); }},
        {"check-up: the syrup bottle", kCheckup, [](Game& g) { playCheckupTo(g, 20); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip, [](Game&) { return windowBox(onBed("syrupBottle")); }},
    };
    return rows;
}

TEST(WorkingPartsHospital, EachHintsFingertipReachesWhatItShows) {
    playRows<HintRow>(hintRows(), [](Game& game, const HintRow& row) {
        Sprite* hand = row.hand(game);
        ASSERT_NE(hand, nullptr);
        EXPECT_GE(pictureAlpha(hand->getPicture(), int(row.tip.x), int(row.tip.y)), kOpaque) << "no fingertip drawn";
        bool reached = false;
        for (int f = 0; f < 150 && !reached; ++f, game.runner().advance(kFrame))
            reached = hand->isVisible() && row.target(game).containsPoint(pixelInWindow(hand, row.tip));
        EXPECT_TRUE(reached) << "the fingertip never comes onto its target";
    });
}

}  // namespace
