/*
 * Runs the bedtime scene as a chain of numbered steps: the bottle is filled on another screen,
 * then she drinks, is covered, hears the music box, and sleeps in the dark while four mosquitoes
 * are swatted. deviceCheck holds the step and outlives the trip to the milk screen, so init()
 * reads it to choose an empty or a full bottle. A handler moves to a step where only the two
 * buttons react; HandMove_Call() then opens the next step and shows its hint. Step 10, the
 * mosquito hunt, ends the chain and has no hint.
 */
#include "screens/play/Baby_Sleeping_Screen.h"

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: C() design points for the layer, plain points in the baby's and
// the bottle's own space.
constexpr Vec2 kCentreP{568, 320};
constexpr Vec2 kSleepShadowC{817, 322}, kCupboardC{135, 240}, kShelfC{985, 300};
constexpr Vec2 kBulbC{1055, 451}, kMusicBoxC{905, 438}, kCotC{568, 215}, kBabyC{568, -15};
constexpr Vec2 kBlanketC{568, -20}, kCotFrontC{568, 245}, kHandParkedC{1500, 200};
constexpr Vec2 kBackP{45, 500}, kNextP{1091, 75};

constexpr Vec2 kBabyPicture{134, 239}, kLips{134, 271}, kLeftHand{25, 172}, kRightHand{238, 172};
// The first point is both where the bottle waits and where it flies back to after the drink.
constexpr Vec2 kBottle{-305, 364}, kBottleAtLips{129, 186};
constexpr Vec2 kMilk{99, 0}, kBottleFront{99, 110}, kBottleTop{100, 265};
constexpr Vec2 kHoldingLeftHand{21, 169}, kHoldingRightHand{241, 166};
constexpr Vec2 kHalfOpenEyes{132, 321}, kClosedEyes{134, 312}, kSleepLetters{185, 287};
constexpr Vec2 kMusicNotes{40, 50};

// The overlay lies under the shadow, the buttons, the hand and the mosquitoes, so darkening the
// room leaves those undimmed.
constexpr int kOverlayZ = 4, kShadowZ = 6, kBackZ = 30, kNextZ = 100, kHandZ = 5001, kMosquitoZ = 5001;
constexpr int kNotesZ = 1001;
constexpr uint8_t kDarkOpacity = 160;
// The blanket values are height factors, multiplied by minScale; going from 0.4 to 0.8 doubles its
// height while its width stays the same.
constexpr float kBlanketFolded = 0.4f, kBlanketCovering = 0.8f, kHandScale = 0.7f, kMosquitoScale = 0.6f;
constexpr float kBottleAtLipsScale = 0.4f;

// Bottle tags: untouched, then on its way to the milk screen.
enum BottleTag { kBottleUntouched = 1, kBottleTaken = 2 };

// --- Mosquito flights: a turn (kRight, kLeft) or a straight leg to a waypoint.
constexpr int kRight = -1, kLeft = -2;
// One entry of a flight. A value of 0 to 7 in "to" is an index into the waypoints; the turns are
// negative so that they cannot be mistaken for one. A turn ignores its seconds and takes a fixed
// 0.01 s.
struct Leg {
    int to;
    double seconds;
};
// The start point is used once: the flight loops over absolute waypoints, so a later round sets
// out from the last waypoint of the round before. The start points lie outside the 1136 x 640
// design area, which makes the mosquitoes fly in.
struct Mosquito {
    Vec2 startC;
    std::vector<Leg> flight;
    double humPause;
    const char* swatVoice;
};
// The first row, read through: from (-250, 105) it faces right, reaches waypoint 0 at (19, 135)
// after 1 s and waypoint 1 at (238, 387) 2 s later, and so on to waypoint 7, where it turns left
// and comes back.
const Mosquito kMosquitoTable[Baby_Sleeping_Screen::kMosquitoes] = {
    {{-250, 105},
     {{kRight, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 0.95}, {4, 2}, {5, 3}, {6, 1}, {7, 1},
      {kLeft, 0}, {6, 2}, {5, 0.95}, {4, 3}, {3, 3}, {2, 2}, {1, 1}},
     2.25, "Jums_Voice_2.mp3"},
    {{241, -341},
     {{kRight, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {6, 1.1}, {7, 2},
      {kLeft, 0}, {6, 1}, {5, 1}, {4, 3}, {3, 2}, {2, 1.1}, {1, 3}, {0, 2}},
     1.25, "Jums_Voice_3.mp3"},
    {{568, 850},
     {{kRight, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 0.95}, {6, 3}, {7, 3},
      {kLeft, 0}, {6, 2}, {5, 1}, {4, 1}, {2, 2}, {1, 3}, {0, 0.95},
      {kRight, 0}, {1, 2}},
     2.0, "Jums_Voice_4.mp3"},
    {{1501, 406},
     {{kLeft, 0}, {5, 1}, {4, 3}, {3, 2}, {2, 1.15}, {1, 3}, {0, 2},
      {kRight, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {6, 1.15}, {7, 2},
      {kLeft, 0}, {6, 1}},
     2.0, "Jums_Voice_5.mp3"},
};
// Left to right, alternately low and high.
constexpr Vec2 kWaypointsC[8] = {{19, 135},  {238, 387}, {387, 179}, {592, 431},
                                 {753, 151}, {832, 406}, {946, 140}, {1085, 419}};
// Both wings hang from this one point of the carrier; their different anchors make them spread to
// either side of it.
constexpr Vec2 kWingAt{116, 90}, kMosquitoBody{132, 73};

constexpr const char* kToolSound = "10 - tools selcet.mp3";

}  // namespace

RefPtr<Scene> Baby_Sleeping_Screen::createScene() {
    return SceneLayer::createSceneWith<Baby_Sleeping_Screen>("Baby_Sleeping_Screen");
}

// Scales a design point evenly by minScale and, on a screen that is taller in proportion, shifts
// it up so that the middle of the design stays in the middle. With minScale 1 and scaleY 1.25 the
// shift is 80, so y = 320 lands on 400, which is 320 * scaleY. There is no matching shift for x.
Vec2 Baby_Sleeping_Screen::GetPositionMinCompress(Vec2 p) const {
    const float k = scaleY > minScale ? (scaleY - minScale) * 320 : 0;
    return {p.x * minScale, p.y * minScale + k};
}

// --- Set-up ---------------------------------------------------------------------

bool Baby_Sleeping_Screen::init() {
    if (!initScreen()) return false;
    addBannerPlaceholder();

    // Has to come before the milk and the hint are set up below, as both work on sprites created
    // here.
    buildRoom();

    registerBackKey(&SceneManager::OnPlaying_Screen, false);
    InterfaceJNI::BannerShow_Header();

    // Any step but 0 means the bottle has already been sent off to be filled.
    if (deviceCheck != 0) {
        // Back from the milk screen: the bottle is full and the milk settles.
        milk->setScale(1);
        // Six stretches of 0.65 s, 3.9 s in all, ending at full scale.
        milk->runAction(Sequence::create({ScaleTo::create(0.65, 1, 0.96f), ScaleTo::create(0.65, 0.96f, 1),
                                          ScaleTo::create(0.65, 1, 1), ScaleTo::create(0.65, 1, 0.96f),
                                          ScaleTo::create(0.65, 0.96f, 1), ScaleTo::create(0.65, 1, 1)}));
    } else {
        // Asked for only on a fresh visit, not on the return with the full bottle.
        InterfaceJNI::IntertialCall();
        milk->setScale(0);
    }

    HandMove_Call();

    // Worked out once here, as the flights take their targets from this array when the bulb is
    // tapped.
    for (int k = 0; k < 8; ++k) waypoints[k] = GetPositionMinCompress(kWaypointsC[k]);

    InterfaceJNI::BannerShow_Header();
    return true;
}

void Baby_Sleeping_Screen::buildRoom() {
    // The background and the dark overlay stretch separately in x and y to fill the screen; the
    // furniture keeps its proportions through minScale.
    addSprite(this, "Baby_Sleeping_sleeping_bg.png", GetPositionMin(kCentreP))->setScale(scaleX, scaleY);

    darkOverlay = addSprite(this, "BlackScreen.png", GetPositionMin(kCentreP), kOverlayZ);
    darkOverlay->setName("darkOverlay");
    darkOverlay->setScale(scaleX, scaleY);
    darkOverlay->setOpacity(kDarkOpacity);
    darkOverlay->setVisible(false);

    sleepShadow = addSprite(this, "Baby_Sleeping_sleeping_Shadow.png", GetPositionMinCompress(kSleepShadowC), kShadowZ);
    sleepShadow->setName("sleepShadow");
    sleepShadow->setScale(minScale);
    sleepShadow->setVisible(false);

    cupboard = addSprite(this, "Baby_Sleeping_cupboard.png", GetPositionMinCompress(kCupboardC));
    cupboard->setName("cupboard");
    cupboard->setScale(minScale);
    addSprite(this, "Baby_Sleeping_cupboard_join.png", GetPositionMinCompress(kShelfC))->setScale(minScale);
    bulb = addSprite(this, "Baby_Sleeping_onbulb.png", GetPositionMinCompress(kBulbC));
    bulb->setName("bulb");
    bulb->setScale(minScale);
    musicBox = addSprite(this, "Baby_Sleeping_musicbox.png", GetPositionMinCompress(kMusicBoxC));
    musicBox->setName("musicBox");
    musicBox->setScale(minScale);
    addSprite(this, "Baby_Sleeping_sleeping_cot.png", GetPositionMinCompress(kCotC))->setScale(minScale);

    buildBaby();

    blanket = addSprite(this, "Baby_Sleeping_Blancket_SP.png", GetPositionMinCompress(kBlanketC));
    blanket->setName("blanket");
    blanket->setScale(minScale, kBlanketFolded * minScale);
    addSprite(this, "Baby_Sleeping_sleeping_cot_front.png", GetPositionMinCompress(kCotFrontC))->setScale(minScale);

    backButton = addSprite(this, "Backbutton.png", GetPositionMin(kBackP), kBackZ);
    backButton->setName("backButton");
    backButton->setScale(minScale);
    nextButton = addSprite(this, "nextbutton.png", GetPositionMin(kNextP), kNextZ);
    nextButton->setName("nextButton");
    nextButton->setScale(minScale);
    nextButton->setTag(1);
    nextButton->setVisible(false);
    // The pulse already runs while the button is hidden, so showing it later takes no more than
    // setVisible().
    nextButton->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.5, 0.9f * minScale), ScaleTo::create(0.5, minScale)})));

    handHint = addSprite(this, "Hand1_1.png", GetPositionMinCompress(kHandParkedC), kHandZ);
    handHint->setName("handHint");
    handHint->setScale(kHandScale * minScale);
    handHint->setVisible(false);
}

void Baby_Sleeping_Screen::buildBaby() {
    baby = addSprite(this, "Baby_Sleeping_girl.png", GetPositionMinCompress(kBabyC));
    baby->setName("baby");
    baby->setScale(minScale);
    // A slow breath: the height shrinks by 1.5 % and recovers, 3 s in all. Everything attached to
    // her moves along, the bottle and the hands included.
    baby->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(1.5, minScale, 0.985f * minScale), ScaleTo::create(1.5, minScale)})));

    addSprite(baby, "Baby_Sleeping_girl.png", kBabyPicture);
    lips = addSprite(baby, "Baby_Sleeping_lip1.png", kLips);
    lips->setName("lips");
    leftHand = addSprite(baby, "Baby_Sleeping_lefthand4 (1).png", kLeftHand);
    leftHand->setName("leftHand");
    leftHand->setAnchorPoint({0, 0.65f});
    rightHand = addSprite(baby, "Baby_Sleeping_lefthand4 (1).png", kRightHand);
    rightHand->setName("rightHand");
    rightHand->setFlippedX(true);
    // Flipping mirrors the picture but not the anchor, so the anchor is mirrored here from 0 to 1
    // to keep the arm hinged at its outer edge.
    rightHand->setAnchorPoint({1, 0.65f});

    buildBottle();

    holdingLeftHand = addSprite(baby, "kitchen_playarea_milk_juice_lefthand.png", kHoldingLeftHand);
    holdingLeftHand->setName("holdingLeftHand");
    holdingRightHand = addSprite(baby, "kitchen_playarea_milk_juice_lefthand.png", kHoldingRightHand);
    holdingRightHand->setName("holdingRightHand");
    holdingRightHand->setFlippedX(true);
    for (Sprite* hand : {holdingLeftHand, holdingRightHand}) {
        hand->setTag(1);
        hand->setVisible(false);
    }
    holdingLeftHand->setAnchorPoint({0, 0});
    holdingLeftHand->setRotation(25);
    holdingRightHand->setAnchorPoint({1, 0});
    holdingRightHand->setRotation(-25);

    addSprite(baby, "Baby_Sleeping_Half open eye 2.png", kHalfOpenEyes);
    closedEyes = addSprite(baby, "Baby_Sleeping_closeeye.png", kClosedEyes);
    closedEyes->setName("closedEyes");
    closedEyes->setVisible(false);
    // In each 2 s round the lids show for the first 0.5 s and are hidden for 1.5 s, which uncovers
    // the half-open eyes beneath; only the very first round starts hidden. TapOnBlanket() has to
    // stop this loop before it closes the eyes for good.
    closedEyes->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.5), Hide::create(), DelayTime::create(1.5), Show::create()})));

    sleepLetters = addSprite(baby, "Baby_Sleeping_Z_ani_4.png", kSleepLetters);
    sleepLetters->setName("sleepLetters");
    sleepLetters->setScale(0.45f);
    sleepLetters->setVisible(false);
    // The letters animate from the start, though hidden; TapOnBulb() only makes them visible.
    sleepLetters->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.165),
         Animate::create({"Baby_Sleeping_Z_ani_1.png", "Baby_Sleeping_Z_ani_2.png", "Baby_Sleeping_Z_ani_3.png",
                          "Baby_Sleeping_Z_ani_4.png"},
                         0.35)})));
}

// An invisible bottle beside the baby; its milk, front and top show.
void Baby_Sleeping_Screen::buildBottle() {
    bottle = addSprite(baby, "Milk_part_milk_bottle_front.png", kBottle);
    bottle->setName("bottle");
    // The opacity is 0 but the sprite stays visible, so touch tests that ask isVisible() still
    // find it, and its children are drawn.
    bottle->setOpacity(0);
    bottle->setTag(kBottleUntouched);
    milk = addSprite(bottle, "Milk_part_milk_.png", kMilk);
    milk->setName("milk");
    // Anchored at its bottom edge, so that shrinking the height lowers the level instead of
    // pulling the milk towards its middle.
    milk->setAnchorPoint({0.5f, 0});
    addSprite(bottle, "Milk_part_milk_bottle_front.png", kBottleFront);
    addSprite(bottle, "Milk_part_milk_bottle_up.png", kBottleTop);
}

// --- The step machine -------------------------------------------------------------

// Points at what the step waits for; steps 1, 4, 6 and 8 pass on here.
void Baby_Sleeping_Screen::HandMove_Call() {
    // Each call clears the previous hint first, so a step without a row in the table, such as 10,
    // simply leaves the hand hidden.
    handHint->stopAllActions();
    handHint->setVisible(false);
    handHint->setFlippedX(false);
    TouchEnable(true);

    const float m = minScale;
    // A row says which step it answers, which step it opens, and the path of the hand as offsets
    // from a sprite. The offsets are multiplied by minScale because the sprite's position already
    // is.
    struct Hint {
        int step, next;
        const Sprite* from;
        Vec2 start, end;
        double leg;
    };
    // The whole table is built on every call, so the cupboard, baby, music box and bulb must all
    // exist whatever the step. Step 0 leads to itself, as it waits for the tap on the empty
    // bottle.
    const Hint hints[] = {
        {0, 0, cupboard, {50 * m, 100 * m}, {100 * m, 100 * m}, 0.45},
        {1, 2, cupboard, {50 * m, 100 * m}, {500 * m, -50 * m}, 1.15},
        {4, 5, baby, {50 * m, 70 * m}, {50 * m, 120 * m}, 0.8},
        {6, 7, musicBox, {50 * m, 0}, {100 * m, 0}, 0.6},
        {8, 9, bulb, {50 * m, 0}, {100 * m, 0}, 0.6},
    };
    for (const Hint& h : hints) {
        if (deviceCheck != h.step) continue;
        deviceCheck = h.next;
        const Vec2 at = h.from->getPosition();
        // Returning at once matters: the step has just changed, and each call should open one step
        // only.
        hint::drag(handHint, at + h.start, at + h.end, h.leg);
        return;
    }
}

// --- Touch handlers ---------------------------------------------------------------

void Baby_Sleeping_Screen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    // The bottle is a child of the baby, so its box is in her space; the touch goes from layer to
    // world to baby space before the two are compared.
    const Vec2 babyPoint = baby->convertToNodeSpace(convertToWorldSpace(touchPoint));
    const bool onBottle = bottle->isVisible() && bottle->getBoundingBox().containsPoint(babyPoint);

    // The buttons are tested first and at every step, so they win over anything lying under them.
    if (isPressed(backButton)) {
        leaveBy(&SceneManager::OnPlaying_Screen, true);
    } else if (isPressed(nextButton)) {
        leaveBy(&SceneManager::OnFish_Catch, false);
    } else if (deviceCheck == 0 && onBottle && bottle->getTag() == kBottleUntouched) {
        TapOnEmptyBottle();
    } else if (deviceCheck == 2 && onBottle) {
        deviceCheck = 3;  // the hint goes on pointing at her until she drinks
        CallSound(kToolSound);
    } else if (deviceCheck == 5 && boxContains(blanket, touchPoint)) {
        TapOnBlanket();
    } else if (deviceCheck == 7 && boxContains(musicBox, touchPoint)) {
        TapOnMusicBox();
    } else if (deviceCheck == 9 && boxContains(bulb, touchPoint)) {
        TapOnBulb();
    } else if (deviceCheck == 10) {
        SwatMosquitoes();
    }
}

void Baby_Sleeping_Screen::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 layerPoint;
    if (!firstTouch(touches, layerPoint)) return;
    // Only the step is checked, not where the drag began: at step 3 a drag from any point brings
    // the bottle to the finger.
    if (deviceCheck == 3) MoveBottle(baby->convertToNodeSpace(convertToWorldSpace(layerPoint)));
}

// Both buttons start the background music again, once, and click.
void Baby_Sleeping_Screen::leaveBy(void (*switchTo)(), bool askInterstitial) {
    auto& audio = director().audio();
    // Silences the looping lullaby and the humming, which would otherwise play on into the next
    // screen. The click has to follow the last stopAllEffects() or it would be cut off too.
    audio.stopAllEffects();
    audio.stopMusic();
    audio.playMusic("MainSound.mp3", false);
    audio.stopAllEffects();
    CallSound("button_press.mp3");
    switchTo();
    if (askInterstitial) InterfaceJNI::IntertialCall();
}

// The empty bottle goes to the milk screen, which brings her back here.
void Baby_Sleeping_Screen::TapOnEmptyBottle() {
    // Set before the screen changes, because the new layer's init() reads it: 1 gives a full
    // bottle, and HandMove_Call() then turns 1 into 2.
    deviceCheck = 1;
    CallSound(kToolSound);
    bottle->setTag(kBottleTaken);
    SceneManager::OnBaby_Drink_Making_Screen_Milk();
}

void Baby_Sleeping_Screen::MoveBottle(Vec2 babyPoint) {
    bottle->setPosition(babyPoint);
    // Bottle and lips are both children of the baby, so their boxes compare directly. Drink() sets
    // step 4, which keeps further finger movement from starting it again.
    if (bottle->getBoundingBox().intersectsRect(lips->getBoundingBox())) Drink();
}

// --- Animations, in the order they play ----------------------------------------------

// She holds the bottle at her lips and gulps; after 5 s her hands let go.
void Baby_Sleeping_Screen::Drink() {
    // Step 4 accepts no tap on the blanket while she drinks. Three gulps of 1.3 s take 3.9 s,
    // inside the 5 s the milk needs to drain; at 5 s the hands swap back and step 5 opens, while
    // the bottle is still flying home.
    lips->setTexture("Baby_Sleeping_lip2.png");
    leftHand->setVisible(false);
    rightHand->setVisible(false);
    holdingLeftHand->setVisible(true);
    holdingRightHand->setVisible(true);
    deviceCheck = 4;
    hint::stop(handHint);

    bottle->setPosition(kBottleAtLips);
    bottle->setScale(kBottleAtLipsScale);
    bottle->runAction(Repeat::create(Sequence::create({CallSoundAction("drink_juice.mp3"),
                                                       ScaleTo::create(0.65, 0.37f, kBottleAtLipsScale),
                                                       ScaleTo::create(0.65, kBottleAtLipsScale)}),
                                     3));
    // The milk drains towards the bottom of the bottle.
    milk->runAction(Sequence::create({ScaleTo::create(5, 0.7f, 0.1f), Hide::create()}));
    // Runs beside the gulps, which are over by then; the bottle is back at 5.45 s and hidden at
    // 6.45 s.
    bottle->runAction(Sequence::create(
        {DelayTime::create(5), MoveTo::create(0.45, kBottle), DelayTime::create(1), Hide::create()}));

    leftHand->runAction(Sequence::create({DelayTime::create(5), Show::create()}));
    rightHand->runAction(Sequence::create({DelayTime::create(5), Show::create()}));
    holdingLeftHand->runAction(Sequence::create({DelayTime::create(5), Hide::create()}));
    holdingRightHand->runAction(Sequence::create(
        {DelayTime::create(5), Hide::create(), CallFunc::create([this] { HandMove_Call(); })}));
}

// The blanket unfolds over her and her eyes close.
void Baby_Sleeping_Screen::TapOnBlanket() {
    // Step 6 lasts for the 0.8 s of unfolding, so a tap on the music box counts only once she is
    // covered.
    lips->setTexture("Baby_Sleeping_lip3.png");
    deviceCheck = 6;
    hint::stop(handHint);
    CallSound(kToolSound);
    closedEyes->stopAllActions();
    closedEyes->setVisible(true);
    blanket->setScale(minScale, kBlanketFolded * minScale);
    blanket->runAction(Sequence::create({ScaleTo::create(0.8, minScale, kBlanketCovering * minScale),
                                         CallFunc::create([this] { HandMove_Call(); })}));
}

// The lullaby loops until something stops every effect.
void Baby_Sleeping_Screen::TapOnMusicBox() {
    // Nothing has to finish here, so HandMove_Call() follows straight away and takes 8 to 9; the
    // bulb can be tapped while the music plays.
    deviceCheck = 8;
    hint::stop(handHint);
    director().audio().playEffect("Twinkle Twinkle Full Mix w cheer.mp3", true, 1.0f, 0.0f, 1.0f);
    CallParticalMusic(musicBox->getPosition(), "Music_Notes.plist");
    HandMove_Call();
    musicBox->runAction(RepeatForever::create(Animate::create(
        {"Baby_Sleeping_musicbox2.png", "Baby_Sleeping_musicbox3.png", "Baby_Sleeping_musicbox.png"}, 0.5)));
}

// The notes always rise from the same corner of the music box.
void Baby_Sleeping_Screen::CallParticalMusic(Vec2, const char* plist) {
    auto notes = ParticleSystem::create(plist);
    musicParticle = notes.get();
    musicParticle->setVisible(true);
    // The music box keeps the particle system alive after the local reference is gone. The
    // position below is in the music box's own space, so the notes scale with it.
    musicBox->addChild(notes, kNotesZ);
    musicParticle->setPosition(kMusicNotes);
    musicParticle->setScale(1.0f);
}

// The light goes out: she sleeps and the mosquitoes come.
void Baby_Sleeping_Screen::TapOnBulb() {
    // The step becomes 10 without HandMove_Call(), and all four mosquitoes are created before this
    // handler returns, so the first swatting tap finds every slot filled.
    sleepLetters->runAction(Sequence::create({DelayTime::create(0.1), Show::create()}));
    deviceCheck = 10;
    hint::stop(handHint);
    CallSound(kToolSound);
    darkOverlay->stopAllActions();
    darkOverlay->setVisible(true);
    sleepShadow->setVisible(true);
    Call_Mosquito_1();
    Call_Mosquito_2();
    Call_Mosquito_3();
    Call_Mosquito_4();
}

void Baby_Sleeping_Screen::Call_Mosquito_1() { makeMosquito(0); }
void Baby_Sleeping_Screen::Call_Mosquito_2() { makeMosquito(1); }
void Baby_Sleeping_Screen::Call_Mosquito_3() { makeMosquito(2); }
void Baby_Sleeping_Screen::Call_Mosquito_4() { makeMosquito(3); }

// A new mosquito in its slot (an older one stays in the layer, hidden): an
// invisible carrier with flapping wings and a buzzing body, patrolling the
// room and humming.
void Baby_Sleeping_Screen::makeMosquito(int k) {
    const Mosquito& m = kMosquitoTable[k];
    const float s = kMosquitoScale * minScale;
    Sprite* mosquito = mosquitoes[k] = addSprite(this, "Baby_Sleeping_mosquito_1.png", GetPositionMinCompress(m.startC), kMosquitoZ);
    mosquito->setName("mosquito" + std::to_string(k + 1));
    mosquito->setScale(s);
    // Hides the carrier's own picture but not its wings and body. Swat() makes it opaque again to
    // show the hit mosquito.
    mosquito->setOpacity(0);

    std::vector<ActionPtr> flight;
    // Turns the table row into actions. A negative x scale mirrors the carrier with its wings and
    // body, so one set of pictures serves both directions.
    for (const Leg& leg : m.flight) {
        if (leg.to == kRight)
            flight.push_back(ScaleTo::create(0.01, s, s));
        else if (leg.to == kLeft)
            flight.push_back(ScaleTo::create(0.01, -s, s));
        else
            flight.push_back(MoveTo::create(leg.seconds, waypoints[leg.to]));
    }
    mosquito->runAction(RepeatForever::create(Sequence::create(std::move(flight))));

    Sprite* rightWing = addSprite(mosquito, "Baby_Sleeping_mosquito_rightpankh.png", kWingAt);
    rightWing->setAnchorPoint({0.15f, 0});
    Sprite* body = addSprite(mosquito, "Baby_Sleeping_mosquito_1.png", kMosquitoBody, 2);
    body->runAction(RepeatForever::create(Animate::create(
        {"Baby_Sleeping_mosquito_1.png", "Baby_Sleeping_mosquito_1.png", "Baby_Sleeping_mosquito_2.png"}, 0.25)));
    Sprite* leftWing = addSprite(mosquito, "Baby_Sleeping_mosquito_pankh.png", kWingAt);
    leftWing->setAnchorPoint({1, 0});
    // The turns cancel out, +5 and -5 twice over, so the wings do not drift however long the loop
    // runs; opposite signs make them beat as mirror images.
    auto flap = [](float first) {
        return RepeatForever::create(Sequence::create({RotateBy::create(0.1, first), RotateBy::create(0.1, -first),
                                                       RotateBy::create(0.1, first), RotateBy::create(0.1, -first)}));
    };
    leftWing->runAction(flap(-5));
    rightWing->runAction(flap(5));

    // A second loop beside the flight. The hum comes first, so all the mosquitoes are heard as
    // soon as the light goes out; the differing pauses then spread them apart.
    mosquito->runAction(RepeatForever::create(
        Sequence::create({CallSoundAction("Mosquito_Voice.mp3"), DelayTime::create(m.humPause)})));
}

// The lowest-numbered visible mosquito under the finger is swatted, one still
// falling too; after any tap the next button comes once a mosquito is gone.
void Baby_Sleeping_Screen::SwatMosquitoes() {
    // Stops at the first hit, so one tap swats at most one mosquito even where several overlap.
    for (int k = 0; k < kMosquitoes; ++k) {
        Sprite* m = mosquitoes[k];
        if (isPressed(m)) {
            Swat(k);
            break;
        }
    }
    bool allFlying = true;
    // A falling mosquito still counts as flying until it is hidden. A first hit on mosquito 2
    // therefore leaves the button hidden; any tap from 0.5 s later, even on empty space, brings it
    // up. An empty slot counts as gone.
    for (const Sprite* m : mosquitoes) allFlying = allFlying && m && m->isVisible();
    if (!allFlying) nextButton->setVisible(true);
}

// It drops where it was hit; the first mosquito 1 of a run comes back once.
void Baby_Sleeping_Screen::Swat(int k) {
    Sprite* m = mosquitoes[k];
    // Also ends the lullaby, which is not started again; the other mosquitoes are heard once more
    // when their own loops come round.
    director().audio().stopAllEffects();
    CallSound(kMosquitoTable[k].swatVoice);
    // Ends the flight and the hum together, so that neither pulls against the fall. The wings and
    // body go next, leaving the carrier alone to show the hit picture.
    m->stopAllActions();
    m->removeAllChildren();
    m->setTexture("Baby_Sleeping_mosquito_3.png");
    m->setOpacity(255);

    // The touch and the mosquito share the layer's space: a tap at (600, 400) sends it to (600,
    // 100) in half a second.
    std::vector<ActionPtr> fall = {MoveTo::create(0.5, {touchPoint.x, touchPoint.y - 300}), Hide::create()};
    // Mosckito_Index lets this happen a single time. The fall takes 0.5 s and the wait another 0.5
    // s, so the new mosquito 1 sets out 1 s after the hit and takes over slot 0, which then counts
    // as flying again.
    if (k == 0 && Mosckito_Index == 0) {
        Mosckito_Index = 1;
        fall.push_back(DelayTime::create(0.5));
        fall.push_back(CallFunc::create([this] { Call_Mosquito_1(); }));
    }
    m->runAction(Sequence::create(std::move(fall)));
}
