// The ear screen's step machine: the tool loader, the hints, the zooms and
// the taps of each step; the touch handlers hand each step's moves to the
// drags, the maze or the wires.
#include <utility>
#include <vector>

#include "app/SceneManager.h"
#include "screens/common/HintHand.h"
#include "screens/hospital/EarLayout.h"
#include "screens/hospital/EarScreen.h"

using namespace engine;
using namespace ear;

namespace {

constexpr Vec2 kLeftEarZoomed{141, 237}, kRightEarZoomed{450, 237};

constexpr Vec2 kHolderAInC{995, 110}, kHolderBInC{1005, 220};
constexpr Vec2 kHolderAAsideC{830, 110}, kHolderBAsideC{845, 245};
constexpr Vec2 kHolderARightZoomC{995, 5}, kHolderBRightZoomC{1060, 470};
constexpr Vec2 kHolderAGoneC{1500, 110}, kHolderBGoneC{1500, 245};
constexpr Vec2 kHolderALeftStartC{-200, 90}, kHolderBLeftStartC{-200, 260};
constexpr Vec2 kHolderALeftInC{115, 90}, kHolderBLeftInC{95, 260};
constexpr Vec2 kHolderALeftAsideC{310, 108}, kHolderBLeftAsideC{285, 240};
constexpr Vec2 kHolderALeftZoomC{120, 45}, kHolderBLeftZoomC{60, 450};
constexpr Vec2 kHolderAEndC{-310, 108}, kHolderBEndC{-310, 240};

constexpr Vec2 kToolFromLeftC{-220, 108}, kToolInLeftC{220, 108};
constexpr Vec2 kSprayerFromRightC{1520, 108}, kSprayerInRightC{965, 108};
constexpr Vec2 kBottleFromRightC{1520, 150}, kBottleInRightC{965, 150};

// The invisible target, in the face plate's space, moved to each task.
constexpr Vec2 kTargetLeftEar{10, 255}, kTargetLeftEarTap{70, 165}, kTargetDrops{-27, 275};

// Hints.
constexpr Vec2 kHintRightEarC{1000, 205}, kHintLeftEarC{270, 205};
constexpr Vec2 kHintOffset{60, 40};
constexpr Vec2 kBallHintC{1000, 205}, kBallHintLeftC{600, 205}, kBallHintDownC{600, 40};
constexpr Vec2 kSwipeFromC{380, 140}, kSwipeToC{440, 140};
constexpr Vec2 kWireHintFromC{375, 400}, kWireHintToC{495, 400};

constexpr const char* kCrying = "Baby_Crying_Heavy_1_1.mp3";

using Step = EarScreen::Step;
using Tool = EarScreen::Tool;

// The five tool steps share one shape: the tool loader slides the tool in,
// its end calls the hint from the tool to the ear, a tap on the tool picks
// it up, and the drag that follows is the step's task.
struct ToolStep {
    Tool tool;
    Step loadedIn, ready, inUse;
    Vec2 fromC, toC;          // the slide in
    Vec2 hintToC;             // where the drag hint points
    bool showsFirst = false;  // it left hidden; shown as it slides in
};
constexpr ToolStep kToolSteps[] = {
    {Tool::Laser, Step::RightEarZoom, Step::LaserReady, Step::Laser, kToolFromLeftC, kToolInLeftC, kHintRightEarC},
    {Tool::Sprayer, Step::LaserOut, Step::SprayerReady, Step::SprayRightEar, kToolFromLeftC, kToolInLeftC,
     kHintRightEarC},
    {Tool::Viewer, Step::SprayerOut, Step::ViewerReady, Step::Viewer, kToolFromLeftC, kToolInLeftC, kHintRightEarC},
    {Tool::Sprayer, Step::LeftEarZoom, Step::LeftSprayerReady, Step::SprayLeftEar, kSprayerFromRightC,
     kSprayerInRightC, kHintLeftEarC, true},
    {Tool::DropBottle, Step::WiresClose, Step::DropsReady, Step::Drops, kBottleFromRightC, kBottleInRightC,
     kHintLeftEarC, true},
};

// The tool step whose `field` is the step; null when none is.
const ToolStep* toolStepWhere(Step ToolStep::*field, Step step) {
    for (const ToolStep& row : kToolSteps)
        if (row.*field == step) return &row;
    return nullptr;
}

}  // namespace

Sprite* EarScreen::toolSprite(Tool tool) const {
    switch (tool) {
    case Tool::Laser: return laser;
    case Tool::Sprayer: return sprayer;
    case Tool::Viewer: return viewer;
    case Tool::DropBottle: return dropBottle;
    }
    return nullptr;
}

void EarScreen::selectStep(Step step) {
    setStep(step);
    CallSound(kSelect);
}

void EarScreen::Load_Tools_Call() {
    if (stepIndex == Step::Holders) {  // the holders come in; the step stays
        holderA->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kHolderAInC)));
        holderB->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kHolderBInC)),
                                             CallFunc::create([this] { HandMoveCall(); })}));
    } else if (stepIndex == Step::DropsFall) {  // all done: the holders leave, a cheer, the next button
        setStep(Step::Done);
        holdersLeave(kHolderALeftAsideC, kHolderAEndC, kHolderBLeftAsideC, kHolderBEndC,
                     CallSoundAction("cheer_star.mp3"));
        leftEar->runAction(Spawn::create({MoveTo::create(1.0, kLeftEarSmall), ScaleTo::create(1.0, kSmallEar)}));
        nextButton->runAction(Sequence::create(
            {Show::create(), RepeatForever::create(Sequence::create(
                                 {ScaleTo::create(0.35, 0.85f * minScale), ScaleTo::create(0.35, minScale)}))}));
    } else if (const ToolStep* row = toolStepWhere(&ToolStep::loadedIn, stepIndex)) {
        // Back for the left ear the spray starts off; the drops aim lower.
        if (row->inUse == Step::SprayLeftEar) spray->setTag(kOff);
        if (row->inUse == Step::Drops) targetZone->setPosition(kTargetDrops);
        setStep(row->ready);
        Sprite* tool = toolSprite(row->tool);
        if (row->showsFirst) tool->setVisible(true);
        slideIn(tool, GetPositionMinCompress(row->fromC), GetPositionMinCompress(row->toC));
    }
}

void EarScreen::slideIn(Sprite* tool, Vec2 from, Vec2 to) {
    tool->setPosition(from);
    tool->runAction(Sequence::create({MoveTo::create(kSlide, to), CallFunc::create([this] { HandMoveCall(); })}));
}

void EarScreen::HandMoveCall() {
    switch (stepIndex) {
    case Step::Holders:
        holderTapHint();
        break;
    case Step::ZoomOut:
        setStep(Step::LeftHolders);
        holderTapHint();
        break;
    case Step::Maze: {  // along the passage, then down
        hint::stop(handHint);
        const Vec2 start = GetPositionMinCompress(kBallHintC);
        handHint->setPosition(start);
        handHint->runAction(RepeatForever::create(Sequence::create(
            {Show::create(), MoveTo::create(0.95, GetPositionMinCompress(kBallHintLeftC)),
             MoveTo::create(0.65, GetPositionMinCompress(kBallHintDownC)), MoveTo::create(0.01, start)})));
        break;
    }
    case Step::LeftSprayerOut:  // the washed left ear: a swipe hint over it
        setStep(Step::LeftEarTap);
        targetZone->setPosition(kTargetLeftEarTap);
        hint::drag(handHint, GetPositionMinCompress(kSwipeFromC), GetPositionMinCompress(kSwipeToC), 0.6);
        break;
    default:
        if (const ToolStep* row = toolStepWhere(&ToolStep::ready, stepIndex))
            toolDragHint(toolSprite(row->tool), GetPositionMinCompress(row->hintToC));
        break;
    }
}

// The hand stands beside holder A and taps down on it.
void EarScreen::holderTapHint() {
    const Vec2 h = holderA->getPosition();
    hint::drag(handHint, h + kHintOffset, {h.x + kHintOffset.x, h.y}, 0.4);
}

void EarScreen::toolDragHint(Sprite* tool, Vec2 to) {
    hint::drag(handHint, tool->getPosition() + kHintOffset, to, 1.0);
}

// Both holders frame a zoomed ear, grown to the window's scale.
void EarScreen::holdersFrame(Vec2 aC, Vec2 bC) {
    for (auto [holder, at] : {std::pair{holderA, aC}, std::pair{holderB, bC}})
        holder->runAction(
            Spawn::create({MoveTo::create(1.0, GetPositionMinCompress(at)), ScaleTo::create(1.0, minScale)}));
}

// Both holders step aside, shrinking back, and leave; `afterA` follows holder A.
void EarScreen::holdersLeave(Vec2 aAsideC, Vec2 aGoneC, Vec2 bAsideC, Vec2 bGoneC, ActionPtr afterA) {
    const float holderScale = kHolderScale * minScale;
    auto leave = [&](Vec2 asideC, Vec2 goneC, ActionPtr after) {
        std::vector<ActionPtr> steps = {
            Spawn::create({MoveTo::create(1.0, GetPositionMinCompress(asideC)), ScaleTo::create(1.0, holderScale)}),
            MoveTo::create(1.0, GetPositionMinCompress(goneC))};
        if (after) steps.push_back(after);
        return Sequence::create(steps);
    };
    holderA->runAction(leave(aAsideC, aGoneC, afterA));
    holderB->runAction(leave(bAsideC, bGoneC, nullptr));
}

// An ear comes close or goes back, and she cries.
ActionPtr EarScreen::cryingZoom(Vec2 to, float scale) {
    return Spawn::create({MoveTo::create(1.0, to), ScaleTo::create(1.0, scale), CallSoundAction(kCrying)});
}

// The zoom sequencer; the right ear's tag is its state.
void EarScreen::Ear_Big_Move_Animation() {
    const int tag = rightEar->getTag();
    if (tag < 1 || tag > 4) return;
    hint::stop(handHint);
    switch (tag) {
    case 1:  // the right ear comes close
        rightEar->setTag(2);
        holdersFrame(kHolderARightZoomC, kHolderBRightZoomC);
        rightEar->runAction(cryingZoom(kRightEarZoomed, 1));
        rightDirt2->runAction(ScaleTo::create(1.0, 1));
        rightDirt1->runAction(ScaleTo::create(1.0, 0.7f));
        earWax->runAction(
            Sequence::create({ScaleTo::create(1.0, 1), CallFunc::create([this] { Load_Tools_Call(); })}));
        break;
    case 2: {  // and back; the holders leave to the right
        setStep(Step::ZoomOut);
        rightEar->setTag(3);
        holdersLeave(kHolderAAsideC, kHolderAGoneC, kHolderBAsideC, kHolderBGoneC);
        rightEar->runAction(cryingZoom(kRightEarSmall, kSmallEar));
        rightEar->runAction(Sequence::create(
            {DelayTime::create(2.0), CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
        break;
    }
    case 3:  // the holders come in from the left
        holderA->setPosition(GetPositionMinCompress(kHolderALeftStartC));
        holderA->setFlippedX(false);
        holderB->setPosition(GetPositionMinCompress(kHolderBLeftStartC));
        holderB->setFlippedX(false);
        holderB->setRotation(70);
        rightEar->setTag(4);
        holderA->runAction(MoveTo::create(1.0, GetPositionMinCompress(kHolderALeftInC)));
        holderB->runAction(Sequence::create({MoveTo::create(1.0, GetPositionMinCompress(kHolderBLeftInC)),
                                             CallFunc::create([this] { HandMoveCall(); })}));
        break;
    case 4:  // the left ear comes close
        targetZone->setPosition(kTargetLeftEar);
        setStep(Step::LeftEarZoom);
        rightEar->setTag(5);
        holdersFrame(kHolderALeftZoomC, kHolderBLeftZoomC);
        leftEar->runAction(cryingZoom(kLeftEarZoomed, 1));
        leftDirt2->runAction(ScaleTo::create(1.0, 1));
        leftDirt1->runAction(
            Sequence::create({ScaleTo::create(1.0, 0.7f), CallFunc::create([this] { Load_Tools_Call(); })}));
        break;
    default:
        break;
    }
}

// --- Touches ---------------------------------------------------------------------

void EarScreen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 world = convertToWorldSpace(touchPoint);
    const Vec2 inPanel = earInside->convertToNodeSpace(world);
    const Vec2 inWires = wirePanel->convertToNodeSpace(world);
    const Vec2 inFace = facePlate->convertToNodeSpace(world);

    TouchOnSprite();
    TapInStep(inFace);
    if (earInside->isVisible())
        EarInsideBegan(inPanel);
    else if (wirePanel->isVisible())
        WireBegan(inWires);
}

// The taps that pick a tool up or start a task; each counts in its step only.
void EarScreen::TapInStep(Vec2 inFace) {
    switch (stepIndex) {
    case Step::Holders:
        if (isPressed(holderA) || isPressed(holderB)) {
            hint::stop(handHint);
            setStep(Step::RightEarZoom);
            holderA->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kHolderAAsideC)));
            holderB->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kHolderBAsideC)),
                                                 CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
        }
        break;
    case Step::LeftHolders:  // the step stays until the zoom sets the next
        if (isPressed(holderA) || isPressed(holderB)) {
            hint::stop(handHint);
            holderA->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kHolderALeftAsideC)));
            holderB->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kHolderBLeftAsideC)),
                                                 CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
        }
        break;
    case Step::LeftSprayerOut:  // caught during its exit: washing once more
        if (isPressed(sprayer)) selectStep(Step::SprayLeftEar);
        break;
    case Step::LeftEarTap:
        if (targetZone->getBoundingBox().containsPoint(inFace)) {
            hint::stop(handHint);
            selectStep(Step::Wires);
            darkBackdrop->setVisible(true);
            wirePanel->setVisible(true);
            Next_Line_Joint_Process();
            hint::drag(handHint, GetPositionMinCompress(kWireHintFromC), GetPositionMinCompress(kWireHintToC), 0.6);
        }
        break;
    default:
        if (const ToolStep* row = toolStepWhere(&ToolStep::ready, stepIndex); row && isPressed(toolSprite(row->tool)))
            PickUpTool(row->inUse);
        break;
    }
}

// The hint keeps running until the tool first reaches its target.
void EarScreen::PickUpTool(Step inUse) {
    if (inUse == Step::SprayLeftEar) {  // the spray starts afresh
        spray->stopAllActions();
        spray->runAction(sprayFrames());
        spray->setOpacity(255);
        spray->setTag(kOff);
    }
    selectStep(inUse);
    if (inUse == Step::Laser) {
        laserOverlay->runAction(RepeatForever::create(Animate::create(
            {"Ear_Screen_lasere_tool_2.png", "Ear_Screen_lasere_tool_3.png", "Ear_Screen_lasere_tool_1.png"}, 0.15)));
        laserOverlay->runAction(
            RepeatForever::create(Sequence::create({CallSoundAction("Laser_Sound.wav"), DelayTime::create(1.65)})));
    }
}

void EarScreen::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 p;
    if (!firstTouch(touches, p)) return;
    const Vec2 world = convertToWorldSpace(p);
    const Vec2 inPanel = earInside->convertToNodeSpace(world);
    const Vec2 inWires = wirePanel->convertToNodeSpace(world);
    const Vec2 inFace = facePlate->convertToNodeSpace(world);

    switch (stepIndex) {
    case Step::Laser: LaserOnWax(p, inFace); break;
    case Step::SprayRightEar:
    case Step::SprayLeftEar: SprayOnEar(p, inFace); break;
    case Step::Viewer: ViewerOnEar(p, inFace); break;
    case Step::Drops: DropsOnEar(p, inFace); break;
    case Step::Maze: BallMoved(inPanel); break;
    default: WireMoved(inWires); break;
    }
}

void EarScreen::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 p;
    if (!firstTouch(touches, p)) return;
    const Vec2 inWires = wirePanel->convertToNodeSpace(convertToWorldSpace(p));
    if (earInside->isVisible() && ball->getTag() == kRolling)
        BallLetGo();
    else if (wirePanel->isVisible())
        WireEnded(inWires);
}
