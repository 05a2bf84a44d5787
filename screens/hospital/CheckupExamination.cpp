// The check-up's examination and syrup (steps 5 to 243): the trolley brings
// the stethoscope, the thermometer, the mouth mirror and the oxygen mask one
// after another, each tapped on the trolley and dragged to its target; then
// the syrup is poured onto the spoon and the spoon is carried to the lips.
#include <algorithm>
#include <iterator>

#include "app/Globals.h"
#include "screens/common/HintHand.h"
#include "screens/hospital/Basic_Hospital_Screen.h"
#include "screens/hospital/CheckupLayout.h"

using namespace engine;
using namespace checkup;
using S = Basic_Hospital_Screen;
using Step = Basic_Hospital_Screen::Step;

namespace {

const std::vector<std::string> kIndicatorFrames = {"Indecatior_1.png", "Indecatior_2.png", "Indecatior_3.png"};
const std::vector<std::string> kSyrupFrames = {"Baby_Care_syrup_1_1.png", "Baby_Care_syrup_1_2.png",
                                               "Baby_Care_syrup_1_3.png"};

// The tool hints of HandMoveCall: show, to the second point, to the third,
// for ever; points counted from the trolley T or the target indicator I.
enum class From { Trolley, Indicator };
struct ToolHint {
    Step step;
    From from;
    Vec2 first, second, third;
    double leg;
};
constexpr ToolHint kToolHints[] = {
    // A tool icon on the trolley.
    {Step::StethoscopeIcon, From::Trolley, {50, 120}, {50, 60}, {50, 100}, 0.45},
    {Step::MaskIcon, From::Trolley, {50, 120}, {50, 60}, {50, 100}, 0.45},
    {Step::MirrorIcon, From::Trolley, {50, 120}, {50, 60}, {50, 100}, 0.45},
    // A tool to its target.
    {Step::Mask, From::Indicator, {60, 100}, {60, 40}, {60, 100}, 0.6},
    {Step::MirrorFirstPoint, From::Indicator, {60, 100}, {60, 40}, {60, 100}, 0.6},
    {Step::MirrorSecondPoint, From::Indicator, {60, 100}, {60, 40}, {60, 100}, 0.6},
    // The thermometer icon, the syrup bottle, and the spoon to the lips.
    {Step::StethoscopeDone, From::Trolley, {50, 50}, {110, 50}, {50, 50}, 0.6},
    {Step::SyrupBottle, From::Trolley, {-20, 130}, {40, 130}, {-20, 130}, 0.45},
    {Step::SyrupPoured, From::Trolley, {80, 70}, {-230, 200}, {80, 70}, 1.15},
};

}  // namespace

// --- Trolley moves ----------------------------------------------------------------

void Basic_Hospital_Screen::trolleyIn(bool callHandMoveCall) {
    trolley->setPosition(kTrolleyOut);
    if (callHandMoveCall)
        trolley->runAction(
            Sequence::create({MoveTo::create(0.5, kTrolleyIn), call(&Basic_Hospital_Screen::HandMoveCall)}));
    else
        trolley->runAction(MoveTo::create(0.5, kTrolleyIn));
}

void Basic_Hospital_Screen::trolleyOut(double seconds) {
    trolley->setPosition(kTrolleyIn);
    trolley->runAction(MoveTo::create(seconds, kTrolleyOut));
}

// --- The step sequencer ---------------------------------------------------------

void Basic_Hospital_Screen::Complete_Task() {
    switch (stepIndex) {
    case Step::WeighingScene:
        buildWeighing();
        break;
    case Step::StethoscopeIcon:
    case Step::StethoscopeDone:
    case Step::Reading:
    case Step::MirrorDone:
        toolArrives();
        break;
    case Step::MaskOnFace:  // the mask is done; the syrup comes
        unschedule(&Basic_Hospital_Screen::Sad_Animation);
        unschedule(&Basic_Hospital_Screen::HandMoveMent_Call);
        setStep(Step::SyrupBottle);
        TouchEnable(false);
        syrupBottle->runAction(MoveTo::create(0.5, kBottleIn));
        spoon->runAction(Sequence::create({MoveTo::create(0.5, kSpoonIn), call(&Basic_Hospital_Screen::HandMoveCall)}));
        // Started after the spoon's move, the trolley is one frame short of
        // its stop when the hint is placed from it.
        trolleyIn(false);
        break;
    case Step::Drinking:  // she has drunk: everything leaves
        Sad_Animation();
        HandMoveMent_Call();
        schedule(&Basic_Hospital_Screen::Sad_Animation, 5.0);
        schedule(&Basic_Hospital_Screen::HandMoveMent_Call, 4.0);
        setStep(Step::SyrupLeaves);
        trolleyOut(0.5);
        syrupBottle->runAction(MoveTo::create(0.5, kSyrupOut));
        spoon->runAction(
            Sequence::create({MoveTo::create(0.5, kSyrupOut), call(&Basic_Hospital_Screen::Complete_Task)}));
        break;
    case Step::SyrupLeaves:  // the end: the next button pulses
        setStep(Step::End);
        TouchEnable(true);
        nextButton->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), ScaleTo::create(0.35, 0.85f * minScale), ScaleTo::create(0.35, minScale)})));
        break;
    default:
        break;
    }
}

// The trolley brings the next tool's icon while the last tool leaves; the
// hint comes once it is in. The touches are off until then.
void Basic_Hospital_Screen::toolArrives() {
    enum class Trolley { In, InThenAgain, InAfterPause };
    struct Arrival {
        Step step, next;  // None: the hint moves the step on
        Sprite* S::*leaving;
        Vec2 leavesTo;
        double leavesAfter;
        bool burst;
        Vec2 burstAt;
        Sprite* S::*icon;
        Trolley trolley;
    };
    static constexpr Arrival kArrivals[] = {
        {Step::StethoscopeIcon, Step::None, nullptr, {}, 0, false, {}, &S::stethoscopeIcon, Trolley::In},
        // The trolley's second move, to where the first has taken it, carries the hint.
        {Step::StethoscopeDone, Step::None, &S::stethoscope, kStethoscopeGone, 0.5, true, kBurstP,
         &S::thermometerIcon, Trolley::InThenAgain},
        {Step::Reading, Step::MirrorIcon, &S::thermometer, kThermometerGone, 0, true, kBurstP, &S::mirrorIcon,
         Trolley::InAfterPause},
        {Step::MirrorDone, Step::MaskIcon, &S::mouthMirror, kMirrorGone, 0, true, kMirrorBurstP, &S::maskIcon,
         Trolley::InAfterPause},
    };
    const Arrival* a = std::find_if(std::begin(kArrivals), std::end(kArrivals),
                                    [this](const Arrival& r) { return r.step == stepIndex; });
    if (a == std::end(kArrivals)) return;

    if (a->leaving) {
        std::vector<ActionPtr> leave;
        if (a->leavesAfter > 0) leave.push_back(DelayTime::create(a->leavesAfter));
        leave.push_back(MoveTo::create(0.5, a->leavesTo));
        leave.push_back(Hide::create());
        (this->*a->leaving)->runAction(Sequence::create(std::move(leave)));
    }
    // The stethoscope's target is parked but still shown; the other tools'
    // targets are put away already.
    indicator->stopAllActions();
    indicator->setVisible(false);
    if (a->burst) CallPartical(GetPositionMin(a->burstAt), kExplosion);
    TouchEnable(false);
    tipZone->setScale(0.2f);  // and so it stays
    (this->*a->icon)->setVisible(true);
    switch (a->trolley) {
    case Trolley::In:
        trolleyIn(true);
        break;
    case Trolley::InThenAgain:
        trolley->setPosition(kTrolleyOut);
        trolley->runAction(MoveTo::create(0.5, kTrolleyIn));
        trolley->runAction(Sequence::create(
            {DelayTime::create(0.5), MoveTo::create(0.5, kTrolleyIn), call(&Basic_Hospital_Screen::HandMoveCall)}));
        break;
    case Trolley::InAfterPause:
        trolley->setPosition(kTrolleyOut);
        trolley->runAction(Sequence::create(
            {DelayTime::create(0.5), MoveTo::create(0.5, kTrolleyIn), call(&Basic_Hospital_Screen::HandMoveCall)}));
        break;
    }
    if (a->next != Step::None) setStep(a->next);
}

// Switches the touches on, then loops the hand: show, to the second point, to
// the third point.
void Basic_Hospital_Screen::toolHint(Vec2 first, Vec2 second, Vec2 third, double leg) {
    TouchEnable(true);
    handHint->stopAllActions();
    handHint->setVisible(true);
    handHint->setPosition(first);
    handHint->runAction(RepeatForever::create(
        Sequence::create({Show::create(), MoveTo::create(leg, second), MoveTo::create(leg, third)})));
}

void Basic_Hospital_Screen::blinkIndicator(double frameSeconds) {
    indicator->runAction(
        RepeatForever::create(Sequence::create({Show::create(), frames(kIndicatorFrames, frameSeconds)})));
}

void Basic_Hospital_Screen::HandMoveCall() {
    const Step now = stepIndex;
    switch (now) {
    case Step::WeighingScene:
    case Step::OntoTheScale:
        weighingHint();
        break;
    case Step::MirrorSecondPoint:  // the target shows again
        blinkIndicator(0.15);
        break;
    case Step::StethoscopeDone:
        setStep(Step::ThermometerIcon);
        break;
    case Step::SyrupPoured:  // the bottle stands up again; the spoon's turn
        setStep(Step::SpoonHint);
        syrupBottle->stopAllActions();
        syrupBottle->setTexture("Baby_Care_syrup_bottle.png");
        syrupBottle->setPosition(kBottleIn);
        break;
    default:
        break;
    }
    for (const ToolHint& h : kToolHints) {
        if (h.step != now) continue;
        const Vec2 from = (h.from == From::Trolley ? trolley : indicator)->getPosition();
        toolHint(from + h.first, from + h.second, from + h.third, h.leg);
        break;
    }
    handHint->setScale(1);
}

void Basic_Hospital_Screen::Indicator_Call() {
    if (stepIndex != Step::Stethoscope) return;
    TouchEnable(true);
    const int k = stethoscopePoint;
    if (k >= 1 && k <= 5) {
        const Vec2 target = kStethoscopePoints[k - 1];
        const double leg = k == 5 ? 0.3 : 0.6;
        indicator->stopAllActions();
        indicator->setPosition(target);
        hint::drag(handHint, stethoscope->getPosition(), target, leg, true);
        blinkIndicator(0.15);
        if (k == 5)  // refreshed every 2.0 s until the last point is touched
            runAction(Sequence::create({DelayTime::create(2.0), call(&Basic_Hospital_Screen::Indicator_Call)}));
        return;
    }
    if (k == 6) {
        indicator->stopAllActions();
        indicator->setPosition(kIndicatorStethoscopeDone);
        setStep(Step::StethoscopeDone);
        Complete_Task();
    }
}

// --- Taps: the tool part of TouchOnSprite ----------------------------------------------

// The first test that passes acts.
bool Basic_Hospital_Screen::toolTap() {
    // A tool's icon on the trolley: the tool is taken, the trolley leaves and
    // the target shows, blinking.
    struct IconTap {
        Sprite* S::*icon;
        Step step, next;
        Sprite* S::*tool;
        double trolleyOut;
        float indicatorScale;  // 0: the stethoscope's points place it
        Vec2 indicatorAt;
        double blink;
        bool showsIndicator;  // at once, not with the blink's first frame
        void (S::*then)();
    };
    static constexpr IconTap kIconTaps[] = {
        {&S::stethoscopeIcon, Step::StethoscopeIcon, Step::Stethoscope, &S::stethoscope, 0.5, 0, {}, 0, false,
         &S::Indicator_Call},
        {&S::maskIcon, Step::MaskIcon, Step::Mask, &S::oxygenMask, 0.5, 0.65f, kMaskTarget, 0.3, false,
         &S::HandMoveCall},
        {&S::mirrorIcon, Step::MirrorIcon, Step::MirrorFirstPoint, &S::mouthMirror, 0.35, 0.75f, kMirrorTargets[0],
         0.15, true, &S::HandMoveCall},
        // No hint in step 202.
        {&S::thermometerIcon, Step::ThermometerIcon, Step::Thermometer, &S::thermometer, 0.35, 0.65f,
         kThermometerTarget, 0.15, true, &S::HandMoveCall},
    };
    for (const IconTap& t : kIconTaps) {
        Sprite* icon = this->*t.icon;
        if (!(icon->isVisible() && stepIndex == t.step && icon->getBoundingBox().containsPoint(trolleyTouchPoint)))
            continue;
        hint::stop(handHint);
        icon->setVisible(false);
        (this->*t.tool)->setVisible(true);
        setStep(t.next);
        CallSound(kToolPicked);
        if (t.indicatorScale > 0) {
            indicator->setScale(t.indicatorScale);
            indicator->setPosition(t.indicatorAt);
            if (t.showsIndicator) {
                indicator->setVisible(true);
                indicator->setOpacity(255);
            }
            blinkIndicator(t.blink);
        }
        trolleyOut(t.trolleyOut);
        (this->*t.then)();
        return true;
    }
    auto onBed = [this](const Sprite* s, Step step) {
        return s->getTag() == 1 && stepIndex == step && s->getBoundingBox().containsPoint(bedTouchPoint);
    };
    if (onBed(syrupBottle, Step::SyrupBottle)) {
        pourSyrup();
        return true;
    }
    if (onBed(spoon, Step::SpoonHint)) {
        takeSpoon();
        return true;
    }
    return false;
}

// The bottle pours three rounds onto the spoon; the spoon's hint follows.
void Basic_Hospital_Screen::pourSyrup() {
    setStep(Step::SyrupPoured);
    hint::stop(handHint);
    syrupBottle->setTag(2);
    TouchEnable(false);
    CallSound(kTapClick);
    syrupBottle->setPosition(kSpoonIn);
    syrupBottle->setTexture("Baby_Care_syrup_1_3.png");
    syrupBottle->runAction(Sequence::create({DelayTime::create(0.25), CallSoundAction("syrup_Flow.mp3"),
                                             frames(kSyrupFrames, 0.4), CallSoundAction("syrup_Flow.mp3"),
                                             frames(kSyrupFrames, 0.4), frames(kSyrupFrames, 0.4)}));
    spoonSyrup->runAction(Sequence::create(
        {DelayTime::create(0.25), ScaleTo::create(2.5, 1), call(&Basic_Hospital_Screen::HandMoveCall)}));
}

// The target at the lips stays hidden.
void Basic_Hospital_Screen::takeSpoon() {
    indicator->setPosition(kSpoonTarget);
    setStep(Step::Spoon);
    spoon->setTag(2);
    CallSound(kTapClick);
}

// --- Drags --------------------------------------------------------------------------

// Each drag step moves its tool to the finger, without a pick-up test, and
// its tip zone (the thermometer: its own box) to where the tool works.
void Basic_Hospital_Screen::onTouchesMoved(const Touches& touches, Event*) {
    struct ToolDrag {
        Step step;
        Sprite* S::*tool;
        int heldTag;  // 0: any
        Vec2 toolFromFinger, tipFromFinger;
        bool byOwnBox;
        void (S::*onHit)();
    };
    static constexpr ToolDrag kDrags[] = {
        {Step::Stethoscope, &S::stethoscope, 0, {0, 0}, {0, 0}, false, &S::stethoscopeOnPoint},
        {Step::Thermometer, &S::thermometer, 0, {0, 0}, {100, 45}, true, &S::thermometerInMouth},
        {Step::MirrorFirstPoint, &S::mouthMirror, 0, {0, 0}, {-60, 70}, false, &S::mirrorOnPoint},
        {Step::MirrorSecondPoint, &S::mouthMirror, 0, {0, 0}, {-60, 70}, false, &S::mirrorOnPoint},
        {Step::Mask, &S::oxygenMask, 0, {0, 0}, {70, 40}, false, &S::maskOnFace},
        {Step::Spoon, &S::spoon, 2, {-150, 50}, {-120, -20}, false, &S::spoonAtLips},
    };
    Vec2 inLayer;
    if (!firstTouch(touches, inLayer)) return;
    const Vec2 at = bed->convertToNodeSpace(convertToWorldSpace(inLayer));
    for (const ToolDrag& d : kDrags) {
        if (d.step != stepIndex) continue;
        Sprite* tool = this->*d.tool;
        if (d.heldTag && tool->getTag() != d.heldTag) return;
        tool->setPosition(at + d.toolFromFinger);
        tipZone->setPosition(at + d.tipFromFinger);
        if ((d.byOwnBox ? tool : tipZone)->getBoundingBox().intersectsRect(indicator->getBoundingBox()))
            (this->*d.onHit)();
        return;
    }
}

void Basic_Hospital_Screen::stethoscopeOnPoint() {
    const int k = stethoscopePoint;
    if (k < 1 || k > 5) return;
    hint::stop(handHint);
    const double d = k == 1 ? 0.45 : 0.6;
    stethoscopeLight->runAction(Sequence::create({Hide::create(), DelayTime::create(d), Show::create(),
                                                  DelayTime::create(d), Hide::create(), DelayTime::create(d),
                                                  Show::create(), DelayTime::create(d), Hide::create()}));
    stethoscope->setPosition(kStethoscopeRests[k - 1]);
    TouchEnable(false);
    stethoscopePoint = k + 1;
    CallSound("Baby_Heartbeat.mp3");
    // Point 5's own refresh (every 2.0 s) finds point 6 and ends the stethoscope.
    if (k < 5) runAction(Sequence::create({DelayTime::create(1.5), call(&Basic_Hospital_Screen::Indicator_Call)}));
}

void Basic_Hospital_Screen::thermometerInMouth() {
    TouchEnable(false);
    setStep(Step::Reading);
    hint::stop(handHint);
    indicator->stopAllActions();
    indicator->setVisible(false);
    indicator->setPosition(kIndicatorParked);
    tipZone->setPosition(kTipZoneParked);
    thermometer->setPosition(kThermometerInMouth);

    // The series shown, and the next visit's.
    std::vector<int> series;
    switch (Temprature_Indesx) {
    case 2: series = {3, 2, 4, 5, 6}; Temprature_Indesx = 3; break;
    case 3: series = {4, 5, 6, 3, 6}; Temprature_Indesx = 1; break;
    default: series = {1, 2, 3, 4, 5}; Temprature_Indesx = 2; break;  // 1, the launch value
    }
    std::vector<std::string> pictures;
    for (int r : series) pictures.push_back(thermometerPicture(r));

    thermometer->runAction(Sequence::create({CallSoundAction("thermomiter.mp3"), DelayTime::create(0.65),
                                             CallSoundAction("thermomiter.mp3"), DelayTime::create(0.65),
                                             CallSoundAction("thermomiter.mp3"), DelayTime::create(0.65),
                                             CallSoundAction("thermomiter.mp3")}));
    thermometer->runAction(Sequence::create({frames(std::move(pictures), 0.7), DelayTime::create(0.5),
                                             call(&Basic_Hospital_Screen::Complete_Task), TouchEnableAction()}));
}

// The first point moves the target on to the second; the second ends the mirror.
void Basic_Hospital_Screen::mirrorOnPoint() {
    const bool first = stepIndex == Step::MirrorFirstPoint;
    hint::stop(handHint);
    indicator->stopAllActions();
    indicator->setVisible(false);
    indicator->setPosition(first ? kMirrorTargets[1] : kIndicatorParked);
    tipZone->setPosition(kTipZoneParked);
    TouchEnable(false);
    setStep(first ? Step::MirrorSecondPoint : Step::MirrorDone);
    mouthMirror->setPosition(first ? kMirrorRests[0] : kMirrorRests[1]);
    mouthMirror->runAction(Sequence::create(
        {DelayTime::create(1.5),
         call(first ? &Basic_Hospital_Screen::HandMoveCall : &Basic_Hospital_Screen::Complete_Task)}));
}

void Basic_Hospital_Screen::maskOnFace() {
    setStep(Step::MaskOnFace);
    CallParticalOxizon(kMaskOnFace, "smoke1.plist");
    oxygenMask->runAction(Sequence::create({DelayTime::create(3), MoveTo::create(0.8, kMaskGone), Hide::create()}));
    oxygenMask->runAction(Sequence::create({DelayTime::create(3), call(&Basic_Hospital_Screen::Oxyzone_Call),
                                            DelayTime::create(0.5), call(&Basic_Hospital_Screen::RandomSound),
                                            CallFunc::create([this] {
                                                CallPartical(GetPositionMin(kBurstP), kExplosion);
                                            }),
                                            call(&Basic_Hospital_Screen::Complete_Task)}));
    hint::stop(handHint);
    indicator->stopAllActions();
    indicator->setVisible(false);
    oxygenMask->setPosition(kMaskOnFace);
    // The touches stay on: step 19 has no touch work.
}

void Basic_Hospital_Screen::spoonAtLips() {
    lips->stopAllActions();
    lips->setTexture(kLipsOpen);
    setStep(Step::Drinking);
    TouchEnable(false);
    hint::stop(handHint);
    spoon->setPosition(kSpoonAtLips);
    spoonSyrup->runAction(Sequence::create({DelayTime::create(0.3), CallSoundAction("drink_syrup.mp3")}));
    spoonSyrup->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(2.8, 0), MoveTo::create(3.0, kSpoonSyrupDrunk)}),
         call(&Basic_Hospital_Screen::Complete_Task)}));
}
