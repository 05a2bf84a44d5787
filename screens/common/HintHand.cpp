/*
 * Every hint is one endless loop on the hand that begins with Show, so a hand left hidden by begin
 * appears when the loop first runs.
 */
#include "screens/common/HintHand.h"

#include "engine/action/Action.h"

using namespace engine;

namespace hint {

namespace {
void begin(Sprite* hand, Vec2 at, bool shownAtOnce) {
    // A loop left running would go on moving or scaling the hand beside the new one.
    hand->stopAllActions();
    hand->setVisible(shownAtOnce);
    hand->setPosition(at);
}
}  // namespace

void drag(Sprite* hand, Vec2 from, Vec2 to, double leg, bool shownAtOnce) {
    begin(hand, from, shownAtOnce);
    hand->runAction(RepeatForever::create(
        Sequence::create({Show::create(), MoveTo::create(leg, to), MoveTo::create(leg, from)})));
}

void tap(Sprite* hand, Vec2 at, float base, float low, double leg, bool shownAtOnce) {
    begin(hand, at, shownAtOnce);
    hand->runAction(RepeatForever::create(
        Sequence::create({Show::create(), ScaleTo::create(leg, low), ScaleTo::create(leg, base)})));
}

void stop(Sprite* hand) {
    hand->stopAllActions();
    hand->setVisible(false);
}

}  // namespace hint
