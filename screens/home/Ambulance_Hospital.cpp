/*
 * Plays the scene as a chain of steps held in stepIndex. Init and the two taps set the odd values
 * 1, 3 and 5; HandMoveCall takes each one, acts on it and moves on to the next even value. The
 * doors answer a tap only at 2 and the baby only at 4, so the order cannot be skipped. Doors,
 * stretcher, baby and hit areas all hang below the ambulance sprite and move and scale with it,
 * which is why touches are converted into its space before they are tested.
 */
#include "screens/home/Ambulance_Hospital.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: design points (P stretched, C compressed) and places in the
// ambulance's own space.
constexpr Vec2 kCentreP{568, 320};
constexpr Vec2 kHandParkedC{568456, 265};  // out of sight until the first hint
// Y grows upwards, so going from 1202 to 502 lowers the ambulance by 700 design units during the
// arrival.
constexpr Vec2 kAmbulanceAboveP{587, 1202}, kAmbulanceParkedP{587, 502};
constexpr float kAmbulanceScale = 0.45f;
constexpr double kArrival = 3;
constexpr int kHandHintZ = 1000;

constexpr Vec2 kDoorHintFromP{635, 390}, kDoorHintToP{680, 390};
constexpr Vec2 kBabyHintFromP{635, 390}, kBabyHintToP{635, 290};
// Each hint has two legs, so one round there and back takes 0.9 s.
constexpr double kHintLeg = 0.45;

// The stretcher drops 665 units in the ambulance's space; at scale 0.45 that is about 299 times
// minScale in the window.
constexpr Vec2 kCarrier{320, 570}, kCarrierGone{320, -95};
constexpr Vec2 kOverlay{320, 530};
constexpr Vec2 kDoors{320, 254}, kLeftDoorOpen{-100, 265}, kRightDoorOpen{740, 265};
constexpr Vec2 kDoorZone{320, 254};
constexpr Vec2 kBabyZones[2] = {{320, 285}, {320, 100}};

// Baby figure, on the carrier.
constexpr Vec2 kBabyFigure{275, 190};
constexpr float kBabyScale = 1.2f, kBabyBreath = 1.18f;
constexpr Vec2 kLeftLeg{95, 65}, kRightLeg{202, 65};
constexpr float kLegScale = 1.5f;

// Taps wait this long after the doors open.
constexpr double kDoorLock = 0.55;
constexpr double kCarryDown = 2, kCarryWait = 3;

// A leg kicks for ever: a small turn while it shrinks, and back.
void kick(Sprite* leg, float firstTurn) {
    // RotateBy is relative: with firstTurn -5 the leg turns by -5, then by 5, and ends each round
    // at its starting angle, so the endless loop does not drift. A Spawn lasts as long as its
    // longest part, 0.8 s here, which makes a round 1.6 s with the scaling done 0.1 s before each
    // turn.
    leg->runAction(RepeatForever::create(Sequence::create({
        Spawn::create({RotateBy::create(0.8, firstTurn), ScaleTo::create(0.7, 1.4f)}),
        Spawn::create({RotateBy::create(0.8, -firstTurn), ScaleTo::create(0.7, kLegScale)}),
    })));
}

}  // namespace

RefPtr<Scene> Ambulance_Hospital::createScene() {
    return SceneLayer::createSceneWith<Ambulance_Hospital>("Ambulance_Hospital");
}

// --- Set-up ---------------------------------------------------------------------

bool Ambulance_Hospital::init() {
    if (!initScreen()) return false;
    addBannerPlaceholder();

    Sprite* background = addSprite(this, "TakeMomScreen_background.png", GetPositionMin(kCentreP));
    background->setScale(scaleX, scaleY);
    backButton = addBackButton();
    handHint = addSprite(this, "Hand1_1.png", GetPositionMinCompress(kHandParkedC), kHandHintZ);
    handHint->setName("handHint");
    handHint->setScale(minScale);
    ambulance = addSprite(this, "TakeMomScreen_Ambulance1.png", GetPositionMin(kAmbulanceAboveP));
    ambulance->setName("ambulance");
    ambulance->setScale(kAmbulanceScale * minScale);

    // HandMoveCall ignores a step it has no case for, so this must be 1 by the time the ambulance
    // has arrived or the first hint would not appear.
    stepIndex = 1;
    ambulance->runAction(Sequence::create({MoveTo::create(kArrival, GetPositionMin(kAmbulanceParkedP)),
                                           CallFunc::create([this] { HandMoveCall(); })}));
    // Run as an action of its own, the siren starts together with the descent; inside the sequence
    // it would have to wait its turn.
    ambulance->runAction(CallSoundAction("Ambulance_Sound.mp3"));

    // This has to come before the star bursts, because it attaches baby to this screen, whose
    // timers run them.
    buildAmbulance();

    baby.startStarBursts();  // the crying waits for the tap on the baby

    // The back key leads to the same place as the back button, also with an interstitial, but
    // without the click sound.
    registerBackKey(&SceneManager::OnTakeMom_Screen, true);
    InterfaceJNI::BannerShow_Header();
    return true;
}

void Ambulance_Hospital::buildAmbulance() {
    carrier = addSprite(ambulance, "TakeMomScreen_Ambulance3.png", kCarrier);
    carrier->setName("carrier");
    addSprite(ambulance, "TakeMomScreen_Ambulance2.png", kOverlay);
    leftDoor = addSprite(ambulance, "TakeMomScreen_Ambulance_Door1.png", kDoors);
    leftDoor->setFlippedX(true);
    rightDoor = addSprite(ambulance, "TakeMomScreen_Ambulance_Door1.png", kDoors);
    // Hit areas only: never shown; hidden sprites still answer the box test.
    doorZone = addSprite(ambulance, "DummyLeft.png", kDoorZone);
    // Doubles the width of the area that accepts a tap; the height stays that of the picture.
    doorZone->setScale(2, 1);
    doorZone->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        babyZones[i] = addSprite(ambulance, "DummyLeft.png", kBabyZones[i]);
        babyZones[i]->setVisible(false);
    }

    baby.attach(this, scaleX, scaleY, minScale, CryingBaby::ambulanceForm());
    // As a child of the carrier, the figure goes along when the stretcher moves, with no action of
    // its own for that.
    Sprite* figure = CryingBaby::addFigure(carrier, "Crying_Baby_Body.png", kBabyFigure, kBabyScale);
    Sprite* leftLeg = addSprite(figure, "TakeMomScreen_leg.png", kLeftLeg);
    leftLeg->setScale(kLegScale);
    leftLeg->setAnchorPoint({0.4f, 0.85f});
    Sprite* rightLeg = addSprite(figure, "TakeMomScreen_leg.png", kRightLeg);
    rightLeg->setFlippedX(true);
    rightLeg->setScale(kLegScale);
    // The leg turns about its anchor, near the top of the picture. The flipped leg takes the
    // mirrored x, 1 - 0.4 = 0.6, so both swing from matching points.
    rightLeg->setAnchorPoint({0.6f, 0.85f});
    CryingBaby::BabyLook look;
    look.body = "TakeMomScreen_Body.png";
    baby.addBabyParts(figure, look);

    CryingBaby::breathe(figure, kBabyScale, kBabyBreath);
    // Opposite first turns make the two legs kick as mirror images.
    kick(leftLeg, -5);
    kick(rightLeg, 5);
}

// --- The step machine ------------------------------------------------------------

void Ambulance_Hospital::HandMoveCall() {
    switch (stepIndex) {
    case 1:  // arrived: point at the doors
        stepIndex = 2;
        hint::drag(handHint, GetPositionMin(kDoorHintFromP), GetPositionMin(kDoorHintToP), kHintLeg);
        break;
    case 3:  // doors open: point at the baby
        stepIndex = 4;
        hint::drag(handHint, GetPositionMin(kBabyHintFromP), GetPositionMin(kBabyHintToP), kHintLeg);
        break;
    case 5:  // she is in: on to the check-up
        // Without the stop, her crying could sound on into the next screen. Step 6 has no case
        // here, so a further call does nothing.
        director().audio().stopAllEffects();
        stepIndex = 6;
        SceneManager::OnBasic_Hospital_Screen();
        break;
    default:
        break;
    }
}

// --- Touches ---------------------------------------------------------------------

void Ambulance_Hospital::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    // The zones are tested directly in this space because isPressed turns down hidden sprites. The
    // conversion uses the ambulance's current position and scale.
    const Vec2 inAmbulance = ambulance->convertToNodeSpace(convertToWorldSpace(touchPoint));

    // The back button is tested first and at every step, even while the ambulance is still
    // arriving.
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnTakeMom_Screen, "MenuOpen.mp3", true);
        return;
    }
    if (stepIndex == 2 && doorZone->getBoundingBox().containsPoint(inAmbulance)) {
        TapOnDoors();
        return;
    }
    for (Sprite* zone : babyZones) {
        if (stepIndex == 4 && zone->getBoundingBox().containsPoint(inAmbulance)) {
            TapOnBaby();
            return;
        }
    }
}

void Ambulance_Hospital::TapOnDoors() {
    // Let the doors swing open before the next tap counts.
    TouchEnable(false);
    // The wait runs on doorZone and not on the hand, whose actions the next line clears; lost
    // there, it would leave touches switched off.
    doorZone->runAction(Sequence::create({DelayTime::create(kDoorLock), TouchEnableAction()}));
    hint::stop(handHint);
    stepIndex = 3;
    CallSound("Door_open.mp3");
    leftDoor->setTexture("TakeMomScreen_Ambulance_Door_open1.png");  // stays flipped
    rightDoor->setTexture("TakeMomScreen_Ambulance_Door_open1.png");
    leftDoor->setPosition(kLeftDoorOpen);
    rightDoor->setPosition(kRightDoorOpen);
    // Called at once with step 3, this moves on to 4 and starts the baby hint, so the hand already
    // points at her while taps are still locked for 0.55 s.
    HandMoveCall();
}

// She cries while the stretcher takes her in; from here only the back key works.
void Ambulance_Hospital::TapOnBaby() {
    baby.Cry_Animation_Call_1();
    hint::stop(handHint);
    // Nothing on this screen switches touches on again after this, so the carrying cannot be
    // started twice.
    TouchEnable(false);
    stepIndex = 5;
    // After 2 s of movement and 3 s of waiting, HandMoveCall finds step 5 and changes the screen.
    carrier->runAction(Sequence::create({MoveTo::create(kCarryDown, kCarrierGone), DelayTime::create(kCarryWait),
                                         CallFunc::create([this] { HandMoveCall(); })}));
}
