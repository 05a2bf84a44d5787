/*
 * Gives a screen its listeners and scale factors, then turns touches and the back key into calls
 * the screen can override. A screen's init calls initScreen first, because the placement helpers
 * multiply by factors that are zero until then. By default a touch is converted to layer space,
 * kept in touchPoint and followed by TouchOnSprite, and isPressed tests buttons against that
 * stored point. Leaving by back key or by button ends in a plain function that switches the
 * screen, with the interstitial asked for afterwards.
 */
#include "screens/common/SceneLayer.h"

#include <string>

#include "app/InterfaceJNI.h"
#include "engine/base/Random.h"
#include "engine/runtime/Director.h"

using namespace engine;

SceneLayer::SceneLayer() : winSize(director().getWinSize()) {}

// --- Common start and end of the set-up ----------------------------------------

bool SceneLayer::initScreen() {
    // On failure there is no listener and the factors stay zero, so a screen's init must pass the
    // false on; createScreen then returns null.
    if (!Layer::init()) return false;

    auto listener = TouchAllAtOnceListener::create();
    listener->onTouchesBegan = [this](const Touches& t, Event* e) { onTouchesBegan(t, e); };
    listener->onTouchesMoved = [this](const Touches& t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchesEnded = [this](const Touches& t, Event* e) { onTouchesEnded(t, e); };
    // A touch the system takes away (the game going to the background) ends
    // as a lifted finger does, or a loop started by a rub would play on.
    listener->onTouchesCancelled = listener->onTouchesEnded;
    // Kept so that TouchEnable can switch this one listener off and on; the back key has its own
    // listener and is not affected.
    touchListener = listener.get();
    director().events().addListener(listener, this);

    // A 2272 × 960 window gives scaleX 2, scaleY 1.5, minScale 1.5 and meanScale 1.75.
    scaleX = winSize.width / kDesignWidth;
    scaleY = winSize.height / kDesignHeight;
    minScale = scaleX < scaleY ? scaleX : scaleY;
    meanScale = (scaleX + scaleY) * 0.5f;
    return true;
}

void SceneLayer::seedPraise() {
    // The start is 1 to 10, matching RandomSound's one-based index; entries 11 to 13 are reached
    // only by stepping on from there.
    praiseIndex = static_cast<int>(random32() % 10);
    if (praiseIndex == 0) praiseIndex = 10;
}

Sprite* SceneLayer::addBannerPlaceholder(Vec2 design) {
    Sprite* banner = addChild(Sprite::create("Banner_Ads.png"), 990000);
    banner->setScale(scaleX, scaleY);
    banner->setPosition(GetPositionMin(design));
    return banner;
}

void SceneLayer::registerBackKey(void (*backTo)(), bool interstitial, bool stopsEffects) {
    backTo_ = backTo;
    backInterstitial_ = interstitial;
    backStopsEffects_ = stopsEffects;
    auto keys = KeyboardListener::create();
    keys->onKeyReleased = [this](int code, Event* e) { onKeyReleased(code, e); };
    director().events().addListener(keys, this);
}

void SceneLayer::onKeyReleased(int keyCode, Event*) {
    if (keyCode != kKeyBack) return;
    // This comes before the test for a destination, so a screen with nowhere to go back to still
    // falls silent.
    if (backStopsEffects_) director().audio().stopAllEffects();
    if (!backTo_) return;
    backTo_();
    if (backInterstitial_) InterfaceJNI::IntertialCall();
}

void SceneLayer::leaveFor(void (*switchTo)(), const char* click, bool interstitial) {
    director().audio().stopAllEffects();
    // The click has to start after the stop, or it would be cut off with the other effects.
    CallSound(click);
    switchTo();
    if (interstitial) InterfaceJNI::IntertialCall();
}

// --- Touch input ------------------------------------------------------------------

bool SceneLayer::firstTouch(const Touches& touches, Vec2& out) const {
    // On false, out is not written, so touchPoint keeps the previous touch.
    if (touches.empty() || !touches.front()) return false;
    out = convertToNodeSpace(touches.front()->getLocation());
    return true;
}

void SceneLayer::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    TouchOnSprite();
}

bool SceneLayer::isPressed(const Node* button) const {
    // Hiding a button is enough to disable it; a null button counts as not pressed.
    return button && button->isVisible() && boxContains(button, touchPoint);
}

// p is in the layer's space; the box is in the node's parent's.
bool SceneLayer::boxContains(const Node* node, Vec2 p) const {
    if (!node) return false;
    const Node* parent = node->getParent();
    // A direct child of the layer needs no conversion. For a deeper node the point goes through
    // world space into the parent's space, which takes in the parent's own position and scale.
    if (parent && parent != this) p = parent->convertToNodeSpace(convertToWorldSpace(p));
    return node->getBoundingBox().containsPoint(p);
}

Sprite* SceneLayer::addBackButton() {
    Sprite* back = addChild(Sprite::create("Backbutton.png"), 1000);
    back->setPosition(GetPositionMin(45, 500));
    back->setScale(minScale);
    return back;
}

Sprite* SceneLayer::addNextButton() {
    Sprite* next = addChild(Sprite::create("nextbutton.png"), 1000);
    next->setPosition(GetPositionMin(1091, 500));
    next->setScale(minScale);
    // While hidden it also fails isPressed, so making it visible is what lets it be pressed.
    next->setVisible(false);
    return next;
}

// --- The small family -----------------------------------------------------------

Sprite* SceneLayer::addSprite(Node* parent, const char* picture, Vec2 at, int z) {
    Sprite* s = parent->addChild(Sprite::create(picture), z);
    s->setPosition(at);
    return s;
}

Sprite* SceneLayer::addSprite(Node* parent, const SpriteDef& row) {
    Sprite* s = addSprite(parent, row.picture, row.at, row.z);
    s->setScale(row.scaleX, row.scaleY);
    s->setAnchorPoint(row.anchor);
    s->setFlippedX(row.flipX);
    s->setFlippedY(row.flipY);
    s->setTag(row.tag);
    if (row.name) s->setName(row.name);
    s->setVisible(!row.hidden);
    s->setOpacity(row.opacity);
    return s;
}

void SceneLayer::TouchEnable(bool enabled) {
    if (touchListener) touchListener->setEnabled(enabled);
}

void SceneLayer::CallSound(const char* file) { director().audio().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

ActionPtr SceneLayer::CallSoundAction(const char* file) {
    // The name is copied into the action, so the caller's buffer need not outlive this call. The
    // layer itself is captured by pointer and must still exist when the action runs.
    return CallFunc::create([this, name = std::string(file)] { CallSound(name.c_str()); });
}

ActionPtr SceneLayer::TouchEnableAction() {
    return CallFunc::create([this] { TouchEnable(true); });
}

void SceneLayer::CallPartical(Vec2 position, const char* plist) {
    auto effect = ParticleSystem::create(plist);
    particle = effect.get();  // gone 3 s from now; never used after this call
    effect->setVisible(true);
    addChild(effect, 50);
    effect->setPosition(position);
    effect->setScale(minScale);
    // The removal runs on the effect itself, so overlapping calls each clear their own particles
    // although the particle field follows only the latest.
    effect->runAction(Sequence::create({DelayTime::create(3.0), RemoveSelf::create()}));
}

void SceneLayer::RandomSound() {
    static constexpr const char* kPraise[13] = {
        "Excellent.mp3",   "thatsGreat.mp3", "awesome1.mp3",   "excellent_01.mp3", "fantastic.mp3",
        "good_job_01.mp3", "nice.mp3",       "Awesome.mp3",    "perfect-04.mp3",   "Superb.mp3",
        "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3",
    };
    const int v = praiseIndex;
    // An index still at 0, where seedPraise was not called, plays nothing and stays 0. Otherwise
    // 13 wraps to 1, so the sounds follow in table order.
    if (v < 1 || v > 13) return;
    praiseIndex = v == 13 ? 1 : v + 1;
    CallSound(kPraise[v - 1]);
}

Vec2 SceneLayer::GetPositionMin(Vec2 p) const { return {p.x * scaleX, p.y * scaleY}; }

// Uniform scaling; on windows wider than the design the design width is centred.
Vec2 SceneLayer::GetPositionMinCompress(Vec2 p) const {
    // In a 1704 × 640 window scaleX is 1.5 and minScale 1, so k is 284 and design x 568 lands on
    // 852, the middle of the window. Only x is shifted; y gets no such offset.
    const float k = scaleX > minScale ? (scaleX - minScale) * 568 : 0;
    return {p.x * minScale + k, p.y * minScale};
}
