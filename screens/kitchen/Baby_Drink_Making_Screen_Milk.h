#pragma once
// The milk making screen, opened from bedtime: two spoons of powder from the
// tin into the bottle, water from the jug, the cap screwed on, the bottle
// shaken; then back to bedtime, where she drinks it.
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/common/SceneLayer.h"

class Baby_Drink_Making_Screen_Milk : public SceneLayer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    void HandMoveCall();
    void Load_Tools_Call();
    void CallNext();
    void CallParticalToothFin(engine::Vec2 position, const char* plist);

protected:
    void TouchOnSprite() override;
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;

private:
    void buildPanel();

    // The taps, by step.
    void ScoopPowder();
    void PourPowder(float bottleFill);
    void PourWater();
    void ScrewCap();
    void ShakeBottle();

    int stepIndex = 0;

    engine::Sprite* backButton = nullptr;
    engine::Sprite* kitchenPanel = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* tinPowder = nullptr;
    engine::Sprite* waterJug = nullptr;
    engine::Sprite* jugWater = nullptr;
    engine::Sprite* waterJet = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* milk = nullptr;
    engine::Sprite* bottleWater = nullptr;
    engine::Sprite* bottlePowder = nullptr;
    engine::Sprite* cap = nullptr;
    engine::Sprite* arrow = nullptr;
    engine::Sprite* spoon = nullptr;
    engine::Sprite* spoonPowder = nullptr;
};
