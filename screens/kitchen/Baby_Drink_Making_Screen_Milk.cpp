/*
 * Runs a tap-driven sequence that fills a baby bottle with two spoonfuls of powder and then water,
 * caps it and shakes it into milk. stepIndex is the shared state: a tap on the right tool moves it
 * on and starts an animation, and the callbacks at the end of that animation read it to choose
 * what follows. Load_Tools_Call sends a used tool onward or home, while HandMoveCall shows the
 * next hint and, after steps 4, 6 and 8, opens the next step. Because the callbacks branch on
 * stepIndex, it has to change before an animation starts. The last animation leaves for the
 * bedtime screen by itself.
 */
#include "screens/kitchen/Baby_Drink_Making_Screen_Milk.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout. The kitchen panel is the background again, uniformly scaled and
// centred; the tools live in its picture space. Jug, bottle and spoon parts
// are in their holder's own space.
constexpr Vec2 kCentreP{568, 320};
// Keeps the hint hand above the kitchen panel and everything inside it, although the panel is
// filled after the hand is added.
constexpr int kHandZ = 1000;

constexpr Vec2 kTin{245, 215}, kTinPowder{245, 65};
constexpr Vec2 kJugHome{950, 255}, kJugPouring{735, 360};
constexpr Vec2 kBottle{568, 190};
constexpr Vec2 kArrow{572, 65};
constexpr float kArrowScale = 0.9f;
constexpr Vec2 kSpoonHome{805, 100}, kSpoonInTin{350, 375}, kSpoonOverBottle{700, 432};

// Water jug parts.
constexpr Vec2 kJugShadow{105, 15}, kJugPart{129, 147}, kJugWaterTilted{100, 155};
constexpr Vec2 kJet{-55, 200};
// Relative to the jug, which is itself turned by -50 while pouring, so the jet ends up at 25 - 50
// = -25 degrees on the panel.
constexpr float kJetRotation = 25;
// Bottle parts.
constexpr Vec2 kMilk{99, 0}, kBottleWater{97, 0}, kBottleWaterLow{97, 15}, kBottlePowder{99, 30};
constexpr Vec2 kBottleFront{99, 110}, kCapAside{-50, 120}, kCapOn{100, 265};
// Spoon parts.
constexpr Vec2 kSpoonBowl{43, 52};
// Relative to the spoon: tipped by -40, it leaves the flour at 30 - 40 = -10 degrees on the panel.
constexpr float kFlourRotation = 30;
constexpr double kFlourLife = 1.0;

// The bottle's powder after the first and the second spoonful; the tin's.
constexpr float kFirstFill = 0.75f, kSecondFill = 1.5f;
// Scales of the tin's powder, set as absolute values: the second scoop goes from 0.95 to 0.9, not
// to 0.95 times 0.9.
constexpr float kTinAfterFirst = 0.95f, kTinAfterSecond = 0.9f;

// Hints: design points, stretched.
constexpr double kHintLeg = 0.45, kTapLeg = 0.25;
constexpr float kTapLow = 0.85f;
constexpr Vec2 kSpoonHintFrom{805, 75}, kSpoonHintTo{865, 75};
constexpr Vec2 kTinHintFrom{350, 375}, kTinHintTo{410, 375};
constexpr Vec2 kJugHintFrom{1035, 260}, kJugHintTo{1095, 260};
constexpr Vec2 kCapHintFrom{470, 187}, kCapHintTo{530, 187};
constexpr Vec2 kBottleHint{600, 190};

// The spoon's tilt to pour and back; the jug's.
constexpr float kSpoonTilt = 40, kJugTilt = 50;
constexpr double kTilt = 0.15, kCarry = 0.5;
// The powder moves a little after the spoon has tipped; pouring it takes longer.
constexpr double kPowderLag = 0.125, kPour = 1.25;
// Shaking: four swings right, left and back, then a rest and 2 s to bedtime.
constexpr double kSwing = 0.2, kShakeRest = 0.5, kBeforeBedtime = 2;
constexpr int kSwings = 4;

}  // namespace

RefPtr<Scene> Baby_Drink_Making_Screen_Milk::createScene() {
    return SceneLayer::createSceneWith<Baby_Drink_Making_Screen_Milk>("Baby_Drink_Making_Screen_Milk");
}

// --- Set-up ---------------------------------------------------------------------

bool Baby_Drink_Making_Screen_Milk::init() {
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();

    Sprite* background = addSprite(this, "Milk_part_milkmaking_bg.png", {winSize.width / 2, winSize.height / 2});
    // This copy is stretched separately in x and y to fill the window behind the panel, which
    // keeps its proportions and may leave margins.
    background->setScale(scaleX, scaleY);
    backButton = addBackButton();
    kitchenPanel = addSprite(this, "Milk_part_milkmaking_bg.png", GetPositionMin(kCentreP));
    kitchenPanel->setName("kitchenPanel");
    kitchenPanel->setScale(minScale);
    handHint = addSprite(this, "Hand1_1.png", {}, kHandZ);
    handHint->setName("handHint");
    handHint->setScale(minScale);

    buildPanel();

    // The hint is chosen by stepIndex, and the hand has to exist by now because step 1 starts
    // moving it at once.
    stepIndex = 1;
    HandMoveCall();

    registerBackKey(&SceneManager::OnBaby_Sleeping_Screen, false, false);  // whatever plays goes on
    InterfaceJNI::BannerShow_Header();
    return true;
}

// Siblings are added from back to front, so the order here is the drawing order: contents go
// between the back and front pictures of their container, and the spoon comes last to pass over
// the tin and the bottle. Positions are in the parent's space, so moving or turning a holder
// carries its parts along.
void Baby_Drink_Making_Screen_Milk::buildPanel() {
    addSprite(kitchenPanel, "Milk_part_poeder_bottle_back.png", kTin);
    tinPowder = addSprite(kitchenPanel, "Milk_part_powder.png", kTinPowder);
    tinPowder->setName("tinPowder");
    // Anchored at the bottom edge, so scaling down lowers the powder's surface while its base
    // stays put. The bottle's contents use the same anchor to rise from the bottom.
    tinPowder->setAnchorPoint({0.5f, 0});
    addSprite(kitchenPanel, "Milk_part_poeder_bottle_front.png", kTin);

    // Invisible holders: only their children are drawn.
    waterJug = addSprite(kitchenPanel, "Milk_part_waterjugn_1.png", kJugHome);
    waterJug->setName("waterJug");
    // Transparent rather than hidden: an invisible node would take its children with it, and the
    // holder's bounding box is still needed to catch taps.
    waterJug->setOpacity(0);
    addSprite(waterJug, "Milk_part_waterjugn_shadow.png", kJugShadow);
    addSprite(waterJug, "Milk_part_waterjugn_2.png", kJugPart);
    jugWater = addSprite(waterJug, "Milk_part_waterjugn_water.png", kJugPart);
    jugWater->setName("jugWater");
    waterJet = addSprite(waterJug, "Milk_part_water_jet2.png", kJet);
    waterJet->setName("waterJet");
    waterJet->setRotation(kJetRotation);
    waterJet->setVisible(false);
    // The jet flows from the start; it shows only while water is poured.
    waterJet->runAction(
        RepeatForever::create(Animate::create({"Milk_part_water_jet2.png", "Milk_part_water_jet1.png"}, 0.15)));
    addSprite(waterJug, "Milk_part_waterjugn_1.png", kJugPart);

    bottle = addSprite(kitchenPanel, "Milk_part_milk_bottle_front.png", kBottle);
    bottle->setName("bottle");
    bottle->setOpacity(0);
    milk = addSprite(bottle, "Milk_part_milk_.png", kMilk);
    milk->setName("milk");
    milk->setAnchorPoint({0.5f, 0});
    // The milk waits at full size but transparent, behind the water and powder, and appears as
    // those fade out in ShakeBottle.
    milk->setOpacity(0);
    bottleWater = addSprite(bottle, "Milk_part_milk_Water.png", kBottleWater);
    bottleWater->setName("bottleWater");
    bottleWater->setAnchorPoint({0.5f, 0});
    // Starts with no size, so the bottle looks empty until PourWater scales it up to 1.
    bottleWater->setScale(0);
    bottlePowder = addSprite(bottle, "Milk_part_spoon_powder.png", kBottlePowder);
    bottlePowder->setName("bottlePowder");
    bottlePowder->setAnchorPoint({0.5f, 0});
    bottlePowder->setScale(0);
    addSprite(bottle, "Milk_part_milk_bottle_front.png", kBottleFront);
    cap = addSprite(bottle, "Milk_part_milk_bottle_up.png", kCapAside);
    cap->setName("cap");

    arrow = addSprite(kitchenPanel, "Syrup_part_arrow.png", kArrow);
    arrow->setName("arrow");
    arrow->setScale(kArrowScale);
    arrow->setVisible(false);

    spoon = addSprite(kitchenPanel, "Milk_part_spoon_shadow.png", kSpoonHome);
    spoon->setName("spoon");
    spoonPowder = addSprite(spoon, "Milk_part_spoon_powder.png", kSpoonBowl);
    spoonPowder->setName("spoonPowder");
    spoonPowder->setScale(0);
}

// --- The step machine ------------------------------------------------------------

void Baby_Drink_Making_Screen_Milk::HandMoveCall() {
    // Cases 4, 6 and 8 also advance stepIndex, so each of those calls counts as the end of a stage
    // and not just as a request for a hint. Steps 1, 2 and 3 leave the index alone. Step 10 falls
    // to the default, so the call made after shaking shows nothing.
    switch (stepIndex) {
    case 1:
        hint::drag(handHint, GetPositionMin(kSpoonHintFrom), GetPositionMin(kSpoonHintTo), kHintLeg);
        break;
    case 2:
    // Both spoonfuls are tapped with the spoon held at the tin, so the two steps share one hint.
    case 3:
        hint::drag(handHint, GetPositionMin(kTinHintFrom), GetPositionMin(kTinHintTo), kHintLeg);
        break;
    case 4:  // the spoon is back: the water next
        stepIndex = 5;
        hint::drag(handHint, GetPositionMin(kJugHintFrom), GetPositionMin(kJugHintTo), kHintLeg);
        break;
    case 6:  // the jug is back: the cap next
        stepIndex = 7;
        hint::drag(handHint, GetPositionMin(kCapHintFrom), GetPositionMin(kCapHintTo), kHintLeg);
        break;
    case 8:  // the cap is on: shake it
        arrow->setVisible(true);
        stepIndex = 9;
        // The hand pulses between the panel's scale and 85 percent of it, which keeps the press in
        // proportion on every window size.
        hint::tap(handHint, GetPositionMin(kBottleHint), minScale, kTapLow * minScale, kTapLeg);
        break;
    default:
        break;
    }
}

// Called when a pour ends. The index was already advanced by the tap, so 3 means the first
// spoonful is in, 4 the second, and 6 the water.
void Baby_Drink_Making_Screen_Milk::Load_Tools_Call() {
    switch (stepIndex) {
    case 3: {  // back into the tin for the second spoonful
        TouchEnable(false);
        // PourPowder leaves the spoon at -40 degrees. Turning is relative, so this +40 has to come
        // first to bring it back to 0 before the next dip.
        spoon->runAction(Sequence::create({RotateBy::create(kTilt, kSpoonTilt), MoveTo::create(kCarry, kSpoonInTin)}));
        // 0.15 + 0.5 = 0.65 s, the moment the spoon reaches the tin. The actions below run in
        // parallel with the move and use this delay to start after it.
        const double arrive = kTilt + kCarry;
        spoon->runAction(Sequence::create({DelayTime::create(arrive), RotateBy::create(kTilt, -kSpoonTilt),
                                           RotateBy::create(kTilt, kSpoonTilt),
                                           CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction()}));
        spoonPowder->runAction(Sequence::create({DelayTime::create(arrive + kPowderLag), ScaleTo::create(kTilt, 1)}));
        tinPowder->runAction(
            Sequence::create({DelayTime::create(arrive + kPowderLag), ScaleTo::create(kTilt, kTinAfterSecond)}));
        break;
    }
    case 4:  // both spoonfuls in: the spoon goes home
        // Undoes the last tilt before the move, so the spoon lies at 0 degrees again. Step 5 opens
        // in the callback, once the spoon is home.
        spoon->runAction(Sequence::create({RotateBy::create(kTilt, kSpoonTilt), MoveTo::create(kCarry, kSpoonHome),
                                           CallFunc::create([this] { HandMoveCall(); })}));
        break;
    case 6:  // the jug goes home and stands upright again
        waterJug->runAction(Sequence::create({RotateBy::create(kTilt, kJugTilt), MoveTo::create(kCarry, kJugHome),
                                              CallFunc::create([this] { HandMoveCall(); })}));
        // Waits out the 0.15 s the jug takes to straighten, then puts back the upright water
        // picture and its position, undoing what PourWater set.
        jugWater->runAction(Sequence::create({DelayTime::create(kTilt),
                                              Animate::create({"Milk_part_waterjugn_water.png"}, 0.01),
                                              MoveTo::create(0.001, kJugPart)}));
        // Ends the endless two-picture flow as well as the display. Nothing restarts it, which
        // suits a jug that pours once.
        waterJet->stopAllActions();
        waterJet->setVisible(false);
        break;
    default:
        break;
    }
}

// --- Touches ---------------------------------------------------------------------

void Baby_Drink_Making_Screen_Milk::TouchOnSprite() {
    if (!isPressed(backButton)) return;
    leaveFor(&SceneManager::OnBaby_Sleeping_Screen, "MenuOpen.mp3", false);
}

// Handles the first touch only. The back button is checked at every step, then the tap is tested
// against the one tool the current step expects. A tap that misses returns before accept, so the
// hint and the step stay as they were.
void Baby_Drink_Making_Screen_Milk::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 world = convertToWorldSpace(touchPoint);
    const Vec2 panelPoint = kitchenPanel->convertToNodeSpace(world);
    TouchOnSprite();

    // The step each tool answers in, and what it does.
    auto accept = [this](int next) {
        hint::stop(handHint);
        TouchEnable(false);
        stepIndex = next;
    };
    switch (stepIndex) {
    case 1:
        if (!spoon->getBoundingBox().containsPoint(panelPoint)) return;
        accept(2);
        ScoopPowder();
        break;
    case 2:
    case 3: {
        if (!spoon->getBoundingBox().containsPoint(panelPoint)) return;
        // Read before accept changes stepIndex. From step 2 this gives the 0.75 fill and moves to
        // 3; from step 3 it gives 1.5 and moves to 4.
        const bool first = stepIndex == 2;
        accept(stepIndex + 1);
        PourPowder(first ? kFirstFill : kSecondFill);
        break;
    }
    case 5:
        if (!waterJug->getBoundingBox().containsPoint(panelPoint)) return;
        accept(6);
        PourWater();
        break;
    case 7:
        // The cap is a child of the bottle, so its box is in the bottle's space and the panel
        // point used for the other tools would not match it.
        if (!cap->getBoundingBox().containsPoint(bottle->convertToNodeSpace(world))) return;
        accept(8);
        ScrewCap();
        break;
    case 9:
        if (!bottle->getBoundingBox().containsPoint(panelPoint)) return;
        accept(10);
        ShakeBottle();
        break;
    // Steps 4 and 6 end up here while the spoon or jug travels home, so tools ignore taps until
    // HandMoveCall moves on to 5 or 7.
    default:
        break;
    }
}

// --- The animations, in the order they play ---------------------------------------

// Step 1: into the tin, a scoop, and the spoon comes up full.
void Baby_Drink_Making_Screen_Milk::ScoopPowder() {
    // Two actions run side by side on the spoon. The second waits kCarry, so the dip begins as the
    // move ends, and its -40 and +40 cancel out to leave the spoon level.
    spoon->runAction(MoveTo::create(kCarry, kSpoonInTin));
    spoon->runAction(Sequence::create({DelayTime::create(kCarry), RotateBy::create(kTilt, -kSpoonTilt),
                                       RotateBy::create(kTilt, kSpoonTilt),
                                       CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction()}));
    // Starts at 0.5 + 0.125 = 0.625 s, just before the dip is deepest at 0.65 s, so the spoon
    // fills while it is down in the tin and the tin's level drops at the same time.
    spoonPowder->runAction(Sequence::create({DelayTime::create(kCarry + kPowderLag), ScaleTo::create(kTilt, 1)}));
    tinPowder->runAction(Sequence::create({DelayTime::create(kCarry + kPowderLag), ScaleTo::create(kTilt, kTinAfterFirst)}));
}

// Steps 2 and 3: over the bottle, tipped, the powder falls in.
void Baby_Drink_Making_Screen_Milk::PourPowder(float bottleFill) {
    spoon->runAction(MoveTo::create(kCarry, kSpoonOverBottle));
    // The spoon is left tipped at -40 degrees; Load_Tools_Call turns it back for both spoonfuls.
    spoon->runAction(Sequence::create({DelayTime::create(kCarry), RotateBy::create(kTilt, -kSpoonTilt),
                                       CallFunc::create([this] { CallParticalToothFin(kSpoonBowl, "flour.plist"); })}));
    spoonPowder->runAction(Sequence::create(
        {DelayTime::create(kCarry + kPowderLag), CallSoundAction("add_powder.mp3"), ScaleTo::create(kPour, 0)}));
    // The spoon empties and the bottle fills over the same 0.625 to 1.875 s. The end of the
    // filling is what calls Load_Tools_Call.
    bottlePowder->runAction(Sequence::create({DelayTime::create(kCarry + kPowderLag), ScaleTo::create(kPour, bottleFill),
                                              CallFunc::create([this] { Load_Tools_Call(); }),
                                              TouchEnableAction()}));
}

void Baby_Drink_Making_Screen_Milk::CallParticalToothFin(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    ParticleSystem* flour = effect.get();
    // A child of the spoon, so the position is in the spoon's space and the flour falls from the
    // bowl wherever the spoon is.
    spoon->addChild(effect, 0);
    flour->setPosition(position);
    flour->setRotation(kFlourRotation);
    flour->setScale(1.0f);
    // The effect removes itself after 1 s, so each pour adds a fresh one and none pile up on the
    // spoon.
    flour->runAction(Sequence::create({DelayTime::create(kFlourLife), RemoveSelf::create()}));
}

// Step 5: the jug tips over the bottle and the water runs in.
void Baby_Drink_Making_Screen_Milk::PourWater() {
    waterJug->runAction(Sequence::create({MoveTo::create(kCarry, kJugPouring), RotateBy::create(kTilt, -kJugTilt)}));
    jugWater->runAction(Sequence::create({DelayTime::create(kCarry), MoveTo::create(0.01, kJugWaterTilted),
                                          Animate::create({"Milk_part_waterjugn_water_2.png"}, 0.01)}));
    // Shows the jet at 0.52 s, just after the jug arrives at 0.5 s and begins to tip. The flow
    // animation has been running unseen since set-up.
    waterJet->runAction(Sequence::create({DelayTime::create(0.52), CallSoundAction("add_water.mp3"), Show::create()}));
    bottleWater->setPosition(kBottleWaterLow);
    // Begins at 0.625 s, shortly after the jet appears. The two parts of the Spawn overlap and the
    // longer one counts, so the bottle is full and the jug sent home at 0.625 + 1.5 = 2.125 s.
    bottleWater->runAction(Sequence::create({DelayTime::create(0.625),
                                             Spawn::create({ScaleTo::create(1.5, 1), MoveTo::create(0.35, kBottleWater)}),
                                             CallFunc::create([this] { Load_Tools_Call(); }), TouchEnableAction()}));
}

// Step 7: the cap onto the bottle, screwed three rounds.
void Baby_Drink_Making_Screen_Milk::ScrewCap() {
    cap->runAction(MoveTo::create(kCarry, kCapOn));
    cap->runAction(Sequence::create(
        {DelayTime::create(kCarry),
         Animate::create({"Milk_part_milk_bottle_up_1.png", "Milk_part_milk_bottle_up.png"}, 0.1, 3)}));
    // The water only serves as a timer here. 1.1 s is the 0.5 s move plus three rounds of two
    // pictures at 0.1 s, so a change to either has to be matched in this number.
    bottleWater->runAction(Sequence::create(
        {DelayTime::create(1.1), CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction()}));
}

// Step 9: shaken, the water and powder turn to milk; then off to bedtime.
void Baby_Drink_Making_Screen_Milk::ShakeBottle() {
    CallSound("WaterMixUpVoice.mp3");
    bottleWater->runAction(FadeOut::create(2));
    bottlePowder->runAction(FadeOut::create(2));
    milk->runAction(FadeIn::create(1));
    // Three pulses of 1.7 s from 0.5 s on would last until 5.6 s, so the milk is still moving when
    // the screen changes at 4.9 s.
    milk->runAction(Sequence::create(
        {DelayTime::create(0.5),
         Repeat::create(Sequence::create({ScaleTo::create(0.85, 0.9f), ScaleTo::create(0.85, 1)}), 3)}));
    // 20 - 40 + 20 = 0, so every swing of 0.6 s ends upright and repeating it adds no drift.
    const ActionPtr swing = Sequence::create(
        {RotateBy::create(kSwing, 20), RotateBy::create(kSwing, -40), RotateBy::create(kSwing, 20)});
    // Four swings take 2.4 s, the rest brings it to 2.9 s, and 2 s more lead to CallNext at 4.9 s.
    // Touches come back at 2.9 s, so the back button can be used during the wait.
    bottle->runAction(Sequence::create({Repeat::create(swing, kSwings), DelayTime::create(kShakeRest),
                                        CallFunc::create([this] { HandMoveCall(); }), TouchEnableAction(),
                                        DelayTime::create(kBeforeBedtime), CallFunc::create([this] { CallNext(); }),
                                        TouchEnableAction()}));
}

void Baby_Drink_Making_Screen_Milk::CallNext() {
    // Cuts off effects such as the shaking sound, which would otherwise be able to run on into the
    // bedtime screen.
    director().audio().stopAllEffects();
    SceneManager::OnBaby_Sleeping_Screen();
}
