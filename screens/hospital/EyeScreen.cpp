#include "screens/hospital/EyeScreen.h"

#include "app/Globals.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: design points (P stretched, C compressed) and places in the
// parent's own space, unscaled.

constexpr Vec2 kCentreP{568, 320};
constexpr uint8_t kDimmed = 120;
constexpr int kButtonZ = 1000, kHandHintZ = 1000, kToolZ = 15, kLampZ = 2, kOpenerZ = 2, kFacePlateZ = 1;
constexpr Color3 kBlack{0, 0, 0}, kRed{255, 0, 0}, kGrey{128, 128, 128};
constexpr double kHintLeg = 0.4;

// Face plate (invisible, carries the face), and its children.
constexpr Vec2 kFacePlateC{568, 275};
constexpr Vec2 kRingParked{5952, 0};
constexpr float kRingScale = 2;
constexpr int kRingZ = 20;
constexpr double kRingTurn = 3.5;
constexpr Vec2 kBody{297, 0}, kFace{297, 268}, kLips{302, 95}, kHalfClosedEyes{297, 267};
constexpr Vec2 kEyeAt[2] = {{211, 174}, {370, 174}};
constexpr float kEyeShut = 0.78f, kEyeOpen = 1.1f;
constexpr Vec2 kToolTipParked{21702, 274};
constexpr float kToolTipScale = 1.4f;
constexpr Vec2 kTargetZone[2] = {{205, 150}, {368, 150}};
constexpr float kTargetZoneScale = 1.25f;
constexpr Vec2 kTargetAtTear[2] = {{205, 130}, {368, 130}};
constexpr Vec2 kTargetAtEye[2] = {{205, 180}, {368, 180}};

// Ring places, in the face plate.
constexpr Vec2 kRingAtTissue{201, 129};
constexpr Vec2 kRingAtTear[2] = {{210, 130}, {372, 130}};
constexpr Vec2 kRingAtRedPatch[2] = {{215, 285}, {380, 285}};

// In each eye.
constexpr Vec2 kEyeCentre{53, 46};
constexpr Vec2 kPupilAt[2] = {{54, 46}, {53, 46}};
constexpr Vec2 kPupilHome{54, 46};
constexpr Vec2 kTearAt[2] = {{48, 13}, {56, 13}};
constexpr int kTearZ[2] = {3, 10};
constexpr int kBeamZoneZ[2] = {15, 0};
constexpr float kBeamZoneScale = 1.5f;
constexpr Vec2 kBeamReach{125, 80};  // from the finger, in the eye
constexpr Vec2 kBeamZoneParked{804564, 43};
constexpr const char* kDirtPicture[3] = {"Eye_Screen_dirt1.png", "Eye_Screen_dirt2.png", "Eye_Screen_dirt3.png"};

// The specks drift for ever: three legs each, from where they start.
struct Leg {
    Vec2 to;
    double seconds;
};
struct Drift {
    Vec2 start;
    Leg legs[3];
};
constexpr Drift kDrift[3] = {
    {{10, 46}, {{{20, 46}, 0.85}, {{10, 56}, 0.85}, {{10, 46}, 0.5}}},
    {{48, 19}, {{{48, 29}, 0.5}, {{58, 19}, 0.85}, {{48, 19}, 0.85}}},
    {{80, 43}, {{{90, 43}, 0.85}, {{80, 43}, 0.85}, {{80, 53}, 0.85}}},
};

// Tools, children of the screen, and their parts.
constexpr Vec2 kDropBottleC{1060, 170}, kDropHome{39, 215}, kDropFallen{-65, 215};
constexpr Vec2 kDropBottleParkedC{45750, 185};
constexpr Vec2 kLaserC{154, 109}, kLaserAnchor{0.85f, 0.85f}, kBeamAt{845, 722};
constexpr Vec2 kLaserParkedC{100, 456456};
constexpr Vec2 kTissueC{935, 125}, kTissueAway{1500, 200};
constexpr float kToolScale = 0.85f;
constexpr float kNextPulse = 0.85f;

// Lamps; the right one is the left one mirrored.
constexpr Vec2 kLampP[2] = {{220, 285}, {913, 302}};
constexpr Vec2 kSwitchAt[2] = {{290, 265}, {320, 265}};
constexpr float kLampScale = 1.115f;
constexpr const char* kLampOff = "Eye_Screen_bulb.png";
constexpr const char* kLampOn = "Eye_Screen_bulob_light.png";
constexpr const char* kSwitchOff = "Eye_Screen_Switch_Off.png";
constexpr const char* kSwitchOn = "Eye_Screen_Switch_On.png";
enum SwitchTag { kNotYetOn = 1, kOn = 2, kOffAgain = 3 };

// Eye openers: upper left, lower left, upper right, lower right.
constexpr const char* kOpenerShut = "Eye_Screen_eyetool_1.png";
constexpr const char* kOpenerOpen = "Eye_Screen_eyetool1.png";
constexpr Vec2 kOpenerParkedC[4] = {{-540, 305}, {-540, 53}, {1676, 350}, {1676, 105}};
constexpr Vec2 kOpenerExtra[4] = {{-135, 156}, {-135, 61}, {692, 156}, {692, 61}};
constexpr bool kOpenerFlipX[4] = {false, false, true, true}, kOpenerFlipY[4] = {false, true, false, true};
constexpr Vec2 kOpenerSlideFromC[4] = {{-250, 305}, {-250, 105}, {1386, 350}, {1386, 105}};
constexpr Vec2 kOpenerWaitC[4] = {{-40, 305}, {-40, 105}, {1176, 305}, {1176, 105}};
constexpr Vec2 kOpenerOnEyeC[4] = {{243, 300}, {243, 63}, {880, 300}, {880, 63}};
constexpr Vec2 kOpenerHoldingC[4] = {{243, 313}, {243, 50}, {880, 313}, {880, 50}};
constexpr Vec2 kOpenerGoneC[4] = {{-343, 300}, {-343, 63}, {1600, 300}, {1600, 63}};
constexpr double kOpenerMove = 0.65, kEyeScaleTime = 0.65, kTearsShow = 1.3, kClosedWait = 0.45;

// Trolley with the laser, tray with the tissue and the drops.
constexpr float kTrolleyScale = 0.8f;
constexpr Vec2 kTrolleyParkedC{-435, 65}, kTrolleyInC{135, 65}, kTrolleyOutC{-235, 65};
constexpr Vec2 kTrayParkedC{1571, 45}, kTrayInC{1015, 45}, kTrayOutC{1415, 45};
constexpr double kTrolleyMove = 0.65, kTrayGoneWait = 0.45;
constexpr Vec2 kSmallLaser{190, 200}, kLaserTick{145, 75};
constexpr float kSmallLaserScale = 1.12f, kSmallLaserTurn = 37, kTickScale = 0.65f, kLaserTickTurn = -45;
constexpr Vec2 kTissueBox{120, 193}, kTissueTick{85, 40}, kTrayTissue{120, 250};
constexpr Vec2 kTrayBottle{280, 275}, kDropsTick{37, 25};

// Hints.
constexpr Vec2 kLampHintFrom{40, 40}, kLampHintTo{40, 0};
constexpr Vec2 kOpenersOnHintFrom{280, -60}, kOpenersOnHintTo{280, -20};
constexpr Vec2 kOpenersOffHintFrom{-140, -60}, kOpenersOffHintTo{-140, -20};
constexpr Vec2 kTrolleyHintFrom{150, 50}, kTrolleyHintTo{150, 10};
constexpr Vec2 kDropsHintC[2][2] = {{{560, 185}, {600, 185}}, {{750, 185}, {790, 185}}};
constexpr Vec2 kLaserHintC[2][2] = {{{540, 180}, {580, 180}}, {{720, 180}, {760, 180}}};

// Tissue: a tear needs this many rubs (255 down to 20).
constexpr uint8_t kTearWiped = 20;
constexpr float kTissueTipDrop = 10;
constexpr Vec2 kBurstC[2] = {{485, 180}, {635, 180}};
constexpr const char* kBurst = "bl_MackUp.plist";

// Eye drops.
constexpr float kBottleTipRise = 25;
constexpr Vec2 kBottleDroppingC[2] = {{570, 285}, {755, 285}};
constexpr float kBottleTurn = -90;
constexpr double kBottleWait = 4.2, kBottleTurnBack = 0.15;
constexpr double kDropFall = 0.7, kDropBack = 0.2, kDropPause = 0.5;
constexpr double kPatchWait = 0.65, kPatchFade = 0.5, kPatchPause = 0.7;

// Laser targets, in the order they are tested: left dirt 1..3, right dirt 1..3.
struct LaserTarget {
    Vec2 firingC;
    const char* voiceA;
    const char* voiceB;
    Vec2 burstC;
};
constexpr LaserTarget kLaserTargets[6] = {
    {{314, 97}, "Jums_Voice_1.mp3", "Jums_Voice_1.mp3", {414, 217}},
    {{336, 76}, "Jums_Voice_2.mp3", "Jums_Voice_2.mp3", {436, 196}},
    {{365, 95}, "Jums_Voice_3.mp3", "Jums_Voice_3.mp3", {465, 215}},
    {{469, 94}, "Jums_Voice_4.mp3", "Jums_Voice_1.mp3", {569, 214}},
    {{492, 75}, "Jums_Voice_5.mp3", "Jums_Voice_2.mp3", {592, 195}},
    {{523, 90}, "Jums_Voice_3.mp3", "Jums_Voice_2.mp3", {623, 210}},
};
constexpr double kBeamFrame = 0.15;
constexpr unsigned kBeamLoops = 8;
constexpr float kSpeckSwell = 1.5f;
constexpr double kSwell = 0.15, kShrink = 0.25, kSpeckGone = 0.2;

// Gaze: pupil places by window pixel bands (not scaled), lower bounds upwards.
struct Band {
    int from;
    float place;
};
constexpr Band kGazeX[] = {{448, 44}, {468, 46}, {488, 48}, {508, 50}, {528, 52}, {548, 54}, {578, 56},
                           {598, 58}, {618, 60}, {638, 62}, {658, 64}, {678, 66}, {698, 68}};
constexpr Band kGazeY[] = {{100, 42}, {120, 44}, {140, 46}, {160, 46}, {180, 46}, {200, 48}, {220, 50}, {240, 52}};
constexpr float kGazeYBelow = 40;

template <size_t N>
float band(const Band (&bands)[N], int v, float below) {
    float place = below;
    for (const Band& b : bands)
        if (v >= b.from) place = b.place;
    return place;
}

ActionPtr drift(const Drift& d) {
    std::vector<ActionPtr> legs;
    for (const Leg& leg : d.legs) legs.push_back(MoveTo::create(leg.seconds, leg.to));
    return RepeatForever::create(Sequence::create(legs));
}

}  // namespace

RefPtr<Scene> EyeScreen::createScene() { return SceneLayer::createSceneWith<EyeScreen>("EyeScreen"); }

// --- Set-up ---------------------------------------------------------------------

bool EyeScreen::init() {
    if (!initScreen()) return false;
    seedPraise();
    heldTool = kNoTool;

    addBannerPlaceholder();
    Sprite* background = addSprite(this, "Eye_Screen_eye_treatment_bg.png", GetPositionMin(kCentreP));
    background->setScale(scaleX, scaleY);
    Sprite* overlay = addSprite(this, "BlackScreen.png", GetPositionMin(kCentreP));
    overlay->setScale(scaleX, scaleY);
    overlay->setOpacity(kDimmed);
    nextButton = addNextButton();
    backButton = addBackButton();

    buildFace();
    handHint = addSprite(this, "Hand1_1.png", {}, kHandHintZ);
    handHint->setName("handHint");
    handHint->setScale(minScale);
    buildTools();
    buildLamps();
    buildEyeOpeners();
    buildTrolleys();

    // Invisible hit zones, last on the face plate.
    toolTipZone = addSprite(facePlate, "Ear_Screen_girl_face_eye.png", kToolTipParked);
    toolTipZone->setScale(kToolTipScale);
    toolTipZone->setOpacity(0);
    toolTipZone->setColor(kBlack);
    for (int side = 0; side < 2; ++side) {
        Sprite* zone = addSprite(facePlate, "Eye_Screen_cryingdrop.png", kTargetZone[side]);
        zone->setScale(kTargetZoneScale);
        zone->setOpacity(0);
        zone->setColor(kRed);
        eyes[side].targetZone = zone;
    }

    stepIndex = 1;
    HandMoveCall();

    registerBackKey(&SceneManager::OnMouthScreen, true);
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
    return true;
}

void EyeScreen::buildFace() {
    facePlate = addSprite(this, "Ear_Screen_girl_face.png", GetPositionMinCompress(kFacePlateC), kFacePlateZ);
    facePlate->setName("facePlate");
    facePlate->setScale(minScale);
    facePlate->setOpacity(0);

    ring = addSprite(facePlate, "Hosp_BasicScreen_round_indicator.png", kRingParked, kRingZ);
    ring->setScale(kRingScale);
    ring->setVisible(false);
    ring->runAction(RepeatForever::create(RotateBy::create(kRingTurn, 360)));

    addSprite(facePlate, "Eye_Screen_bodypart.png", kBody);
    addSprite(facePlate, "Eye_Screen_face_1.png", kFace);
    buildEye(0);
    buildEye(1);
    lips = addSprite(facePlate, "Eye_Screen_sad_4.png", kLips);
    halfClosedEyes = addSprite(facePlate, "Eye_Screen_halfeye_1.png", kHalfClosedEyes);
    halfClosedEyes->setVisible(false);
}

// The right eye is the left one mirrored, all but its dirt.
void EyeScreen::buildEye(int side) {
    Eye& e = eyes[side];
    const bool mirrored = side == 1;
    auto part = [&](Node* parent, const char* picture, Vec2 at, int z = 0) {
        Sprite* s = addSprite(parent, picture, at, z);
        s->setFlippedX(mirrored);
        return s;
    };
    e.eye = part(facePlate, "Eye_Screen_big_eye_left_1.png", kEyeAt[side]);
    e.eye->setScale(kEyeShut);
    e.white = part(e.eye, "Eye_Screen_big_eye_left_1_white.png", kEyeCentre);
    e.redPatch = part(e.eye, "Eye_Screen_big_eye_left_1_red.png", kEyeCentre);
    e.redPatch->setTag(1);
    e.pupil = part(e.eye, "Eye_Screen_big_eye_left_eye.png", kPupilAt[side]);
    e.lid = part(e.eye, "Eye_Screen_big_eye_left_1.png", kEyeCentre);
    e.tear = part(e.eye, "Eye_Screen_cryingdrop.png", kTearAt[side], kTearZ[side]);
    e.tear->setVisible(false);
    for (int k = 0; k < 3; ++k) {
        e.dirt[k] = addSprite(e.eye, kDirtPicture[k], kDrift[k].start);
        e.dirt[k]->runAction(drift(kDrift[k]));
    }
    e.beamZone = addSprite(e.eye, "Eye_Screen_dirt3.png", kDrift[2].start, kBeamZoneZ[side]);
    e.beamZone->setScale(kBeamZoneScale);
    e.beamZone->setVisible(false);
    if (!mirrored) e.beamZone->setColor(kBlack);
}

void EyeScreen::buildTools() {
    dropBottle = addSprite(this, "Eye_Screen_eyedrop_bottle.png", GetPositionMinCompress(kDropBottleC), kToolZ);
    dropBottle->setName("dropBottle");
    dropBottle->setScale(minScale);
    dropBottle->setVisible(false);
    dropBottle->setTag(1);
    drop = addSprite(dropBottle, "Eye_Screen_eyedrop.png", kDropHome);
    drop->setScale(0);

    laser = addSprite(this, "Eye_Screen_lasertool.png", GetPositionMinCompress(kLaserC), kToolZ);
    laser->setName("laser");
    laser->setScale(kToolScale * minScale);
    laser->setVisible(false);
    laser->setTag(1);
    laser->setAnchorPoint(kLaserAnchor);
    beam = addSprite(laser, "Eye_Screen_laser_1.png", kBeamAt);
    beam->setVisible(false);
    beam->setAnchorPoint({0, 0});

    tissue = addSprite(this, "Eye_Screen_tissuepaper.png", GetPositionMinCompress(kTissueC), kToolZ);
    tissue->setName("tissue");
    tissue->setScale(kToolScale * minScale);
    tissue->setVisible(false);
    tissue->setTag(1);
}

void EyeScreen::buildLamps() {
    for (int i = 0; i < 2; ++i) {
        lamps[i] = addSprite(this, kLampOff, GetPositionMin(kLampP[i]), kLampZ);
        lamps[i]->setScale(kLampScale * minScale);
        lamps[i]->setFlippedX(i == 1);
        switches[i] = addSprite(lamps[i], kSwitchOff, kSwitchAt[i]);
        switches[i]->setFlippedX(i == 1);
        switches[i]->setTag(kNotYetOn);
    }
}

void EyeScreen::buildEyeOpeners() {
    for (int i = 0; i < 4; ++i) {
        Sprite* opener = addSprite(this, kOpenerShut, GetPositionMinCompress(kOpenerParkedC[i]), kOpenerZ);
        opener->setScale(minScale);
        opener->setFlippedX(kOpenerFlipX[i]);
        opener->setFlippedY(kOpenerFlipY[i]);
        Sprite* extra = addSprite(opener, "Eye_Screen_eyetool_1_Xtra.png", kOpenerExtra[i]);
        extra->setFlippedX(kOpenerFlipX[i]);
        extra->setFlippedY(kOpenerFlipY[i]);
        eyeOpeners[i] = opener;
    }
}

void EyeScreen::buildTrolleys() {
    trolley = addSprite(this, "Eye_Screen_final_trolly.png", GetPositionMinCompress(kTrolleyParkedC));
    trolley->setName("trolley");
    trolley->setScale(kTrolleyScale * minScale);
    smallLaser = addSprite(trolley, "Eye_Screen_lasertool_Small.png", kSmallLaser);
    smallLaser->setScale(kSmallLaserScale);
    smallLaser->setRotation(kSmallLaserTurn);
    laserTick = addSprite(smallLaser, "kitchen_playarea_Done.png", kLaserTick);
    laserTick->setScale(kTickScale);
    laserTick->setVisible(false);
    laserTick->setRotation(kLaserTickTurn);

    tray = addSprite(this, "Eye_Screen_final_trolly.png", GetPositionMinCompress(kTrayParkedC));
    tray->setName("tray");
    tray->setScale(kTrolleyScale * minScale);
    tissueBox = addSprite(tray, "Eye_Screen_tissuepaper_box.png", kTissueBox);
    tissueTick = addSprite(tissueBox, "kitchen_playarea_Done.png", kTissueTick);
    tissueTick->setScale(kTickScale);
    tissueTick->setVisible(false);
    trayTissue = addSprite(tray, "Eye_Screen_tissuepaper.png", kTrayTissue);
    trayBottle = addSprite(tray, "Eye_Screen_eyedrop_bottle.png", kTrayBottle);
    dropsTick = addSprite(trayBottle, "kitchen_playarea_Done.png", kDropsTick);
    dropsTick->setScale(kTickScale);
    dropsTick->setVisible(false);
}

// --- The step machine ------------------------------------------------------------

// Show, move to `to`, move back, for ever.
void EyeScreen::Hint(Vec2 from, Vec2 to) { hint::drag(handHint, from, to, kHintLeg); }

void EyeScreen::HandMoveCall() {
    switch (stepIndex) {
    case 1: {
        stepIndex = 2;
        const Vec2 lamp = lamps[0]->getPosition();
        Hint(lamp + kLampHintFrom, lamp + kLampHintTo);
        break;
    }
    case 4: {
        const Vec2 opener = eyeOpeners[0]->getPosition();
        Hint(opener + kOpenersOnHintFrom, opener + kOpenersOnHintTo);
        break;
    }
    case 6:
        switch (heldTool) {
        case kNoTool: {
            const Vec2 t = trolley->getPosition();
            Hint(t + kTrolleyHintFrom, t + kTrolleyHintTo);
            break;
        }
        case kTissue:
            ring->setVisible(false);
            if (eyes[0].tear->getOpacity() != 0)
                ShowRing(kRingAtTear[0]);
            else if (eyes[1].tear->getOpacity() != 0)
                ShowRing(kRingAtTear[1]);
            else
                heldTool = kNoTool;
            Completed_Call();
            break;
        case kEyeDrops:
            for (int side = 0; side < 2; ++side) eyes[side].targetZone->setPosition(kTargetAtEye[side]);
            if (eyes[0].redPatch->isVisible()) {
                ShowRing(kRingAtRedPatch[0]);
                Hint(GetPositionMinCompress(kDropsHintC[0][0]), GetPositionMinCompress(kDropsHintC[0][1]));
            } else if (eyes[1].redPatch->isVisible()) {
                ShowRing(kRingAtRedPatch[1]);
                Hint(GetPositionMinCompress(kDropsHintC[1][0]), GetPositionMinCompress(kDropsHintC[1][1]));
            } else {  // both eyes have had their drops
                ring->setVisible(false);
                for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);
                dropBottle->setVisible(false);
                dropBottle->setPosition(GetPositionMinCompress(kDropBottleParkedC));
                dropsTick->setVisible(true);
                trayBottle->setColor(kGrey);
                trayBottle->setVisible(true);
                heldTool = kNoTool;
                Completed_Call();
            }
            break;
        case kLaser: {
            auto anyDirt = [](const Eye& e) {
                return e.dirt[0]->isVisible() || e.dirt[1]->isVisible() || e.dirt[2]->isVisible();
            };
            if (anyDirt(eyes[0])) {
                Hint(GetPositionMinCompress(kLaserHintC[0][0]), GetPositionMinCompress(kLaserHintC[0][1]));
            } else if (anyDirt(eyes[1])) {
                Hint(GetPositionMinCompress(kLaserHintC[1][0]), GetPositionMinCompress(kLaserHintC[1][1]));
            } else {  // all six specks burnt
                laser->setVisible(false);
                laser->setPosition(GetPositionMinCompress(kLaserParkedC));
                laserTick->setVisible(true);
                smallLaser->setColor(kGrey);
                smallLaser->setVisible(true);
                heldTool = kNoTool;
                Completed_Call();
            }
            break;
        }
        default:
            break;
        }
        break;
    case 7: {
        stepIndex = 8;
        const Vec2 opener = eyeOpeners[2]->getPosition();
        Hint(opener + kOpenersOffHintFrom, opener + kOpenersOffHintTo);
        break;
    }
    case 9: {
        stepIndex = 10;
        const Vec2 lamp = lamps[0]->getPosition();
        Hint(lamp + kLampHintFrom, lamp + kLampHintTo);
        break;
    }
    default:
        break;
    }
}

void EyeScreen::Load_Tools_Call() {
    switch (stepIndex) {
    case 3:  // the eye openers slide in from the edges
        stepIndex = 4;
        for (int i = 0; i < 4; ++i) {
            eyeOpeners[i]->setPosition(GetPositionMinCompress(kOpenerSlideFromC[i]));
            std::vector<ActionPtr> steps = {MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerWaitC[i]))};
            if (i == 3) steps.push_back(CallFunc::create([this] { HandMoveCall(); }));
            eyeOpeners[i]->runAction(Sequence::create(steps));
        }
        break;
    case 5:  // the eyes are held open: the tools come in
        stepIndex = 6;
        trolley->runAction(MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrolleyInC)));
        tray->runAction(Sequence::create({MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrayInC)),
                                          CallFunc::create([this] { HandMoveCall(); })}));
        break;
    case 11:  // all done
        nextButton->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), ScaleTo::create(0.35, kNextPulse * minScale), ScaleTo::create(0.35, minScale)})));
        CallSound("cheer_star.mp3");
        lips->setTexture("Eye_Screen_sad_1.png");
        lips->setVisible(true);
        stepIndex = 12;
        break;
    default:
        break;
    }
}

// Step 6 ends once every tear, sore patch and speck is gone.
void EyeScreen::Completed_Call() {
    for (const Eye& e : eyes) {
        if (e.tear->isVisible() || e.redPatch->isVisible()) return;
        for (Sprite* speck : e.dirt)
            if (speck->isVisible()) return;
    }
    trolley->runAction(
        Sequence::create({MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrolleyOutC)), Hide::create()}));
    tray->runAction(Sequence::create({MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrayOutC)), Hide::create()}));
    tray->runAction(
        Sequence::create({DelayTime::create(kTrayGoneWait), CallFunc::create([this] { HandMoveCall(); })}));
    heldTool = kNoTool;
    stepIndex = 7;
}

// --- Touches ---------------------------------------------------------------------

void EyeScreen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnMouthScreen, "MenuOpen.mp3", true);
        return;
    }
    if (isPressed(nextButton)) {
        director().audio().stopAllEffects();
        CallSound("MenuOpen.mp3");
        // The kitchen starts with no drink given.
        Settings& settings = director().settings();
        settings.setInt(keys::JuiceYes, 0);
        settings.setInt(keys::MilkYes, 0);
        settings.setInt(keys::SyrupYes, 0);
        SceneManager::OnBaby_Drink_Screen();
    }
}

void EyeScreen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    TouchOnSprite();
    switch (stepIndex) {
    case 2:
        TapOnSwitches(kNotYetOn, kOn);
        break;
    case 4:
        if (TapOnEyeOpener()) {
            stepIndex = 5;
            OpenEyes();
        }
        break;
    case 8:
        if (TapOnEyeOpener()) {
            stepIndex = 9;
            CloseEyes();
        }
        break;
    case 10:
        TapOnSwitches(kOn, kOffAgain);
        break;
    default:
        PickTool();
        break;
    }
}

// Switch 1 only moves the hint on; switch 2 ends the step.
void EyeScreen::TapOnSwitches(int fromTag, int toTag) {
    const bool on = toTag == kOn;
    for (int i = 0; i < 2; ++i) {
        Sprite* s = switches[i];
        if (!boxContains(s, touchPoint) || s->getTag() != fromTag) continue;
        CallSound("button_release.mp3");
        s->setTag(toTag);
        hint::stop(handHint);
        SetLamp(i, on);
        if (i == 0) {
            const Vec2 lamp = lamps[1]->getPosition();
            Hint(lamp + kLampHintFrom, lamp + kLampHintTo);
        } else {
            stepIndex = on ? 3 : 11;
            Load_Tools_Call();
        }
        return;
    }
}

// Only an opener's own picture counts, not its extension.
bool EyeScreen::TapOnEyeOpener() {
    for (Sprite* opener : eyeOpeners) {
        if (!boxContains(opener, touchPoint)) continue;
        CallSound("tap.mp3");
        hint::stop(handHint);
        return true;
    }
    return false;
}

// The hidden tools answer where they wait, even before the trolley arrives.
void EyeScreen::PickTool() {
    if (boxContains(tissue, touchPoint) && tissue->getTag() == 1 && heldTool == kNoTool) {
        ShowRing(kRingAtTissue);
        for (int side = 0; side < 2; ++side) eyes[side].targetZone->setPosition(kTargetAtTear[side]);
        tissue->setVisible(true);
        trayTissue->setVisible(false);
        CallSound("tap.mp3");
        heldTool = kTissue;
        if (eyes[0].tear->getOpacity() != 0)
            ShowRing(kRingAtTear[0]);
        else if (eyes[1].tear->getOpacity() != 0)
            ShowRing(kRingAtTear[1]);
    } else if (boxContains(dropBottle, touchPoint) && dropBottle->getTag() == 1) {
        ShowRing(kRingAtRedPatch[1]);
        dropBottle->setVisible(true);
        trayBottle->setVisible(false);
        CallSound("tap.mp3");
        heldTool = kEyeDrops;
        HandMoveCall();
    } else if (boxContains(laser, touchPoint) && laser->getTag() == 1) {
        laser->setVisible(true);
        smallLaser->setVisible(false);
        CallSound("tap.mp3");
        heldTool = kLaser;
        HandMoveCall();
    }
}

void EyeScreen::onTouchesMoved(const Touches& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 g = touches.front()->getLocation();
    const Vec2 p = convertToNodeSpace(g);
    const Vec2 f = facePlate->convertToNodeSpace(g);
    switch (heldTool) {
    case kTissue: MoveTissue(p, f); break;
    case kEyeDrops: MoveEyeDrops(p, f); break;
    case kLaser: MoveLaser(p, g); break;
    default: break;
    }
}

void EyeScreen::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 unused;
    if (!firstTouch(touches, unused)) return;
    StopWipeSound();
}

void EyeScreen::StopWipeSound() {
    if (!wipeSoundPlaying) return;
    director().audio().stopEffect(wipeSoundId);
    wipeSoundPlaying = 0;
}

void EyeScreen::ShowRing(Vec2 at) {
    ring->setPosition(at);
    ring->setVisible(true);
}

void EyeScreen::MoveTissue(Vec2 p, Vec2 f) {
    tissue->setPosition(p);
    toolTipZone->setPosition({f.x, f.y - kTissueTipDrop});
    gazePoint = p;
    EyeMoment_Call();

    bool rubbing = false;
    for (int side = 0; side < 2 && !rubbing; ++side) {
        Sprite* tear = eyes[side].tear;
        if (!toolTipZone->getBoundingBox().intersectsRect(eyes[side].targetZone->getBoundingBox()) ||
            tear->getOpacity() == 0 || !tear->isVisible())
            continue;
        rubbing = true;
        if (!wipeSoundPlaying) {
            wipeSoundId = director().audio().playEffect("Mask.mp3", true, 1.0f, 0.0f, 1.0f);
            wipeSoundPlaying = 1;
        }
        tear->setOpacity(uint8_t(tear->getOpacity() - 1));
        if (tear->getOpacity() == kTearWiped) WipeTear(side);
    }
    if (!rubbing) StopWipeSound();

    // Done once both tears have been wiped; before they first show (while the
    // eyes are still opening) they are hidden but not yet wiped.
    auto wiped = [](const Sprite* tear) { return !tear->isVisible() && tear->getOpacity() == 0; };
    if (wiped(eyes[0].tear) && wiped(eyes[1].tear)) {
        for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);
        StopWipeSound();
        tissue->setTag(2);
        heldTool = kNoTool;
        tissue->runAction(Sequence::create({MoveTo::create(1.0, kTissueAway), Hide::create()}));
        tissueTick->setVisible(true);
        tissueBox->setColor(kGrey);
    }
}

void EyeScreen::MoveEyeDrops(Vec2 p, Vec2 f) {
    dropBottle->setPosition(p);
    toolTipZone->setPosition({f.x, f.y + kBottleTipRise});
    gazePoint = p;
    EyeMoment_Call();
    for (int side = 0; side < 2; ++side) {
        Sprite* patch = eyes[side].redPatch;
        if (toolTipZone->getBoundingBox().intersectsRect(eyes[side].targetZone->getBoundingBox()) &&
            patch->getOpacity() != 0 && patch->getTag() == 1) {
            PutDrops(side);
            return;
        }
    }
}

void EyeScreen::MoveLaser(Vec2 p, Vec2 g) {
    laser->setPosition(p);
    for (Eye& e : eyes) {
        const Vec2 inEye = e.eye->convertToNodeSpace(g);
        e.beamZone->setPosition(inEye + kBeamReach);
    }
    gazePoint = p;
    EyeMoment_Call();
    for (int k = 0; k < 6; ++k) {
        const Eye& e = eyes[k / 3];
        Sprite* speck = e.dirt[k % 3];
        if (speck->isVisible() && speck->getBoundingBox().intersectsRect(e.beamZone->getBoundingBox())) {
            BurnDirt(k);
            return;
        }
    }
}

void EyeScreen::EyeMoment_Call() {
    for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);
    const int x = int(gazePoint.x), y = int(gazePoint.y);
    const float px = band(kGazeX, x, kPupilHome.x);
    const float py = band(kGazeY, y, kGazeYBelow);
    for (Eye& e : eyes) e.pupil->setPosition(px, py);
}

// --- Animations, in the order they play --------------------------------------------

void EyeScreen::SetLamp(int lamp, bool on) {
    lamps[lamp]->setTexture(on ? kLampOn : kLampOff);
    switches[lamp]->setTexture(on ? kSwitchOn : kSwitchOff);
}

void EyeScreen::OpenEyes() {
    for (int i = 0; i < 4; ++i) {
        eyeOpeners[i]->runAction(Sequence::create({
            MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerOnEyeC[i])),
            Animate::create({kOpenerOpen}, 0.01),
            MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerHoldingC[i])),
        }));
    }
    eyes[0].eye->runAction(
        Sequence::create({DelayTime::create(kOpenerMove), ScaleTo::create(kEyeScaleTime, kEyeOpen)}));
    eyes[1].eye->runAction(Sequence::create({DelayTime::create(kOpenerMove), ScaleTo::create(kEyeScaleTime, kEyeOpen),
                                             CallFunc::create([this] { Load_Tools_Call(); })}));
    eyes[0].tear->runAction(Sequence::create(
        {DelayTime::create(kTearsShow), Show::create(), CallSoundAction("Baby_Crying_Heavy_1_1.mp3")}));
    eyes[1].tear->runAction(Sequence::create({DelayTime::create(kTearsShow), Show::create()}));
}

void EyeScreen::WipeTear(int side) {
    const int other = 1 - side;
    ring->setVisible(false);
    if (eyes[other].tear->getOpacity() != 0) ShowRing(kRingAtTear[other]);
    CallPartical(GetPositionMinCompress(kBurstC[side]), kBurst);
    RandomSound();
    CallSound("positive_ding_1.mp3");
    eyes[side].tear->setOpacity(0);
    eyes[side].tear->setVisible(false);
    HandMoveCall();
}

// Three drops fall while the sore patch fades; no touch counts meanwhile.
void EyeScreen::PutDrops(int side) {
    Sprite* patch = eyes[side].redPatch;
    TouchEnable(false);
    hint::stop(handHint);
    patch->setTag(2);
    for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);

    // A turn or a drop left over from the other eye must not carry into this one.
    dropBottle->stopAllActions();
    drop->stopAllActions();
    drop->setPosition(kDropHome);
    drop->setScale(0);
    dropBottle->setPosition(GetPositionMinCompress(kBottleDroppingC[side]));
    dropBottle->setRotation(kBottleTurn);
    dropBottle->runAction(
        Sequence::create({DelayTime::create(kBottleWait), RotateBy::create(kBottleTurnBack, -kBottleTurn)}));

    auto round = [this] {
        return std::vector<ActionPtr>{
            Spawn::create({MoveTo::create(kDropFall, kDropFallen), ScaleTo::create(kDropFall, 1), Show::create()}),
            CallSoundAction("popup_show.mp3"),
            Spawn::create({MoveTo::create(kDropBack, kDropHome), ScaleTo::create(kDropBack, 0), Hide::create()}),
        };
    };
    std::vector<ActionPtr> drops;
    for (int r = 0; r < 3; ++r) {
        if (r > 0) drops.push_back(DelayTime::create(kDropPause));
        for (ActionPtr& a : round()) drops.push_back(a);
    }
    drop->runAction(Sequence::create(drops));

    const Vec2 burst = GetPositionMinCompress(kBurstC[side]);
    patch->runAction(Sequence::create({
        DelayTime::create(kPatchWait),
        FadeTo::create(kPatchFade, 170),
        DelayTime::create(kPatchPause),
        FadeTo::create(kPatchFade, 85),
        DelayTime::create(kPatchPause),
        FadeTo::create(kPatchFade, 0),
        CallSoundAction("positive_ding_1.mp3"),
        CallFunc::create([this, burst] { CallPartical(burst, kBurst); }),
        TouchEnableAction(),
        Hide::create(),
        CallFunc::create([this] { HandMoveCall(); }),
    }));
}

// The beam flickers on the speck while it swells and shrinks four times.
void EyeScreen::BurnDirt(int speck) {
    const LaserTarget& target = kLaserTargets[speck];
    Sprite* dirt = eyes[speck / 3].dirt[speck % 3];
    for (Eye& e : eyes) e.beamZone->setPosition(kBeamZoneParked);
    TouchEnable(false);
    hint::stop(handHint);
    dirt->setTag(2);
    for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);
    laser->setPosition(GetPositionMinCompress(target.firingC));

    beam->stopAllActions();
    beam->runAction(Sequence::create(
        {Show::create(), Animate::create({"Eye_Screen_laser_2.png", "Eye_Screen_laser_1.png"}, kBeamFrame, kBeamLoops),
         Hide::create()}));

    const Vec2 burst = GetPositionMinCompress(target.burstC);
    dirt->runAction(Sequence::create({
        ScaleTo::create(kSwell, kSpeckSwell),
        CallSoundAction(target.voiceA),
        ScaleTo::create(kShrink, 1),
        ScaleTo::create(kSwell, kSpeckSwell),
        ScaleTo::create(kShrink, 1),
        ScaleTo::create(kSwell, kSpeckSwell),
        CallSoundAction(target.voiceB),
        ScaleTo::create(kShrink, 1),
        ScaleTo::create(kSwell, kSpeckSwell),
        ScaleTo::create(kShrink, 1),
        DelayTime::create(kSpeckGone),
        Hide::create(),
        CallSoundAction("positive_ding_1.mp3"),
        CallFunc::create([this, burst] { CallPartical(burst, kBurst); }),
        TouchEnableAction(),
        CallFunc::create([this] { HandMoveCall(); }),
    }));
}

void EyeScreen::CloseEyes() {
    for (int i = 0; i < 4; ++i) {
        std::vector<ActionPtr> steps = {MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerOnEyeC[i]))};
        if (i == 0) steps.push_back(CallSoundAction("Baby_Crying_Heavy_1_1.mp3"));
        steps.push_back(Animate::create({kOpenerShut}, 0.01));
        steps.push_back(MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerGoneC[i])));
        steps.push_back(Hide::create());
        eyeOpeners[i]->runAction(Sequence::create(steps));
    }
    eyes[0].eye->runAction(ScaleTo::create(kEyeScaleTime, kEyeShut));
    eyes[1].eye->runAction(Sequence::create({ScaleTo::create(kEyeScaleTime, kEyeShut), DelayTime::create(kClosedWait),
                                             CallFunc::create([this] { HandMoveCall(); })}));
    halfClosedEyes->runAction(Sequence::create({DelayTime::create(kOpenerMove), Show::create()}));
}
