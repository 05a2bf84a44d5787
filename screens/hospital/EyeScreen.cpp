// The eye screen's set-up: the dimmed room, the face on its invisible plate
// with both eyes, the lamps, the eye openers and the tools waiting off the
// edges. The steps are in EyeSteps.cpp, the tools' work in EyeTools.cpp.
#include "screens/hospital/EyeScreen.h"

#include <vector>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "screens/hospital/EyeLayout.h"

using namespace engine;
using namespace eye;

namespace {

ActionPtr drift(const Drift& d) {
    std::vector<ActionPtr> legs;
    for (const Leg& leg : d.legs) legs.push_back(MoveTo::create(leg.seconds, leg.to));
    return RepeatForever::create(Sequence::create(legs));
}

}  // namespace

RefPtr<Scene> EyeScreen::createScene() { return SceneLayer::createSceneWith<EyeScreen>("EyeScreen"); }

bool EyeScreen::init() {
    if (!initScreen()) return false;
    seedPraise();
    heldTool = kNoTool;

    addBannerPlaceholder();
    addSprite(this, {.picture = "Eye_Screen_eye_treatment_bg.png",
                     .at = GetPositionMin(kCentreP),
                     .scaleX = scaleX,
                     .scaleY = scaleY});
    addSprite(this, {.picture = "BlackScreen.png",
                     .at = GetPositionMin(kCentreP),
                     .scaleX = scaleX,
                     .scaleY = scaleY,
                     .opacity = kDimmed});
    nextButton = addNextButton();
    backButton = addBackButton();

    buildFace();
    handHint = addSprite(
        this, {.picture = "Hand1_1.png", .z = kHandHintZ, .scaleX = minScale, .scaleY = minScale, .name = "handHint"});
    buildTools();
    buildLamps();
    buildEyeOpeners();
    buildTrolleys();

    // Invisible hit zones, last on the face plate.
    toolTipZone = addSprite(facePlate, {.picture = "Ear_Screen_girl_face_eye.png",
                                        .at = kToolTipParked,
                                        .scaleX = kToolTipScale,
                                        .scaleY = kToolTipScale,
                                        .opacity = 0});
    toolTipZone->setColor(kBlack);
    for (int side = 0; side < 2; ++side) {
        Sprite* zone = addSprite(facePlate, {.picture = "Eye_Screen_cryingdrop.png",
                                             .at = kTargetZone[side],
                                             .scaleX = kTargetZoneScale,
                                             .scaleY = kTargetZoneScale,
                                             .opacity = 0});
        zone->setColor(kRed);
        eyes[side].targetZone = zone;
    }

    setStep(Step::Start);
    HandMoveCall();

    registerBackKey(&SceneManager::OnMouthScreen, true);
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
    return true;
}

void EyeScreen::buildFace() {
    facePlate = addSprite(this, {.picture = "Ear_Screen_girl_face.png",
                                 .at = GetPositionMinCompress(kFacePlateC),
                                 .z = kFacePlateZ,
                                 .scaleX = minScale,
                                 .scaleY = minScale,
                                 .name = "facePlate",
                                 .opacity = 0});

    ring = addSprite(facePlate, {.picture = "Hosp_BasicScreen_round_indicator.png",
                                 .at = kRingParked,
                                 .z = kRingZ,
                                 .scaleX = kRingScale,
                                 .scaleY = kRingScale,
                                 .hidden = true});
    ring->runAction(RepeatForever::create(RotateBy::create(kRingTurn, 360)));

    addSprite(facePlate, {.picture = "Eye_Screen_bodypart.png", .at = kBody});
    addSprite(facePlate, {.picture = "Eye_Screen_face_1.png", .at = kFace});
    buildEye(0);
    buildEye(1);
    lips = addSprite(facePlate, {.picture = "Eye_Screen_sad_4.png", .at = kLips});
    halfClosedEyes =
        addSprite(facePlate, {.picture = "Eye_Screen_halfeye_1.png", .at = kHalfClosedEyes, .hidden = true});
}

// The right eye is the left one mirrored, all but its dirt.
void EyeScreen::buildEye(int side) {
    Eye& e = eyes[side];
    const bool mirrored = side == 1;
    auto part = [&](Node* parent, SpriteDef def) {
        def.flipX = mirrored;
        return addSprite(parent, def);
    };
    e.eye = part(facePlate, {.picture = "Eye_Screen_big_eye_left_1.png",
                             .at = kEyeAt[side],
                             .scaleX = kEyeShut,
                             .scaleY = kEyeShut});
    e.white = part(e.eye, {.picture = "Eye_Screen_big_eye_left_1_white.png", .at = kEyeCentre});
    e.redPatch = part(e.eye, {.picture = "Eye_Screen_big_eye_left_1_red.png", .at = kEyeCentre, .tag = 1});
    e.pupil = part(e.eye, {.picture = "Eye_Screen_big_eye_left_eye.png", .at = kPupilAt[side]});
    e.lid = part(e.eye, {.picture = "Eye_Screen_big_eye_left_1.png", .at = kEyeCentre});
    e.tear = part(e.eye,
                  {.picture = "Eye_Screen_cryingdrop.png", .at = kTearAt[side], .z = kTearZ[side], .hidden = true});
    for (int k = 0; k < 3; ++k) {
        e.dirt[k] = addSprite(e.eye, {.picture = kDirtPicture[k], .at = kDrift[k].start});
        e.dirt[k]->runAction(drift(kDrift[k]));
    }
    e.beamZone = addSprite(e.eye, {.picture = "Eye_Screen_dirt3.png",
                                   .at = kDrift[2].start,
                                   .z = kBeamZoneZ[side],
                                   .scaleX = kBeamZoneScale,
                                   .scaleY = kBeamZoneScale,
                                   .hidden = true});
    if (!mirrored) e.beamZone->setColor(kBlack);
}

// The tools wait hidden where they are taken; tag 1 until their work is done.
void EyeScreen::buildTools() {
    dropBottle = addSprite(this, {.picture = "Eye_Screen_eyedrop_bottle.png",
                                  .at = GetPositionMinCompress(kDropBottleC),
                                  .z = kToolZ,
                                  .scaleX = minScale,
                                  .scaleY = minScale,
                                  .tag = 1,
                                  .name = "dropBottle",
                                  .hidden = true});
    drop = addSprite(dropBottle, {.picture = "Eye_Screen_eyedrop.png", .at = kDropHome, .scaleX = 0, .scaleY = 0});

    laser = addSprite(this, {.picture = "Eye_Screen_lasertool.png",
                             .at = GetPositionMinCompress(kLaserC),
                             .z = kToolZ,
                             .scaleX = kToolScale * minScale,
                             .scaleY = kToolScale * minScale,
                             .anchor = kLaserAnchor,
                             .tag = 1,
                             .name = "laser",
                             .hidden = true});
    beam = addSprite(laser, {.picture = "Eye_Screen_laser_1.png", .at = kBeamAt, .anchor = {0, 0}, .hidden = true});

    tissue = addSprite(this, {.picture = "Eye_Screen_tissuepaper.png",
                              .at = GetPositionMinCompress(kTissueC),
                              .z = kToolZ,
                              .scaleX = kToolScale * minScale,
                              .scaleY = kToolScale * minScale,
                              .tag = 1,
                              .name = "tissue",
                              .hidden = true});
}

void EyeScreen::buildLamps() {
    for (int i = 0; i < 2; ++i) {
        lamps[i] = addSprite(this, {.picture = kLampOff,
                                    .at = GetPositionMin(kLampP[i]),
                                    .z = kLampZ,
                                    .scaleX = kLampScale * minScale,
                                    .scaleY = kLampScale * minScale,
                                    .flipX = i == 1});
        switches[i] =
            addSprite(lamps[i], {.picture = kSwitchOff, .at = kSwitchAt[i], .flipX = i == 1, .tag = kNotYetOn});
    }
}

void EyeScreen::buildEyeOpeners() {
    for (int i = 0; i < 4; ++i) {
        eyeOpeners[i] = addSprite(this, {.picture = kOpenerShut,
                                         .at = GetPositionMinCompress(kOpenerParkedC[i]),
                                         .z = kOpenerZ,
                                         .scaleX = minScale,
                                         .scaleY = minScale,
                                         .flipX = kOpenerFlipX[i],
                                         .flipY = kOpenerFlipY[i]});
        addSprite(eyeOpeners[i], {.picture = "Eye_Screen_eyetool_1_Xtra.png",
                                  .at = kOpenerExtra[i],
                                  .flipX = kOpenerFlipX[i],
                                  .flipY = kOpenerFlipY[i]});
    }
}

void EyeScreen::buildTrolleys() {
    constexpr const char* kDone = "kitchen_playarea_Done.png";
    trolley = addSprite(this, {.picture = "Eye_Screen_final_trolly.png",
                               .at = GetPositionMinCompress(kTrolleyParkedC),
                               .scaleX = kTrolleyScale * minScale,
                               .scaleY = kTrolleyScale * minScale,
                               .name = "trolley"});
    smallLaser = addSprite(trolley, {.picture = "Eye_Screen_lasertool_Small.png",
                                     .at = kSmallLaser,
                                     .scaleX = kSmallLaserScale,
                                     .scaleY = kSmallLaserScale});
    smallLaser->setRotation(kSmallLaserTurn);
    laserTick = addSprite(
        smallLaser, {.picture = kDone, .at = kLaserTick, .scaleX = kTickScale, .scaleY = kTickScale, .hidden = true});
    laserTick->setRotation(kLaserTickTurn);

    tray = addSprite(this, {.picture = "Eye_Screen_final_trolly.png",
                            .at = GetPositionMinCompress(kTrayParkedC),
                            .scaleX = kTrolleyScale * minScale,
                            .scaleY = kTrolleyScale * minScale,
                            .name = "tray"});
    tissueBox = addSprite(tray, {.picture = "Eye_Screen_tissuepaper_box.png", .at = kTissueBox});
    tissueTick = addSprite(
        tissueBox, {.picture = kDone, .at = kTissueTick, .scaleX = kTickScale, .scaleY = kTickScale, .hidden = true});
    trayTissue = addSprite(tray, {.picture = "Eye_Screen_tissuepaper.png", .at = kTrayTissue});
    trayBottle = addSprite(tray, {.picture = "Eye_Screen_eyedrop_bottle.png", .at = kTrayBottle});
    dropsTick = addSprite(
        trayBottle, {.picture = kDone, .at = kDropsTick, .scaleX = kTickScale, .scaleY = kTickScale, .hidden = true});
}
