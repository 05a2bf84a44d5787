// The eye screen's steps: the lamps on, the eye openers on, the treatments
// (EyeTools.cpp), the openers off and the lamps off, with the hints that
// lead from one to the next.
#include <vector>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"
#include "screens/hospital/EyeLayout.h"
#include "screens/hospital/EyeScreen.h"

using namespace engine;
using namespace eye;

using Step = EyeScreen::Step;

// Show, move to `to`, move back, for ever.
void EyeScreen::Hint(Vec2 from, Vec2 to) { hint::drag(handHint, from, to, kHintLeg); }

// Works as both hint and step changer. The first part serves the steps whose hint hangs on a lamp
// or an opener, the second the treatments, where the tool in hand decides. In a step that neither
// part names, the call changes nothing.
void EyeScreen::HandMoveCall() {
    // The hints at a lamp or an eye opener, counted from where it stands; the
    // step moves on with them.
    enum class At { LampOne, OpenerOne, OpenerThree };
    struct StepHint {
        // The row is picked by `step`, and the screen stands in `next` once the hint shows.
        // OpenersOn names itself, because Load_Tools_Call has already set that step before the
        // openers slide in.
        Step step, next;
        At at;
        // Offsets from the sprite's position, not screen points.
        Vec2 from, to;
    };
    static constexpr StepHint kStepHints[] = {
        {Step::Start, Step::LampsOn, At::LampOne, kLampHintFrom, kLampHintTo},
        {Step::OpenersOn, Step::OpenersOn, At::OpenerOne, kOpenersOnHintFrom, kOpenersOnHintTo},
        {Step::ToolsLeave, Step::OpenersOff, At::OpenerThree, kOpenersOffHintFrom, kOpenersOffHintTo},
        {Step::EyesClosing, Step::LampsOff, At::LampOne, kLampHintFrom, kLampHintTo},
    };
    for (const StepHint& h : kStepHints) {
        if (h.step != stepIndex) continue;
        // This changes stepIndex, which the loop compares against, so the return below must end
        // the search before another row is tried.
        setStep(h.next);
        const Sprite* at = h.at == At::LampOne ? lamps[0] : h.at == At::OpenerOne ? eyeOpeners[0] : eyeOpeners[2];
        // Read at call time, so the hint fits where the sprite has come to rest. With a lamp at
        // (100, 400) and an offset of (10, -20) the hand would start at (110, 380).
        const Vec2 o = at->getPosition();
        Hint(o + h.from, o + h.to);
        return;
    }
    switch (stepIndex) {
    case Step::Treatments:
        switch (heldTool) {
        case kNoTool: {
            // With no tool held, the hand points at the trolley, again by offsets from where it
            // now stands.
            const Vec2 t = trolley->getPosition();
            Hint(t + kTrolleyHintFrom, t + kTrolleyHintTo);
            break;
        }
        // Reached from WipeTear, after a tear has been wiped; PickTool places the first ring
        // itself. No hand is shown for the tissue, just the ring at a tear that still has some
        // opacity.
        case kTissue:
            ring->setVisible(false);
            if (eyes[0].tear->getOpacity() != 0)
                ShowRing(kRingAtTear[0]);
            else if (eyes[1].tear->getOpacity() != 0)
                ShowRing(kRingAtTear[1]);
            else
                heldTool = kNoTool;
            // Called after either outcome. It returns early while anything is left to treat, so
            // calling it too soon costs nothing.
            Completed_Call();
            break;
        case kEyeDrops:
            // The target zones are shared with the tissue, which puts them at the tears. They have
            // to be moved to the eyes here, or the drops would be tested against the tears'
            // places.
            for (int side = 0; side < 2; ++side) eyes[side].targetZone->setPosition(kTargetAtEye[side]);
            // A patch counts as treated once it is hidden, so PutDrops hides it before calling
            // back here. Eye 0 is hinted first, though MoveEyeDrops accepts either eye.
            if (eyes[0].redPatch->isVisible()) {
                ShowRing(kRingAtRedPatch[0]);
                Hint(GetPositionMinCompress(kDropsHintC[0][0]), GetPositionMinCompress(kDropsHintC[0][1]));
            } else if (eyes[1].redPatch->isVisible()) {
                ShowRing(kRingAtRedPatch[1]);
                Hint(GetPositionMinCompress(kDropsHintC[1][0]), GetPositionMinCompress(kDropsHintC[1][1]));
            } else {  // both eyes have had their drops
                ring->setVisible(false);
                for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);
                putToolAway(dropBottle, kDropBottleParkedC, dropsTick, trayBottle);
            }
            break;
        case kLaser: {
            // Looks at visibility, which BurnDirt clears at the end of a burn.
            auto anyDirt = [](const Eye& e) {
                return e.dirt[0]->isVisible() || e.dirt[1]->isVisible() || e.dirt[2]->isVisible();
            };
            if (anyDirt(eyes[0])) {
                Hint(GetPositionMinCompress(kLaserHintC[0][0]), GetPositionMinCompress(kLaserHintC[0][1]));
            } else if (anyDirt(eyes[1])) {
                Hint(GetPositionMinCompress(kLaserHintC[1][0]), GetPositionMinCompress(kLaserHintC[1][1]));
            } else {  // all six specks burnt
                putToolAway(laser, kLaserParkedC, laserTick, smallLaser);
            }
            break;
        }
        default:
            break;
        }
        break;
    default:
        break;
    }
}

// A tool's work is done: it goes out of reach, its place on the trolley or the
// tray turns grey with a tick, and step 6 may end.
void EyeScreen::putToolAway(Sprite* tool, Vec2 parkedC, Sprite* tick, Sprite* place) {
    tool->setVisible(false);
    // PickTool tests the tool's box and not its visibility, so hiding alone would not keep it from
    // being picked again; the parked position does that.
    tool->setPosition(GetPositionMinCompress(parkedC));
    tick->setVisible(true);
    place->setColor(kGrey);
    // PickTool hid this picture when the tool was taken, so it has to be shown again for the grey
    // to be seen.
    place->setVisible(true);
    // Without this, the next finger move would bring the tool back to the finger through
    // onTouchesMoved.
    heldTool = kNoTool;
    Completed_Call();
}

// Starts whatever follows a finished step. TapOnSwitches calls it when switch 2 is tapped and
// OpenEyes when the eyes are wide; both rely on stepIndex having been set first, as the branch
// depends on it.
void EyeScreen::Load_Tools_Call() {
    switch (stepIndex) {
    case Step::LampsLit:  // the eye openers slide in from the edges
        setStep(Step::OpenersOn);
        for (int i = 0; i < 4; ++i) {
            eyeOpeners[i]->setPosition(GetPositionMinCompress(kOpenerSlideFromC[i]));
            std::vector<ActionPtr> steps = {MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerWaitC[i]))};
            // The four slides take the same time, so a callback on the last one alone gives a
            // single hint when they are all in place.
            if (i == 3) steps.push_back(CallFunc::create([this] { HandMoveCall(); }));
            eyeOpeners[i]->runAction(Sequence::create(steps));
        }
        break;
    case Step::EyesOpening:  // the eyes are held open: the tools come in
        setStep(Step::Treatments);
        trolley->runAction(MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrolleyInC)));
        // The tray and the trolley travel for the same time; the tray carries the one callback
        // that starts the hint.
        tray->runAction(Sequence::create({MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrayInC)),
                                          CallFunc::create([this] { HandMoveCall(); })}));
        break;
    case Step::LampsOut:  // all done
        // Pulses between kNextPulse times the normal size and the normal size, 0.7 seconds a
        // round. Show comes first because the button may still be hidden.
        nextButton->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), ScaleTo::create(0.35, kNextPulse * minScale), ScaleTo::create(0.35, minScale)})));
        CallSound("cheer_star.mp3");
        lips->setTexture("Eye_Screen_sad_1.png");
        lips->setVisible(true);
        setStep(Step::End);
        break;
    default:
        break;
    }
}

// Step 6 ends once every tear, sore patch and speck is gone.
void EyeScreen::Completed_Call() {
    for (const Eye& e : eyes) {
        // Visibility is the common test for the three kinds of trouble, so a treatment must hide
        // its sprite and not just fade it, or this step would not end.
        if (e.tear->isVisible() || e.redPatch->isVisible()) return;
        for (Sprite* speck : e.dirt)
            if (speck->isVisible()) return;
    }
    trolley->runAction(
        Sequence::create({MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrolleyOutC)), Hide::create()}));
    tray->runAction(
        Sequence::create({MoveTo::create(kTrolleyMove, GetPositionMinCompress(kTrayOutC)), Hide::create()}));
    // A second action beside the slide, so kTrayGoneWait counts from now and not from the end of
    // the slide. The callback then finds ToolsLeave and moves on to the openers.
    tray->runAction(
        Sequence::create({DelayTime::create(kTrayGoneWait), CallFunc::create([this] { HandMoveCall(); })}));
    heldTool = kNoTool;
    setStep(Step::ToolsLeave);
}

void EyeScreen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnMouthScreen, "MenuOpen.mp3", true);
        return;
    }
    if (isPressed(nextButton)) {
        // Must come before CallSound, or the button's own sound would be cut off too.
        director().audio().stopAllEffects();
        CallSound("MenuOpen.mp3");
        // The kitchen starts with no drink given.
        Settings& settings = director().settings();
        settings.setInt(keys::JuiceYes, 0);
        settings.setInt(keys::MilkYes, 0);
        settings.setInt(keys::SyrupYes, 0);
        SceneManager::OnBaby_Drink_Screen();
    }
}

// The buttons are tried first in every step, then the touch goes to the current step. touchPoint
// is filled by firstTouch and read by the box tests that follow.
void EyeScreen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    TouchOnSprite();
    switch (stepIndex) {
    case Step::LampsOn:
        TapOnSwitches(kNotYetOn, kOn, Step::LampsLit);
        break;
    case Step::OpenersOn:
        if (TapOnEyeOpener()) {
            // Set before the animation starts, so that a second tap on an opener no longer matches
            // OpenersOn and cannot start the opening twice. The closing below works the same way.
            setStep(Step::EyesOpening);
            OpenEyes();
        }
        break;
    case Step::OpenersOff:
        if (TapOnEyeOpener()) {
            setStep(Step::EyesClosing);
            CloseEyes();
        }
        break;
    case Step::LampsOff:
        TapOnSwitches(kOn, kOffAgain, Step::LampsOut);
        break;
    // Treatments comes here, and so do the steps without a case of their own.
    default:
        PickTool();
        break;
    }
}

// Switch 1 only moves the hint on; switch 2 ends the step.
void EyeScreen::TapOnSwitches(int fromTag, int toTag, Step ends) {
    // The target tag tells the direction: kOn lights the lamp, kOffAgain puts it out.
    const bool on = toTag == kOn;
    for (int i = 0; i < 2; ++i) {
        Sprite* s = switches[i];
        // The tag makes a switch work once per step: after the tap it no longer equals fromTag, so
        // a second tap passes by.
        if (!boxContains(s, touchPoint) || s->getTag() != fromTag) continue;
        CallSound("button_release.mp3");
        s->setTag(toTag);
        hint::stop(handHint);
        SetLamp(i, on);
        if (i == 0) {
            const Vec2 lamp = lamps[1]->getPosition();
            Hint(lamp + kLampHintFrom, lamp + kLampHintTo);
        } else {
            // The step must change before the call below, which chooses by it: LampsLit brings the
            // openers, LampsOut ends the screen.
            setStep(ends);
            Load_Tools_Call();
        }
        return;
    }
}

// Only an opener's own picture counts, not its extension.
bool EyeScreen::TapOnEyeOpener() {
    // Any of the four will do; the caller then moves them together.
    for (Sprite* opener : eyeOpeners) {
        if (!boxContains(opener, touchPoint)) continue;
        CallSound("tap.mp3");
        hint::stop(handHint);
        return true;
    }
    return false;
}

void EyeScreen::SetLamp(int lamp, bool on) {
    lamps[lamp]->setTexture(on ? kLampOn : kLampOff);
    switches[lamp]->setTexture(on ? kSwitchOn : kSwitchOff);
}

void EyeScreen::OpenEyes() {
    for (int i = 0; i < 4; ++i) {
        // Out to the eye, a change to the open picture, then a pull back to the holding place,
        // which takes two kOpenerMove in all plus the 0.01 for the picture.
        eyeOpeners[i]->runAction(Sequence::create({
            MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerOnEyeC[i])),
            Animate::create({kOpenerOpen}, 0.01),
            MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerHoldingC[i])),
        }));
    }
    // The eyes wait one kOpenerMove, so they widen as the openers pull and not before these have
    // arrived.
    eyes[0].eye->runAction(
        Sequence::create({DelayTime::create(kOpenerMove), ScaleTo::create(kEyeScaleTime, kEyeOpen)}));
    // Just one eye carries the callback; a second one would call Load_Tools_Call again in the step
    // after.
    eyes[1].eye->runAction(Sequence::create({DelayTime::create(kOpenerMove), ScaleTo::create(kEyeScaleTime, kEyeOpen),
                                             CallFunc::create([this] { Load_Tools_Call(); })}));
    eyes[0].tear->runAction(Sequence::create(
        {DelayTime::create(kTearsShow), Show::create(), CallSoundAction("Baby_Crying_Heavy_1_1.mp3")}));
    eyes[1].tear->runAction(Sequence::create({DelayTime::create(kTearsShow), Show::create()}));
}

void EyeScreen::CloseEyes() {
    for (int i = 0; i < 4; ++i) {
        // The opening in reverse: back to the eye, the shut picture, then away and hidden. The cry
        // is added to opener 0 alone, so it plays once.
        std::vector<ActionPtr> steps = {MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerOnEyeC[i]))};
        if (i == 0) steps.push_back(CallSoundAction("Baby_Crying_Heavy_1_1.mp3"));
        steps.push_back(Animate::create({kOpenerShut}, 0.01));
        steps.push_back(MoveTo::create(kOpenerMove, GetPositionMinCompress(kOpenerGoneC[i])));
        steps.push_back(Hide::create());
        eyeOpeners[i]->runAction(Sequence::create(steps));
    }
    eyes[0].eye->runAction(ScaleTo::create(kEyeScaleTime, kEyeShut));
    // After kClosedWait, HandMoveCall finds EyesClosing, moves the step to LampsOff and points at
    // the first lamp. Until then a tap on a switch does nothing.
    eyes[1].eye->runAction(Sequence::create({ScaleTo::create(kEyeScaleTime, kEyeShut), DelayTime::create(kClosedWait),
                                             CallFunc::create([this] { HandMoveCall(); })}));
    // Timed to the moment the openers are back on the eyes.
    halfClosedEyes->runAction(Sequence::create({DelayTime::create(kOpenerMove), Show::create()}));
}
