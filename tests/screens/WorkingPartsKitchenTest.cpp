// Where the code tests a point of a picture, the picture shows its working
// part there: the tools' working ends, the germs and specks, the zones, on the
// mouth, the eye, the kitchen and its three drink screens. Each screen is
// driven headless to each step, and the centre of the tested box, computed as
// the screen computes it, must fall on an opaque pixel of the drawn part.
// With WORKING_PARTS_SHOTS=DIR the runs also save a screenshot of each step
// there, to look at the screens as a player sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"
#include "support/Pixels.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;

namespace {

// Half of an 8-bit alpha's range: 128 passes and 127 fails, so a faint edge or glow under the
// tested point does not count as the part being drawn there.
constexpr int kOpaque = 128;

// One tested point and the sprites whose drawing must cover it.
struct Probe {
    std::string what;
    // Several sprites are listed when one thing is drawn in pieces; it is enough that one of them
    // covers the point.
    std::vector<const Sprite*> parts;
    Vec2 window;
};

// The point lies on one of the parts, or the row says which it missed.
void expectDrawn(const Probe& probe) {
    // Starting below any alpha makes an empty list of parts fail the check instead of passing
    // unnoticed.
    int best = -1;
    for (const Sprite* s : probe.parts) {
        // A fatal check in a helper leaves only this helper: the failure is recorded, but the test
        // that called it runs on.
        ASSERT_NE(s, nullptr) << probe.what;
        best = std::max(best, alphaUnder(s, probe.window));
    }
    EXPECT_GE(best, kOpaque) << probe.what << " at " << probe.window.x << "," << probe.window.y;
}

// Touches in the scripts are given in window coordinates, so a point measured on a picture goes
// through that picture's node first. This keeps the tests' fixed points valid in both window
// sizes.
Vec2 toWindow(const Node* parent, Vec2 local) { return parent->convertToWorldSpace(local); }
Vec2 boxCentre(const Node* n) { return centre(n); }

// A screen driven headless, with look-ups by name.
struct Screen {
    // Builds the game but does not start it, so that the test can assert on start() itself. The
    // parameter hides the member of the same name, hence this->window below.
    Screen(const std::string& screenClass, engine::Size window) : name(screenClass) {
        RunnerOptions o = Game::startingAt(screenClass);
        o.window = window;
        game = std::make_unique<Game>(o);
        this->window = window;
    }
    std::string name;
    std::unique_ptr<Game> game;

    bool start() { return game->start(); }
    void run(const std::string& script) { game->run(script); }
    void wait(double s) { game->runner().advance(s); }
    // Looked up anew on each call, so no pointer to a screen is kept here across a scene change.
    Node* root() const { return runningScreen(name); }
    Sprite* named(const std::string& n) const { return spriteNamed(root(), n); }
    Sprite* showing(const std::string& picture, int n = 1) const { return game->sprite(picture, n); }
    void drag(Vec2 from, Vec2 to, double s) { run("drag " + xy(from) + " " + xy(to) + " " + std::to_string(s)); }
    void shot(const std::string& file) {
        // With the variable unset no script line is run. The window's width goes into the file
        // name so that the two runs of a test do not overwrite each other: mouth1-1136.png and
        // mouth1-1024.png.
        if (const char* dir = std::getenv("WORKING_PARTS_SHOTS"))
            run("screenshot " + std::string(dir) + "/" + file + "-" + std::to_string(int(window.width)) + ".png");
    }
    engine::Size window;
};

// One wide and one 4:3 window. Their widths must differ, because shot() tells the runs apart by
// width alone.
const engine::Size kWindows[] = {{1136, 640}, {1024, 768}};

}  // namespace

// --- The mouth ---------------------------------------------------------------------------

namespace {

struct Mouth : Screen {
    explicit Mouth(engine::Size window) : Screen("MouthScreen", window) {}
    Sprite* plate() const { return named("mouthPlate"); }
    Vec2 onPlate(Vec2 p) const { return toWindow(plate(), p); }
    Vec2 tip() const { return boxCentre(named("tipZone")); }
    // The finger held down and moved to a plate point where the tip meets nothing.
    void hold(Vec2 platePoint) {
        // Down and move go to the same point, and the finger stays down afterwards. The caller has
        // to send the "up" before it begins another touch.
        const std::string at = xy(onPlate(platePoint));
        run("down " + at + "\nmove " + at);
    }
};

constexpr int kGermHintOrder[6] = {5, 0, 4, 3, 2, 1};
constexpr Vec2 kJellies[5] = {{228, 427}, {185, 80}, {338, 40}, {595, 75}, {524, 416}};
// Where the tip lies from the finger, in plate units: 95 to the left and 15 up. Subtracting it
// from a target gives the finger position that puts the tip on that target.
constexpr Vec2 kTweezersTip{-95, 15};

}  // namespace

class MouthWorkingParts : public testing::TestWithParam<engine::Size> {};

// Plays the screen through once, in order, because each tool is checked at the step where it is in
// hand. The waits and rubs between the checks carry the screen to the next step, so removing one
// can make a later look-up or check fail.
TEST_P(MouthWorkingParts, EveryToolEndAndTargetIsDrawnWhereItIsTested) {
    Mouth m(GetParam());
    ASSERT_TRUE(m.start());
    m.wait(0.5);
    m.shot("mouth1");
    for (int k : kGermHintOrder) {
        Sprite* germ = m.named("germ" + std::to_string(k));
        // Checked before the tap, while the germ is still as the player sees it when aiming.
        expectDrawn({"germ " + std::to_string(k), {germ}, boxCentre(germ)});
        m.run(tapOn(germ));
        m.wait(0.35);
    }
    m.wait(0.9);
    m.shot("mouth2");

    m.run(tapOn(m.named("tweezers")));
    Sprite* tweezers = m.named("tweezers");
    std::vector<const Sprite*> arms;
    // The arms, not the tweezers' own sprite, must cover the tip. The cast is unchecked, so each
    // child of the tweezers has to be a Sprite.
    for (Node* child : tweezers->getChildren()) arms.push_back(static_cast<const Sprite*>(child));
    // This touch lasts through the whole loop below, which only moves the finger; the "up" after
    // the loop ends it.
    m.hold({650, 260});
    expectDrawn({"tweezers' tip", arms, m.tip()});
    m.shot("mouth3");
    for (int k = 0; k < 5; ++k) {
        // For the first jelly, {228, 427} - {-95, 15} puts the finger at {323, 412} on the plate.
        const Vec2 finger = kJellies[k] - kTweezersTip;
        m.run("move " + xy(m.onPlate(finger)));
        m.wait(0.35);
        // The dish is checked once, with the first jelly in the tweezers, after it has had time to
        // come in.
        if (k == 0) {
            m.wait(0.6);  // the dish slides in
            m.shot("mouth4");
            expectDrawn({"dish zone", {m.named("dish")}, boxCentre(m.named("dishZone"))});
        }
        // The dish zone's centre is already a window point, so the tip's offset must be turned
        // into window units before it is added. The difference of two converted plate points does
        // that: the plate's position cancels out and its scale stays. With an unscaled plate the
        // finger goes 95 right of the centre and 15 below it.
        m.run("move " + xy(boxCentre(m.named("dishZone")) + (m.onPlate(Vec2{0, 0} - kTweezersTip) - m.onPlate({0, 0}))));
        m.wait(0.1);
    }
    m.shot("mouth4b");
    m.run("up " + xy(m.onPlate({650, 260})));
    m.wait(2.0);
    m.shot("mouth5");

    m.run("tapsprite Toothpaste1.png");
    m.wait(1.6);
    m.shot("mouth6");
    m.wait(1.3);
    m.run("tapsprite toothbrush_1.png");
    Sprite* brush = m.named("toothbrush");
    m.hold({420, 250});
    expectDrawn({"brush head on the upper row", {brush}, m.tip()});
    m.shot("mouth7");
    // The held finger is lifted before the drag, so that the rub is a touch of its own.
    m.run("up " + xy(m.onPlate({420, 250})));
    m.drag(m.onPlate({498, 258}), m.onPlate({578, 258}), 2.5);
    // The same finger point as before the first rub. The tip is read again from its zone, so the
    // check follows whatever the rub changed in the brush's position.
    m.hold({420, 250});
    expectDrawn({"brush head on the lower row", {brush}, m.tip()});
    m.shot("mouth8");
    m.run("up " + xy(m.onPlate({420, 250})));
    m.drag(m.onPlate({518, 176}), m.onPlate({598, 176}), 2.5);
    m.wait(1.0);
    m.run("tapsprite Ear_Screen_tool4.png");
    m.drag(m.onPlate({698, 21}), m.onPlate({778, 21}), 2.5);
    m.shot("mouth9");
    m.drag(m.onPlate({698, 368}), m.onPlate({778, 368}), 1.0);
    m.wait(1.2);
    m.run("tapsprite Mouth_Screen_tool2.png");
    m.hold({420, 250});
    // Held at the point used for the brush, but with another tool in hand, so the tip is compared
    // with that tool's sprite.
    expectDrawn({"swab's sponge", {m.named("cleaningTool")}, m.tip()});
    m.shot("mouth10");
    m.run("up " + xy(m.onPlate({420, 250})));
    m.drag(m.onPlate({298, 169}), m.onPlate({498, 169}), 3);
    m.wait(1);
    m.shot("mouth11");
}

INSTANTIATE_TEST_SUITE_P(Windows, MouthWorkingParts, testing::ValuesIn(kWindows));

// --- The eye -------------------------------------------------------------------------------

namespace {

struct Eye : Screen {
    explicit Eye(engine::Size window) : Screen("EyeScreen", window) {}
    Sprite* plate() const { return named("facePlate"); }
    Vec2 onPlate(Vec2 p) const { return toWindow(plate(), p); }
    // Side 0 is the first sprite showing this picture and side 1 the third, not the second. A
    // change in the order or number of sprites with this picture changes which one is found.
    Sprite* eye(int side) const { return showing("Eye_Screen_big_eye_left_1.png", side == 0 ? 1 : 3); }
    const Sprite* toolTip() const { return spritesShowing(plate(), "Ear_Screen_girl_face_eye.png").front(); }
    // The first two matches under the plate are taken as the targets, so side must be 0 or 1 and
    // both sprites must exist. The tears themselves are searched for from their eye instead.
    const Sprite* target(int side) const { return spritesShowing(plate(), "Eye_Screen_cryingdrop.png")[size_t(side)]; }
    // Takes a window point, unlike the mouth's hold(), and also leaves the finger down until
    // lift().
    void press(Vec2 window) {
        const std::string at = xy(window);
        run("down " + at + "\nmove " + at);
    }
    void lift(Vec2 window) { run("up " + xy(window)); }
};

constexpr Vec2 kTargetAtTear[2] = {{205, 130}, {368, 130}};
constexpr Vec2 kTargetAtEye[2] = {{205, 180}, {368, 180}};
// Distances from finger to tip in plate units, with opposite signs: the tissue's tip hangs 10
// below the finger, the bottle's nozzle stands 25 above it. For side 0 the finger goes to {205,
// 140} with the tissue and to {205, 155} with the bottle.
constexpr float kTissueTipDrop = 10, kBottleTipRise = 25;

}  // namespace

class EyeWorkingParts : public testing::TestWithParam<engine::Size> {};

TEST_P(EyeWorkingParts, EveryToolEndAndTargetIsDrawnWhereItIsTested) {
    Eye m(GetParam());
    ASSERT_TRUE(m.start());
    m.wait(0.5);
    m.shot("eye1");
    for (int n = 1; n <= 2; ++n) {
        // Asks for the first switch showing the "off" picture both times. The second pass reaches
        // the other lamp because the one just tapped should no longer show that picture.
        Sprite* sw = m.showing("Eye_Screen_Switch_Off.png", 1);
        expectDrawn({"lamp switch " + std::to_string(n), {sw}, boxCentre(sw)});
        m.run(tapOn(sw));
    }
    m.wait(1.0);
    // The four openers are checked before one is tapped, while they still lie in their places.
    for (int n = 1; n <= 4; ++n) {
        Sprite* opener = m.showing("Eye_Screen_eyetool_1.png", n);
        expectDrawn({"eye opener " + std::to_string(n), {opener}, boxCentre(opener)});
    }
    m.run(tapOn(m.showing("Eye_Screen_eyetool_1.png", 1)));
    m.wait(2.6);
    m.shot("eye2");

    // The tissue: its tip on each tear.
    m.run("tapsprite Eye_Screen_tissuepaper.png 2");
    for (int side = 0; side < 2; ++side) {
        const Vec2 finger = m.onPlate(kTargetAtTear[side] + Vec2{0, kTissueTipDrop});
        m.press(finger);
        expectDrawn({"tissue's tip", {m.named("tissue")}, boxCentre(m.toolTip())});
        const Sprite* tear = spritesShowing(m.eye(side), "Eye_Screen_cryingdrop.png").front();
        expectDrawn({"tear under the tissue", {tear}, boxCentre(m.target(side))});
        if (side == 0) m.shot("eye3");
        // The finger swings between the pressed point and one unit to its right, so it keeps
        // rubbing without carrying the tip off the tear.
        for (int i = 0; i < 240; ++i) m.run("move " + xy(finger + Vec2{float(i % 2), 0}));
        m.lift(finger);
    }
    m.wait(0.5);

    // The drops: the nozzle on each red eye.
    m.run("tapsprite Eye_Screen_eyedrop_bottle.png 2");
    for (int side = 0; side < 2; ++side) {
        // The bottle is first held 90 above its working place, so the nozzle is checked before it
        // reaches the eye. The 90 is added after the conversion and is therefore in window units,
        // whatever the plate's scale.
        const Vec2 finger = m.onPlate(kTargetAtEye[side] - Vec2{0, kBottleTipRise}) + Vec2{0, 90};
        m.press(finger);
        expectDrawn({"eye-drop bottle's nozzle", {m.named("dropBottle")}, boxCentre(m.toolTip())});
        if (side == 0) m.shot("eye4");
        const Vec2 on = m.onPlate(kTargetAtEye[side] - Vec2{0, kBottleTipRise});
        m.run("move " + xy(on));
        m.wait(1.2);
        if (side == 0) m.shot("eye5");
        m.lift(on);
        m.wait(3.5);
    }

    // The laser: each speck where the beam is tested.
    m.run("tapsprite Eye_Screen_lasertool.png");
    for (int k = 0; k < 6; ++k) {
        // Three specks to an eye: k = 4 gives picture 4 % 3 + 1 = 2 on side 4 / 3 = 1.
        const std::string picture = "Eye_Screen_dirt" + std::to_string(k % 3 + 1) + ".png";
        Sprite* speck = spritesShowing(m.eye(k / 3), picture).front();
        expectDrawn({"speck " + std::to_string(k), {speck}, boxCentre(speck)});
        const Vec2 s = speck->getPosition();
        // The beam's tested point lies 125 right of the finger and 80 above it, in the eye's own
        // units. A speck at {200, 150} would need the finger at {75, 70}. The speck's position is
        // used as a point of the eye, so it must be the eye's direct child.
        const Vec2 finger = m.eye(k / 3)->convertToWorldSpace({s.x - 125, s.y - 80});
        m.press(finger);
        if (k == 0) m.shot("eye6");
        m.lift(finger);
        m.wait(0.4);
        if (k == 0) m.shot("eye7");
        m.wait(1.4);
    }
    m.wait(1.0);
    m.shot("eye8");

    // The openers come off and the lids droop over the eyes they cover.
    m.run(tapOn(m.showing("Eye_Screen_eyetool1.png", 3)));
    m.wait(1.5);
    m.shot("eye9");
}

INSTANTIATE_TEST_SUITE_P(Windows, EyeWorkingParts, testing::ValuesIn(kWindows));

// --- The kitchen and its juice and syrup -----------------------------------------------------

namespace {

// The holder and every sprite it carries, for a holder drawn only through its children.
std::vector<const Sprite*> withChildren(const Sprite* holder) {
    // The holder is listed too, so the same call serves holders that have a picture of their own.
    // Only direct children are added, and those that are not sprites are skipped; a part drawn by
    // a grandchild would not count.
    std::vector<const Sprite*> out{holder};
    for (Node* child : holder->getChildren())
        if (auto* s = dynamic_cast<const Sprite*>(child)) out.push_back(s);
    return out;
}

// The run passes through three screens, so the look-ups here take the screen's class. The
// inherited root() and named() stay tied to the kitchen.
struct Story : Screen {
    explicit Story(engine::Size window) : Screen("Baby_Drink_Screen", window) {}
    Node* running(const std::string& screenClass) const { return runningScreen(screenClass); }
    Sprite* in(const std::string& screenClass, const std::string& n) const {
        return spriteNamed(running(screenClass), n);
    }
    // Runs the tap at once; inside this struct it hides the free tapAt, which only returns the
    // script line.
    void tapAt(Vec2 window) { run("tap " + xy(window)); }
    void dragAt(Vec2 from, Vec2 to) {
        run("down " + xy(from));
        // Twenty moves with a frame after each, a third of a second in all, so the screen sees the
        // item pass along the way. The float divisor matters: with whole numbers i / 20 would be 0
        // until the last step. The last move already reaches the end point, where the finger is
        // then lifted.
        for (int i = 1; i <= 20; ++i) run("move " + xy(from + (to - from) * (i / 20.0f)) + "\nwait " + std::to_string(kFrame));
        run("up " + xy(to));
    }
};

}  // namespace

class KitchenWorkingParts : public testing::TestWithParam<engine::Size> {};

TEST_P(KitchenWorkingParts, EveryChoiceToolAndTargetIsDrawnWhereItIsTested) {
    Story m(GetParam());
    ASSERT_TRUE(m.start());
    m.wait(1.5);
    m.shot("kitchen1");
    Sprite* syrupIcon = m.in("Baby_Drink_Screen", "syrupIcon");
    Sprite* juiceIcon = m.in("Baby_Drink_Screen", "juiceIcon");
    expectDrawn({"the syrup's choice", {syrupIcon}, boxCentre(syrupIcon)});
    expectDrawn({"the juice's choice", {juiceIcon}, boxCentre(juiceIcon)});

    // The syrup: three ingredients into the bottle, the pot's water, two shakes.
    m.tapAt(boxCentre(syrupIcon));
    m.wait(2.0);
    // Stops the test if the syrup screen did not come up, since the look-ups below are made on it.
    ASSERT_NE(m.running("Baby_Drink_Making_Screen_Syrup"), nullptr);
    m.shot("syrup1");
    Sprite* panel = m.in("Baby_Drink_Making_Screen_Syrup", "panel");
    Sprite* bottle = m.in("Baby_Drink_Making_Screen_Syrup", "bottle");
    Sprite* zone = m.in("Baby_Drink_Making_Screen_Syrup", "bottleZone");
    expectDrawn({"the bottle's mouth", withChildren(bottle), boxCentre(zone)});
    for (const char* picture : {"Syrup_part_ginger.png", "Syrup_part_onion.png", "Syrup_part_leaf_full.png"}) {
        Sprite* item = m.showing(picture);
        expectDrawn({picture, {item}, boxCentre(item)});
        // Dropped on the same zone centre that was just checked against the bottle's drawing.
        m.dragAt(boxCentre(item), boxCentre(zone));
        m.wait(0.5);
    }
    m.shot("syrup2");
    Sprite* pot = m.in("Baby_Drink_Making_Screen_Syrup", "pot");
    m.tapAt(boxCentre(pot));
    // Read after the tap and in the panel's coordinates, so the drag starts from where the pot
    // then stands.
    const Vec2 potAt = pot->getPosition();
    m.run("down " + xy(toWindow(panel, potAt)) + "\nmove " + xy(toWindow(panel, potAt + Vec2{0, 40})));
    Sprite* dragZone = m.in("Baby_Drink_Making_Screen_Syrup", "dragZone");
    expectDrawn({"the pot's spout", withChildren(pot), boxCentre(dragZone)});
    m.shot("syrup3");
    // {780, 270} - {65, 60} is {715, 210}, the same point at which the finger is lifted, so the
    // pot is let go without a jump.
    m.run("move " + xy(toWindow(panel, Vec2{780, 270} - Vec2{65, 60})) + "\nup " + xy(toWindow(panel, {715, 210})));
    m.wait(2.0);
    m.shot("syrup4");
    m.wait(3.0);
    expectDrawn({"the bottle", withChildren(bottle), boxCentre(bottle)});
    // The bottle is tapped three times with pauses between; after the last one the kitchen has to
    // be running again.
    m.tapAt(boxCentre(bottle));
    m.wait(1.0);
    m.tapAt(boxCentre(bottle));
    m.wait(0.7);
    m.shot("syrup5");
    m.wait(1.0);
    m.tapAt(boxCentre(bottle));
    m.wait(2.5);

    // Back in the kitchen the spoon waits.
    ASSERT_NE(m.running("Baby_Drink_Screen"), nullptr);
    // Looked up on the kitchen now running; pointers taken before the syrup screen are not used
    // again.
    Sprite* spoon = m.in("Baby_Drink_Screen", "spoon");
    m.shot("kitchen2");
    expectDrawn({"the spoon", {spoon}, boxCentre(spoon)});
    m.tapAt(boxCentre(spoon));
    m.wait(1.5);
    m.shot("kitchen3");
    m.wait(6);

    // The juice: the fridge, a fruit, the blender, the glass.
    m.tapAt(boxCentre(m.in("Baby_Drink_Screen", "juiceIcon")));
    m.wait(2.0);
    ASSERT_NE(m.running("Baby_Drink_Making_Screen_Juice"), nullptr);
    m.shot("juice1");
    Sprite* kitchen = m.in("Baby_Drink_Making_Screen_Juice", "kitchenPanel");
    Sprite* door = m.showing("Juice_part_fridge_mirror_door.png");
    // The handle is a fixed point of the kitchen panel rather than a sprite's centre, so it is
    // compared with the door's picture.
    const Vec2 handle = toWindow(kitchen, {325, 305});
    expectDrawn({"the fridge's handle", {door}, handle});
    m.tapAt(handle);
    m.wait(1.0);
    m.shot("juice2");
    // The bowls are checked after the door was tapped open and before one is chosen; only the
    // orange is then used.
    for (const char* fruit : {"banana", "apple", "strawberry", "blueberry", "orange", "lemon"}) {
        Sprite* bowl = m.showing(std::string("Juice_part_") + fruit + "_bowl.png");
        expectDrawn({std::string(fruit) + " bowl", withChildren(bowl), boxCentre(bowl)});
    }
    m.tapAt(boxCentre(m.showing("Juice_part_orange_bowl.png")));
    m.wait(1.2);
    m.shot("juice3");
    m.wait(2.2);
    Sprite* jug = m.in("Baby_Drink_Making_Screen_Juice", "jug");
    expectDrawn({"the jug", withChildren(jug), boxCentre(jug)});
    m.tapAt(boxCentre(jug));
    m.wait(0.8);
    Sprite* pitcher = m.showing("Cake_Burrito_Water2.png");
    expectDrawn({"the water pitcher", withChildren(pitcher), boxCentre(pitcher)});
    m.tapAt(boxCentre(pitcher));
    m.wait(1.5);
    m.shot("juice4");
    m.wait(1.8);
    Sprite* lid = m.showing("Juice_part_juicer_top.png");
    expectDrawn({"the lid", {lid}, boxCentre(lid)});
    m.tapAt(boxCentre(lid));
    m.wait(0.8);
    Sprite* knob = m.showing("Juice_part_blender_Off.png");
    expectDrawn({"the blender's switch", {knob}, boxCentre(knob)});
    // The two waits that follow give the blender 7.5 seconds before the jug is tapped a second
    // time.
    m.tapAt(boxCentre(knob));
    m.wait(4.0);
    m.shot("juice5");
    m.wait(3.5);
    m.shot("juice6");
    m.tapAt(boxCentre(jug));
    m.wait(2.5);
    m.shot("juice7");
    m.wait(2.5);
    Sprite* glassTop = m.showing("Juice_part_juice_glass_uppart.png");
    expectDrawn({"the glass's top", {glassTop}, boxCentre(glassTop)});
    m.tapAt(boxCentre(glassTop));
    m.wait(1.0);
    m.shot("juice8");
    m.wait(1.5);

    // Back in the kitchen the glass waits.
    ASSERT_NE(m.running("Baby_Drink_Screen"), nullptr);
    Sprite* glass = m.in("Baby_Drink_Screen", "juiceGlass");
    m.shot("kitchen4");
    // The glass is checked together with its children, as its picture may be spread over them.
    expectDrawn({"the glass of juice", withChildren(glass), boxCentre(glass)});
    m.tapAt(boxCentre(glass));
    m.wait(2.0);
    m.shot("kitchen5");
}

INSTANTIATE_TEST_SUITE_P(Windows, KitchenWorkingParts, testing::ValuesIn(kWindows));

// --- The milk -----------------------------------------------------------------------------

class MilkWorkingParts : public testing::TestWithParam<engine::Size> {};

TEST_P(MilkWorkingParts, EveryToolIsDrawnWhereItIsTapped) {
    Screen m("Baby_Drink_Making_Screen_Milk", GetParam());
    ASSERT_TRUE(m.start());
    m.wait(0.5);
    m.shot("milk1");
    Sprite* spoon = m.named("spoon");
    // The spoon is checked before each of the three scoops, so it has to be back where it is drawn
    // by then. The pause is 1.0 s after the first scoop and 2.6 s after the others.
    for (int scoop = 0; scoop < 3; ++scoop) {
        expectDrawn({"the spoon", withChildren(spoon), boxCentre(spoon)});
        m.run(tapOn(spoon));
        m.wait(scoop == 0 ? 1.0 : 2.6);
        if (scoop == 1) m.shot("milk2");
    }
    m.wait(1.0);
    Sprite* jug = m.named("waterJug");
    expectDrawn({"the water jug", withChildren(jug), boxCentre(jug)});
    m.run(tapOn(jug));
    m.wait(1.2);
    m.shot("milk3");
    m.wait(2.5);
    Sprite* cap = m.named("cap");
    expectDrawn({"the bottle's cap", {cap}, boxCentre(cap)});
    m.run(tapOn(cap));
    m.wait(1.8);
    // Found by its picture after the cap has been tapped, then checked with the children it
    // carries.
    Sprite* bottle = m.showing("Milk_part_milk_bottle_front.png");
    expectDrawn({"the bottle", withChildren(bottle), boxCentre(bottle)});
    m.shot("milk4");
    m.run(tapOn(bottle));
    m.wait(1.0);
    m.shot("milk5");
}

INSTANTIATE_TEST_SUITE_P(Windows, MilkWorkingParts, testing::ValuesIn(kWindows));
