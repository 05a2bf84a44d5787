// The fishing screen's play: the fish open and close their mouths and dive
// now and then; the rod hooks a fish whose mouth is open and drops it into
// the basket, and a fish in the basket comes back to its hole later.
#include <algorithm>
#include <cstdio>

#include "app/Globals.h"
#include "engine/base/Random.h"
#include "screens/common/HintHand.h"
#include "screens/play/FishCatchLayout.h"
#include "screens/play/Fish_Catch.h"

using namespace engine;
using namespace fishing;

// Moves the rod with the finger and uses the hook's box as the trigger: over a fish it calls
// HookFish, over the basket DropFish. Nothing moves until TouchOnSprite has set rodGrabbed.
void Fish_Catch::onTouchesMoved(const Touches& touches, Event*) {
    Vec2 p;
    if (!firstTouch(touches, p)) return;
    if (rodGrabbed != 1) return;
    for (Node* n : std::initializer_list<Node*>{grabMarker, hook, rod, rodFront}) n->setPosition(p);

    const Rect hookBox = hook->getBoundingBox();
    // A catch needs five things at once: the hook over the small hole marker, an open mouth, a
    // fish that is up, a free line and a fish still in the pond. Where markers overlap, the lower
    // index wins. The return leaves the basket test to a later move.
    for (int k = 0; k < kFish; ++k) {
        if (hookBox.intersectsRect(holeMarkers[k]->getBoundingBox()) && mouths[k]->getTag() == 2 &&
            holes[k]->getTag() == 2 && line->getTag() == 1 && stateSprites[k]->getTag() == 1) {
            HookFish(k);
            return;
        }
    }
    if (hookBox.intersectsRect(basketMarker->getBoundingBox()) && line->getTag() == 2) DropFish();
}

// The fish, one member function each for the screen's timers and actions.
void Fish_Catch::Fish_1_Face_Animation() { MouthLoop(0); }
void Fish_Catch::Fish_2_Face_Animation() { MouthLoop(1); }
void Fish_Catch::Fish_3_Face_Animation() { MouthLoop(2); }
void Fish_Catch::Fish_4_Face_Animation() { MouthLoop(3); }
void Fish_Catch::Fish_5_Face_Animation() { MouthLoop(4); }
void Fish_Catch::Fish_6_Face_Animation() { MouthLoop(5); }

// Open for 4.0 s, closed for 2.5 s, for the life of the screen.
void Fish_Catch::MouthLoop(int k) {
    // Flips the mouth and queues the next flip on the mouth itself, so the stopAllActions on the
    // face in HookFish doesn't break the chain. Mouths start with tag 1, so the first call opens
    // them: open until 4.0 s, closed until 6.5 s, then open again. A second outside call would run
    // two chains on one mouth.
    Sprite* mouth = mouths[k];
    const Member again = kFaceAnimation[k];
    auto next = [this, again](double wait) {
        return Sequence::create({DelayTime::create(wait), CallFunc::create([this, again] { (this->*again)(); })});
    };
    if (mouth->getTag() == 2) {
        mouth->setTag(1);
        mouth->setTexture(kFishTable[k].closed);
        mouth->runAction(next(kMouthShut));
    } else if (mouth->getTag() == 1) {
        mouth->setTag(2);
        mouth->setTexture(kFishTable[k].open);
        mouth->runAction(next(kMouthOpen));
    }
}

void Fish_Catch::Fish_1_Static_Animation() { FishTick(0); }
void Fish_Catch::Fish_2_Static_Animation() { FishTick(1); }
void Fish_Catch::Fish_3_Static_Animation() { FishTick(2); }
void Fish_Catch::Fish_4_Static_Animation() { FishTick(3); }
void Fish_Catch::Fish_5_Static_Animation() { FishTick(4); }
void Fish_Catch::Fish_6_Static_Animation() { FishTick(5); }

// A fish in the basket comes back on its third tick (later ones on the
// second); a fish in its hole dives for 0.7 s, unhookable meanwhile.
void Fish_Catch::FishTick(int k) {
    // Runs from the fish's repeating timer and also as the callback that ends its own actions; the
    // tags tell which case applies.
    Sprite* face = faces[k];
    Sprite* hole = holes[k];
    const Member again = kStaticAnimation[k];
    if (stateSprites[k]->getTag() == 3) {
        // After the first return the counter restarts at 1: the next tick reads 1 and leaves, the
        // one after reads 2 and brings the fish back. With a period of 3.0 s that is 3 to 6 s
        // after the drop.
        const int c = respawnCounters[k]++;
        if (c < 2) return;
        respawnCounters[k] = 1;
        stateSprites[k]->setTag(1);
        // The face is still hidden while it shrinks, so it appears at 0.4 and grows. The callback
        // then enters the hole branch below, and with the hole's tag at 2 the fish dives straight
        // away.
        face->runAction(Sequence::create({spinTo(kShrink, 0.4f), Show::create(), spinTo(kGrow, 1.0f),
                                          CallFunc::create([this, again] { (this->*again)(); })}));
        return;
    }
    // Reached from the dive's callback: the fish is up again and can be hooked.
    if (hole->getTag() != 2) {
        hole->setTag(2);
        return;
    }
    hole->setTag(1);
    const Vec2 splash = hole->getPosition() + Vec2(5 * minScale, -30 * minScale);
    face->runAction(Sequence::create({spinTo(kShrink, 0.4f), spinTo(kGrow, 1.0f),
                                      CallFunc::create([this, splash, again] {
                                          CallPartical(splash, kDiveParticle);
                                          (this->*again)();
                                      })}));
}

// Swaps the fish in the hole for the matching carried sprite on the rod. carriedFish counts from
// 1, unlike k; DropFish and BasketFish read it later.
void Fish_Catch::HookFish(int k) {
    Fish_Voice();
    carriedFish = k + 1;
    stateSprites[k]->setTag(2);

    // The carried fish is a child of the rod, not of the line, so the line must hang still and
    // straight or it would swing away from the fish.
    line->stopAllActions();
    line->setRotation(0);
    line->setTexture("dori_only.png");
    line->setTag(2);

    // A returning fish can be hooked as soon as FishTick sets its state to 1, perhaps before its
    // Show has run. Stopping the face first keeps that Show from bringing it back into the hole
    // while it is on the line.
    faces[k]->stopAllActions();
    faces[k]->setVisible(false);

    Sprite* carried = k < 3 ? carriedA : carriedB;
    // The last drop left this sprite at kCarriedDrop, so it is put back each time.
    carried->setPosition(kCarried);
    carried->setVisible(true);
    carried->setTexture(faces[k]->getPicture());
    if (k < 3) {
        carriedAEyes[0]->setTexture(kFishTable[k].eyeLeft);
        carriedAEyes[1]->setTexture(kFishTable[k].eyeRight);
        for (Sprite* eye : carriedAEyes) eye->setVisible(false);
    } else {
        for (Sprite* ball : carriedBEyes) ball->setTexture("eye_ball.png");
    }

    if (Fish_Catch_Index_FirstTime == 0) {
        Fish_Catch_Index_FirstTime = 1;
        hint::drag(hintHand, GetPositionMin(kHintPondP), GetPositionMin(kHintBasketP), 1.2);
    }
}

// Both sequences last 0.4 s, so the carried fish hides (0.2 + 0.2) just as BasketFish adds its
// copy. The line's tag stays 2 until then, and touches are off so that a further move can't start
// a second drop.
void Fish_Catch::DropFish() {
    hint::stop(hintHand);
    TouchEnable(false);
    Sprite* carried = carriedFish >= 4 ? carriedB : carriedA;
    carried->runAction(
        Sequence::create({MoveTo::create(0.2, kCarriedDrop), DelayTime::create(0.2), Hide::create()}));
    line->runAction(Sequence::create({RotateBy::create(0.4, 40), CallFunc::create([this] { BasketFish(); })}));
}

void Fish_Catch::BasketFish() {
    line->setTexture("Fish_rod_dori.png");
    line->setTag(1);

    const int k = carriedFish - 1;
    // With carriedFish outside 1 to 6 no copy is added, but the line is still freed and touches
    // come back on.
    if (k >= 0 && k < kFish) {
        const InBasket& place = kInBasket[k];
        const unsigned r1 = random32(), r2 = random32();
        auto copy = Sprite::create(kFishTable[k].face);
        // For fish 2, r1 = r2 = 1000 gives x = 1000 % 85 + 125 = 190 and y = 1000 % 190 + 80 =
        // 130.
        copy->setPosition(float(r1 % place.a) + place.x0, float(r2 % place.b) + place.y0);
        copy->setScale(0.6f);
        copy->setRotation(place.rotation);
        if (k < 3) {
            addSprite(copy.get(), kFishTable[k].eyeRight, kEyeLowAt);
            addSprite(copy.get(), kFishTable[k].eyeLeft, kEyeHighAt);
            addSprite(copy.get(), "close_face_1.png", kCopyMouth);
        } else {
            addSprite(copy.get(), "eye_ball.png", kBallAt)->setVisible(false);
            addSprite(copy.get(), "eye_ball.png", kSecondBallAt)->setVisible(false);
            addSprite(copy.get(), "close_face.png", kCopyMouth);
        }
        basket->addChild(copy);
        // The copy stays in the basket after its fish has returned to the pond, so this list
        // counts deliveries and can pass six, as a target of 15 or more needs.
        caughtSprites.push_back(copy);
        stateSprites[k]->setTag(3);
    }

    TouchEnable(true);
    // The line is still turned by 40 degrees here; the first leg of the new swing brings it from
    // there to -10.
    line->stopAllActions();
    line->runAction(swingForever(-10, 10));
    ShowCount();
    if (int(caughtSprites.size()) >= targetCount) LevelCmpltPopup(0);
}

// Two digits before the slash.
void Fish_Catch::ShowCount() {
    // 7 catches of 16 show as "07/16", 12 as "12/16".
    const size_t n = caughtSprites.size();
    char text[32];
    std::snprintf(text, sizeof text, n <= 9 ? "0%zu/%d" : "%zu/%d", n, targetCount);
    counterLabel->setString(text);
}

// Each cycle of five catches plays every voice once; a voice already played in
// this cycle is drawn again.
void Fish_Catch::Fish_Voice() {
    // Must come before the draw: with all five voices in the history the loop below would never
    // end. The last voice of one cycle may also be the first of the next.
    if (voiceHistory.size() >= 5) voiceHistory.clear();
    for (;;) {
        const int v = int(random32() % 5);
        if (std::find(voiceHistory.begin(), voiceHistory.end(), v) != voiceHistory.end()) continue;
        voiceHistory.push_back(v);
        CallSound(kVoices[v]);
        return;
    }
}

void Fish_Catch::CallPartical(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    particle = effect.get();  // gone 2 s from now; never used after this call
    effect->setVisible(true);
    addChild(effect, kParticleZ);
    effect->setPosition(position);
    effect->setScale(0.8f * minScale);
    effect->runAction(Sequence::create({DelayTime::create(2.0), RemoveSelf::create()}));
}
