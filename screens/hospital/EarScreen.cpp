// The ear screen's set-up, its buttons and the face's expressions. The step
// machine is in EarSteps.cpp, the tool drags in EarToolDrags.cpp, the germ
// maze in EarMaze.cpp and the wire panel in EarWires.cpp.
#include "screens/hospital/EarScreen.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "screens/hospital/EarLayout.h"

using namespace engine;
using namespace ear;

namespace {

constexpr Vec2 kFacePlateC{568, 275};
constexpr Vec2 kFaceCentre{297, 267};
constexpr Vec2 kBody{297, 260};
constexpr Vec2 kLeftPupil{215, 186}, kRightPupil{370, 186};
constexpr Vec2 kLip{304, 107};
// Shared by both ears. Each rim is the last child added to its ear, so it is drawn over the dirt,
// the water and the germs.
constexpr Vec2 kEarRim{149, 236};

// Left ear's children.
constexpr Vec2 kRedness{149, 236};
constexpr Vec2 kEarLine{253, 253};
constexpr Vec2 kLeftDirt2{188, 407}, kLeftDirt1{218, 158};
constexpr Vec2 kLeftWater{175, 240};
// Right ear's children.
constexpr Vec2 kEarGerm5{68, 363}, kEarGerm2{134, 254};
constexpr Vec2 kRightDirt2{127, 403}, kRightDirt1{78, 148};
constexpr Vec2 kEarWax{138, 237};
constexpr Vec2 kRightWater{135, 225};

constexpr Vec2 kHandParkedC{568456, 265};  // out of sight until the first hint
constexpr int kTopZ = 1000;

constexpr Vec2 kHolderAOffC{1500, 110}, kHolderBOffC{1500, 220};
constexpr Vec2 kToolOffC{1500, 220};
constexpr Vec2 kLaserLight{-40, 520}, kLaserOverlay{108, 274};
constexpr Vec2 kSpray{-50, 608}, kSprayerCover{87, 333};
// The drops begin hidden at a tenth of their size.
constexpr float kDropScale = 0.1f;

// The invisible zones in the face plate's space: the target starts on the
// right ear, the zone that follows the finger far away.
constexpr Vec2 kTargetRightEar{575, 230};
// Far from the target, so the two zones cannot overlap before a drag has moved this one.
constexpr Vec2 kToolZoneParked{21702, 274};

}  // namespace

RefPtr<Scene> EarScreen::createScene() { return SceneLayer::createSceneWith<EarScreen>("EarScreen"); }

// --- Set-up ---------------------------------------------------------------------
// Each row is one sprite of the layout, in the order it is built, which is also
// the drawing order among siblings of equal order.

bool EarScreen::init() {
    // Nothing is built if the base set-up fails; the caller gets false and the sprite members stay
    // unset.
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();

    // The full-screen pictures are stretched by scaleX and scaleY separately to fill the screen,
    // while the face and the tools use minScale for both axes and keep their proportions.
    const Vec2 centre{winSize.width * 0.5f, winSize.height * 0.5f};
    addSprite(this,
              {.picture = "Ear_Screen_onlyface_hospital_bg.png", .at = centre, .scaleX = scaleX, .scaleY = scaleY});
    nextButton = addNextButton();
    backButton = addBackButton();

    buildFace();
    buildTools();

    // Built after the face and the tools so that it darkens them, and before the two panels so
    // that they stay bright on top. At opacity 200 the face still shows through faintly. The hand
    // hint has its own high order and stays above all of these.
    darkBackdrop = addSprite(
        this, {.picture = "BlackScreen.png", .at = centre, .scaleX = scaleX, .scaleY = scaleY, .opacity = 200});
    buildEarInside();
    buildWirePanel();

    // The panels are built in full here and only hidden, so opening one later needs no building.
    // BallMoved relies on this visibility to ignore moves while the maze is closed.
    earInside->setVisible(false);
    wirePanel->setVisible(false);
    darkBackdrop->setVisible(false);

    // The steps start only now, when the build functions above have filled the sprite members.
    setStep(Step::Holders);
    Load_Tools_Call();

    // The back key leads to the same screen as the back button in TouchOnSprite.
    registerBackKey(&SceneManager::OnBasic_Hospital_Screen, true);
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
    return true;
}

void EarScreen::buildFace() {
    const float min = minScale;
    // An invisible holder: its opacity is 0 and the visible face is added to it as a child further
    // down. Ears, expressions and drag zones all hang on it, so their places are in its space and
    // move and scale with it.
    facePlate = addSprite(this, {.picture = "Ear_Screen_girl_face.png", .at = GetPositionMinCompress(kFacePlateC),
                                 .scaleX = min, .scaleY = min, .name = "facePlate", .opacity = 0});
    // The face cover is drawn over the eye whites and the pupils.
    static constexpr SpriteDef kFace[] = {
        {.picture = "Ear_Screen_girl_body.png", .at = kBody},
        {.picture = "Ear_Screen_girl_face_eye_white_1.png", .at = kFaceCentre},
        {.picture = "Ear_Screen_girl_face_eye.png", .at = kLeftPupil},
        {.picture = "Ear_Screen_girl_face_eye.png", .at = kRightPupil},
        {.picture = "Ear_Screen_girl_face.png", .at = kFaceCentre},
        {.picture = "Ear_Screen_closeeye2.png", .at = kFaceCentre},
    };
    for (const SpriteDef& row : kFace) addSprite(facePlate, row);
    // This sprite shows more than the brows: the expressions swap its picture for one with shut
    // eyes. It therefore has to lie above the pupils and the face cover.
    browSprite = addSprite(facePlate, {.picture = "Ear_Screen_eyebrow.png", .at = kFaceCentre});
    // Tag 1 is the first state of the expression chain that Load_Expression_Eye_Lip steps through.
    lipSprite = addSprite(facePlate, {.picture = "Ear_Screen_sadlip.png", .at = kLip, .tag = 1});

    // The anchor is the middle of the edge next to the face, so the ear grows outwards when it is
    // scaled up: its right edge stays at x = 116 in the plate. The right ear mirrors this with
    // anchor x 0 and a flipped picture.
    leftEar = addSprite(facePlate, {.picture = "Ear_Screen_big_ear_left.png", .at = kLeftEarSmall, .scaleX = kSmallEar,
                                    .scaleY = kSmallEar, .anchor = {1, 0.5f}, .tag = 1, .name = "leftEar"});
    redness = addSprite(leftEar, {.picture = "Ear_Screen_redish.png", .at = kRedness});
    earLine = addSprite(leftEar, {.picture = "Ear_Screen_JointLine_Samll.png", .at = kEarLine, .scaleX = 0.9f,
                                  .scaleY = 0.9f});
    leftDirt2 = addSprite(leftEar, {.picture = "Ear_Screen_dirt_2.png", .at = kLeftDirt2, .flipX = true});
    leftDirt1 = addSprite(leftEar, {.picture = "Ear_Screen_dirt_1.png", .at = kLeftDirt1, .scaleX = 0.7f,
                                    .scaleY = 0.7f, .flipX = true});
    // Present from the start but fully transparent; raising the opacity is enough to show it.
    leftWater = addSprite(leftEar, {.picture = "Ear_Screen_earwater.png", .at = kLeftWater, .flipX = true,
                                    .opacity = 0});
    addSprite(leftEar, {.picture = "Ear_Screen_big_ear_left_UppertPart.png", .at = kEarRim});

    // The right ear's dirt waits at scale 0 for the first zoom.
    rightEar = addSprite(facePlate, {.picture = "Ear_Screen_big_ear_left.png", .at = kRightEarSmall,
                                     .scaleX = kSmallEar, .scaleY = kSmallEar, .anchor = {0, 0.5f}, .flipX = true,
                                     .tag = 1, .name = "rightEar"});
    earGerm5 = addSprite(rightEar, {.picture = "Mouth_Screen_germs_5_01.png", .at = kEarGerm5});
    earGerm2 = addSprite(rightEar, {.picture = "Mouth_Screen_germs_2_01.png", .at = kEarGerm2, .scaleX = 0.85f,
                                    .scaleY = 0.85f});
    rightDirt2 = addSprite(rightEar, {.picture = "Ear_Screen_dirt_2.png", .at = kRightDirt2, .scaleX = 0,
                                      .scaleY = 0, .opacity = 254});
    rightDirt1 = addSprite(rightEar, {.picture = "Ear_Screen_dirt_1.png", .at = kRightDirt1, .scaleX = 0,
                                      .scaleY = 0, .opacity = 254});
    earWax = addSprite(rightEar, {.picture = "Ear_Screen_dirt_3_1.png", .at = kEarWax, .scaleX = 0.8f,
                                  .scaleY = 0.8f, .opacity = 170});
    rightWater = addSprite(rightEar, {.picture = "Ear_Screen_earwater.png", .at = kRightWater, .opacity = 0});
    addSprite(rightEar, {.picture = "Ear_Screen_big_ear_left_UppertPart.png", .at = kEarRim, .flipX = true});

    // The two loops differ in length, so the germs do not move in step: 3 x 0.45 + 0.25 = 1.6 s
    // here against 3 x 0.56 + 0.45 = 2.13 s for the other.
    earGerm5->runAction(RepeatForever::create(Sequence::create({germ5Frames(), DelayTime::create(0.25)})));
    earGerm2->runAction(RepeatForever::create(Sequence::create({germ2Frames(), DelayTime::create(0.45)})));
    // Pain first, then calm, then the blink.
    runAction(Sequence::create({DelayTime::create(0.6), CallFunc::create([this] { Pain_Expression_Eye_Lip(); }),
                                DelayTime::create(2.0), CallFunc::create([this] { Load_Expression_Eye_Lip(); })}));
}

// Builds the tools out of view to the right, each with its moving parts as children, so that
// sliding or dragging a tool carries its light, spray or drops along. The looping actions at the
// end start at once, even though their sprites are still hidden.
void EarScreen::buildTools() {
    auto C = [this](Vec2 p) { return GetPositionMinCompress(p); };
    const float min = minScale, holder = kHolderScale * minScale;
    handHint = addSprite(this, {.picture = "Hand1_1.png", .at = C(kHandParkedC), .z = kTopZ, .scaleX = min,
                                .scaleY = min, .name = "handHint"});
    holderA = addSprite(this, {.picture = "Ear_Screen_tool1.png", .at = C(kHolderAOffC), .scaleX = holder,
                               .scaleY = holder, .flipX = true});
    holderB = addSprite(this, {.picture = "Ear_Screen_tool1.png", .at = C(kHolderBOffC), .scaleX = holder,
                               .scaleY = holder, .flipX = true});
    holderB->setRotation(-70);

    laser = addSprite(this, {.picture = "Ear_Screen_lasere_tool_1.png", .at = C(kToolOffC), .scaleX = min,
                             .scaleY = min});
    // The hidden flag is what keeps the light dark: the flashing loop started below raises the
    // opacity every second, whatever is set here.
    laserLight = addSprite(laser, {.picture = "Ear_Screen_lasere_tool_light1.png", .at = kLaserLight, .tag = kOff,
                                   .hidden = true, .opacity = 0});
    // The same picture as the tool, added after the light, so the light seems to come out from
    // behind it. The sprayer's cover does the same for the spray.
    laserOverlay = addSprite(laser, {.picture = "Ear_Screen_lasere_tool_1.png", .at = kLaserOverlay});
    sprayer = addSprite(this, {.picture = "Ear_Screen_tool4.png", .at = C(kToolOffC), .scaleX = min, .scaleY = min});
    spray = addSprite(sprayer, {.picture = "Ear_Screen_Water_1.png", .at = kSpray, .tag = kOff, .hidden = true});
    sprayerCover = addSprite(sprayer, {.picture = "Ear_Screen_tool4.png", .at = kSprayerCover});
    viewer = addSprite(this, {.picture = "Ear_Screen_tool2.png", .at = C(kToolOffC), .scaleX = min, .scaleY = min});
    dropBottle = addSprite(this, {.picture = "Ear_Screen_tool3.png", .at = C(kToolOffC), .scaleX = min,
                                  .scaleY = min});
    // One definition serves both drops, so they start alike. The anchor is the top edge, which
    // lets a drop grow downwards from the bottle while its top stays in place.
    static constexpr SpriteDef kDrop{.picture = "Ear_Screen_drop.png", .at = kDropStart, .scaleX = kDropScale,
                                     .scaleY = kDropScale, .anchor = {0.5f, 1}, .hidden = true};
    drop1 = addSprite(dropBottle, kDrop);
    drop2 = addSprite(dropBottle, kDrop);

    // The invisible zones of the tool drags, coloured black.
    targetZone = addSprite(facePlate, {.picture = "Ear_Screen_girl_face_eye.png", .at = kTargetRightEar,
                                       .scaleX = 2.5f, .scaleY = 4, .name = "targetZone", .opacity = 0});
    // A child of the plate like targetZone, so the bounding boxes of both are in one space and can
    // be compared directly.
    toolZone = addSprite(facePlate, {.picture = "Ear_Screen_girl_face_eye.png", .at = kToolZoneParked,
                                     .name = "toolZone", .opacity = 0});
    for (Sprite* zone : {targetZone, toolZone}) zone->setColor({0, 0, 0});

    laserLight->runAction(RepeatForever::create(Animate::create(
        {"Ear_Screen_lasere_tool_light1.png", "Ear_Screen_lasere_tool_light2.png", "Ear_Screen_lasere_tool_light3.png"},
        0.1)));
    // Runs alongside the picture loop above and touches only the opacity: about 0.5 s lit, then
    // 0.5 s dark.
    laserLight->runAction(RepeatForever::create(Sequence::create(
        {FadeIn::create(0.01), DelayTime::create(0.5), FadeOut::create(0.01), DelayTime::create(0.5)})));
    spray->runAction(sprayFrames());
}

// Back is tested first and one press leaves for one screen at most; a press elsewhere does nothing
// here.
void EarScreen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnBasic_Hospital_Screen, "MenuOpen.mp3", true);
    } else if (isPressed(nextButton)) {
        leaveFor(&SceneManager::OnMouthScreen, "MenuOpen.mp3", false);
    }
}

// --- The face ---------------------------------------------------------------------
// The lip's tag is the expression's state; each call-function step runs after
// the tag has moved on.

void EarScreen::Load_Expression_Eye_Lip() {
    // Each call moves the tag on by one and books the next call. With the start in buildFace: pain
    // at 0.6 s with tag 1, eyes pressed shut at 2.6 s (tag 2), calm at 4.2 s (tag 3), and blinking
    // from 5.8 s (tag 4).
    switch (lipSprite->getTag()) {
    case 1:
        // The tag has to change before the action runs, since Pain_Expression_Eye_Lip picks the
        // face by it: with 1 it would show the open eyes again.
        lipSprite->setTag(2);
        // The chain runs on the screen, not on the lip or the brow, because
        // Normal_Expression_Eye_Lip stops all actions of those two and would cut it off.
        runAction(Sequence::create({CallFunc::create([this] { Pain_Expression_Eye_Lip(); }), DelayTime::create(1.6),
                                    CallFunc::create([this] { Load_Expression_Eye_Lip(); })}));
        break;
    case 2:
        lipSprite->setTag(3);
        runAction(Sequence::create({CallFunc::create([this] { Normal_Expression_Eye_Lip(); }), DelayTime::create(1.6),
                                    CallFunc::create([this] { Load_Expression_Eye_Lip(); })}));
        break;
    case 3:
        // The last state books no further call, so the chain ends here and the blink loop carries
        // on alone.
        lipSprite->setTag(4);
        runAction(CallFunc::create([this] { Normal_Expression_Eye_Lip(); }));
        break;
    // With tag 4 a further call changes nothing. To play the chain again the tag must first go
    // back to 1.
    default:
        break;
    }
}

void EarScreen::Pain_Expression_Eye_Lip() {
    switch (lipSprite->getTag()) {
    // Reached only by a direct call while the tag is still 1, like the one in buildFace;
    // Load_Expression_Eye_Lip has already moved to 2 when it calls.
    case 1:
        lipSprite->setTexture("Ear_Screen_sadlip.png");
        browSprite->setTexture("Ear_Screen_eyebrow.png");
        break;
    case 2:  // eyes pressed shut
        lipSprite->setTexture("Ear_Screen_sadlip2.png");
        browSprite->setTexture("Ear_Screen_closeeye.png");
        break;
    default:
        break;
    }
}

// Handles only tags 3 and 4; with an earlier tag the face stays as it is.
void EarScreen::Normal_Expression_Eye_Lip() {
    switch (lipSprite->getTag()) {
    case 3:
        lipSprite->stopAllActions();
        // A blink loop left from an earlier run would otherwise go on changing the brow's picture
        // after it is set below.
        browSprite->stopAllActions();
        lipSprite->setTexture("Ear_Screen_sadlip.png");
        browSprite->setTexture("Ear_Screen_eyebrow.png");
        break;
    case 4:  // a blink every 2 s, until the screen goes
        browSprite->stopAllActions();
        // Four frames of 0.5 s, three with open eyes and one with shut eyes, so the eyes are
        // closed for the last 0.5 s of every 2 s. Stopping the old loop first keeps two blinks
        // from running at once.
        browSprite->runAction(RepeatForever::create(Animate::create(
            {"Ear_Screen_eyebrow.png", "Ear_Screen_eyebrow.png", "Ear_Screen_eyebrow.png", "Ear_Screen_closeeye.png"},
            0.5)));
        break;
    default:
        break;
    }
}
