// Where the code tests a point or a box, the picture shows the thing there:
// a tool's working end, a zone's target, a hint hand's fingertip. Each row
// drives a screen headless to its step, computes the tested point as the
// screen does and looks at the built picture's alpha under it.
//
// Title, home, ambulance, check-up and ear, at 1136 x 640.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// Half of the 0 to 255 alpha range, so a point on a soft, half-drawn edge can still count as
// drawn. The two table-driven tests use it as a lower bound; the doors and the wires are held to a
// full 255 instead.
constexpr int kOpaque = 128;

// Frame by frame until `ready` holds; false when it never did.
bool waitFor(Game& game, const std::function<bool()>& ready, double limit) {
    // The limit counts in the game's own clock, which the advances below move on, so a slow
    // machine does not make a wait fail.
    const double end = game.now() + limit;
    while (!ready()) {
        // The condition is looked at before the deadline. It therefore gets one more look after
        // the last frame, and a limit of 0 still tests it once without advancing.
        if (game.now() >= end) return false;
        game.runner().advance(kFrame);
    }
    return true;
}

// A node's box in window space.
Rect windowBox(const engine::Node* n) {
    // All four corners are converted, not two, because a turned or mirrored node can have any of
    // them leftmost or lowest. The result is the upright box around the node: for a turned node it
    // covers more than the picture does, though its centre is still the node's centre.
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
    // Flipping a sprite mirrors its picture inside an unchanged node, so convertToWorldSpace knows
    // nothing of it and the pixel is mirrored here first. Node space counts y upwards. In a 100 by
    // 120 sprite, pixel (12, 118) becomes (12, 2) unflipped, (88, 2) flipped in x and (12, 118)
    // flipped in y.
    const engine::Size size = s->getContentSize();
    float x = s->isFlippedX() ? size.width - pixel.x : pixel.x;
    float y = s->isFlippedY() ? pixel.y : size.height - pixel.y;
    return s->convertToWorldSpace({x, y});
}

// --- Screens driven to their steps ---------------------------------------------------

Sprite* named(const std::string& screen, const std::string& name) { return spriteNamed(runningScreen(screen), name); }

constexpr const char* kCheckup = "Basic_Hospital_Screen";

// Null while a screen of another type is running. Only checkupAt allows for that; checkupListening
// and hintShown use the result directly, so they belong after a checkupAt that has succeeded.
Basic_Hospital_Screen* checkup() { return dynamic_cast<Basic_Hospital_Screen*>(runningScreen(kCheckup)); }
Sprite* onBed(const std::string& name) { return named(kCheckup, name); }
// A point of the bed's space in the window.
Vec2 bedToWindow(Vec2 p) { return onBed("bed")->convertToWorldSpace(p); }

// The longer default limit leaves room for the screen itself to appear as well as for the step to
// come; until then the condition is simply false.
bool checkupAt(Game& game, int step, double limit = 12) {
    return waitFor(game, [&] { return checkup() && checkup()->currentStep() == step; }, limit);
}
bool checkupListening(Game& game, double limit = 6) {
    return waitFor(game, [&] { return checkup()->touchesOn(); }, limit);
}
// A visible hand alone is not enough: a tap sent while touches are off would not count as a
// player's move, so both must hold in the same frame.
bool hintShown(Game& game, double limit = 6) {
    return waitFor(game, [&] { return checkup()->touchesOn() && onBed("handHint")->isVisible(); }, limit);
}

// The check-up from its start to a step, played as a person would.
void playCheckupTo(Game& game, int step) {
    // Points in the bed's space, like every goal below. The drag helper turns them into window
    // points at the moment of each drag, so they follow the bed wherever it stands by then.
    const Vec2 stethoscopePoints[5] = {{250, 280}, {310, 255}, {260, 225}, {275, 300}, {318, 258}};
    auto drag = [&](const std::string& picture, Vec2 bedPoint) {
        game.run("dragsprite " + picture + " " + xy(bedToWindow(bedPoint)) + " 0.25");
    };
    // An ASSERT in this function leaves only this function. The caller has to look for the fatal
    // failure itself, as playRows does after each row's drive.
    ASSERT_TRUE(checkupAt(game, 101));
    // The step asked for is a checkpoint on one fixed path: 101, 102, 5, 6, 201, 202, 23, 24, 25,
    // 16, 17, 20, 2300. Each is reached by playing all those before it, so the numbers are not in
    // rising order and a new checkpoint must go where the story gets to it.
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
        // Touches must be on again before each of the five points; a drag begun earlier would be
        // lost and the step after them would never come.
        ASSERT_TRUE(checkupListening(game));
        drag("Hosp_BasicScreen_tool1.png", p);
    }
    // Two separate waits: the step number says where the story is, hintShown that the player may
    // act and that the hand is up. The icon rows and the hint rows look at the screen right after
    // this return.
    ASSERT_TRUE(checkupAt(game, 201));
    ASSERT_TRUE(hintShown(game));
    if (step == 201) return;
    // The script commands find a sprite by its picture, so the name is read from the node rather
    // than written out here.
    const std::string thermometer = onBed("thermometer")->getPicture();
    game.run("tapsprite " + thermometer + " 2");
    if (step == 202) return;
    // No tip offset here, unlike the mirror and the mask below: the thermometer is tested by its
    // whole box, so it is carried straight to the goal.
    drag(thermometer, {275, 412});
    ASSERT_TRUE(checkupAt(game, 23));
    ASSERT_TRUE(hintShown(game));
    if (step == 23) return;
    game.run("tapsprite Tool4.png");
    if (step == 24) return;
    // The finger's goal is the target less the tip's offset. The mirror's tip lies 60 left of and
    // 70 above the finger, so a finger at (296, 308) puts the tip on (236, 378). The mirror's row
    // in partRows uses the same offset; the two must change together.
    drag("Mouth_mirror.png", {236 + 60, 378 - 70});
    ASSERT_TRUE(checkupAt(game, 25));
    ASSERT_TRUE(hintShown(game));
    if (step == 25) return;
    ASSERT_TRUE(checkupListening(game));
    // The same offset for the second point: a finger at (368, 305) brings the tip to (308, 375).
    drag("Mouth_mirror.png", {308 + 60, 375 - 70});
    ASSERT_TRUE(checkupAt(game, 16));
    ASSERT_TRUE(hintShown(game));
    if (step == 16) return;
    game.run("tapsprite Tool3Icon.png");
    if (step == 17) return;
    // The mask's tip lies the other way, 70 right of and 40 above the finger, so a finger at (197,
    // 296) brings it to (267, 336).
    drag("New_Mask_Bottle.png", {267 - 70, 336 - 40});
    ASSERT_TRUE(checkupAt(game, 20, 6));
    ASSERT_TRUE(hintShown(game));
    if (step == 20) return;
    game.run("tapsprite Baby_Care_syrup_bottle.png");
    ASSERT_TRUE(checkupAt(game, 23, 5));
    // The screen's step is 23 a second time here. Asking for 23 returns earlier, at the mirror
    // icon, so this later visit has a number of its own that currentStep() is never compared with.
    if (step == 2300) return;  // the spoon with its syrup
    // An unknown step is noticed only after the whole check-up has been played.
    FAIL() << "no such step " << step;
}


// --- The ear -----------------------------------------------------------------------------

constexpr const char* kEar = "EarScreen";

// The ear's story, stage by stage, as a person plays it at 1136 x 640: each
// ends where the next stage's tool or hint is in place.
enum class EarStage { Holders, Laser, Sprayer, Viewer, Maze, LeftHolders, LeftSprayer, LeftTap, Wires, Drops };

// A drag through window points, a move a frame, from a touch already down.
std::string strokeThrough(const std::vector<Vec2>& points, float step) {
    // Builds script text and moves nothing itself. The first point gets no move, since the touch
    // should already be there; fewer than two points give an empty string.
    std::string out;
    for (size_t i = 1; i < points.size(); ++i) {
        Vec2 a = points[i - 1], b = points[i];
        // The longer axis sets the number of moves. The division is cut down to a whole number, so
        // a move can be a little longer than step: 173 px at step 8 gives 21 moves of about 8.2
        // px. The floor of 1 keeps a leg shorter than step from being dropped, and the last move,
        // k == n, lands on the corner itself.
        int n = std::max(1, int(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / step));
        for (int k = 1; k <= n; ++k)
            out += "move " + xy({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n}) + "\nwait " + std::to_string(kFrame) + "\n";
    }
    return out;
}

// The ball from its home along the passages to a germ, 30 below the ball.
std::string ballRun(Vec2 germ) {
    // The path is written in the panel's space and this shift brings it to the window, the germ
    // included. Up to (302, 450) each leg runs straight along one axis, so the corners must stay
    // in this order for the ball to keep to its passages; only the last leg to the germ may slant.
    const Vec2 panel{68, -30};
    std::vector<Vec2> path;
    for (Vec2 p : {Vec2{775, 257}, Vec2{602, 257}, Vec2{423, 257}, Vec2{423, 85}, Vec2{188, 85}, Vec2{188, 450},
                   Vec2{302, 450}, germ})
        path.push_back({p.x + panel.x, p.y + panel.y});
    // The touch goes down at (843, 255) while the path starts at (843, 227). strokeThrough skips
    // that first point, so the first move is already about 8 px along the first leg.
    return "down 843 255\n" + strokeThrough(path, 8) + "up " + xy(path.back()) + "\n";
}

// Each wire joined marker to marker, in the panel at (157, 0).
std::string wireStrokes() {
    // One row of markers for each wire, in the order they are joined: 4, 4, 4 and 2, the same 14
    // that the socket test counts. Only x needs the panel's shift, so (202, 427) becomes (359,
    // 427) in the window.
    const std::vector<std::vector<Vec2>> wires = {{{202, 427}, {332, 427}, {332, 253}, {427, 254}},
                                                  {{327, 153}, {456, 153}, {458, 381}, {637, 382}},
                                                  {{198, 245}, {320, 244}, {320, 438}, {466, 437}},
                                                  {{168, 98}, {572, 98}}};
    std::string out;
    for (const auto& markers : wires) {
        std::vector<Vec2> path;
        for (Vec2 m : markers) path.push_back({m.x + 157, m.y});
        // Each wire is one unbroken touch from its first marker to its last, followed by a wait
        // before the next wire is begun.
        out += "down " + xy(path.front()) + "\n" + strokeThrough(path, 10) + "up " + xy(path.back()) + "\nwait 2.5\n";
    }
    return out + "wait 2";
}

void playEarTo(Game& game, EarStage stage) {
    // Each script starts from the state the one before it left, so the rows must stay in story
    // order. A stage is reached by running all scripts up to and including its own: Sprayer runs
    // the Holders, Laser and Sprayer rows.
    const std::vector<std::pair<EarStage, std::string>> stages = {
        {EarStage::Holders, "wait 1.5"},
        {EarStage::Laser, "tapsprite Ear_Screen_tool1.png\nwait 4"},
        {EarStage::Sprayer, "tapsprite Ear_Screen_lasere_tool_1.png\ndrag 1051 183 1053 181 2\nwait 1.2"},
        {EarStage::Viewer, "tapsprite Ear_Screen_tool4.png\ndrag 1046 113 1048 111 2.8\nwait 1.2"},
        {EarStage::Maze, "tapsprite Ear_Screen_tool2.png\ndrag 956 73 957 74 0.2\nwait 0.5"},
        {EarStage::LeftHolders, ballRun({355, 468}) + "wait 3.3\n" + ballRun({412, 440}) + "wait 8"},
        {EarStage::LeftSprayer, "tapsprite Ear_Screen_tool1.png\nwait 3.5"},
        {EarStage::LeftTap, "tapsprite Ear_Screen_tool4.png\ndrag 481 138 479 136 2.8\nwait 2"},
        {EarStage::Wires, "tap 341 173\nwait 0.5"},
        {EarStage::Drops, wireStrokes()},
    };
    // The stage is compared after its script has run, so even the first stage gets its opening
    // wait.
    for (const auto& [s, script] : stages) {
        game.run(script);
        if (s == stage) return;
    }
    FAIL() << "no such stage";
}

Sprite* earNamed(const std::string& name) { return named(kEar, name); }
// The tested point of the tool zone, in the window.
Vec2 toolZoneCentre() { return middle(windowBox(earNamed("toolZone"))); }

// --- Tools and targets: the tested point falls on the drawn working part ----------------

struct PartRow {
    // One tested point. what names the row in a failure message, and screen is where its game
    // starts. drive returns nothing, which lets it use ASSERT.
    const char* what;
    const char* screen;
    std::function<void(Game&)> drive;
    // The sprite whose picture must show the part, and the tested window point.
    std::function<std::pair<Sprite*, Vec2>(Game&)> tested;
};

// The sprite must have been found already: its box is read here, before the test's own null check.
std::pair<Sprite*, Vec2> boxCentre(Sprite* s) { return {s, middle(windowBox(s))}; }

const std::vector<PartRow>& partRows() {
    // Built once and shared by all rows' games. That works because the rows' functions capture
    // nothing and look up their sprites in the game they are handed, after drive has run.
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
             // getPosition() is in the parent's space, so the parent converts it. The box's centre
             // would be another point wherever the anchor is not in the middle.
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
             // Both the position and the offset are in the bed's space, so they are added before
             // the conversion; added in the window, the offset would miss any scaling of the bed.
             Sprite* m = onBed("mouthMirror");
             Vec2 at = m->getPosition();
             return std::pair{m, bedToWindow({at.x - 60, at.y + 70})};
         }},
        {"check-up: the mask icon", kCheckup, [](Game& g) { playCheckupTo(g, 16); },
         [](Game&) { return boxCentre(onBed("maskIcon")); }},
        // The mask's tip zone: 70 right of and 40 above the finger.
        {"check-up: the mask's cup", kCheckup, [](Game& g) { playCheckupTo(g, 17); },
         [](Game&) {
             // The same offset that playCheckupTo takes off when it drags the mask to its target.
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
        {"ear: the holder", kEar, [](Game& g) { playEarTo(g, EarStage::Holders); },
         [](Game& g) { return boxCentre(g.sprite("Ear_Screen_tool1.png", 1)); }},
        {"ear: the laser pen", kEar, [](Game& g) { playEarTo(g, EarStage::Laser); },
         [](Game& g) { return boxCentre(g.sprite("Ear_Screen_lasere_tool_1.png", 1)); }},
        // Off the ear the light is hidden, but its picture still says where the burn falls.
        {"ear: the laser's burning spot", kEar,
         [](Game& g) { playEarTo(g, EarStage::Laser); g.run("tapsprite Ear_Screen_lasere_tool_1.png\ndrag 700 300 690 310 0.2"); },
         [](Game& g) {
             // The light is taken as the pen's first child and the cast is unchecked, so this
             // depends on the order in which the pen's children are added.
             return std::pair{static_cast<Sprite*>(g.sprite("Ear_Screen_lasere_tool_1.png", 1)->getChildren()[0]),
                              toolZoneCentre()};
         }},
        {"ear: the sprayer", kEar, [](Game& g) { playEarTo(g, EarStage::Sprayer); },
         [](Game& g) { return boxCentre(g.sprite("Ear_Screen_tool4.png", 1)); }},
        {"ear: the spray", kEar,
         [](Game& g) { playEarTo(g, EarStage::Sprayer); g.run("tapsprite Ear_Screen_tool4.png\ndrag 700 300 690 310 0.2"); },
         [](Game& g) {
             // As with the laser, the spray is the sprayer's first child, taken by its place and
             // not by name.
             return std::pair{static_cast<Sprite*>(g.sprite("Ear_Screen_tool4.png", 1)->getChildren()[0]),
                              toolZoneCentre()};
         }},
        {"ear: the viewer", kEar, [](Game& g) { playEarTo(g, EarStage::Viewer); },
         [](Game& g) { return boxCentre(g.sprite("Ear_Screen_tool2.png")); }},
        {"ear: the viewer's cone", kEar,
         [](Game& g) { playEarTo(g, EarStage::Viewer); g.run("tapsprite Ear_Screen_tool2.png\ndrag 700 300 690 310 0.2"); },
         [](Game& g) { return std::pair{g.sprite("Ear_Screen_tool2.png"), toolZoneCentre()}; }},
        {"ear: the ball", kEar, [](Game& g) { playEarTo(g, EarStage::Maze); },
         [](Game&) { return boxCentre(earNamed("ball")); }},
        {"ear: the first germ", kEar, [](Game& g) { playEarTo(g, EarStage::Maze); },
         [](Game&) {
             // A rfind from position 0 that returns 0 means the name starts with this text,
             // whatever follows it. The first such child in child order is used.
             for (engine::Node* n : earNamed("earInside")->getChildren())
                 if (auto* germ = dynamic_cast<Sprite*>(n); germ && germ->getPicture().rfind("Mouth_Screen_germs_5", 0) == 0)
                     return boxCentre(germ);
             // With no germ the row hands back a null sprite, which the test reports by the row's
             // name. The type is spelled out because both returns of the lambda must have the same
             // one.
             return std::pair<Sprite*, Vec2>{nullptr, {}};
         }},
        {"ear: the skip button", kEar, [](Game& g) { playEarTo(g, EarStage::Maze); },
         [](Game& g) { return boxCentre(g.sprite("Skip_button.png")); }},
    };
    return rows;
}

// Each row in a game of its own, driven to its step first.
template <typename Row>
void playRows(const std::vector<Row>& rows, const std::function<void(Game&, const Row&)>& check) {
    // A new game for each row keeps one row's taps, waits and finished steps from reaching the
    // next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Game game(Game::startingAt(row.screen));
        ASSERT_TRUE(game.start());
        row.drive(game);
        // A failed ASSERT in drive has only left that lambda, so it is picked up here, before
        // check looks at a screen that never got to its step. The call sees fatal failures of the
        // whole test: one raised inside an earlier row's check also ends the loop here, after the
        // next row's drive.
        if (::testing::Test::HasFatalFailure()) return;
        check(game, row);
    }
}

TEST(WorkingPartsHospital, EachTestedPointFallsOnTheDrawnPart) {
    // The row type is named outright because it cannot be deduced from a lambda passed as a
    // std::function.
    playRows<PartRow>(partRows(), [](Game& game, const PartRow& row) {
        auto [sprite, point] = row.tested(game);
        ASSERT_NE(sprite, nullptr);
        // EXPECT and not ASSERT, so one misplaced part does not keep the rows after it from being
        // tested.
        EXPECT_GE(alphaUnder(sprite, point), kOpaque) << "at " << xy(point);
    });
}

// --- The ambulance: the closed doors hide her, the open ones show her only in the zones --

// Whether a shown sprite at or under node draws something at a window point.
bool drawsAt(const engine::Node* node, Vec2 p) {
    // A hidden node hides all that is under it, so the search stops here. Opacity 0 below is
    // different: it rules out only the sprite itself, and its children are still searched.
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
    // All three are dereferenced in the scan below, so a missing one must end the test here.
    ASSERT_TRUE(overlay && door && carrier);
    // The second and third sprites with this picture are the baby's zones; the first is the door
    // zone that partRows tests.
    const Rect zones[2] = {windowBox(game.sprite("DummyLeft.png", 2)), windowBox(game.sprite("DummyLeft.png", 3))};
    const Rect box = windowBox(overlay);
    int openings = 0;
    // Samples every third pixel, starting 1 px inside the overlay's box and stopping at the
    // window's top edge at 640, since nothing above it can be seen.
    for (float x = box.origin.x + 1; x < box.origin.x + box.size.width; x += 3)
        for (float y = box.origin.y + 1; y < std::min(box.maxY(), 640.0f); y += 3) {
            // An opening is a point where the overlay is wholly clear and something in the
            // carrier's tree is drawn behind it. Even a faint overlay pixel rules the point out.
            if (alphaUnder(overlay, {x, y}) > 0 || !drawsAt(carrier, {x, y})) continue;
            ++openings;
            ASSERT_TRUE(zones[0].containsPoint({x, y}) || zones[1].containsPoint({x, y}))
                << "the opening at " << x << ", " << y << " lies outside both baby zones";
            // Full alpha is asked for: a door pixel of 254 would already let a trace of her
            // through.
            ASSERT_EQ(alphaUnder(door, {x, y}), 255) << "the closed door does not hide " << x << ", " << y;
        }
    // Without this the test would pass with no opening found at all, as the checks above would
    // never run. Each sample stands for a 3 by 3 patch, so 100 of them are about 900 square
    // pixels.
    EXPECT_GT(openings, 100) << "no opening to see her through";
}


// --- The ear's passages and wires: drawn where the screen tests them ---------------------

// A passage is light; the ear's walls are dark pink.
bool isPassage(const Rgba& c) { return c.a == 255 && c.r > 240 && c.g > 200 && c.b > 190; }

TEST(WorkingPartsHospital, EarInsideShowsItsPassagesWhereThePathBoxesLie) {
    Game game(Game::startingAt(kEar));
    ASSERT_TRUE(game.start());
    playEarTo(game, EarStage::Maze);
    Sprite* inside = earNamed("earInside");
    ASSERT_TRUE(inside->isVisible());
    std::vector<Rect> lanes;
    // Six boxes named by number from 1; together they are the passages both scans below compare
    // the picture with.
    for (int i = 1; i <= 6; ++i) lanes.push_back(windowBox(game.sprite("Dummy_Line_" + std::to_string(i) + ".png")));
    // Reads the picture itself and not the rendered screen, so the ball and the germs lying over a
    // passage do not change the colour.
    auto colourAt = [&](Vec2 window) {
        Vec2 local = inside->convertToNodeSpace(window);
        // Node space counts y upwards and picture rows count down from the top: with a height of
        // 500, a local y of 120 is row 380.
        return pictureColour(inside->getPicture(), int(local.x), int(inside->getContentSize().height - local.y));
    };
    // Every path box is passage through and through (the ball rolls 21 px on either side of it).
    for (const Rect& lane : lanes)
        for (float x = lane.minX() + 2; x < lane.maxX() - 1; x += 5)
            for (float y = lane.minY() + 2; y < lane.maxY() - 1; y += 5)
                ASSERT_TRUE(isPassage(colourAt({x, y}))) << "no passage drawn at " << x << ", " << y;
    // Away from every path box the wall is closed: a ball sent there would snap back.
    const Rect box = windowBox(inside);
    // Counts the wall samples, so that a scan which skipped every point cannot pass.
    int walls = 0;
    // The outer 30 px of the picture are left out, and the rest is sampled every 7 px.
    for (float x = box.minX() + 30; x < box.maxX() - 30; x += 7)
        for (float y = box.minY() + 30; y < box.maxY() - 30; y += 7) {
            bool near = false;
            // A point is near only when it is within 40 px in both x and y. For a lane starting at
            // x = 100, x = 61 can be near and x = 60 cannot. The margin takes in the drawn width
            // of a passage beyond its box, which would otherwise be reported as leading nowhere.
            for (const Rect& lane : lanes)
                near = near || (x > lane.minX() - 40 && x < lane.maxX() + 40 && y > lane.minY() - 40 && y < lane.maxY() + 40);
            if (near) continue;
            ++walls;
            ASSERT_FALSE(isPassage(colourAt({x, y}))) << "a passage drawn at " << x << ", " << y << " leads nowhere";
        }
    // Each sample stands for a 7 by 7 patch, so this asks for roughly 49,000 square pixels of
    // wall.
    EXPECT_GT(walls, 1000);
}

TEST(WorkingPartsHospital, EachWireShowsASocketAtEachOfItsMarkers) {
    Game game(Game::startingAt(kEar));
    ASSERT_TRUE(game.start());
    // Nothing is played first: the panel's wires and markers are looked up as soon as the screen
    // has started.
    Sprite* panel = earNamed("wirePanel");
    const char* wires[4] = {"Ear_Screen_wire_1.png", "Ear_Screen_wire_2.png", "Ear_Screen_wire_3.png",
                            "Ear_Screen_wire_4.png"};
    // Markers for each wire, adding up to the 14 asserted below. A change here must go with that
    // total and with wireStrokes.
    const int counts[4] = {4, 4, 4, 2};
    std::vector<Sprite*> markers = spritesShowing(panel, "Ear_Screen_indication_arrow_green.png");
    // Must be fatal: the loop below indexes markers by these counts and would read past the end of
    // a shorter list.
    ASSERT_EQ(markers.size(), 14u);
    // Runs on across the wires and is never reset. The third wire takes markers 8 to 11 and the
    // fourth 12 and 13, so the list has to come in wire order.
    size_t m = 0;
    for (int w = 0; w < 4; ++w) {
        // at() throws when the wire is not in the panel, where a plain index would read an empty
        // list.
        Sprite* wire = spritesShowing(panel, wires[w]).at(0);
        for (int k = 0; k < counts[w]; ++k, ++m) {
            SCOPED_TRACE(std::string(wires[w]) + " marker " + std::to_string(k + 1));
            // The panel converts the position, so the markers have to be its direct children.
            const Vec2 at = panel->convertToWorldSpace(markers[m]->getPosition());
            EXPECT_EQ(alphaUnder(wire, at), 255);
        }
    }
}

// --- Hints: at some moment of its loop the hand's fingertip is on what it shows ----------

struct HintRow {
    // Like PartRow, but with a hand and a target looked up through functions, because neither
    // sprite exists before the row's game has been driven to its step.
    const char* what;
    const char* screen;
    std::function<void(Game&)> drive;
    std::function<Sprite*(Game&)> hand;
    Vec2 tip;  // the fingertip in the hand's picture, as drawn
    // Asked for again on every frame of the test, so a target that moves is followed.
    std::function<Rect(Game&)> target;
};

// Pixels from the picture's top-left, y down, as pixelInWindow takes them. Each belongs to one
// hand picture; a row given the wrong one is likely to fail the alpha check before the target
// matters.
constexpr Vec2 kHand1Tip{12, 118}, kHand11Tip{40, 42}, kHand1_1Tip{12, 104};

// Not here: the hints whose hand stands elsewhere from what it shows than the
// rest of its picture's hints, so its fingertip passes beside it: the
// stethoscope's points (the hand sits on them), the ear's ball and first wire.

const std::vector<HintRow>& hintRows() {
    static const std::vector<HintRow> rows = {
        {"home: the mother's hand", "TakeMom_Screen",
         [](Game& g) { ASSERT_TRUE(waitFor(g, [&] { return named("TakeMom_Screen", "handHint")->isVisible(); }, 20)); },
         [](Game&) { return named("TakeMom_Screen", "handHint"); }, kHand1Tip,
         [](Game& g) { return windowBox(g.sprite("TakeMomScreen_Hand_2.png")); }},
        {"home: the phone", "TakeMom_Screen",
         [](Game& g) {
             // The same hand serves both hints. It must first show on the mother's hand, which is
             // then tapped, and only the wait after that belongs to the phone.
             Sprite* hand = named("TakeMom_Screen", "handHint");
             ASSERT_TRUE(waitFor(g, [&] { return hand->isVisible(); }, 20));
             g.run("tapsprite TakeMomScreen_Hand_2.png");
             ASSERT_TRUE(waitFor(g, [&] { return hand->isVisible(); }, 15));
         },
         [](Game&) { return named("TakeMom_Screen", "handHint"); }, kHand1Tip,
         [](Game&) { return windowBox(named("TakeMom_Screen", "phone")); }},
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
        {"check-up: the mirror's first point", kCheckup, [](Game& g) { playCheckupTo(g, 24); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip, [](Game&) { return windowBox(onBed("indicator")); }},
        {"check-up: the spoon", kCheckup, [](Game& g) { playCheckupTo(g, 2300); ASSERT_TRUE(hintShown(g)); },
         [](Game&) { return onBed("handHint"); }, kHand1Tip, [](Game&) { return windowBox(onBed("spoon")); }},
        {"ear: the drop bottle", kEar, [](Game& g) { playEarTo(g, EarStage::Drops); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("Ear_Screen_tool3.png")); }},
        {"ear: the holders", kEar, [](Game& g) { playEarTo(g, EarStage::Holders); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("Ear_Screen_tool1.png", 1)); }},
        {"ear: the laser", kEar, [](Game& g) { playEarTo(g, EarStage::Laser); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("Ear_Screen_lasere_tool_1.png", 1)); }},
        {"ear: the sprayer", kEar, [](Game& g) { playEarTo(g, EarStage::Sprayer); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("Ear_Screen_tool4.png", 1)); }},
        {"ear: the viewer", kEar, [](Game& g) { playEarTo(g, EarStage::Viewer); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("Ear_Screen_tool2.png")); }},
        {"ear: the second holders", kEar, [](Game& g) { playEarTo(g, EarStage::LeftHolders); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("Ear_Screen_tool1.png", 1)); }},
        {"ear: the sprayer for the left ear", kEar, [](Game& g) { playEarTo(g, EarStage::LeftSprayer); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game& g) { return windowBox(g.sprite("Ear_Screen_tool4.png", 1)); }},
        {"ear: the washed left ear", kEar, [](Game& g) { playEarTo(g, EarStage::LeftTap); },
         [](Game&) { return earNamed("handHint"); }, kHand1_1Tip,
         [](Game&) { return windowBox(earNamed("targetZone")); }},
    };
    return rows;
}

TEST(WorkingPartsHospital, EachHintsFingertipReachesWhatItShows) {
    playRows<HintRow>(hintRows(), [](Game& game, const HintRow& row) {
        // The hand is looked up once and must stay alive for all the frames below.
        Sprite* hand = row.hand(game);
        ASSERT_NE(hand, nullptr);
        // Tests the row's own data: the tip must lie on a drawn pixel of the picture the hand
        // shows now. It does not stop the row, so the reach is still tested.
        EXPECT_GE(pictureAlpha(hand->getPicture(), int(row.tip.x), int(row.tip.y)), kOpaque) << "no fingertip drawn";
        bool reached = false;
        // The hand moves in a loop, so one look could catch it away from its target. Up to 150
        // frames are tried and the first hit ends the search. The hand must be visible in that
        // same frame; a hidden one passing over the target does not count.
        for (int f = 0; f < 150 && !reached; ++f, game.runner().advance(kFrame))
            reached = hand->isVisible() && row.target(game).containsPoint(pixelInWindow(hand, row.tip));
        EXPECT_TRUE(reached) << "the fingertip never comes onto its target";
    });
}

}  // namespace
