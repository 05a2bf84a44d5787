#include "screens/hospital/MouthScreen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: C() design points for the layer, plain points in the mouth
// plate's own space (its centre (394, 237) falls on C(596, 273)).
constexpr Vec2 kCentreP{568, 320};
constexpr Vec2 kMouthPlateC{596, 273};
constexpr Vec2 kMouthCentre{394, 237};
constexpr Vec2 kUpperTeeth{381, 300}, kInnerMouth{393, 234}, kLastDirt{395, 100}, kLowerTeeth{397, 69};
constexpr Vec2 kUpperLightDirt{370, 403}, kLowerLightDirt{378, 66};
constexpr Vec2 kUpperFoam{380, 413}, kLowerFoam{380, 66};
constexpr Vec2 kParked{21702, 274};

struct Jelly {
    const char* picture;
    Vec2 at;
    float rotation;
    Vec2 indicatorC;  // where the turning circle marks it
    Vec2 pickC;       // where the tweezers snap to pick it
    Vec2 inDish;
};
constexpr Jelly kJellyGerms[MouthScreen::kJellies] = {
    {"Mouth_Screen_mouth_jelly_germs.png", {228, 427}, 30, {426, 453}, {535, 435}, {150, 91}},
    {"Mouth_Screen_mouth_jelly_germs.png", {185, 80}, 0, {384, 110}, {489, 85}, {213, 106}},
    {"Mouth_Screen_mouth_jelly_germs3.png", {338, 40}, 30, {539, 76}, {656, 51}, {153, 121}},
    {"Mouth_Screen_mouth_jelly_germs2.png", {595, 75}, 0, {799, 105}, {920, 105}, {73, 81}},
    {"Mouth_Screen_mouth_jelly_germs2.png", {524, 416}, -20, {730, 450}, {845, 435}, {233, 106}},
};

// Three frames cycled forever; germ 0 starts as a germ of its own but cycles
// the first kind's frames.
constexpr const char* kFrames1[3] = {"Mouth_Screen_germs_1_02.png", "Mouth_Screen_germs_1_03.png",
                                     "Mouth_Screen_germs_1_01.png"};
constexpr const char* kFrames2[3] = {"Mouth_Screen_germs_2_02.png", "Mouth_Screen_germs_2_03.png",
                                     "Mouth_Screen_germs_2_01.png"};
constexpr const char* kFrames3[3] = {"Mouth_Screen_germs_3_02.png", "Mouth_Screen_germs_3_03.png",
                                     "Mouth_Screen_germs_3_01.png"};
constexpr const char* kFrames4[3] = {"Mouth_Screen_germs_4_02.png", "Mouth_Screen_germs_4_03.png",
                                     "Mouth_Screen_germs_4_01.png"};

// A squash pulse to (1, pulseY), (0.85, 1) and 1; a jump in place; the frames.
struct Germ {
    const char* first;
    const char* dead;
    Vec2 at;
    float pulseY;
    double pulse[3];
    double jumpWait, jumpTime;
    float jumpHeight;
    int jumps;
    double jumpRest;
    const char* const* frames;
    double frameDelay;
    Vec2 hintC;
};
constexpr Germ kGermTable[MouthScreen::kGerms] = {
    {"Mouth_Screen_germs_5_01.png", "Mouth_Screen_germs_5_dead.png", {488, 273}, 0.85f, {0.7, 0.55, 0.45},
     0, 0.8, 50, 1, 2, kFrames1, 0.35, {740, 292}},
    {"Mouth_Screen_germs_1_01.png", "Mouth_Screen_germs_1_dead.png", {140, 208}, 0.85f, {0.6, 0.65, 0.7},
     2.3, 0.65, 30, 2, 0, kFrames1, 0.45, {395, 195}},
    {"Mouth_Screen_germs_2_01.png", "Mouth_Screen_germs_2_dead.png", {228, 153}, 0.8f, {0.4, 0.5, 0.3},
     1, 1, 40, 1, 2, kFrames2, 0.5, {465, 170}},
    {"Mouth_Screen_germs_3_01.png", "Mouth_Screen_germs_3_dead.png", {335, 275}, 0.8f, {0.5, 0.55, 0.6},
     1.25, 0.8, 65, 2, 2.1, kFrames3, 0.65, {600, 280}},
    {"Mouth_Screen_germs_4_01.png", "Mouth_Screen_germs_4_dead.png", {369, 141}, 0.8f, {0.6, 0.55, 0.5},
     1.45, 1.1, 45, 1, 2.35, kFrames4, 0.7, {630, 135}},
    {"Mouth_Screen_germs_2_01.png", "Mouth_Screen_germs_2_dead.png", {634, 218}, 0.8f, {0.4, 0.45, 0.5},
     2.45, 1.25, 35, 2, 2, kFrames2, 0.5, {888, 219}},
};
constexpr float kGermScale = 0.8f;
// The hint points at the germs in this order.
constexpr int kGermHintOrder[MouthScreen::kGerms] = {5, 0, 4, 3, 2, 1};
constexpr const char* kJumsVoices[5] = {"Jums_Voice_5.mp3", "Jums_Voice_4.mp3", "Jums_Voice_3.mp3",
                                        "Jums_Voice_2.mp3", "Jums_Voice_1.mp3"};

// Tools and where they come and go (C() points).
constexpr Vec2 kTweezersParkedC{1500, 150}, kTweezersInC{1000, 65}, kTweezersOutC{-350, 320};
constexpr Vec2 kUpperArm{195, 39}, kLowerArm{105, -31}, kGrip{182, 35}, kCarried{15, 125};
constexpr Vec2 kDishParkedC{-300, 80}, kDishInC{140, 80}, kDishOutC{-340, 80};
constexpr Vec2 kCleaningParkedC{-300, 250}, kCleaningInC{105, 320}, kCleaningOutC{1500, 320};
constexpr Vec2 kBrushStart{-405, 210}, kBrushBelow{130, -225}, kBrushIn{130, 25}, kBrushOut{-350, 320};
constexpr Vec2 kPasteBlob{0, 118};
constexpr Vec2 kPasteIn{-85, 245}, kPasteOverBrush1{43, 162}, kPasteOverBrush2{105, 155}, kPasteOut{-400, 341};
constexpr Vec2 kIndicatorParkedC{-300, 80};
constexpr Vec2 kWaterParkedC{1500, 220}, kWaterBelowC{-220, 108}, kWaterInC{220, 108}, kWaterOutC{1500, 320};
constexpr Vec2 kStream{-50, 608}, kWaterCover{87, 333};
constexpr Vec2 kDishZone{575, 230}, kDishZoneOnDish{-68, 52};
constexpr Vec2 kFoam[3] = {{10, 85}, {15, 70}, {20, 50}};

// The working tip of each tool, from the finger in the plate's space.
constexpr Vec2 kTweezersTip{-95, 15}, kUpperBrushTip{-155, 155}, kLowerBrushTip{-175, -110};
constexpr Vec2 kWaterTip{-355, 45}, kCleaningTip{0, 65};

// Hints (C() points; the tool hints start 60 right of and 40 above the tool).
constexpr Vec2 kTweezersHintFromC{1090, 35}, kTweezersHintToC{440, 465};
constexpr Vec2 kPasteHintFromC{145, 245}, kPasteHintToC{205, 245};
constexpr Vec2 kBrushHintFromC{335, 77}, kBrushHintToC{618, 445};
constexpr Vec2 kToolHintOffset{60, 40}, kWaterHintToC{600, 470}, kCleaningHintToC{600, 180};

// Sparkles where a row or the dirt is done.
constexpr Vec2 kUpperDoneC{590, 465}, kLowerDoneC{590, 85}, kLowerRinsedC{590, 80}, kDirtDoneC{595, 175};

constexpr int kButtonZ = 1000, kHandZ = 1000;
constexpr double kSlide = 0.85, kQuickSlide = 0.65;
constexpr uint8_t kFoamFull = 220, kRinsed = 9, kDirtLeft = 10;

enum Tag { kTagStart = 1, kTagSecond = 2, kTagThird = 3 };

Sprite* zoneSprite(Node* parent, Vec2 at) {
    Sprite* zone = parent->addChild(Sprite::create("Ear_Screen_girl_face_eye.png"));
    zone->setPosition(at);
    zone->setOpacity(0);
    zone->setColor({0, 0, 0});
    return zone;
}

}  // namespace

RefPtr<Scene> MouthScreen::createScene() { return SceneLayer::createSceneWith<MouthScreen>("MouthScreen"); }

// --- Set-up ---------------------------------------------------------------------

bool MouthScreen::init() {
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();
    heldJelly = -1;

    Sprite* background = addSprite(this, "Mouth_Screen_mouth_bg 2.png", GetPositionMin(kCentreP));
    background->setScale(scaleX, scaleY);
    nextButton = addNextButton();
    backButton = addBackButton();

    buildMouth();
    buildTools();

    stepIndex = 1;
    HandMoveCall();

    registerBackKey(&SceneManager::OnEarScreen, true);
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
    return true;
}

void MouthScreen::buildMouth() {
    // An invisible plate that carries the mouth; its children show as usual.
    mouthPlate = addSprite(this, "Mouth_Screen_mouth_1 2.png", GetPositionMinCompress(kMouthPlateC));
    mouthPlate->setName("mouthPlate");
    mouthPlate->setScale(minScale);
    mouthPlate->setOpacity(0);

    addSprite(mouthPlate, "Mouth_Screen_mouth_1 2.png", kMouthCentre);
    addSprite(mouthPlate, "Mouth_Screen_teeth_up.png", kUpperTeeth);
    innerMouth = addSprite(mouthPlate, "Mouth_Screen_mouth_2.png", kInnerMouth);
    innerMouth->setName("innerMouth");
    innerMouth->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.5, 0.98f, 1), ScaleTo::create(1.5, 1, 0.98f), ScaleTo::create(1.5, 1)})));
    lastDirt = addSprite(mouthPlate, "Mouth_Screen_mouth_dirt01.png", kLastDirt);
    lastDirt->setName("lastDirt");
    addSprite(mouthPlate, "Mouth_Screen_teeth_don.png", kLowerTeeth);
    upperLightDirt = addSprite(mouthPlate, "Mouth_Screen_lightdirt_1.png", kUpperLightDirt);
    upperLightDirt->setName("upperLightDirt");
    lowerLightDirt = addSprite(mouthPlate, "Mouth_Screen_lightdirt_1.png", kLowerLightDirt);
    lowerLightDirt->setName("lowerLightDirt");
    lowerLightDirt->setFlippedY(true);

    for (int k = 0; k < kJellies; ++k) {
        const Jelly& j = kJellyGerms[k];
        jellies[k] = addSprite(mouthPlate, j.picture, j.at);
        jellies[k]->setName("jelly" + std::to_string(k));
        jellies[k]->setRotation(j.rotation);
        jellies[k]->setTag(kTagStart);
    }

    for (int k = 0; k < kGerms; ++k) {
        const Germ& g = kGermTable[k];
        Sprite* germ = germs[k] = addSprite(mouthPlate, g.first, g.at);
        germ->setName("germ" + std::to_string(k));
        germ->setScale(kGermScale);
        germ->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(g.pulse[0], 1, g.pulseY),
                                                                 ScaleTo::create(g.pulse[1], 0.85f, 1),
                                                                 ScaleTo::create(g.pulse[2], 1)})));
        std::vector<ActionPtr> jump;
        if (g.jumpWait > 0) jump.push_back(DelayTime::create(g.jumpWait));
        jump.push_back(JumpTo::create(g.jumpTime, g.at, g.jumpHeight, g.jumps));
        if (g.jumpRest > 0) jump.push_back(DelayTime::create(g.jumpRest));
        germ->runAction(RepeatForever::create(Sequence::create(std::move(jump))));
        germ->runAction(
            RepeatForever::create(Animate::create({g.frames[0], g.frames[1], g.frames[2]}, g.frameDelay)));
    }

    addSprite(mouthPlate, "Mouth_Screen_mouth_border.png", kMouthCentre);
    upperFoam = addSprite(mouthPlate, "Mouth_Screen_teeth_feen_up.png", kUpperFoam);
    lowerFoam = addSprite(mouthPlate, "Mouth_Screen_teeth_feen_down.png", kLowerFoam);
    for (Sprite* foam : {upperFoam, lowerFoam}) {
        foam->setVisible(false);
        foam->setOpacity(0);
        foam->setTag(kTagStart);
    }
    upperFoam->setName("upperFoam");
    lowerFoam->setName("lowerFoam");
}

void MouthScreen::buildTools() {
    tweezers = addSprite(this, "Mouth_Screen_tool1.png", GetPositionMinCompress(kTweezersParkedC), 10);
    tweezers->setName("tweezers");
    tweezers->setScale(minScale);
    tweezers->setOpacity(0);  // only its arms show
    tweezers->setRotation(-15);
    upperArm = addSprite(tweezers, "Mouth_Screen_tool1_2.png", kUpperArm, 1);
    upperArm->setAnchorPoint({1, 0});
    lowerArm = addSprite(tweezers, "Mouth_Screen_tool1_2.png", kLowerArm, 3);
    lowerArm->setFlippedY(true);
    lowerArm->setRotation(54);
    lowerArm->setAnchorPoint({1, 0});
    addSprite(tweezers, "Mouth_Screen_tool1_1.png", kGrip, 10)->setScale(1.1f);

    dish = addSprite(this, "Mouth_Screen_dish.png", GetPositionMinCompress(kDishParkedC));
    dish->setName("dish");
    dish->setScale(0.85f * minScale);
    dish->setTag(kTagStart);
    for (int k = 0; k < kJellies; ++k) {
        dishGerms[k] = addSprite(dish, kJellyGerms[k].picture, kJellyGerms[k].inDish);
        dishGerms[k]->setVisible(false);
    }

    cleaningTool = addSprite(this, "Mouth_Screen_tool2.png", GetPositionMinCompress(kCleaningParkedC), 50);
    cleaningTool->setName("cleaningTool");
    cleaningTool->setScale(minScale);
    cleaningTool->setTag(kTagStart);

    toothbrush = addSprite(mouthPlate, "toothbrush_1.png", kBrushStart, 10);
    toothbrush->setName("toothbrush");
    toothbrush->setVisible(false);
    toothbrush->setTag(kTagStart);
    // The paste grows out along the brush when it is squeezed.
    pasteBlob = addSprite(toothbrush, "Brush_3.png", kPasteBlob, 10);
    pasteBlob->setScale(0, 1);
    pasteBlob->setAnchorPoint({0, 0.5f});
    toothpaste = addSprite(mouthPlate, "Toothpaste1.png", kBrushStart, 10);
    toothpaste->setName("toothpaste");
    toothpaste->setScale(0.85f);
    toothpaste->setTag(kTagStart);

    indicator = addSprite(this, "Indicator_Circle.png", GetPositionMinCompress(kIndicatorParkedC));
    indicator->setName("indicator");
    indicator->setScale(minScale);
    indicator->runAction(RepeatForever::create(RotateBy::create(2.5, 360)));

    waterTool = addSprite(this, "Ear_Screen_tool4.png", GetPositionMinCompress(kWaterParkedC));
    waterTool->setName("waterTool");
    waterTool->setScale(minScale);
    waterTool->setRotation(-20);
    waterStream = addSprite(waterTool, "Ear_Screen_Water_1.png", kStream);
    waterStream->setName("waterStream");
    waterStream->setVisible(false);
    waterStream->setTag(kTagStart);
    waterStream->runAction(RepeatForever::create(
        Animate::create({"Ear_Screen_Water_2.png", "Ear_Screen_Water_3.png", "Ear_Screen_Water_1.png"}, 0.1)));
    addSprite(waterTool, "Ear_Screen_tool4.png", kWaterCover);  // drawn over the stream's start

    // Placed by the first hint.
    handHint = addSprite(this, "Hand1_1.png", GetPositionMinCompress(kParked), kHandZ);
    handHint->setName("handHint");
    handHint->setScale(minScale);

    dishZone = zoneSprite(mouthPlate, kDishZone);
    dishZone->setName("dishZone");
    dishZone->setScale(2.5f, 4);
    tipZone = zoneSprite(mouthPlate, kParked);
    tipZone->setName("tipZone");
}

// --- The step machine ------------------------------------------------------------

void MouthScreen::HandMoveCall() {
    switch (stepIndex) {
    case 1: {
        TouchEnable(true);
        for (int k : kGermHintOrder) {
            if (!germs[k]->isVisible()) continue;
            hint::tap(handHint, GetPositionMinCompress(kGermTable[k].hintC), minScale, 0.85f * minScale, 0.5);
            return;
        }
        // Every germ is gone. When the last two died in one tap, the first
        // death's call has just pointed the hand at the second: take it away.
        hint::stop(handHint);
        stepIndex = 2;
        Load_Tools_Call();
        break;
    }
    case 2:
        hint::drag(handHint, GetPositionMinCompress(kTweezersHintFromC), GetPositionMinCompress(kTweezersHintToC),
                   kSlide);
        break;
    case 3:
        dishZone->setPosition(kDishZoneOnDish);
        dishZone->setScale(1);
        hint::drag(handHint, indicator->getPosition(), GetPositionMinCompress(kDishInC), kSlide);
        break;
    case 8:
        hint::drag(handHint, GetPositionMinCompress(kPasteHintFromC), GetPositionMinCompress(kPasteHintToC), 0.6);
        break;
    case 9:
        hint::drag(handHint, GetPositionMinCompress(kBrushHintFromC), GetPositionMinCompress(kBrushHintToC), 1);
        break;
    case 13:
        hint::drag(handHint, waterTool->getPosition() + kToolHintOffset, GetPositionMinCompress(kWaterHintToC), 1);
        break;
    case 16:
        hint::drag(handHint, cleaningTool->getPosition() + kToolHintOffset,
                   GetPositionMinCompress(kCleaningHintToC), 1);
        break;
    default:
        break;
    }
}

// The turning circle marks the next jelly germ to pick.
void MouthScreen::Indicator_Call() {
    indicator->setVisible(false);
    if (stepIndex != 2 && stepIndex != 3) return;
    for (int k = 0; k < kJellies; ++k) {
        if (!jellies[k]->isVisible()) continue;
        indicator->setPosition(GetPositionMinCompress(kJellyGerms[k].indicatorC));
        indicator->setVisible(true);
        return;
    }
}

void MouthScreen::Load_Tools_Call() {
    auto then = [this](void (MouthScreen::*fn)()) { return CallFunc::create([this, fn] { (this->*fn)(); }); };
    switch (stepIndex) {
    case 2:
        Indicator_Call();
        tweezers->runAction(Sequence::create(
            {MoveTo::create(kSlide, GetPositionMinCompress(kTweezersInC)), then(&MouthScreen::HandMoveCall)}));
        break;
    case 4:
        stepIndex = 7;
        indicator->setVisible(false);
        tweezers->runAction(Sequence::create(
            {MoveTo::create(kSlide, GetPositionMinCompress(kTweezersOutC)), then(&MouthScreen::Load_Tools_Call)}));
        dish->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kDishOutC)));
        break;
    case 7:
        for (Sprite* jelly : jellies) jelly->setVisible(false);
        for (Sprite* germ : germs) germ->setVisible(false);
        stepIndex = 8;
        toothpaste->setVisible(true);
        toothpaste->runAction(MoveTo::create(kSlide, kPasteIn));
        toothbrush->setPosition(kBrushBelow);
        toothbrush->setVisible(true);
        toothbrush->runAction(Sequence::create(
            {DelayTime::create(0.2), MoveTo::create(kSlide, kBrushIn), then(&MouthScreen::HandMoveCall)}));
        break;
    case 12:
        stepIndex = 13;
        toothbrush->runAction(Sequence::create(
            {MoveTo::create(kQuickSlide, kBrushOut), Hide::create(), then(&MouthScreen::Load_Tools_Call)}));
        waterTool->setPosition(GetPositionMinCompress(kWaterBelowC));
        waterTool->runAction(Sequence::create({DelayTime::create(0.3),
                                               MoveTo::create(kQuickSlide, GetPositionMinCompress(kWaterInC)),
                                               then(&MouthScreen::HandMoveCall)}));
        break;
    case 15:
        stepIndex = 16;
        waterTool->stopAllActions();  // the shower stops repeating
        waterTool->runAction(MoveTo::create(kQuickSlide, GetPositionMinCompress(kWaterOutC)));
        cleaningTool->runAction(Sequence::create({DelayTime::create(0.3),
                                                  MoveTo::create(kSlide, GetPositionMinCompress(kCleaningInC)),
                                                  then(&MouthScreen::HandMoveCall)}));
        break;
    case 18:
        nextButton->setVisible(true);
        nextButton->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(0.35, 0.85f * minScale), ScaleTo::create(0.35, minScale)})));
        CallSound("cheer_star.mp3");
        stepIndex = 19;
        cleaningTool->runAction(MoveTo::create(kQuickSlide, GetPositionMinCompress(kCleaningOutC)));
        break;
    default:
        break;
    }
}

// --- Touches ---------------------------------------------------------------------

Vec2 MouthScreen::PlatePoint(Vec2 layerPoint) const {
    return mouthPlate->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

bool MouthScreen::TipMeets(const Node* target) const {
    return tipZone->getBoundingBox().intersectsRect(target->getBoundingBox());
}

void MouthScreen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnEarScreen, "MenuOpen.mp3", true);
    } else if (isPressed(nextButton)) {
        leaveFor(&SceneManager::OnEyeScreen, "MenuOpen.mp3", false);
    }
}

void MouthScreen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 platePoint = PlatePoint(touchPoint);
    TouchOnSprite();

    switch (stepIndex) {
    case 1:
        TapOnGerms(platePoint);
        break;
    case 2:
        if (boxContains(tweezers, touchPoint) && tweezers->isVisible()) {
            stepIndex = 3;
            CallSound("10 - tools selcet.mp3");  // the hint keeps pointing the way
        }
        break;
    case 8:
        if (toothpaste->getBoundingBox().containsPoint(platePoint) && toothpaste->isVisible() &&
            toothpaste->getTag() == kTagStart)
            SqueezeToothpaste();
        break;
    case 9:
        if (toothbrush->getBoundingBox().containsPoint(platePoint) && toothbrush->isVisible() &&
            toothbrush->getTag() == kTagStart)
            TakeToothbrush();
        break;
    case 13:
        if (boxContains(waterTool, touchPoint) && waterTool->isVisible()) {
            stepIndex = 14;
            CallSound("10 - tools selcet.mp3");
        }
        break;
    case 16:
        if (boxContains(cleaningTool, touchPoint) && cleaningTool->isVisible()) {
            stepIndex = 17;
            CallSound("10 - tools selcet.mp3");
        }
        break;
    default:
        break;
    }
}

void MouthScreen::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 layerPoint;
    if (!firstTouch(touches, layerPoint)) return;
    const Vec2 platePoint = PlatePoint(layerPoint);

    switch (stepIndex) {
    case 3:
        MoveTweezers(layerPoint, platePoint);
        break;
    case 10:
        BrushTeeth(platePoint, true);
        break;
    case 11:
        BrushTeeth(platePoint, false);
        break;
    case 14:
        RinseTeeth(layerPoint, platePoint);
        break;
    case 17:
        WipeLastDirt(layerPoint, platePoint);
        break;
    default:
        break;
    }
}

void MouthScreen::onTouchesEnded(const Touches& touches, Event*) {
    if (touches.empty()) return;
    if (stepIndex == 10 || stepIndex == 11 || stepIndex == 17) StopLoopSound();
}

void MouthScreen::StartLoopSound(const char* file) {
    if (loopSoundOn) return;
    loopSoundId = director().audio().playEffect(file, true);
    loopSoundOn = 1;
}

// Also forgets the effect, so that the next hit starts it again.
void MouthScreen::StopLoopSound() {
    if (!loopSoundOn) return;
    director().audio().stopEffect(loopSoundId);
    loopSoundOn = 0;
}

// --- Step 1: the germs --------------------------------------------------------------

// Every germ under the finger dies, each with its own voice.
void MouthScreen::TapOnGerms(Vec2 platePoint) {
    for (int k = 0; k < kGerms; ++k)
        if (germs[k]->isVisible() && germs[k]->getBoundingBox().containsPoint(platePoint)) GermDeath(k);
}

void MouthScreen::GermDeath(int k) {
    Sprite* germ = germs[k];
    hint::stop(handHint);
    germ->stopAllActions();
    TouchEnable(false);  // until the hint points at the next one
    germ->setTexture(kGermTable[k].dead);
    CallSound(kJumsVoices[random32() % 5]);
    germ->runAction(Sequence::create({ScaleTo::create(0.15, 1.45f), ScaleTo::create(0.15, 0), Hide::create(),
                                      CallFunc::create([this] { HandMoveCall(); })}));
}

// --- Step 3: the jelly germs into the dish -----------------------------------------

void MouthScreen::MoveTweezers(Vec2 layerPoint, Vec2 platePoint) {
    tweezers->setPosition(layerPoint);
    tipZone->setPosition(platePoint + kTweezersTip);

    if (heldJelly >= 1 && heldJelly <= kJellies) {
        Sprite* jelly = jellies[heldJelly - 1];
        jelly->setPosition(platePoint + kTweezersTip);
        if (jelly->getBoundingBox().intersectsRect(dishZone->getBoundingBox()) && jelly->getTag() == kTagSecond)
            DropJelly();
        return;
    }
    for (int k = 0; k < kJellies && heldJelly == -1; ++k) {
        const bool inTurn = k == 0 ? jellies[0]->isVisible() : !jellies[k - 1]->isVisible();
        if (TipMeets(jellies[k]) && jellies[k]->getTag() == kTagStart && inTurn) PickJelly(k);
    }
}

void MouthScreen::PickJelly(int k) {
    Sprite* jelly = jellies[k];
    hint::stop(handHint);
    TouchEnable(false);  // while the arms close

    carriedCopy = tweezers->addChild(Sprite::create(jelly->getPicture()), 2);
    carriedCopy->setScale(1.0f);
    carriedCopy->setPosition(kCarried);
    carriedCopy->setVisible(false);
    indicator->setVisible(false);
    carriedCopy->runAction(Sequence::create({DelayTime::create(0.15), Show::create()}));
    jelly->runAction(Sequence::create({DelayTime::create(0.15), Hide::create()}));
    upperArm->runAction(Sequence::create({RotateBy::create(0.15, 5), RotateBy::create(0.15, -5)}));
    lowerArm->runAction(
        Sequence::create({RotateBy::create(0.15, -5), RotateBy::create(0.15, 5), TouchEnableAction()}));
    tweezers->setPosition(GetPositionMinCompress(kJellyGerms[k].pickC));
    hint::stop(handHint);
    heldJelly = k + 1;
    jelly->setTag(kTagSecond);
    CallSound("ClockSound.mp3");

    if (dish->getTag() == kTagStart) {  // the first pick calls the dish in
        dish->setTag(kTagSecond);
        dish->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kDishInC)),
                                          CallFunc::create([this] { HandMoveCall(); })}));
    }
}

void MouthScreen::DropJelly() {
    const int k = heldJelly - 1;
    hint::stop(handHint);
    CallSound("ClockSound.mp3");
    heldJelly = -1;
    jellies[k]->setTag(kTagThird);
    jellies[k]->setVisible(false);
    dishGerms[k]->setVisible(true);
    if (carriedCopy) {
        carriedCopy->setVisible(false);
        carriedCopy->removeFromParent();
        carriedCopy = nullptr;
    }

    for (Sprite* jelly : jellies)
        if (jelly->isVisible()) {
            Indicator_Call();
            return;
        }
    stepIndex = 4;
    Load_Tools_Call();
}

// --- Steps 8 to 11: toothpaste and brushing -------------------------------------------

void MouthScreen::SqueezeToothpaste() {
    TouchEnable(false);
    stepIndex = 9;
    CallSound("BtnSound.mp3");
    toothpaste->setTag(kTagSecond);
    hint::stop(handHint);
    toothpaste->runAction(Sequence::create({
        ScaleTo::create(0.15, 0.75f),
        ScaleTo::create(0.15, 0.85f),
        DelayTime::create(0.25),
        RotateBy::create(0.15, -120),
        Animate::create({"Toothpaste2.png"}, 0.1),
        MoveTo::create(0.6, kPasteOverBrush1),
        MoveTo::create(0.6, kPasteOverBrush2),
        DelayTime::create(0.25),
        MoveTo::create(0.6, kPasteOut),
        Hide::create(),
        CallFunc::create([this] { HandMoveCall(); }),
        TouchEnableAction(),
    }));
    pasteBlob->runAction(Sequence::create({DelayTime::create(1.35), ScaleTo::create(0.6, 1, 1)}));
}

void MouthScreen::TakeToothbrush() {
    lowerFoam->setVisible(true);  // still at opacity 0
    upperFoam->setVisible(true);
    toothbrush->setRotation(45);
    pasteBlob->setVisible(false);
    char picture[64];
    std::snprintf(picture, sizeof picture, "toothbrush_%d_back.png", 1);
    toothbrush->setTexture(picture);
    stepIndex = 10;
    CallSound("BtnSound.mp3");
    toothbrush->setTag(kTagSecond);
    hint::stop(handHint);
    for (Vec2 at : kFoam) {
        CallParticalToothFin(at, "Tooth2.plist");
        foamParticle->setVisible(false);
    }
}

void MouthScreen::CallParticalToothFin(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    foamParticle = effect.get();
    toothbrush->addChild(effect, -1);
    effect->setPosition(position);
    effect->setScale(1.0f);
}

void MouthScreen::BrushTeeth(Vec2 platePoint, bool upper) {
    if (!upper) toothbrush->setRotation(-30);
    toothbrush->setPosition(platePoint);
    tipZone->setPosition(platePoint + (upper ? kUpperBrushTip : kLowerBrushTip));

    Sprite* foam = upper ? upperFoam : lowerFoam;
    Sprite* dirt = upper ? upperLightDirt : lowerLightDirt;
    if (!(TipMeets(foam) && toothbrush->isVisible() && toothbrush->getTag() == kTagSecond &&
          foam->getTag() == kTagStart)) {
        foamParticle->setVisible(false);
        return;
    }
    StartLoopSound("Brushing_Teeth.mp3");
    foamParticle->setVisible(true);
    if (foam->getOpacity() < kFoamFull) {
        foam->setOpacity(uint8_t(foam->getOpacity() + 2));
        dirt->setOpacity(uint8_t(dirt->getOpacity() - 2));
        return;
    }
    StopLoopSound();
    foam->setTag(kTagSecond);
    foam->setOpacity(255);
    CallPartical(GetPositionMinCompress(upper ? kUpperDoneC : kLowerDoneC), "bl_MackUp.plist");
    CallSound("particle.mp3");
    if (upper) {
        stepIndex = 11;
    } else {
        stepIndex = 12;
        Load_Tools_Call();
    }
}

// --- Step 14: rinsing ---------------------------------------------------------------

void MouthScreen::RinseTeeth(Vec2 layerPoint, Vec2 platePoint) {
    waterTool->setPosition(layerPoint + Vec2(-40, -150 * minScale));
    tipZone->setPosition(platePoint + kWaterTip);
    if (TipMeets(lowerFoam) && lowerFoam->getTag() == kTagSecond)
        RinseFoam(true);
    else if (TipMeets(upperFoam) && upperFoam->getTag() == kTagSecond)
        RinseFoam(false);
}

void MouthScreen::RinseFoam(bool lower) {
    if (waterStream->getTag() == kTagStart) {
        waterTool->runAction(RepeatForever::create(
            Sequence::create({CallSoundAction("shower.mp3"), DelayTime::create(0.9)})));
        waterStream->setTag(kTagSecond);
        waterStream->setVisible(true);
    }
    hint::stop(handHint);
    Sprite* foam = lower ? lowerFoam : upperFoam;
    Sprite* other = lower ? upperFoam : lowerFoam;
    const int fall = lower ? 2 : 5;
    foam->setOpacity(uint8_t(foam->getOpacity() - fall));
    if (foam->getOpacity() > kRinsed) return;

    foam->setTag(kTagThird);
    if (other->getOpacity() <= kRinsed) {  // both rows are clean
        stepIndex = 15;
        waterStream->stopAllActions();
        waterStream->setOpacity(0);
        waterStream->setVisible(false);
        Load_Tools_Call();
    }
    foam->setOpacity(0);
    RandomSound();
    CallPartical(GetPositionMinCompress(lower ? kLowerRinsedC : kUpperDoneC), "bl_MackUp.plist");
}

// --- Step 17: the last dirt -------------------------------------------------------------

void MouthScreen::WipeLastDirt(Vec2 layerPoint, Vec2 platePoint) {
    cleaningTool->setPosition(layerPoint);
    tipZone->setPosition(platePoint + kCleaningTip);
    if (!(TipMeets(innerMouth) && cleaningTool->isVisible() && cleaningTool->getTag() == kTagStart)) {
        StopLoopSound();
        return;
    }
    StartLoopSound("Mask.mp3");
    hint::stop(handHint);
    if (lastDirt->getOpacity() > kDirtLeft) {
        lastDirt->setOpacity(uint8_t(lastDirt->getOpacity() - 2));
        return;
    }
    StopLoopSound();
    cleaningTool->setTag(kTagSecond);
    lastDirt->setOpacity(0);
    CallPartical(GetPositionMinCompress(kDirtDoneC), "bl_MackUp.plist");
    CallSound("particle.mp3");
    stepIndex = 18;
    Load_Tools_Call();
}
