/*
 * Plays the story on one counter, stepIndex, which climbs from 1 to 14 and decides what a tap, a
 * tick or a finished animation may do. init builds the scene graph and starts the walk; the walk,
 * HandMoveCall, the taps and Call_Tharmometer then pass control on by raising stepIndex and
 * arranging the next callback. The step has to be raised before that callback fires, or the old
 * step would run twice. The readings, the ringing and the call timer share tickCounter, which is
 * zeroed before each begins. The phone's status bar runs apart, with its state in sprite tags.
 */
#include "screens/home/TakeMom_Screen.h"

#include <cstdio>
#include <ctime>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: design points (P stretched, C compressed) and parent-space places.

constexpr Color3 kBlack{0, 0, 0};
constexpr Color3 kPhoneInk{160, 1, 57};
constexpr const char* kArial = "arial.ttf";
constexpr const char* kArialBold = "Arial Bold.ttf";

// Room, children of the screen.
constexpr Vec2 kCentreP{568, 320};
constexpr Vec2 kShoesC{1050, 140};
constexpr Vec2 kFirstPopUpC{290, 410};
constexpr Vec2 kPopUpC{390, 410};
constexpr Vec2 kPopUpText{155, 63};
constexpr Vec2 kMomC{210, 270};
constexpr float kMomEntryX = -50, kMomY = 270;
constexpr Vec2 kBedC{775, 285};
constexpr int kHandHintZ = 5000, kBlackScreenZ = 100, kPhoneZ = 101;

constexpr const char* kFirstSpeech = "Oh, my baby is crying, so i have to\ngo their and check her.";
constexpr const char* kSecondSpeech =
    "I feel like she has fever, i have to\ncheck her temperature with\nthermometer.";
constexpr const char* kThirdSpeech = "ohh, temperature is too high,\nnow i have to call in hospital.";

// Mother, children of her invisible container.
constexpr const char* kLeg = "TakeMomScreen_Right_leg_1.png";
constexpr const char* kArm = "TakeMomScreen_Hand_1.png";
constexpr const char* kRaisedArm = "TakeMomScreen_Hand_2.png";
constexpr Vec2 kRightLeg{201, 200}, kLeftLeg{140, 200};
constexpr Vec2 kLimbAnchor{0.5f, 0.95f};
constexpr Vec2 kBody{168, 282}, kFace{168, 302};
constexpr Vec2 kLips{152, 464};
constexpr float kLipsScale = 0.63f;
constexpr Vec2 kLeftArm{92, 346}, kRightArm{223, 346};
constexpr float kRightArmTurn = -4;
constexpr Vec2 kRaisedArmAt{224, 334}, kRaisedArmAnchor{0.15f, 0.15f};
constexpr float kRaisedArmTurn = 4;
constexpr Vec2 kHandThermometer{28, 15}, kRaisedThermometer{85, 77};
constexpr float kHandThermometerScale = 0.4f, kRaisedThermometerTurn = 30;
constexpr Vec2 kHoldingFingers{16, 53};

// Walk: step n goes to C(45 n - 50, 270); each walk ends past its threshold.
constexpr float kStride = 45;
constexpr double kStepTime = 0.35;
// In design points step 5 reaches 45 * 5 - 50 = 175, short of 180, so the first walk ends with
// step 6 at 220. The second goes on from step 7 and ends with step 13 at 535, the first place past
// 510.
constexpr float kFirstWalkEnd = 180, kSecondWalkEnd = 510;

// Bed, children of the bed.
constexpr Vec2 kBabyFigure{310, 120}, kNoseFigure{305, 170};
constexpr float kBabyScale = 0.7f, kNoseScale = 0.8f, kNoseBreath = 0.79f;
constexpr Vec2 kBlanket{310, 296}, kBedFront{310, 285};
constexpr Vec2 kBedThermometer{355, 275}, kThermometerText{137, 18};
constexpr float kBedThermometerScale = 0.65f, kBedThermometerTurn = 35;
constexpr Vec2 kThermometerAtMouth{505, 305}, kThermometerAway{1505, 305};

// Phone, children of the phone body.
constexpr Vec2 kPhoneOffP{-300, 365}, kPhoneInC{105, 365};
constexpr Vec2 kPhoneHintFromC{135, 365}, kPhoneHintToC{195, 365};
constexpr float kPhoneSmall = 0.15f, kPhoneLarge = 0.5f;
constexpr Vec2 kSignals{120, 815}, kBattery{525, 820};
constexpr Vec2 kHourAt{304, 820}, kMinuteAt{336, 820};
constexpr float kLightColumnLeft = 62, kLightColumnRight = 583, kLightBottom = 160, kLightPitch = 61;
constexpr const char* kLightOff = "TakeMomScreen_Velmora_bottompanel_off_light.png";
constexpr const char* kLightOn = "TakeMomScreen_Velmora_bottompanel_green_light.png";
constexpr Vec2 kDialPad{320, 568}, kNumberDisplay{320, 730}, kNumberText{385, 60};
constexpr Vec2 kCallButton{320, 175};
constexpr Vec2 kRingingText{250, -100}, kTimerText{170, -100}, kCallingText{250, 50};

// One index serves the whole key: the sprite in dialKeys, its touch test, its pressed picture and
// the text it types all use the same row of kDialKeys.
struct DialKey {
    const char* picture;
    const char* pressed;
    Vec2 at;
    int tag;  // what a press appends
};
// In the order the touch handler tests them.
constexpr DialKey kDialKeys[12] = {
    {"TakeMomScreen_Velmora_dial_1.png", "TakeMomScreen_Velmora_dial_1_press.png", {180, 600}, 1},
    {"TakeMomScreen_Velmora_dial_2.png", "TakeMomScreen_Velmora_dial_2_press.png", {320, 600}, 2},
    {"TakeMomScreen_Velmora_dial_3.png", "TakeMomScreen_Velmora_dial_3_press.png", {460, 600}, 3},
    {"TakeMomScreen_Velmora_dial_4.png", "TakeMomScreen_Velmora_dial_4_press.png", {180, 500}, 4},
    {"TakeMomScreen_Velmora_dial_5.png", "TakeMomScreen_Velmora_dial_5_press.png", {320, 500}, 5},
    {"TakeMomScreen_Velmora_dial_6.png", "TakeMomScreen_Velmora_dial_6_press.png", {460, 500}, 6},
    {"TakeMomScreen_Velmora_dial_7.png", "TakeMomScreen_Velmora_dial_7_press.png", {180, 400}, 7},
    {"TakeMomScreen_Velmora_dial_8.png", "TakeMomScreen_Velmora_dial_8_press.png", {320, 400}, 8},
    {"TakeMomScreen_Velmora_dial_9.png", "TakeMomScreen_Velmora_dial_9_press.png", {460, 400}, 9},
    {"TakeMomScreen_Velmora_button2.png", "TakeMomScreen_Velmora_dial_x_press.png", {180, 300}, 10},
    {"TakeMomScreen_Velmora_dial_0.png", "TakeMomScreen_Velmora_dial_0_press.png", {320, 300}, 0},
    {"TakeMomScreen_Velmora_button1.png", "TakeMomScreen_Velmora_dial_#_press.png", {460, 300}, 12},
};
// The display keeps six characters before a press drops the oldest; the
// call button wiggles once it holds three.
constexpr size_t kDisplayKeeps = 6, kWiggleFrom = 3;

// Ringing: the dots after the number at each tick, and the ticks that ring.
constexpr const char* kRingDots[7] = {"...", "..", ".", "..", "...", "....", "..."};
// Entry t belongs to tick t, as in the row above, so the ring sounds again at ticks 1, 4 and 6.
// Call_Tharmometer repeats the length of both tables as t < 7; the three have to change together.
constexpr bool kRingAt[7] = {false, true, false, false, true, false, true};
// "00:01" is written when the ringing ends, so this table starts one later. A tick lasts half a
// second, so the shown time runs twice as fast as the real one.
constexpr const char* kCallTimer[5] = {"00:02", "00:03", "00:04", "00:05", "00:06"};

// Readings at the baby's mouth before the fever shows.
constexpr const char* kReadings[7] = {"15.0", "25.0", "35.0", "55.0", "65.0", "85.0", "95.0"};
// The remainder by 14 is 0 to 13, so a reading lies between 101 and 114: a random 27 leaves 13 and
// shows 114.
constexpr uint32_t kFeverSpread = 14, kFeverLowest = 101;

constexpr double kTick = 0.5;
constexpr double kHintLeg = 0.6;

// Lip frames; none of them restores the first frame at its end.
ActionPtr talking() {
    return Animate::create({"TakeMomScreen_Lip_1.png", "TakeMomScreen_Lip_2.png", "TakeMomScreen_Lip_3.png",
                            "TakeMomScreen_Lip_4.png"},
                           0.2);
}
ActionPtr snap() { return Animate::create({"TakeMomScreen_Lip_7.png"}, 0.01); }
ActionPtr rest() { return Animate::create({"TakeMomScreen_Lip_1.png"}, 0.01); }

}  // namespace

RefPtr<Scene> TakeMom_Screen::createScene() { return SceneLayer::createSceneWith<TakeMom_Screen>("TakeMom_Screen"); }

// --- Set-up ---------------------------------------------------------------------

bool TakeMom_Screen::init() {
    if (!initScreen()) return false;
    tickCounter = 0;
    addBannerPlaceholder();

    buildRoom();
    buildMother();
    buildBed();

    handHint = addChild(Sprite::create("Hand1.png"), kHandHintZ);
    handHint->setName("handHint");
    handHint->setScale(0.65f * minScale);
    handHint->setVisible(false);
    // At z 100 it covers the room but stays under the phone at 101, so the phone is not dimmed
    // with the rest. Opacity 160 of 255 lets a good third of the room show through.
    blackScreen = addSprite(this, "BlackScreen.png", GetPositionMin(kCentreP), kBlackScreenZ);
    blackScreen->setScale(scaleX, scaleY);
    blackScreen->setOpacity(160);
    blackScreen->setVisible(false);

    buildPhone();

    schedule(&TakeMom_Screen::Call_Current_Time, 0.99);
    schedule(&TakeMom_Screen::Call_Signal_Bettery, 1.5);
    schedule(&TakeMom_Screen::Call_Signal_SP, 1.25);
    scheduleOnce(&TakeMom_Screen::Call_Lighting_Animation, 0.5);
    // Called once by hand, or the phone would hold its built-in "11" and "00" until the first
    // timer tick, almost a second later.
    Call_Current_Time();

    // Has to stand before the walk begins, because walkStep does nothing at any other step.
    stepIndex = 1;

    // The left arm's cycle takes 0.8 s and the right arm's 0.95 s, so the two drift in and out of
    // step instead of swinging as a mirrored pair. The legs are turned by walkStep, not here.
    momLeftHand->runAction(
        RepeatForever::create(Sequence::create({RotateBy::create(0.4, 5), RotateBy::create(0.4, -5)})));
    momRightHand->runAction(RepeatForever::create(
        Sequence::create({RotateBy::create(0.4, -5), DelayTime::create(0.15), RotateBy::create(0.4, 5)})));

    // Replaces the place buildMother gave her. That one, at 210, is already past the first walk's
    // threshold of 180, so without this line she would start her speech at once instead of walking
    // in.
    mom->setPosition(GetPositionMinCompress(kMomEntryX, kMomY));

    baby.Cry_Animation_Call_1();

    walkCounter = 0;
    // Starts the chain that carries the story as far as the first tap; each link is called from
    // the end of an animation.
    Call_Mom_Enter_FirstTime();

    registerBackKey(&SceneManager::OnMainMenu, true);
    InterfaceJNI::BannerShow_Header();
    return true;
}

void TakeMom_Screen::buildRoom() {
    Sprite* background = addSprite(this, "TakeMomScreen_Background_Home.png", GetPositionMin(kCentreP));
    background->setScale(scaleX, scaleY);

    Sprite* shoes = addSprite(this, "SplashScreen_shoes.png", GetPositionMinCompress(kShoesC), 10);
    shoes->setScale(minScale);

    popUp = addSprite(this, "TakeMomScreen_pop_up_1.png", GetPositionMinCompress(kFirstPopUpC));
    popUp->setName("popUp");
    // Starts at nothing so that popIn has something to grow from. With the anchor in the lower
    // left corner the bubble opens up and to the right, away from the mother, who stops to its
    // left.
    popUp->setScale(0);
    popUp->setAnchorPoint({0, 0});
    popUpLabel = popUp->addChild(Label::create(kFirstSpeech, kArial, 18), 10);
    popUpLabel->setName("popUpLabel");
    popUpLabel->setPosition(kPopUpText);
    popUpLabel->setTextColor(kBlack);

    backButton = addBackButton();
}

void TakeMom_Screen::buildMother() {
    // Only the container's own picture is transparent; its children still draw, and moving or
    // scaling it carries the whole figure. Parts added later lie over earlier ones, so the body
    // covers the tops of the legs and the arms come last.
    mom = addSprite(this, "TakeMomScreen_mom_Full.png", GetPositionMinCompress(kMomC), 1);
    mom->setName("mom");
    mom->setScale(0.9f * minScale);
    mom->setColor(kBlack);
    mom->setOpacity(0);

    momRightLeg = addSprite(mom, kLeg, kRightLeg);
    momRightLeg->setAnchorPoint(kLimbAnchor);
    momLeftLeg = addSprite(mom, kLeg, kLeftLeg);
    momLeftLeg->setAnchorPoint(kLimbAnchor);
    momLeftLeg->setTag(1);  // the walk's leg phase
    addSprite(mom, "TakeMomScreen_Body_Mom.png", kBody);
    momFace = addSprite(mom, "TakeMomScreen_Face_1.png", kFace);
    Sprite* eyes = addSprite(mom, "TakeMomScreen_Open_eye.png", kFace);
    eyes->runAction(RepeatForever::create(Animate::create(
        {"TakeMomScreen_Open_eye.png", "TakeMomScreen_Open_eye.png", "TakeMomScreen_Open_eye.png",
         "TakeMomScreen_close_eye.png"},
        0.5)));
    momLips = addSprite(mom, "TakeMomScreen_Lip_1.png", kLips);
    momLips->setScale(kLipsScale);

    momLeftHand = addSprite(mom, kArm, kLeftArm);
    momLeftHand->setAnchorPoint(kLimbAnchor);
    momRightHand = addSprite(mom, kArm, kRightArm);
    momRightHand->setFlippedX(true);
    momRightHand->setRotation(kRightArmTurn);
    momRightHand->setAnchorPoint(kLimbAnchor);
    handThermometer = addSprite(momRightHand, "TakeMomScreen_Thermometer.png", kHandThermometer);
    handThermometer->setScale(kHandThermometerScale);
    // A second arm picture, added after the thermometer and so drawn over it, which makes the
    // thermometer look gripped. It is hidden when the raised arm takes over.
    holdingFingers = addSprite(momRightHand, kArm, kHoldingFingers);
    holdingFingers->setFlippedX(true);
}

void TakeMom_Screen::buildBed() {
    bed = addSprite(this, "SplashScreen_bed.png", GetPositionMinCompress(kBedC));
    bed->setScale(0.8f * minScale);

    // The condition is passed as a lambda, not as a value, so that the crying loop sees the step
    // of the moment it asks. It captures this, which is sound because baby is a member and goes
    // with the screen.
    baby.attach(this, scaleX, scaleY, minScale, CryingBaby::homeForm([this] { return stepIndex == 6; }));
    CryingBaby::BabyLook look;
    look.lips = "Baby_PlayingScreen_lip5.png";
    look.halfOpenEyes = true;
    look.leftClosedEye = {106, 327};
    look.rightClosedEye = {195, 329};
    look.closedEyesShown = true;
    baby.addBabyParts(CryingBaby::addFigure(bed, "Crying_Baby_Body.png", kBabyFigure, kBabyScale), look);
    // Built for the crying loop's first link to hide; nothing shows it here.
    Sprite* nose = CryingBaby::addFigure(bed, "Nose_Cleanig_Body.png", kNoseFigure, kNoseScale);
    nose->setVisible(false);
    baby.addNoseParts(nose);
    CryingBaby::breathe(nose, kNoseScale, kNoseBreath);

    addSprite(bed, "SplashScreen_blanket.png", kBlanket);
    // Needs its z of 10: the front of the bed is added after it and would otherwise be drawn over
    // it. It stays hidden until TapOnMomHand swaps it for the one in her hand.
    bedThermometer = addSprite(bed, "TakeMomScreen_Thermometer.png", kBedThermometer, 10);
    bedThermometer->setScale(kBedThermometerScale);
    bedThermometer->setRotation(kBedThermometerTurn);
    bedThermometer->setVisible(false);
    thermometerLabel = bedThermometer->addChild(Label::create("10.0", kArialBold, 15), 10);
    thermometerLabel->setName("thermometerLabel");
    thermometerLabel->setPosition(kThermometerText);
    thermometerLabel->setTextColor(kBlack);
    addSprite(bed, "SplashScreen_bed_front.png", kBedFront);
}

void TakeMom_Screen::buildPhone() {
    // Everything on the phone is its child, so TapOnPhone enlarges the whole device by changing
    // this one scale.
    phone = addSprite(this, "TakeMomScreen_Velmora_full_rechange_mobile.png", GetPositionMin(kCentreP), kPhoneZ);
    phone->setName("phone");
    phone->setScale(kPhoneSmall * minScale);
    phone->setVisible(false);

    // Stacked: with the first ones hidden, fewer bars or segments show.
    const char* signalPictures[4] = {"TakeMomScreen_Velmora_singnle_4.png", "TakeMomScreen_Velmora_singnle_3.png",
                                     "TakeMomScreen_Velmora_singnle_2.png", "TakeMomScreen_Velmora_singnle_1.png"};
    // Index 0 is the picture with the most bars; Call_Signal_SP relies on this order when it hides
    // pictures from the front.
    for (int i = 0; i < 4; ++i) signals[i] = addSprite(phone, signalPictures[i], kSignals, 10);
    signals[0]->setTag(1);
    addSprite(phone, "TakeMomScreen_Velmora_battery.png", kBattery, 10);
    const char* batteryPictures[4] = {
        "TakeMomScreen_Velmora_battery_signal_4.png", "TakeMomScreen_Velmora_battery_signal_3.png",
        "TakeMomScreen_Velmora_battery_signal_2.png", "TakeMomScreen_Velmora_battery_signal_1.png"};
    for (int i = 0; i < 4; ++i) batteryLevels[i] = addSprite(phone, batteryPictures[i], kBattery, 10);
    batteryLevels[0]->setTag(1);

    hourLabel = phone->addChild(Label::create("11", kArialBold, 25), 10);
    hourLabel->setName("hourLabel");
    hourLabel->setPosition(kHourAt);
    hourLabel->setTextColor(kPhoneInk);
    minuteLabel = phone->addChild(Label::create("00", kArialBold, 25), 10);
    minuteLabel->setName("minuteLabel");
    minuteLabel->setPosition(kMinuteAt);
    minuteLabel->setTextColor(kPhoneInk);

    // Lights 22 and 23 fall on 11 and 12; all change together, so they show as one.
    for (int k = 0; k < 24; ++k) {
        const float x = k < 11 ? kLightColumnLeft : kLightColumnRight;
        // Light 10 ends the left column at 160 + 61 * 10 = 770, and light 11 starts the right one
        // at 160 again because the row is k % 11.
        panelLights[k] = addSprite(phone, kLightOff, {x, kLightBottom + kLightPitch * float(k % 11)}, 5);
        panelLights[k]->setTag(0);
    }

    dialPad = addSprite(phone, "TakeMomScreen_Velmora_dialpad_screen.png", kDialPad);
    numberDisplay = addSprite(dialPad, "TakeMomScreen_Velmora_phone_dial_screeen.png", kNumberDisplay);
    numberLabel = numberDisplay->addChild(Label::create("", kArialBold, 55), 10);
    numberLabel->setName("numberLabel");
    // Anchored at its right edge, so the last digit keeps its place and earlier ones move left as
    // the number grows.
    numberLabel->setAnchorPoint({1, 0.5f});
    numberLabel->setPosition(kNumberText);
    numberLabel->setTextColor(kPhoneInk);
    for (int i = 0; i < 12; ++i) {
        dialKeys[i] = addSprite(dialPad, kDialKeys[i].picture, kDialKeys[i].at);
        dialKeys[i]->setTag(kDialKeys[i].tag);
    }
    callButton = addSprite(dialPad, "TakeMomScreen_Velmora_phone_call.png", kCallButton);
    callButton->setName("callButton");
}

// --- The step machine ------------------------------------------------------------------

void TakeMom_Screen::HandMoveCall() {
    switch (stepIndex) {
    case 2:  // she says the baby has a fever
        momLips->runAction(Sequence::create({DelayTime::create(0.7), Repeat::create(talking(), 5),
                                             DelayTime::create(1.0),
                                             CallFunc::create([this] { HandMoveCall(); }), rest()}));
        // The callback queued above runs only after the speech, so it finds 3 here and raises the
        // thermometer.
        stepIndex = 3;
        popUpLabel->runAction(
            Sequence::create({DelayTime::create(0.7), CallSoundAction("temperature_thermometer.mp3")}));
        popUpLabel->setString(kSecondSpeech);
        // popIn scales from the present size, so without this the bubble would appear full size at
        // once. The anchor now moves to the lower right corner, because the mother stands to the
        // right of the bubble.
        popUp->setScale(0);
        popUp->setTexture("TakeMomScreen_pop_up.png");
        popUp->setAnchorPoint({1, 0});
        popUp->setPosition(GetPositionMinCompress(kPopUpC));
        popUp->runAction(popIn());
        break;
    case 3:  // she raises the thermometer
        stepIndex = 4;
        momRightHand->setTexture(kRaisedArm);
        momRightHand->setFlippedX(false);
        momRightHand->setRotation(kRaisedArmTurn);
        momRightHand->setAnchorPoint(kRaisedArmAnchor);
        momRightHand->setPosition(kRaisedArmAt);
        holdingFingers->setVisible(false);
        handThermometer->setPosition(kRaisedThermometer);
        handThermometer->setRotation(kRaisedThermometerTurn);
        // Nothing has to be waited for, so the hint of step 4 starts in the same call as the
        // raised arm.
        HandMoveCall();
        break;
    case 4: {  // point at her hand
        stepIndex = 5;
        // Her position can be used for the hand as it is, since both are children of the screen.
        // The offsets are scaled by minScale like her figure, so the hand stays at her arm on
        // other screen sizes.
        const Vec2 at = mom->getPosition();
        hint::drag(handHint, {at.x + 130 * minScale, at.y + 100 * minScale},
                     {at.x + 190 * minScale, at.y + 100 * minScale}, kHintLeg, true);
        break;
    }
    case 7:  // the fever reading is read out
        stepIndex = 8;
        momLips->runAction(
            Sequence::create({DelayTime::create(0.7), talking(), talking(), snap(), snap(), rest()}));
        // Runs beside the sequence above, not after it: the next step begins one second from now
        // and does not wait for the lips to finish.
        momLips->runAction(
            Sequence::create({DelayTime::create(1.0), CallFunc::create([this] { HandMoveCall(); })}));
        break;
    case 8:  // she must call the hospital; the phone slides in
        stepIndex = 9;
        momLips->runAction(Sequence::create({DelayTime::create(0.7), Repeat::create(talking(), 4)}));
        popUp->setScale(0);
        CallSound("call_hospital.mp3");
        popUp->setTexture("TakeMomScreen_pop_up.png");
        popUp->setAnchorPoint({1, 0});
        popUp->setPosition(GetPositionMinCompress(kPopUpC));
        popUp->runAction(popIn());
        popUpLabel->setString(kThirdSpeech);
        // The thermometer leaves between 2.5 and 3.5 s, while the phone below comes in between 2
        // and 3 s, so the two movements overlap.
        bedThermometer->runAction(Sequence::create(
            {DelayTime::create(2.5), MoveTo::create(1.0, kThermometerAway), Hide::create()}));
        // Done while the phone is still hidden. It was built at the centre, and MoveTo starts from
        // wherever it stands, so without this it would slide in from the middle instead of from
        // the left.
        phone->setPosition(GetPositionMin(kPhoneOffP));
        blackScreen->setVisible(false);
        phone->runAction(Sequence::create({DelayTime::create(2.0), Show::create(),
                                           MoveTo::create(1.0, GetPositionMinCompress(kPhoneInC)),
                                           CallFunc::create([this] { HandMoveCall(); })}));
        break;
    case 9:  // point at the phone
        stepIndex = 10;
        hint::drag(handHint, GetPositionMinCompress(kPhoneHintFromC), GetPositionMinCompress(kPhoneHintToC),
                   kHintLeg, true);
        break;
    default:
        break;
    }
}

// --- Touches ---------------------------------------------------------------------------

void TakeMom_Screen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 world = convertToWorldSpace(touchPoint);
    // Bounding boxes are in the parent's space, so a touch has to be taken into the mother's space
    // for her arm and into the dial pad's for the keys and the call button.
    const Vec2 inMom = mom->convertToNodeSpace(world);
    const Vec2 inDialPad = dialPad->convertToNodeSpace(world);

    // Tested before anything that depends on the step, so the player can leave at any point of the
    // story.
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnMainMenu, "MenuOpen.mp3", true);
        return;
    }
    // Keys react at step 11 only: not while the phone is still small, nor once the call has
    // started.
    const bool dialling = stepIndex == 11 && dialPad->isVisible();
    for (int i = 0; i < 12; ++i) {
        if (dialling && dialKeys[i]->getBoundingBox().containsPoint(inDialPad)) {
            TapOnDialKey(i);
            return;
        }
    }
    if (dialling && callButton->getBoundingBox().containsPoint(inDialPad)) {
        TapOnCallButton();
        return;
    }
    if (stepIndex == 5 && momRightHand->isVisible() && momRightHand->getBoundingBox().containsPoint(inMom)) {
        TapOnMomHand();
        return;
    }
    if (stepIndex == 10 && isPressed(phone)) TapOnPhone();
}

// The thermometer goes to the baby's mouth and the readings start.
void TakeMom_Screen::TapOnMomHand() {
    popUp->setVisible(false);
    const CryingBaby::Parts& p = baby.parts();
    // The actions are stopped before hiding, since one still running could show a tear again.
    for (Sprite* tear : {p.leftDrops2, p.leftDrops1, p.leftDrop3, p.rightDrops2, p.rightDrops1, p.rightDrop3}) {
        tear->stopAllActions();
        tear->setVisible(false);
    }
    hint::stop(handHint);
    // Must be 6 before the ticker below first runs, because Call_Tharmometer picks its branch by
    // the step and would otherwise do nothing.
    stepIndex = 6;  // the crying loop ends at its next link
    p.leftClosedEye->stopAllActions();
    p.leftClosedEye->setPosition(106, 333);
    p.leftClosedEye->setTexture("Crying_Baby_Half_open_eye.png");
    p.rightClosedEye->stopAllActions();
    p.rightClosedEye->setPosition(195, 333);
    p.rightClosedEye->setTexture("Crying_Baby_Half_open_eye.png");
    p.lips->setTexture("Baby_PlayingScreen_lip5.png");
    p.lips->setPosition(150, 272);
    handThermometer->setVisible(false);
    bedThermometer->setVisible(true);

    // Undoes what step 3 of HandMoveCall did to the arm, with the same values buildMother used.
    // Picture, flip, turn, anchor and place belong together; leaving one out would put the arm off
    // her shoulder.
    momRightHand->setTexture(kArm);
    momRightHand->setFlippedX(true);
    momRightHand->setRotation(kRightArmTurn);
    momRightHand->setAnchorPoint(kLimbAnchor);
    momRightHand->setPosition(kRightArm);

    // The ticker uses this as an index, so it has to be 0 for the readings to start at "15.0".
    tickCounter = 0;
    schedule(&TakeMom_Screen::Call_Tharmometer, kTick);
}

// The phone comes up large over the dark backdrop, ready to dial.
void TakeMom_Screen::TapOnPhone() {
    director().audio().stopAllEffects();
    stepIndex = 11;
    hint::stop(handHint);
    phone->setScale(kPhoneLarge * minScale);
    // The scale goes from 0.15 to 0.5, and the phone moves from the left edge to the centre in the
    // same frame, without an animation.
    phone->setPosition(GetPositionMin(kCentreP));
    blackScreen->setVisible(true);
}

// Each press appends the key's tag. Both counts are taken before the press,
// so single digits never show more than six; the x and # keys add two
// characters and the display grows to the left.
void TakeMom_Screen::TapOnDialKey(int index) {
    Sprite* key = dialKeys[index];
    key->setTexture(kDialKeys[index].pressed);
    const std::string& shown = numberLabel->getString();
    // A copy, because the first character may be cut while shown must keep its length for the test
    // below. With "123456" on the display, pressing 7 gives "234567"; with "12345", the x key adds
    // "10" and gives "1234510".
    std::string number = shown;
    if (shown.size() >= kDisplayKeeps) number.erase(0, 1);
    if (shown.size() >= kWiggleFrom) {
        // A quick second press would cut the wiggle short. RotateBy adds to the present angle, so
        // without the reset to 0 the button would stay tilted, and more so with each press.
        callButton->stopAllActions();
        callButton->setRotation(0);
        callButton->runAction(Sequence::create({RotateBy::create(0.25, 5), RotateBy::create(0.25, -5)}));
    }
    CallSound("DialNumber.mp3");
    numberLabel->setString(number + std::to_string(kDialKeys[index].tag));
}

void TakeMom_Screen::TapOnCallButton() {
    // With nothing dialled the press is ignored and the step stays at 11, so the keys go on
    // working.
    if (numberLabel->getString().empty()) return;
    for (Sprite* key : dialKeys) key->setVisible(false);
    // Ends dialling: the touch handler tests the keys and this button only at step 11.
    stepIndex = 12;
    CallSound("Ring_AutoCall.mp3");
    callButton->stopAllActions();
    callButton->setRotation(0);
    // Made transparent, not hidden: the number and the "Calling..." text are its children and
    // would vanish with it.
    numberDisplay->setOpacity(0);
    dialledNumber = numberLabel->getString();  // a copy: the label is rewritten next
    numberLabel->setString(dialledNumber + "....");
    numberLabel->setPosition(kRingingText);
    callButton->setTexture("TakeMomScreen_Velmora_cancelbutton.png");
    Label* calling = numberDisplay->addChild(Label::create("Calling...", kArialBold, 60), 10);
    calling->setName("callingLabel");
    calling->setAnchorPoint({1, 0.5f});
    calling->setPosition(kCallingText);
    calling->setTextColor(kPhoneInk);
    // The readings left the counter at 8, which would skip the ringing altogether. The ticker was
    // also unscheduled at their end, so it is started anew here.
    tickCounter = 0;
    schedule(&TakeMom_Screen::Call_Tharmometer, kTick);
}

// --- Animations, in the order they play: the phone's status bar, from the set-up on

void TakeMom_Screen::Call_Current_Time() {
    std::tm now{};
    if (!localClock().localTime(now)) return;  // keep what the labels show
    char text[8];
    // At five past nine the two labels read "09:" and "05"; the colon belongs to the hour.
    std::snprintf(text, sizeof text, "%02d:", now.tm_hour);
    hourLabel->setString(text);
    std::snprintf(text, sizeof text, "%02d", now.tm_min);
    minuteLabel->setString(text);
}

// Four bars, then three, two, one, and four again.
void TakeMom_Screen::Call_Signal_SP() {
    const int tag = signals[0]->getTag();
    // Tag 1 becomes 2 and hides only the first picture; tag 3 becomes 4 and leaves just the last;
    // tag 4 becomes 4 % 4 + 1 = 1 and shows them all again.
    const int next = tag % 4 + 1;
    signals[0]->setTag(next);
    // After the step, the first (next - 1) pictures are hidden; tag 1 shows all.
    for (int i = 0; i < 4; ++i) signals[i]->setVisible(next == 1 || i >= next - 1);
}

void TakeMom_Screen::Call_Signal_Bettery() {
    Sprite* level = batteryLevels[0];
    // Tag 2 means the top segment is hidden at present. Each call flips it, so the battery
    // alternates between four segments and three.
    const bool full = level->getTag() == 2;
    level->setTag(full ? 1 : 2);
    level->setVisible(full);
}

void TakeMom_Screen::Call_Lighting_Animation() {
    // The tag tells what this call has to show. It is built as 0, so the first call only sets the
    // dark picture again and the lights first turn green on the second, half a second later.
    const bool turnOn = panelLights[0]->getTag() == 1;
    for (Sprite* light : panelLights) light->setTexture(turnOn ? kLightOn : kLightOff);
    panelLights[0]->setTag(turnOn ? 0 : 1);
    // Scheduled for one run only, so each run has to order the next; without this line the
    // blinking stops.
    scheduleOnce(&TakeMom_Screen::Call_Lighting_Animation, 0.5);
}

// --- The mother's walk and her first speech

void TakeMom_Screen::Call_Mom_Enter_FirstTime() {
    if (mom->getPosition().x > kFirstWalkEnd * scaleX) {
        stopLimbs();
        momLips->runAction(Sequence::create({DelayTime::create(0.7), Repeat::create(talking(), 5)}));
        popUp->runAction(Sequence::create({DelayTime::create(0.7), CallSoundAction("baby_crying.mp3")}));
        // The bubble stands for 0.65 + 4.1 = 4.75 s before it is hidden and the second walk
        // begins. The action lives on the bubble itself, so it goes on to its last link even
        // though Hide comes before that.
        popUp->runAction(Sequence::create({popIn(), DelayTime::create(4.1), Hide::create(),
                                           CallFunc::create([this] { Call_Mom_Enter(); })}));
        return;
    }
    walkStep(&TakeMom_Screen::Call_Mom_Enter_FirstTime);
}

void TakeMom_Screen::Call_Mom_Enter() {
    if (mom->getPosition().x > kSecondWalkEnd * scaleX) {
        stopLimbs();
        // Raised first, so that HandMoveCall enters its case 2; it also stops walkStep from taking
        // any further step.
        stepIndex = 2;
        popUp->runAction(Sequence::create({CallFunc::create([this] { HandMoveCall(); })}));
        return;
    }
    walkStep(&TakeMom_Screen::Call_Mom_Enter);
}

// Takes one step and then calls the given walk again, which tests its threshold and comes back
// here or ends. The pointer lets both walks share this loop.
void TakeMom_Screen::walkStep(void (TakeMom_Screen::*walk)()) {
    if (stepIndex != 1) return;
    // Targets are worked out from the step count, not from her present place, so no error builds
    // up. The count runs on through both walks; step 1 goes to -5, step 2 to 40.
    const int n = ++walkCounter;
    const int phase = momLeftLeg->getTag();
    // Odd phases lift the left leg; each pair of steps swings both legs back.
    const bool odd = phase % 2 == 1;
    momFace->setTexture(odd ? "TakeMomScreen_Face_2.png" : "TakeMomScreen_Face_1.png");
    mom->runAction(Sequence::create({
        MoveTo::create(kStepTime, GetPositionMinCompress(kStride * float(n) + kMomEntryX, kMomY)),
        CallFunc::create([this, walk] { (this->*walk)(); }),
    }));
    // Runs 1, 2, 3, 4 and back to 1; only odd or even matters to the pictures and the legs.
    momLeftLeg->setTag(phase % 4 + 1);
    momLeftLeg->runAction(RotateBy::create(0.5, odd ? -20 : 20));
    momRightLeg->runAction(RotateBy::create(0.5, odd ? 20 : -20));
}

// A leg turn takes 0.5 s but a step only 0.35 s, so the last turn is still under way when a walk
// ends, and the second walk has an odd seven steps. Setting the rotation to 0 straightens the legs
// in both cases.
void TakeMom_Screen::stopLimbs() {
    for (Sprite* limb : {momLeftLeg, momRightLeg, momLeftHand, momRightHand}) {
        limb->stopAllActions();
        limb->setRotation(0);
    }
}

// Show, then grow to full size while the drop sound starts.
ActionPtr TakeMom_Screen::popIn() {
    return Sequence::create(
        {Show::create(), Spawn::create({ScaleTo::create(0.65, minScale), CallSoundAction("DropSound.mp3")})});
}

// --- The ticker: the readings at the baby's mouth (step 6), the ringing (12)
// and the call timer (13).
void TakeMom_Screen::Call_Tharmometer() {
    if (stepIndex == 6) {
        CallSound("thermomiter.mp3");
        // Ticks 0 to 6 show the seven readings; the eighth, with t at 7, falls through to the
        // fever.
        const int t = tickCounter++;
        if (t < 7) {
            thermometerLabel->setString(kReadings[t]);
            return;
        }
        // Set before the animation below, whose callback comes 1.0 + 0.5 = 1.5 s later and has to
        // find step 7 in HandMoveCall.
        stepIndex = 7;
        unschedule(&TakeMom_Screen::Call_Tharmometer);
        feverReading = int(random32() % kFeverSpread + kFeverLowest);
        thermometerLabel->setString(std::to_string(feverReading));
        bedThermometer->setScale(kBedThermometerScale);
        bedThermometer->setPosition(kBedThermometer);
        bedThermometer->runAction(Sequence::create({
            Spawn::create({MoveTo::create(1.0, kThermometerAtMouth), ScaleTo::create(1.0, 1.25f)}),
            DelayTime::create(0.5),
            CallFunc::create([this] { HandMoveCall(); }),
        }));
        Sprite* lips = baby.parts().lips;
        lips->setScale(1);
        lips->setTexture("Nose_Cleanig_lips_2.png");
        lips->setPosition(149, 278);
    } else if (stepIndex == 12) {
        // Counts as the readings do: seven ticks of dots, each rebuilt from dialledNumber so that
        // they never pile up, and on the eighth the call is answered.
        const int t = tickCounter++;
        if (t < 7) {
            if (kRingAt[t]) CallSound("Ring_AutoCall.mp3");
            numberLabel->setString(dialledNumber + kRingDots[t]);
            numberLabel->setPosition(kRingingText);
            return;
        }
        numberLabel->setPosition(kTimerText);
        stepIndex = 13;
        // The timer branch uses the counter as an index from its very next tick, so it must not
        // inherit the 8 of the ringing.
        tickCounter = 0;
        numberLabel->setString("00:01");
        unschedule(&TakeMom_Screen::Call_Tharmometer);
        schedule(&TakeMom_Screen::Call_Tharmometer, kTick);
    } else if (stepIndex == 13) {
        const int t = tickCounter++;
        // Keeps t within the five entries of kCallTimer. Ticks 0 to 3 show "00:02" to "00:05", and
        // tick 4 shows "00:06" and ends the call.
        if (t > 4) return;
        if (t < 4) {
            numberLabel->setString(kCallTimer[t]);
            return;
        }
        // The ticker is stopped and the step raised before the screen is left, so no later tick
        // can ask for the hospital a second time.
        unschedule(&TakeMom_Screen::Call_Tharmometer);
        stepIndex = 14;
        numberLabel->setString(kCallTimer[t]);
        numberLabel->runAction(CallSoundAction("Ambulance_Sound.mp3"));
        SceneManager::OnAmbulance_Hospital();
    }
}
