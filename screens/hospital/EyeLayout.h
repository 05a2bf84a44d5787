#pragma once
// The eye screen's layout and timings, shared by its set-up (EyeScreen.cpp),
// its steps (EyeSteps.cpp) and its tools (EyeTools.cpp): design points (P
// stretched, C compressed) and places in the parent's own space, unscaled.
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eye {

using engine::Color3;
using engine::Vec2;

inline constexpr Vec2 kCentreP{568, 320};
inline constexpr uint8_t kDimmed = 120;
inline constexpr int kButtonZ = 1000, kHandHintZ = 1000, kToolZ = 15, kLampZ = 2, kOpenerZ = 2, kFacePlateZ = 1;
inline constexpr Color3 kBlack{0, 0, 0}, kRed{255, 0, 0}, kGrey{128, 128, 128};
inline constexpr double kHintLeg = 0.4;

// Face plate (invisible, carries the face), and its children.
inline constexpr Vec2 kFacePlateC{568, 275};
inline constexpr Vec2 kRingParked{5952, 0};
inline constexpr float kRingScale = 2;
inline constexpr int kRingZ = 20;
inline constexpr double kRingTurn = 3.5;
inline constexpr Vec2 kBody{297, 0}, kFace{297, 268}, kLips{302, 95}, kHalfClosedEyes{297, 267};
inline constexpr Vec2 kEyeAt[2] = {{211, 174}, {370, 174}};
inline constexpr float kEyeShut = 0.78f, kEyeOpen = 1.1f;
inline constexpr Vec2 kToolTipParked{21702, 274};
inline constexpr float kToolTipScale = 1.4f;
inline constexpr Vec2 kTargetZone[2] = {{205, 150}, {368, 150}};
inline constexpr float kTargetZoneScale = 1.25f;
inline constexpr Vec2 kTargetAtTear[2] = {{205, 130}, {368, 130}};
inline constexpr Vec2 kTargetAtEye[2] = {{205, 180}, {368, 180}};

// Ring places, in the face plate.
inline constexpr Vec2 kRingAtTissue{201, 129};
inline constexpr Vec2 kRingAtTear[2] = {{210, 130}, {372, 130}};
inline constexpr Vec2 kRingAtRedPatch[2] = {{215, 285}, {380, 285}};

// In each eye.
inline constexpr Vec2 kEyeCentre{53, 46};
inline constexpr Vec2 kPupilAt[2] = {{54, 46}, {53, 46}};
inline constexpr Vec2 kPupilHome{54, 46};
inline constexpr Vec2 kTearAt[2] = {{48, 13}, {56, 13}};
inline constexpr int kTearZ[2] = {3, 10};
inline constexpr int kBeamZoneZ[2] = {15, 0};
inline constexpr float kBeamZoneScale = 1.5f;
inline constexpr Vec2 kBeamReach{125, 80};  // from the finger, in the eye
inline constexpr Vec2 kBeamZoneParked{804564, 43};
inline constexpr const char* kDirtPicture[3] = {"Eye_Screen_dirt1.png", "Eye_Screen_dirt2.png", "Eye_Screen_dirt3.png"};

// The specks drift for ever: three legs each, from where they start.
struct Leg {
    Vec2 to;
    double seconds;
};
struct Drift {
    Vec2 start;
    Leg legs[3];
};
inline constexpr Drift kDrift[3] = {
    {{10, 46}, {{{20, 46}, 0.85}, {{10, 56}, 0.85}, {{10, 46}, 0.5}}},
    {{48, 19}, {{{48, 29}, 0.5}, {{58, 19}, 0.85}, {{48, 19}, 0.85}}},
    {{80, 43}, {{{90, 43}, 0.85}, {{80, 43}, 0.85}, {{80, 53}, 0.85}}},
};

// Tools, children of the screen, and their parts.
inline constexpr Vec2 kDropBottleC{1060, 170}, kDropHome{39, 215}, kDropFallen{-65, 215};
inline constexpr Vec2 kDropBottleParkedC{45750, 185};
inline constexpr Vec2 kLaserC{154, 109}, kLaserAnchor{0.85f, 0.85f}, kBeamAt{845, 722};
inline constexpr Vec2 kLaserParkedC{100, 456456};
inline constexpr Vec2 kTissueC{935, 125}, kTissueAway{1500, 200};
inline constexpr float kToolScale = 0.85f;
inline constexpr float kNextPulse = 0.85f;

// Lamps; the right one is the left one mirrored.
inline constexpr Vec2 kLampP[2] = {{220, 285}, {913, 302}};
inline constexpr Vec2 kSwitchAt[2] = {{290, 265}, {320, 265}};
inline constexpr float kLampScale = 1.115f;
inline constexpr const char* kLampOff = "Eye_Screen_bulb.png";
inline constexpr const char* kLampOn = "Eye_Screen_bulob_light.png";
inline constexpr const char* kSwitchOff = "Eye_Screen_Switch_Off.png";
inline constexpr const char* kSwitchOn = "Eye_Screen_Switch_On.png";
enum SwitchTag { kNotYetOn = 1, kOn = 2, kOffAgain = 3 };

// Eye openers: upper left, lower left, upper right, lower right.
inline constexpr const char* kOpenerShut = "Eye_Screen_eyetool_1.png";
inline constexpr const char* kOpenerOpen = "Eye_Screen_eyetool1.png";
inline constexpr Vec2 kOpenerParkedC[4] = {{-540, 305}, {-540, 53}, {1676, 350}, {1676, 105}};
inline constexpr Vec2 kOpenerExtra[4] = {{-135, 156}, {-135, 61}, {692, 156}, {692, 61}};
inline constexpr bool kOpenerFlipX[4] = {false, false, true, true}, kOpenerFlipY[4] = {false, true, false, true};
inline constexpr Vec2 kOpenerSlideFromC[4] = {{-250, 305}, {-250, 105}, {1386, 350}, {1386, 105}};
inline constexpr Vec2 kOpenerWaitC[4] = {{-40, 305}, {-40, 105}, {1176, 305}, {1176, 105}};
inline constexpr Vec2 kOpenerOnEyeC[4] = {{243, 300}, {243, 63}, {880, 300}, {880, 63}};
inline constexpr Vec2 kOpenerHoldingC[4] = {{243, 313}, {243, 50}, {880, 313}, {880, 50}};
inline constexpr Vec2 kOpenerGoneC[4] = {{-343, 300}, {-343, 63}, {1600, 300}, {1600, 63}};
inline constexpr double kOpenerMove = 0.65, kEyeScaleTime = 0.65, kTearsShow = 1.3, kClosedWait = 0.45;

// Trolley with the laser, tray with the tissue and the drops.
inline constexpr float kTrolleyScale = 0.8f;
inline constexpr Vec2 kTrolleyParkedC{-435, 65}, kTrolleyInC{135, 65}, kTrolleyOutC{-235, 65};
inline constexpr Vec2 kTrayParkedC{1571, 45}, kTrayInC{1015, 45}, kTrayOutC{1415, 45};
inline constexpr double kTrolleyMove = 0.65, kTrayGoneWait = 0.45;
inline constexpr Vec2 kSmallLaser{190, 200}, kLaserTick{145, 75};
inline constexpr float kSmallLaserScale = 1.12f, kSmallLaserTurn = 37, kTickScale = 0.65f, kLaserTickTurn = -45;
inline constexpr Vec2 kTissueBox{120, 193}, kTissueTick{85, 40}, kTrayTissue{120, 250};
inline constexpr Vec2 kTrayBottle{280, 275}, kDropsTick{37, 25};

// Hints.
inline constexpr Vec2 kLampHintFrom{40, 40}, kLampHintTo{40, 0};
inline constexpr Vec2 kOpenersOnHintFrom{280, -60}, kOpenersOnHintTo{280, -20};
inline constexpr Vec2 kOpenersOffHintFrom{-140, -60}, kOpenersOffHintTo{-140, -20};
inline constexpr Vec2 kTrolleyHintFrom{150, 50}, kTrolleyHintTo{150, 10};
inline constexpr Vec2 kDropsHintC[2][2] = {{{560, 185}, {600, 185}}, {{750, 185}, {790, 185}}};
inline constexpr Vec2 kLaserHintC[2][2] = {{{540, 180}, {580, 180}}, {{720, 180}, {760, 180}}};

// Tissue: a tear needs this many rubs (255 down to 20).
inline constexpr uint8_t kTearWiped = 20;
inline constexpr float kTissueTipDrop = 10;
inline constexpr Vec2 kBurstC[2] = {{485, 180}, {635, 180}};
inline constexpr const char* kBurst = "bl_MackUp.plist";

// Eye drops.
inline constexpr float kBottleTipRise = 25;
inline constexpr Vec2 kBottleDroppingC[2] = {{570, 285}, {755, 285}};
inline constexpr float kBottleTurn = -90;
inline constexpr double kBottleWait = 4.2, kBottleTurnBack = 0.15;
inline constexpr double kDropFall = 0.7, kDropBack = 0.2, kDropPause = 0.5;
inline constexpr double kPatchWait = 0.65, kPatchFade = 0.5, kPatchPause = 0.7;

// Laser targets, in the order they are tested: left dirt 1..3, right dirt 1..3.
struct LaserTarget {
    Vec2 firingC;
    const char* voiceA;
    const char* voiceB;
    Vec2 burstC;
};
inline constexpr LaserTarget kLaserTargets[6] = {
    {{314, 97}, "Jums_Voice_1.mp3", "Jums_Voice_1.mp3", {414, 217}},
    {{336, 76}, "Jums_Voice_2.mp3", "Jums_Voice_2.mp3", {436, 196}},
    {{365, 95}, "Jums_Voice_3.mp3", "Jums_Voice_3.mp3", {465, 215}},
    {{469, 94}, "Jums_Voice_4.mp3", "Jums_Voice_1.mp3", {569, 214}},
    {{492, 75}, "Jums_Voice_5.mp3", "Jums_Voice_2.mp3", {592, 195}},
    {{523, 90}, "Jums_Voice_3.mp3", "Jums_Voice_2.mp3", {623, 210}},
};
inline constexpr double kBeamFrame = 0.15;
inline constexpr unsigned kBeamLoops = 8;
inline constexpr float kSpeckSwell = 1.5f;
inline constexpr double kSwell = 0.15, kShrink = 0.25, kSpeckGone = 0.2;

// Gaze: pupil places by window pixel bands (not scaled), lower bounds upwards.
struct Band {
    int from;
    float place;
};
inline constexpr Band kGazeX[] = {{448, 44}, {468, 46}, {488, 48}, {508, 50}, {528, 52}, {548, 54}, {578, 56},
                           {598, 58}, {618, 60}, {638, 62}, {658, 64}, {678, 66}, {698, 68}};
inline constexpr Band kGazeY[] = {{100, 42}, {120, 44}, {140, 46}, {160, 46},
                                  {180, 46}, {200, 48}, {220, 50}, {240, 52}};
inline constexpr float kGazeYBelow = 40;

}  // namespace eye
