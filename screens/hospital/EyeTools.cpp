// The eye screen's three tools in step 6, in any order: the tissue wipes the
// tears, the drop bottle treats the red patches and the laser burns the dirt
// specks; the pupils follow the tool in hand.
#include <vector>

#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"
#include "screens/hospital/EyeLayout.h"
#include "screens/hospital/EyeScreen.h"

using namespace engine;
using namespace eye;

namespace {

// The place of the last band that the value reaches, or `below`.
template <size_t N>
float band(const Band (&bands)[N], int v, float below) {
    // A later match overwrites an earlier one, so the bands must be listed by rising `from`. With
    // bands from 100 and 200, a value of 150 gives the first place, 250 the second and 50 gives
    // `below`.
    float place = below;
    for (const Band& b : bands)
        if (v >= b.from) place = b.place;
    return place;
}

}  // namespace

// The hidden tools answer where they wait, even before the trolley arrives.
void EyeScreen::PickTool() {
    // Tag 1 means the tissue still has work; MoveTissue sets 2 when both tears are gone. The
    // empty-hand test keeps a touch on the tissue already held from starting over.
    if (boxContains(tissue, touchPoint) && tissue->getTag() == 1 && heldTool == kNoTool) {
        ShowRing(kRingAtTissue);
        // The zones may still lie at the eyes from the drops, so they are put back at the tears
        // whenever the tissue is taken.
        for (int side = 0; side < 2; ++side) eyes[side].targetZone->setPosition(kTargetAtTear[side]);
        tissue->setVisible(true);
        trayTissue->setVisible(false);
        CallSound("tap.mp3");
        heldTool = kTissue;
        if (eyes[0].tear->getOpacity() != 0)
            ShowRing(kRingAtTear[0]);
        else if (eyes[1].tear->getOpacity() != 0)
            ShowRing(kRingAtTear[1]);
    } else if (boxContains(dropBottle, touchPoint) && dropBottle->getTag() == 1) {
        // A first place for the ring; in the treatments step HandMoveCall below moves it to the
        // patch that is due, or hides it.
        ShowRing(kRingAtRedPatch[1]);
        dropBottle->setVisible(true);
        trayBottle->setVisible(false);
        CallSound("tap.mp3");
        // Must be set before HandMoveCall, which picks its hint by the tool in hand. The same
        // holds for the laser.
        heldTool = kEyeDrops;
        HandMoveCall();
    } else if (boxContains(laser, touchPoint) && laser->getTag() == 1) {
        laser->setVisible(true);
        smallLaser->setVisible(false);
        CallSound("tap.mp3");
        heldTool = kLaser;
        HandMoveCall();
    }
}

// The finger is needed in several spaces: p in the layer for the tool, f on the face plate for its
// tip zone, and g unconverted for the laser, since each eye converts it for itself.
void EyeScreen::onTouchesMoved(const Touches& touches, Event*) {
    if (touches.empty() || !touches.front()) return;
    const Vec2 g = touches.front()->getLocation();
    const Vec2 p = convertToNodeSpace(g);
    const Vec2 f = facePlate->convertToNodeSpace(g);
    switch (heldTool) {
    case kTissue: MoveTissue(p, f); break;
    case kEyeDrops: MoveEyeDrops(p, f); break;
    case kLaser: MoveLaser(p, g); break;
    default: break;
    }
}

// Lifting the finger stops the rubbing sound but leaves heldTool alone, so the next move goes on
// with the same tool.
void EyeScreen::onTouchesEnded(const Touches& touches, Event*) {
    Vec2 unused;
    if (!firstTouch(touches, unused)) return;
    StopWipeSound();
}

// May be called at any time; the flag makes it do nothing unless the loop is running, so
// wipeSoundId is used just while it is current.
void EyeScreen::StopWipeSound() {
    if (!wipeSoundPlaying) return;
    director().audio().stopEffect(wipeSoundId);
    wipeSoundPlaying = 0;
}

void EyeScreen::ShowRing(Vec2 at) {
    ring->setPosition(at);
    ring->setVisible(true);
}

void EyeScreen::MoveTissue(Vec2 p, Vec2 f) {
    tissue->setPosition(p);
    // The zone sits below the finger, where the tissue touches, and is compared with the target
    // zones on the face plate.
    toolTipZone->setPosition({f.x, f.y - kTissueTipDrop});
    gazePoint = p;
    EyeMoment_Call();

    bool rubbing = false;
    // Stops at the first tear being rubbed, so one move event wears down one tear at most.
    for (int side = 0; side < 2 && !rubbing; ++side) {
        Sprite* tear = eyes[side].tear;
        if (!toolTipZone->getBoundingBox().intersectsRect(eyes[side].targetZone->getBoundingBox()) ||
            tear->getOpacity() == 0 || !tear->isVisible())
            continue;
        rubbing = true;
        // The sound loops, so it is started once per rub and not again on each move.
        if (!wipeSoundPlaying) {
            wipeSoundId = director().audio().playEffect("Mask.mp3", true, 1.0f, 0.0f, 1.0f);
            wipeSoundPlaying = 1;
        }
        // One step of opacity per move event: from 200 down to 150 takes fifty events. Going down
        // by one means the equality test below cannot jump over kTearWiped, and the test for 0
        // above keeps the value from wrapping round.
        tear->setOpacity(uint8_t(tear->getOpacity() - 1));
        if (tear->getOpacity() == kTearWiped) WipeTear(side);
    }
    if (!rubbing) StopWipeSound();

    // Done once both tears have been wiped; before they first show (while the
    // eyes are still opening) they are hidden but not yet wiped.
    auto wiped = [](const Sprite* tear) { return !tear->isVisible() && tear->getOpacity() == 0; };
    if (wiped(eyes[0].tear) && wiped(eyes[1].tear)) {
        // Runs once: clearing heldTool keeps further moves from coming here, and tag 2 keeps
        // PickTool from taking the tissue again. If the tears were the last trouble, WipeTear has
        // by now already sent the trolley out through HandMoveCall.
        for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);
        StopWipeSound();
        tissue->setTag(2);
        heldTool = kNoTool;
        tissue->runAction(Sequence::create({MoveTo::create(1.0, kTissueAway), Hide::create()}));
        tissueTick->setVisible(true);
        tissueBox->setColor(kGrey);
    }
}

void EyeScreen::MoveEyeDrops(Vec2 p, Vec2 f) {
    dropBottle->setPosition(p);
    // Unlike the tissue, the bottle works above the finger.
    toolTipZone->setPosition({f.x, f.y + kBottleTipRise});
    gazePoint = p;
    EyeMoment_Call();
    for (int side = 0; side < 2; ++side) {
        Sprite* patch = eyes[side].redPatch;
        // PutDrops sets the patch's tag to 2, so a patch that is already fading cannot be treated
        // a second time.
        if (toolTipZone->getBoundingBox().intersectsRect(eyes[side].targetZone->getBoundingBox()) &&
            patch->getOpacity() != 0 && patch->getTag() == 1) {
            PutDrops(side);
            return;
        }
    }
}

void EyeScreen::MoveLaser(Vec2 p, Vec2 g) {
    laser->setPosition(p);
    // Each eye has a beam zone of its own, placed in that eye's space, because the boxes of the
    // specks are measured there. The finger is therefore converted once per eye.
    for (Eye& e : eyes) {
        const Vec2 inEye = e.eye->convertToNodeSpace(g);
        e.beamZone->setPosition(inEye + kBeamReach);
    }
    gazePoint = p;
    EyeMoment_Call();
    // k runs over both eyes: k / 3 is the eye and k % 3 its speck, so k = 4 is speck 1 of eye 1.
    // BurnDirt splits the number the same way.
    for (int k = 0; k < 6; ++k) {
        const Eye& e = eyes[k / 3];
        Sprite* speck = e.dirt[k % 3];
        if (speck->isVisible() && speck->getBoundingBox().intersectsRect(e.beamZone->getBoundingBox())) {
            BurnDirt(k);
            // One speck at a time; BurnDirt has just moved the laser and the zones, so the loop
            // must not go on.
            return;
        }
    }
}

void EyeScreen::EyeMoment_Call() {
    // Turns the finger's place into one of a few fixed pupil places, the same for both eyes. Left
    // of the first x band the pupils keep their home x; below the first y band they take
    // kGazeYBelow.
    const int x = int(gazePoint.x), y = int(gazePoint.y);
    const float px = band(kGazeX, x, kPupilHome.x);
    const float py = band(kGazeY, y, kGazeYBelow);
    for (Eye& e : eyes) e.pupil->setPosition(px, py);
}

void EyeScreen::WipeTear(int side) {
    const int other = 1 - side;
    ring->setVisible(false);
    if (eyes[other].tear->getOpacity() != 0) ShowRing(kRingAtTear[other]);
    CallPartical(GetPositionMinCompress(kBurstC[side]), kBurst);
    RandomSound();
    CallSound("positive_ding_1.mp3");
    // Both are needed, and before HandMoveCall: the hints look at the opacity, Completed_Call at
    // the visibility, and MoveTissue at the two together.
    eyes[side].tear->setOpacity(0);
    eyes[side].tear->setVisible(false);
    HandMoveCall();
}

// Three drops fall while the sore patch fades; no touch counts meanwhile.
void EyeScreen::PutDrops(int side) {
    Sprite* patch = eyes[side].redPatch;
    // Touches stay off until the patch's own sequence turns them on again, so that sequence must
    // run to its end.
    TouchEnable(false);
    hint::stop(handHint);
    patch->setTag(2);
    for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);

    // A turn or a drop left over from the other eye must not carry into this one.
    dropBottle->stopAllActions();
    drop->stopAllActions();
    drop->setPosition(kDropHome);
    drop->setScale(0);
    dropBottle->setPosition(GetPositionMinCompress(kBottleDroppingC[side]));
    dropBottle->setRotation(kBottleTurn);
    // Turns back by exactly the angle set above, so the bottle ends upright at 0 whatever
    // kBottleTurn is.
    dropBottle->runAction(
        Sequence::create({DelayTime::create(kBottleWait), RotateBy::create(kBottleTurnBack, -kBottleTurn)}));

    // Builds new actions on each call, so the three rounds in one sequence do not share any.
    auto round = [this] {
        return std::vector<ActionPtr>{
            Spawn::create({MoveTo::create(kDropFall, kDropFallen), ScaleTo::create(kDropFall, 1), Show::create()}),
            CallSoundAction("popup_show.mp3"),
            Spawn::create({MoveTo::create(kDropBack, kDropHome), ScaleTo::create(kDropBack, 0), Hide::create()}),
        };
    };
    std::vector<ActionPtr> drops;
    for (int r = 0; r < 3; ++r) {
        // Pauses lie between the rounds, so three rounds have two of them.
        if (r > 0) drops.push_back(DelayTime::create(kDropPause));
        for (ActionPtr& a : round()) drops.push_back(a);
    }
    drop->runAction(Sequence::create(drops));

    const Vec2 burst = GetPositionMinCompress(kBurstC[side]);
    // Fades through two thirds and one third of 255 to nothing, 85 a step. Hide must come before
    // the last callback, because HandMoveCall would otherwise still see this patch and hint at it
    // again.
    patch->runAction(Sequence::create({
        DelayTime::create(kPatchWait),
        FadeTo::create(kPatchFade, 170),
        DelayTime::create(kPatchPause),
        FadeTo::create(kPatchFade, 85),
        DelayTime::create(kPatchPause),
        FadeTo::create(kPatchFade, 0),
        CallSoundAction("positive_ding_1.mp3"),
        CallFunc::create([this, burst] { CallPartical(burst, kBurst); }),
        TouchEnableAction(),
        Hide::create(),
        CallFunc::create([this] { HandMoveCall(); }),
    }));
}

// The beam flickers on the speck while it swells and shrinks four times.
void EyeScreen::BurnDirt(int speck) {
    const LaserTarget& target = kLaserTargets[speck];
    Sprite* dirt = eyes[speck / 3].dirt[speck % 3];
    // Parks the zones away from the specks; the next finger move sets them again.
    for (Eye& e : eyes) e.beamZone->setPosition(kBeamZoneParked);
    TouchEnable(false);
    hint::stop(handHint);
    dirt->setTag(2);
    for (Eye& e : eyes) e.pupil->setPosition(kPupilHome);
    laser->setPosition(GetPositionMinCompress(target.firingC));

    // Clears what is left of an earlier flicker, whose final Hide could otherwise put out the new
    // beam halfway.
    beam->stopAllActions();
    beam->runAction(Sequence::create(
        {Show::create(), Animate::create({"Eye_Screen_laser_2.png", "Eye_Screen_laser_1.png"}, kBeamFrame, kBeamLoops),
         Hide::create()}));

    const Vec2 burst = GetPositionMinCompress(target.burstC);
    // The voices come after the first and the third swell. As with the patches, the speck is
    // hidden before HandMoveCall looks for what is left, and touches come back on just before that
    // call.
    dirt->runAction(Sequence::create({
        ScaleTo::create(kSwell, kSpeckSwell),
        CallSoundAction(target.voiceA),
        ScaleTo::create(kShrink, 1),
        ScaleTo::create(kSwell, kSpeckSwell),
        ScaleTo::create(kShrink, 1),
        ScaleTo::create(kSwell, kSpeckSwell),
        CallSoundAction(target.voiceB),
        ScaleTo::create(kShrink, 1),
        ScaleTo::create(kSwell, kSpeckSwell),
        ScaleTo::create(kShrink, 1),
        DelayTime::create(kSpeckGone),
        Hide::create(),
        CallSoundAction("positive_ding_1.mp3"),
        CallFunc::create([this, burst] { CallPartical(burst, kBurst); }),
        TouchEnableAction(),
        CallFunc::create([this] { HandMoveCall(); }),
    }));
}
