// The check-up's weighing (steps 100 to 102): the girl walks to the scale,
// steps onto it when tapped while the read-out counts up, and leaves it on
// the second tap, when the baby takes her place on the bed.
#include "engine/base/Random.h"
#include "screens/common/HintHand.h"
#include "screens/hospital/Basic_Hospital_Screen.h"
#include "screens/hospital/CheckupLayout.h"

using namespace engine;
using namespace checkup;

namespace {

// The hand and the frame on the screen (P), the rest in the frame.
constexpr Vec2 kWeighingHandParkedP{89545, 340};
constexpr Vec2 kWeighingFrameP{895, 340}, kWeighingFrameGoneP{1500, 340};
constexpr Vec2 kScaleBase{119, -5}, kScaleDisplay{119, -11}, kWeightText{46, 13};
constexpr Vec2 kGirlStart{650, 35}, kGirlBeside{250, 35}, kGirlOnScale{119, 35}, kGirlGone{119456, 35};
constexpr Vec2 kGirlLips{119, 214}, kGirlEyes{119, 247}, kGirlHand{49, 143};
constexpr Vec2 kFirstWeighingHintP{1045, 285}, kSecondWeighingHintP{930, 270};

std::string weightText(int kilos) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.0", kilos);
    return text;
}

}  // namespace

// Complete_Task at step 100.
void Basic_Hospital_Screen::buildWeighing() {
    using S = Basic_Hospital_Screen;
    weighingHand = addSprite(this, {.picture = "Hand11.png",
                                    .at = GetPositionMin(kWeighingHandParkedP),
                                    .z = 10,
                                    .scaleX = minScale,
                                    .scaleY = minScale,
                                    .name = "weighingHand"});
    // An invisible holder: the picture is tinted black at opacity 0; its children show.
    weighingFrame = addSprite(this, {.picture = "Hosp_BasicScreen_girl_1.png",
                                     .at = GetPositionMin(kWeighingFrameP),
                                     .scaleX = minScale,
                                     .scaleY = minScale,
                                     .name = "weighingFrame",
                                     .opacity = 0});
    weighingFrame->setColor(kBlack);
    static constexpr Part kScale[] = {
        {&S::scaleBase, &S::weighingFrame, {.picture = "Hosp_BasicScreen_weight_tool_1.png", .at = kScaleBase}},
        {&S::scaleDisplay, &S::weighingFrame,
         {.picture = "Hosp_BasicScreen_weight_tool_2.png", .at = kScaleDisplay, .name = "scaleDisplay"}},
    };
    buildParts(kScale, std::size(kScale));
    weightLabel = scaleDisplay->addChild(
        Label::create("0.0", "Arial Bold.ttf", 16, {}, TextAlign::Left, VerticalAlign::Top), 10);
    weightLabel->setName("weightLabel");
    weightLabel->setPosition(kWeightText);
    weightLabel->setAnchorPoint({1, 0.5f});
    weightLabel->setTextColor(kBlack);
    static constexpr Part kGirl[] = {
        {&S::girl, &S::weighingFrame,
         {.picture = "Hosp_BasicScreen_girl_2.png", .at = kGirlStart, .anchor = {0.5f, 0.1f}, .name = "girl"}},
        {&S::girlLips, &S::girl, {.picture = "Hosp_BasicScreen_lip_1.png", .at = kGirlLips}},
        {&S::girlEyes, &S::girl, {.picture = "Hosp_BasicScreen_Fullcloseeye.png", .at = kGirlEyes, .name = "girlEyes"}},
        {&S::girlHand, &S::girl,
         {.picture = "Hosp_BasicScreen_left_hand.png", .at = kGirlHand, .anchor = {0.15f, 0.15f}}},
    };
    buildParts(kGirl, std::size(kGirl));

    girl->runAction(Sequence::create({MoveTo::create(2, kGirlBeside), call(&Basic_Hospital_Screen::HandMoveCall)}));
    girl->runAction(RepeatForever::create(Sequence::create({ScaleTo::create(1, 1, 0.985f), ScaleTo::create(1, 1)})));
    girlLips->runAction(RepeatForever::create(
        frames({"Hosp_BasicScreen_lip_2.png", "Hosp_BasicScreen_lip_4.png", "Hosp_BasicScreen_lip_1.png"}, 0.5)));
    girlEyes->runAction(RepeatForever::create(
        Sequence::create({Hide::create(), DelayTime::create(1.5), Show::create(), DelayTime::create(0.5)})));
    girlHand->runAction(RepeatForever::create(Sequence::create({RotateBy::create(2, 10), RotateBy::create(2, -10)})));
}

// HandMoveCall at steps 100 (she stands beside the scale) and 101 (the
// weight is shown): a tap hint on the screen.
void Basic_Hospital_Screen::weighingHint() {
    const bool first = stepIndex == Step::WeighingScene;
    setStep(first ? Step::OntoTheScale : Step::OffTheScale);
    const double leg = first ? 0.35 : 0.25;
    hint::tap(weighingHand, GetPositionMin(first ? kFirstWeighingHintP : kSecondWeighingHintP), minScale,
              0.9f * minScale, leg, true);
}

// Steps 101 and 102 take only the girl.
void Basic_Hospital_Screen::weighingTouch(Vec2 inLayer) {
    frameTouchPoint = weighingFrame->convertToNodeSpace(convertToWorldSpace(inLayer));
    if (!girl->getBoundingBox().containsPoint(frameTouchPoint)) return;
    if (stepIndex == Step::OntoTheScale) {
        CallSound(kTapClick);
        hint::stop(weighingHand);
        girl->setPosition(kGirlOnScale);
        weightCounter = 6;
        schedule(&Basic_Hospital_Screen::Weight_Call, 1.0);
        return;
    }
    // The scale leaves and the baby takes her place.
    weighingFrame->runAction(MoveTo::create(1.0, GetPositionMin(kWeighingFrameGoneP)));
    hint::stop(weighingHand);
    CallSound(kTapClick);
    girl->stopAllActions();
    girl->setVisible(false);
    girl->setPosition(kGirlGone);
    babyBody->setVisible(true);
    setStep(Step::StethoscopeIcon);
    Complete_Task();
    scheduleOnce(&Basic_Hospital_Screen::Khasi_Call, 1.0);
}

// The read-out counts 7 to 10, a kilo a second, then shows the weight.
void Basic_Hospital_Screen::Weight_Call() {
    const int c = weightCounter;
    weightCounter = c + 1;
    if (c < 10) {
        CallSound(kTapClick);
        weightLabel->setString(weightText(c + 1));
        return;
    }
    unschedule(&Basic_Hospital_Screen::Weight_Call);
    weightLabel->setString(weightText(12 + int(random32() & 3)));
    scheduleOnce(&Basic_Hospital_Screen::HandMoveCall, 1.0);
}
