#pragma once
// The check-up's layout and sounds, shared by its three files: the room and
// the baby (Basic_Hospital_Screen.cpp), the weighing (CheckupWeighing.cpp) and
// the examination with the syrup (CheckupExamination.cpp). P: design points
// stretched by GetPositionMin; the rest are points of the parent's own space.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace checkup {

using engine::Vec2;

constexpr Vec2 kBannerP{568, 590};
constexpr Vec2 kCurtainP{40, 290};
constexpr Vec2 kBedP{568, 250};

// The baby, on the bed.
constexpr Vec2 kBabyBody{275, 230};
constexpr Vec2 kLeftLeg{51, 30}, kRightLeg{173, 32};
constexpr Vec2 kLeftShoulder{21, 148}, kRightShoulder{184, 148};
constexpr Vec2 kChest{108, 109};
constexpr Vec2 kLeftArm{10, 143}, kRightArm{192, 143};
constexpr Vec2 kFeverFace{101, 184}, kFeverFaceUp{101, 181};
constexpr Vec2 kFaceCentre{137, 122};
constexpr Vec2 kLeftEye{103, 77}, kRightEye{175, 77};
constexpr Vec2 kLips{142, 40};
constexpr Vec2 kBedFront{275, 100};

// Tools and trolley, on the bed.
constexpr Vec2 kTipZoneStart{320, 1050000};
constexpr Vec2 kTipZoneParked{10001, 10000};
constexpr Vec2 kTrolleyOut{1500, 165}, kTrolleyIn{550, 165};
constexpr Vec2 kIconAt{185, 176}, kThermometerIconAt{185, 165};
constexpr Vec2 kIndicatorStart{507, -2870000};
constexpr Vec2 kIndicatorParked{235, 109000};
constexpr Vec2 kIndicatorStethoscopeDone{23045646, 255};
constexpr Vec2 kStethoscope{540, 227}, kStethoscopeGone{-500, 320};
constexpr Vec2 kStethoscopeLight{300, 40};
constexpr Vec2 kMask{605, 218}, kMaskOnFace{190, 299}, kMaskGone{1545, 455};
constexpr Vec2 kToolStart{507, -287};
constexpr Vec2 kThermometerGone{-300, 280}, kThermometerInMouth{201, 375};
constexpr Vec2 kMirrorGone{-500, 280};
constexpr Vec2 kSyrupOut{1500, 250}, kBottleIn{505, 250}, kSpoonIn{565, 250};
constexpr Vec2 kSpoonSyrup{196, 68}, kSpoonSyrupDrunk{193, 91};
constexpr Vec2 kSpoonAtLips{250, 365};
constexpr Vec2 kHandHint{840, 480};

// Targets of the indicator.
constexpr Vec2 kStethoscopePoints[5] = {{250, 280}, {310, 255}, {260, 225}, {275, 300}, {318, 258}};
constexpr Vec2 kStethoscopeRests[5] = {{259, 289}, {319, 264}, {269, 234}, {284, 309}, {327, 267}};
constexpr Vec2 kThermometerTarget{275, 412};
constexpr Vec2 kMirrorTargets[2] = {{236, 378}, {308, 375}};
constexpr Vec2 kMirrorRests[2] = {{289, 305}, {362, 305}};
constexpr Vec2 kMaskTarget{267, 336};
constexpr Vec2 kSpoonTarget{270, 332};
// The bursts that mark a finished tool.
constexpr Vec2 kBurstP{568, 320}, kMirrorBurstP{568, 280};

constexpr engine::Color3 kBlack{0, 0, 0};

constexpr const char* kTapClick = "10 - tools selcet.mp3";
constexpr const char* kToolPicked = "item_selection.mp3";
constexpr const char* kExplosion = "explosion_0.plist";
constexpr const char* kEyesHalf = "Hosp_BasicScreen_hospital__treatment_fulleye2.png";
constexpr const char* kEyesShut = "Hosp_BasicScreen_hospital__treatment_fulleye3.png";
constexpr const char* kLipsClosed = "Hosp_BasicScreen_temparature_lip2.png";
constexpr const char* kLipsOpen = "Hosp_BasicScreen_temparature_lip6.png";

inline std::string thermometerPicture(int reading) {
    char name[32];
    std::snprintf(name, sizeof name, "New_Thermometer_%d.png", reading);
    return name;
}

inline engine::ActionPtr frames(std::vector<std::string> pictures, double seconds) {
    return engine::Animate::create(std::move(pictures), seconds);
}

}  // namespace checkup
