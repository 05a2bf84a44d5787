#pragma once
// What more than one of the ear screen's files share: places, timings, sounds,
// tags and the idle animations the set-up starts and the steps start again.
#include "engine/action/Action.h"

namespace ear {

using engine::Vec2;

// Design points placed by C (compressed) end in C; places in a parent's own
// space are bare.
inline constexpr float kSmallEar = 0.158f;
inline constexpr Vec2 kLeftEarSmall{116, 174}, kRightEarSmall{478, 174};
inline constexpr float kHolderScale = 0.6f;
inline constexpr Vec2 kDropStart{193, 15};
inline constexpr Vec2 kPanelC{568, 265};  // the ear inside and the wire panel
inline constexpr double kSlide = 0.65;    // a tool sliding in or out

inline constexpr const char* kSelect = "10 - tools selcet.mp3";
inline constexpr const char* kBurst = "bl_MackUp.plist";

// Tags.
inline constexpr int kOff = 1, kOn = 2;           // laser light, spray
inline constexpr int kResting = 1, kRolling = 2;  // ball

inline engine::ActionPtr germ5Frames() {
    return engine::Animate::create(
        {"Mouth_Screen_germs_5_02.png", "Mouth_Screen_germs_5_03.png", "Mouth_Screen_germs_5_01.png"}, 0.45);
}
inline engine::ActionPtr germ2Frames() {
    return engine::Animate::create(
        {"Mouth_Screen_germs_2_02.png", "Mouth_Screen_germs_2_03.png", "Mouth_Screen_germs_2_01.png"}, 0.56);
}
inline engine::ActionPtr sprayFrames() {
    return engine::RepeatForever::create(
        engine::Animate::create({"Ear_Screen_Water_2.png", "Ear_Screen_Water_3.png", "Ear_Screen_Water_1.png"}, 0.1));
}

}  // namespace ear
