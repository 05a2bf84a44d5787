#pragma once
// The kitchen: the baby sits at the table, a panel on the left offers a syrup
// and juice. A tap on an icon opens that drink's making screen; back here the
// drink waits on the table (the syrup on a spoon, the juice in a glass of the
// chosen fruit's colour) and a tap gives it to her. A tick marks each drink
// given, and once one has been given the next button pulses towards the play
// room.
#include "screens/common/SceneLayer.h"

class Baby_Drink_Screen : public SceneLayer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    // The step machine.
    void HandMoveCall();
    void Load_Tools_Call();
    // After a drink.
    void Reset_Hand();
    void Wait_Call();

    // Drink_Index values; the kitchen never offers the milk.
    enum Drink { kNoDrink = 0, kSyrup = 1, kJuice = 3 };
    // What the hint hand shows.
    enum Step { kIcons = 0, kSpoonWaits = 1, kGlassWaits = 3 };

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void TouchOnSprite() override;

private:
    // What differs between giving the juice and giving the syrup.
    struct Give {
        engine::Sprite* item;
        engine::Sprite* tick;
        const char* key;
        engine::Vec2 mouth, leaving;
        const char* lipsAfter[2];
    };

    void buildGirl();
    void buildHead();
    void buildJuiceGlass();
    void buildPanel();
    void SetTable();

    // Touches.
    void ChooseDrink(engine::Sprite* icon, int drink);
    void GiveDrink(const Give& give);
    void GiveJuice();
    void GiveSyrup();

    int kitchenStep = kIcons;

    engine::Sprite* nextButton = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* girl = nullptr;
    engine::Sprite* head = nullptr;
    engine::Sprite* leftEye = nullptr;
    engine::Sprite* rightEye = nullptr;
    engine::Sprite* lashes = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* restingHands[2] = {};
    engine::Sprite* juiceGlass = nullptr;
    engine::Sprite* juice = nullptr;
    engine::Sprite* drinkingHands[2] = {};
    engine::Sprite* spoon = nullptr;
    engine::Sprite* spoonSyrup = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* syrupIcon = nullptr;
    engine::Sprite* juiceIcon = nullptr;
    engine::Sprite* syrupTick = nullptr;
    engine::Sprite* juiceTick = nullptr;
    engine::Sprite* handHint = nullptr;
};
