#pragma once
// The juice making screen: open the fridge, pick one of six fruit bowls and tip
// it into the blender jug, put the jug on the blender, pour the water, put the
// lid on, blend, pour the juice into a glass and put its top on; then back to
// the kitchen, which finds the chosen fruit in Fruit_Index.
#include "screens/common/SceneLayer.h"

class Baby_Drink_Making_Screen_Juice : public SceneLayer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    void HandMoveCall();
    void Load_Tools_Call();

    static constexpr int kFruits = 6;      // banana, apple, strawberry, blueberry, orange, lemon
    static constexpr int kMaxPieces = 13;  // the blueberry bowl holds the most
    static constexpr int kPile = 8;        // pieces that land in the jug

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void TouchOnSprite() override;

private:
    void buildFridge();
    void buildBlender();
    void buildWaterJug();
    void buildGlass();

    // One accepted tap per step, in the order they come.
    void OpenFridge();
    void ChooseFruit(int fruit);
    void JugOnBlender();
    void PourWater();
    void LidOn();
    void SwitchOn();
    void PourJuice();
    void GlassTopOn();
    void acceptTap();

    int stepIndex = 0;

    engine::Sprite* backButton = nullptr;
    engine::Sprite* kitchenPanel = nullptr;
    engine::Sprite* handHint = nullptr;

    engine::Sprite* fridge = nullptr;
    engine::Sprite* fridgeDoor = nullptr;
    engine::Sprite* fridgeZone = nullptr;
    engine::Sprite* bowls[kFruits] = {};  // tag 1 untouched, 2 chosen
    engine::Sprite* bowlPieces[kFruits][kMaxPieces] = {};

    engine::Sprite* blender = nullptr;
    engine::Sprite* jug = nullptr;
    engine::Sprite* jugJuice = nullptr;
    engine::Sprite* blenderWater = nullptr;
    engine::Sprite* blades = nullptr;
    engine::Sprite* jugPile[kPile] = {};  // filled when a fruit is chosen
    engine::Sprite* lid = nullptr;
    engine::Sprite* blenderSwitch = nullptr;

    engine::Sprite* waterJug = nullptr;
    engine::Sprite* waterJugWater = nullptr;
    engine::Sprite* waterStream = nullptr;

    engine::Sprite* glass = nullptr;
    engine::Sprite* juiceFill = nullptr;
    engine::Sprite* juiceFlow = nullptr;
    engine::Sprite* glassUpper = nullptr;
};
