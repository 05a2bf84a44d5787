/*
 * Runs the syrup making as one step counter moved by touches and by the ends of animations. A tap
 * in the right step picks an item up, a drag carries it until its zone meets the bottle's, and
 * HandMoveCall then opens the next step and places the hand hint. While the water pours, the pot
 * leaves or the bottle moves, the counter holds a value that no touch handler accepts, and a
 * callback at the end moves it on. A new step therefore has to be fitted into HandMoveCall, the
 * tap and drag handlers and the callbacks together.
 */
#include "screens/kitchen/Baby_Drink_Making_Screen_Syrup.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: design points (P stretched) and places in the parent's own
// space, unscaled. Everything the player works with sits on the panel.

constexpr Vec2 kPanelP{568, 260};
constexpr Vec2 kHandParkedP{568456, 265};  // out of sight until the first hint
constexpr int kHandHintZ = 1000;
constexpr Color3 kBlack{0, 0, 0};

// Panel.
constexpr Vec2 kArrow{450, 50};
constexpr float kArrowScale = 0.9f;
constexpr Vec2 kLemon{260, 405}, kGinger{450, 380}, kOnion{675, 385}, kSyrupJar{280, 220};
constexpr Vec2 kLeaf{450, 180}, kHoney{640, 225}, kPot{120, 145}, kBottle{770, 225};
constexpr Vec2 kBottleZone{780, 270};
constexpr float kBottleZoneScale = 1.55f;
// Far outside the panel, so the zone overlaps nothing until the first drag puts it under the
// finger.
constexpr Vec2 kDragZoneParked{21702, 274};
constexpr float kDragZoneScale = 3.25f;

// Pot.
constexpr Vec2 kPotWater{113, 10}, kPotFront{85, 79}, kWaterStream{290, 120};
constexpr float kWaterStreamTurn = 15;
constexpr Vec2 kPotDragReach{65, 60};  // the pot pours from its spout, up and to the right
constexpr Vec2 kPotPouring{641, 399};
constexpr float kPotPouringTurn = 70;
// Same height as kPotPouring, so the pot slides away level: 900 units to the right in the 1 s of
// kPotExit.
constexpr Vec2 kPotGone{1541, 399};
constexpr double kPouring = 3.5, kPotWait = 0.15, kPotExit = 1.0, kSecondPourSound = 1.5;

// Bottle.
constexpr Vec2 kGingerPieces{60, 45}, kOnionPieces{120, 45}, kLeafPieces{95, 50};
// The anchor sits a tenth of the way up the liquid, so scaling fills and squashes it from near the
// bottle's floor and not from its middle.
constexpr Vec2 kLiquid{90, 33}, kLiquidAnchor{0.5f, 0.1f}, kBottleFront{90, 129};
constexpr Vec2 kBottleMixing{445, 205};
constexpr double kBottleMove = 0.5;
constexpr float kPieceHop = 50;
constexpr double kPieceJump = 0.35;

// The step's tap and drag hints.
constexpr Vec2 kDragHintToP{950, 200};
constexpr Vec2 kGingerHintP{625, 330}, kOnionHintP{780, 340}, kLeafHintP{575, 145}, kPotHintP{170, 145};
constexpr Vec2 kBottleHintP{925, 125}, kBottleMixingHintP{585, 125};
constexpr double kTapHintLeg = 0.2;
constexpr float kTapHintLow = 0.85f;

// A squash and stretch: to (a, 1), to (1, a), back to 1, each leg 0.25 s.
ActionPtr squash(float a) {
    // The scales are absolute: whatever scale the sprite had before, it ends at 1 after 0.75 s.
    // This suits only sprites whose resting scale is 1, such as the liquids here.
    return Sequence::create({ScaleTo::create(0.25, a, 1), ScaleTo::create(0.25, 1, a), ScaleTo::create(0.25, 1)});
}

}  // namespace

RefPtr<Scene> Baby_Drink_Making_Screen_Syrup::createScene() {
    return SceneLayer::createSceneWith<Baby_Drink_Making_Screen_Syrup>("Baby_Drink_Making_Screen_Syrup");
}

// --- Set-up ---------------------------------------------------------------------

bool Baby_Drink_Making_Screen_Syrup::init() {
    // A failed set-up ends here, while the sprite pointers of this class are still null.
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();

    Sprite* background =
        addSprite(this, "kitchen_playarea_kitchen_bg.png", {winSize.width * 0.5f, winSize.height * 0.5f});
    background->setScale(scaleX, scaleY);
    nextButton = addNextButton();  // this screen leaves by itself: never shown
    backButton = addBackButton();
    panel = addSprite(this, "Syrup_part_alert_area.png", GetPositionMin(kPanelP));
    panel->setName("panel");
    panel->setScale(minScale);
    handHint = addSprite(this, "Hand1_1.png", GetPositionMin(kHandParkedP), kHandHintZ);
    handHint->setName("handHint");
    handHint->setScale(minScale);

    buildPanel();

    // HandMoveCall turns 1 into 2 at once, so the ginger can be tapped as soon as the screen is
    // up. It moves handHint, so the call has to come after that sprite is made.
    stepIndex = 1;
    HandMoveCall();

    registerBackKey(&SceneManager::OnBaby_Drink_Screen, false);
    InterfaceJNI::BannerShow_Header();
    return true;
}

// Fills in the whole picture of each ingredient; buildBottle adds the tap step and the pieces, so
// an entry is complete only after both. The index ties the two together: 0 is the ginger, 1 the
// onion, 2 the leaf. The lemon, the jar and the honey are scenery, so their pointers are not kept.
void Baby_Drink_Making_Screen_Syrup::buildPanel() {
    arrow = addSprite(panel, "Syrup_part_arrow.png", kArrow);
    arrow->setName("arrow");
    arrow->setScale(kArrowScale);
    arrow->setVisible(false);
    addSprite(panel, "Syrup_part_lemon.png", kLemon);
    ingredients[0].whole = addSprite(panel, "Syrup_part_ginger.png", kGinger);
    ingredients[1].whole = addSprite(panel, "Syrup_part_onion.png", kOnion);
    addSprite(panel, "Syrup_part_liquid.png", kSyrupJar);
    ingredients[2].whole = addSprite(panel, "Syrup_part_leaf_full.png", kLeaf);
    addSprite(panel, "Syrup_part_honey.png", kHoney);
    buildPot();
    buildBottle();

    // Hit areas only, drawn at opacity 0.
    bottleZone = addSprite(panel, "Ear_Screen_girl_face_eye.png", kBottleZone);
    bottleZone->setName("bottleZone");
    bottleZone->setScale(kBottleZoneScale);
    bottleZone->setOpacity(0);
    bottleZone->setColor(kBlack);
    // The scale of 3.25 makes the zone reach out around the finger. An item counts as in the
    // bottle when this box touches bottleZone, which can be before the finger itself gets there.
    dragZone = addSprite(panel, "Ear_Screen_girl_face_eye.png", kDragZoneParked);
    dragZone->setName("dragZone");
    dragZone->setScale(kDragZoneScale);
    dragZone->setOpacity(0);
    dragZone->setColor(kBlack);
}

// An invisible holder of the pot's picture carries the water, the front and the stream.
void Baby_Drink_Making_Screen_Syrup::buildPot() {
    // The holder's own picture gives the pot its bounding box for taps, and moving or turning the
    // holder takes the water, the front and the stream along.
    pot = addSprite(panel, "Syrup_part_pizza_item_water_front.png", kPot);
    pot->setName("pot");
    pot->setOpacity(0);
    potWater = addSprite(pot, "Syrup_part_pizza_water.png", kPotWater);
    potWater->setName("potWater");
    // Anchored at the bottom edge, so the level sinks towards the pot's floor when PourWater
    // scales the height to 0.45.
    potWater->setAnchorPoint({0.5f, 0});
    addSprite(pot, "Syrup_part_pizza_item_water_front.png", kPotFront);
    waterStream = addSprite(pot, "Syrup_part_water_Thar1.png", kWaterStream);
    waterStream->setName("waterStream");
    waterStream->setRotation(kWaterStreamTurn);
    waterStream->setVisible(false);
    // The stream flows for ever; it shows only while water is poured.
    waterStream->runAction(RepeatForever::create(Animate::create(
        {"Syrup_part_water_Thar2.png", "Syrup_part_water_Thar3.png", "Syrup_part_water_Thar1.png"}, 0.15)));
}

void Baby_Drink_Making_Screen_Syrup::buildBottle() {
    bottle = addSprite(panel, "Syrup_part_main_bottleback.png", kBottle);
    bottle->setName("bottle");
    // Each ingredient takes three steps: tapped at n, dragged at n + 1, in the bottle at n + 2.
    // For the onion these are 5, 6 and 7, and HandMoveCall then turns 7 into 8, the leaf's tap.
    // The numbers must match the cases there.
    constexpr int tapSteps[kIngredients] = {2, 5, 8};
    constexpr const char* pieces[kIngredients] = {"Syrup_part_ginger_piece.png", "Syrup_part_onion_piece.png",
                                                  "Syrup_part_leaf_pieces_mix.png"};
    constexpr Vec2 piecesAt[kIngredients] = {kGingerPieces, kOnionPieces, kLeafPieces};
    for (int i = 0; i < kIngredients; ++i) {
        Ingredient& ingredient = ingredients[i];
        ingredient.tapStep = tapSteps[i];
        ingredient.piecesAt = piecesAt[i];
        ingredient.pieces = addSprite(bottle, pieces[i], piecesAt[i]);
        ingredient.pieces->setVisible(false);
    }
    greenSyrup = addSprite(bottle, "Syrup_part_main_bottle_greenliquid.png", kLiquid);
    greenSyrup->setName("greenSyrup");
    greenSyrup->setAnchorPoint(kLiquidAnchor);
    // Hidden by opacity and not by setVisible, because MixSyrup brings it in with FadeIn.
    greenSyrup->setOpacity(0);
    bottleWater = addSprite(bottle, "Syrup_part_main_bottle_Water.png", kLiquid);
    bottleWater->setName("bottleWater");
    bottleWater->setAnchorPoint(kLiquidAnchor);
    // Scale 0 stands for the empty bottle; PourWater lets the water grow to 1.
    bottleWater->setScale(0);
    addSprite(bottle, "Syrup_part_main_bottlefront.png", kBottleFront);
}

// Touches arrive in the layer's space, while the items' bounding boxes are in the panel's. Going
// through world space undoes the panel's position and its minScale.
Vec2 Baby_Drink_Making_Screen_Syrup::panelPoint(Vec2 inLayer) const {
    return panel->convertToNodeSpace(convertToWorldSpace(inLayer));
}

// --- The step machine ------------------------------------------------------------

void Baby_Drink_Making_Screen_Syrup::HandMoveCall() {
    const Vec2 dragTo = GetPositionMin(kDragHintToP);
    // The hand rests at minScale, so the low point of its tap is a share of that: with minScale
    // 0.8 it dips to 0.68.
    const float low = kTapHintLow * minScale;
    // Only the numbers listed here do anything. Each one but 20 is raised by one to the step that
    // waits for a tap, so a repeated call lands in default and changes nothing.
    switch (stepIndex) {
    case 1:  // the ginger
        stepIndex = 2;
        hint::drag(handHint, GetPositionMin(kGingerHintP), dragTo, 1.0);
        break;
    case 4:  // the onion
        stepIndex = 5;
        hint::drag(handHint, GetPositionMin(kOnionHintP), dragTo, 0.75);
        break;
    case 7:  // the leaf
        stepIndex = 8;
        hint::drag(handHint, GetPositionMin(kLeafHintP), dragTo, 0.65);
        break;
    case 10:  // the pot
        stepIndex = 11;
        hint::drag(handHint, GetPositionMin(kPotHintP), dragTo, 1.15);
        break;
    case 14:  // the pot has gone: tap the bottle
        stepIndex = 15;
        hint::tap(handHint, GetPositionMin(kBottleHintP), minScale, low, kTapHintLeg);
        break;
    case 16:  // the bottle stands on the left: shake it
        arrow->setVisible(true);
        stepIndex = 17;
        hint::tap(handHint, GetPositionMin(kBottleMixingHintP), minScale, low, kTapHintLeg);
        break;
    case 18:  // once more
        stepIndex = 19;
        hint::tap(handHint, GetPositionMin(kBottleMixingHintP), minScale, low, kTapHintLeg);
        break;
    case 20:  // the syrup is made
        // Effects still sounding, such as the mixing sound, are cut before the scene changes.
        director().audio().stopAllEffects();
        SceneManager::OnBaby_Drink_Screen();
        break;
    default:
        break;
    }
}

// The water is in: the pot goes away to the right.
void Baby_Drink_Making_Screen_Syrup::Load_Tools_Call() {
    // Only a finished pour gets past this line; in any other step the pot and the counter are left
    // alone.
    if (stepIndex != 13) return;
    stepIndex = 14;
    // The pot stands upright again before it leaves. It waits 0.15 s and slides for 1 s, so the
    // bottle can be tapped 1.15 s after the pour.
    pot->setRotation(0);
    pot->runAction(Sequence::create({DelayTime::create(kPotWait), MoveTo::create(kPotExit, kPotGone), Hide::create(),
                                     CallFunc::create([this] { HandMoveCall(); })}));
}

// --- Touches ---------------------------------------------------------------------

void Baby_Drink_Making_Screen_Syrup::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 inPanel = panelPoint(touchPoint);
    // The click plays over whatever else is playing.
    if (isPressed(backButton)) {
        CallSound("MenuOpen.mp3");
        SceneManager::OnBaby_Drink_Screen();
    }
    TapInStep(inPanel);
}

// One touch does at most one thing here. A tap that misses the step's item, or comes while the
// counter is at 13, 14, 16, 18 or 20, changes nothing and makes no sound.
void Baby_Drink_Making_Screen_Syrup::TapInStep(Vec2 inPanel) {
    for (Ingredient& ingredient : ingredients) {
        if (stepIndex == ingredient.tapStep && ingredient.whole->getBoundingBox().containsPoint(inPanel)) {
            hint::stop(handHint);
            CallSound("10 - tools selcet.mp3");
            // From here onTouchesMoved carries the item. Lifting the finger changes neither the
            // step nor the item's place, so a later drag can pick it up again.
            stepIndex = ingredient.tapStep + 1;
            return;
        }
    }
    if (stepIndex == 11 && pot->getBoundingBox().containsPoint(inPanel)) {
        CallSound("10 - tools selcet.mp3");
        stepIndex = 12;
        potWater->runAction(squash(0.85f));  // the hint keeps pointing at the bottle
        return;
    }
    if (stepIndex != 15 && stepIndex != 17 && stepIndex != 19) return;
    if (!bottle->getBoundingBox().containsPoint(inPanel)) return;
    hint::stop(handHint);
    if (stepIndex == 15) {
        CallSound("10 - tools selcet.mp3");
        stepIndex = 16;
        MoveBottle();
        return;
    }
    // Read before the counter changes, since MixSyrup needs to know which shake this is. 17
    // becomes 18 and 19 becomes 20; HandMoveCall, run when the rocking ends, then opens the second
    // shake or leaves the screen.
    const bool firstShake = stepIndex == 17;
    stepIndex = firstShake ? 18 : 20;
    CallSound("WaterMixUpVoice.mp3");
    MixSyrup(firstShake);
    ShakeBottle();
}

// The step's ingredient, or the pot, follows the finger wherever the drag began.
void Baby_Drink_Making_Screen_Syrup::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 inLayer;
    if (!firstTouch(touches, inLayer)) return;
    const Vec2 p = panelPoint(inLayer);
    for (Ingredient& ingredient : ingredients) {
        if (stepIndex == ingredient.tapStep + 1) {
            IngredientMoved(ingredient, p);
            return;
        }
    }
    // Step 12 is reached only by tapping the pot in step 11, so a drag that merely crosses the pot
    // does not lift it.
    if (stepIndex == 12) PotMoved(p);
}

void Baby_Drink_Making_Screen_Syrup::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 inLayer;
    firstTouch(touches, inLayer);  // nothing is done with it
}

bool Baby_Drink_Making_Screen_Syrup::DragZoneOnBottle() const {
    // Both zones are children of the panel, so their boxes share one space and can be compared
    // directly.
    return dragZone->getBoundingBox().intersectsRect(bottleZone->getBoundingBox());
}

// In the bottle, the ingredient turns into its pieces with a hop and a click.
void Baby_Drink_Making_Screen_Syrup::IngredientMoved(Ingredient& ingredient, Vec2 p) {
    // The zone has to move before the test below, or the place left by the previous item would
    // decide.
    dragZone->setPosition(p);
    ingredient.whole->setPosition(p);
    if (!DragZoneOnBottle()) return;
    ingredient.whole->setVisible(false);
    // The pieces already sit at piecesAt, so the jump is a hop of 50 units on the spot, and the
    // click comes as they land after 0.35 s.
    ingredient.pieces->runAction(Sequence::create({Show::create(),
                                                   JumpTo::create(kPieceJump, ingredient.piecesAt, kPieceHop, 1),
                                                   CallSoundAction("ClockSound.mp3")}));
    hint::stop(handHint);
    stepIndex = ingredient.tapStep + 2;
    // The next step opens while the pieces are still in the air. The finger is still down, but the
    // counter now waits for a tap, so its further moves carry nothing.
    HandMoveCall();
}

void Baby_Drink_Making_Screen_Syrup::PotMoved(Vec2 p) {
    // The zone runs ahead of the pot: with the finger at (600, 200) the pot is there too, while
    // the zone's centre is at (665, 260).
    dragZone->setPosition(p + kPotDragReach);
    pot->setPosition(p);
    if (!DragZoneOnBottle()) return;
    hint::stop(handHint);
    pot->setRotation(kPotPouringTurn);
    pot->setPosition(kPotPouring);
    // Step 13 stops the dragging, so the pot keeps its pouring pose, and it is the value
    // Load_Tools_Call asks for when the pour ends.
    stepIndex = 13;
    PourWater();
}

// --- Animations ------------------------------------------------------------------

// The pot empties into the bottle in 3.5 s, to the sound of water twice.
void Baby_Drink_Making_Screen_Syrup::PourWater() {
    potWater->runAction(squash(0.9f));
    waterStream->setVisible(true);
    CallSound("add_water.mp3");
    potWater->runAction(Sequence::create({DelayTime::create(kSecondPourSound), CallSoundAction("add_water.mp3")}));
    potWater->runAction(ScaleTo::create(kPouring, 0.8f, 0.45f));
    bottleWater->runAction(ScaleTo::create(kPouring, 1));
    // This delay equals the time of the two scalings above, so the stream stops and the pot leaves
    // just as the bottle is full. A change to one of them has to go through kPouring.
    waterStream->runAction(Sequence::create(
        {DelayTime::create(kPouring), Hide::create(), CallFunc::create([this] { Load_Tools_Call(); })}));
}

// The counter stays at 16 during the half second of the move, so taps on the moving bottle are
// ignored. Only the callback at the end opens step 17.
void Baby_Drink_Making_Screen_Syrup::MoveBottle() {
    bottleWater->runAction(squash(0.85f));
    bottle->runAction(Sequence::create(
        {MoveTo::create(kBottleMove, kBottleMixing), CallFunc::create([this] { HandMoveCall(); })}));
}

// The first shake dissolves the pieces and the water into the green syrup;
// both shakes make the liquid slosh.
void Baby_Drink_Making_Screen_Syrup::MixSyrup(bool firstShake) {
    // The fades run from 0.3 s to 1.25 s, inside the 1.4 s of rocking, so the syrup is fully green
    // before the second shake can be tapped.
    if (firstShake) {
        for (Sprite* fading :
             {ingredients[0].pieces, ingredients[1].pieces, ingredients[2].pieces, bottleWater})
            fading->runAction(Sequence::create({DelayTime::create(0.3), FadeOut::create(0.95)}));
        greenSyrup->runAction(Sequence::create({DelayTime::create(0.3), FadeIn::create(0.95)}));
    }
    // Three squashes take 2.25 s, longer than the rocking, so a quick second shake can start its
    // own slosh before the first has ended. Either way the liquid comes to rest at scale 1.
    for (Sprite* liquid : {greenSyrup, bottleWater}) liquid->runAction(Repeat::create(squash(0.9f), 3));
}

// 1.4 s of rocking that ends where it began.
void Baby_Drink_Making_Screen_Syrup::ShakeBottle() {
    // The turns are relative and add up to zero: the bottle stands at 10, -10, 10 and then 0
    // degrees. Changing one turn alone would leave it tilted, and the next shake would add to
    // that.
    bottle->runAction(Sequence::create({RotateBy::create(0.35, 10), RotateBy::create(0.35, -20),
                                        RotateBy::create(0.35, 20), RotateBy::create(0.35, -10),
                                        CallFunc::create([this] { HandMoveCall(); })}));
}
