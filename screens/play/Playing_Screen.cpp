/*
 * Runs the play room on one-shot timers: init builds the baby from two piece tables, starts the
 * idle steps and schedules the first request. Call_Random_Toy draws a toy, puts the last one away
 * and grows the bubble, then waits for a tap. The tap starts the toy's animation and sets the
 * timer for the next request. wantedToy ties these together, since a running animation compares it
 * with its own number and ends when they differ; playStep, shared by the idle steps and the toy
 * machines, holds the step to run next.
 */
#include "screens/play/Playing_Screen.h"

#include <algorithm>
#include <string>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"

using namespace engine;
using P = Playing_Screen;

namespace {

// --- Layout: the screen's own children (P() design points), then the baby,
// all in the body sprite's own unscaled space.

constexpr Vec2 kBodyP{550, 85};
constexpr Vec2 kBodyAnchor{0.5f, 0.15f};
constexpr float kBreathY = 0.975f;
constexpr double kBreath = 2.0;

constexpr Vec2 kCentre{0.5f, 0.5f};
// The tables fill this by position, so the field order matters, and a row that needs a late field
// must spell out those before it: the drum lists false, 1, 0, 0 only to reach hidden.
struct Piece {
    P::Part part;
    const char* name;
    const char* picture;
    Vec2 at;
    // The point of the picture that lies on `at` and that it turns about. Flipping does not move
    // it, so a mirrored arm needs the mirrored value: drum arm A has 0.85 on the left and 0.15 on
    // the right.
    Vec2 anchor = kCentre;
    bool mirrored = false;
    float scale = 1;
    // In degrees. On the toy parts it lasts until the first Call_Toy, which sets them to 0.
    float rotation = 0;
    int tag = 0;
    bool hidden = false;
};

// Children of the body sprite, in drawing order.
const Piece kBodyPieces[] = {
    {P::Bubble, "bubble", P::kBubbles[0], {275, 280}, {0, 0}, false, 0},
    {P::LeftShoulder, "leftShoulder", "Baby_PlayingScreen_left_shoulder.png", {22, 148}},
    {P::RightShoulder, "rightShoulder", "Baby_PlayingScreen_left_shoulder.png", {224, 148}, kCentre, true},
    {P::Chest, "chest", "Baby_PlayingScreen_body_part.png", {131, 113}},
    {P::LeftLeg, "leftLeg", "Baby_PlayingScreen_left_leg.png", {55, -8}, {1, 0}},
    {P::RightLeg, "rightLeg", "Baby_PlayingScreen_left_leg.png", {202, -12}, {0, 0}, true},
    {P::Drum, "drum", "Baby_PlayingScreen_drum.png", {125, -10}, {0.5f, 0.1f}, false, 1, 0, 0, true},
    {P::Face, "face", "Baby_PlayingScreen_facepart.png", {130, 202}, {0.5f, 0}},
    {P::DrumArmA_Left, "drumArmA_left", "Baby_PlayingScreen_left_up_hand1.png", {7, 125}, {0.85f, 0.15f},
     false, 1, 0, 0, true},
    {P::DrumArmA_Right, "drumArmA_right", "Baby_PlayingScreen_left_up_hand1.png", {240, 125}, {0.15f, 0.15f},
     true, 1, 0, 0, true},
    {P::DrumArmB_Left, "drumArmB_left", "Baby_PlayingScreen_left_down_hand.png", {5, 116}, {0.15f, 0.2f},
     false, 1, 0, 0, true},
    {P::DrumArmB_Right, "drumArmB_right", "Baby_PlayingScreen_left_down_hand.png", {238, 116}, {0.85f, 0.2f},
     true, 1, 0, 0, true},
    {P::DrumArmC_Left, "drumArmC_left", "Baby_PlayingScreen_right_down_hand.png", {4, 133}, {0.15f, 0.85f},
     false, 1, -10, 0, true},
    {P::DrumArmC_Right, "drumArmC_right", "Baby_PlayingScreen_right_down_hand.png", {238, 131}, {0.85f, 0.85f},
     true, 1, -5, 0, true},
    {P::Guitar, "guitar", "Girl_Img_instrument_stick_band1.png", {187, 152}, kCentre, false, 1, -5, 0, true},
    {P::GuitarHand_Left, "guitarHand_left", "Baby_PlayingScreen_guitar_left_hand.png", {4, 123}, {0.1f, 0.65f},
     false, 1, 0, 0, true},
    {P::GuitarHand_Right, "guitarHand_right", "Baby_PlayingScreen_guitar_right_hand.png", {238, 122},
     {0.35f, 0.15f}, false, 1, 0, 0, true},
    {P::Piano, "piano", "Baby_PlayingScreen_piano_1.png", {125, 25}, kCentre, false, 1, 0, 0, true},
    {P::PianoHand_Left, "pianoHand_left", "Baby_PlayingScreen_piano_left_hand_1.png", {0, 125}, {0.1f, 0.85f},
     false, 1, 0, 0, true},
    {P::PianoHand_Right, "pianoHand_right", "Baby_PlayingScreen_piano_left_hand_1.png", {242, 128},
     {0.85f, 0.85f}, true, 1, 0, 0, true},
    {P::PinkToyHand_Left, "pinkToyHand_left", "Baby_PlayingScreen_right_hand_toy.png", {8, 130}, {0.85f, 0.15f}, false, 1, 0, 0, true},
    {P::PinkToyHand_Right, "pinkToyHand_right", "Baby_PlayingScreen_right_hand_toy.png", {238, 130}, {0.15f, 0.15f}, true, 1, 0, 0,
     true},
    {P::RedYellowToyHand_Left, "redYellowToyHand_left", "Baby_PlayingScreen_right_hand_toy2.png", {-1, 120}, {0.85f, 0.15f}, false,
     1, 0, 0, true},
    {P::RedYellowToyHand_Right, "redYellowToyHand_right", "Baby_PlayingScreen_right_hand_toy2.png", {247, 120}, {0.15f, 0.15f},
     true, 1, 0, 0, true},
    {P::RoundToyHand, "roundToyHand", "Baby_PlayingScreen_toy_2.png", {4, 121}, {0.85f, 0.15f}, false, 1, 0, 0,
     true},
    {P::RoundToyFreeArm, "roundToyFreeArm", "Baby_PlayingScreen_ball_lefthand_up.png", {245, 123},
     {0.15f, 0.15f}, true, 1, 0, 0, true},
    {P::IdleArm_Left, "idleArm_left", "Baby_PlayingScreen_ball_lefthand_up.png", {6, 120}, {0.85f, 0.15f}, false,
     1, 0, 0, true},
    {P::IdleArm_Right, "idleArm_right", "Baby_PlayingScreen_ball_lefthand_up.png", {245, 123}, {0.15f, 0.15f},
     true, 1, 0, 0, true},
    {P::Ball, "ball", P::kBalls[0], {117, 160}, kCentre, false, 0.9f, 0, 0, true},
    {P::BallHand_Left, "ballHand_left", "Baby_PlayingScreen_ball_left_hand_down.png", {8, 119}, {0.15f, 0.35f},
     false, 0.9f, -20, 1, true},
    {P::BallHand_Right, "ballHand_right", "Baby_PlayingScreen_ball_left_hand_down.png", {238, 121},
     {0.85f, 0.35f}, true, 0.9f, 20, 1, true},
};

// Children of the face, in drawing order: the cover lies over the eyes.
const Piece kFacePieces[] = {
    {P::EyeWhites, "eyeWhites", "Baby_PlayingScreen_eye_whitepart.png", {164, 138}},
    {P::LeftEye, "leftEye", "Baby_PlayingScreen_left_eye.png", P::kLeftEyeAhead},
    {P::RightEye, "rightEye", "Baby_PlayingScreen_left_eye.png", P::kRightEyeAhead, kCentre, true},
    {P::FaceCover, "faceCover", "Baby_PlayingScreen_facepart.png", {164, 138}},
    {P::ClosedEyes, "closedEyes", P::kLids[1], {164, 138}, kCentre, false, 1, 0, 0, true},
    {P::Mouth, "mouth", P::kLips[2], {160, 32}},
};

constexpr const char* kRoundToy = "Baby_PlayingScreen_toy_1.png";
constexpr Vec2 kRoundToyInHand{30, 160};
constexpr double kRoundToyPulse = 0.65, kRoundToySpin = 1.5;

// Everything Call_Toy puts away before the baby thinks of the next toy.
constexpr P::Part kToyParts[] = {
    P::Drum, P::DrumArmA_Left, P::DrumArmA_Right, P::DrumArmB_Left, P::DrumArmB_Right, P::DrumArmC_Left,
    P::DrumArmC_Right, P::Guitar, P::GuitarHand_Left, P::GuitarHand_Right, P::Piano, P::PianoHand_Left,
    P::PianoHand_Right, P::PinkToyHand_Left, P::PinkToyHand_Right, P::RedYellowToyHand_Left,
    P::RedYellowToyHand_Right, P::RoundToyHand, P::RoundToyFreeArm, P::IdleArm_Left, P::IdleArm_Right,
    P::BallHand_Left, P::BallHand_Right, P::Ball,
};

// --- Requests.

constexpr double kFirstRequest = 1.5;
constexpr double kBubbleGrowth = 1.0;
// A turn ends 0.25 s before the next step, so step 3 can set the face upright with no turn still
// running on it.
constexpr double kIdleInterval = 0.5, kIdleTurn = 0.25;
// After a tap on the bubble: the instruments play longer than the toys.
constexpr double kAfterInstrument = 11.0, kAfterToy = 6.5;

// The idle animation, from the set-up until the first request.
using Lids = P::Lids;
// The relative turns cancel over a loop of 2 s: the arms swing 25 degrees and back in steps 1 and
// 2, the legs 5 and back in steps 3 and 4. Step 4 names no lid picture and shows the one step 2
// set.
constexpr P::Step kIdleSteps[] = {
    {.lids = Lids::Hide, .mouth = P::kLips[2],
     .turns = {{P::Face, 0}, {P::IdleArm_Left, -25}, {P::IdleArm_Right, 25}}, .next = 2},
    {.lids = Lids::Show, .lidPicture = P::kLids[0], .mouth = P::kLips[0],
     .turns = {{P::Face, -5}, {P::IdleArm_Left, 25}, {P::IdleArm_Right, -25}}, .next = 3},
    {.lids = Lids::Hide, .faceUpright = true, .mouth = P::kLips[1],
     .turns = {{P::LeftLeg, 5}, {P::RightLeg, -5}}, .next = 4},
    {.lids = Lids::Show, .mouth = P::kLips[0], .turns = {{P::Face, 5}, {P::LeftLeg, -5}, {P::RightLeg, 5}},
     .next = 1},
};

}  // namespace

RefPtr<Scene> Playing_Screen::createScene() { return SceneLayer::createSceneWith<Playing_Screen>("Playing_Screen"); }

Playing_Screen::~Playing_Screen() {
    if (Director::alive()) StopTune();
}

// --- Set-up ---------------------------------------------------------------------

bool Playing_Screen::init() {
    if (!initScreen()) return false;
    director().audio().stopAllEffects();
    tunePlaying = 0;

    addBannerPlaceholder();
    background = addSprite(this, "Baby_PlayingScreen_funtime_playarea_bg.png",
                           Vec2{winSize.width * 0.5f, winSize.height * 0.5f});
    background->setScale(scaleX, scaleY);
    nextButton = addNextButton();
    nextButton->setVisible(true);  // no task to finish here
    backButton = addBackButton();
    buildBaby();

    // Both values must stand before the call below: Normal_Animation gives up unless wantedToy is
    // kNoRequest, and a playStep of 0 matches no step.
    playStep = 1;
    wantedToy = kNoRequest;
    Normal_Animation();
    scheduleOnce(&Playing_Screen::Call_Random_Toy, kFirstRequest);

    registerBackKey(&SceneManager::OnBaby_Drink_Screen, true);
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
    return true;
}

// Fills the parts table, parents before children; until then part() returns null. The face's
// pieces go in as soon as the face exists, and the round toy comes last because it hangs on a hand
// from the body table.
void Playing_Screen::buildBaby() {
    Sprite* body = parts[Body] = addSprite(this, "Baby_PlayingScreen_body_part.png", GetPositionMin(kBodyP));
    body->setName("body");
    body->setAnchorPoint(kBodyAnchor);
    // One breath takes 4 s, down to 0.975 of the height and back. It changes the scale only, so
    // the toys' turns of the body can run beside it.
    body->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kBreath, 1, kBreathY), ScaleTo::create(kBreath, 1)})));

    auto place = [this](Node* parent, const Piece& piece) {
        Sprite* s = parts[piece.part] = addSprite(parent, piece.picture, piece.at);
        s->setName(piece.name);
        s->setAnchorPoint(piece.anchor);
        s->setFlippedX(piece.mirrored);
        s->setScale(piece.scale);
        s->setRotation(piece.rotation);
        s->setTag(piece.tag);
        s->setVisible(!piece.hidden);
    };
    for (const Piece& piece : kBodyPieces) {
        place(body, piece);
        if (piece.part == Face)
            for (const Piece& facePiece : kFacePieces) place(part(Face), facePiece);
    }

    Sprite* roundToy = parts[RoundToy] = addSprite(part(RoundToyHand), kRoundToy, kRoundToyInHand);
    roundToy->setName("roundToy");
    // Started once and for good: kToyParts lists the hand but not the toy on it, so Call_Toy
    // leaves the pulse and the spin running.
    roundToy->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kRoundToyPulse, 0.9f), ScaleTo::create(kRoundToyPulse, 1)})));
    roundToy->runAction(RepeatForever::create(RotateBy::create(kRoundToySpin, 360)));
}

// --- The request cycle ------------------------------------------------------------

void Playing_Screen::StopTune() {
    if (tunePlaying != 1) return;
    tunePlaying = 0;
    director().audio().stopEffect(tuneId);
}

// Runs from a timer, first after init and later after a tap on the bubble. It does not schedule
// itself, so a bubble nobody taps stays up and the baby goes on waiting.
void Playing_Screen::Call_Random_Toy() {
    int choice = 0;
    for (;;) {  // a choice already made in this cycle is drawn again
        StopTune();
        ResetIdleArms();
        EyesAhead();
        // Without this the loop could not end after eight requests, as no number would be left to
        // pass the test below. Once cleared, the first draw may equal the last of the old cycle.
        if (requestHistory.size() == kToys) requestHistory.clear();
        // The mask gives 0 to 7, which fits only while kToys is 8.
        choice = int(random32() & 7);
        if (std::find(requestHistory.begin(), requestHistory.end(), choice) == requestHistory.end()) break;
    }
    requestHistory.push_back(choice);

    ResetIdleArms();
    Call_Toy();
    // Counts from 1, so choice 0 is toy 1, the drum. A step still due for a toy with another
    // number sees the change and ends its chain.
    wantedToy = choice + 1;

    Sprite* bubble = part(Bubble);
    bubble->setScale(0);
    // Toys 7 and 8 share one sprite and one animation and differ in this picture. Call_Toy has
    // just hidden the ball, so the swap is not seen.
    if (choice == 6) part(Ball)->setTexture(kBalls[0]);
    if (choice == 7) part(Ball)->setTexture(kBalls[1]);
    bubble->setTexture(kBubbles[choice]);
    bubble->runAction(Sequence::create({Show::create(), ScaleTo::create(kBubbleGrowth, 1)}));
}

// Brings the baby back to a neutral pose. A relative turn stopped halfway leaves an odd angle, so
// the rotation is set to 0 after the stop. The idle arms are hidden by the loop too and have to be
// shown again after it.
void Playing_Screen::Call_Toy() {
    for (Part p : kToyParts) {
        part(p)->stopAllActions();
        part(p)->setRotation(0);
        part(p)->setVisible(false);
    }
    ResetIdleArms();
    part(Face)->stopAllActions();
    part(Face)->setRotation(0);
    part(ClosedEyes)->stopAllActions();
    part(ClosedEyes)->setVisible(false);
    part(Mouth)->stopAllActions();
    part(Mouth)->setTexture(kLips[0]);
    // The legs and the body are left as the last toy left them: their angle,
    // a swing still under way and a ball's kicking loop all go on.
}

void Playing_Screen::ResetIdleArms() {
    for (Part arm : {IdleArm_Left, IdleArm_Right}) {
        part(arm)->stopAllActions();
        part(arm)->setRotation(0);
        part(arm)->setVisible(true);
    }
}

void Playing_Screen::EyesAhead() {
    part(LeftEye)->setPosition(kLeftEyeAhead);
    part(RightEye)->setPosition(kRightEyeAhead);
}

// Reschedules itself until the first request changes wantedToy. Only init sets kNoRequest, so the
// idle steps do not come back after that.
void Playing_Screen::Normal_Animation() {
    if (wantedToy != kNoRequest) return;
    part(IdleArm_Left)->setVisible(true);
    part(IdleArm_Right)->setVisible(true);
    if (playStep < 1 || playStep > int(std::size(kIdleSteps))) return;
    PlayStep(kIdleSteps[playStep - 1], kIdleTurn);
    scheduleOnce(&Playing_Screen::Normal_Animation, kIdleInterval);
}

// --- Touch ------------------------------------------------------------------------

void Playing_Screen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    // The bubble's box is in the body's space, and the body breathes and sways, so the point is
    // converted afresh for the touch.
    bodyTouchPoint = part(Body)->convertToNodeSpace(convertToWorldSpace(touchPoint));
    TouchOnSprite();

    Sprite* bubble = part(Bubble);
    // A hidden bubble keeps its box; without the visibility test a second tap would start a second
    // step chain for the same toy.
    if (!bubble->isVisible() || !bubble->getBoundingBox().containsPoint(bodyTouchPoint)) return;
    CallSound("Baby_Laugh_2.mp3");
    bubble->setVisible(false);
    // Before the first request wantedToy is 9, which the switch's default would take for a ball.
    if (wantedToy < 1 || wantedToy > kToys) return;
    scheduleOnce(&Playing_Screen::Call_Random_Toy, wantedToy <= 3 ? kAfterInstrument : kAfterToy);
    // The idle steps and the last toy leave their own step here: a 9 left by the drum would lie
    // outside the guitar's five.
    playStep = 1;
    switch (wantedToy) {
    case 1: Drum_Animation(); break;
    case 2: Guitar_Animation(); break;
    case 3: Piano_Animation(); break;
    case 4: PinkToy_Animation(); break;
    case 5: Red_YellowToy_Animation(); break;
    case 6: RoundToy_Animation(); break;
    // Toys 7 and 8. With both tags at 1 Ball_Animation starts its face and mouth loops again,
    // which Call_Toy stopped, and begins with a throw.
    default:
        part(BallHand_Left)->setTag(1);
        part(BallHand_Right)->setTag(1);
        Ball_Animation();
    }
}

void Playing_Screen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnBaby_Drink_Screen, "MenuOpen.mp3", true);
    } else if (isPressed(nextButton)) {
        leaveFor(&SceneManager::OnBaby_Sleeping_Screen, "MenuOpen.mp3", false);
    }
}

