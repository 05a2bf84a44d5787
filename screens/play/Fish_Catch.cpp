#include "screens/play/Fish_Catch.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/Globals.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: P() points, C() points (GetPositionMinComman) and plain points
// in a parent's own space.
constexpr const char* kArialBold = "Arial Bold.ttf";
constexpr Vec2 kCentreP{568, 320};
constexpr Vec2 kWaterC{610, 320};
constexpr Vec2 kTargetBoardP{68, 327}, kCounterAt{65, 31};
constexpr Vec2 kHoleC[Fish_Catch::kFish] = {{262, 349}, {458, 535}, {418, 172}, {575, 325}, {853, 435}, {795, 225}};
constexpr float kMarkerDrop = 40;  // the hole markers sit this far below their holes
constexpr Vec2 kFaceInHole{87, 87};
constexpr Vec2 kBasketP{65, 520};
constexpr Vec2 kClockPanelP{1088, 320}, kClockFrameP{1081, 320};
constexpr Vec2 kClockPicture{27, 234}, kWatchTop{27, 475}, kWatchBottom{27, 57};
constexpr Vec2 kRodP{125, 115}, kRodAnchor{0.65f, 0.25f};
constexpr Vec2 kHookP{65, 480}, kHookAnchor{3, -1};
constexpr Vec2 kHintP{130, 195};
constexpr Vec2 kBannerP{568, 50};
constexpr Vec2 kStartPopupP{568, 370}, kPlayButton{179, 0}, kTargetLabelAt{220, 93};
constexpr Vec2 kBackButtonP{45, 205};
constexpr Vec2 kRodOffC{1350, 383}, kGrabInC{713, 383}, kRodInC{713, 74};
constexpr Vec2 kHintRodP{713, 383}, kHintPondP{455, 495}, kHintBasketP{80, 520};
constexpr Vec2 kCarried{27, 125}, kCarriedDrop{2, 115}, kLineAt{30, 290}, kLineAnchor{0.5f, 0.9f};
constexpr Vec2 kCarriedMouthA{70, 31}, kCarriedMouthB{74, 31}, kCopyMouth{74, 31};
constexpr Vec2 kEyeLowAt{28, 68}, kEyeHighAt{95, 82}, kBallAt{36, 68}, kSecondBallAt{96, 74};
constexpr Color3 kTargetColour{255, 199, 78};

constexpr int kBackdropZ = 72, kPopupZ = 72, kBackButtonZ = 71, kClockZ = 5, kParticleZ = 71;
constexpr int kBannerZ = 990000, kDimZ = 550, kPanelZ = 551;
constexpr double kSlideIn = 0.6, kClockSeconds = 100, kWatchSlide = 98;
constexpr double kSwing = 1.1;

// --- The fish -------------------------------------------------------------------
struct Fish {
    const char* face;
    const char* stateEye;  // right eye (1..3) or first eyeball (4..6); carries the state tag
    Vec2 stateAt;
    const char* secondEye;
    Vec2 secondAt;
    const char* mouthAtStart;
    Vec2 mouthAt;
    const char* closed;
    const char* open;
    const char* eyeLeft;   // eye pictures the carried fish takes (1..3)
    const char* eyeRight;
    double lead, look;     // idle loop: blink lead (1..3) or look-around waits (4..6)
};
constexpr Fish kFishTable[Fish_Catch::kFish] = {
    {"Fish_1_Face.png", "Fish_1_Eye_Right.png", {28, 68}, "Fish_1_Eye_Left.png", {95, 82}, "Fish_1_Face_Close.png",
     {74, 31}, "Fish_1_Face_Close.png", "Fish_1_Face_Open.png", "Fish_1_Eye_Left.png", "Fish_1_Eye_Right.png", 0, 0},
    {"Fish_2_Face.png", "Fish_2_Eye_Right.png", {28, 68}, "Fish_2_Eye_Left.png", {95, 82}, "Fish_2_Face_Close.png",
     {74, 31}, "Fish_2_Face_Close.png", "Fish_2_Face_Open.png", "Fish_2_Eye_Left.png", "Fish_2_Eye_Right.png", 0.3, 0},
    {"Fish_3_Face.png", "Fish_3_Eye_Right.png", {28, 68}, "Fish_3_Eye_Left.png", {95, 82}, "Fish_3_Face_Close.png",
     {70, 31}, "Fish_3_Face_Close.png", "Fish_3_Face_Open.png", "Fish_3_Eye_Left.png", "Fish_3_Eye_Right.png", 0.2, 0},
    {"Fish_4_Face.png", "eye_ball.png", {36, 68}, "eye_ball.png", {96, 74}, "Fish_3_Face_Close.png", {74, 31},
     "close_face_1.png", "open_face_1.png", nullptr, nullptr, 1.0, 0.45},
    {"Fish_5_Face.png", "eye_ball.png", {36, 68}, "eye_ball.png", {96, 74}, "Fish_3_Face_Close.png", {74, 31},
     "close_face.png", "open_face.png", nullptr, nullptr, 1.3, 0.55},
    {"Fish_6_Face.png", "eye_ball.png", {36, 68}, "eye_ball.png", {96, 74}, "Fish_3_Face_Close.png", {74, 31},
     "close_face.png", "open_face.png", nullptr, nullptr, 2.0, 0.35},
};
constexpr Vec2 kStateLook{47, 74}, kSecondLook{109, 72};
constexpr double kBlinkOpen = 0.9, kBlinkShut = 2.0, kLookMove = 0.3;
constexpr double kMouthOpen = 4.0, kMouthShut = 2.5;
constexpr double kTickEvery[Fish_Catch::kFish] = {3.0, 5.0, 4.0, 4.5, 5.5, 3.5};
constexpr double kShrink = 0.4, kGrow = 0.3;
constexpr const char* kDiveParticle = "particle_texture (4).plist";

// Where a delivered fish lands in the basket: (r1 % a + x0, r2 % b + y0).
struct InBasket {
    unsigned a;
    float x0;
    unsigned b;
    float y0;
    float rotation;
};
constexpr InBasket kInBasket[Fish_Catch::kFish] = {
    {105, 105, 140, 80, -60}, {85, 125, 190, 80, -60}, {75, 105, 100, 140, -60},
    {55, 135, 130, 90, 0},    {5, 205, 190, 80, 0},    {5, 165, 150, 100, 0},
};

constexpr const char* kVoices[5] = {"Jums_Voice_1.mp3", "Jums_Voice_2.mp3", "Jums_Voice_3.mp3", "Jums_Voice_4.mp3",
                                    "Jums_Voice_5.mp3"};

// --- The pop-ups ------------------------------------------------------------------
constexpr Vec2 kPanelP{568, 375};
constexpr Vec2 kHomeAt{150, -35}, kRestartAt{250, -15}, kMoreAt{350, -35};
constexpr Vec2 kCompleteTitleAt{255, 100}, kFailTitleAt{255, 72}, kCircleAt{255, 150}, kHippoAt{251, 192};
struct StarPlace {
    Vec2 at;
    float rotation;
    double wait;  // before it grows, and before its sound
};
constexpr StarPlace kStars[3] = {{{166, 179}, -38, 0.5}, {{258, 230}, 0, 0.9}, {{350, 172}, 39, 1.3}};
constexpr uint8_t kDimOpacity = 155, kBackdropOpacity = 220;
constexpr const char* kPopupSound = "10 - tools selcet.mp3";

ActionPtr swingForever(float a, float b) {
    return RepeatForever::create(Sequence::create({RotateTo::create(kSwing, a), RotateTo::create(kSwing, b)}));
}

ActionPtr spinTo(double seconds, float scale) {
    return Spawn::create({RotateBy::create(seconds, 360), ScaleTo::create(seconds, scale)});
}

using Member = void (Fish_Catch::*)();
constexpr Member kFaceAnimation[Fish_Catch::kFish] = {
    &Fish_Catch::Fish_1_Face_Animation, &Fish_Catch::Fish_2_Face_Animation, &Fish_Catch::Fish_3_Face_Animation,
    &Fish_Catch::Fish_4_Face_Animation, &Fish_Catch::Fish_5_Face_Animation, &Fish_Catch::Fish_6_Face_Animation,
};
constexpr Member kStaticAnimation[Fish_Catch::kFish] = {
    &Fish_Catch::Fish_1_Static_Animation, &Fish_Catch::Fish_2_Static_Animation,
    &Fish_Catch::Fish_3_Static_Animation, &Fish_Catch::Fish_4_Static_Animation,
    &Fish_Catch::Fish_5_Static_Animation, &Fish_Catch::Fish_6_Static_Animation,
};

}  // namespace

RefPtr<Scene> Fish_Catch::createScene() { return SceneLayer::createSceneWith<Fish_Catch>("Fish_Catch"); }

Fish_Catch::~Fish_Catch() {
    caughtSprites.clear();  // our own references; the basket holds its own
    voiceHistory.clear();
}

// Uniform scaling with the design centred on x = 610; raised on the tablet
// widths whose aspect leaves room above.
Vec2 Fish_Catch::GetPositionMinComman(Vec2 p) const {
    const float k = scaleX > minScale ? (scaleX - minScale) * 610 : 0;
    const int w = int(winSize.width);
    const float lift = (w == 1024 || w == 768 || w == 1536 || w == 2048) ? 150 : 0;
    return {p.x * minScale + k, p.y * minScale + lift};
}

// --- Set-up ---------------------------------------------------------------------

bool Fish_Catch::init() {
    if (!initScreen()) return false;

    buildPond();
    buildClock();
    secondsLeft = float(kClockSeconds);
    buildRod();

    addBannerPlaceholder(kBannerP);
    buildStartPopup();
    targetCount = int(random32() % 6) + 15;
    targetLabel->setString(std::to_string(targetCount));
    ShowCount();

    backButton = addSprite(this, "Backbutton.png", GetPositionMin(kBackButtonP), kBackButtonZ);
    backButton->setScale(minScale);

    slideInRod();

    registerBackKey(&SceneManager::OnBaby_Sleeping_Screen, true);
    InterfaceJNI::BannerShow_Footer();
    InterfaceJNI::IntertialCall();
    return true;
}

void Fish_Catch::buildPond() {
    Sprite* background = addSprite(this, "Fish_Catch_BackGround.png", GetPositionMin(kCentreP));
    background->setScale(scaleX, scaleY);
    addSprite(this, "Water_Tub.png", GetPositionMinComman(kWaterC))->setScale(minScale);

    Sprite* board = addSprite(this, "Target.png", GetPositionMin(kTargetBoardP));
    board->setScale(minScale);
    counterLabel = board->addChild(Label::create("00/20", kArialBold, 35));
    counterLabel->setPosition(kCounterAt);

    for (int k = 0; k < kFish; ++k) {
        holes[k] = addSprite(this, "fish_house.png", GetPositionMinComman(kHoleC[k]));
        holes[k]->setName("hole" + std::to_string(k + 1));
        holes[k]->setScale(minScale);
        holes[k]->setTag(2);
    }
    for (int k = 0; k < kFish; ++k) {
        const Vec2 at = kHoleC[k] - Vec2(0, kMarkerDrop);
        holeMarkers[k] = addSprite(this, "fish_house.png", GetPositionMinComman(at));
        holeMarkers[k]->setName("holeMarker" + std::to_string(k + 1));
        holeMarkers[k]->setScale(0.5f * minScale);
        holeMarkers[k]->setOpacity(0);
    }
    for (int k = 0; k < kFish; ++k) buildFish(k);

    auto grid = Grid::create();
    waterWave = addChild(grid);
    waterWave->setName("waterWave");
    waterWave->setPosition(GetPositionMinComman(kWaterC));
    addSprite(waterWave, "water_wave.png", {0, 0})->setScale(minScale);
    waterWave->runAction(RepeatForever::create(Waves3D::create(15, Size(45, 10), 8, 7)));

    basket = addSprite(this, "Fish_Basket.png", GetPositionMin(kBasketP));
    basket->setName("basket");
    basket->setScale(0.9f * minScale);
    basketMarker = addSprite(this, "Fish_Basket.png", GetPositionMin(kBasketP));
    basketMarker->setName("basketMarker");
    basketMarker->setScale(0.5f * minScale);
    basketMarker->setOpacity(0);
}

void Fish_Catch::buildFish(int k) {
    const Fish& f = kFishTable[k];
    Sprite* face = faces[k] = addSprite(holes[k], f.face, kFaceInHole);
    face->setName("fish" + std::to_string(k + 1));
    Sprite* first = stateSprites[k] = addSprite(face, f.stateEye, f.stateAt);
    first->setTag(1);
    Sprite* second = addSprite(face, f.secondEye, f.secondAt);
    mouths[k] = addSprite(face, f.mouthAtStart, f.mouthAt);
    mouths[k]->setName("mouth" + std::to_string(k + 1));
    mouths[k]->setTag(1);

    if (k < 3) {
        // Blinks: both eyes shut together.
        for (Sprite* eye : {first, second}) {
            std::vector<ActionPtr> blink;
            if (f.lead > 0) blink.push_back(DelayTime::create(f.lead));
            blink.insert(blink.end(), {DelayTime::create(kBlinkOpen), Hide::create(), DelayTime::create(kBlinkShut),
                                       Show::create()});
            eye->runAction(RepeatForever::create(Sequence::create(blink)));
        }
    } else {
        // Looks around and back.
        const Vec2 looks[2][2] = {{kStateLook, f.stateAt}, {kSecondLook, f.secondAt}};
        Sprite* balls[2] = {first, second};
        for (int i = 0; i < 2; ++i)
            balls[i]->runAction(RepeatForever::create(Sequence::create(
                {DelayTime::create(f.lead), MoveTo::create(kLookMove, looks[i][0]), DelayTime::create(f.look),
                 MoveTo::create(kLookMove, looks[i][1])})));
    }
}

void Fish_Catch::buildClock() {
    Sprite* panelBg = addSprite(this, "Fish_Timmer_BG_Img.png", GetPositionMin(kClockPanelP), kClockZ);
    panelBg->setScale(scaleX, scaleY);
    panelBg->setFlippedX(true);

    Sprite* frame = addSprite(this, "BlankTimer.png", GetPositionMin(kClockFrameP), kClockZ);
    frame->setScale(minScale);
    Sprite* picture = addSprite(frame, "Fish_timerImg.png", kClockPicture);
    picture->setVisible(false);
    clockBar = frame->addChild(ProgressBar::createWithSprite(picture));
    clockBar->setName("clockBar");
    clockBar->setAnchorPoint({0, 0});
    clockBar->setPosition({0, 0});
    clockBar->setBarChangeRate({0, 1});
    clockBar->setMidpoint({0, 0});
    clockBar->setPercentage(100);
    watch = addSprite(frame, "Fish_Watch.png", kWatchTop, kClockZ);
    watch->setName("watch");
}

void Fish_Catch::buildRod() {
    rod = addSprite(this, "Fish_rod.png", GetPositionMin(kRodP));
    rod->setName("rod");
    rod->setAnchorPoint(kRodAnchor);
    rod->setScale(minScale);
    rod->setFlippedX(true);

    carriedA = addSprite(rod, "Fish_3_Face.png", kCarried);
    carriedA->setName("carriedA");
    carriedA->setRotation(180);
    carriedA->setVisible(false);
    carriedAEyes[0] = addSprite(carriedA, "Fish_3_Eye_Left.png", kEyeLowAt);
    carriedAEyes[1] = addSprite(carriedA, "Fish_3_Eye_Right.png", kEyeHighAt);
    addSprite(carriedA, "close_face_1.png", kCarriedMouthA);

    carriedB = addSprite(rod, "Fish_6_Face.png", kCarried);
    carriedB->setName("carriedB");
    carriedB->setRotation(180);
    carriedB->setVisible(false);
    carriedBEyes[0] = addSprite(carriedB, "eye_ball.png", kBallAt);
    carriedBEyes[1] = addSprite(carriedB, "eye_ball.png", kSecondBallAt);
    addSprite(carriedB, "close_face_1.png", kCarriedMouthB);

    line = addSprite(rod, "Fish_rod_dori.png", kLineAt);
    line->setName("line");
    line->setAnchorPoint(kLineAnchor);
    line->setTag(1);
    line->runAction(swingForever(-10, 10));

    // The rod again over the line, so the line hangs from behind its tip.
    rodFront = addSprite(this, "Fish_rod.png", rod->getPosition());
    rodFront->setName("rodFront");
    rodFront->setAnchorPoint(kRodAnchor);
    rodFront->setScale(rod->getScaleX(), rod->getScaleY());
    rodFront->setFlippedX(true);

    hook = addSprite(this, "Dori_Dummy.png", GetPositionMin(kHookP));
    hook->setName("hook");
    hook->setAnchorPoint(kHookAnchor);
    hook->setScale(0.85f * minScale);
    hook->setOpacity(0);
    hook->runAction(swingForever(5, 0));

    grabMarker = addSprite(this, "fish_house.png", GetPositionMin(kRodP));
    grabMarker->setName("grabMarker");
    grabMarker->setAnchorPoint(kRodAnchor);
    grabMarker->setScale(minScale);
    grabMarker->setOpacity(0);

    hintHand = addSprite(this, "Hand1_1.png", GetPositionMin(kHintP));
    hintHand->setName("hintHand");
    hintHand->setScale(0.7f * minScale);
    hintHand->setFlippedX(true);
    hintHand->setVisible(false);
    if (Fish_Catch_Index_FirstTime == 0)
        hint::drag(hintHand, GetPositionMin(kHintRodP), GetPositionMin(kHintPondP), 1.5);
}

void Fish_Catch::buildStartPopup() {
    backdrop = addSprite(this, "BG_CompleteQuestion.png", GetPositionMin(kCentreP), kBackdropZ);
    backdrop->setName("backdrop");
    backdrop->setScale(scaleX, scaleY);
    backdrop->setOpacity(kBackdropOpacity);

    startPopup = addSprite(this, "Fish_alert.png", GetPositionMin(kStartPopupP), kPopupZ);
    startPopup->setName("startPopup");
    startPopup->setScale(1.25f * minScale);
    playButton = addSprite(startPopup, "Fish_Play_button.png", kPlayButton, kPopupZ);
    playButton->setName("playButton");
    playButton->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(1.5, 0.9f), ScaleTo::create(1.5, 1.0f)})));
    targetLabel = startPopup->addChild(Label::create("20", kArialBold, 30));
    targetLabel->setTextColor(kTargetColour);
    targetLabel->setPosition(kTargetLabelAt);
}

// From off the right edge into the player's reach.
void Fish_Catch::slideInRod() {
    for (Node* n : std::initializer_list<Node*>{grabMarker, hook, rod, rodFront}) {
        n->setPosition(GetPositionMinComman(kRodOffC));
        n->runAction(MoveTo::create(kSlideIn, GetPositionMinComman(n == grabMarker ? kGrabInC : kRodInC)));
    }
}

// --- Start and clock ---------------------------------------------------------------

void Fish_Catch::Start_Game_Call() {
    TouchEnable(true);
    watch->runAction(MoveTo::create(kWatchSlide, kWatchBottom));
    schedule(&Fish_Catch::TimerMain_CallDecrease, 1.0);
    for (int k = 0; k < kFish; ++k) schedule(kStaticAnimation[k], kTickEvery[k]);
    for (Member openMouth : kFaceAnimation) (this->*openMouth)();
}

void Fish_Catch::TimerMain_CallDecrease() {
    secondsLeft -= 1;
    if (secondsLeft <= 0) {
        unschedule(&Fish_Catch::TimerMain_CallDecrease);
        secondsLeft = 0;
        LevelFailPopup(0);
    }
    clockBar->setPercentage(secondsLeft);
}

// --- Touch handlers ------------------------------------------------------------------

void Fish_Catch::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 popupPoint = startPopup->convertToNodeSpace(touches.front()->getLocation());
    TouchOnSprite();
    if (startPopup->isVisible() && playButton->getBoundingBox().containsPoint(popupPoint)) {
        startPopup->setVisible(false);
        backdrop->setVisible(false);
        Start_Game_Call();
    }
}

void Fish_Catch::TouchOnSprite() {
    if (isPressed(backButton)) {
        backButton->runAction(
            Sequence::create({ScaleTo::create(0.15, 0.85f * minScale), ScaleTo::create(0.15, minScale)}));
        director().audio().stopAllEffects();
        CallSound("PlayButton.mp3");
        deviceCheck = 0;
        SceneManager::OnBaby_Sleeping_Screen();
        InterfaceJNI::IntertialCall();
        return;
    }
    if (boxContains(grabMarker, touchPoint)) {
        for (Node* n : std::initializer_list<Node*>{grabMarker, rod, rodFront}) n->stopAllActions();
        rod->setScale(minScale);
        rodFront->setScale(rod->getScaleX(), rod->getScaleY());
        rodGrabbed = 1;
    }
}

void Fish_Catch::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 p;
    if (!firstTouch(touches, p)) return;
    if (rodGrabbed != 1) return;
    for (Node* n : std::initializer_list<Node*>{grabMarker, hook, rod, rodFront}) n->setPosition(p);

    const Rect hookBox = hook->getBoundingBox();
    for (int k = 0; k < kFish; ++k) {
        if (hookBox.intersectsRect(holeMarkers[k]->getBoundingBox()) && mouths[k]->getTag() == 2 &&
            holes[k]->getTag() == 2 && line->getTag() == 1 && stateSprites[k]->getTag() == 1) {
            HookFish(k);
            return;
        }
    }
    if (hookBox.intersectsRect(basketMarker->getBoundingBox()) && line->getTag() == 2) DropFish();
}

void Fish_Catch::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 p;
    firstTouch(touches, p);
}

// --- The fish --------------------------------------------------------------------------

void Fish_Catch::Fish_1_Face_Animation() { MouthLoop(0); }
void Fish_Catch::Fish_2_Face_Animation() { MouthLoop(1); }
void Fish_Catch::Fish_3_Face_Animation() { MouthLoop(2); }
void Fish_Catch::Fish_4_Face_Animation() { MouthLoop(3); }
void Fish_Catch::Fish_5_Face_Animation() { MouthLoop(4); }
void Fish_Catch::Fish_6_Face_Animation() { MouthLoop(5); }

// Open for 4.0 s, closed for 2.5 s, for the life of the screen.
void Fish_Catch::MouthLoop(int k) {
    Sprite* mouth = mouths[k];
    const Member again = kFaceAnimation[k];
    auto next = [this, again](double wait) {
        return Sequence::create({DelayTime::create(wait), CallFunc::create([this, again] { (this->*again)(); })});
    };
    if (mouth->getTag() == 2) {
        mouth->setTag(1);
        mouth->setTexture(kFishTable[k].closed);
        mouth->runAction(next(kMouthShut));
    } else if (mouth->getTag() == 1) {
        mouth->setTag(2);
        mouth->setTexture(kFishTable[k].open);
        mouth->runAction(next(kMouthOpen));
    }
}

void Fish_Catch::Fish_1_Static_Animation() { FishTick(0); }
void Fish_Catch::Fish_2_Static_Animation() { FishTick(1); }
void Fish_Catch::Fish_3_Static_Animation() { FishTick(2); }
void Fish_Catch::Fish_4_Static_Animation() { FishTick(3); }
void Fish_Catch::Fish_5_Static_Animation() { FishTick(4); }
void Fish_Catch::Fish_6_Static_Animation() { FishTick(5); }

// A fish in the basket comes back on its third tick (later ones on the
// second); a fish in its hole dives for 0.7 s, unhookable meanwhile.
void Fish_Catch::FishTick(int k) {
    Sprite* face = faces[k];
    Sprite* hole = holes[k];
    const Member again = kStaticAnimation[k];
    if (stateSprites[k]->getTag() == 3) {
        const int c = respawnCounters[k]++;
        if (c < 2) return;
        respawnCounters[k] = 1;
        stateSprites[k]->setTag(1);
        face->runAction(Sequence::create({spinTo(kShrink, 0.4f), Show::create(), spinTo(kGrow, 1.0f),
                                          CallFunc::create([this, again] { (this->*again)(); })}));
        return;
    }
    if (hole->getTag() != 2) {
        hole->setTag(2);
        return;
    }
    hole->setTag(1);
    const Vec2 splash = hole->getPosition() + Vec2(5 * minScale, -30 * minScale);
    face->runAction(Sequence::create({spinTo(kShrink, 0.4f), spinTo(kGrow, 1.0f), CallFunc::create([this, splash, again] {
                                          CallPartical(splash, kDiveParticle);
                                          (this->*again)();
                                      })}));
}

// --- Catch and basket ------------------------------------------------------------------

void Fish_Catch::HookFish(int k) {
    Fish_Voice();
    carriedFish = k + 1;
    stateSprites[k]->setTag(2);

    line->stopAllActions();
    line->setRotation(0);
    line->setTexture("dori_only.png");
    line->setTag(2);

    faces[k]->stopAllActions();
    faces[k]->setVisible(false);

    Sprite* carried = k < 3 ? carriedA : carriedB;
    carried->setPosition(kCarried);
    carried->setVisible(true);
    carried->setTexture(faces[k]->getPicture());
    if (k < 3) {
        carriedAEyes[0]->setTexture(kFishTable[k].eyeLeft);
        carriedAEyes[1]->setTexture(kFishTable[k].eyeRight);
        for (Sprite* eye : carriedAEyes) eye->setVisible(false);
    } else {
        for (Sprite* ball : carriedBEyes) ball->setTexture("eye_ball.png");
    }

    if (Fish_Catch_Index_FirstTime == 0) {
        Fish_Catch_Index_FirstTime = 1;
        hint::drag(hintHand, GetPositionMin(kHintPondP), GetPositionMin(kHintBasketP), 1.2);
    }
}

void Fish_Catch::DropFish() {
    hint::stop(hintHand);
    TouchEnable(false);
    Sprite* carried = carriedFish >= 4 ? carriedB : carriedA;
    carried->runAction(
        Sequence::create({MoveTo::create(0.2, kCarriedDrop), DelayTime::create(0.2), Hide::create()}));
    line->runAction(Sequence::create({RotateBy::create(0.4, 40), CallFunc::create([this] { BasketFish(); })}));
}

void Fish_Catch::BasketFish() {
    line->setTexture("Fish_rod_dori.png");
    line->setTag(1);

    const int k = carriedFish - 1;
    if (k >= 0 && k < kFish) {
        const InBasket& place = kInBasket[k];
        const unsigned r1 = random32(), r2 = random32();
        auto copy = Sprite::create(kFishTable[k].face);
        copy->setPosition(float(r1 % place.a) + place.x0, float(r2 % place.b) + place.y0);
        copy->setScale(0.6f);
        copy->setRotation(place.rotation);
        if (k < 3) {
            addSprite(copy.get(), kFishTable[k].eyeRight, kEyeLowAt);
            addSprite(copy.get(), kFishTable[k].eyeLeft, kEyeHighAt);
            addSprite(copy.get(), "close_face_1.png", kCopyMouth);
        } else {
            addSprite(copy.get(), "eye_ball.png", kBallAt)->setVisible(false);
            addSprite(copy.get(), "eye_ball.png", kSecondBallAt)->setVisible(false);
            addSprite(copy.get(), "close_face.png", kCopyMouth);
        }
        basket->addChild(copy);
        caughtSprites.push_back(copy);
        stateSprites[k]->setTag(3);
    }

    TouchEnable(true);
    line->stopAllActions();
    line->runAction(swingForever(-10, 10));
    ShowCount();
    if (int(caughtSprites.size()) >= targetCount) LevelCmpltPopup(0);
}

// Two digits before the slash.
void Fish_Catch::ShowCount() {
    const size_t n = caughtSprites.size();
    char text[32];
    std::snprintf(text, sizeof text, n <= 9 ? "0%zu/%d" : "%zu/%d", n, targetCount);
    counterLabel->setString(text);
}

// Each cycle of five catches plays every voice once; a voice already played in
// this cycle is drawn again.
void Fish_Catch::Fish_Voice() {
    if (voiceHistory.size() >= 5) voiceHistory.clear();
    for (;;) {
        const int v = int(random32() % 5);
        if (std::find(voiceHistory.begin(), voiceHistory.end(), v) != voiceHistory.end()) continue;
        voiceHistory.push_back(v);
        CallSound(kVoices[v]);
        return;
    }
}

void Fish_Catch::CallPartical(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    particle = effect.get();  // gone 2 s from now; never used after this call
    effect->setVisible(true);
    addChild(effect, kParticleZ);
    effect->setPosition(position);
    effect->setScale(0.8f * minScale);
    effect->runAction(Sequence::create({DelayTime::create(2.0), RemoveSelf::create()}));
}

// --- The pop-ups ----------------------------------------------------------------------

void Fish_Catch::BuildPopupBase() {
    dim = addChild(Sprite::create("BG_CompleteQuestion.png"), kDimZ);
    dim->setName("dim");
    dim->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    dim->setScale(scaleX, scaleY);
    dim->setOpacity(0);

    panel = addChild(Sprite::create("Level_Alert_Task.png"), kPanelZ);
    panel->setName("panel");
    panel->setPosition(GetPositionMin(kPanelP));
    panel->setScale(0);
}

void Fish_Catch::BuildPopupButtons() {
    auto item = [this](const char* picture, Vec2 at, void (Fish_Catch::*action)(MenuItem*)) {
        auto button = MenuItem::create(picture, picture, [this, action](MenuItem* sender) { (this->*action)(sender); });
        button->setPosition(at);
        return button;
    };
    auto menu = Menu::create({item("homeBtn.png", kHomeAt, &Fish_Catch::HomePopup),
                              item("refreshBtn.png", kRestartAt, &Fish_Catch::Restart),
                              item("MoreGameAlert.png", kMoreAt, &Fish_Catch::goNext)});
    popupMenu = panel->addChild(menu);
    popupMenu->setPosition({0, 0});
    const auto& items = popupMenu->getChildren();
    homeButton = static_cast<MenuItem*>(items[0]);
    restartButton = static_cast<MenuItem*>(items[1]);
    moreButton = static_cast<MenuItem*>(items[2]);
}

// The dim, the title's pulse, and only the buttons left listening.
void Fish_Catch::OpenPopup() {
    dim->runAction(Sequence::create({FadeTo::create(0.5, kDimOpacity), TouchEnableAction()}));
    popupTitle->runAction(Sequence::create(
        {DelayTime::create(0.75), ScaleTo::create(0.35, 1.2f), ScaleTo::create(0.35, 1.0f)}));
    pauseListeners();
}

void Fish_Catch::LevelCmpltPopup(float) {
    watch->stopAllActions();
    unschedule(&Fish_Catch::TimerMain_CallDecrease);
    runAction(CallSoundAction("cheer_star.mp3"));

    BuildPopupBase();
    popupTitle = addSprite(panel, "level_complete.png", kCompleteTitleAt, 5);
    popupTitle->setName("popupTitle");
    for (int i = 0; i < 3; ++i) {
        emptyStars[i] = addSprite(panel, "blank_star.png", kStars[i].at, 1);
        emptyStars[i]->setRotation(kStars[i].rotation);
    }
    for (int i = 0; i < 3; ++i) {
        stars[i] = addSprite(panel, "Level_star.png", kStars[i].at, 2);
        stars[i]->setName("star" + std::to_string(i + 1));
        stars[i]->setRotation(kStars[i].rotation);
        stars[i]->setScale(0);
    }

    // Star 1 always grows; each star earned by the seconds left grows with a sound.
    const float t = secondsLeft;
    const int earned = t >= 21 ? 3 : t >= 12 ? 2 : t >= 1 ? 1 : 0;
    for (int i = 0; i < std::max(earned, 1); ++i)
        stars[i]->runAction(Sequence::create({DelayTime::create(kStars[i].wait), ScaleTo::create(0.25, 1.0f)}));
    for (int i = 0; i < earned; ++i)
        runAction(Sequence::create({DelayTime::create(kStars[i].wait), CallSoundAction("Level_Finish.mp3")}));

    BuildPopupButtons();
    panel->runAction(ScaleTo::create(0.5, 1.1f * minScale));
    OpenPopup();
}

void Fish_Catch::LevelFailPopup(float) {
    watch->stopAllActions();
    unschedule(&Fish_Catch::TimerMain_CallDecrease);

    BuildPopupBase();
    circle = addSprite(panel, "PopupCircle.png", kCircleAt, -1);
    circle->setScale(0.7f);
    circle->runAction(RepeatForever::create(RotateBy::create(5.0, 360)));
    popupTitle = addSprite(panel, "level_failed.png", kFailTitleAt);
    popupTitle->setName("popupTitle");
    hippo = addSprite(panel, "Level_hippo.png", kHippoAt);

    BuildPopupButtons();
    panel->runAction(
        Sequence::create({ScaleTo::create(0.5, 1.3f * minScale), ScaleTo::create(0.25, 1.1f * minScale)}));
    OpenPopup();
}

void Fish_Catch::HomePopup(MenuItem*) {
    director().audio().stopAllEffects();
    CallSound(kPopupSound);
    SceneManager::OnMainMenu();
    resumeListeners();
}

void Fish_Catch::Restart(MenuItem*) {
    director().audio().stopAllEffects();
    CallSound(kPopupSound);
    SceneManager::OnFish_Catch();
    resumeListeners();
    dim->setVisible(false);
    panel->setVisible(false);
}

void Fish_Catch::goNext(MenuItem*) {
    director().audio().stopAllEffects();
    CallSound(kPopupSound);
    InterfaceJNI::MoreGame();
}
