// The check-up's room, the baby on the bed and the touches' common part; the
// weighing is in CheckupWeighing.cpp, the examination and the syrup in
// CheckupExamination.cpp.
#include "screens/hospital/Basic_Hospital_Screen.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/hospital/CheckupLayout.h"

using namespace engine;
using namespace checkup;
using S = Basic_Hospital_Screen;

RefPtr<Scene> Basic_Hospital_Screen::createScene() {
    return SceneLayer::createSceneWith<Basic_Hospital_Screen>("Basic_Hospital_Screen");
}

// Wraps a method as an action, so that a sequence can end by calling it. It holds this as a plain
// pointer, so the action belongs on a node of this screen and must not run after the screen is
// gone.
ActionPtr Basic_Hospital_Screen::call(void (Basic_Hospital_Screen::*fn)()) {
    return CallFunc::create([this, fn] { (this->*fn)(); });
}

// --- Set-up ---------------------------------------------------------------------

bool Basic_Hospital_Screen::init() {
    if (!initScreen()) return false;
    stethoscopePoint = 1;
    // Any effect heard at this point was started before this screen, and would otherwise sound on
    // into the check-up.
    director().audio().stopAllEffects();
    addBannerPlaceholder(kBannerP);

    // The backdrop is stretched separately in width and height to fill the screen, as is the
    // curtain. The bed takes minScale both ways, so it and everything built on it keep their
    // proportions.
    background = addSprite(this, {.picture = "Hosp_BasicScreen_hospital_basic_treatment_bg.png",
                                  .at = Vec2(winSize.width * 0.5f, winSize.height * 0.5f),
                                  .scaleX = scaleX,
                                  .scaleY = scaleY});
    curtain = addSprite(this, {.picture = "Hosp_BasicScreen_Hospital_curtain.png",
                               .at = GetPositionMin(kCurtainP),
                               .scaleX = scaleX,
                               .scaleY = scaleY});
    bed = addSprite(this, {.picture = "Hosp_BasicScreen_Hospital_Bed.png",
                           .at = GetPositionMin(kBedP),
                           .scaleX = minScale,
                           .scaleY = minScale,
                           .name = "bed"});
    nextButton = addNextButton();
    nextButton->setName("nextButton");
    backButton = addBackButton();
    backButton->setName("backButton");

    // Must follow the creation of the bed, which is the parent the tables start from. The baby
    // comes before the tools, so that a tool with the same z is drawn over the baby.
    buildBaby();
    buildTools();

    // Both buttons stand where every screen has them (set once both are added).
    nextButton->setPosition(GetPositionMin(1091, 500));
    backButton->setPosition(GetPositionMin(45, 500));

    // The device's back key leads to the same place as the back button in TouchOnSprite; a change
    // to one needs the other.
    registerBackKey(&SceneManager::OnTakeMom_Screen, true);
    setStep(Step::WeighingScene);
    Complete_Task();  // the weighing scene
    InterfaceJNI::BannerShow_Header();
    return true;
}

// Built in the order given, which is also the drawing order among equals.
void Basic_Hospital_Screen::buildParts(const Part* parts, size_t count) {
    // Each entry names two fields of this screen: the one that receives the new sprite and the one
    // its parent is read from. The parent therefore has to be filled already, as with leftLeg,
    // which reads the babyBody set one entry earlier.
    for (size_t i = 0; i < count; ++i) this->*parts[i].sprite = addSprite(this->*parts[i].parent, parts[i].def);
}

void Basic_Hospital_Screen::buildBaby() {
    constexpr const char* kLeg = "Hosp_BasicScreen_hospital__treatment_leftleg.png";
    constexpr const char* kShoulder = "Hosp_BasicScreen_hospital__treatment_leftshoulder.png";
    constexpr const char* kArm = "Hosp_BasicScreen_hospital__treatment_lefthand1.png";
    constexpr const char* kFace = "Hosp_BasicScreen_hospital__treatment_feverface.png";
    constexpr const char* kEye = "Hosp_BasicScreen_hospital__treatment_eye.png";
    // The order makes the layers. The chest repeats the body picture over the legs and shoulders,
    // so their ends lie between two bodies, and the arms follow on top. On the face the whites and
    // the eyes come first, then a second face picture, then the lids and the lips. The front of
    // the bed is last and covers the baby.
    static constexpr Part kBaby[] = {
        {&S::babyBody, &S::bed,
         {.picture = "Hosp_BasicScreen_hospital__treatment_body.png", .at = kBabyBody, .name = "babyBody",
          .hidden = true}},
        {&S::leftLeg, &S::babyBody, {.picture = kLeg, .at = kLeftLeg, .anchor = {0, 1}, .name = "leftLeg"}},
        {&S::rightLeg, &S::babyBody,
         {.picture = kLeg, .at = kRightLeg, .anchor = {1, 1}, .flipX = true, .name = "rightLeg"}},
        {&S::leftShoulder, &S::babyBody, {.picture = kShoulder, .at = kLeftShoulder}},
        {&S::rightShoulder, &S::babyBody, {.picture = kShoulder, .at = kRightShoulder, .flipX = true}},
        {&S::chest, &S::babyBody, {.picture = "Hosp_BasicScreen_hospital__treatment_body.png", .at = kChest}},
        {&S::leftArm, &S::babyBody, {.picture = kArm, .at = kLeftArm, .anchor = {0.75f, 1}, .name = "leftArm"}},
        {&S::rightArm, &S::babyBody,
         {.picture = kArm, .at = kRightArm, .anchor = {0.25f, 1}, .flipX = true, .name = "rightArm"}},
        {&S::feverFace, &S::babyBody, {.picture = kFace, .at = kFeverFace, .anchor = {0.5f, 0}, .name = "feverFace"}},
        {&S::eyeWhites, &S::feverFace,
         {.picture = "Hosp_BasicScreen_hospital__treatment_eyewhitepart.png", .at = kFaceCentre}},
        {&S::leftEye, &S::feverFace, {.picture = kEye, .at = kLeftEye}},
        {&S::rightEye, &S::feverFace, {.picture = kEye, .at = kRightEye, .flipX = true}},
        {&S::faceCover, &S::feverFace, {.picture = kFace, .at = kFaceCentre}},
        {&S::eyeCover, &S::feverFace, {.picture = kEyesShut, .at = kFaceCentre, .name = "eyeCover"}},
        {&S::lips, &S::feverFace, {.picture = kLipsClosed, .at = kLips, .name = "lips"}},
        {&S::bedFront, &S::bed,
         {.picture = "Hosp_BasicScreen_Hospital_Bed_1.png", .at = kBedFront, .anchor = {0.5f, 1}}},
    };
    buildParts(kBaby, std::size(kBaby));
    // A breath takes four seconds: the height shrinks to 0.975 and returns while the width stays
    // at 1. The limbs and the face are children and move with it. The scales are absolute, so
    // endless repeats don't drift.
    babyBody->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(2, 1, 0.975f), ScaleTo::create(2, 1)})));
}

void Basic_Hospital_Screen::buildTools() {
    // The reading the thermometer starts with, 1 to 6; the icon and the
    // thermometer show it.
    const std::string reading = thermometerPicture(int(random32() % 6) + 1);
    // Not static like the baby's table, since the reading differs from one visit to the next. The
    // z values stack the trolley at 100, the spoon at 101 and the bottle at 102, with the pointing
    // hand above them all at 205.
    const Part tools[] = {
        // A hit area only; never drawn.
        {&S::tipZone, &S::bed,
         {.picture = "DummyLeft.png", .at = kTipZoneStart, .scaleX = 0.55f, .scaleY = 0.55f, .name = "tipZone",
          .hidden = true, .opacity = 0}},
        {&S::trolley, &S::bed,
         {.picture = "Hosp_BasicScreen_final_trolly.png", .at = kTrolleyOut, .z = 100, .scaleX = 0.65f,
          .scaleY = 0.65f, .name = "trolley"}},
        {&S::stethoscopeIcon, &S::trolley,
         {.picture = "Hosp_BasicScreen_tool1_icon.png", .at = kIconAt, .scaleX = 0.65f, .scaleY = 0.65f,
          .name = "stethoscopeIcon", .hidden = true}},
        {&S::maskIcon, &S::trolley, {.picture = "Tool3Icon.png", .at = kIconAt, .name = "maskIcon", .hidden = true}},
        {&S::mirrorIcon, &S::trolley, {.picture = "Tool4.png", .at = kIconAt, .name = "mirrorIcon", .hidden = true}},
        {&S::thermometerIcon, &S::trolley,
         {.picture = reading.c_str(), .at = kThermometerIconAt, .name = "thermometerIcon", .hidden = true}},
        {&S::indicator, &S::bed,
         {.picture = "Indecatior_1.png", .at = kIndicatorStart, .scaleX = 0.95f, .scaleY = 0.95f,
          .name = "indicator", .hidden = true}},
        {&S::stethoscope, &S::bed,
         {.picture = "Hosp_BasicScreen_tool1.png", .at = kStethoscope, .scaleX = 0.6f, .scaleY = 0.6f,
          .anchor = {0.9f, 0.1f}, .name = "stethoscope", .hidden = true}},
        {&S::stethoscopeLight, &S::stethoscope,
         {.picture = "Stethoscope_light.png", .at = kStethoscopeLight, .name = "stethoscopeLight"}},
        {&S::oxygenMask, &S::bed,
         {.picture = "New_Mask_Bottle.png", .at = kMask, .scaleX = 0.8f, .scaleY = 0.8f, .name = "oxygenMask",
          .hidden = true}},
        {&S::mouthMirror, &S::bed,
         {.picture = "Mouth_mirror.png", .at = kToolStart, .scaleX = 0.8f, .scaleY = 0.8f, .name = "mouthMirror",
          .hidden = true}},
        {&S::thermometer, &S::bed,
         {.picture = reading.c_str(), .at = kToolStart, .name = "thermometer", .hidden = true}},
        // Tag 1: can be taken; 2 once taken.
        {&S::syrupBottle, &S::bed,
         {.picture = "Baby_Care_syrup_bottle.png", .at = kSyrupOut, .z = 102, .tag = 1, .name = "syrupBottle"}},
        {&S::spoon, &S::bed, {.picture = "Baby_Care_spoon.png", .at = kSyrupOut, .z = 101, .tag = 1, .name = "spoon"}},
        {&S::spoonSyrup, &S::spoon,
         {.picture = "Baby_Care_syrup_liquid.png", .at = kSpoonSyrup, .scaleX = 0, .scaleY = 0,
          .name = "spoonSyrup"}},
        {&S::handHint, &S::bed,
         {.picture = "Hand1.png", .at = kHandHint, .z = 205, .name = "handHint", .hidden = true}},
    };
    buildParts(tools, std::size(tools));
    // The turns are set here because the pointers hold sprites only after buildParts has run.
    maskIcon->setRotation(90);
    thermometerIcon->setRotation(45);
    handHint->setRotation(-20);
}

// --- Touches: the common part ---------------------------------------------------------

void Basic_Hospital_Screen::onTouchesBegan(const Touches& touches, Event*) {
    Vec2 inLayer;
    if (!firstTouch(touches, inLayer)) return;
    const Vec2 world = convertToWorldSpace(inLayer);
    // The touch is kept in both spaces because bounding boxes are in the parent's space: the tools
    // lie on the bed, the icons on the trolley, which has a place and scale of its own.
    bedTouchPoint = bed->convertToNodeSpace(world);
    trolleyTouchPoint = trolley->convertToNodeSpace(world);
    // During these two steps the weighing takes the whole touch. The return leaves touchPoint as
    // it was and skips TouchOnSprite, so its test of the back and next buttons is not made.
    if (stepIndex == Step::OntoTheScale || stepIndex == Step::OffTheScale) {
        weighingTouch(inLayer);
        return;
    }
    // Has to be stored before the call: TouchOnSprite and isPressed are given no position.
    touchPoint = inLayer;
    TouchOnSprite();
}

// The buttons are tested before the tools and each returns, so one touch never both leaves the
// screen and picks up a tool.
void Basic_Hospital_Screen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnTakeMom_Screen, "MenuOpen.mp3", true);
        return;
    }
    if (isPressed(nextButton)) {
        leaveFor(&SceneManager::OnEarScreen, "MenuOpen.mp3", false);
        return;
    }
    toolTap();
}

void Basic_Hospital_Screen::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 inLayer;
    firstTouch(touches, inLayer);  // nothing is done with it
}

// --- Particles and the baby's animations ------------------------------------------

void Basic_Hospital_Screen::CallParticalOxizon(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    particle = effect.get();  // gone 3 s from now; never used after this call
    effect->setVisible(true);
    // The position is in the bed's space. At z 50 the particles rise over the baby and the tools
    // without a z of their own but stay behind the trolley, the spoon and the bottle.
    bed->addChild(effect, 50);
    effect->setPosition(position);
    effect->setScale(1.0f);
    effect->runAction(Sequence::create({DelayTime::create(3.0), RemoveSelf::create()}));
}

void Basic_Hospital_Screen::Khasi_Call() {
    // Two nods of 0.9 s each. The targets are fixed places, not offsets, so the head ends exactly
    // where it started.
    feverFace->runAction(Sequence::create({MoveTo::create(0.45, kFeverFaceUp), MoveTo::create(0.45, kFeverFace),
                                           MoveTo::create(0.45, kFeverFaceUp), MoveTo::create(0.45, kFeverFace)}));
    CallSound("Baby_Cough.mp3");
    lips->setTexture(kLipsOpen);
    // Runs together with the scaling below; one changes only the picture and the other only the
    // size, so they don't disturb each other. The mouth stays open for 3 s, longer than the 1.8 s
    // of nodding.
    lips->runAction(Sequence::create({DelayTime::create(3), frames({kLipsClosed}, 0.01)}));
    lips->runAction(Sequence::create({ScaleTo::create(0.45, 1, 0.95f), ScaleTo::create(0.45, 1),
                                      ScaleTo::create(0.45, 1, 0.95f), ScaleTo::create(0.45, 1)}));
    eyeCover->runAction(
        Sequence::create({DelayTime::create(0.5), frames({kEyesHalf, kEyesShut, kEyesHalf, kEyesShut}, 0.5)}));
    // Both repeat from now on. The first crying comes after 5 s, when the nods and the open mouth
    // of the cough are over.
    schedule(&Basic_Hospital_Screen::Sad_Animation, 5.0);
    schedule(&Basic_Hospital_Screen::HandMoveMent_Call, 4.0);
}

void Basic_Hospital_Screen::Sad_Animation() {
    // A leg's movement takes 1.99 + 1 + 1.99 = 4.98 s, just inside the 5 s between calls. RotateBy
    // adds to the present angle, so the stop and the reset to 0 keep a movement that was cut short
    // from leaving the leg turned a little further each time.
    leftLeg->stopAllActions();
    leftLeg->setRotation(0);
    leftLeg->runAction(
        Sequence::create({RotateBy::create(1.99, 15), DelayTime::create(1), RotateBy::create(1.99, -15)}));
    rightLeg->stopAllActions();
    rightLeg->setRotation(0);
    rightLeg->runAction(
        Sequence::create({RotateBy::create(1.99, -15), DelayTime::create(1), RotateBy::create(1.99, 15)}));
    CallSound("Baby_Crying_Light_10_1.mp3");
    lips->runAction(frames({"Hosp_BasicScreen_temparature_lip4.png", kLipsClosed,
                            "Hosp_BasicScreen_temparature_lip3.png"},
                           0.75));
    lips->runAction(Sequence::create({ScaleTo::create(1, 1.15f), ScaleTo::create(1, 1), ScaleTo::create(1, 1.15f),
                                      ScaleTo::create(1, 1)}));
    eyeCover->runAction(frames({kEyesHalf, kEyesShut}, 0.7));
    feverFace->runAction(Sequence::create({ScaleTo::create(2, 1, 0.975f), ScaleTo::create(2, 1),
                                           ScaleTo::create(2, 1, 0.975f), ScaleTo::create(2, 1)}));
}

void Basic_Hospital_Screen::HandMoveMent_Call() {
    // A hidden arm is left alone. The swing takes 3 s of the 4 s between calls, so the arm is back
    // at its old angle before the next one starts, and no reset is needed here.
    if (leftArm->isVisible())
        leftArm->runAction(Sequence::create({RotateBy::create(1.5, -3), RotateBy::create(1.5, 3)}));
    // The mirror image of the left arm: the signs are swapped, so both arms move outwards or
    // inwards together.
    if (rightArm->isVisible())
        rightArm->runAction(Sequence::create({RotateBy::create(1.5, 3), RotateBy::create(1.5, -3)}));
}
