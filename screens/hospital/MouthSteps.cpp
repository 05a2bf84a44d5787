// The mouth screen's steps: the germs tapped away, the jelly germs carried
// into the dish, the toothpaste, the brushing, the rinsing and the wiping,
// each tool sliding in when its step comes.
#include <vector>

#include "app/SceneManager.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"
#include "screens/hospital/MouthLayout.h"
#include "screens/hospital/MouthScreen.h"

using namespace engine;
using namespace mouth;

namespace {

using Step = MouthScreen::Step;
using M = MouthScreen;

// The drag hints that point the way to a tool's work: from a design point, or
// from where the tool or the jelly indicator stands, to a design point.
enum class From { Design, Tool, Indicator };
// The tool is a pointer to member, so the table can be constexpr and HandMoveCall reads the tool's
// position only when the hint starts.
struct DragHint {
    Step step;
    From from;
    Vec2 fromC;  // From::Design
    Sprite* M::*tool;  // From::Tool: its position plus kToolHintOffset
    Vec2 toC;
    double leg;
};

// The tools taken by a tap where they lie (layer space): the step moves on
// and the hint keeps pointing the way.
struct ToolTap {
    Step step, next;
    Sprite* M::*tool;
};

}  // namespace

// --- The step machine ------------------------------------------------------------

void MouthScreen::HandMoveCall() {
    // Steps without a row get no drag hint. Germs is handled apart, because its hint taps on a
    // germ instead of dragging.
    static constexpr DragHint kDragHints[] = {
        {Step::Tweezers, From::Design, kTweezersHintFromC, nullptr, kTweezersHintToC, kSlide},
        {Step::JellyGerms, From::Indicator, {}, nullptr, kDishInC, kSlide},
        {Step::Toothpaste, From::Design, kPasteHintFromC, nullptr, kPasteHintToC, 0.6},
        {Step::Toothbrush, From::Design, kBrushHintFromC, nullptr, kBrushHintToC, 1},
        {Step::WaterTool, From::Tool, {}, &M::waterTool, kWaterHintToC, 1},
        {Step::CleaningTool, From::Tool, {}, &M::cleaningTool, kCleaningHintToC, 1},
    };
    // GermDeath turned the touches off and this is where they come back. The hand goes to the
    // first germ in kGermHintOrder that is still visible, so a dead germ must be hidden before
    // this runs.
    if (stepIndex == Step::Germs) {
        TouchEnable(true);
        for (int k : kGermHintOrder) {
            if (!germs[k]->isVisible()) continue;
            hint::tap(handHint, GetPositionMinCompress(kGermTable[k].hintC), minScale, 0.85f * minScale, 0.5);
            return;
        }
        // Every germ is gone. When the last two died in one tap, the first
        // death's call has just pointed the hand at the second: take it away.
        hint::stop(handHint);
        // Step first, then the call: Load_Tools_Call switches on stepIndex and, left at Germs,
        // would fall to default and bring no tweezers.
        setStep(Step::Tweezers);
        Load_Tools_Call();
        return;
    }
    if (stepIndex == Step::JellyGerms) {  // the dish has slid in: its zone goes with it
        // MoveTweezers tests the carried germ against this zone and not against the dish picture,
        // so the two have to be brought together.
        dishZone->setPosition(kDishZoneOnDish);
        dishZone->setScale(1);
    }
    for (const DragHint& h : kDragHints) {
        if (h.step != stepIndex) continue;
        // The indicator row relies on PickJelly hiding the circle without moving it: its position
        // is still that of the germ just picked, and the hand drags from there to the dish.
        const Vec2 from = h.from == From::Design ? GetPositionMinCompress(h.fromC)
                          : h.from == From::Tool ? (this->*h.tool)->getPosition() + kToolHintOffset
                                                 : indicator->getPosition();
        hint::drag(handHint, from, GetPositionMinCompress(h.toC), h.leg);
        return;
    }
}

// The turning circle marks the next jelly germ to pick.
void MouthScreen::Indicator_Call() {
    // Hidden first, so that a wrong step or a lack of visible germs leaves no circle behind. The
    // lowest visible index is marked, which is the germ MoveTweezers accepts next: with germs 0
    // and 1 gone, it is germ 2.
    indicator->setVisible(false);
    if (stepIndex != Step::Tweezers && stepIndex != Step::JellyGerms) return;
    for (int k = 0; k < kJellies; ++k) {
        if (!jellies[k]->isVisible()) continue;
        indicator->setPosition(GetPositionMinCompress(kJellyGerms[k].indicatorC));
        indicator->setVisible(true);
        return;
    }
}

// Waits, then slides the tool to `to` and points at it.
void MouthScreen::slideIn(Sprite* tool, double wait, Vec2 to, double seconds) {
    // HandMoveCall reads the step when the slide ends, not when it starts. So the toothbrush's
    // slide ends in the toothpaste's hint, because the step is still Toothpaste by then.
    std::vector<ActionPtr> steps;
    if (wait > 0) steps.push_back(DelayTime::create(wait));
    steps.push_back(MoveTo::create(seconds, to));
    steps.push_back(CallFunc::create([this] { HandMoveCall(); }));
    tool->runAction(Sequence::create(std::move(steps)));
}

// Takes the screen out of the passing steps and brings in the next tools; at a step without a case
// it does nothing. Apart from Tweezers, each case sets the next step itself. After the last jelly
// germ the path is JellyGermsDone, TweezersLeave, Toothpaste, or 4, 7, 8.
void MouthScreen::Load_Tools_Call() {
    auto loadAgain = [this] { return CallFunc::create([this] { Load_Tools_Call(); }); };
    switch (stepIndex) {
    case Step::Tweezers:
        Indicator_Call();
        slideIn(tweezers, 0, GetPositionMinCompress(kTweezersInC), kSlide);
        break;
    // Tweezers and dish leave together, but only the tweezers' sequence calls back. Until then the
    // step is TweezersLeave, for which the touch handlers have no case.
    case Step::JellyGermsDone:
        setStep(Step::TweezersLeave);
        indicator->setVisible(false);
        tweezers->runAction(
            Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kTweezersOutC)), loadAgain()}));
        dish->runAction(MoveTo::create(kSlide, GetPositionMinCompress(kDishOutC)));
        break;
    case Step::TweezersLeave:
        for (Sprite* jelly : jellies) jelly->setVisible(false);
        for (Sprite* germ : germs) germ->setVisible(false);
        setStep(Step::Toothpaste);
        toothpaste->setVisible(true);
        toothpaste->runAction(MoveTo::create(kSlide, kPasteIn));
        // Placed below before it is shown, so that the slide starts from there. It sets off 0.2 s
        // after the paste with the same slide time, so its closing hint comes when both are in
        // place.
        toothbrush->setPosition(kBrushBelow);
        toothbrush->setVisible(true);
        slideIn(toothbrush, 0.2, kBrushIn, kSlide);
        break;
    case Step::Brushed:
        setStep(Step::WaterTool);
        toothbrush->runAction(Sequence::create({MoveTo::create(kQuickSlide, kBrushOut), Hide::create(), loadAgain()}));
        waterTool->setPosition(GetPositionMinCompress(kWaterBelowC));
        slideIn(waterTool, 0.3, GetPositionMinCompress(kWaterInC), kQuickSlide);
        break;
    case Step::Rinsed:
        setStep(Step::CleaningTool);
        // RinseFoam put an endless sequence on this tool. The stop has to come before the new
        // MoveTo, which it would otherwise cancel too.
        waterTool->stopAllActions();  // the shower stops repeating
        waterTool->runAction(MoveTo::create(kQuickSlide, GetPositionMinCompress(kWaterOutC)));
        slideIn(cleaningTool, 0.3, GetPositionMinCompress(kCleaningInC), kSlide);
        break;
    case Step::Wiped:
        nextButton->setVisible(true);
        nextButton->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(0.35, 0.85f * minScale), ScaleTo::create(0.35, minScale)})));
        CallSound("cheer_star.mp3");
        // End has no case in the touch handlers, so the buttons are what still answers a tap.
        setStep(Step::End);
        cleaningTool->runAction(MoveTo::create(kQuickSlide, GetPositionMinCompress(kCleaningOutC)));
        break;
    default:
        break;
    }
}

// --- Touches ---------------------------------------------------------------------

Vec2 MouthScreen::PlatePoint(Vec2 layerPoint) const {
    // Going through world space undoes the plate's own position and scale. Germs, paste and brush
    // are compared with this point; the tweezers, the water tool and the cleaning tool follow the
    // layer point.
    return mouthPlate->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

// A bounding box is given in the space of the node's parent. Callers place tipZone with plate
// points, so the target has to lie in the plate's space too.
bool MouthScreen::TipMeets(const Node* target) const {
    return tipZone->getBoundingBox().intersectsRect(target->getBoundingBox());
}

// Runs at the start of a touch whatever the step, so both ways out stay open throughout.
void MouthScreen::TouchOnSprite() {
    if (isPressed(backButton)) {
        leaveFor(&SceneManager::OnEarScreen, "MenuOpen.mp3", true);
    } else if (isPressed(nextButton)) {
        leaveFor(&SceneManager::OnEyeScreen, "MenuOpen.mp3", false);
    }
}

void MouthScreen::onTouchesBegan(const Touches& touches, Event*) {
    static constexpr ToolTap kToolTaps[] = {
        {Step::Tweezers, Step::JellyGerms, &M::tweezers},
        {Step::WaterTool, Step::Rinsing, &M::waterTool},
        {Step::CleaningTool, Step::LastDirt, &M::cleaningTool},
    };
    if (!firstTouch(touches, touchPoint)) return;
    const Vec2 platePoint = PlatePoint(touchPoint);
    TouchOnSprite();

    // The paste and the brush lie in the mouth plate and are taken once.
    auto onPlate = [&](const Sprite* s) {
        // SqueezeToothpaste and TakeToothbrush change the tag, so neither thing can be taken a
        // second time.
        return s->getBoundingBox().containsPoint(platePoint) && s->isVisible() && s->getTag() == kTagStart;
    };
    switch (stepIndex) {
    case Step::Germs:
        TapOnGerms(platePoint);
        return;
    case Step::Toothpaste:
        if (onPlate(toothpaste)) SqueezeToothpaste();
        return;
    case Step::Toothbrush:
        if (onPlate(toothbrush)) TakeToothbrush();
        return;
    default:
        break;
    }
    // setStep changes the very value the rows are compared with, so the return keeps later rows
    // from being tried against the new step. The finger need not lift: the touch that takes the
    // tweezers sets JellyGerms, and its next move already drags them.
    for (const ToolTap& t : kToolTaps) {
        Sprite* tool = this->*t.tool;
        if (t.step != stepIndex || !(boxContains(tool, touchPoint) && tool->isVisible())) continue;
        setStep(t.next);
        CallSound("10 - tools selcet.mp3");
        return;
    }
}

void MouthScreen::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 layerPoint;
    // Read into a local, so touchPoint keeps the place where the touch began.
    if (!firstTouch(touches, layerPoint)) return;
    const Vec2 platePoint = PlatePoint(layerPoint);

    switch (stepIndex) {
    case Step::JellyGerms:
        MoveTweezers(layerPoint, platePoint);
        break;
    case Step::UpperTeeth:
    case Step::LowerTeeth:
        BrushTeeth(platePoint, stepIndex);
        break;
    case Step::Rinsing:
        RinseTeeth(layerPoint, platePoint);
        break;
    case Step::LastDirt:
        WipeLastDirt(layerPoint, platePoint);
        break;
    default:
        break;
    }
}

// Lifting the finger silences brushing and wiping. The shower is an action on the water tool
// instead, and goes on between touches until the Rinsed case stops it.
void MouthScreen::onTouchesEnded(const Touches& touches, Event*) {
    if (touches.empty()) return;
    if (stepIndex == Step::UpperTeeth || stepIndex == Step::LowerTeeth || stepIndex == Step::LastDirt)
        StopLoopSound();
}

// Called on each move that brushes or wipes, so the flag is what keeps it to a single loop.
// loopSoundId means something only while loopSoundOn is set.
void MouthScreen::StartLoopSound(const char* file) {
    if (loopSoundOn) return;
    loopSoundId = director().audio().playEffect(file, true);
    loopSoundOn = 1;
}

// Also forgets the effect, so that the next hit starts it again.
void MouthScreen::StopLoopSound() {
    if (!loopSoundOn) return;
    director().audio().stopEffect(loopSoundId);
    loopSoundOn = 0;
}

// --- Step 1: the germs --------------------------------------------------------------

// Every germ under the finger dies, each with its own voice.
void MouthScreen::TapOnGerms(Vec2 platePoint) {
    for (int k = 0; k < kGerms; ++k)
        if (germs[k]->isVisible() && germs[k]->getBoundingBox().containsPoint(platePoint)) GermDeath(k);
}

void MouthScreen::GermDeath(int k) {
    Sprite* germ = germs[k];
    hint::stop(handHint);
    // Ends what the germ was running, so nothing works against the shrinking below. It has to come
    // before the new sequence starts.
    germ->stopAllActions();
    TouchEnable(false);  // until the hint points at the next one
    germ->setTexture(kGermTable[k].dead);
    // The remainder can reach 4, so kJumsVoices needs at least five entries.
    CallSound(kJumsVoices[random32() % 5]);
    // Swells to 1.45 and shrinks to nothing in 0.3 s. Hide must stand before the call:
    // HandMoveCall looks at visibility, and a germ merely scaled to 0 would get the hand again and
    // hold the screen at this step.
    germ->runAction(Sequence::create({ScaleTo::create(0.15, 1.45f), ScaleTo::create(0.15, 0), Hide::create(),
                                      CallFunc::create([this] { HandMoveCall(); })}));
}

// --- Step 3: the jelly germs into the dish -----------------------------------------

void MouthScreen::MoveTweezers(Vec2 layerPoint, Vec2 platePoint) {
    tweezers->setPosition(layerPoint);
    tipZone->setPosition(platePoint + kTweezersTip);

    // While a germ is held, its own sprite, hidden by PickJelly, still travels with the tip and is
    // the box that must reach dishZone. What the player sees is the copy on the tweezers.
    if (heldJelly >= 1 && heldJelly <= kJellies) {
        Sprite* jelly = jellies[heldJelly - 1];
        jelly->setPosition(platePoint + kTweezersTip);
        if (jelly->getBoundingBox().intersectsRect(dishZone->getBoundingBox()) && jelly->getTag() == kTagSecond)
            DropJelly();
        return;
    }
    // Only -1 lets a pick start, and PickJelly changes heldJelly, so the loop ends after one pick.
    for (int k = 0; k < kJellies && heldJelly == -1; ++k) {
        // Germs go in index order: germ k waits until germ k - 1 is hidden. With germ 0 delivered
        // and germ 1 still there, touching germ 2 does nothing.
        const bool inTurn = k == 0 ? jellies[0]->isVisible() : !jellies[k - 1]->isVisible();
        if (TipMeets(jellies[k]) && jellies[k]->getTag() == kTagStart && inTurn) PickJelly(k);
    }
}

void MouthScreen::PickJelly(int k) {
    Sprite* jelly = jellies[k];
    hint::stop(handHint);
    TouchEnable(false);  // while the arms close

    // The tweezers hold the copy as their child and move it; carriedCopy is just a weak reference
    // for DropJelly. kCarried is therefore a point in the tweezers' space.
    carriedCopy = tweezers->addChild(Sprite::create(jelly->getPicture()), 2);
    carriedCopy->setScale(1.0f);
    carriedCopy->setPosition(kCarried);
    carriedCopy->setVisible(false);
    indicator->setVisible(false);
    // The copy appears and the germ vanishes at 0.15 s, when the arms have closed. They open again
    // by 0.3 s, and only then do touches return. The turns of 5 degrees cancel out, so no tilt
    // builds up from pick to pick.
    carriedCopy->runAction(Sequence::create({DelayTime::create(0.15), Show::create()}));
    jelly->runAction(Sequence::create({DelayTime::create(0.15), Hide::create()}));
    upperArm->runAction(Sequence::create({RotateBy::create(0.15, 5), RotateBy::create(0.15, -5)}));
    lowerArm->runAction(
        Sequence::create({RotateBy::create(0.15, -5), RotateBy::create(0.15, 5), TouchEnableAction()}));
    // The finger may have met the germ off centre; this puts the tweezers where the arms close on
    // germ k.
    tweezers->setPosition(GetPositionMinCompress(kJellyGerms[k].pickC));
    heldJelly = k + 1;
    jelly->setTag(kTagSecond);
    CallSound("ClockSound.mp3");

    // The tag makes this happen once. The callback waits for the end of the slide, because
    // HandMoveCall then moves dishZone onto the dish.
    if (dish->getTag() == kTagStart) {  // the first pick calls the dish in
        dish->setTag(kTagSecond);
        dish->runAction(Sequence::create({MoveTo::create(kSlide, GetPositionMinCompress(kDishInC)),
                                          CallFunc::create([this] { HandMoveCall(); })}));
    }
}

// Needs heldJelly between 1 and kJellies, which MoveTweezers has checked.
void MouthScreen::DropJelly() {
    const int k = heldJelly - 1;
    hint::stop(handHint);
    CallSound("ClockSound.mp3");
    heldJelly = -1;
    // The third tag fails both the pick test and the drop test, so a delivered germ stays
    // delivered.
    jellies[k]->setTag(kTagThird);
    jellies[k]->setVisible(false);
    dishGerms[k]->setVisible(true);
    if (carriedCopy) {
        carriedCopy->setVisible(false);
        carriedCopy->removeFromParent();
        carriedCopy = nullptr;
    }

    // The dropped germ is already hidden, so a visible one is still waiting on the gums: the
    // circle moves on and the step stays. After the fifth drop the loop finds none.
    for (Sprite* jelly : jellies)
        if (jelly->isVisible()) {
            Indicator_Call();
            return;
        }
    setStep(Step::JellyGermsDone);
    Load_Tools_Call();
}

// --- Steps 8 to 11: toothpaste and brushing -------------------------------------------

void MouthScreen::SqueezeToothpaste() {
    TouchEnable(false);
    // Set at once although touches are off: the HandMoveCall that ends the squeeze must find
    // Toothbrush to point at the brush.
    setStep(Step::Toothbrush);
    CallSound("BtnSound.mp3");
    toothpaste->setTag(kTagSecond);
    hint::stop(handHint);
    toothpaste->runAction(Sequence::create({
        ScaleTo::create(0.15, 0.75f),
        ScaleTo::create(0.15, 0.85f),
        DelayTime::create(0.25),
        RotateBy::create(0.15, -120),
        Animate::create({"Toothpaste2.png"}, 0.1),
        MoveTo::create(0.6, kPasteOverBrush1),
        MoveTo::create(0.6, kPasteOverBrush2),
        DelayTime::create(0.25),
        MoveTo::create(0.6, kPasteOut),
        Hide::create(),
        CallFunc::create([this] { HandMoveCall(); }),
        TouchEnableAction(),
    }));
    // Tied to the sequence above by its numbers alone. The tube reaches the brush at 0.15 + 0.15 +
    // 0.25 + 0.15 + 0.1 + 0.6 = 1.4 s and passes along it until 2.0 s; the blob grows from 1.35 to
    // 1.95 s.
    pasteBlob->runAction(Sequence::create({DelayTime::create(1.35), ScaleTo::create(0.6, 1, 1)}));
}

void MouthScreen::TakeToothbrush() {
    lowerFoam->setVisible(true);  // still at opacity 0
    upperFoam->setVisible(true);
    toothbrush->setRotation(45);
    pasteBlob->setVisible(false);
    toothbrush->setTexture("toothbrush_1_back.png");
    setStep(Step::UpperTeeth);
    CallSound("BtnSound.mp3");
    toothbrush->setTag(kTagSecond);
    hint::stop(handHint);
    // Hiding happens inside the loop because foamParticle always points at the newest emitter;
    // once the next one is made, the earlier can't be reached through it.
    for (Vec2 at : kFoam) {
        CallParticalToothFin(at, "Tooth2.plist");
        foamParticle->setVisible(false);
    }
}

// foamParticle is a plain pointer and keeps nothing alive: the emitter lasts as a child of the
// toothbrush. At -1 it is drawn behind the brush.
void MouthScreen::CallParticalToothFin(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    foamParticle = effect.get();
    toothbrush->addChild(effect, -1);
    effect->setPosition(position);
    effect->setScale(1.0f);
}

// One row a set of teeth: the brush fills its foam while it fades its light
// dirt, and the brush turns down for the lower row.
void MouthScreen::BrushTeeth(Vec2 platePoint, Step row) {
    struct Teeth {
        Step step, next;
        Sprite* M::*foam;
        Sprite* M::*dirt;
        Vec2 tip;
        bool turnsDown;
        Vec2 doneC;
    };
    static constexpr Teeth kTeeth[] = {
        {Step::UpperTeeth, Step::LowerTeeth, &M::upperFoam, &M::upperLightDirt, kUpperBrushTip, false, kUpperDoneC},
        {Step::LowerTeeth, Step::Brushed, &M::lowerFoam, &M::lowerLightDirt, kLowerBrushTip, true, kLowerDoneC},
    };
    const Teeth& t = kTeeth[row == Step::UpperTeeth ? 0 : 1];
    // The upper row keeps the 45 degrees set by TakeToothbrush.
    if (t.turnsDown) toothbrush->setRotation(-30);
    toothbrush->setPosition(platePoint);
    tipZone->setPosition(platePoint + t.tip);

    Sprite* foam = this->*t.foam;
    Sprite* dirt = this->*t.dirt;
    if (!(TipMeets(foam) && toothbrush->isVisible() && toothbrush->getTag() == kTagSecond &&
          foam->getTag() == kTagStart)) {
        foamParticle->setVisible(false);
        return;
    }
    StartLoopSound("Brushing_Teeth.mp3");
    foamParticle->setVisible(true);
    // Progress counts move events, not time: a foam at 10 and a dirt at 200 become 12 and 198.
    // Both end in a uint8_t, so the dirt has to start at least as high as the foam climbs, and
    // kFoamFull must leave room for the last + 2.
    if (foam->getOpacity() < kFoamFull) {
        foam->setOpacity(uint8_t(foam->getOpacity() + 2));
        dirt->setOpacity(uint8_t(dirt->getOpacity() - 2));
        return;
    }
    StopLoopSound();
    // The second tag closes this row to brushing and opens it to RinseTeeth, which counts down
    // from the 255 set here.
    foam->setTag(kTagSecond);
    foam->setOpacity(255);
    CallPartical(GetPositionMinCompress(t.doneC), "bl_MackUp.plist");
    CallSound("particle.mp3");
    // The upper row leads straight to the lower with the brush still in hand. Brushed is a passing
    // step that no touch moves on, so it needs Load_Tools_Call at once.
    setStep(t.next);
    if (t.next == Step::Brushed) Load_Tools_Call();
}

// --- Step 14: rinsing ---------------------------------------------------------------

void MouthScreen::RinseTeeth(Vec2 layerPoint, Vec2 platePoint) {
    waterTool->setPosition(layerPoint + Vec2(-40, -150 * minScale));
    tipZone->setPosition(platePoint + kWaterTip);
    // One row per move. Where the tip meets both foams the lower goes first; once its tag is the
    // third, the upper gets its turn.
    if (TipMeets(lowerFoam) && lowerFoam->getTag() == kTagSecond)
        RinseFoam(true);
    else if (TipMeets(upperFoam) && upperFoam->getTag() == kTagSecond)
        RinseFoam(false);
}

void MouthScreen::RinseFoam(bool lower) {
    // The stream's tag lets only the first hit start the water and its sound; a second endless
    // sequence would play the shower twice over.
    if (waterStream->getTag() == kTagStart) {
        waterTool->runAction(RepeatForever::create(
            Sequence::create({CallSoundAction("shower.mp3"), DelayTime::create(0.9)})));
        waterStream->setTag(kTagSecond);
        waterStream->setVisible(true);
    }
    hint::stop(handHint);
    Sprite* foam = lower ? lowerFoam : upperFoam;
    Sprite* other = lower ? upperFoam : lowerFoam;
    // Per move the upper foam goes 255, 250, 245 and the lower 255, 253, 251. kRinsed must be at
    // least 4, since an opacity just above it still has to lose 5 without wrapping round.
    const int fall = lower ? 2 : 5;
    foam->setOpacity(uint8_t(foam->getOpacity() - fall));
    if (foam->getOpacity() > kRinsed) return;

    foam->setTag(kTagThird);
    // A finished row is left at 0, so this holds when the other one was rinsed before. If the
    // other is still at 255, the step stays at Rinsing.
    if (other->getOpacity() <= kRinsed) {  // both rows are clean
        setStep(Step::Rinsed);
        waterStream->stopAllActions();
        waterStream->setOpacity(0);
        waterStream->setVisible(false);
        Load_Tools_Call();
    }
    foam->setOpacity(0);
    RandomSound();
    CallPartical(GetPositionMinCompress(lower ? kLowerRinsedC : kUpperDoneC), "bl_MackUp.plist");
}

// --- Step 17: the last dirt -------------------------------------------------------------

void MouthScreen::WipeLastDirt(Vec2 layerPoint, Vec2 platePoint) {
    cleaningTool->setPosition(layerPoint);
    tipZone->setPosition(platePoint + kCleaningTip);
    // Leaving the mouth stops the sound at once, and coming back starts it again.
    if (!(TipMeets(innerMouth) && cleaningTool->isVisible() && cleaningTool->getTag() == kTagStart)) {
        StopLoopSound();
        return;
    }
    StartLoopSound("Mask.mp3");
    hint::stop(handHint);
    // Loses 2 per move down to kDirtLeft, then the rest in one go. kDirtLeft has to be 1 or more,
    // or an opacity of 1 would wrap round in the uint8_t.
    if (lastDirt->getOpacity() > kDirtLeft) {
        lastDirt->setOpacity(uint8_t(lastDirt->getOpacity() - 2));
        return;
    }
    StopLoopSound();
    cleaningTool->setTag(kTagSecond);
    lastDirt->setOpacity(0);
    CallPartical(GetPositionMinCompress(kDirtDoneC), "bl_MackUp.plist");
    CallSound("particle.mp3");
    setStep(Step::Wiped);
    Load_Tools_Call();
}
