// The fishing screen's scene, its start pop-up, the clock and the back
// button; the play is in FishCatchPlay.cpp, the pop-ups at the end in
// FishCatchPopups.cpp.
#include "screens/play/Fish_Catch.h"

#include <string>

#include "app/Globals.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"
#include "screens/play/FishCatchLayout.h"

using namespace engine;
using namespace fishing;

RefPtr<Scene> Fish_Catch::createScene() { return SceneLayer::createSceneWith<Fish_Catch>("Fish_Catch"); }

Fish_Catch::~Fish_Catch() {
    caughtSprites.clear();  // our own references; the basket holds its own
    voiceHistory.clear();
}

// Uniform scaling with the design centred on x = 610; raised on the tablet
// widths whose aspect leaves room above.
Vec2 Fish_Catch::GetPositionMinComman(Vec2 p) const {
    // The shift puts x = 610 at 610 * scaleX, where the stretched background has it, while
    // distances keep the uniform scale. With scaleX 2 and minScale 1.5 the shift is 305: x 610
    // lands at 1220, and x 262 at 393 + 305 = 698. If scaleX isn't the larger scale, there is no
    // shift.
    const float k = scaleX > minScale ? (scaleX - minScale) * 610 : 0;
    const int w = int(winSize.width);
    // The lift is added after scaling, so it is 150 units of the window's own size at each of
    // these four widths. The match is exact; a width of 1025 gets none.
    const float lift = (w == 1024 || w == 768 || w == 1536 || w == 2048) ? 150 : 0;
    return {p.x * minScale + k, p.y * minScale + lift};
}

// Builds the screen back to front and leaves the game waiting for the play button. The order
// matters: ShowCount needs the counter from buildPond and the target count, the target label comes
// from buildStartPopup, and slideInRod moves the nodes made by buildRod.
bool Fish_Catch::init() {
    if (!initScreen()) return false;

    buildPond();
    buildClock();
    secondsLeft = float(kClockSeconds);
    buildRod();

    addBannerPlaceholder(kBannerP);
    buildStartPopup();
    // The remainder is 0 to 5, so the target is 15 to 20; a remainder of 4 gives 19.
    targetCount = int(random32() % 6) + 15;
    targetLabel->setString(std::to_string(targetCount));
    ShowCount();

    backButton = addSprite(this, {.picture = "Backbutton.png",
                                  .at = GetPositionMin(kBackButtonP),
                                  .z = kBackButtonZ,
                                  .scaleX = minScale,
                                  .scaleY = minScale});

    slideInRod();

    registerBackKey(&SceneManager::OnBaby_Sleeping_Screen, true);
    InterfaceJNI::BannerShow_Footer();
    InterfaceJNI::IntertialCall();
    return true;
}

// Nodes with the same z are drawn in the order they are added, so the background comes first, then
// the tub, the holes with their fish, the wave over them and the basket on top.
void Fish_Catch::buildPond() {
    addSprite(this, {.picture = "Fish_Catch_BackGround.png",
                     .at = GetPositionMin(kCentreP),
                     .scaleX = scaleX,
                     .scaleY = scaleY});
    addSprite(this, {.picture = "Water_Tub.png",
                     .at = GetPositionMinComman(kWaterC),
                     .scaleX = minScale,
                     .scaleY = minScale});

    Sprite* board = addSprite(
        this, {.picture = "Target.png", .at = GetPositionMin(kTargetBoardP), .scaleX = minScale, .scaleY = minScale});
    counterLabel = board->addChild(Label::create("00/20", kArialBold, 35));
    counterLabel->setPosition(kCounterAt);

    // Tag 2: the fish is up; 1 while it dives.
    for (int k = 0; k < kFish; ++k) {
        const std::string name = "hole" + std::to_string(k + 1);
        holes[k] = addSprite(this, {.picture = "fish_house.png",
                                    .at = GetPositionMinComman(kHoleC[k]),
                                    .scaleX = minScale,
                                    .scaleY = minScale,
                                    .tag = 2,
                                    .name = name.c_str()});
    }
    // Invisible catch areas: half the size of the holes and a little lower, so the hook has to
    // come close to a fish. onTouchesMoved tests these boxes and not the holes.
    for (int k = 0; k < kFish; ++k) {
        const std::string name = "holeMarker" + std::to_string(k + 1);
        holeMarkers[k] = addSprite(this, {.picture = "fish_house.png",
                                          .at = GetPositionMinComman(kHoleC[k] - Vec2(0, kMarkerDrop)),
                                          .scaleX = 0.5f * minScale,
                                          .scaleY = 0.5f * minScale,
                                          .name = name.c_str(),
                                          .opacity = 0});
    }
    for (int k = 0; k < kFish; ++k) buildFish(k);

    auto grid = Grid::create();
    waterWave = addChild(grid);
    waterWave->setName("waterWave");
    waterWave->setPosition(GetPositionMinComman(kWaterC));
    addSprite(waterWave, {.picture = "water_wave.png", .scaleX = minScale, .scaleY = minScale});
    // The wave effect works on a Grid node and bends what that node holds, so the picture is a
    // child of the grid and the action runs on the grid.
    waterWave->runAction(RepeatForever::create(Waves3D::create(15, Size(45, 10), 8, 7)));

    basket = addSprite(this, {.picture = "Fish_Basket.png",
                              .at = GetPositionMin(kBasketP),
                              .scaleX = 0.9f * minScale,
                              .scaleY = 0.9f * minScale,
                              .name = "basket"});
    // The drop area is smaller than the basket drawn, at 0.5 against 0.9, so the fish has to be
    // brought well over it.
    basketMarker = addSprite(this, {.picture = "Fish_Basket.png",
                                    .at = GetPositionMin(kBasketP),
                                    .scaleX = 0.5f * minScale,
                                    .scaleY = 0.5f * minScale,
                                    .name = "basketMarker",
                                    .opacity = 0});
}

// The face is a child of the hole, and the eyes and mouth are children of the face, so spinning,
// shrinking or hiding the face takes them along. The fish's condition is spread over three tags:
// up or diving on the hole, the place on the first eye, open or closed on the mouth.
void Fish_Catch::buildFish(int k) {
    const Fish& f = kFishTable[k];
    const std::string n = std::to_string(k + 1);
    const std::string faceName = "fish" + n, mouthName = "mouth" + n;
    Sprite* face = faces[k] = addSprite(holes[k], {.picture = f.face, .at = kFaceInHole, .name = faceName.c_str()});
    // Tag 1: in the pond, 2 on the line, 3 in the basket.
    Sprite* first = stateSprites[k] = addSprite(face, {.picture = f.stateEye, .at = f.stateAt, .tag = 1});
    Sprite* second = addSprite(face, {.picture = f.secondEye, .at = f.secondAt});
    // Tag 1: closed, 2 open.
    mouths[k] = addSprite(face, {.picture = f.mouthAtStart, .at = f.mouthAt, .tag = 1, .name = mouthName.c_str()});

    if (k < 3) {
        // Blinks: both eyes shut together.
        for (Sprite* eye : {first, second}) {
            std::vector<ActionPtr> blink;
            // The lead is part of the repeated sequence, not a single wait at the start. One round
            // is lead + 0.9 + 2.0: 2.9 s for fish 1, 3.2 s for fish 2 and 3.1 s for fish 3, so
            // their blinks drift apart.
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
    addSprite(this, {.picture = "Fish_Timmer_BG_Img.png",
                     .at = GetPositionMin(kClockPanelP),
                     .z = kClockZ,
                     .scaleX = scaleX,
                     .scaleY = scaleY,
                     .flipX = true});

    Sprite* frame = addSprite(this, {.picture = "BlankTimer.png",
                                     .at = GetPositionMin(kClockFrameP),
                                     .z = kClockZ,
                                     .scaleX = minScale,
                                     .scaleY = minScale});
    // Hidden because it only supplies the picture for the progress bar, which does the drawing.
    Sprite* picture = addSprite(frame, {.picture = "Fish_timerImg.png", .at = kClockPicture, .hidden = true});
    clockBar = frame->addChild(ProgressBar::createWithSprite(picture));
    clockBar->setName("clockBar");
    clockBar->setAnchorPoint({0, 0});
    clockBar->setPosition({0, 0});
    // Only the height changes, and the midpoint at the bottom keeps the lower end fixed, so the
    // bar sinks from the top as the percentage falls.
    clockBar->setBarChangeRate({0, 1});
    clockBar->setMidpoint({0, 0});
    clockBar->setPercentage(100);
    watch = addSprite(frame, {.picture = "Fish_Watch.png", .at = kWatchTop, .z = kClockZ, .name = "watch"});
}

// The rod is made of separate nodes on the screen: the rod with the line and both carried fish as
// children, a front copy, the invisible hook that tests for fish and the basket, and the invisible
// marker that the player presses. slideInRod and onTouchesMoved must place all four, or they come
// apart.
void Fish_Catch::buildRod() {
    rod = addSprite(this, {.picture = "Fish_rod.png",
                           .at = GetPositionMin(kRodP),
                           .scaleX = minScale,
                           .scaleY = minScale,
                           .anchor = kRodAnchor,
                           .flipX = true,
                           .name = "rod"});

    // The fish on the line: A carries fish 1 to 3, B fish 4 to 6.
    carriedA = addSprite(rod, {.picture = "Fish_3_Face.png", .at = kCarried, .name = "carriedA", .hidden = true});
    // The mouth sits low in the picture, at y 31, so the half turn brings it to the top, towards
    // the line.
    carriedA->setRotation(180);
    carriedAEyes[0] = addSprite(carriedA, {.picture = "Fish_3_Eye_Left.png", .at = kEyeLowAt});
    carriedAEyes[1] = addSprite(carriedA, {.picture = "Fish_3_Eye_Right.png", .at = kEyeHighAt});
    addSprite(carriedA, {.picture = "close_face_1.png", .at = kCarriedMouthA});

    carriedB = addSprite(rod, {.picture = "Fish_6_Face.png", .at = kCarried, .name = "carriedB", .hidden = true});
    carriedB->setRotation(180);
    carriedBEyes[0] = addSprite(carriedB, {.picture = "eye_ball.png", .at = kBallAt});
    carriedBEyes[1] = addSprite(carriedB, {.picture = "eye_ball.png", .at = kSecondBallAt});
    addSprite(carriedB, {.picture = "close_face_1.png", .at = kCarriedMouthB});

    // Tag 1: free, 2 carrying.
    line = addSprite(rod,
                     {.picture = "Fish_rod_dori.png", .at = kLineAt, .anchor = kLineAnchor, .tag = 1, .name = "line"});
    // The anchor near the line's upper end is the pivot, so mostly the lower end sways.
    line->runAction(swingForever(-10, 10));

    // The rod again over the line, so the line hangs from behind its tip.
    rodFront = addSprite(this, {.picture = "Fish_rod.png",
                                .at = rod->getPosition(),
                                .scaleX = rod->getScaleX(),
                                .scaleY = rod->getScaleY(),
                                .anchor = kRodAnchor,
                                .flipX = true,
                                .name = "rodFront"});

    hook = addSprite(this, {.picture = "Dori_Dummy.png",
                            .at = GetPositionMin(kHookP),
                            .scaleX = 0.85f * minScale,
                            .scaleY = 0.85f * minScale,
                            .anchor = kHookAnchor,
                            .name = "hook",
                            .opacity = 0});
    hook->runAction(swingForever(5, 0));

    // Pressing this marker is what takes hold of the rod, see TouchOnSprite. It has opacity 0 but
    // keeps its full box.
    grabMarker = addSprite(this, {.picture = "fish_house.png",
                                  .at = GetPositionMin(kRodP),
                                  .scaleX = minScale,
                                  .scaleY = minScale,
                                  .anchor = kRodAnchor,
                                  .name = "grabMarker",
                                  .opacity = 0});

    hintHand = addSprite(this, {.picture = "Hand1_1.png",
                                .at = GetPositionMin(kHintP),
                                .scaleX = 0.7f * minScale,
                                .scaleY = 0.7f * minScale,
                                .flipX = true,
                                .name = "hintHand",
                                .hidden = true});
    // Shown until the first fish has been hooked; HookFish then sets the flag and turns the hint
    // towards the basket.
    if (Fish_Catch_Index_FirstTime == 0)
        hint::drag(hintHand, GetPositionMin(kHintRodP), GetPositionMin(kHintPondP), 1.5);
}

void Fish_Catch::buildStartPopup() {
    backdrop = addSprite(this, {.picture = "BG_CompleteQuestion.png",
                                .at = GetPositionMin(kCentreP),
                                .z = kBackdropZ,
                                .scaleX = scaleX,
                                .scaleY = scaleY,
                                .name = "backdrop",
                                .opacity = kBackdropOpacity});

    startPopup = addSprite(this, {.picture = "Fish_alert.png",
                                  .at = GetPositionMin(kStartPopupP),
                                  .z = kPopupZ,
                                  .scaleX = 1.25f * minScale,
                                  .scaleY = 1.25f * minScale,
                                  .name = "startPopup"});
    // The button is a child of the pop-up, so its box is in the pop-up's space and a touch has to
    // be converted before it is compared.
    playButton = addSprite(startPopup,
                           {.picture = "Fish_Play_button.png", .at = kPlayButton, .z = kPopupZ, .name = "playButton"});
    playButton->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(1.5, 0.9f), ScaleTo::create(1.5, 1.0f)})));
    targetLabel = startPopup->addChild(Label::create("20", kArialBold, 30));
    targetLabel->setTextColor(kTargetColour);
    targetLabel->setPosition(kTargetLabelAt);
}

// From off the right edge into the player's reach.
void Fish_Catch::slideInRod() {
    // The marker stops at y 383 and the other three at y 74, so the area to press lies higher than
    // the rod's own point. The first move after a grab brings all four to the finger.
    for (Node* n : std::initializer_list<Node*>{grabMarker, hook, rod, rodFront}) {
        n->setPosition(GetPositionMinComman(kRodOffC));
        n->runAction(MoveTo::create(kSlideIn, GetPositionMinComman(n == grabMarker ? kGrabInC : kRodInC)));
    }
}

// Must run only once per game, since each call starts another mouth chain on each fish. The mouths
// open at once, but the first dives wait for the first ticks, at 3.0 s for fish 1 up to 5.5 s for
// fish 5.
void Fish_Catch::Start_Game_Call() {
    TouchEnable(true);
    watch->runAction(MoveTo::create(kWatchSlide, kWatchBottom));
    schedule(&Fish_Catch::TimerMain_CallDecrease, 1.0);
    for (int k = 0; k < kFish; ++k) schedule(kStaticAnimation[k], kTickEvery[k]);
    for (Member openMouth : kFaceAnimation) (this->*openMouth)();
}

// Runs once a second, so 100 ticks lead to the failed pop-up. The watch needs 98 s for its slide
// and so reaches the bottom just before that.
void Fish_Catch::TimerMain_CallDecrease() {
    secondsLeft -= 1;
    if (secondsLeft <= 0) {
        unschedule(&Fish_Catch::TimerMain_CallDecrease);
        // Set to exactly 0 so that the bar below is empty and never gets a negative percentage.
        secondsLeft = 0;
        LevelFailPopup(0);
    }
    clockBar->setPercentage(secondsLeft);
}

// Stores the point in touchPoint, which TouchOnSprite reads, so that must happen first. The back
// button and the rod are tested even while the start pop-up is up.
void Fish_Catch::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 popupPoint = startPopup->convertToNodeSpace(touches.front()->getLocation());
    TouchOnSprite();
    // The visibility test matters after the start: the hidden button keeps its box, and a later
    // press at that place would start the game a second time.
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
        // The bedtime screen keeps its step in deviceCheck, so it is set to 0 before that screen
        // is opened, to start it from its first step.
        deviceCheck = 0;
        SceneManager::OnBaby_Sleeping_Screen();
        InterfaceJNI::IntertialCall();
        return;
    }
    if (boxContains(grabMarker, touchPoint)) {
        // Ends a slide-in that may still be running, which would otherwise pull these nodes away
        // from the finger. The hook is left out because stopping all its actions would also end
        // its swing.
        for (Node* n : std::initializer_list<Node*>{grabMarker, rod, rodFront}) n->stopAllActions();
        rod->setScale(minScale);
        rodFront->setScale(rod->getScaleX(), rod->getScaleY());
        rodGrabbed = 1;
    }
}

// Letting go changes nothing: rodGrabbed stays 1, so after the first grab a drag from any place
// moves the rod, and a hooked fish stays on the line.
void Fish_Catch::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 p;
    firstTouch(touches, p);
}
