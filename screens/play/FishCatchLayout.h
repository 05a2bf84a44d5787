/*
 * Holds the places, pictures and timings from which the fishing screen is built and played, with
 * two small action builders. The tables sized by Fish_Catch::kFish share one index: k picks the
 * same fish in the hole places, kFishTable, the tick periods, the basket spots and the two member
 * pointer tables, so a change of order must be made in all of them together. The build methods
 * read the places and pictures, Start_Game_Call starts the timers from the periods, and MouthLoop
 * and FishTick come back to themselves through the pointers.
 */
#pragma once
// The fishing screen's layout, timings and tables, shared by its scene, start
// and clock (Fish_Catch.cpp), its play (FishCatchPlay.cpp) and its pop-ups
// (FishCatchPopups.cpp): P() points, C() points (GetPositionMinComman) and
// plain points in a parent's own space.
#include <cstdint>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "screens/play/Fish_Catch.h"

namespace fishing {

using engine::Color3;
using engine::Vec2;

inline constexpr const char* kArialBold = "Arial Bold.ttf";
inline constexpr Vec2 kCentreP{568, 320};
inline constexpr Vec2 kWaterC{610, 320};
inline constexpr Vec2 kTargetBoardP{68, 327}, kCounterAt{65, 31};
inline constexpr Vec2 kHoleC[Fish_Catch::kFish] = {{262, 349}, {458, 535}, {418, 172},
                                                   {575, 325}, {853, 435}, {795, 225}};
inline constexpr float kMarkerDrop = 40;  // the hole markers sit this far below their holes
inline constexpr Vec2 kFaceInHole{87, 87};
inline constexpr Vec2 kBasketP{65, 520};
inline constexpr Vec2 kClockPanelP{1088, 320}, kClockFrameP{1081, 320};
inline constexpr Vec2 kClockPicture{27, 234}, kWatchTop{27, 475}, kWatchBottom{27, 57};
// The rod, its front copy and the grab marker all use kRodAnchor, so giving them one position
// keeps the two rod pictures exactly on top of each other.
inline constexpr Vec2 kRodP{125, 115}, kRodAnchor{0.65f, 0.25f};
// The anchor lies outside the picture: the hook's box spans from 3 to 2 of its widths left of its
// position and from 1 to 2 heights above it. Set to the finger's point, it therefore tests for
// fish well away from the finger.
inline constexpr Vec2 kHookP{65, 480}, kHookAnchor{3, -1};
inline constexpr Vec2 kHintP{130, 195};
inline constexpr Vec2 kBannerP{568, 50};
inline constexpr Vec2 kStartPopupP{568, 370}, kPlayButton{179, 0}, kTargetLabelAt{220, 93};
inline constexpr Vec2 kBackButtonP{45, 205};
inline constexpr Vec2 kRodOffC{1350, 383}, kGrabInC{713, 383}, kRodInC{713, 74};
inline constexpr Vec2 kHintRodP{713, 383}, kHintPondP{455, 495}, kHintBasketP{80, 520};
inline constexpr Vec2 kCarried{27, 125}, kCarriedDrop{2, 115}, kLineAt{30, 290}, kLineAnchor{0.5f, 0.9f};
inline constexpr Vec2 kCarriedMouthA{70, 31}, kCarriedMouthB{74, 31}, kCopyMouth{74, 31};
inline constexpr Vec2 kEyeLowAt{28, 68}, kEyeHighAt{95, 82}, kBallAt{36, 68}, kSecondBallAt{96, 74};
inline constexpr Color3 kTargetColour{255, 199, 78};

// The start pop-up and its backdrop share z 72, so the backdrop has to be added first to stay
// behind. The dim and panel of the end pop-ups lie above all of these.
inline constexpr int kBackdropZ = 72, kPopupZ = 72, kBackButtonZ = 71, kClockZ = 5, kParticleZ = 71;
inline constexpr int kDimZ = 550, kPanelZ = 551;
// The clock bar takes the seconds left directly as its percentage, which fits only while
// kClockSeconds is 100.
inline constexpr double kSlideIn = 0.6, kClockSeconds = 100, kWatchSlide = 98;
inline constexpr double kSwing = 1.1;

// The fish.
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
    // Null for fish 4 to 6, so read these two only behind a k < 3 test, as HookFish and BasketFish
    // do.
    const char* eyeLeft;   // eye pictures the carried fish takes (1..3)
    const char* eyeRight;
    double lead, look;     // idle loop: blink lead (1..3) or look-around waits (4..6)
};
inline constexpr Fish kFishTable[Fish_Catch::kFish] = {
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
inline constexpr Vec2 kStateLook{47, 74}, kSecondLook{109, 72};
inline constexpr double kBlinkOpen = 0.9, kBlinkShut = 2.0, kLookMove = 0.3;
inline constexpr double kMouthOpen = 4.0, kMouthShut = 2.5;
// Each period must stay longer than the 0.7 s dive (kShrink + kGrow). A timer tick in mid-dive
// would set the hole's tag back to 2 early, and the dive's own callback would then start another
// dive.
inline constexpr double kTickEvery[Fish_Catch::kFish] = {3.0, 5.0, 4.0, 4.5, 5.5, 3.5};
inline constexpr double kShrink = 0.4, kGrow = 0.3;
inline constexpr const char* kDiveParticle = "particle_texture (4).plist";

// Where a delivered fish lands in the basket: (r1 % a + x0, r2 % b + y0).
struct InBasket {
    // Both divisors must be above zero. Fish 1 with {105, 105, 140, 80} lands at x 105 to 209 and
    // y 80 to 219.
    unsigned a;
    float x0;
    unsigned b;
    float y0;
    float rotation;
};
inline constexpr InBasket kInBasket[Fish_Catch::kFish] = {
    {105, 105, 140, 80, -60}, {85, 125, 190, 80, -60}, {75, 105, 100, 140, -60},
    {55, 135, 130, 90, 0},    {5, 205, 190, 80, 0},    {5, 165, 150, 100, 0},
};

inline constexpr const char* kVoices[5] = {"Jums_Voice_1.mp3", "Jums_Voice_2.mp3", "Jums_Voice_3.mp3",
                                           "Jums_Voice_4.mp3", "Jums_Voice_5.mp3"};

// The pop-ups.
inline constexpr Vec2 kPanelP{568, 375};
inline constexpr Vec2 kHomeAt{150, -35}, kRestartAt{250, -15}, kMoreAt{350, -35};
inline constexpr Vec2 kCompleteTitleAt{255, 100}, kFailTitleAt{255, 72}, kCircleAt{255, 150}, kHippoAt{251, 192};
struct StarPlace {
    Vec2 at;
    float rotation;
    double wait;  // before it grows, and before its sound
};
inline constexpr StarPlace kStars[3] = {{{166, 179}, -38, 0.5}, {{258, 230}, 0, 0.9}, {{350, 172}, 39, 1.3}};
inline constexpr uint8_t kDimOpacity = 155, kBackdropOpacity = 220;
inline constexpr const char* kPopupSound = "10 - tools selcet.mp3";

// The angles are absolute, so the swing doesn't drift and its first leg starts from whatever
// rotation the node has. One leg takes 1.1 s, a full swing 2.2 s.
inline engine::ActionPtr swingForever(float a, float b) {
    using namespace engine;
    return RepeatForever::create(Sequence::create({RotateTo::create(kSwing, a), RotateTo::create(kSwing, b)}));
}

inline engine::ActionPtr spinTo(double seconds, float scale) {
    using namespace engine;
    return Spawn::create({RotateBy::create(seconds, 360), ScaleTo::create(seconds, scale)});
}

using Member = void (Fish_Catch::*)();
// MouthLoop(k) calls entry k again for its next half cycle, so an entry out of place would pass
// fish k's cycle on to another fish's mouth.
inline constexpr Member kFaceAnimation[Fish_Catch::kFish] = {
    &Fish_Catch::Fish_1_Face_Animation, &Fish_Catch::Fish_2_Face_Animation, &Fish_Catch::Fish_3_Face_Animation,
    &Fish_Catch::Fish_4_Face_Animation, &Fish_Catch::Fish_5_Face_Animation, &Fish_Catch::Fish_6_Face_Animation,
};
inline constexpr Member kStaticAnimation[Fish_Catch::kFish] = {
    &Fish_Catch::Fish_1_Static_Animation, &Fish_Catch::Fish_2_Static_Animation,
    &Fish_Catch::Fish_3_Static_Animation, &Fish_Catch::Fish_4_Static_Animation,
    &Fish_Catch::Fish_5_Static_Animation, &Fish_Catch::Fish_6_Static_Animation,
};

}  // namespace fishing
