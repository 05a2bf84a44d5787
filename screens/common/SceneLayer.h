#pragma once
// What every screen shares: a full-window layer laid out for a 1136 × 640
// design and scaled to the window by four factors computed once, the touch and
// back-key listeners, the button test and the small helpers every screen uses.
#include <new>
#include <string>

#include "engine/action/Action.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

// One row of a screen's set-up table: a sprite's picture and how it sits in
// its parent. Written with designated initialisers, so a row names only what
// differs from a plain sprite.
struct SpriteDef {
    const char* picture = nullptr;
    engine::Vec2 at{};
    int z = 0;
    float scaleX = 1, scaleY = 1;
    engine::Vec2 anchor{0.5f, 0.5f};
    bool flipX = false, flipY = false;
    int tag = 0;
    const char* name = nullptr;
    bool hidden = false;
    uint8_t opacity = 255;
};

class SceneLayer : public engine::Layer {
public:
    static constexpr float kDesignWidth = 1136, kDesignHeight = 640;

    // Builds and sets up a screen of class T, named after its class; null when
    // the set-up fails (the object is destroyed).
    template <class T>
    static engine::RefPtr<T> createScreen(const char* className) {
        engine::RefPtr<T> screen(new (std::nothrow) T());
        if (!screen) return nullptr;
        screen->setName(className);
        if (!screen->init()) return nullptr;
        return screen;
    }
    // A fresh scene with the screen as its only child; null when the set-up fails.
    template <class T>
    static engine::RefPtr<engine::Scene> createSceneWith(const char* className) {
        engine::RefPtr<T> screen = createScreen<T>(className);
        if (!screen) return nullptr;
        auto scene = engine::Scene::create();
        scene->addChild(screen);
        return scene;
    }

protected:
    SceneLayer();

    // Common start: the layer's own set-up, the all-touches listener bound to
    // the three handlers, and the scale factors. False when the layer fails.
    bool initScreen();
    // Praise index = a random number modulo 10, 0 replaced by 10.
    void seedPraise();
    // "Banner_Ads.png" stretched where the host's banner goes, above everything.
    engine::Sprite* addBannerPlaceholder(engine::Vec2 design = {568, 590});
    // Common end: the keyboard listener bound to onKeyReleased, and where the
    // back key leads (none: it only stops the effects), whether the host is
    // then asked for an interstitial, and whether it stops the effects first.
    void registerBackKey(void (*backTo)() = nullptr, bool interstitial = false, bool stopsEffects = true);
    // A button's move to another screen: stop all effects, click, switch, and
    // ask for an interstitial when told to.
    void leaveFor(void (*switchTo)(), const char* click, bool interstitial);

    // Touch handlers: the first touch only; a cancelled touch ends as a lifted
    // one. firstTouch gives its location in the layer's space (false for an
    // empty list).
    virtual void onTouchesBegan(const engine::Touches& touches, engine::Event* event);
    virtual void onTouchesMoved(const engine::Touches&, engine::Event*) {}
    virtual void onTouchesEnded(const engine::Touches&, engine::Event*) {}
    // Screens with buttons tested by TouchOnSprite: onTouchesBegan stores
    // touchPoint and calls it.
    virtual void TouchOnSprite() {}
    // The back-key handler: key code 6 only, as registerBackKey was told.
    virtual void onKeyReleased(int keyCode, engine::Event* event);
    bool firstTouch(const engine::Touches& touches, engine::Vec2& out) const;

    // A button is pressed when it is visible and its box contains touchPoint.
    bool isPressed(const engine::Node* button) const;
    bool boxContains(const engine::Node* node, engine::Vec2 p) const;
    // "Backbutton.png" at P(45, 500) and "nextbutton.png" at P(1091, 500),
    // scaled by minScale at order 1000; the next button is built hidden.
    engine::Sprite* addBackButton();
    engine::Sprite* addNextButton();

    // A sprite of the picture at `at` in the parent's space.
    static engine::Sprite* addSprite(engine::Node* parent, const char* picture, engine::Vec2 at, int z = 0);
    // A sprite built from its table row.
    static engine::Sprite* addSprite(engine::Node* parent, const SpriteDef& row);

    void TouchEnable(bool enabled);
    void CallSound(const char* file);
    // A call-function action that plays the sound once, where a sequence reaches it.
    engine::ActionPtr CallSoundAction(const char* file);
    engine::ActionPtr TouchEnableAction();
    void CallPartical(engine::Vec2 position, const char* plist);
    void RandomSound();
    engine::Vec2 GetPositionMin(engine::Vec2 p) const;
    engine::Vec2 GetPositionMin(float x, float y) const { return GetPositionMin({x, y}); }
    engine::Vec2 GetPositionMinCompress(engine::Vec2 p) const;
    engine::Vec2 GetPositionMinCompress(float x, float y) const { return GetPositionMinCompress({x, y}); }

    engine::Size winSize;
    float scaleX = 0, scaleY = 0, minScale = 0, meanScale = 0;
    engine::Vec2 touchPoint;
    int praiseIndex = 0;
    engine::WeakPtr<engine::ParticleSystem> particle;  // the latest; null once it is gone
    engine::TouchAllAtOnceListener* touchListener = nullptr;

private:
    void (*backTo_)() = nullptr;
    bool backInterstitial_ = false, backStopsEffects_ = true;
};
