// The ear screen's tool drags: the tool follows the finger, and while its zone
// meets the target the laser burns the wax, the sprayer washes an ear, the
// viewer opens the ear inside or the drops fall.
#include <algorithm>

#include "screens/common/HintHand.h"
#include "screens/hospital/EarLayout.h"
#include "screens/hospital/EarScreen.h"

using namespace engine;
using namespace ear;

namespace {

constexpr Vec2 kDropEnd{193, -35};
constexpr Vec2 kBottleOverEarC{160, 420}, kBottleGoneC{-220, 420};
constexpr Vec2 kViewerParkedC{1500, 15000};
constexpr Vec2 kRightEarBurstC{870, 255}, kLeftEarBurstC{300, 255};

// Opacity after a change, kept within 0..255: a cleaned ear stays clean.
uint8_t opacityPlus(const Node* node, int change) {
    // The sum is done in int, so 1 with a change of -2 gives -1 and clamps to 0; in uint8_t it
    // would wrap round to 255.
    return uint8_t(std::clamp(int(node->getOpacity()) + change, 0, 255));
}

// The ear water swells and settles to a new shade.
void waterReacts(Sprite* water, double settle, uint8_t shade) {
    // Ends the swelling loop and fade of an earlier reaction, which would otherwise run on beside
    // the new ones.
    water->stopAllActions();
    water->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(2.0, 0.9f, 1.0f), ScaleTo::create(2.0, 1.0f, 1.0f)})));
    // The fade is an action of its own because nothing placed after the endless swelling in one
    // sequence would ever run.
    water->runAction(Sequence::create({FadeTo::create(0.75, 230), FadeTo::create(settle, shade)}));
}

}  // namespace

bool EarScreen::ToolOnTarget() const {
    // Both boxes must be in the face plate's space, so the drags place toolZone from inFace, not
    // from the layer point p.
    return targetZone->getBoundingBox().intersectsRect(toolZone->getBoundingBox());
}

// Runs once per touch move in the Laser step, so the wax burns by movement, not by time: a finger
// held still burns nothing. Each move on target takes 2 off the opacity, so going from 100 to 18,
// the first value under 20, takes 41 moves.
void EarScreen::LaserOnWax(Vec2 p, Vec2 inFace) {
    laser->setPosition(p.x - 80, p.y - 150 * minScale);
    toolZone->setPosition(inFace.x - 205, inFace.y + 55);
    if (!ToolOnTarget()) {
        if (laserLight->getTag() == kOn) {
            laserLight->setTag(kOff);
            laserLight->setVisible(false);
        }
        return;
    }
    if (laserLight->getTag() == kOff) {
        laserLight->setTag(kOn);
        laserLight->setVisible(true);
    }
    hint::stop(handHint);
    earWax->setOpacity(opacityPlus(earWax, -2));

    if (earWax->getOpacity() < 20) {  // burnt away
        // Leaving the Laser step first keeps later moves out of this method, so the finish runs
        // once; Load_Tools_Call also needs LaserOut to find the sprayer's row.
        setStep(Step::LaserOut);
        earWax->setOpacity(0);
        RandomSound();
        CallPartical(GetPositionMinCompress(kRightEarBurstC), kBurst);
        // Ends the flicker and the repeating laser sound that PickUpTool started on the overlay.
        laserOverlay->stopAllActions();
        laser->stopAllActions();
        laserLight->stopAllActions();
        laserLight->setOpacity(0);
        laserLight->setVisible(false);
        const Vec2 at = laser->getPosition();
        laser->runAction(Sequence::create({MoveTo::create(kSlide, {at.x + 500, at.y}), Hide::create(),
                                           CallFunc::create([this] { Load_Tools_Call(); })}));
    }

    // The wax shrinks five times on its way out.
    static constexpr struct {
        uint8_t opacity;
        float factor;
    } kShrinks[] = {{150, 0.8f}, {126, 0.7f}, {100, 0.6f}, {76, 0.5f}, {52, 0.4f}};
    // The match is exact and opacity falls in twos, so the wax must start at an even opacity to
    // meet these values. The factors multiply the current scale: from 1, with each shrink finished
    // before the next, it goes 0.8, 0.56, 0.336 and so on.
    for (const auto& s : kShrinks)
        if (earWax->getOpacity() == s.opacity) earWax->runAction(ScaleTo::create(0.55, earWax->getScale() * s.factor));
}

// Serves both ears; the step alone picks the dirt, the water, the exit side and what follows. Both
// dirt layers fade together, but only dirt1 decides when the ear is washed.
void EarScreen::SprayOnEar(Vec2 p, Vec2 inFace) {
    const bool right = stepIndex == Step::SprayRightEar;
    Sprite* dirt1 = right ? rightDirt1 : leftDirt1;
    Sprite* dirt2 = right ? rightDirt2 : leftDirt2;
    Sprite* water = right ? rightWater : leftWater;

    sprayer->setPosition(p.x - 40, p.y - 150 * minScale);
    toolZone->setPosition(inFace.x - 200, inFace.y + 125);
    if (!ToolOnTarget()) {
        if (spray->getTag() == kOn) {
            sprayer->stopAllActions();  // the shower sound
            spray->setTag(kOff);
            spray->setVisible(false);
        }
        return;
    }
    // The tag lets the sound loop start once per entry onto the target; without it each move would
    // add another loop.
    if (spray->getTag() == kOff) {
        sprayer->runAction(
            RepeatForever::create(Sequence::create({CallSoundAction("shower.mp3"), DelayTime::create(0.9)})));
        spray->setTag(kOn);
        spray->setVisible(true);
    }
    hint::stop(handHint);
    dirt2->setOpacity(opacityPlus(dirt2, -2));
    dirt1->setOpacity(opacityPlus(dirt1, -2));

    if (dirt1->getOpacity() < 40) {  // washed
        setStep(right ? Step::SprayerOut : Step::LeftSprayerOut);
        dirt1->setOpacity(0);
        dirt2->setOpacity(0);
        // A fade still running would bring the water back after its opacity is set to 0.
        water->stopAllActions();
        water->setOpacity(0);
        RandomSound();
        CallPartical(GetPositionMinCompress(right ? kRightEarBurstC : kLeftEarBurstC), kBurst);
        sprayerCover->stopAllActions();
        sprayer->stopAllActions();
        spray->stopAllActions();
        // PickUpTool sets this back to 255 when the sprayer is taken up for the left ear.
        spray->setOpacity(0);
        spray->setVisible(false);
        const Vec2 at = sprayer->getPosition();
        const Vec2 gone = right ? Vec2{at.x + 500, at.y} : Vec2{-300 * minScale, at.y};
        // Out of the right ear the viewer comes next; out of the left, the tap hint.
        auto next = CallFunc::create([this, right] {
            if (right)
                Load_Tools_Call();
            else
                HandMoveCall();
        });
        // The sprayer stays hidden after this, so its left ear row in kToolSteps has showsFirst
        // set.
        sprayer->runAction(Sequence::create({MoveTo::create(kSlide, gone), Hide::create(), next}));
    }

    // The water in the ear swells and clears at three points of the washing.
    struct Reaction {
        uint8_t at;
        double settle;
        uint8_t shade;
    };
    // These are exact matches too: dirt1 falls in twos, so it must start even for kRight and odd
    // for kLeft. From 255 it meets 243 after six moves but would never meet 240.
    static constexpr Reaction kRight[] = {{240, 3.5, 180}, {200, 3.5, 150}, {186, 5.0, 160}};
    static constexpr Reaction kLeft[] = {{243, 3.5, 180}, {203, 3.5, 150}, {183, 5.0, 160}};
    for (const Reaction& r : right ? kRight : kLeft)
        if (dirt1->getOpacity() == r.at) waterReacts(water, r.settle, r.shade);
}

void EarScreen::ViewerOnEar(Vec2 p, Vec2 inFace) {
    viewer->setPosition(p.x - 25, p.y + 55 * minScale);
    toolZone->setPosition(inFace.x - 110, inFace.y + 165);
    if (!ToolOnTarget()) return;
    // Must come before HandMoveCall, which picks its hint by the step and shows the ball's path
    // only in Maze.
    setStep(Step::Maze);
    earInside->setVisible(true);
    darkBackdrop->setVisible(true);
    HandMoveCall();
    viewer->setVisible(false);
    viewer->setPosition(GetPositionMinCompress(kViewerParkedC));
}

void EarScreen::DropsOnEar(Vec2 p, Vec2 inFace) {
    dropBottle->setPosition(p);
    toolZone->setPosition(inFace);
    if (!ToolOnTarget()) return;
    hint::stop(handHint);
    dropBottle->setPosition(GetPositionMinCompress(kBottleOverEarC));
    // From here moves no longer reach this method, so the bottle stays over the ear;
    // Load_Tools_Call later takes DropsFall as the sign to finish.
    setStep(Step::DropsFall);

    auto appear = [] {
        return Spawn::create({Show::create(), MoveTo::create(0.55, kDropEnd), ScaleTo::create(0.55, 1)});
    };
    // Puts the drop back at its start, hidden and at scale 0, so the next appear grows and falls
    // from the same place.
    auto reset = [] {
        return Spawn::create({Hide::create(), MoveTo::create(0.01, kDropStart), ScaleTo::create(0.01, 0)});
    };
    auto pop = [this] { return CallSoundAction("popup_show.mp3"); };
    drop1->runAction(Sequence::create({appear(), pop(), reset(), pop(), DelayTime::create(1.0), appear(), reset()}));
    drop2->runAction(Sequence::create({DelayTime::create(0.35), appear(), pop(), reset(), pop(), DelayTime::create(1.0),
                                       appear(), pop(), reset(), pop()}));
    redness->runAction(
        Sequence::create({DelayTime::create(0.35), FadeTo::create(0.35, 200), FadeTo::create(1.1, 0)}));
    // The wait outlasts the drops: drop2's timed parts add up to 0.35 + 0.55 + 0.01 + 1.0 + 0.55 +
    // 0.01 = 2.47 seconds. Lengthen it if the drops get slower.
    dropBottle->runAction(Sequence::create({DelayTime::create(3.0),
                                            MoveTo::create(kSlide, GetPositionMinCompress(kBottleGoneC)),
                                            CallFunc::create([this] { Load_Tools_Call(); })}));
}
