#pragma once
// The fishing game: six fish in the holes of a pond open and close their
// mouths; drag the rod, hook a fish whose mouth is open and drop it into the
// basket. A start pop-up names the target (15 to 20 fish) and the clock runs
// 100 s from its play button; reaching the target opens the complete pop-up
// with one to three stars, running out of time the fail pop-up.
#include <vector>

#include "engine/scene/Grid.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/common/SceneLayer.h"

class Fish_Catch : public SceneLayer {
public:
    static constexpr int kFish = 6;

    static engine::RefPtr<engine::Scene> createScene();
    ~Fish_Catch() override;
    bool init() override;

    // Start and clock.
    void Start_Game_Call();
    void TimerMain_CallDecrease();

    // The fish: mouth loops and ticks (dive, return after delivery).
    void Fish_1_Face_Animation();
    void Fish_2_Face_Animation();
    void Fish_3_Face_Animation();
    void Fish_4_Face_Animation();
    void Fish_5_Face_Animation();
    void Fish_6_Face_Animation();
    void Fish_1_Static_Animation();
    void Fish_2_Static_Animation();
    void Fish_3_Static_Animation();
    void Fish_4_Static_Animation();
    void Fish_5_Static_Animation();
    void Fish_6_Static_Animation();

    // Catch and basket.
    void BasketFish();
    void Fish_Voice();
    void CallPartical(engine::Vec2 position, const char* plist);

    // The pop-ups and their buttons.
    void LevelCmpltPopup(float value);
    void LevelFailPopup(float value);
    void HomePopup(engine::MenuItem* sender);
    void Restart(engine::MenuItem* sender);
    void goNext(engine::MenuItem* sender);

    engine::Vec2 GetPositionMinComman(engine::Vec2 p) const;
    engine::Vec2 GetPositionMinComman(float x, float y) const { return GetPositionMinComman({x, y}); }

protected:
    void TouchOnSprite() override;
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesEnded(const engine::Touches& touches, engine::Event* event) override;

private:
    void buildPond();
    void buildFish(int k);
    void buildClock();
    void buildRod();
    void buildStartPopup();
    void slideInRod();

    void MouthLoop(int k);
    void FishTick(int k);
    void HookFish(int k);
    void DropFish();
    void ShowCount();

    void BuildPopupBase();
    void BuildPopupButtons();
    void OpenPopup();

    int carriedFish = 0;  // 1..6, the fish last hooked
    int respawnCounters[kFish] = {};
    std::vector<int> voiceHistory;
    int targetCount = 0;
    int rodGrabbed = 0;
    float secondsLeft = 0;
    std::vector<engine::RefPtr<engine::Sprite>> caughtSprites;  // the copies in the basket

    engine::Label* counterLabel = nullptr;
    engine::Sprite* holes[kFish] = {};
    engine::Sprite* holeMarkers[kFish] = {};
    engine::Sprite* faces[kFish] = {};
    engine::Sprite* stateSprites[kFish] = {};  // tag: 1 pond, 2 line, 3 basket
    engine::Sprite* mouths[kFish] = {};         // tag: 1 closed, 2 open
    engine::Grid* waterWave = nullptr;
    engine::Sprite* basket = nullptr;
    engine::Sprite* basketMarker = nullptr;
    engine::ProgressBar* clockBar = nullptr;
    engine::Sprite* watch = nullptr;
    engine::Sprite* rod = nullptr;
    engine::Sprite* rodFront = nullptr;
    engine::Sprite* carriedA = nullptr;  // fish 1 to 3 on the line
    engine::Sprite* carriedAEyes[2] = {};
    engine::Sprite* carriedB = nullptr;  // fish 4 to 6
    engine::Sprite* carriedBEyes[2] = {};
    engine::Sprite* line = nullptr;  // tag: 1 free, 2 carrying
    engine::Sprite* hook = nullptr;
    engine::Sprite* grabMarker = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* startPopup = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Label* targetLabel = nullptr;
    engine::Sprite* backButton = nullptr;

    // The pop-up last opened.
    engine::Sprite* dim = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* popupTitle = nullptr;
    engine::Sprite* stars[3] = {};
    engine::Sprite* emptyStars[3] = {};
    engine::Sprite* circle = nullptr;
    engine::Sprite* hippo = nullptr;
    engine::Menu* popupMenu = nullptr;
    engine::MenuItem* homeButton = nullptr;
    engine::MenuItem* restartButton = nullptr;
    engine::MenuItem* moreButton = nullptr;
};
