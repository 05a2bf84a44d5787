#pragma once
// The herbal syrup: ginger, an onion and a herb leaf are tapped and dragged
// into the bottle one after another, water is poured from a pot, the bottle is
// tapped over to the left and shaken twice while the syrup turns green; then
// the kitchen comes back by itself.
#include "screens/common/SceneLayer.h"

class Baby_Drink_Making_Screen_Syrup : public SceneLayer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    // The step machine.
    void HandMoveCall();
    void Load_Tools_Call();

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesEnded(const engine::Touches& touches, engine::Event* event) override;

private:
    // One of the three things that go into the bottle: tapped in its step,
    // dragged in the next, dropped into the step after.
    struct Ingredient {
        int tapStep = 0;
        engine::Sprite* whole = nullptr;
        engine::Sprite* pieces = nullptr;  // in the bottle
        engine::Vec2 piecesAt;
    };
    static constexpr int kIngredients = 3;

    void buildPanel();
    void buildPot();
    void buildBottle();
    engine::Vec2 panelPoint(engine::Vec2 inLayer) const;

    // Touches, by step.
    void TapInStep(engine::Vec2 inPanel);
    void IngredientMoved(Ingredient& ingredient, engine::Vec2 p);
    void PotMoved(engine::Vec2 p);
    bool DragZoneOnBottle() const;

    // The animations, in the order they play.
    void PourWater();
    void MoveBottle();
    void MixSyrup(bool firstShake);
    void ShakeBottle();

    int stepIndex = 0;

    engine::Sprite* backButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* handHint = nullptr;

    // Panel.
    engine::Sprite* arrow = nullptr;
    Ingredient ingredients[kIngredients];
    engine::Sprite* pot = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* bottleZone = nullptr;
    engine::Sprite* dragZone = nullptr;

    // Pot.
    engine::Sprite* potWater = nullptr;
    engine::Sprite* waterStream = nullptr;

    // Bottle.
    engine::Sprite* greenSyrup = nullptr;
    engine::Sprite* bottleWater = nullptr;
};
