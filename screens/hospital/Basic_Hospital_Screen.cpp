#include "screens/hospital/Basic_Hospital_Screen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {

// --- Layout. P: design points stretched by GetPositionMin; the rest are
// points of the parent's own space.
constexpr Vec2 kBannerP{568, 590};
constexpr Vec2 kCurtainP{40, 290};
constexpr Vec2 kBedP{568, 250};

// The baby, on the bed.
constexpr Vec2 kBabyBody{275, 230};
constexpr Vec2 kLeftLeg{51, 30}, kRightLeg{173, 32};
constexpr Vec2 kLeftShoulder{21, 148}, kRightShoulder{184, 148};
constexpr Vec2 kChest{108, 109};
constexpr Vec2 kLeftArm{10, 143}, kRightArm{192, 143};
constexpr Vec2 kFeverFace{101, 184}, kFeverFaceUp{101, 181};
constexpr Vec2 kFaceCentre{137, 122};
constexpr Vec2 kLeftEye{103, 77}, kRightEye{175, 77};
constexpr Vec2 kLips{142, 40};
constexpr Vec2 kBedFront{275, 100};

// Tools and trolley, on the bed.
constexpr Vec2 kTipZoneStart{320, 1050000};
constexpr Vec2 kTipZoneParked{10001, 10000};
constexpr Vec2 kTrolleyOut{1500, 165}, kTrolleyIn{550, 165};
constexpr Vec2 kIconAt{185, 176}, kThermometerIconAt{185, 165};
constexpr Vec2 kIndicatorStart{507, -2870000};
constexpr Vec2 kIndicatorParked{235, 109000};
constexpr Vec2 kIndicatorStethoscopeDone{23045646, 255};
constexpr Vec2 kStethoscope{540, 227}, kStethoscopeGone{-500, 320};
constexpr Vec2 kStethoscopeLight{300, 40};
constexpr Vec2 kMask{605, 218}, kMaskOnFace{190, 299}, kMaskGone{1545, 455};
constexpr Vec2 kToolStart{507, -287};
constexpr Vec2 kThermometerGone{-300, 280}, kThermometerInMouth{201, 375};
constexpr Vec2 kMirrorGone{-500, 280};
constexpr Vec2 kSyrupOut{1500, 250}, kBottleIn{505, 250}, kSpoonIn{565, 250};
constexpr Vec2 kSpoonSyrup{196, 68}, kSpoonSyrupDrunk{193, 91};
constexpr Vec2 kSpoonAtLips{250, 365};
constexpr Vec2 kHandHint{840, 480};

// Targets of the indicator.
constexpr Vec2 kStethoscopePoints[5] = {{250, 280}, {310, 255}, {260, 225}, {275, 300}, {318, 258}};
constexpr Vec2 kStethoscopeRests[5] = {{259, 289}, {319, 264}, {269, 234}, {284, 309}, {327, 267}};
constexpr Vec2 kThermometerTarget{275, 412};
constexpr Vec2 kMirrorTargets[2] = {{236, 378}, {308, 375}};
constexpr Vec2 kMirrorRests[2] = {{289, 305}, {362, 305}};
constexpr Vec2 kMaskTarget{267, 336};
constexpr Vec2 kSpoonTarget{270, 332};

// The weighing: the hand and the frame on the screen, the rest in the frame.
constexpr Vec2 kWeighingHandParkedP{89545, 340};
constexpr Vec2 kWeighingFrameP{895, 340}, kWeighingFrameGoneP{1500, 340};
constexpr Vec2 kScaleBase{119, -5}, kScaleDisplay{119, -11}, kWeightText{46, 13};
constexpr Vec2 kGirlStart{650, 35}, kGirlBeside{250, 35}, kGirlOnScale{119, 35}, kGirlGone{119456, 35};
constexpr Vec2 kGirlLips{119, 214}, kGirlEyes{119, 247}, kGirlHand{49, 143};
constexpr Vec2 kFirstWeighingHintP{1045, 285}, kSecondWeighingHintP{930, 270};

constexpr Color3 kBlack{0, 0, 0};

const char* const kTapClick = "10 - tools selcet.mp3";
const char* const kToolPicked = "item_selection.mp3";
const char* const kExplosion = "explosion_0.plist";
const std::vector<std::string> kIndicatorFrames = {"Indecatior_1.png", "Indecatior_2.png", "Indecatior_3.png"};
const char* const kEyesHalf = "Hosp_BasicScreen_hospital__treatment_fulleye2.png";
const char* const kEyesShut = "Hosp_BasicScreen_hospital__treatment_fulleye3.png";
const std::vector<std::string> kSyrupFrames = {"Baby_Care_syrup_1_1.png", "Baby_Care_syrup_1_2.png",
                                               "Baby_Care_syrup_1_3.png"};

std::string thermometerPicture(int reading) {
    char name[32];
    std::snprintf(name, sizeof name, "New_Thermometer_%d.png", reading);
    return name;
}

std::string weightText(int kilos) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.0", kilos);
    return text;
}

ActionPtr frames(std::vector<std::string> pictures, double seconds) {
    return Animate::create(std::move(pictures), seconds);
}

}  // namespace

RefPtr<Scene> Basic_Hospital_Screen::createScene() {
    return SceneLayer::createSceneWith<Basic_Hospital_Screen>("Basic_Hospital_Screen");
}

ActionPtr Basic_Hospital_Screen::call(void (Basic_Hospital_Screen::*fn)()) {
    return CallFunc::create([this, fn] { (this->*fn)(); });
}

// --- Set-up ---------------------------------------------------------------------

bool Basic_Hospital_Screen::init() {
    if (!initScreen()) return false;
    stethoscopePoint = 1;
    director().audio().stopAllEffects();
    addBannerPlaceholder(kBannerP);

    background = addSprite(this, "Hosp_BasicScreen_hospital_basic_treatment_bg.png",
                           Vec2(winSize.width * 0.5f, winSize.height * 0.5f));
    background->setScale(scaleX, scaleY);
    curtain = addSprite(this, "Hosp_BasicScreen_Hospital_curtain.png", GetPositionMin(kCurtainP));
    curtain->setScale(scaleX, scaleY);
    bed = addSprite(this, "Hosp_BasicScreen_Hospital_Bed.png", GetPositionMin(kBedP));
    bed->setName("bed");
    bed->setScale(minScale);
    nextButton = addNextButton();
    nextButton->setName("nextButton");
    backButton = addBackButton();
    backButton->setName("backButton");

    buildBaby();
    buildTools();

    // Both buttons stand where every screen has them (set once both are added).
    nextButton->setPosition(GetPositionMin(1091, 500));
    backButton->setPosition(GetPositionMin(45, 500));

    registerBackKey(&SceneManager::OnTakeMom_Screen, true);
    stepIndex = 100;
    Complete_Task();  // the weighing scene
    InterfaceJNI::BannerShow_Header();
    return true;
}

void Basic_Hospital_Screen::buildBaby() {
    babyBody = addSprite(bed, "Hosp_BasicScreen_hospital__treatment_body.png", kBabyBody);
    babyBody->setName("babyBody");
    babyBody->setVisible(false);
    babyBody->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(2, 1, 0.975f), ScaleTo::create(2, 1)})));

    leftLeg = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_leftleg.png", kLeftLeg);
    leftLeg->setName("leftLeg");
    leftLeg->setAnchorPoint({0, 1});
    rightLeg = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_leftleg.png", kRightLeg);
    rightLeg->setName("rightLeg");
    rightLeg->setFlippedX(true);
    rightLeg->setAnchorPoint({1, 1});
    leftShoulder = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_leftshoulder.png", kLeftShoulder);
    rightShoulder = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_leftshoulder.png", kRightShoulder);
    rightShoulder->setFlippedX(true);
    chest = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_body.png", kChest);
    leftArm = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_lefthand1.png", kLeftArm);
    leftArm->setName("leftArm");
    leftArm->setAnchorPoint({0.75f, 1});
    rightArm = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_lefthand1.png", kRightArm);
    rightArm->setName("rightArm");
    rightArm->setFlippedX(true);
    rightArm->setAnchorPoint({0.25f, 1});

    feverFace = addSprite(babyBody, "Hosp_BasicScreen_hospital__treatment_feverface.png", kFeverFace);
    feverFace->setName("feverFace");
    feverFace->setAnchorPoint({0.5f, 0});
    eyeWhites = addSprite(feverFace, "Hosp_BasicScreen_hospital__treatment_eyewhitepart.png", kFaceCentre);
    leftEye = addSprite(feverFace, "Hosp_BasicScreen_hospital__treatment_eye.png", kLeftEye);
    rightEye = addSprite(feverFace, "Hosp_BasicScreen_hospital__treatment_eye.png", kRightEye);
    rightEye->setFlippedX(true);
    faceCover = addSprite(feverFace, "Hosp_BasicScreen_hospital__treatment_feverface.png", kFaceCentre);
    eyeCover = addSprite(feverFace, kEyesShut, kFaceCentre);
    eyeCover->setName("eyeCover");
    lips = addSprite(feverFace, "Hosp_BasicScreen_temparature_lip2.png", kLips);
    lips->setName("lips");

    bedFront = addSprite(bed, "Hosp_BasicScreen_Hospital_Bed_1.png", kBedFront);
    bedFront->setAnchorPoint({0.5f, 1});
}

void Basic_Hospital_Screen::buildTools() {
    // A hit area only; never drawn.
    tipZone = addSprite(bed, "DummyLeft.png", kTipZoneStart);
    tipZone->setName("tipZone");
    tipZone->setScale(0.55f);
    tipZone->setVisible(false);
    tipZone->setOpacity(0);

    trolley = addSprite(bed, "Hosp_BasicScreen_final_trolly.png", kTrolleyOut, 100);
    trolley->setName("trolley");
    trolley->setScale(0.65f);
    stethoscopeIcon = addSprite(trolley, "Hosp_BasicScreen_tool1_icon.png", kIconAt);
    stethoscopeIcon->setName("stethoscopeIcon");
    stethoscopeIcon->setScale(0.65f);
    stethoscopeIcon->setVisible(false);
    maskIcon = addSprite(trolley, "Tool3Icon.png", kIconAt);
    maskIcon->setName("maskIcon");
    maskIcon->setVisible(false);
    maskIcon->setRotation(90);
    mirrorIcon = addSprite(trolley, "Tool4.png", kIconAt);
    mirrorIcon->setName("mirrorIcon");
    mirrorIcon->setVisible(false);
    // The reading the thermometer starts with, 1 to 6.
    const int reading = int(random32() % 6) + 1;
    thermometerIcon = addSprite(trolley, thermometerPicture(reading).c_str(), kThermometerIconAt);
    thermometerIcon->setName("thermometerIcon");
    thermometerIcon->setVisible(false);
    thermometerIcon->setRotation(45);

    indicator = addSprite(bed, "Indecatior_1.png", kIndicatorStart);
    indicator->setName("indicator");
    indicator->setScale(0.95f);
    indicator->setVisible(false);
    stethoscope = addSprite(bed, "Hosp_BasicScreen_tool1.png", kStethoscope);
    stethoscope->setName("stethoscope");
    stethoscope->setScale(0.6f);
    stethoscope->setVisible(false);
    stethoscope->setAnchorPoint({0.9f, 0.1f});
    stethoscopeLight = addSprite(stethoscope, "Stethoscope_light.png", kStethoscopeLight);
    stethoscopeLight->setName("stethoscopeLight");
    oxygenMask = addSprite(bed, "New_Mask_Bottle.png", kMask);
    oxygenMask->setName("oxygenMask");
    oxygenMask->setScale(0.8f);
    oxygenMask->setVisible(false);
    mouthMirror = addSprite(bed, "Mouth_mirror.png", kToolStart);
    mouthMirror->setName("mouthMirror");
    mouthMirror->setScale(0.8f);
    mouthMirror->setVisible(false);
    thermometer = addSprite(bed, thermometerPicture(reading).c_str(), kToolStart);
    thermometer->setName("thermometer");
    thermometer->setVisible(false);

    syrupBottle = addSprite(bed, "Baby_Care_syrup_bottle.png", kSyrupOut, 102);
    syrupBottle->setName("syrupBottle");
    syrupBottle->setTag(1);
    spoon = addSprite(bed, "Baby_Care_spoon.png", kSyrupOut, 101);
    spoon->setName("spoon");
    spoon->setTag(1);
    spoonSyrup = addSprite(spoon, "Baby_Care_syrup_liquid.png", kSpoonSyrup);
    spoonSyrup->setName("spoonSyrup");
    spoonSyrup->setScale(0);

    handHint = addSprite(bed, "Hand1.png", kHandHint, 205);
    handHint->setName("handHint");
    handHint->setVisible(false);
    handHint->setRotation(-20);
}

// --- The weighing (steps 100 to 102) ------------------------------------------

void Basic_Hospital_Screen::buildWeighing() {
    weighingHand = addSprite(this, "Hand11.png", GetPositionMin(kWeighingHandParkedP), 10);
    weighingHand->setName("weighingHand");
    weighingHand->setScale(minScale);
    // An invisible holder: the picture is tinted black at opacity 0; its children show.
    weighingFrame = addSprite(this, "Hosp_BasicScreen_girl_1.png", GetPositionMin(kWeighingFrameP), 0);
    weighingFrame->setName("weighingFrame");
    weighingFrame->setScale(minScale);
    weighingFrame->setColor(kBlack);
    weighingFrame->setOpacity(0);
    scaleBase = addSprite(weighingFrame, "Hosp_BasicScreen_weight_tool_1.png", kScaleBase);
    scaleDisplay = addSprite(weighingFrame, "Hosp_BasicScreen_weight_tool_2.png", kScaleDisplay);
    scaleDisplay->setName("scaleDisplay");
    weightLabel = scaleDisplay->addChild(
        Label::create("0.0", "Arial Bold.ttf", 16, {}, TextAlign::Left, VerticalAlign::Top), 10);
    weightLabel->setName("weightLabel");
    weightLabel->setPosition(kWeightText);
    weightLabel->setAnchorPoint({1, 0.5f});
    weightLabel->setTextColor(kBlack);
    girl = addSprite(weighingFrame, "Hosp_BasicScreen_girl_2.png", kGirlStart);
    girl->setName("girl");
    girl->setAnchorPoint({0.5f, 0.1f});
    girlLips = addSprite(girl, "Hosp_BasicScreen_lip_1.png", kGirlLips);
    girlEyes = addSprite(girl, "Hosp_BasicScreen_Fullcloseeye.png", kGirlEyes);
    girlEyes->setName("girlEyes");
    girlHand = addSprite(girl, "Hosp_BasicScreen_left_hand.png", kGirlHand);
    girlHand->setAnchorPoint({0.15f, 0.15f});

    girl->runAction(Sequence::create({MoveTo::create(2, kGirlBeside), call(&Basic_Hospital_Screen::HandMoveCall)}));
    girl->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(1, 1, 0.985f), ScaleTo::create(1, 1)})));
    girlLips->runAction(RepeatForever::create(
        frames({"Hosp_BasicScreen_lip_2.png", "Hosp_BasicScreen_lip_4.png", "Hosp_BasicScreen_lip_1.png"}, 0.5)));
    girlEyes->runAction(RepeatForever::create(
        Sequence::create({Hide::create(), DelayTime::create(1.5), Show::create(), DelayTime::create(0.5)})));
    girlHand->runAction(RepeatForever::create(Sequence::create({RotateBy::create(2, 10), RotateBy::create(2, -10)})));
}

void Basic_Hospital_Screen::weighingTouch(Vec2 inLayer) {
    frameTouchPoint = weighingFrame->convertToNodeSpace(convertToWorldSpace(inLayer));
    if (!girl->getBoundingBox().containsPoint(frameTouchPoint)) return;
    if (stepIndex == 101) {  // she steps onto the scale
        CallSound(kTapClick);
        weighingHand->stopAllActions();
        weighingHand->setVisible(false);
        girl->setPosition(kGirlOnScale);
        weightCounter = 6;
        schedule(&Basic_Hospital_Screen::Weight_Call, 1.0);
        return;
    }
    // Step 102: the scale leaves and the baby takes her place.
    weighingFrame->runAction(MoveTo::create(1.0, GetPositionMin(kWeighingFrameGoneP)));
    weighingHand->stopAllActions();
    weighingHand->setVisible(false);
    CallSound(kTapClick);
    girl->stopAllActions();
    girl->setVisible(false);
    girl->setPosition(kGirlGone);
    babyBody->setVisible(true);
    stepIndex = 5;
    Complete_Task();
    scheduleOnce(&Basic_Hospital_Screen::Khasi_Call, 1.0);
}

void Basic_Hospital_Screen::Weight_Call() {
    const int c = weightCounter;
    weightCounter = c + 1;
    if (c < 10) {
        CallSound(kTapClick);
        weightLabel->setString(weightText(c + 1));
        return;
    }
    unschedule(&Basic_Hospital_Screen::Weight_Call);
    weightLabel->setString(weightText(12 + int(random32() & 3)));
    scheduleOnce(&Basic_Hospital_Screen::HandMoveCall, 1.0);
}

// --- The step sequencer ---------------------------------------------------------

void Basic_Hospital_Screen::trolleyIn(bool callHandMoveCall) {
    trolley->setPosition(kTrolleyOut);
    if (callHandMoveCall)
        trolley->runAction(
            Sequence::create({MoveTo::create(0.5, kTrolleyIn), call(&Basic_Hospital_Screen::HandMoveCall)}));
    else
        trolley->runAction(MoveTo::create(0.5, kTrolleyIn));
}

void Basic_Hospital_Screen::trolleyOut(double seconds) {
    trolley->setPosition(kTrolleyIn);
    trolley->runAction(MoveTo::create(seconds, kTrolleyOut));
}

void Basic_Hospital_Screen::Complete_Task() {
    switch (stepIndex) {
    case 100:
        buildWeighing();
        break;
    case 5:  // the stethoscope comes
        TouchEnable(false);
        tipZone->setScale(0.2f);
        stethoscopeIcon->setVisible(true);
        trolleyIn(true);
        break;
    case 200:  // the stethoscope is done; the thermometer comes
        stethoscope->runAction(
            Sequence::create({DelayTime::create(0.5), MoveTo::create(0.5, kStethoscopeGone), Hide::create()}));
        indicator->stopAllActions();
        indicator->setVisible(false);
        CallPartical(GetPositionMin(568, 320), kExplosion);
        TouchEnable(false);
        tipZone->setScale(0.2f);
        thermometerIcon->setVisible(true);
        trolley->setPosition(kTrolleyOut);
        trolley->runAction(MoveTo::create(0.5, kTrolleyIn));
        trolley->runAction(Sequence::create({DelayTime::create(0.5), MoveTo::create(0.5, kTrolleyIn),
                                             call(&Basic_Hospital_Screen::HandMoveCall)}));
        break;
    case 22:  // the reading is done; the mirror comes
        thermometer->runAction(Sequence::create({MoveTo::create(0.5, kThermometerGone), Hide::create()}));
        CallPartical(GetPositionMin(568, 320), kExplosion);
        mirrorIcon->setVisible(true);
        trolley->setPosition(kTrolleyOut);
        trolley->runAction(Sequence::create({DelayTime::create(0.5), MoveTo::create(0.5, kTrolleyIn),
                                             call(&Basic_Hospital_Screen::HandMoveCall)}));
        stepIndex = 23;
        TouchEnable(false);
        break;
    case 15:  // the mirror is done; the mask comes
        CallPartical(GetPositionMin(568, 280), kExplosion);
        stepIndex = 16;
        TouchEnable(false);
        tipZone->setScale(0.2f);
        mouthMirror->runAction(Sequence::create({MoveTo::create(0.5, kMirrorGone), Hide::create()}));
        maskIcon->setVisible(true);
        trolley->setPosition(kTrolleyOut);
        trolley->runAction(Sequence::create({DelayTime::create(0.5), MoveTo::create(0.5, kTrolleyIn),
                                             call(&Basic_Hospital_Screen::HandMoveCall)}));
        break;
    case 19:  // the mask is done; the syrup comes
        unschedule(&Basic_Hospital_Screen::Sad_Animation);
        unschedule(&Basic_Hospital_Screen::HandMoveMent_Call);
        stepIndex = 20;
        TouchEnable(false);
        syrupBottle->runAction(MoveTo::create(0.5, kBottleIn));
        spoon->runAction(Sequence::create({MoveTo::create(0.5, kSpoonIn), call(&Basic_Hospital_Screen::HandMoveCall)}));
        // Started after the spoon's move, the trolley is one frame short of
        // its stop when the hint is placed from it.
        trolleyIn(false);
        break;
    case 241:  // she has drunk: everything leaves
        Sad_Animation();
        HandMoveMent_Call();
        schedule(&Basic_Hospital_Screen::Sad_Animation, 5.0);
        schedule(&Basic_Hospital_Screen::HandMoveMent_Call, 4.0);
        stepIndex = 242;
        trolleyOut(0.5);
        syrupBottle->runAction(MoveTo::create(0.5, kSyrupOut));
        spoon->runAction(
            Sequence::create({MoveTo::create(0.5, kSyrupOut), call(&Basic_Hospital_Screen::Complete_Task)}));
        break;
    case 242:  // the end: the next button pulses
        stepIndex = 243;
        TouchEnable(true);
        nextButton->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), ScaleTo::create(0.35, 0.85f * minScale), ScaleTo::create(0.35, minScale)})));
        break;
    default:
        break;
    }
}

// Switches the touches on, then loops the hand: show, to the second point, to
// the third point.
void Basic_Hospital_Screen::toolHint(Vec2 first, Vec2 second, Vec2 third, double leg) {
    TouchEnable(true);
    handHint->stopAllActions();
    handHint->setVisible(true);
    handHint->setPosition(first);
    handHint->runAction(RepeatForever::create(
        Sequence::create({Show::create(), MoveTo::create(leg, second), MoveTo::create(leg, third)})));
}

void Basic_Hospital_Screen::blinkIndicator(double frameSeconds) {
    indicator->runAction(
        RepeatForever::create(Sequence::create({Show::create(), frames(kIndicatorFrames, frameSeconds)})));
}

void Basic_Hospital_Screen::stopHint() {
    handHint->stopAllActions();
    handHint->setVisible(false);
}

void Basic_Hospital_Screen::HandMoveCall() {
    const Vec2 t = trolley->getPosition();
    const Vec2 i = indicator->getPosition();
    auto weighingHint = [this](Vec2 at, double leg) {
        weighingHand->stopAllActions();
        weighingHand->setVisible(true);
        weighingHand->setPosition(GetPositionMin(at));
        weighingHand->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), ScaleTo::create(leg, 0.9f * minScale), ScaleTo::create(leg, minScale)})));
    };
    switch (stepIndex) {
    case 100:  // she stands beside the scale
        stepIndex = 101;
        weighingHint(kFirstWeighingHintP, 0.35);
        break;
    case 101:  // the weight is shown
        stepIndex = 102;
        weighingHint(kSecondWeighingHintP, 0.25);
        break;
    case 5:
    case 16:
    case 23:  // a tool icon on the trolley
        toolHint({t.x + 50, t.y + 120}, {t.x + 50, t.y + 60}, {t.x + 50, t.y + 100}, 0.45);
        break;
    case 17:
    case 24:  // a tool to its target
        toolHint({i.x + 60, i.y + 100}, {i.x + 60, i.y + 40}, {i.x + 60, i.y + 100}, 0.6);
        break;
    case 25:  // the mirror's second point
        blinkIndicator(0.15);
        toolHint({i.x + 60, i.y + 100}, {i.x + 60, i.y + 40}, {i.x + 60, i.y + 100}, 0.6);
        break;
    case 200:  // the thermometer icon
        stepIndex = 201;
        toolHint({t.x + 50, t.y + 50}, {t.x + 110, t.y + 50}, {t.x + 50, t.y + 50}, 0.6);
        break;
    case 20:  // the syrup bottle
        toolHint({t.x - 20, t.y + 130}, {t.x + 40, t.y + 130}, {t.x - 20, t.y + 130}, 0.45);
        break;
    case 22:  // the syrup is poured: the spoon to the lips
        stepIndex = 23;
        syrupBottle->stopAllActions();
        syrupBottle->setTexture("Baby_Care_syrup_bottle.png");
        syrupBottle->setPosition(kBottleIn);
        toolHint({t.x + 80, t.y + 70}, {t.x - 230, t.y + 200}, {t.x + 80, t.y + 70}, 1.15);
        break;
    default:
        break;
    }
    handHint->setScale(1);
}

void Basic_Hospital_Screen::Indicator_Call() {
    if (stepIndex != 6) return;
    TouchEnable(true);
    const int k = stethoscopePoint;
    if (k >= 1 && k <= 5) {
        const Vec2 target = kStethoscopePoints[k - 1];
        const double leg = k == 5 ? 0.3 : 0.6;
        indicator->stopAllActions();
        indicator->setPosition(target);
        const Vec2 s = stethoscope->getPosition();
        handHint->stopAllActions();
        handHint->setVisible(true);
        handHint->setPosition(s);
        handHint->runAction(RepeatForever::create(
            Sequence::create({Show::create(), MoveTo::create(leg, target), MoveTo::create(leg, s)})));
        blinkIndicator(0.15);
        if (k == 5)  // refreshed every 2.0 s until the last point is touched
            runAction(Sequence::create({DelayTime::create(2.0), call(&Basic_Hospital_Screen::Indicator_Call)}));
        return;
    }
    if (k == 6) {
        indicator->stopAllActions();
        indicator->setPosition(kIndicatorStethoscopeDone);
        stepIndex = 200;
        Complete_Task();
    }
}

// --- Touches ---------------------------------------------------------------------

void Basic_Hospital_Screen::onTouchesBegan(const Touches& touches, Event*) {
    Vec2 inLayer;
    if (!firstTouch(touches, inLayer)) return;
    const Vec2 world = convertToWorldSpace(inLayer);
    bedTouchPoint = bed->convertToNodeSpace(world);
    trolleyTouchPoint = trolley->convertToNodeSpace(world);
    if (stepIndex == 101 || stepIndex == 102) {
        weighingTouch(inLayer);
        return;
    }
    touchPoint = inLayer;
    TouchOnSprite();
}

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

// The tool part of TouchOnSprite: the first test that passes acts.
bool Basic_Hospital_Screen::toolTap() {
    auto onTrolley = [this](const Sprite* icon, int step) {
        return icon->isVisible() && stepIndex == step && icon->getBoundingBox().containsPoint(trolleyTouchPoint);
    };
    auto onBed = [this](const Sprite* s, int step) {
        return s->getTag() == 1 && stepIndex == step && s->getBoundingBox().containsPoint(bedTouchPoint);
    };
    if (onTrolley(stethoscopeIcon, 5)) {
        stopHint();
        stethoscopeIcon->setVisible(false);
        stethoscope->setVisible(true);
        stepIndex = 6;
        CallSound(kToolPicked);
        trolleyOut(0.5);
        Indicator_Call();
        return true;
    }
    if (onTrolley(maskIcon, 16)) {
        blinkIndicator(0.3);
        indicator->setScale(0.65f);
        indicator->setPosition(kMaskTarget);
        stopHint();
        maskIcon->setVisible(false);
        oxygenMask->setVisible(true);
        stepIndex = 17;
        CallSound(kToolPicked);
        trolleyOut(0.5);
        HandMoveCall();
        return true;
    }
    if (onTrolley(mirrorIcon, 23)) {
        stepIndex = 24;
        CallSound(kToolPicked);
        mirrorIcon->setVisible(false);
        mouthMirror->setVisible(true);
        indicator->setScale(0.75f);
        tipZone->setScale(0.2f);
        indicator->setPosition(kMirrorTargets[0]);
        indicator->setVisible(true);
        indicator->setOpacity(255);
        blinkIndicator(0.15);
        stopHint();
        HandMoveCall();
        trolleyOut(0.35);
        return true;
    }
    if (onTrolley(thermometerIcon, 201)) {
        stepIndex = 202;
        CallSound(kToolPicked);
        thermometerIcon->setVisible(false);
        thermometer->setVisible(true);
        indicator->setScale(0.65f);
        tipZone->setScale(0.2f);
        indicator->setVisible(true);
        indicator->setPosition(kThermometerTarget);
        stopHint();
        HandMoveCall();  // no hint in step 202
        trolleyOut(0.35);
        blinkIndicator(0.15);
        return true;
    }
    if (onBed(syrupBottle, 20)) {  // pour the syrup onto the spoon
        stepIndex = 22;
        stopHint();
        syrupBottle->setTag(2);
        TouchEnable(false);
        CallSound(kTapClick);
        syrupBottle->setPosition(kSpoonIn);
        syrupBottle->setTexture("Baby_Care_syrup_1_3.png");
        syrupBottle->runAction(Sequence::create({DelayTime::create(0.25), CallSoundAction("syrup_Flow.mp3"),
                                                 frames(kSyrupFrames, 0.4), CallSoundAction("syrup_Flow.mp3"),
                                                 frames(kSyrupFrames, 0.4), frames(kSyrupFrames, 0.4)}));
        spoonSyrup->runAction(Sequence::create(
            {DelayTime::create(0.25), ScaleTo::create(2.5, 1), call(&Basic_Hospital_Screen::HandMoveCall)}));
        return true;
    }
    if (onBed(spoon, 23)) {  // take the spoon; the target at the lips stays hidden
        indicator->setPosition(kSpoonTarget);
        stepIndex = 240;
        spoon->setTag(2);
        CallSound(kTapClick);
        return true;
    }
    return false;
}

void Basic_Hospital_Screen::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 inLayer;
    if (!firstTouch(touches, inLayer)) return;
    const Vec2 at = bed->convertToNodeSpace(convertToWorldSpace(inLayer));
    switch (stepIndex) {
    case 6: dragStethoscope(at); break;
    case 202: dragThermometer(at); break;
    case 24:
    case 25: dragMirror(at); break;
    case 17: dragMask(at); break;
    case 240: dragSpoon(at); break;
    default: break;
    }
}

void Basic_Hospital_Screen::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 inLayer;
    firstTouch(touches, inLayer);  // nothing is done with it
}

void Basic_Hospital_Screen::dragStethoscope(Vec2 at) {
    tipZone->setPosition(at);
    stethoscope->setPosition(at);
    const int k = stethoscopePoint;
    if (k < 1 || k > 5 || !tipZone->getBoundingBox().intersectsRect(indicator->getBoundingBox())) return;
    stopHint();
    const double d = k == 1 ? 0.45 : 0.6;
    stethoscopeLight->runAction(Sequence::create({Hide::create(), DelayTime::create(d), Show::create(),
                                                  DelayTime::create(d), Hide::create(), DelayTime::create(d),
                                                  Show::create(), DelayTime::create(d), Hide::create()}));
    stethoscope->setPosition(kStethoscopeRests[k - 1]);
    TouchEnable(false);
    stethoscopePoint = k + 1;
    CallSound("Baby_Heartbeat.mp3");
    // Point 5's own refresh (every 2.0 s) finds point 6 and ends the stethoscope.
    if (k < 5) runAction(Sequence::create({DelayTime::create(1.5), call(&Basic_Hospital_Screen::Indicator_Call)}));
}

void Basic_Hospital_Screen::dragThermometer(Vec2 at) {
    thermometer->setPosition(at);
    tipZone->setPosition(at.x + 100, at.y + 45);
    if (!thermometer->getBoundingBox().intersectsRect(indicator->getBoundingBox())) return;
    TouchEnable(false);
    stepIndex = 22;
    stopHint();
    indicator->stopAllActions();
    indicator->setVisible(false);
    indicator->setPosition(kIndicatorParked);
    tipZone->setPosition(kTipZoneParked);
    thermometer->setPosition(kThermometerInMouth);

    // The series shown, and the next visit's.
    std::vector<int> series;
    switch (Temprature_Indesx) {
    case 2: series = {3, 2, 4, 5, 6}; Temprature_Indesx = 3; break;
    case 3: series = {4, 5, 6, 3, 6}; Temprature_Indesx = 1; break;
    default: series = {1, 2, 3, 4, 5}; Temprature_Indesx = 2; break;  // 1, the launch value
    }
    std::vector<std::string> pictures;
    for (int r : series) pictures.push_back(thermometerPicture(r));

    thermometer->runAction(Sequence::create({CallSoundAction("thermomiter.mp3"), DelayTime::create(0.65),
                                             CallSoundAction("thermomiter.mp3"), DelayTime::create(0.65),
                                             CallSoundAction("thermomiter.mp3"), DelayTime::create(0.65),
                                             CallSoundAction("thermomiter.mp3")}));
    thermometer->runAction(Sequence::create({frames(std::move(pictures), 0.7), DelayTime::create(0.5),
                                             call(&Basic_Hospital_Screen::Complete_Task), TouchEnableAction()}));
}

void Basic_Hospital_Screen::dragMirror(Vec2 at) {
    mouthMirror->setPosition(at);
    tipZone->setPosition(at.x - 60, at.y + 70);
    if (!tipZone->getBoundingBox().intersectsRect(indicator->getBoundingBox())) return;
    const bool first = stepIndex == 24;
    stopHint();
    indicator->stopAllActions();
    indicator->setVisible(false);
    indicator->setPosition(first ? kMirrorTargets[1] : kIndicatorParked);
    tipZone->setPosition(kTipZoneParked);
    TouchEnable(false);
    stepIndex = first ? 25 : 15;
    mouthMirror->setPosition(first ? kMirrorRests[0] : kMirrorRests[1]);
    mouthMirror->runAction(Sequence::create(
        {DelayTime::create(1.5),
         call(first ? &Basic_Hospital_Screen::HandMoveCall : &Basic_Hospital_Screen::Complete_Task)}));
}

void Basic_Hospital_Screen::dragMask(Vec2 at) {
    oxygenMask->setPosition(at);
    tipZone->setPosition(at.x + 70, at.y + 40);
    if (!tipZone->getBoundingBox().intersectsRect(indicator->getBoundingBox())) return;
    stepIndex = 19;
    CallParticalOxizon(kMaskOnFace, "smoke1.plist");
    oxygenMask->runAction(Sequence::create({DelayTime::create(3), MoveTo::create(0.8, kMaskGone), Hide::create()}));
    oxygenMask->runAction(Sequence::create({DelayTime::create(3), call(&Basic_Hospital_Screen::Oxyzone_Call),
                                            DelayTime::create(0.5), call(&Basic_Hospital_Screen::RandomSound),
                                            CallFunc::create([this] {
                                                CallPartical(GetPositionMin(568, 320), kExplosion);
                                            }),
                                            call(&Basic_Hospital_Screen::Complete_Task)}));
    stopHint();
    indicator->stopAllActions();
    indicator->setVisible(false);
    oxygenMask->setPosition(kMaskOnFace);
    // The touches stay on: step 19 has no touch work.
}

void Basic_Hospital_Screen::dragSpoon(Vec2 at) {
    if (spoon->getTag() != 2) return;
    spoon->setPosition(at.x - 150, at.y + 50);
    tipZone->setPosition(at.x - 120, at.y - 20);
    if (!tipZone->getBoundingBox().intersectsRect(indicator->getBoundingBox())) return;
    lips->stopAllActions();
    lips->setTexture("Hosp_BasicScreen_temparature_lip6.png");  // open mouth
    stepIndex = 241;
    TouchEnable(false);
    stopHint();
    spoon->setPosition(kSpoonAtLips);
    spoonSyrup->runAction(Sequence::create({DelayTime::create(0.3), CallSoundAction("drink_syrup.mp3")}));
    spoonSyrup->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(2.8, 0), MoveTo::create(3.0, kSpoonSyrupDrunk)}),
         call(&Basic_Hospital_Screen::Complete_Task)}));
}

// --- Particles and the baby's animations ------------------------------------------

void Basic_Hospital_Screen::CallParticalOxizon(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    particle = effect.get();  // gone 3 s from now; never used after this call
    effect->setVisible(true);
    bed->addChild(effect, 50);
    effect->setPosition(position);
    effect->setScale(1.0f);
    effect->runAction(Sequence::create({DelayTime::create(3.0), RemoveSelf::create()}));
}

void Basic_Hospital_Screen::Khasi_Call() {
    feverFace->runAction(Sequence::create({MoveTo::create(0.45, kFeverFaceUp), MoveTo::create(0.45, kFeverFace),
                                           MoveTo::create(0.45, kFeverFaceUp), MoveTo::create(0.45, kFeverFace)}));
    CallSound("Baby_Cough.mp3");
    lips->setTexture("Hosp_BasicScreen_temparature_lip6.png");  // open mouth
    lips->runAction(Sequence::create({DelayTime::create(3), frames({"Hosp_BasicScreen_temparature_lip2.png"}, 0.01)}));
    lips->runAction(Sequence::create({ScaleTo::create(0.45, 1, 0.95f), ScaleTo::create(0.45, 1),
                                      ScaleTo::create(0.45, 1, 0.95f), ScaleTo::create(0.45, 1)}));
    eyeCover->runAction(
        Sequence::create({DelayTime::create(0.5), frames({kEyesHalf, kEyesShut, kEyesHalf, kEyesShut}, 0.5)}));
    schedule(&Basic_Hospital_Screen::Sad_Animation, 5.0);
    schedule(&Basic_Hospital_Screen::HandMoveMent_Call, 4.0);
}

void Basic_Hospital_Screen::Sad_Animation() {
    leftLeg->stopAllActions();
    leftLeg->setRotation(0);
    leftLeg->runAction(
        Sequence::create({RotateBy::create(1.99, 15), DelayTime::create(1), RotateBy::create(1.99, -15)}));
    rightLeg->stopAllActions();
    rightLeg->setRotation(0);
    rightLeg->runAction(
        Sequence::create({RotateBy::create(1.99, -15), DelayTime::create(1), RotateBy::create(1.99, 15)}));
    CallSound("Baby_Crying_Light_10_1.mp3");
    lips->runAction(frames({"Hosp_BasicScreen_temparature_lip4.png", "Hosp_BasicScreen_temparature_lip2.png",
                            "Hosp_BasicScreen_temparature_lip3.png"},
                           0.75));
    lips->runAction(Sequence::create({ScaleTo::create(1, 1.15f), ScaleTo::create(1, 1), ScaleTo::create(1, 1.15f),
                                      ScaleTo::create(1, 1)}));
    eyeCover->runAction(frames({kEyesHalf, kEyesShut}, 0.7));
    feverFace->runAction(Sequence::create({ScaleTo::create(2, 1, 0.975f), ScaleTo::create(2, 1),
                                           ScaleTo::create(2, 1, 0.975f), ScaleTo::create(2, 1)}));
}

void Basic_Hospital_Screen::HandMoveMent_Call() {
    if (leftArm->isVisible())
        leftArm->runAction(Sequence::create({RotateBy::create(1.5, -3), RotateBy::create(1.5, 3)}));
    if (rightArm->isVisible())
        rightArm->runAction(Sequence::create({RotateBy::create(1.5, 3), RotateBy::create(1.5, -3)}));
}
