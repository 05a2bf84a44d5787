#pragma once
// Bedtime: the baby lies in her cot. Her empty bottle opens the milk making
// screen; back here she drinks the full bottle, is covered with her blanket,
// hears the music box, and the light goes out. Four mosquitoes fly into the
// dark room until the player swats them; then the next button leads on to the
// fishing game. The step lives in the shared `deviceCheck`, so that it
// survives the visit to the milk screen.
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/common/SceneLayer.h"

class Baby_Sleeping_Screen : public SceneLayer {
public:
    static constexpr int kMosquitoes = 4;

    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    void HandMove_Call();
    void CallParticalMusic(engine::Vec2 position, const char* plist);
    void Call_Mosquito_1();
    void Call_Mosquito_2();
    void Call_Mosquito_3();
    void Call_Mosquito_4();

    // This screen centres the design height instead of the width.
    engine::Vec2 GetPositionMinCompress(engine::Vec2 p) const;
    engine::Vec2 GetPositionMinCompress(float x, float y) const { return GetPositionMinCompress({x, y}); }

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const engine::Touches& touches, engine::Event* event) override;

private:
    void buildRoom();
    void buildBaby();
    void buildBottle();

    // Touch-began, by step.
    void leaveBy(void (*switchTo)(), bool askInterstitial);
    void TapOnEmptyBottle();
    void TapOnBlanket();
    void TapOnMusicBox();
    void TapOnBulb();
    void SwatMosquitoes();
    void Swat(int mosquito);
    // Touch-moved at step 3.
    void MoveBottle(engine::Vec2 babyPoint);
    void Drink();

    void makeMosquito(int mosquito);

    engine::Vec2 waypoints[8];
    engine::Sprite* mosquitoes[kMosquitoes] = {};
    engine::ParticleSystem* musicParticle = nullptr;

    engine::Sprite* darkOverlay = nullptr;
    engine::Sprite* sleepShadow = nullptr;
    engine::Sprite* cupboard = nullptr;
    engine::Sprite* bulb = nullptr;
    engine::Sprite* musicBox = nullptr;
    engine::Sprite* baby = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* leftHand = nullptr;
    engine::Sprite* rightHand = nullptr;
    engine::Sprite* bottle = nullptr;
    engine::Sprite* milk = nullptr;
    engine::Sprite* holdingLeftHand = nullptr;
    engine::Sprite* holdingRightHand = nullptr;
    engine::Sprite* closedEyes = nullptr;
    engine::Sprite* sleepLetters = nullptr;
    engine::Sprite* blanket = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* handHint = nullptr;
};
