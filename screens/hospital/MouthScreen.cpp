// The mouth screen's set-up: the mouth on its invisible plate with the germs
// and the jelly germs, and the tools parked off the edges. The steps are in
// MouthSteps.cpp.
#include "screens/hospital/MouthScreen.h"

#include <string>
#include <vector>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "screens/hospital/MouthLayout.h"

using namespace engine;
using namespace mouth;

RefPtr<Scene> MouthScreen::createScene() { return SceneLayer::createSceneWith<MouthScreen>("MouthScreen"); }

// --- Set-up ---------------------------------------------------------------------

bool MouthScreen::init() {
    // Nothing is built if the base set-up fails, and the failure is passed on.
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();
    // No jelly is held. Zero would not do, since it is the index of a real one.
    heldJelly = -1;

    // The backdrop takes separate x and y scales to fill the screen, so it may be stretched. The
    // mouth and the tools use minScale both ways and keep their proportions. Added first, it lies
    // beneath what follows.
    addSprite(this, {.picture = "Mouth_Screen_mouth_bg 2.png",
                     .at = GetPositionMin(kCentreP),
                     .scaleX = scaleX,
                     .scaleY = scaleY});
    nextButton = addNextButton();
    backButton = addBackButton();

    // The order matters: buildTools hangs the toothbrush, the toothpaste and the drag zones on the
    // plate that buildMouth makes.
    buildMouth();
    buildTools();

    // The step and the first hint come last, when the germs, the tools and the hand sprite exist.
    setStep(Step::Germs);
    HandMoveCall();

    registerBackKey(&SceneManager::OnEarScreen, true);
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
    return true;
}

// Builds the mouth from back to front: parts with the same z are drawn in the order they are
// added, so moving a line changes what covers what. The parts are placed in the plate's own space
// and take its scale, which is why they do not use minScale themselves.
void MouthScreen::buildMouth() {
    // An invisible plate that carries the mouth; its children show as usual.
    mouthPlate = addSprite(this, {.picture = "Mouth_Screen_mouth_1 2.png",
                                  .at = GetPositionMinCompress(kMouthPlateC),
                                  .scaleX = minScale,
                                  .scaleY = minScale,
                                  .name = "mouthPlate",
                                  .opacity = 0});

    addSprite(mouthPlate, {.picture = "Mouth_Screen_mouth_1 2.png", .at = kMouthCentre});
    addSprite(mouthPlate, {.picture = "Mouth_Screen_teeth_up.png", .at = kUpperTeeth});
    // Added after the upper teeth and before the lower ones, so it lies between the two rows.
    innerMouth =
        addSprite(mouthPlate, {.picture = "Mouth_Screen_mouth_2.png", .at = kInnerMouth, .name = "innerMouth"});
    // A slow breathing of 4.5 seconds a round: two per cent narrower, then two per cent lower,
    // then back to full size.
    innerMouth->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.5, 0.98f, 1), ScaleTo::create(1.5, 1, 0.98f), ScaleTo::create(1.5, 1)})));
    lastDirt = addSprite(mouthPlate, {.picture = "Mouth_Screen_mouth_dirt01.png", .at = kLastDirt, .name = "lastDirt"});
    addSprite(mouthPlate, {.picture = "Mouth_Screen_teeth_don.png", .at = kLowerTeeth});
    upperLightDirt = addSprite(
        mouthPlate, {.picture = "Mouth_Screen_lightdirt_1.png", .at = kUpperLightDirt, .name = "upperLightDirt"});
    // The upper row's picture turned upside down.
    lowerLightDirt = addSprite(mouthPlate, {.picture = "Mouth_Screen_lightdirt_1.png",
                                            .at = kLowerLightDirt,
                                            .flipY = true,
                                            .name = "lowerLightDirt"});

    // The index k ties things together: jellies[k], its row in kJellyGerms and its copy
    // dishGerms[k] in the dish belong to the same jelly.
    for (int k = 0; k < kJellies; ++k) {
        const Jelly& j = kJellyGerms[k];
        const std::string name = "jelly" + std::to_string(k);
        jellies[k] = addSprite(mouthPlate, {.picture = j.picture, .at = j.at, .tag = kTagStart, .name = name.c_str()});
        jellies[k]->setRotation(j.rotation);
    }

    for (int k = 0; k < kGerms; ++k) {
        const Germ& g = kGermTable[k];
        const std::string name = "germ" + std::to_string(k);
        Sprite* germ = germs[k] = addSprite(mouthPlate, {.picture = g.first,
                                                          .at = g.at,
                                                          .scaleX = kGermScale,
                                                          .scaleY = kGermScale,
                                                          .name = name.c_str()});
        // Three endless actions run side by side on each germ, this one for its size. ScaleTo aims
        // at absolute sizes, so kGermScale holds just at the start; after the first round the germ
        // moves between 0.85 or pulseY and 1. Germ 0 takes 0.7 + 0.55 + 0.45 = 1.7 seconds a
        // round.
        germ->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(g.pulse[0], 1, g.pulseY),
                                                                 ScaleTo::create(g.pulse[1], 0.85f, 1),
                                                                 ScaleTo::create(g.pulse[2], 1)})));
        std::vector<ActionPtr> jump;
        // A wait or rest of 0 in the table adds no action. Germ 0 has no wait, so it jumps for 0.8
        // and rests for 2 seconds, 2.8 in all; germ 1 waits 2.3 and jumps for 0.65 without a rest,
        // 2.95 in all.
        if (g.jumpWait > 0) jump.push_back(DelayTime::create(g.jumpWait));
        // The target is the germ's own place, so it lands where it started and does not drift
        // however long the loop runs.
        jump.push_back(JumpTo::create(g.jumpTime, g.at, g.jumpHeight, g.jumps));
        if (g.jumpRest > 0) jump.push_back(DelayTime::create(g.jumpRest));
        germ->runAction(RepeatForever::create(Sequence::create(std::move(jump))));
        // The frame lists start at the second picture and end with the first, because the sprite
        // is created showing the first. At 0.35 a frame, germ 0 needs 1.05 seconds a round.
        germ->runAction(
            RepeatForever::create(Animate::create({g.frames[0], g.frames[1], g.frames[2]}, g.frameDelay)));
    }

    // Comes after the germs so that the border covers them when they jump near the edge.
    addSprite(mouthPlate, {.picture = "Mouth_Screen_mouth_border.png", .at = kMouthCentre});
    // Shown, still clear, when the brush is taken.
    upperFoam = addSprite(mouthPlate, {.picture = "Mouth_Screen_teeth_feen_up.png",
                                       .at = kUpperFoam,
                                       .tag = kTagStart,
                                       .name = "upperFoam",
                                       .hidden = true,
                                       .opacity = 0});
    // Hidden and clear are separate states: showing the foam still leaves it unseen until its
    // opacity is raised.
    lowerFoam = addSprite(mouthPlate, {.picture = "Mouth_Screen_teeth_feen_down.png",
                                       .at = kLowerFoam,
                                       .tag = kTagStart,
                                       .name = "lowerFoam",
                                       .hidden = true,
                                       .opacity = 0});
}

// Tools that hang on the layer need GetPositionMinCompress and minScale. The toothbrush, the
// toothpaste and the zones hang on the mouth plate, so they use its plain points and are scaled
// with it.
void MouthScreen::buildTools() {
    tweezers = addSprite(this, {.picture = "Mouth_Screen_tool1.png",
                                .at = GetPositionMinCompress(kTweezersParkedC),
                                .z = 10,
                                .scaleX = minScale,
                                .scaleY = minScale,
                                .name = "tweezers",
                                .opacity = 0});  // only its arms show
    // Turns the whole tool, since the arms and the grip are its children.
    tweezers->setRotation(-15);
    // Anchored at the bottom right corner, so that turning the arm swings it about that end. The z
    // values put the upper arm at the back, the lower arm over it and the grip over both, hiding
    // the joint.
    upperArm = addSprite(tweezers, {.picture = "Mouth_Screen_tool1_2.png", .at = kUpperArm, .z = 1, .anchor = {1, 0}});
    lowerArm = addSprite(tweezers, {.picture = "Mouth_Screen_tool1_2.png",
                                    .at = kLowerArm,
                                    .z = 3,
                                    .anchor = {1, 0},
                                    .flipY = true});
    // Added to the tool's own turn: on screen the lower arm stands at 54 - 15 = 39 degrees and the
    // upper one at -15, which holds the tweezers open.
    lowerArm->setRotation(54);
    addSprite(tweezers, {.picture = "Mouth_Screen_tool1_1.png", .at = kGrip, .z = 10, .scaleX = 1.1f, .scaleY = 1.1f});

    dish = addSprite(this, {.picture = "Mouth_Screen_dish.png",
                            .at = GetPositionMinCompress(kDishParkedC),
                            .scaleX = 0.85f * minScale,
                            .scaleY = 0.85f * minScale,
                            .tag = kTagStart,
                            .name = "dish"});
    // A hidden copy of each jelly waits at its place in the dish. As children of the dish, the
    // copies travel with it.
    for (int k = 0; k < kJellies; ++k)
        dishGerms[k] =
            addSprite(dish, {.picture = kJellyGerms[k].picture, .at = kJellyGerms[k].inDish, .hidden = true});

    // With z 50 it passes over the tweezers at z 10 and stays under the hand at kHandZ.
    cleaningTool = addSprite(this, {.picture = "Mouth_Screen_tool2.png",
                                    .at = GetPositionMinCompress(kCleaningParkedC),
                                    .z = 50,
                                    .scaleX = minScale,
                                    .scaleY = minScale,
                                    .tag = kTagStart,
                                    .name = "cleaningTool"});

    // Made before the paste blob, which is its child. The blob has an x scale of 0 and is anchored
    // at its left edge, so a growing scale stretches it away from that edge.
    toothbrush = addSprite(mouthPlate, {.picture = "toothbrush_1.png",
                                        .at = kBrushStart,
                                        .z = 10,
                                        .tag = kTagStart,
                                        .name = "toothbrush",
                                        .hidden = true});
    // The paste grows out along the brush when it is squeezed.
    pasteBlob = addSprite(toothbrush,
                          {.picture = "Brush_3.png", .at = kPasteBlob, .z = 10, .scaleX = 0, .anchor = {0, 0.5f}});
    // Starts from the same point as the brush, left of the plate's own origin.
    toothpaste = addSprite(mouthPlate, {.picture = "Toothpaste1.png",
                                        .at = kBrushStart,
                                        .z = 10,
                                        .scaleX = 0.85f,
                                        .scaleY = 0.85f,
                                        .tag = kTagStart,
                                        .name = "toothpaste"});

    indicator = addSprite(this, {.picture = "Indicator_Circle.png",
                                 .at = GetPositionMinCompress(kIndicatorParkedC),
                                 .scaleX = minScale,
                                 .scaleY = minScale,
                                 .name = "indicator"});
    // RotateBy is relative, so repeating a full turn gives a steady spin without a jump, one turn
    // in 2.5 seconds.
    indicator->runAction(RepeatForever::create(RotateBy::create(2.5, 360)));

    waterTool = addSprite(this, {.picture = "Ear_Screen_tool4.png",
                                 .at = GetPositionMinCompress(kWaterParkedC),
                                 .scaleX = minScale,
                                 .scaleY = minScale,
                                 .name = "waterTool"});
    // Tilts the stream and the cover too, as they are children of the tool.
    waterTool->setRotation(-20);
    waterStream = addSprite(waterTool, {.picture = "Ear_Screen_Water_1.png",
                                        .at = kStream,
                                        .tag = kTagStart,
                                        .name = "waterStream",
                                        .hidden = true});
    // The three frames keep cycling while the stream is hidden, so making it visible is enough to
    // have it flow.
    waterStream->runAction(RepeatForever::create(
        Animate::create({"Ear_Screen_Water_2.png", "Ear_Screen_Water_3.png", "Ear_Screen_Water_1.png"}, 0.1)));
    // Drawn over the stream's start.
    addSprite(waterTool, {.picture = "Ear_Screen_tool4.png", .at = kWaterCover});

    // Placed by the first hint.
    handHint = addSprite(this, {.picture = "Hand1_1.png",
                                .at = GetPositionMinCompress(kParked),
                                .z = kHandZ,
                                .scaleX = minScale,
                                .scaleY = minScale,
                                .name = "handHint"});

    // The invisible zones of the tool drags, coloured black.
    dishZone = addSprite(mouthPlate, {.picture = "Ear_Screen_girl_face_eye.png",
                                      .at = kDishZone,
                                      .scaleX = 2.5f,
                                      .scaleY = 4,
                                      .name = "dishZone",
                                      .opacity = 0});
    // Parked far outside the plate so that it overlaps nothing until a tool's tip is placed. It
    // has the same parent as dishZone, so their bounding boxes can be compared directly.
    tipZone = addSprite(mouthPlate,
                        {.picture = "Ear_Screen_girl_face_eye.png", .at = kParked, .name = "tipZone", .opacity = 0});
    // The colour does not show while the opacity is 0; raising the opacity would make the zones
    // appear as black shapes.
    for (Sprite* zone : {dishZone, tipZone}) zone->setColor({0, 0, 0});
}
