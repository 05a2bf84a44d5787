// The ear screen's germ maze: inside the right ear a ball is rolled along six
// invisible corridors to two germs; off the corridors the panel shakes and the
// ball goes back to the entrance.
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "screens/common/HintHand.h"
#include "screens/hospital/EarLayout.h"
#include "screens/hospital/EarScreen.h"

using namespace engine;
using namespace ear;

namespace {

// The shaken panel's place; the rest in the panel's own space.
constexpr Vec2 kPanelShakeC{598, 265};
constexpr Vec2 kSkip{920, 495}, kPanelArrow{496, 265};
// The probe rests 13 points right of the ball's home. Its parked place is far outside the panel,
// so a parked probe meets no corridor and no germ.
constexpr Vec2 kBallHome{775, 255}, kProbeHome{788, 255}, kProbeParked{78878, 255};
constexpr Vec2 kPanelGerm5{355, 468}, kPanelGerm2{412, 435};
// Paths are numbered from 1, so entry 5 is path 6, the corridor beside the ball's home.
constexpr Vec2 kPathZones[6] = {{302, 450}, {188, 263}, {307, 85}, {423, 168}, {602, 257}, {740, 257}};
constexpr float kBallLift = 30;  // the ball rolls this far above the finger

// BallMoved lets the ball kill only a kReachable germ. Germ 5 starts with that tag and GermDies
// passes it to germ 2, which fixes the order of the two.
constexpr int kReachable = 1, kWaiting = 2;  // panel germs

}  // namespace

void EarScreen::buildEarInside() {
    earInside = addSprite(this, {.picture = "Ear_Screen_earprocess1.png", .at = GetPositionMinCompress(kPanelC),
                                 .scaleX = minScale, .scaleY = minScale, .name = "earInside"});
    skipButton = addSprite(earInside, {.picture = "Skip_button.png", .at = kSkip});
    Sprite* arrow = addSprite(earInside, {.picture = "Ear_Screen_earprocess1_arrow.png", .at = kPanelArrow,
                                          .opacity = 120});
    ball = addSprite(earInside, {.picture = "Ear_Screen_ball.png", .at = kBallHome, .z = 2, .scaleX = 0.825f,
                                 .scaleY = 0.825f, .tag = kResting, .name = "ball"});
    panelGerm5 = addSprite(earInside, {.picture = "Mouth_Screen_germs_5_01.png", .at = kPanelGerm5, .scaleX = 0.6f,
                                       .scaleY = 0.6f, .tag = kReachable});
    panelGerm2 = addSprite(earInside, {.picture = "Mouth_Screen_germs_2_01.png", .at = kPanelGerm2, .scaleX = 0.6f,
                                       .scaleY = 0.6f, .tag = kWaiting});
    // The probe, not the ball, is what the corridors and germs are tested against. It is smaller
    // (0.7 against 0.825), so the ball's edge may stick out of a corridor without counting as a
    // wrong path.
    ballProbe = addSprite(earInside, {.picture = "Ear_Screen_ball.png", .at = kBallHome, .scaleX = 0.7f,
                                      .scaleY = 0.7f, .name = "ballProbe", .opacity = 0});
    ballProbe->setColor({0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        const std::string picture = "Dummy_Line_" + std::to_string(i + 1) + ".png";
        pathZones[i] = addSprite(earInside, {.picture = picture.c_str(), .at = kPathZones[i], .opacity = 0});
    }
    // -1 means on no corridor; 1 to 6 is the path number. BallMoved follows the finger only while
    // this is not -1.
    pathIndex = -1;

    skipButton->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.0, 0.85f), ScaleTo::create(1.0, 1), ScaleTo::create(1.0, 0.85f), ScaleTo::create(1.0, 1),
         DelayTime::create(1.5)})));
    arrow->runAction(RepeatForever::create(
        Sequence::create({FadeTo::create(2.0, 70), DelayTime::create(0.25), FadeTo::create(2.0, 150)})));
    panelGerm5->runAction(RepeatForever::create(Sequence::create({germ5Frames(), DelayTime::create(0.25)})));
    panelGerm5->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(1.0, 0.6f, 0.5f), ScaleTo::create(1.0, 0.5f, 0.6f), ScaleTo::create(1.0, 0.6f)})));
    panelGerm2->runAction(RepeatForever::create(Sequence::create({germ2Frames(), DelayTime::create(0.25)})));
    panelGerm2->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(1.0, 0.5f, 0.6f), ScaleTo::create(1.0, 0.6f, 0.5f),
                          ScaleTo::create(1.0, 0.6f), DelayTime::create(0.25)})));
}

// The point must be in the panel's own space, the space of the bounding boxes of the panel's
// children.
void EarScreen::EarInsideBegan(Vec2 inPanel) {
    if (skipButton->getBoundingBox().containsPoint(inPanel)) {
        hint::stop(handHint);
        CallSound("BtnSound.mp3");
        // The germs on the ear itself go too, so skipping leaves the ear as killing both germs in
        // the maze does.
        earGerm2->stopAllActions();
        earGerm2->setVisible(false);
        earGerm5->stopAllActions();
        earGerm5->setVisible(false);
        // What the closed panel still had pending (a germ's hint, its own
        // closing and zoom) would run the zoom a second time.
        ball->stopAllActions();
        earInside->stopAllActions();
        darkBackdrop->stopAllActions();
        earInside->setVisible(false);
        darkBackdrop->setVisible(false);
        Ear_Big_Move_Animation();
    }
    // Only a resting ball can be picked up. A second press on a rolling one would add another
    // endless spin on top of the first.
    if (ball->getBoundingBox().containsPoint(inPanel) && ball->getTag() == kResting) {
        ball->runAction(RepeatForever::create(RotateBy::create(3.0, -360)));
        ball->setTag(kRolling);
        // The probe may still be at kProbeHome or parked far off by GermDies. The first move tests
        // its old place, so it has to start at the entrance.
        ballProbe->setPosition(kBallHome);
        hint::stop(handHint);
    }
}

// Each test uses where the probe was left by the previous move.
void EarScreen::BallMoved(Vec2 p) {
    // WrongPath and GermDies set the tag back to kResting, so the remaining moves of the same drag
    // end here until the ball is pressed again.
    if (!earInside->isVisible() || ball->getTag() != kRolling) return;
    const Rect probe = ballProbe->getBoundingBox();
    auto reached = [&](const Sprite* germ) {
        return germ->isVisible() && germ->getTag() == kReachable && ball->isVisible() &&
               probe.intersectsRect(germ->getBoundingBox());
    };
    auto onPath = [&]() {
        if (!ball->isVisible()) return -1;
        // The entrance corridor is tested first and wins where it overlaps another. Within this
        // method the exact number does not matter, only that it is above 0.
        if (probe.intersectsRect(pathZones[5]->getBoundingBox())) return 6;
        for (int i = 0; i < 5; ++i)
            if (probe.intersectsRect(pathZones[i]->getBoundingBox())) return i + 1;
        return -1;
    };

    // Germs come before corridors: a germ lying over a corridor would otherwise count as plain
    // path and could not be killed there.
    if (reached(panelGerm5)) {
        GermDies(panelGerm5, true);
    } else if (reached(panelGerm2)) {
        GermDies(panelGerm2, false);
    } else if (int path = onPath(); path > 0) {
        pathIndex = path;
    } else {
        WrongPath();
    }

    // After a wrong turn or a kill pathIndex is -1, so the ball stays where WrongPath or GermDies
    // put it and does not jump back to the finger.
    if (!ball->isVisible()) {
        pathIndex = -1;
    } else if (pathIndex != -1) {
        // A finger at (600, 227) puts ball and probe at (600, 257), and that place is tested on
        // the next move.
        ball->setPosition(p.x, p.y + kBallLift);
        ballProbe->setPosition(p.x, p.y + kBallLift);
    }
}

// Letting go loses the way made so far: the ball stops spinning and waits at the entrance for a
// new press.
void EarScreen::BallLetGo() {
    ball->stopAllActions();
    ball->setPosition(kBallHome);
    ballProbe->setPosition(kProbeHome);
    ball->setTag(kResting);
    pathIndex = -1;
}

// Off the passages: the panel shakes and the ball goes back, still spinning.
void EarScreen::WrongPath() {
    TouchEnable(false);
    const Vec2 home = GetPositionMinCompress(kPanelC), shaken = GetPositionMinCompress(kPanelShakeC);
    // The shake lasts 4 x 0.15 = 0.6 s with touch off. Its moves go to fixed places and end on
    // home, so repeated shakes cannot make the panel drift.
    earInside->runAction(Sequence::create({MoveTo::create(0.15, shaken), MoveTo::create(0.15, home),
                                           MoveTo::create(0.15, shaken), MoveTo::create(0.15, home),
                                           TouchEnableAction()}));
    ball->setPosition(kBallHome);
    ballProbe->setPosition(kProbeHome);
    ball->setTag(kResting);
    pathIndex = -1;
    CallSound("Wrong_tap.wav");
}

// Runs side by side on the ball and the germ. The ball hops on the spot and hides at 1.0 s; touch
// returns at 1.5 s, when the ball also shows again if this was the first germ, and the hint
// follows at about 2 s. The germ is gone at about 0.76 s; for the second one
// Alert_JumsKill_Process then closes the panel 1.5 s later.
void EarScreen::GermDies(Sprite* germ, bool firstGerm) {
    // Ends the endless spin before the hop starts; the two sequences below must be added after
    // this line or they would be stopped as well.
    ball->stopAllActions();
    TouchEnable(false);
    ball->setTag(kResting);
    pathIndex = -1;

    const Vec2 at = germ->getPosition();
    ball->setPosition(at);
    std::vector<ActionPtr> bounce = {JumpTo::create(0.5, at, 20, 2), DelayTime::create(0.5), Hide::create(),
                                     MoveTo::create(0.01, kBallHome)};
    if (firstGerm) {
        bounce.push_back(DelayTime::create(1.0));
        bounce.push_back(CallFunc::create([this] { HandMoveCall(); }));
    }
    ball->runAction(Sequence::create(bounce));
    // Keeps the probe off the germ and the corridors until the next press on the ball brings it
    // back.
    ballProbe->setPosition(kProbeParked);
    std::vector<ActionPtr> back = {DelayTime::create(1.5)};
    if (firstGerm) back.push_back(Show::create());
    back.push_back(TouchEnableAction());
    ball->runAction(Sequence::create(back));

    if (firstGerm) {
        panelGerm5->setTag(kWaiting);
        panelGerm2->setTag(kReachable);
    } else {
        panelGerm5->setTag(kWaiting);
        panelGerm2->setTag(kWaiting);
    }

    static constexpr const char* kVoices[3] = {"Jums_Voice_2.mp3", "Jums_Voice_4.mp3", "Jums_Voice_3.mp3"};
    CallSound(kVoices[random32() % 3]);

    // The same germ also sits on the ear behind the panel; it is hidden now so that it is gone
    // when the panel closes.
    Sprite* inEar = firstGerm ? earGerm5 : earGerm2;
    inEar->stopAllActions();
    inEar->setVisible(false);

    const char* dead = firstGerm ? "Mouth_Screen_germs_5_dead.png" : "Mouth_Screen_germs_2_dead.png";
    std::vector<ActionPtr> dying = {RotateBy::create(0.15, -10), RotateBy::create(0.15, 10),
                                    Animate::create({dead}, 0.01),   DelayTime::create(0.15),
                                    ScaleTo::create(0.15, 0),        DelayTime::create(0.15),
                                    Hide::create()};
    if (!firstGerm) dying.push_back(CallFunc::create([this] { Alert_JumsKill_Process(); }));
    // The idle loops must stop first: their frames would replace the dead picture and their pulse
    // would work against the shrinking to 0.
    germ->stopAllActions();
    germ->runAction(Sequence::create(dying));
}

// Both germs gone: praise, and the panel closes before the zoom back.
void EarScreen::Alert_JumsKill_Process() {
    RandomSound();
    // The zoom hangs on the backdrop's sequence, not on the panel's, so stopping the backdrop's
    // actions, as the skip button does, cancels it.
    earInside->runAction(Sequence::create({DelayTime::create(1.5), Hide::create()}));
    darkBackdrop->runAction(Sequence::create(
        {DelayTime::create(1.5), Hide::create(), CallFunc::create([this] { Ear_Big_Move_Animation(); })}));
}
