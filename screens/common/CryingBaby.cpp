/*
 * Runs a crying figure as a chain of timed links and, apart from it, a pair of alternating star
 * bursts. Each link poses the sprites, starts short actions and schedules the next through
 * after(); link 6 leads back to link 1, directly or by way of the cough. attach must come first,
 * because the timers hang on screen_, and addBabyParts must have filled parts_ before link 1 runs.
 * The Options forms set where the screens differ.
 */
#include "screens/common/CryingBaby.h"

#include <utility>

#include "engine/action/Action.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {

constexpr double kLinkGap = 0.5;   // between two links of the loop
constexpr double kBurstGap = 1.0;  // between two star bursts

constexpr const char* kClosedEye = "Crying_Baby_Full_colse_eye.png";
constexpr const char* kCryingLips = "Crying_Baby_Crying_lips.png";
// The lips' place at the start and in links 2 to 6; link 1 shifts them slightly for its own
// picture.
constexpr Vec2 kLipsAt{150, 272};
// Used by links 3 to 6 in every form, and by link 2 as well in the home form.
constexpr Vec2 kLeftShutEye{106, 327}, kRightShutEye{195, 329};

// The position is multiplied by the screen's scales when the star is made; the delay is in seconds
// before it starts to grow.
struct StarPoint {
    Vec2 design;
    double delay;
};
// A star lives for its delay plus 1.4 s, so this burst lasts up to 1.9 s and overlaps the next
// one, which starts after kBurstGap.
constexpr StarPoint kBurst1[] = {
    {{48, 603}, 0}, {{176, 476}, 0}, {{254, 138}, 0.3}, {{505, 525}, 0.2}, {{499, 240}, 0.5},
};
constexpr StarPoint kBurst2[] = {
    {{584, 120}, 0.2}, {{776, 90}, 0.8}, {{916, 472}, 0.4}, {{982, 608}, 0.7}, {{775, 205}, 0.5},
};

// The default anchor is the picture's middle. Parts that turn or grow pass another one, since
// rotation and scale work around the anchor.
Sprite* addPart(Node* parent, const char* picture, Vec2 position, bool flipped = false,
                Vec2 anchor = {0.5f, 0.5f}, bool visible = true) {
    Sprite* part = parent->addChild(Sprite::create(picture));
    part->setPosition(position);
    part->setFlippedX(flipped);
    part->setAnchorPoint(anchor);
    part->setVisible(visible);
    return part;
}

}  // namespace

// --- Forms ------------------------------------------------------------------

CryingBaby::Options CryingBaby::titleForm() { return {}; }

// The closed eyes stay as link 6 left them through link 1, and link 6 goes straight back to link
// 1.
CryingBaby::Options CryingBaby::ambulanceForm() {
    Options o;
    o.link1HidesClosedEyes = false;
    o.coughAfterLink6 = false;
    return o;
}

// ended is asked at the start of each link. Once it returns true that link does nothing and
// schedules nothing, so the chain stops until a link is called again.
CryingBaby::Options CryingBaby::homeForm(std::function<bool()> ended) {
    Options o;
    o.link1StopsEffects = false;
    o.link2ClosedEye = kClosedEye;
    o.link2LeftEye = kLeftShutEye;
    o.link2RightEye = kRightShutEye;
    o.coughAfterLink6 = false;
    o.ended = std::move(ended);
    return o;
}

void CryingBaby::attach(Node* screen, float scaleX, float scaleY, float minScale, Options options) {
    screen_ = screen;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    minScale_ = minScale;
    options_ = std::move(options);
}

// --- The figures ----------------------------------------------------------------

Sprite* CryingBaby::addFigure(Node* parent, const char* picture, Vec2 position, float scale) {
    // The figure starts black with opacity 0, so the caller has to bring up its colour and
    // opacity. The anchor at the bottom centre keeps the feet in place when the scale changes.
    Sprite* figure = parent->addChild(Sprite::create(picture));
    figure->setColor({0, 0, 0});
    figure->setOpacity(0);
    figure->setScale(scale);
    figure->setAnchorPoint({0.5f, 0});
    figure->setPosition(position);
    return figure;
}

// Only the height changes: it goes to low in 2 s and back to scale in 2 s, for ever, while the
// width stays at scale.
void CryingBaby::breathe(Node* figure, float scale, float low) {
    figure->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(2, scale, low), ScaleTo::create(2, scale, scale)})));
}

// Fills the baby's half of parts_, which the links then use without null checks. Right-hand parts
// mostly reuse the left picture, flipped.
void CryingBaby::addBabyParts(Sprite* figure, const BabyLook& look) {
    Parts& p = parts_;
    p.babyFigure = figure;
    addPart(figure, look.body, {157, 132});
    addPart(figure, "Crying_Baby_head.png", {153, 382});
    addPart(figure, "Crying_Baby_open_eye.png", {107, 328});
    addPart(figure, "Crying_Baby_open_eye.png", {195, 328}, true);
    if (look.halfOpenEyes) {
        addPart(figure, "Crying_Baby_Half_open_eye.png", {106, 333});
        addPart(figure, "Crying_Baby_Half_open_eye.png", {195, 333}, true);
    }
    p.leftClosedEye = addPart(figure, look.closedEye, look.leftClosedEye, false, {0.5f, 0.5f},
                              look.closedEyesShown);
    p.rightClosedEye = addPart(figure, look.closedEye, look.rightClosedEye, true, {0.5f, 0.5f},
                               look.closedEyesShown);
    p.lips = addPart(figure, look.lips, kLipsAt);
    p.rightHand = addPart(figure, "Crying_Baby_hand.png", {267, 147}, true, {0.15f, 0.15f});
    p.leftHand = addPart(figure, "Crying_Baby_hand.png", {37, 154}, false, {0.85f, 0.15f});
    // Tears are scaled up from 0, so the anchor decides which way they grow: (1, 1) spreads down
    // and to the left, (0, 0.5) to the right.
    p.leftDrops2 = addPart(figure, "Crying_Baby_drops_2.png", {101, 336}, false, {1, 1}, false);
    p.leftDrops1 = addPart(figure, "Crying_Baby_drops_1.png", {103, 332}, false, {1, 1}, false);
    p.leftDrop3 = addPart(figure, "Crying_Baby_Deop_3.png", {89, 319}, false, {1, 1});
    p.rightDrops2 = addPart(figure, "Crying_Baby_drops_2.png", {195, 317}, true, {0, 0.5f}, false);
    p.rightDrops1 = addPart(figure, "Crying_Baby_drops_1.png", {195, 317}, true, {0, 0.5f}, false);
    p.rightDrop3 = addPart(figure, "Crying_Baby_Deop_3.png", {222, 322}, false, {1, 1});
}

// Optional: link 6 coughs only if noseFigure is set. The drop hangs from its top edge at scale 0,
// so it grows downwards when the cough scales it up.
void CryingBaby::addNoseParts(Sprite* noseFigure) {
    Parts& p = parts_;
    p.noseFigure = noseFigure;
    addPart(noseFigure, "Nose_Cleanig_Body.png", {157, 132});
    addPart(noseFigure, "Nose_Cleanig_head.png", {153, 382});
    addPart(noseFigure, "Nose_Cleanig_open_eye.png", {106, 328});
    addPart(noseFigure, "Nose_Cleanig_open_eye.png", {192, 328});
    p.leftHalfOpenEye = addPart(noseFigure, "Nose_Cleanig_Half_open_eye2.png", {104, 333});
    p.rightHalfOpenEye = addPart(noseFigure, "Nose_Cleanig_Half_open_eye2.png", {192, 333}, true);
    p.noseLips = addPart(noseFigure, "Nose_Cleanig_lips_1.png", {150, 280});
    p.runnyDrop = addPart(noseFigure, "Nose_Cleanig_Deop.png", {162, 298}, false, {0.5f, 1});
    p.runnyDrop->setScale(0);
    addPart(noseFigure, "Nose_Cleanig_Hand_2.png", {282, 164}, false, {1, 1});
    p.wipingHand = addPart(noseFigure, "Nose_Cleanig_hand_1.png", {45, 154}, false, {0.15f, 0.15f});
}

// --- The crying loop ---------------------------------------------------------------

void CryingBaby::Cry_Animation_Call_1() {
    if (loopEnded()) return;
    Parts& p = parts_;
    // Coming back from a cough, this undoes the swap of figures; a screen without a nose figure
    // skips it.
    if (p.noseFigure) p.noseFigure->setVisible(false);
    p.babyFigure->setVisible(true);

    auto& audio = director().audio();
    // The stop has to come before playEffect, or it would silence the cry just started.
    if (options_.link1StopsEffects) audio.stopAllEffects();
    audio.playEffect("Born_baby.mp3");

    p.lips->setScale(1);
    p.lips->setTexture("Nose_Cleanig_lips_2.png");
    p.lips->setPosition(149, 278);
    // Without a cough, link 1 returns 2.5 s after link 2 starts the 2.4 s sway; stopping the hands
    // clears whatever is still running.
    for (Sprite* hand : {p.leftHand, p.rightHand}) {
        hand->stopAllActions();
        hand->setScale(1);
    }
    if (options_.link1HidesClosedEyes) {
        for (Sprite* eye : {p.leftClosedEye, p.rightClosedEye}) {
            eye->stopAllActions();
            eye->setVisible(false);
        }
    }
    // All six tears are hidden first, then tearPop shows the two that belong to this link.
    for (Sprite* tear : {p.leftDrops2, p.leftDrops1, p.leftDrop3, p.rightDrops2, p.rightDrops1, p.rightDrop3})
        tear->setVisible(false);
    tearPop(p.rightDrop3);
    tearPop(p.leftDrop3);
    after(&CryingBaby::Cry_Animation_Call_2, kLinkGap);
}

void CryingBaby::Cry_Animation_Call_2() {
    if (loopEnded()) return;
    Parts& p = parts_;
    p.lips->setScale(1);
    p.lips->setTexture(kCryingLips);
    p.lips->setPosition(kLipsAt);
    handSway();
    // Position and picture come from the options because the forms shut the eyes differently here;
    // from link 3 on shutEyes uses fixed ones.
    p.rightClosedEye->setPosition(options_.link2RightEye);
    p.leftClosedEye->setPosition(options_.link2LeftEye);
    for (Sprite* eye : {p.rightClosedEye, p.leftClosedEye}) {
        eye->stopAllActions();
        eye->setVisible(true);
        eye->setTexture(options_.link2ClosedEye);
    }
    tearPop(p.rightDrops1);
    tearPop(p.leftDrops1);
    after(&CryingBaby::Cry_Animation_Call_3, kLinkGap);
}

void CryingBaby::Cry_Animation_Call_3() {
    if (loopEnded()) return;
    // Links 3 to 6 pass 1.25, 1, 1.25 and 1, which makes the lips pulse once a second.
    shutEyes(1.25f);
    tearPop(parts_.rightDrops2);
    tearPop(parts_.leftDrops2);
    after(&CryingBaby::Cry_Animation_Call_4, kLinkGap);
}

void CryingBaby::Cry_Animation_Call_4() {
    if (loopEnded()) return;
    shutEyes(1);
    tearPop(parts_.rightDrops2);
    tearPop(parts_.leftDrops2);
    after(&CryingBaby::Cry_Animation_Call_5, kLinkGap);
}

void CryingBaby::Cry_Animation_Call_5() {
    if (loopEnded()) return;
    shutEyes(1.25f);
    tearPop(parts_.rightDrops2);
    tearPop(parts_.leftDrops2);
    after(&CryingBaby::Cry_Animation_Call_6, kLinkGap);
}

void CryingBaby::Cry_Animation_Call_6() {
    if (loopEnded()) return;
    shutEyes(1);
    // Both conditions are needed, since the cough uses the nose parts unchecked. Without it a full
    // round is six gaps of 0.5 s, 3 s in all.
    if (options_.coughAfterLink6 && parts_.noseFigure)
        after(&CryingBaby::Nose_Animation_Call, kLinkGap);
    else
        after(&CryingBaby::Cry_Animation_Call_1, kLinkGap);
}

// The cough: the nose-cleaning figure takes the baby's place and wipes her
// nose; the wiping hand's last step starts link 1 again, 3.8 s later.
void CryingBaby::Nose_Animation_Call() {
    if (loopEnded()) return;
    Parts& p = parts_;
    auto& audio = director().audio();
    audio.stopAllEffects();
    audio.playEffect("Baby_Cough.mp3");

    p.noseFigure->setVisible(true);
    p.babyFigure->setVisible(false);

    // The turns add up to zero: 45 down to 0, two wipes of 5 degrees and back, then up to 45
    // again. The loop goes on from the last step of this sequence and not from a timer, so
    // stopping the hand's actions would end the crying too.
    p.wipingHand->setRotation(45);
    p.wipingHand->runAction(Sequence::create({
        RotateBy::create(0.75, -45),
        RotateBy::create(0.2, -5),
        RotateBy::create(0.2, 5),
        RotateBy::create(0.2, -5),
        RotateBy::create(0.2, 5),
        DelayTime::create(0.5),
        RotateBy::create(0.75, 45),
        DelayTime::create(1),
        CallFunc::create([this] { Cry_Animation_Call_1(); }),
    }));

    // The drop is gone after about 1.3 s, while the hand is wiping, which lasts from 0.75 s to
    // 1.55 s.
    p.runnyDrop->setScale(0);
    p.runnyDrop->runAction(Sequence::create({
        Show::create(),
        ScaleTo::create(0.15, 1),
        DelayTime::create(1.15),
        ScaleTo::create(0.01, 0),
        Hide::create(),
    }));

    p.noseLips->runAction(Sequence::create({
        DelayTime::create(0.5),
        Animate::create({"Nose_Cleanig_lips_2.png", "Nose_Cleanig_lips_1.png"}, 0.5, 4),
    }));

    auto blink = Animate::create({"Nose_Cleanig_Half_open_eye2.png", "Nose_Cleanig_Half_open_eye2.png",
                                  "Nose_Cleanig_Half_open_eye3.png", "Nose_Cleanig_Half_open_eye3.png",
                                  "Nose_Cleanig_Half_open_eye3.png", "Nose_Cleanig_Half_open_eye2.png",
                                  "Nose_Cleanig_Half_open_eye2.png", "Nose_Cleanig_Half_open_eye1.png"},
                                 0.3);
    // Each eye runs its own clone of the blink, and both start it after the same 1.75 s.
    for (Sprite* eye : {p.leftHalfOpenEye, p.rightHalfOpenEye})
        eye->runAction(Sequence::create({Show::create(), DelayTime::create(1.75), blink->clone()}));
}

// Links 3 to 6: crying lips, eyes shut.
void CryingBaby::shutEyes(float lipsScale) {
    // Sets everything afresh, so a link does not depend on what the one before it left: link 1 may
    // have hidden the eyes, and link 2 may have given them another picture and place.
    Parts& p = parts_;
    p.lips->setScale(lipsScale);
    p.lips->setTexture(kCryingLips);
    p.lips->setPosition(kLipsAt);
    p.rightClosedEye->setPosition(kRightShutEye);
    p.leftClosedEye->setPosition(kLeftShutEye);
    for (Sprite* eye : {p.rightClosedEye, p.leftClosedEye}) {
        eye->stopAllActions();
        eye->setVisible(true);
        eye->setTexture(kClosedEye);
    }
}

// One pop takes 0.46 s, just under kLinkGap, so links 3, 4 and 5 can reuse the same tears.
// Stopping and rescaling first makes a restart clean, and FadeIn brings back the opacity that the
// last FadeOut took away.
void CryingBaby::tearPop(Sprite* tear) {
    tear->stopAllActions();
    tear->setScale(0);
    tear->setVisible(true);
    tear->runAction(Sequence::create({
        FadeIn::create(0.01),
        ScaleTo::create(0.15, 1),
        DelayTime::create(0.15),
        FadeOut::create(0.15),
        Hide::create(),
    }));
}

// Eight small nods of both hands, 2.4 s in all, mirrored left and right.
void CryingBaby::handSway() {
    // One nod is 0.15 s out and 0.15 s back, so eight take 2.4 s. RotateBy is relative, so
    // rotation is set to 0 first; otherwise a nod cut short would leave a lasting tilt.
    auto sway = [](Sprite* hand, float firstTurn) {
        hand->stopAllActions();
        hand->setScale(1);
        hand->setRotation(0);
        hand->runAction(Repeat::create(
            Sequence::create({
                Spawn::create({ScaleTo::create(0.15, 0.95f), RotateBy::create(0.15, firstTurn)}),
                Spawn::create({ScaleTo::create(0.15, 1), RotateBy::create(0.15, -firstTurn)}),
            }),
            8));
    };
    sway(parts_.leftHand, 5);
    sway(parts_.rightHand, -5);
}

// --- Star bursts -------------------------------------------------------------------

void CryingBaby::startStarBursts() { after(&CryingBaby::StarAnimation_1, kBurstGap); }

namespace {

// Each star waits out its delay, grows to minScale with a half turn in 0.7 s, shrinks in 0.7 s and
// removes itself. The array reference fixes the count at five, so a table of another length will
// not compile.
void burst(Node* screen, const StarPoint (&points)[5], float scaleX, float scaleY, float minScale) {
    for (const StarPoint& s : points) {
        Sprite* star = screen->addChild(Sprite::create("Star_2.png"), 0);
        star->setPosition(s.design.x * scaleX, s.design.y * scaleY);
        star->setScale(0);
        star->setOpacity(200);
        std::vector<ActionPtr> steps;
        if (s.delay > 0) steps.push_back(DelayTime::create(s.delay));
        steps.push_back(Spawn::create({ScaleTo::create(0.7, minScale), RotateBy::create(0.7, 180)}));
        steps.push_back(ScaleTo::create(0.7, 0));
        // The bursts repeat endlessly, so without this step used-up stars would pile up on the
        // screen.
        steps.push_back(RemoveSelf::create());
        star->runAction(Sequence::create(std::move(steps)));
    }
}

}  // namespace

// The two bursts call each other in turn, so each comes round every 2 s. They do not ask
// loopEnded(), so they carry on when the crying stops.
void CryingBaby::StarAnimation_1() {
    burst(screen_, kBurst1, scaleX_, scaleY_, minScale_);
    after(&CryingBaby::StarAnimation_2, kBurstGap);
}

void CryingBaby::StarAnimation_2() {
    burst(screen_, kBurst2, scaleX_, scaleY_, minScale_);
    after(&CryingBaby::StarAnimation_1, kBurstGap);
}

// --- Helpers -----------------------------------------------------------------------

void CryingBaby::after(void (CryingBaby::*link)(), double delay) {
    // The key comes from the link itself, so the crying loop and the star bursts wait under
    // different keys on the same screen. The callback holds a bare this, so the object must
    // outlive its pending timers.
    screen_->scheduleTimer(TimerKey::of(link), [this, link] { (this->*link)(); }, delay, 0, 1);
}

// An unset ended means the loop never ends; it is tested first because calling an empty
// std::function throws.
bool CryingBaby::loopEnded() const { return options_.ended && options_.ended(); }
