/*
 * Plays a juice recipe one tap at a time: fridge, fruit, jug, water, lid, blender, glass.
 * stepIndex says which object onTouchesBegan will accept. An accepted tap turns touches off, sets
 * the next number and starts timed sequences on several sprites at once, one of which leads back
 * to HandMoveCall; that turns a number held during an animation into the next waiting one and
 * shows its hint. Load_Tools_Call clears up after blending and after pouring. The chosen row of
 * kFruitTable supplies pictures, places and delays, and parallel sequences meet only because their
 * times add up.
 */
#include "screens/kitchen/Baby_Drink_Making_Screen_Juice.h"

#include "app/Globals.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout. Screen children use design points (P); everything the player
// works with sits on the kitchen panel, in the panel's own picture space.
constexpr Vec2 kCentreP{568, 320};
constexpr const char* kBackground = "Milk_part_milkmaking_bg.png";

constexpr Vec2 kFridge{205, 280};
constexpr Vec2 kFridgeDoor{18, 300};
constexpr Vec2 kFridgeZone{325, 305};
constexpr float kFridgeZoneScale = 3.5f;
constexpr float kDoorOpenAcross = 0.15f;
constexpr Vec2 kBowlFront{48, 30};
constexpr int kBowlZ = 0, kLemonBowlZ = 50, kChosenBowlZ = 10;  // the lemon lies over the closed door
constexpr int kDoorZ = 1, kToolZ = 1, kGlassZ = 10;

constexpr Vec2 kBlender{715, 180};
constexpr Vec2 kJug{510, 165}, kJugOnBlender{702, 371}, kJugPour{760, 383}, kJugGone{1560, 443};
constexpr Vec2 kJugJuice{118, 13}, kBlenderWater{118, 13}, kBlades{118, 20}, kJugFront{98, 99};
constexpr float kBladesScale = 0.85f;
constexpr uint8_t kBlenderWaterOpacity = 160;
constexpr Vec2 kLid{920, 250}, kLidOnJug{719, 457};
constexpr Vec2 kSwitch{723, 113};
constexpr Vec2 kWaterJug{1000, 205}, kWaterJugPour{853, 510}, kWaterJugGone{1553, 510};
constexpr Vec2 kWaterInJug{61, 20}, kWaterStream{-80, 175}, kWaterJugFront{61, 96};

constexpr Vec2 kGlassBelow{925, -245}, kGlassUp{925, 145};
constexpr Vec2 kGlassInner{78, 198}, kJuiceFill{74, 60}, kJuiceFillFull{74, 0}, kJuiceFlow{30, 185};
constexpr Vec2 kGlassLower{74, 97}, kGlassUpperAside{-330, 105}, kGlassUpperOn{77, 220};

// Tipping a bowl into the jug.
constexpr Vec2 kBowlOverJug{438, 287};
constexpr Vec2 kFlyFrom{70, 246}, kFlyTo{120, 84};  // jug space
constexpr float kFlyScale = 1.25f, kFlyHeight = 60;
// Equals the length of the bowl's first move in ChooseFruit. The flights, the growing pile and the
// emptying bowl are all counted from it, so it shifts them together.
constexpr double kTipStart = 0.65;  // the bowl is over the jug

constexpr float kSlideAway = 500;
constexpr double kHintLeg = 0.45;

constexpr const char* kToolSound = "10 - tools selcet.mp3";

// --- The six fruits, in bowl order (Fruit_Index is the index + 1).
struct Fruit {
    const char* bowl;
    Vec2 bowlAt;
    int bowlZ;
    const char* piece;
    // At most kMaxPieces. The loops stop at this count, so the unused ends of the arrays are not
    // read.
    int pieces;
    // In the bowl's space, whereas pileAt is in the jug's.
    Vec2 pieceAt[Baby_Drink_Making_Screen_Juice::kMaxPieces];
    unsigned flippedPieces;  // bit j: piece j drawn mirrored
    // Seconds after kTipStart, as pileDelay is too.
    double hideDelay[Baby_Drink_Making_Screen_Juice::kMaxPieces];
    const char* jugPicture;
    const char* glassPicture;
    const char* flying;
    const char* pile;
    float pileScale;
    Vec2 pileAt[Baby_Drink_Making_Screen_Juice::kPile];
    float pileTurn[Baby_Drink_Making_Screen_Juice::kPile];
    double pileDelay[Baby_Drink_Making_Screen_Juice::kPile];
    // Listed in the order in which the pour's frame loop shows them.
    const char* flow[3];
};

// Bare lists without braces, so that a row can drop them into its own. The banana and apple rows
// use BANANA_DELAYS for both bowl and pile, so piece 0 leaves the bowl and piece 0 appears in the
// jug at the same moment, 0.71 s after kTipStart.
#define BANANA_DELAYS 0.71, 0.71, 1.06, 1.06, 1.36, 1.36, 0.96, 0.96
#define BERRY_DELAYS 0.36, 0.36, 0.71, 0.71, 1.01, 1.01, 0.61, 0.61
#define SMALL_BOWL {48, 30}, {33, 36}, {63, 36}, {77, 50}, {19, 50}, {48, 60}, {42, 60}, {54, 60}

// The row number is the fruit's identity: it indexes bowls and bowlPieces and is Fruit_Index less
// one, so the order must not change on its own. Array elements left out are 0, so an empty
// pileTurn turns nothing. In the apple's mask 0b10110 bits 1, 2 and 4 are set, and those pieces
// are mirrored.
const Fruit kFruitTable[Baby_Drink_Making_Screen_Juice::kFruits] = {
    {"Juice_part_banana_bowl.png", {145, 402}, kBowlZ, "Juice_part_banana.png", 8, {SMALL_BOWL}, 0, {BANANA_DELAYS},
     "Juice_part_juicer_jug_banana.png", "Juice_part_juice_glass_banana.png", "Juice_part_banana.png",
     "Juice_part_banana.png", 1.25f,
     {{85, 105}, {125, 110}, {158, 77}, {126, 69}, {86, 68}, {145, 34}, {109, 32}, {83, 39}}, {}, {BANANA_DELAYS},
     {"Juice_part_banana_flow_2.png", "Juice_part_banana_flow_3.png", "Juice_part_banana_flow_1.png"}},
    {"Juice_part_apple_bowl.png", {265, 402}, kBowlZ, "Juice_part_apple.png", 8,
     {{83, 43}, {13, 43}, {26, 40}, {70, 40}, {40, 53}, {56, 53}, {45, 30}, {48, 53}}, 0b10110, {BANANA_DELAYS},
     "Juice_part_juicer_jug_apple.png", "Juice_part_juice_glass_apple.png", "Juice_part_apple.png",
     "Juice_part_apple.png", 1.25f,
     {{83, 55}, {102, 46}, {127, 46}, {152, 44}, {76, 100}, {105, 109}, {124, 100}, {151, 91}}, {}, {BANANA_DELAYS},
     {"Juice_part_apple_flow_2.png", "Juice_part_apple_flow_3.png", "Juice_part_apple_flow_1.png"}},
    {"Juice_part_strawberry_bowl.png", {145, 285}, kBowlZ, "Juice_part_strawberry.png", 8,
     {{48, 30}, {33, 36}, {63, 36}, {77, 60}, {19, 60}, {48, 60}, {42, 66}, {54, 66}}, 0, {BERRY_DELAYS},
     "Juice_part_juicer_jug_strawberry.png", "Juice_part_juice_glass_strawberry.png", "Juice_part_strawberry.png",
     "Juice_part_strawberry.png", 1.25f,
     {{86, 41}, {123, 34}, {156, 41}, {79, 78}, {118, 74}, {156, 70}, {104, 103}, {151, 102}}, {}, {BERRY_DELAYS},
     {"Juice_part_strawberry_flow_2.png", "Juice_part_strawberry_flow_3.png", "Juice_part_strawberry_flow_1.png"}},
    {"Juice_part_blueberry_bowl.png", {265, 285}, kBowlZ, "Juice_part_blueberry_big.png", 13,
     {{48, 20}, {21, 30}, {70, 30}, {13, 55}, {83, 55}, {33, 50}, {63, 50}, {33, 60}, {63, 60}, {48, 63}, {30, 70},
      {66, 70}, {48, 82}},
     0, {0.36, 0.36, 0.36, 0.36, 1.01, 1.01, 1.01, 1.21, 0.61, 0.61, 0.61, 0.61, 1.21},
     "Juice_part_juicer_jug_blueberry.png", "Juice_part_juice_glass_blueberry.png", "Juice_part_blueberry_big.png",
     "Juice_part_blueberry.png", 1.4f,
     {{145, 95}, {125, 90}, {160, 78}, {75, 70}, {132, 55}, {100, 60}, {150, 40}, {95, 40}}, {0, 0, 110, 110},
     {BERRY_DELAYS},
     {"Juice_part_bluberry_flow_2.png", "Juice_part_bluberry_flow_3.png", "Juice_part_bluberry_flow_1.png"}},
    {"Juice_part_orange_bowl.png", {145, 180}, kBowlZ, "Juice_part_orange.png", 9,
     {{48, 20}, {28, 40}, {68, 40}, {28, 55}, {68, 55}, {48, 63}, {30, 70}, {66, 70}, {48, 82}}, 0,
     {0.36, 0.36, 0.36, 0.36, 1.01, 1.01, 1.01, 1.21, 1.21},
     "Juice_part_juicer_jug_orange.png", "Juice_part_juice_glass_orange.png", "Juice_part_orange.png",
     "Juice_part_orange.png", 1.4f,
     {{93, 41}, {147, 41}, {84, 81}, {125, 84}, {156, 82}, {79, 121}, {123, 121}, {158, 129}}, {}, {BERRY_DELAYS},
     // the orange pours with the apple's flow
     {"Juice_part_apple_flow_2.png", "Juice_part_apple_flow_3.png", "Juice_part_apple_flow_1.png"}},
    {"Juice_part_lemon_bowl.png", {265, 180}, kLemonBowlZ, "Juice_part_lemon.png", 8, {SMALL_BOWL}, 0,
     {0.36, 0.36, 0.36, 0.36, 1.01, 1.01, 1.01, 1.21},
     "Juice_part_juicer_jug_lemon.png", "Juice_part_juice_glass_lemon.png", "Juice_part_lemon1.png",
     "Juice_part_lemon1.png", 1.25f,
     {{85, 41}, {127, 32}, {154, 45}, {79, 79}, {117, 76}, {157, 87}, {75, 120}, {128, 120}}, {}, {BERRY_DELAYS},
     {"Juice_part_lemon_flow_1.png", "Juice_part_lemon_flow_3.png", "Juice_part_lemon_flow_1.png"}},
};

#undef BANANA_DELAYS
#undef BERRY_DELAYS
#undef SMALL_BOWL

// Has to match the banana's row. It picks out the silent first landing in ChooseFruit and is the
// fallback in PourJuice.
constexpr int kBanana = 0;

// The hint of each hint step: from, to (design points).
struct Hint {
    int step;
    Vec2 from, to;
    double leg;
};
// The steps that wait for a tap have a row. 4, 6, 8, 10, 11, 13 and 15 belong to running
// animations and show no hand.
constexpr Hint kHints[] = {
    {1, {395, 270}, {455, 270}, kHintLeg},  {2, {200, 335}, {595, 190}, 0.95},
    {3, {550, 135}, {610, 135}, kHintLeg},  {5, {1035, 180}, {1095, 180}, kHintLeg},
    {7, {975, 200}, {1035, 200}, kHintLeg}, {9, {765, 55}, {825, 55}, kHintLeg},
    {12, {770, 360}, {830, 360}, kHintLeg}, {14, {615, 110}, {675, 110}, kHintLeg},
};

// A small shudder for ever, while the blender runs.
void shake(Node* node, float squeeze) {
    // Squeezes the height only, in a cycle of 0.2 s. It has no end of its own; Load_Tools_Call
    // stops it.
    node->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.1, 1, squeeze), ScaleTo::create(0.1, 1)})));
}

// The point has to be in the space of the node's parent, since that is where the bounding box is
// given.
bool hit(const Node* node, Vec2 p) { return node->getBoundingBox().containsPoint(p); }

}  // namespace

RefPtr<Scene> Baby_Drink_Making_Screen_Juice::createScene() {
    return SceneLayer::createSceneWith<Baby_Drink_Making_Screen_Juice>("Baby_Drink_Making_Screen_Juice");
}

// --- Set-up ---------------------------------------------------------------------

bool Baby_Drink_Making_Screen_Juice::init() {
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();

    Sprite* background = addSprite(this, kBackground, GetPositionMin(kCentreP));
    // The same picture is used twice. This one is stretched by a separate factor for each axis,
    // while the panel is scaled evenly, so the things placed on it keep their shape.
    background->setScale(scaleX, scaleY);
    backButton = addBackButton();
    kitchenPanel = addSprite(this, kBackground, GetPositionMin(kCentreP));
    kitchenPanel->setName("kitchenPanel");
    kitchenPanel->setScale(minScale);

    buildFridge();
    buildBlender();
    buildWaterJug();
    handHint = addSprite(this, "Hand1_1.png", {}, 1000);
    handHint->setName("handHint");
    handHint->setScale(minScale);
    handHint->setVisible(false);
    buildGlass();
    // An invisible hit area over the fridge's handle side.
    fridgeZone = addSprite(kitchenPanel, "Ear_Screen_girl_face_eye.png", kFridgeZone);
    fridgeZone->setScale(kFridgeZoneScale);
    // Made unseen by opacity alone. hit looks at nothing but the box, so the zone still takes the
    // tap.
    fridgeZone->setOpacity(0);
    fridgeZone->setColor({0, 0, 0});

    // Runs from the start although the blades are hidden, so SwitchOn only has to show them.
    blades->runAction(RepeatForever::create(Animate::create({"Ani_1.png", "Ani_2.png", "Ani_3.png"}, 0.25)));

    // The step must be set and handHint built before this first call, which looks up the hint for
    // step 1.
    stepIndex = 1;
    HandMoveCall();

    registerBackKey(&SceneManager::OnBaby_Drink_Screen, false);
    InterfaceJNI::BannerShow_Header();
    return true;
}

void Baby_Drink_Making_Screen_Juice::buildFridge() {
    fridge = addSprite(kitchenPanel, "Juice_part_fridge_without_door.png", kFridge);
    for (int f = 0; f < kFruits; ++f) {
        const Fruit& fruit = kFruitTable[f];
        Sprite* bowl = addSprite(kitchenPanel, fruit.bowl, fruit.bowlAt, fruit.bowlZ);
        addSprite(bowl, fruit.bowl, kBowlFront, 1);  // over the fruit
        for (int j = 0; j < fruit.pieces; ++j) {
            bowlPieces[f][j] = addSprite(bowl, fruit.piece, fruit.pieceAt[j]);
            // Picks bit j of the mask. For the apple, 0b10110 is 22: j = 1 gives 11, which is odd,
            // so the piece is mirrored; j = 3 gives 2, which is even, so it is not.
            bowlPieces[f][j]->setFlippedX((fruit.flippedPieces >> j) & 1u);
        }
        bowls[f] = bowl;
    }
    // Tag 1 marks a bowl that can still be chosen; ChooseFruit sets 2.
    for (Sprite* bowl : bowls) bowl->setTag(1);
    fridgeDoor = addSprite(kitchenPanel, "Juice_part_fridge_mirror_door.png", kFridgeDoor, kDoorZ);
    // With the anchor on the left edge, OpenFridge can squeeze the door to 0.15 of its width and
    // that edge stays put, as a hinge would.
    fridgeDoor->setAnchorPoint({0, 0.5f});
}

// Inside the jug the drawing order matters. The fruit comes later at 0, the juice lies at 1, the
// jug's front also at 1 but added after the juice and so over it, and the water and blades at 2.
void Baby_Drink_Making_Screen_Juice::buildBlender() {
    blender = addSprite(kitchenPanel, "Juice_part_blender.png", kBlender, kToolZ);
    jug = addSprite(kitchenPanel, "Juice_part_juicer_jug_back.png", kJug, kToolZ);
    jug->setName("jug");
    jugJuice = addSprite(jug, "Juice_part_juicer_jug_blueberry.png", kJugJuice, 1);
    jugJuice->setName("jugJuice");
    // Anchored at the bottom, so that PourJuice can drain it towards the base by scaling. It stays
    // at opacity 0 until SwitchOn fades it in.
    jugJuice->setAnchorPoint({0.5f, 0});
    jugJuice->setOpacity(0);
    blenderWater = addSprite(jug, "blender_water.png", kBlenderWater, 2);
    blenderWater->setAnchorPoint({0.5f, 0});
    // Empty at first; PourWater grows it to full size from its bottom edge.
    blenderWater->setScale(0);
    blenderWater->setOpacity(kBlenderWaterOpacity);
    blades = addSprite(jug, "Ani_2.png", kBlades, 2);
    blades->setName("blades");
    blades->setScale(kBladesScale);
    blades->setVisible(false);
    addSprite(jug, "Juice_part_juicer_jug_front.png", kJugFront, 1);
    lid = addSprite(kitchenPanel, "Juice_part_juicer_top.png", kLid, kToolZ);
    blenderSwitch = addSprite(kitchenPanel, "Juice_part_blender_Off.png", kSwitch, kToolZ);
}

void Baby_Drink_Making_Screen_Juice::buildWaterJug() {
    waterJug = addSprite(kitchenPanel, "Cake_Burrito_Water2.png", kWaterJug, kToolZ);
    waterJugWater = addSprite(waterJug, "Cake_Burrito_Water3.png", kWaterInJug, 1);
    // With the anchor at the bottom, scaling the height to 0 in PourWater makes the level sink.
    waterJugWater->setAnchorPoint({0.5f, 0});
    waterStream = addSprite(waterJug, "water3.png", kWaterStream, 1);
    waterStream->setVisible(false);
    addSprite(waterJug, "Cake_Burrito_Water4.png", kWaterJugFront, 1);
}

// The glass waits below the panel; its own picture is only a holder.
void Baby_Drink_Making_Screen_Juice::buildGlass() {
    // The children share kGlassZ, so the order of the calls below is the drawing order: inner
    // glass, juice, flow, and the lower front over them.
    glass = addSprite(kitchenPanel, "Juice_part_juice_glass_downpart.png", kGlassBelow, kGlassZ);
    glass->setName("glass");
    glass->setOpacity(0);
    addSprite(glass, "Juice_part_juice_glass_InnerPart.png", kGlassInner, kGlassZ);
    juiceFill = addSprite(glass, "Juice_part_juice_glass_blueberry.png", kJuiceFill, kGlassZ);
    juiceFill->setName("juiceFill");
    juiceFill->setAnchorPoint({0.5f, 0});
    // Full width but no height, so there is no juice to see until PourJuice.
    juiceFill->setScale(1, 0);
    juiceFlow = addSprite(glass, "Juice_part_bluberry_flow_3.png", kJuiceFlow, kGlassZ);
    juiceFlow->setName("juiceFlow");
    juiceFlow->setVisible(false);
    addSprite(glass, "Juice_part_juice_glass_downpart.png", kGlassLower, kGlassZ);
    // Placed to the left in the glass's own space, so it rises along with the glass and needs no
    // slide of its own.
    glassUpper = addSprite(glass, "Juice_part_juice_glass_uppart.png", kGlassUpperAside, kGlassZ);
}

// --- The step machine ------------------------------------------------------------

void Baby_Drink_Making_Screen_Juice::HandMoveCall() {
    // After a passing number is raised, the same call goes on to the hints with the new value.
    // JugOnBlender leaves 4; here it becomes 5 and the hand points at the water jug. Steps 2 and 3
    // are set directly by their handlers and pass unchanged.
    switch (stepIndex) {
    case 4: stepIndex = 5; break;
    case 6: stepIndex = 7; break;
    case 8: stepIndex = 9; break;
    case 11: stepIndex = 12; break;
    case 13: stepIndex = 14; break;
    case 15:  // the glass is ready: back to the kitchen
        director().audio().stopAllEffects();
        SceneManager::OnBaby_Drink_Screen();
        return;
    default: break;
    }
    for (const Hint& h : kHints)
        if (h.step == stepIndex) hint::drag(handHint, GetPositionMin(h.from), GetPositionMin(h.to), h.leg);
}

// Acts at step 10 and at step 13 and does nothing at others. SwitchOn and PourJuice call it from
// the end of their longest wait.
void Baby_Drink_Making_Screen_Juice::Load_Tools_Call() {
    if (stepIndex == 10) {  // blended: the fridge side slides away, the glass comes up
        stepIndex = 11;
        // The shaking may be cut off in mid-squeeze, so the scale is put back to 1. The rotation
        // is left alone, and the switch keeps its half turn.
        for (Sprite* s : {blender, jug, blenderSwitch}) {
            s->stopAllActions();
            s->setScale(1);
        }
        jugJuice->stopAllActions();
        blades->stopAllActions();
        blades->setVisible(false);
        auto slide = [](Node* n) {
            // Measured from where the thing stands now, so one distance serves them all: the
            // fridge goes from x 205 to -295.
            n->runAction(MoveTo::create(1.0, n->getPosition() - Vec2(kSlideAway, 0)));
        };
        slide(fridge);
        slide(fridgeDoor);
        for (Sprite* bowl : bowls) slide(bowl);
        // Touches come back when the blending ends, before the glass is up, but step 11 has no
        // case in onTouchesBegan. The jug can be tapped only when this rise is over and
        // HandMoveCall has made it 12.
        glass->runAction(
            Sequence::create({MoveTo::create(1.0, kGlassUp), CallFunc::create([this] { HandMoveCall(); })}));
    } else if (stepIndex == 13) {  // poured
        // The flow's frame loop is endless, so it has to be stopped and not just hidden.
        juiceFlow->stopAllActions();
        juiceFlow->setVisible(false);
        HandMoveCall();
    }
}

// --- Touches ---------------------------------------------------------------------

void Baby_Drink_Making_Screen_Juice::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 world = convertToWorldSpace(touchPoint);
    // Suits the things that lie directly on the panel. The glass top is a child of the glass, so
    // step 14 converts the point again into the glass's space.
    const Vec2 inPanel = kitchenPanel->convertToNodeSpace(world);
    TouchOnSprite();

    // The numbers of running animations have no case here, so even with touches on, a tap then
    // reaches no tool.
    switch (stepIndex) {
    case 1:
        if (hit(fridgeZone, inPanel)) OpenFridge();
        break;
    case 2:
        // Where bowls overlap, the first in bowl order wins.
        for (int f = 0; f < kFruits; ++f) {
            if (hit(bowls[f], inPanel) && bowls[f]->getTag() == 1) {
                ChooseFruit(f);
                break;
            }
        }
        break;
    case 3:
        if (hit(jug, inPanel)) JugOnBlender();
        break;
    case 5:
        if (hit(waterJug, inPanel)) PourWater();
        break;
    case 7:
        if (hit(lid, inPanel)) LidOn();
        break;
    case 9:
        if (hit(blenderSwitch, inPanel)) SwitchOn();
        break;
    case 12:
        if (hit(jug, inPanel)) PourJuice();
        break;
    case 14:
        if (hit(glassUpper, glass->convertToNodeSpace(world))) GlassTopOn();
        break;
    default: break;
    }
}

void Baby_Drink_Making_Screen_Juice::TouchOnSprite() {
    if (!isPressed(backButton)) return;
    leaveFor(&SceneManager::OnBaby_Drink_Screen, "MenuOpen.mp3", false);
}

// Every accepted tap: no more taps until its animation ends, and no hint.
void Baby_Drink_Making_Screen_Juice::acceptTap() {
    TouchEnable(false);
    hint::stop(handHint);
}

// --- The animations, in the order they play ----------------------------------------

void Baby_Drink_Making_Screen_Juice::OpenFridge() {
    acceptTap();
    CallSound("fridge_Door.mp3");
    fridgeDoor->runAction(ScaleTo::create(0.1, kDoorOpenAcross, 1.0f));
    stepIndex = 2;
    // The bowls bob in a wave, 0.05 s apart. The last starts at 0.15 + 0.05 * 5 = 0.4 s and is
    // done at 0.7 s, so it alone carries the hint and the return of the touches.
    for (int f = 0; f < kFruits; ++f) {
        std::vector<ActionPtr> steps = {DelayTime::create(0.15 + 0.05 * f), ScaleTo::create(0.15, 0.85f),
                                        ScaleTo::create(0.15, 1.0f)};
        if (f == kFruits - 1) {
            steps.push_back(CallFunc::create([this] { HandMoveCall(); }));
            steps.push_back(TouchEnableAction());
        }
        bowls[f]->runAction(Sequence::create(std::move(steps)));
    }
}

// Starts the bowl, the flying pieces, the growing pile and the emptying bowl together, with
// kTipStart as their common zero. The bowl's sequence is the longest and gives the touches back,
// so a longer delay in the table must still end before it does.
void Baby_Drink_Making_Screen_Juice::ChooseFruit(int f) {
    const Fruit& fruit = kFruitTable[f];
    Sprite* bowl = bowls[f];
    TouchEnable(false);
    // Both pictures are swapped while they can't be seen: the jug's juice has opacity 0 and the
    // glass's has no height.
    jugJuice->setTexture(fruit.jugPicture);
    juiceFill->setTexture(fruit.glassPicture);
    // Above the jug and the door at 1, so the bowl passes in front of them. For the lemon this is
    // a step down from 50.
    bowl->setLocalZOrder(kChosenBowlZ);
    // Counted from 1; PourJuice takes the 1 off again to find the row.
    Fruit_Index = f + 1;
    bowl->setTag(2);
    hint::stop(handHint);
    CallSound(kToolSound);
    stepIndex = 3;

    // The bowl arrives at 0.65 s, is tipped by 0.8 s, starts to right itself at 2.41 s and is home
    // at 3.21 s. The turns of 65 and -65 cancel out. The step is already 3, so the closing
    // HandMoveCall points at the jug.
    bowl->runAction(Sequence::create({
        MoveTo::create(kTipStart, kBowlOverJug), RotateBy::create(0.15, 65), DelayTime::create(1.61),
        RotateBy::create(0.15, -65), MoveTo::create(0.65, fruit.bowlAt),
        CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction(),
    }));

    // Three pieces fly in, one after the other, twice each; each landing clicks
    // but the banana's very first.
    auto jumpAndTurn = [] {
        return Spawn::create({JumpTo::create(0.35, kFlyTo, kFlyHeight, 1), RotateBy::create(0.35, 360)});
    };
    // Added to kTipStart, so the pieces set off at 0.65, 1.0 and 1.3 s. A flight takes 0.35 s and
    // the hidden pause 0.36 s, so the third piece lands for the second time at 2.36 s, just before
    // the bowl rights itself.
    const double extraWait[3] = {0, 0.35, 0.65};
    for (int k = 0; k < 3; ++k) {
        Sprite* piece = addSprite(jug, fruit.flying, kFlyFrom, 0);
        piece->setScale(kFlyScale);
        piece->setVisible(false);
        std::vector<ActionPtr> steps = {DelayTime::create(kTipStart)};
        if (extraWait[k] > 0) steps.push_back(DelayTime::create(extraWait[k]));
        steps.push_back(Show::create());
        steps.push_back(jumpAndTurn());
        if (!(f == kBanana && k == 0)) steps.push_back(CallSoundAction("ClockSound.mp3"));
        // The piece goes back to its start while hidden, so only the flights towards the jug are
        // seen.
        for (ActionPtr a : {Hide::create(), MoveTo::create(0.01, kFlyFrom), DelayTime::create(0.35), Show::create(),
                            jumpAndTurn(), CallSoundAction("ClockSound.mp3"), Hide::create()})
            steps.push_back(a);
        piece->runAction(Sequence::create(std::move(steps)));
    }

    // The pile grows in the jug while the bowl empties.
    for (int k = 0; k < kPile; ++k) {
        // Added to the jug at 0, behind the juice and the jug's front, so the juice covers the
        // pile as it fades in.
        Sprite* piece = addSprite(jug, fruit.pile, fruit.pileAt[k], 0);
        piece->setScale(fruit.pileScale);
        piece->setRotation(fruit.pileTurn[k]);
        piece->setVisible(false);
        piece->runAction(Sequence::create({DelayTime::create(kTipStart + fruit.pileDelay[k]), Show::create()}));
        // Kept so that SwitchOn can fade the pile out.
        jugPile[k] = piece;
    }
    // For the last blueberry, with a delay of 1.21, this is 1.86 s, while the bowl is still
    // tipped.
    for (int j = 0; j < fruit.pieces; ++j)
        bowlPieces[f][j]->runAction(
            Sequence::create({DelayTime::create(kTipStart + fruit.hideDelay[j]), Hide::create()}));
}

void Baby_Drink_Making_Screen_Juice::JugOnBlender() {
    acceptTap();
    stepIndex = 4;
    CallSound(kToolSound);
    // Juice, water, blades and fruit are children of the jug and travel with it.
    jug->runAction(Sequence::create({Show::create(), MoveTo::create(0.55, kJugOnBlender),
                                     CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction()}));
}

void Baby_Drink_Making_Screen_Juice::PourWater() {
    acceptTap();
    stepIndex = 6;
    CallSound(kToolSound);
    // The jug is in place at 0.55 s and tilted at 0.7 s, stays so for 1.65 s and is gone at 3.05
    // s. The stream, the sinking level and the rising water below repeat the 0.7 and the 1.65, so
    // these numbers have to change together.
    waterJug->runAction(Sequence::create({
        Show::create(), MoveTo::create(0.55, kWaterJugPour), RotateBy::create(0.15, -75), DelayTime::create(1.65),
        RotateBy::create(0.15, 75), MoveTo::create(0.55, kWaterJugGone),
        CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction(),
    }));
    waterStream->runAction(
        Sequence::create({DelayTime::create(0.7), Show::create(), DelayTime::create(1.65), Hide::create()}));
    // Runs beside the show and hide sequence as a second action; inside it, an endless loop would
    // keep Hide from being reached.
    waterStream->runAction(RepeatForever::create(Animate::create({"water2.png", "water3.png", "water1.png"}, 0.25)));
    waterJugWater->runAction(Sequence::create({DelayTime::create(0.7), ScaleTo::create(1.65, 1, 0)}));
    blenderWater->runAction(
        Sequence::create({DelayTime::create(0.7), CallSoundAction("add_water.mp3"), ScaleTo::create(1.65, 1)}));
}

void Baby_Drink_Making_Screen_Juice::LidOn() {
    acceptTap();
    stepIndex = 8;
    CallSound(kToolSound);
    // The lid lies on the panel and is not a child of the jug, so it won't follow the jug;
    // PourJuice has to take it off before the jug moves.
    lid->runAction(Sequence::create({Show::create(), MoveTo::create(0.55, kLidOnJug),
                                     CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction()}));
}

// Six seconds of blending: the fruit turns into juice while the water and the
// pieces fade.
void Baby_Drink_Making_Screen_Juice::SwitchOn() {
    acceptTap();
    // HandMoveCall has no case for 10; Load_Tools_Call is what moves it on.
    stepIndex = 10;
    CallSound(kToolSound);
    blenderSwitch->runAction(Sequence::create({Show::create(), RotateBy::create(0.35, 180)}));
    shake(blender, 0.98f);
    shake(jug, 0.99f);
    shake(blenderSwitch, 0.98f);
    // The endless mirroring and the fade are two separate actions, so the juice churns while it
    // comes up. Load_Tools_Call ends the mirroring.
    jugJuice->runAction(RepeatForever::create(Sequence::create(
        {FlipX::create(true), DelayTime::create(0.35), FlipX::create(false), DelayTime::create(0.35)})));
    jugJuice->runAction(FadeIn::create(4));
    // The water's fade is the clock of the whole blending. Load_Tools_Call leaves blenderWater's
    // own actions alone, so the touch step placed after the call still runs.
    blenderWater->runAction(Sequence::create(
        {FadeOut::create(6), CallFunc::create([this] { Load_Tools_Call(); }), TouchEnableAction()}));
    CallSound("Freezerrunning.mp3");
    // At 2.75 s of the juice's 4 s fade, the blades show in a jug that is already about two thirds
    // coloured.
    blades->runAction(Sequence::create({DelayTime::create(2.75), Show::create()}));
    for (Sprite* piece : jugPile)
        if (piece) piece->runAction(FadeOut::create(6));
}

void Baby_Drink_Making_Screen_Juice::PourJuice() {
    acceptTap();
    stepIndex = 13;
    CallSound(kToolSound);
    // Shared by the sequences below, which start together: the lid is off at 0.35 s, the jug is
    // over the glass at 0.9 s, tilted at 1.15 s, upright again at 4.4 s and gone at 4.95 s.
    constexpr double kLidOff = 0.35, kToGlass = 0.55, kPour = 3;
    lid->runAction(Sequence::create({Show::create(), MoveTo::create(kLidOff, kLid)}));
    jug->runAction(Sequence::create({
        DelayTime::create(kLidOff), Show::create(), MoveTo::create(kToGlass, kJugPour), RotateBy::create(0.25, 75),
        CallSoundAction("add_water.mp3"), DelayTime::create(kPour), RotateBy::create(0.25, -75),
        MoveTo::create(0.55, kJugGone), Hide::create(),
    }));
    // Fills from 0.9 to 3.9 s. The juice begins flat at y 60 and grows up from its lower edge,
    // while that edge sinks to 0.
    juiceFill->runAction(Sequence::create({
        DelayTime::create(kLidOff), DelayTime::create(kToGlass), Show::create(),
        Spawn::create({MoveTo::create(kPour, kJuiceFillFull), ScaleTo::create(kPour, 1)}),
    }));
    // Drains over the same three seconds as the glass fills, narrowing to 0.6 of its width as it
    // sinks.
    jugJuice->runAction(Sequence::create({DelayTime::create(kLidOff), DelayTime::create(kToGlass), Show::create(),
                                          ScaleTo::create(kPour, 0.6f, 0)}));
    // Load_Tools_Call stops the flow's own actions, so the touch comes back on
    // in the same call rather than in a later step of this sequence.
    juiceFlow->runAction(Sequence::create({
        DelayTime::create(kLidOff), DelayTime::create(0.8), Show::create(), DelayTime::create(kPour),
        CallFunc::create([this] {
            // Reached at 0.35 + 0.8 + 3 = 4.15 s. The 0.8 is the jug's 0.55 s on the way plus its
            // 0.25 s tilt, so the flow shows just as long as the jug is held tilted. Step 14 then
            // opens while the jug is still leaving.
            Load_Tools_Call();
            TouchEnable(true);
        }),
    }));
    // A Fruit_Index outside 1 to kFruits falls back on the banana, so the table is not read beyond
    // its ends.
    const int f = Fruit_Index >= 1 && Fruit_Index <= kFruits ? Fruit_Index - 1 : kBanana;
    const Fruit& fruit = kFruitTable[f];
    juiceFlow->runAction(
        RepeatForever::create(Animate::create({fruit.flow[0], fruit.flow[1], fruit.flow[2]}, 0.15)));
}

void Baby_Drink_Making_Screen_Juice::GlassTopOn() {
    acceptTap();
    stepIndex = 15;
    CallSound(kToolSound);
    // The target is in the glass's space, where the top is a child. The glass then stands complete
    // for one second before HandMoveCall, finding step 15, leaves the screen.
    glassUpper->runAction(Sequence::create({Show::create(), MoveTo::create(0.55, kGlassUpperOn),
                                            DelayTime::create(1.0), CallFunc::create([this] { HandMoveCall(); }),
                                            TouchEnableAction()}));
}
