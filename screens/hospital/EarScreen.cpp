#include "screens/hospital/EarScreen.h"

#include <algorithm>
#include <string>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: design points placed by C (compressed) unless said; places in a
// parent's own space are bare.
constexpr Vec2 kFacePlateC{568, 275};
constexpr Vec2 kFaceCentre{297, 267};
constexpr Vec2 kBody{297, 260};
constexpr Vec2 kLeftPupil{215, 186}, kRightPupil{370, 186};
constexpr Vec2 kLip{304, 107};

constexpr float kSmallEar = 0.158f;
constexpr Vec2 kLeftEarSmall{116, 174}, kLeftEarZoomed{141, 237};
constexpr Vec2 kRightEarSmall{478, 174}, kRightEarZoomed{450, 237};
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

constexpr float kHolderScale = 0.6f;
constexpr Vec2 kHolderAOffC{1500, 110}, kHolderBOffC{1500, 220};
constexpr Vec2 kHolderAInC{995, 110}, kHolderBInC{1005, 220};
constexpr Vec2 kHolderAAsideC{830, 110}, kHolderBAsideC{845, 245};
constexpr Vec2 kHolderARightZoomC{995, 5}, kHolderBRightZoomC{1060, 470};
constexpr Vec2 kHolderAGoneC{1500, 110}, kHolderBGoneC{1500, 245};
constexpr Vec2 kHolderALeftStartC{-200, 90}, kHolderBLeftStartC{-200, 260};
constexpr Vec2 kHolderALeftInC{115, 90}, kHolderBLeftInC{95, 260};
constexpr Vec2 kHolderALeftAsideC{310, 108}, kHolderBLeftAsideC{285, 240};
constexpr Vec2 kHolderALeftZoomC{120, 45}, kHolderBLeftZoomC{60, 450};
constexpr Vec2 kHolderAEndC{-310, 108}, kHolderBEndC{-310, 240};

constexpr Vec2 kToolOffC{1500, 220};
constexpr Vec2 kLaserLight{-40, 520}, kLaserOverlay{108, 274};
constexpr Vec2 kSpray{-50, 608}, kSprayerCover{87, 333};
constexpr Vec2 kDropStart{193, 15}, kDropEnd{193, -35};
constexpr float kDropScale = 0.1f;

constexpr Vec2 kToolFromLeftC{-220, 108}, kToolInLeftC{220, 108};
constexpr Vec2 kSprayerFromRightC{1520, 108}, kSprayerInRightC{965, 108};
constexpr Vec2 kBottleFromRightC{1520, 150}, kBottleInRightC{965, 150};
constexpr Vec2 kBottleOverEarC{160, 420}, kBottleGoneC{-220, 420};
constexpr Vec2 kViewerParkedC{1500, 15000};
constexpr double kSlide = 0.65;

// The invisible target, in the face plate's space, moved to each task.
constexpr Vec2 kTargetRightEar{575, 230}, kTargetLeftEar{10, 255};
constexpr Vec2 kTargetLeftEarTap{70, 165}, kTargetDrops{-27, 275};
constexpr Vec2 kToolZoneParked{21702, 274};

// Hints.
constexpr Vec2 kHintRightEarC{1000, 205}, kHintLeftEarC{270, 205};
constexpr Vec2 kHintOffset{60, 40};
constexpr Vec2 kBallHintC{1000, 205}, kBallHintLeftC{600, 205}, kBallHintDownC{600, 40};
constexpr Vec2 kSwipeFromC{380, 140}, kSwipeToC{440, 140};
constexpr Vec2 kWireHintFromC{375, 400}, kWireHintToC{495, 400};

constexpr Vec2 kRightEarBurstC{870, 255}, kLeftEarBurstC{300, 255};

// Ear inside, in the panel's space.
constexpr Vec2 kPanelC{568, 265}, kPanelShakeC{598, 265};
constexpr Vec2 kSkip{920, 495}, kPanelArrow{496, 265};
constexpr Vec2 kBallHome{775, 255}, kProbeHome{788, 255}, kProbeParked{78878, 255};
constexpr Vec2 kPanelGerm5{355, 468}, kPanelGerm2{412, 435};
constexpr Vec2 kPathZones[6] = {{302, 450}, {188, 263}, {307, 85}, {423, 168}, {602, 257}, {740, 257}};
constexpr float kBallLift = 30;  // the ball rolls this far above the finger

// Wire panel, in its own space.
struct WireLayout {
    const char* picture;
    const char* arrow;
    const char* finished;
    Vec2 at, arrowAt;
    int markerCount;
    Vec2 markers[4];
    Vec2 burstC, liftedBurstC;
};
constexpr WireLayout kWireLayout[4] = {
    {"Ear_Screen_wire_1.png", "Ear_Screen_wire_1_arrow.png", "Ear_Screen_wire_1_fullwire.png", {414, 271},
     {315, 341}, 4, {{202, 427}, {332, 427}, {332, 253}, {427, 254}}, {590, 267}, {478, 360}},
    {"Ear_Screen_wire_2.png", "Ear_Screen_wire_2_arrow.png", "Ear_Screen_wire_2_fullwire.png", {411, 255},
     {482, 268}, 4, {{327, 153}, {456, 153}, {458, 381}, {637, 382}}, {606, 318}, {606, 318}},
    {"Ear_Screen_wire_3.png", "Ear_Screen_wire_3_arrow.png", "Ear_Screen_wire_3_full.png", {411, 265},
     {332, 342}, 4, {{198, 245}, {320, 244}, {320, 438}, {466, 437}}, {485, 355}, {485, 355}},
    {"Ear_Screen_wire_4.png", "Ear_Screen_wire_4_arrow.png", "Ear_Screen_wire_4_full.png", {411, 265},
     {370, 98}, 2, {{168, 98}, {572, 98}}, {535, 115}, {535, 115}},
};
constexpr const char* kMarker = "Ear_Screen_indication_arrow_green.png";
constexpr float kLineRadius = 4, kMarkerLift = 3;

constexpr const char* kSelect = "10 - tools selcet.mp3";
constexpr const char* kCrying = "Baby_Crying_Heavy_1_1.mp3";
constexpr const char* kBurst = "bl_MackUp.plist";

// Tags.
constexpr int kOff = 1, kOn = 2;              // laser light, spray
constexpr int kResting = 1, kRolling = 2;     // ball
constexpr int kReachable = 1, kWaiting = 2;   // panel germs
constexpr int kStrokeStart = 1, kMarkerOther = 2;

// --- Idle animations -------------------------------------------------------------

ActionPtr germ5Frames() {
    return Animate::create({"Mouth_Screen_germs_5_02.png", "Mouth_Screen_germs_5_03.png", "Mouth_Screen_germs_5_01.png"},
                           0.45);
}
ActionPtr germ2Frames() {
    return Animate::create({"Mouth_Screen_germs_2_02.png", "Mouth_Screen_germs_2_03.png", "Mouth_Screen_germs_2_01.png"},
                           0.56);
}
ActionPtr sprayFrames() {
    return RepeatForever::create(
        Animate::create({"Ear_Screen_Water_2.png", "Ear_Screen_Water_3.png", "Ear_Screen_Water_1.png"}, 0.1));
}

// Opacity after a change, kept within 0..255: a cleaned ear stays clean.
uint8_t opacityPlus(const Node* node, int change) {
    return uint8_t(std::clamp(int(node->getOpacity()) + change, 0, 255));
}

// The ear water swells and settles to a new shade.
void waterReacts(Sprite* water, double settle, uint8_t shade) {
    water->stopAllActions();
    water->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(2.0, 0.9f, 1.0f), ScaleTo::create(2.0, 1.0f, 1.0f)})));
    water->runAction(Sequence::create({FadeTo::create(0.75, 230), FadeTo::create(settle, shade)}));
}

}  // namespace

RefPtr<Scene> EarScreen::createScene() { return SceneLayer::createSceneWith<EarScreen>("EarScreen"); }

// --- Set-up ---------------------------------------------------------------------
// Each row is one sprite of the layout, in the order it is built, which is also
// the drawing order among siblings of equal order.

bool EarScreen::init() {
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();

    const Vec2 centre{winSize.width * 0.5f, winSize.height * 0.5f};
    addSprite(this, {.picture = "Ear_Screen_onlyface_hospital_bg.png", .at = centre, .scaleX = scaleX, .scaleY = scaleY});
    nextButton = addNextButton();
    backButton = addBackButton();

    buildFace();
    buildTools();

    darkBackdrop = addSprite(
        this, {.picture = "BlackScreen.png", .at = centre, .scaleX = scaleX, .scaleY = scaleY, .opacity = 200});
    buildEarInside();
    buildWirePanel();

    earInside->setVisible(false);
    wirePanel->setVisible(false);
    darkBackdrop->setVisible(false);

    setStep(Step::Holders);
    Load_Tools_Call();

    registerBackKey(&SceneManager::OnBasic_Hospital_Screen, true);
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
    return true;
}

void EarScreen::buildFace() {
    const float min = minScale;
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
    browSprite = addSprite(facePlate, {.picture = "Ear_Screen_eyebrow.png", .at = kFaceCentre});
    lipSprite = addSprite(facePlate, {.picture = "Ear_Screen_sadlip.png", .at = kLip, .tag = 1});

    leftEar = addSprite(facePlate, {.picture = "Ear_Screen_big_ear_left.png", .at = kLeftEarSmall, .scaleX = kSmallEar,
                                    .scaleY = kSmallEar, .anchor = {1, 0.5f}, .tag = 1, .name = "leftEar"});
    redness = addSprite(leftEar, {.picture = "Ear_Screen_redish.png", .at = kRedness});
    earLine = addSprite(leftEar, {.picture = "Ear_Screen_JointLine_Samll.png", .at = kEarLine, .scaleX = 0.9f,
                                  .scaleY = 0.9f});
    leftDirt2 = addSprite(leftEar, {.picture = "Ear_Screen_dirt_2.png", .at = kLeftDirt2, .flipX = true});
    leftDirt1 = addSprite(leftEar, {.picture = "Ear_Screen_dirt_1.png", .at = kLeftDirt1, .scaleX = 0.7f,
                                    .scaleY = 0.7f, .flipX = true});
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

    earGerm5->runAction(RepeatForever::create(Sequence::create({germ5Frames(), DelayTime::create(0.25)})));
    earGerm2->runAction(RepeatForever::create(Sequence::create({germ2Frames(), DelayTime::create(0.45)})));
    // Pain first, then calm, then the blink.
    runAction(Sequence::create({DelayTime::create(0.6), CallFunc::create([this] { Pain_Expression_Eye_Lip(); }),
                                DelayTime::create(2.0), CallFunc::create([this] { Load_Expression_Eye_Lip(); })}));
}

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
    laserLight = addSprite(laser, {.picture = "Ear_Screen_lasere_tool_light1.png", .at = kLaserLight, .tag = kOff,
                                   .hidden = true, .opacity = 0});
    laserOverlay = addSprite(laser, {.picture = "Ear_Screen_lasere_tool_1.png", .at = kLaserOverlay});
    sprayer = addSprite(this, {.picture = "Ear_Screen_tool4.png", .at = C(kToolOffC), .scaleX = min, .scaleY = min});
    spray = addSprite(sprayer, {.picture = "Ear_Screen_Water_1.png", .at = kSpray, .tag = kOff, .hidden = true});
    sprayerCover = addSprite(sprayer, {.picture = "Ear_Screen_tool4.png", .at = kSprayerCover});
    viewer = addSprite(this, {.picture = "Ear_Screen_tool2.png", .at = C(kToolOffC), .scaleX = min, .scaleY = min});
    dropBottle = addSprite(this, {.picture = "Ear_Screen_tool3.png", .at = C(kToolOffC), .scaleX = min,
                                  .scaleY = min});
    static constexpr SpriteDef kDrop{.picture = "Ear_Screen_drop.png", .at = kDropStart, .scaleX = kDropScale,
                                     .scaleY = kDropScale, .anchor = {0.5f, 1}, .hidden = true};
    drop1 = addSprite(dropBottle, kDrop);
    drop2 = addSprite(dropBottle, kDrop);

    // The invisible zones of the tool drags, coloured black.
    targetZone = addSprite(facePlate, {.picture = "Ear_Screen_girl_face_eye.png", .at = kTargetRightEar,
                                       .scaleX = 2.5f, .scaleY = 4, .name = "targetZone", .opacity = 0});
    toolZone = addSprite(facePlate, {.picture = "Ear_Screen_girl_face_eye.png", .at = kToolZoneParked,
                                     .name = "toolZone", .opacity = 0});
    for (Sprite* zone : {targetZone, toolZone}) zone->setColor({0, 0, 0});

    laserLight->runAction(RepeatForever::create(Animate::create(
        {"Ear_Screen_lasere_tool_light1.png", "Ear_Screen_lasere_tool_light2.png", "Ear_Screen_lasere_tool_light3.png"},
        0.1)));
    laserLight->runAction(RepeatForever::create(Sequence::create(
        {FadeIn::create(0.01), DelayTime::create(0.5), FadeOut::create(0.01), DelayTime::create(0.5)})));
    spray->runAction(sprayFrames());
}

void EarScreen::buildEarInside() {
    earInside = addSprite(this, {.picture = "Ear_Screen_earprocess1.png", .at = GetPositionMinCompress(kPanelC),
                                 .scaleX = minScale, .scaleY = minScale, .name = "earInside"});
    skipButton = addSprite(earInside, {.picture = "Skip_button.png", .at = kSkip});
    Sprite* arrow = addSprite(earInside, {.picture = "Ear_Screen_earprocess1_arrow.png", .at = kPanelArrow,
                                          .opacity = 120});
    ball = addSprite(earInside, {.picture = "Ear_Screen_ball.png", .at = kBallHome, .z = 2, .scaleX = 0.825f,
                                 .scaleY = 0.825f, .tag = kResting, .name = "ball"});
    panelGerm5 = addSprite(earInside, {.picture = "Mouth_Screen_germs_5_01.png", .at = kPanelGerm5, .scaleX = 0.6f,
                                       .scaleY = 0.6f, .tag = kReachable});
    panelGerm2 = addSprite(earInside, {.picture = "Mouth_Screen_germs_2_01.png", .at = kPanelGerm2, .scaleX = 0.6f,
                                       .scaleY = 0.6f, .tag = kWaiting});
    ballProbe = addSprite(earInside, {.picture = "Ear_Screen_ball.png", .at = kBallHome, .scaleX = 0.7f,
                                      .scaleY = 0.7f, .name = "ballProbe", .opacity = 0});
    ballProbe->setColor({0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        const std::string picture = "Dummy_Line_" + std::to_string(i + 1) + ".png";
        pathZones[i] = addSprite(earInside, {.picture = picture.c_str(), .at = kPathZones[i], .opacity = 0});
    }
    pathIndex = -1;

    skipButton->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.0, 0.85f), ScaleTo::create(1.0, 1), ScaleTo::create(1.0, 0.85f), ScaleTo::create(1.0, 1),
         DelayTime::create(1.5)})));
    arrow->runAction(RepeatForever::create(
        Sequence::create({FadeTo::create(2.0, 70), DelayTime::create(0.25), FadeTo::create(2.0, 150)})));
    panelGerm5->runAction(RepeatForever::create(Sequence::create({germ5Frames(), DelayTime::create(0.25)})));
    panelGerm5->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.0, 0.6f, 0.5f), ScaleTo::create(1.0, 0.5f, 0.6f), ScaleTo::create(1.0, 0.6f)})));
    panelGerm2->runAction(RepeatForever::create(Sequence::create({germ2Frames(), DelayTime::create(0.25)})));
    panelGerm2->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(1.0, 0.5f, 0.6f), ScaleTo::create(1.0, 0.6f, 0.5f),
                          ScaleTo::create(1.0, 0.6f), DelayTime::create(0.25)})));
}

void EarScreen::buildWirePanel() {
    wirePanel = addSprite(this, {.picture = "Ear_Screen_2.png", .at = GetPositionMinCompress(kPanelC),
                                 .scaleX = minScale, .scaleY = minScale, .tag = 1, .name = "wirePanel"});
    for (int i = 0; i < kWires; ++i) {
        const WireLayout& w = kWireLayout[i];
        wires[i] = addSprite(wirePanel, {.picture = w.picture, .at = w.at});
        wireArrows[i] = addSprite(wirePanel, {.picture = w.arrow, .at = w.arrowAt, .hidden = true});
        for (int k = 0; k < w.markerCount; ++k)
            markers[i][k] = addSprite(wirePanel, {.picture = kMarker, .at = w.markers[k], .z = 2,
                                                  .tag = k == 0 ? kStrokeStart : kMarkerOther, .hidden = true});
    }

    lineColor = {1, 1, 1, 1};
    for (DrawNode*& layer : lineLayers) {
        layer = wirePanel->addChild(DrawNode::create(), 1);
        layer->setLineWidth(2);
        layer->clear();
    }
}

// --- The face ---------------------------------------------------------------------
// The lip's tag is the expression's state; each call-function step runs after
// the tag has moved on.

void EarScreen::Load_Expression_Eye_Lip() {
    switch (lipSprite->getTag()) {
    case 1:
        lipSprite->setTag(2);
        runAction(Sequence::create({CallFunc::create([this] { Pain_Expression_Eye_Lip(); }), DelayTime::create(1.6),
                                    CallFunc::create([this] { Load_Expression_Eye_Lip(); })}));
        break;
    case 2:
        lipSprite->setTag(3);
        runAction(Sequence::create({CallFunc::create([this] { Normal_Expression_Eye_Lip(); }), DelayTime::create(1.6),
                                    CallFunc::create([this] { Load_Expression_Eye_Lip(); })}));
        break;
    case 3:
        lipSprite->setTag(4);
        runAction(CallFunc::create([this] { Normal_Expression_Eye_Lip(); }));
        break;
    default:
        break;
    }
}

void EarScreen::Pain_Expression_Eye_Lip() {
    switch (lipSprite->getTag()) {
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

void EarScreen::Normal_Expression_Eye_Lip() {
    switch (lipSprite->getTag()) {
    case 3:
        lipSprite->stopAllActions();
        browSprite->stopAllActions();
        lipSprite->setTexture("Ear_Screen_sadlip.png");
        browSprite->setTexture("Ear_Screen_eyebrow.png");
        break;
    case 4:  // a blink every 2 s, until the screen goes
        browSprite->stopAllActions();
        browSprite->runAction(RepeatForever::create(Animate::create(
            {"Ear_Screen_eyebrow.png", "Ear_Screen_eyebrow.png", "Ear_Screen_eyebrow.png", "Ear_Screen_closeeye.png"},
            0.5)));
        break;
    default:
        break;
    }
}

// --- The step machine ------------------------------------------------------------

namespace {

using Step = EarScreen::Step;
using Tool = EarScreen::Tool;

// The five tool steps share one shape: the tool loader slides the tool in,
// its end calls the hint from the tool to the ear, a tap on the tool picks
// it up, and the drag that follows is the step's task.
struct ToolStep {
    Tool tool;
    Step loadedIn, ready, inUse;
    Vec2 fromC, toC;          // the slide in
    Vec2 hintToC;             // where the drag hint points
    bool showsFirst = false;  // it left hidden; shown as it slides in
};
constexpr ToolStep kToolSteps[] = {
    {Tool::Laser, Step::RightEarZoom, Step::LaserReady, Step::Laser, kToolFromLeftC, kToolInLeftC, kHintRightEarC},
    {Tool::Sprayer, Step::LaserOut, Step::SprayerReady, Step::SprayRightEar, kToolFromLeftC, kToolInLeftC,
     kHintRightEarC},
    {Tool::Viewer, Step::SprayerOut, Step::ViewerReady, Step::Viewer, kToolFromLeftC, kToolInLeftC, kHintRightEarC},
    {Tool::Sprayer, Step::LeftEarZoom, Step::LeftSprayerReady, Step::SprayLeftEar, kSprayerFromRightC,
     kSprayerInRightC, kHintLeftEarC, true},
    {Tool::DropBottle, Step::WiresClose, Step::DropsReady, Step::Drops, kBottleFromRightC, kBottleInRightC,
     kHintLeftEarC, true},
};

// The tool step whose `field` is the step; null when none is.
const ToolStep* toolStepWhere(Step ToolStep::*field, Step step) {
    for (const ToolStep& row : kToolSteps)
        if (row.*field == step) return &row;
    return nullptr;
}

}  // namespace

Sprite* EarScreen::toolSprite(Tool tool) const {
    switch (tool) {
    case Tool::Laser: return laser;
    case Tool::Sprayer: return sprayer;
    case Tool::Viewer: return viewer;
    case Tool::DropBottle: return dropBottle;
    }
    return nullptr;
}

void EarScreen::selectStep(Step step) {
    setStep(step);
    CallSound(kSelect);
}

void EarScreen::Load_Tools_Call() {
    if (stepIndex == Step::Holders) {  // the holders come in; the step stays
        holderA->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kHolderAInC)));
        holderB->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kHolderBInC)),
                                             CallFunc::create([this] { HandMoveCall(); })}));
    } else if (stepIndex == Step::DropsFall) {  // all done: the holders leave, a cheer, the next button
        setStep(Step::Done);
        const float holderScale = kHolderScale * minScale;
        holderA->runAction(Sequence::create(
            {Spawn::create({MoveTo::create(1.0, GetPositionMinCompress(kHolderALeftAsideC)),
                            ScaleTo::create(1.0, holderScale)}),
             MoveTo::create(1.0, GetPositionMinCompress(kHolderAEndC)), CallSoundAction("cheer_star.mp3")}));
        holderB->runAction(Sequence::create(
            {Spawn::create({MoveTo::create(1.0, GetPositionMinCompress(kHolderBLeftAsideC)),
                            ScaleTo::create(1.0, holderScale)}),
             MoveTo::create(1.0, GetPositionMinCompress(kHolderBEndC))}));
        leftEar->runAction(Spawn::create({MoveTo::create(1.0, kLeftEarSmall), ScaleTo::create(1.0, kSmallEar)}));
        nextButton->runAction(Sequence::create(
            {Show::create(), RepeatForever::create(Sequence::create(
                                 {ScaleTo::create(0.35, 0.85f * minScale), ScaleTo::create(0.35, minScale)}))}));
    } else if (const ToolStep* row = toolStepWhere(&ToolStep::loadedIn, stepIndex)) {
        // Back for the left ear the spray starts off; the drops aim lower.
        if (row->inUse == Step::SprayLeftEar) spray->setTag(kOff);
        if (row->inUse == Step::Drops) targetZone->setPosition(kTargetDrops);
        setStep(row->ready);
        Sprite* tool = toolSprite(row->tool);
        if (row->showsFirst) tool->setVisible(true);
        slideIn(tool, GetPositionMinCompress(row->fromC), GetPositionMinCompress(row->toC));
    }
}

void EarScreen::slideIn(Sprite* tool, Vec2 from, Vec2 to) {
    tool->setPosition(from);
    tool->runAction(Sequence::create({MoveTo::create(kSlide, to), CallFunc::create([this] { HandMoveCall(); })}));
}

void EarScreen::HandMoveCall() {
    switch (stepIndex) {
    case Step::Holders:
        holderTapHint();
        break;
    case Step::ZoomOut:
        setStep(Step::LeftHolders);
        holderTapHint();
        break;
    case Step::Maze: {  // along the passage, then down
        hint::stop(handHint);
        const Vec2 start = GetPositionMinCompress(kBallHintC);
        handHint->setPosition(start);
        handHint->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), MoveTo::create(0.95, GetPositionMinCompress(kBallHintLeftC)),
             MoveTo::create(0.65, GetPositionMinCompress(kBallHintDownC)), MoveTo::create(0.01, start)})));
        break;
    }
    case Step::LeftSprayerOut:  // the washed left ear: a swipe hint over it
        setStep(Step::LeftEarTap);
        targetZone->setPosition(kTargetLeftEarTap);
        hint::drag(handHint, GetPositionMinCompress(kSwipeFromC), GetPositionMinCompress(kSwipeToC), 0.6);
        break;
    default:
        if (const ToolStep* row = toolStepWhere(&ToolStep::ready, stepIndex))
            toolDragHint(toolSprite(row->tool), GetPositionMinCompress(row->hintToC));
        break;
    }
}

// The hand stands beside holder A and taps down on it.
void EarScreen::holderTapHint() {
    const Vec2 h = holderA->getPosition();
    hint::drag(handHint, h + kHintOffset, {h.x + kHintOffset.x, h.y}, 0.4);
}

void EarScreen::toolDragHint(Sprite* tool, Vec2 to) {
    hint::drag(handHint, tool->getPosition() + kHintOffset, to, 1.0);
}

// The zoom sequencer; the right ear's tag is its state.
void EarScreen::Ear_Big_Move_Animation() {
    const int tag = rightEar->getTag();
    if (tag < 1 || tag > 4) return;
    hint::stop(handHint);
    switch (tag) {
    case 1:  // the right ear comes close
        rightEar->setTag(2);
        holderA->runAction(Spawn::create(
            {MoveTo::create(1.0, GetPositionMinCompress(kHolderARightZoomC)), ScaleTo::create(1.0, minScale)}));
        holderB->runAction(Spawn::create(
            {MoveTo::create(1.0, GetPositionMinCompress(kHolderBRightZoomC)), ScaleTo::create(1.0, minScale)}));
        rightEar->runAction(
            Spawn::create({MoveTo::create(1.0, kRightEarZoomed), ScaleTo::create(1.0, 1), CallSoundAction(kCrying)}));
        rightDirt2->runAction(ScaleTo::create(1.0, 1));
        rightDirt1->runAction(ScaleTo::create(1.0, 0.7f));
        earWax->runAction(
            Sequence::create({ScaleTo::create(1.0, 1), CallFunc::create([this] { Load_Tools_Call(); })}));
        break;
    case 2: {  // and back; the holders leave to the right
        setStep(Step::ZoomOut);
        rightEar->setTag(3);
        const float holderScale = kHolderScale * minScale;
        holderA->runAction(Sequence::create(
            {Spawn::create(
                 {MoveTo::create(1.0, GetPositionMinCompress(kHolderAAsideC)), ScaleTo::create(1.0, holderScale)}),
             MoveTo::create(1.0, GetPositionMinCompress(kHolderAGoneC))}));
        holderB->runAction(Sequence::create(
            {Spawn::create(
                 {MoveTo::create(1.0, GetPositionMinCompress(kHolderBAsideC)), ScaleTo::create(1.0, holderScale)}),
             MoveTo::create(1.0, GetPositionMinCompress(kHolderBGoneC))}));
        rightEar->runAction(Spawn::create(
            {MoveTo::create(1.0, kRightEarSmall), ScaleTo::create(1.0, kSmallEar), CallSoundAction(kCrying)}));
        rightEar->runAction(Sequence::create(
            {DelayTime::create(2.0), CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
        break;
    }
    case 3:  // the holders come in from the left
        holderA->setPosition(GetPositionMinCompress(kHolderALeftStartC));
        holderA->setFlippedX(false);
        holderB->setPosition(GetPositionMinCompress(kHolderBLeftStartC));
        holderB->setFlippedX(false);
        holderB->setRotation(70);
        rightEar->setTag(4);
        holderA->runAction(MoveTo::create(1.0, GetPositionMinCompress(kHolderALeftInC)));
        holderB->runAction(Sequence::create({MoveTo::create(1.0, GetPositionMinCompress(kHolderBLeftInC)),
                                             CallFunc::create([this] { HandMoveCall(); })}));
        break;
    case 4:  // the left ear comes close
        targetZone->setPosition(kTargetLeftEar);
        setStep(Step::LeftEarZoom);
        rightEar->setTag(5);
        holderA->runAction(Spawn::create(
            {MoveTo::create(1.0, GetPositionMinCompress(kHolderALeftZoomC)), ScaleTo::create(1.0, minScale)}));
        holderB->runAction(Spawn::create(
            {MoveTo::create(1.0, GetPositionMinCompress(kHolderBLeftZoomC)), ScaleTo::create(1.0, minScale)}));
        leftEar->runAction(
            Spawn::create({MoveTo::create(1.0, kLeftEarZoomed), ScaleTo::create(1.0, 1), CallSoundAction(kCrying)}));
        leftDirt2->runAction(ScaleTo::create(1.0, 1));
        leftDirt1->runAction(
            Sequence::create({ScaleTo::create(1.0, 0.7f), CallFunc::create([this] { Load_Tools_Call(); })}));
        break;
    default:
        break;
    }
}

// --- Touches ---------------------------------------------------------------------

void EarScreen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 world = convertToWorldSpace(touchPoint);
    const Vec2 inPanel = earInside->convertToNodeSpace(world);
    const Vec2 inWires = wirePanel->convertToNodeSpace(world);
    const Vec2 inFace = facePlate->convertToNodeSpace(world);

    TouchOnSprite();
    TapInStep(inFace);
    if (earInside->isVisible())
        EarInsideBegan(inPanel);
    else if (wirePanel->isVisible())
        WireBegan(inWires);
}

void EarScreen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnBasic_Hospital_Screen, "MenuOpen.mp3", true);
    } else if (isPressed(nextButton)) {
        leaveFor(&SceneManager::OnMouthScreen, "MenuOpen.mp3", false);
    }
}

// The taps that pick a tool up or start a task; each counts in its step only.
void EarScreen::TapInStep(Vec2 inFace) {
    switch (stepIndex) {
    case Step::Holders:
        if (isPressed(holderA) || isPressed(holderB)) {
            hint::stop(handHint);
            setStep(Step::RightEarZoom);
            holderA->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kHolderAAsideC)));
            holderB->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kHolderBAsideC)),
                                                 CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
        }
        break;
    case Step::LeftHolders:  // the step stays until the zoom sets the next
        if (isPressed(holderA) || isPressed(holderB)) {
            hint::stop(handHint);
            holderA->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kHolderALeftAsideC)));
            holderB->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kHolderBLeftAsideC)),
                                                 CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
        }
        break;
    case Step::LeftSprayerOut:  // caught during its exit: washing once more
        if (isPressed(sprayer)) selectStep(Step::SprayLeftEar);
        break;
    case Step::LeftEarTap:
        if (targetZone->getBoundingBox().containsPoint(inFace)) {
            hint::stop(handHint);
            selectStep(Step::Wires);
            darkBackdrop->setVisible(true);
            wirePanel->setVisible(true);
            Next_Line_Joint_Process();
            hint::drag(handHint, GetPositionMinCompress(kWireHintFromC), GetPositionMinCompress(kWireHintToC), 0.6);
        }
        break;
    default:
        if (const ToolStep* row = toolStepWhere(&ToolStep::ready, stepIndex); row && isPressed(toolSprite(row->tool)))
            PickUpTool(row->inUse);
        break;
    }
}

// The hint keeps running until the tool first reaches its target.
void EarScreen::PickUpTool(Step inUse) {
    if (inUse == Step::SprayLeftEar) {  // the spray starts afresh
        spray->stopAllActions();
        spray->runAction(sprayFrames());
        spray->setOpacity(255);
        spray->setTag(kOff);
    }
    selectStep(inUse);
    if (inUse == Step::Laser) {
        laserOverlay->runAction(RepeatForever::create(Animate::create(
            {"Ear_Screen_lasere_tool_2.png", "Ear_Screen_lasere_tool_3.png", "Ear_Screen_lasere_tool_1.png"}, 0.15)));
        laserOverlay->runAction(
            RepeatForever::create(Sequence::create({CallSoundAction("Laser_Sound.wav"), DelayTime::create(1.65)})));
    }
}

void EarScreen::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 p;
    if (!firstTouch(touches, p)) return;
    const Vec2 world = convertToWorldSpace(p);
    const Vec2 inPanel = earInside->convertToNodeSpace(world);
    const Vec2 inWires = wirePanel->convertToNodeSpace(world);
    const Vec2 inFace = facePlate->convertToNodeSpace(world);

    switch (stepIndex) {
    case Step::Laser: LaserOnWax(p, inFace); break;
    case Step::SprayRightEar:
    case Step::SprayLeftEar: SprayOnEar(p, inFace); break;
    case Step::Viewer: ViewerOnEar(p, inFace); break;
    case Step::Drops: DropsOnEar(p, inFace); break;
    case Step::Maze: BallMoved(inPanel); break;
    default: WireMoved(inWires); break;
    }
}

void EarScreen::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 p;
    if (!firstTouch(touches, p)) return;
    const Vec2 inWires = wirePanel->convertToNodeSpace(convertToWorldSpace(p));
    if (earInside->isVisible() && ball->getTag() == kRolling)
        BallLetGo();
    else if (wirePanel->isVisible())
        WireEnded(inWires);
}

// --- Tool drags --------------------------------------------------------------------

bool EarScreen::ToolOnTarget() const {
    return targetZone->getBoundingBox().intersectsRect(toolZone->getBoundingBox());
}

void EarScreen::LaserOnWax(Vec2 p, Vec2 inFace) {
    laser->setPosition(p.x - 80, p.y - 150 * minScale);
    toolZone->setPosition(inFace.x - 205, inFace.y + 55);
    if (!ToolOnTarget()) {
        if (laserLight->getTag() == kOn) {
            laserLight->setTag(kOff);
            laserLight->setVisible(false);
        }
        return;
    }
    if (laserLight->getTag() == kOff) {
        laserLight->setTag(kOn);
        laserLight->setVisible(true);
    }
    hint::stop(handHint);
    earWax->setOpacity(opacityPlus(earWax, -2));

    if (earWax->getOpacity() < 20) {  // burnt away
        setStep(Step::LaserOut);
        earWax->setOpacity(0);
        RandomSound();
        CallPartical(GetPositionMinCompress(kRightEarBurstC), kBurst);
        laserOverlay->stopAllActions();
        laser->stopAllActions();
        laserLight->stopAllActions();
        laserLight->setOpacity(0);
        laserLight->setVisible(false);
        const Vec2 at = laser->getPosition();
        laser->runAction(Sequence::create({MoveTo::create(kSlide, {at.x + 500, at.y}), Hide::create(),
                                           CallFunc::create([this] { Load_Tools_Call(); })}));
    }

    // The wax shrinks five times on its way out.
    static constexpr struct {
        uint8_t opacity;
        float factor;
    } kShrinks[] = {{150, 0.8f}, {126, 0.7f}, {100, 0.6f}, {76, 0.5f}, {52, 0.4f}};
    for (const auto& s : kShrinks)
        if (earWax->getOpacity() == s.opacity) earWax->runAction(ScaleTo::create(0.55, earWax->getScale() * s.factor));
}

void EarScreen::SprayOnEar(Vec2 p, Vec2 inFace) {
    const bool right = stepIndex == Step::SprayRightEar;
    Sprite* dirt1 = right ? rightDirt1 : leftDirt1;
    Sprite* dirt2 = right ? rightDirt2 : leftDirt2;
    Sprite* water = right ? rightWater : leftWater;

    sprayer->setPosition(p.x - 40, p.y - 150 * minScale);
    toolZone->setPosition(inFace.x - 200, inFace.y + 125);
    if (!ToolOnTarget()) {
        if (spray->getTag() == kOn) {
            sprayer->stopAllActions();  // the shower sound
            spray->setTag(kOff);
            spray->setVisible(false);
        }
        return;
    }
    if (spray->getTag() == kOff) {
        sprayer->runAction(
            RepeatForever::create(Sequence::create({CallSoundAction("shower.mp3"), DelayTime::create(0.9)})));
        spray->setTag(kOn);
        spray->setVisible(true);
    }
    hint::stop(handHint);
    dirt2->setOpacity(opacityPlus(dirt2, -2));
    dirt1->setOpacity(opacityPlus(dirt1, -2));

    if (dirt1->getOpacity() < 40) {  // washed
        setStep(right ? Step::SprayerOut : Step::LeftSprayerOut);
        dirt1->setOpacity(0);
        dirt2->setOpacity(0);
        water->stopAllActions();
        water->setOpacity(0);
        RandomSound();
        CallPartical(GetPositionMinCompress(right ? kRightEarBurstC : kLeftEarBurstC), kBurst);
        sprayerCover->stopAllActions();
        sprayer->stopAllActions();
        spray->stopAllActions();
        spray->setOpacity(0);
        spray->setVisible(false);
        const Vec2 at = sprayer->getPosition();
        const Vec2 gone = right ? Vec2{at.x + 500, at.y} : Vec2{-300 * minScale, at.y};
        sprayer->runAction(Sequence::create({MoveTo::create(kSlide, gone), Hide::create(), CallFunc::create([this, right] {
                                                 if (right)
                                                     Load_Tools_Call();
                                                 else
                                                     HandMoveCall();
                                             })}));
    }

    // The water in the ear swells and clears at three points of the washing.
    struct Reaction {
        uint8_t at;
        double settle;
        uint8_t shade;
    };
    static constexpr Reaction kRight[] = {{240, 3.5, 180}, {200, 3.5, 150}, {186, 5.0, 160}};
    static constexpr Reaction kLeft[] = {{243, 3.5, 180}, {203, 3.5, 150}, {183, 5.0, 160}};
    for (const Reaction& r : right ? kRight : kLeft)
        if (dirt1->getOpacity() == r.at) waterReacts(water, r.settle, r.shade);
}

void EarScreen::ViewerOnEar(Vec2 p, Vec2 inFace) {
    viewer->setPosition(p.x - 25, p.y + 55 * minScale);
    toolZone->setPosition(inFace.x - 110, inFace.y + 165);
    if (!ToolOnTarget()) return;
    setStep(Step::Maze);
    earInside->setVisible(true);
    darkBackdrop->setVisible(true);
    HandMoveCall();
    viewer->setVisible(false);
    viewer->setPosition(GetPositionMinCompress(kViewerParkedC));
}

void EarScreen::DropsOnEar(Vec2 p, Vec2 inFace) {
    dropBottle->setPosition(p);
    toolZone->setPosition(inFace);
    if (!ToolOnTarget()) return;
    hint::stop(handHint);
    dropBottle->setPosition(GetPositionMinCompress(kBottleOverEarC));
    setStep(Step::DropsFall);

    auto appear = [] {
        return Spawn::create({Show::create(), MoveTo::create(0.55, kDropEnd), ScaleTo::create(0.55, 1)});
    };
    auto reset = [] {
        return Spawn::create({Hide::create(), MoveTo::create(0.01, kDropStart), ScaleTo::create(0.01, 0)});
    };
    auto pop = [this] { return CallSoundAction("popup_show.mp3"); };
    drop1->runAction(Sequence::create({appear(), pop(), reset(), pop(), DelayTime::create(1.0), appear(), reset()}));
    drop2->runAction(Sequence::create({DelayTime::create(0.35), appear(), pop(), reset(), pop(), DelayTime::create(1.0),
                                       appear(), pop(), reset(), pop()}));
    redness->runAction(
        Sequence::create({DelayTime::create(0.35), FadeTo::create(0.35, 200), FadeTo::create(1.1, 0)}));
    dropBottle->runAction(Sequence::create({DelayTime::create(3.0),
                                            MoveTo::create(kSlide, GetPositionMinCompress(kBottleGoneC)),
                                            CallFunc::create([this] { Load_Tools_Call(); })}));
}

// --- The ear inside: the ball and the germs -------------------------------------

void EarScreen::EarInsideBegan(Vec2 inPanel) {
    if (skipButton->getBoundingBox().containsPoint(inPanel)) {
        hint::stop(handHint);
        CallSound("BtnSound.mp3");
        earGerm2->stopAllActions();
        earGerm2->setVisible(false);
        earGerm5->stopAllActions();
        earGerm5->setVisible(false);
        // What the closed panel still had pending (a germ's hint, its own
        // closing and zoom) would run the zoom a second time.
        ball->stopAllActions();
        earInside->stopAllActions();
        darkBackdrop->stopAllActions();
        earInside->setVisible(false);
        darkBackdrop->setVisible(false);
        Ear_Big_Move_Animation();
    }
    if (ball->getBoundingBox().containsPoint(inPanel) && ball->getTag() == kResting) {
        ball->runAction(RepeatForever::create(RotateBy::create(3.0, -360)));
        ball->setTag(kRolling);
        ballProbe->setPosition(kBallHome);
        hint::stop(handHint);
    }
}

// Each test uses where the probe was left by the previous move.
void EarScreen::BallMoved(Vec2 p) {
    if (!earInside->isVisible() || ball->getTag() != kRolling) return;
    const Rect probe = ballProbe->getBoundingBox();
    auto reached = [&](const Sprite* germ) {
        return germ->isVisible() && germ->getTag() == kReachable && ball->isVisible() &&
               probe.intersectsRect(germ->getBoundingBox());
    };
    auto onPath = [&]() {
        if (!ball->isVisible()) return -1;
        if (probe.intersectsRect(pathZones[5]->getBoundingBox())) return 6;
        for (int i = 0; i < 5; ++i)
            if (probe.intersectsRect(pathZones[i]->getBoundingBox())) return i + 1;
        return -1;
    };

    if (reached(panelGerm5)) {
        GermDies(panelGerm5, true);
    } else if (reached(panelGerm2)) {
        GermDies(panelGerm2, false);
    } else if (int path = onPath(); path > 0) {
        pathIndex = path;
    } else {
        WrongPath();
    }

    if (!ball->isVisible()) {
        pathIndex = -1;
    } else if (pathIndex != -1) {
        ball->setPosition(p.x, p.y + kBallLift);
        ballProbe->setPosition(p.x, p.y + kBallLift);
    }
}

void EarScreen::BallLetGo() {
    ball->stopAllActions();
    ball->setPosition(kBallHome);
    ballProbe->setPosition(kProbeHome);
    ball->setTag(kResting);
    pathIndex = -1;
}

// Off the passages: the panel shakes and the ball goes back, still spinning.
void EarScreen::WrongPath() {
    TouchEnable(false);
    const Vec2 home = GetPositionMinCompress(kPanelC), shaken = GetPositionMinCompress(kPanelShakeC);
    earInside->runAction(Sequence::create({MoveTo::create(0.15, shaken), MoveTo::create(0.15, home),
                                           MoveTo::create(0.15, shaken), MoveTo::create(0.15, home),
                                           TouchEnableAction()}));
    ball->setPosition(kBallHome);
    ballProbe->setPosition(kProbeHome);
    ball->setTag(kResting);
    pathIndex = -1;
    CallSound("Wrong_tap.wav");
}

void EarScreen::GermDies(Sprite* germ, bool firstGerm) {
    ball->stopAllActions();
    TouchEnable(false);
    ball->setTag(kResting);
    pathIndex = -1;

    const Vec2 at = germ->getPosition();
    ball->setPosition(at);
    std::vector<ActionPtr> bounce = {JumpTo::create(0.5, at, 20, 2), DelayTime::create(0.5), Hide::create(),
                                     MoveTo::create(0.01, kBallHome)};
    if (firstGerm) {
        bounce.push_back(DelayTime::create(1.0));
        bounce.push_back(CallFunc::create([this] { HandMoveCall(); }));
    }
    ball->runAction(Sequence::create(bounce));
    ballProbe->setPosition(kProbeParked);
    std::vector<ActionPtr> back = {DelayTime::create(1.5)};
    if (firstGerm) back.push_back(Show::create());
    back.push_back(TouchEnableAction());
    ball->runAction(Sequence::create(back));

    if (firstGerm) {
        panelGerm5->setTag(kWaiting);
        panelGerm2->setTag(kReachable);
    } else {
        panelGerm5->setTag(kWaiting);
        panelGerm2->setTag(kWaiting);
    }

    static constexpr const char* kVoices[3] = {"Jums_Voice_2.mp3", "Jums_Voice_4.mp3", "Jums_Voice_3.mp3"};
    CallSound(kVoices[random32() % 3]);

    Sprite* inEar = firstGerm ? earGerm5 : earGerm2;
    inEar->stopAllActions();
    inEar->setVisible(false);

    const char* dead = firstGerm ? "Mouth_Screen_germs_5_dead.png" : "Mouth_Screen_germs_2_dead.png";
    std::vector<ActionPtr> dying = {RotateBy::create(0.15, -10), RotateBy::create(0.15, 10),
                                    Animate::create({dead}, 0.01),   DelayTime::create(0.15),
                                    ScaleTo::create(0.15, 0),        DelayTime::create(0.15),
                                    Hide::create()};
    if (!firstGerm) dying.push_back(CallFunc::create([this] { Alert_JumsKill_Process(); }));
    germ->stopAllActions();
    germ->runAction(Sequence::create(dying));
}

// Both germs gone: praise, and the panel closes before the zoom back.
void EarScreen::Alert_JumsKill_Process() {
    RandomSound();
    earInside->runAction(Sequence::create({DelayTime::create(1.5), Hide::create()}));
    darkBackdrop->runAction(Sequence::create(
        {DelayTime::create(1.5), Hide::create(), CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
}

// --- The wire panel --------------------------------------------------------------

void EarScreen::Next_Line_Joint_Process() {
    const int tag = wirePanel->getTag();
    if (tag >= 1 && tag <= 4) {
        for (DrawNode* layer : lineLayers) {
            layer->clear();
            layer->setVisible(true);
        }
        if (tag >= 2) {
            wireArrows[tag - 2]->stopAllActions();
            wireArrows[tag - 2]->setVisible(false);
        }
        wirePanel->setTag(tag + 1);
        wireArrows[tag - 1]->runAction(RepeatForever::create(
            Sequence::create({Show::create(), FadeTo::create(1.5, 160), FadeTo::create(1.5, 255)})));
    } else if (tag == 5) {  // all four joined
        setStep(Step::WiresClose);
        for (DrawNode* layer : lineLayers) {
            layer->clear();
            layer->setVisible(false);
        }
        earLine->setVisible(false);
        wireArrows[3]->stopAllActions();
        wireArrows[3]->setVisible(false);
        RandomSound();
        wirePanel->runAction(Sequence::create({DelayTime::create(1.0), Hide::create()}));
        darkBackdrop->runAction(Sequence::create(
            {DelayTime::create(1.0), Hide::create(), CallFunc::create([this] { Load_Tools_Call(); })}));
    }
}

int EarScreen::currentWire() const {
    for (int i = 0; i < kWires; ++i)
        if (wireArrows[i]->isVisible()) return i;
    return -1;
}

// Marker k (from 1) of a wire, where its segments end.
Vec2 EarScreen::markerPoint(int wire, int marker) const {
    const Vec2 at = markers[wire][marker - 1]->getPosition();
    return {at.x, at.y + kMarkerLift};
}

// Segment k runs from marker k to the line end, on line layer k.
void EarScreen::drawSegment(int wire, int segment) {
    lineLayers[segment - 1]->drawSegment(markerPoint(wire, segment), lineEnd, kLineRadius, lineColor);
}

void EarScreen::WireBegan(Vec2 w) {
    const int wire = currentWire();
    if (wire < 0) return;
    const int starts = kWireLayout[wire].markerCount - 1;
    for (int k = 1; k <= starts; ++k) {
        Sprite* marker = markers[wire][k - 1];
        if (marker->getTag() != kStrokeStart || !marker->getBoundingBox().containsPoint(w)) continue;
        CallSound(kSelect);
        marker->setVisible(true);
        segmentIndex = k;
        lineLayers[k - 1]->clear();
        lineEnd = markerPoint(wire, k);
        return;
    }
}

void EarScreen::WireMoved(Vec2 w) {
    if (!wirePanel->isVisible()) return;
    const int wire = currentWire();
    if (wire < 0) return;
    const int count = kWireLayout[wire].markerCount;
    const int k = segmentIndex;
    if (k < 1 || k >= count) return;

    if (wire == 0 && k == 1) hint::stop(handHint);
    lineLayers[k - 1]->clear();
    Sprite* next = markers[wire][k];
    if (next->getBoundingBox().containsPoint(w)) {  // reached the next marker
        CallSound(kSelect);
        next->setVisible(true);
        lineEnd = markerPoint(wire, k + 1);
        drawSegment(wire, k);
        if (k + 1 == count) {
            WireFinished(wire, false);
        } else {
            markers[wire][k - 1]->setTag(kMarkerOther);
            next->setTag(kStrokeStart);
            segmentIndex = k + 1;
        }
    } else {  // a rubber band to the finger
        lineEnd = w;
        drawSegment(wire, k);
    }
}

void EarScreen::WireEnded(Vec2 w) {
    const int wire = currentWire();
    if (wire < 0) return;
    const int count = kWireLayout[wire].markerCount;
    const int k = segmentIndex;
    if (k >= 1 && k < count && markers[wire][k]->getBoundingBox().containsPoint(w)) {  // joined on lifting
        if (k + 1 == count) {
            WireFinished(wire, true);
        } else {
            segmentIndex = -1;
            markers[wire][k - 1]->setTag(kMarkerOther);
            markers[wire][k]->setTag(kStrokeStart);
            markers[wire][k]->setVisible(true);
            lineLayers[k - 1]->clear();
            lineEnd = markerPoint(wire, k + 1);
            drawSegment(wire, k);
        }
        return;
    }
    // Lifted between markers: only the unfinished segment goes.
    if (wire == 3) {
        markers[3][0]->setVisible(false);
        markers[3][1]->setVisible(false);
        lineLayers[0]->clear();
    } else if (k >= 1 && k <= 3) {
        if (k == 1) markers[wire][0]->setVisible(false);
        markers[wire][k]->setVisible(false);
        lineLayers[k - 1]->clear();
    }
    segmentIndex = -1;
}

void EarScreen::WireFinished(int wire, bool lifted) {
    const WireLayout& layout = kWireLayout[wire];
    const int count = layout.markerCount;
    segmentIndex = -1;
    markers[wire][count - 2]->setTag(kMarkerOther);
    markers[wire][count - 1]->setTag(kMarkerOther);
    markers[wire][count - 1]->setVisible(true);
    wireArrows[wire]->setVisible(false);
    lineLayers[count - 2]->clear();
    lineEnd = markerPoint(wire, count);
    drawSegment(wire, count - 1);

    const int layers = wire == 3 ? 1 : 3;
    for (int l = 0; l < layers; ++l) lineLayers[l]->runAction(Sequence::create({DelayTime::create(0.5), Hide::create()}));
    wireArrows[wire]->stopAllActions();
    for (int k = 0; k < count; ++k) markers[wire][k]->runAction(Sequence::create({DelayTime::create(0.5), Hide::create()}));
    wireArrows[wire]->runAction(Sequence::create({DelayTime::create(0.5), Hide::create()}));

    const Vec2 burst = GetPositionMinCompress(lifted ? layout.liftedBurstC : layout.burstC);
    wires[wire]->runAction(Sequence::create({DelayTime::create(0.5), Animate::create({layout.finished}, 0.01),
                                             CallFunc::create([this] { RandomSound(); }),
                                             CallFunc::create([this, burst] { CallPartical(burst, kBurst); }),
                                             DelayTime::create(1.5),
                                             CallFunc::create([this] { Next_Line_Joint_Process(); })}));
}
