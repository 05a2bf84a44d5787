#pragma once
// The mouth screen's layout and timings, shared by its set-up
// (MouthScreen.cpp) and its steps (MouthSteps.cpp): C() design points for the
// layer, plain points in the mouth plate's own space (its centre (394, 237)
// falls on C(596, 273)).
#include "engine/base/Geometry.h"
#include "screens/hospital/MouthScreen.h"

namespace mouth {

using engine::Vec2;

inline constexpr Vec2 kCentreP{568, 320};
inline constexpr Vec2 kMouthPlateC{596, 273};
inline constexpr Vec2 kMouthCentre{394, 237};
inline constexpr Vec2 kUpperTeeth{381, 300}, kInnerMouth{393, 234}, kLastDirt{395, 100}, kLowerTeeth{397, 69};
inline constexpr Vec2 kUpperLightDirt{370, 403}, kLowerLightDirt{378, 66};
inline constexpr Vec2 kUpperFoam{380, 413}, kLowerFoam{380, 66};
inline constexpr Vec2 kParked{21702, 274};

struct Jelly {
    const char* picture;
    Vec2 at;
    float rotation;
    Vec2 indicatorC;  // where the turning circle marks it
    Vec2 pickC;       // where the tweezers snap to pick it
    Vec2 inDish;
};
inline constexpr Jelly kJellyGerms[MouthScreen::kJellies] = {
    {"Mouth_Screen_mouth_jelly_germs.png", {228, 427}, 30, {426, 453}, {535, 435}, {150, 91}},
    {"Mouth_Screen_mouth_jelly_germs.png", {185, 80}, 0, {384, 110}, {489, 85}, {213, 106}},
    {"Mouth_Screen_mouth_jelly_germs3.png", {338, 40}, 30, {539, 76}, {656, 51}, {153, 121}},
    {"Mouth_Screen_mouth_jelly_germs2.png", {595, 75}, 0, {799, 105}, {920, 105}, {73, 81}},
    {"Mouth_Screen_mouth_jelly_germs2.png", {524, 416}, -20, {730, 450}, {845, 435}, {233, 106}},
};

// Three frames cycled forever; germ 0 starts as a germ of its own but cycles
// the first kind's frames.
inline constexpr const char* kFrames1[3] = {"Mouth_Screen_germs_1_02.png", "Mouth_Screen_germs_1_03.png",
                                     "Mouth_Screen_germs_1_01.png"};
inline constexpr const char* kFrames2[3] = {"Mouth_Screen_germs_2_02.png", "Mouth_Screen_germs_2_03.png",
                                     "Mouth_Screen_germs_2_01.png"};
inline constexpr const char* kFrames3[3] = {"Mouth_Screen_germs_3_02.png", "Mouth_Screen_germs_3_03.png",
                                     "Mouth_Screen_germs_3_01.png"};
inline constexpr const char* kFrames4[3] = {"Mouth_Screen_germs_4_02.png", "Mouth_Screen_germs_4_03.png",
                                     "Mouth_Screen_germs_4_01.png"};

// A squash pulse to (1, pulseY), (0.85, 1) and 1; a jump in place; the frames.
struct Germ {
    const char* first;
    const char* dead;
    Vec2 at;
    float pulseY;
    double pulse[3];
    double jumpWait, jumpTime;
    float jumpHeight;
    int jumps;
    double jumpRest;
    const char* const* frames;
    double frameDelay;
    Vec2 hintC;
};
inline constexpr Germ kGermTable[MouthScreen::kGerms] = {
    {"Mouth_Screen_germs_5_01.png", "Mouth_Screen_germs_5_dead.png", {488, 273}, 0.85f, {0.7, 0.55, 0.45},
     0, 0.8, 50, 1, 2, kFrames1, 0.35, {740, 292}},
    {"Mouth_Screen_germs_1_01.png", "Mouth_Screen_germs_1_dead.png", {140, 208}, 0.85f, {0.6, 0.65, 0.7},
     2.3, 0.65, 30, 2, 0, kFrames1, 0.45, {395, 195}},
    {"Mouth_Screen_germs_2_01.png", "Mouth_Screen_germs_2_dead.png", {228, 153}, 0.8f, {0.4, 0.5, 0.3},
     1, 1, 40, 1, 2, kFrames2, 0.5, {465, 170}},
    {"Mouth_Screen_germs_3_01.png", "Mouth_Screen_germs_3_dead.png", {335, 275}, 0.8f, {0.5, 0.55, 0.6},
     1.25, 0.8, 65, 2, 2.1, kFrames3, 0.65, {600, 280}},
    {"Mouth_Screen_germs_4_01.png", "Mouth_Screen_germs_4_dead.png", {369, 141}, 0.8f, {0.6, 0.55, 0.5},
     1.45, 1.1, 45, 1, 2.35, kFrames4, 0.7, {630, 135}},
    {"Mouth_Screen_germs_2_01.png", "Mouth_Screen_germs_2_dead.png", {634, 218}, 0.8f, {0.4, 0.45, 0.5},
     2.45, 1.25, 35, 2, 2, kFrames2, 0.5, {888, 219}},
};
inline constexpr float kGermScale = 0.8f;
// The hint points at the germs in this order.
inline constexpr int kGermHintOrder[MouthScreen::kGerms] = {5, 0, 4, 3, 2, 1};
inline constexpr const char* kJumsVoices[5] = {"Jums_Voice_5.mp3", "Jums_Voice_4.mp3", "Jums_Voice_3.mp3",
                                        "Jums_Voice_2.mp3", "Jums_Voice_1.mp3"};

// Tools and where they come and go (C() points).
inline constexpr Vec2 kTweezersParkedC{1500, 150}, kTweezersInC{1000, 65}, kTweezersOutC{-350, 320};
inline constexpr Vec2 kUpperArm{195, 39}, kLowerArm{105, -31}, kGrip{182, 35}, kCarried{15, 125};
inline constexpr Vec2 kDishParkedC{-300, 80}, kDishInC{140, 80}, kDishOutC{-340, 80};
inline constexpr Vec2 kCleaningParkedC{-300, 250}, kCleaningInC{105, 320}, kCleaningOutC{1500, 320};
inline constexpr Vec2 kBrushStart{-405, 210}, kBrushBelow{130, -225}, kBrushIn{130, 25}, kBrushOut{-350, 320};
inline constexpr Vec2 kPasteBlob{0, 118};
inline constexpr Vec2 kPasteIn{-85, 245}, kPasteOverBrush1{43, 162}, kPasteOverBrush2{105, 155}, kPasteOut{-400, 341};
inline constexpr Vec2 kIndicatorParkedC{-300, 80};
inline constexpr Vec2 kWaterParkedC{1500, 220}, kWaterBelowC{-220, 108}, kWaterInC{220, 108}, kWaterOutC{1500, 320};
inline constexpr Vec2 kStream{-50, 608}, kWaterCover{87, 333};
inline constexpr Vec2 kDishZone{575, 230}, kDishZoneOnDish{-68, 52};
inline constexpr Vec2 kFoam[3] = {{10, 85}, {15, 70}, {20, 50}};

// The working tip of each tool, from the finger in the plate's space.
inline constexpr Vec2 kTweezersTip{-95, 15}, kUpperBrushTip{-155, 155}, kLowerBrushTip{-175, -110};
inline constexpr Vec2 kWaterTip{-355, 45}, kCleaningTip{0, 65};

// Hints (C() points; the tool hints start 60 right of and 40 above the tool).
inline constexpr Vec2 kTweezersHintFromC{1090, 35}, kTweezersHintToC{440, 465};
inline constexpr Vec2 kPasteHintFromC{145, 245}, kPasteHintToC{205, 245};
inline constexpr Vec2 kBrushHintFromC{335, 77}, kBrushHintToC{618, 445};
inline constexpr Vec2 kToolHintOffset{60, 40}, kWaterHintToC{600, 470}, kCleaningHintToC{600, 180};

// Sparkles where a row or the dirt is done.
inline constexpr Vec2 kUpperDoneC{590, 465}, kLowerDoneC{590, 85}, kLowerRinsedC{590, 80}, kDirtDoneC{595, 175};

inline constexpr int kButtonZ = 1000, kHandZ = 1000;
inline constexpr double kSlide = 0.85, kQuickSlide = 0.65;
inline constexpr uint8_t kFoamFull = 220, kRinsed = 9, kDirtLeft = 10;

enum Tag { kTagStart = 1, kTagSecond = 2, kTagThird = 3 };

}  // namespace mouth
