#pragma once
// The mouth treatment: tap the six hopping germs away, carry the five jelly
// germs off the gums into a dish with the tweezers, squeeze toothpaste onto
// the brush, brush the upper and then the lower teeth until they foam, rinse
// both rows clean and wipe the last dirt off; then the next button pulses.
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/common/SceneLayer.h"

class MouthScreen : public SceneLayer {
public:
    static constexpr int kGerms = 6, kJellies = 5;

    // The steps, under the numbers the mouth screen has always given them;
    // 4, 7, 12, 15 and 18 pass at once while the tools change.
    enum class Step {
        None = 0,
        Germs = 1,
        Tweezers = 2,
        JellyGerms = 3,
        JellyGermsDone = 4,
        TweezersLeave = 7,
        Toothpaste = 8,
        Toothbrush = 9,
        UpperTeeth = 10,
        LowerTeeth = 11,
        Brushed = 12,
        WaterTool = 13,
        Rinsing = 14,
        Rinsed = 15,
        CleaningTool = 16,
        LastDirt = 17,
        Wiped = 18,
        End = 19,
    };

    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    void HandMoveCall();
    void Indicator_Call();
    void Load_Tools_Call();
    void CallParticalToothFin(engine::Vec2 position, const char* plist);

protected:
    void TouchOnSprite() override;
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesEnded(const engine::Touches& touches, engine::Event* event) override;

private:
    // The only writer of the step.
    void setStep(Step step) { stepIndex = step; }
    void buildMouth();
    void buildTools();

    // Touch-began, by step.
    void TapOnGerms(engine::Vec2 platePoint);
    void GermDeath(int germ);
    void SqueezeToothpaste();
    void TakeToothbrush();
    // Touch-moved, by step.
    void MoveTweezers(engine::Vec2 layerPoint, engine::Vec2 platePoint);
    void PickJelly(int jelly);
    void DropJelly();
    void BrushTeeth(engine::Vec2 platePoint, Step row);
    void RinseTeeth(engine::Vec2 layerPoint, engine::Vec2 platePoint);
    void RinseFoam(bool lower);
    void WipeLastDirt(engine::Vec2 layerPoint, engine::Vec2 platePoint);

    // A tool's slide into reach, ending in its hint.
    void slideIn(engine::Sprite* tool, double wait, engine::Vec2 to, double seconds);
    void StartLoopSound(const char* file);
    void StopLoopSound();
    bool TipMeets(const engine::Node* target) const;
    engine::Vec2 PlatePoint(engine::Vec2 layerPoint) const;

    Step stepIndex = Step::None;
    int heldJelly = 0;  // -1, or the carried jelly germ + 1
    unsigned loopSoundId = 0;
    int loopSoundOn = 0;
    engine::WeakPtr<engine::Sprite> carriedCopy;  // child of the tweezers while a jelly germ hangs there
    engine::ParticleSystem* foamParticle = nullptr;

    engine::Sprite* nextButton = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* mouthPlate = nullptr;
    engine::Sprite* innerMouth = nullptr;
    engine::Sprite* lastDirt = nullptr;
    engine::Sprite* upperLightDirt = nullptr;
    engine::Sprite* lowerLightDirt = nullptr;
    engine::Sprite* jellies[kJellies] = {};
    engine::Sprite* germs[kGerms] = {};
    engine::Sprite* upperFoam = nullptr;
    engine::Sprite* lowerFoam = nullptr;
    engine::Sprite* tweezers = nullptr;
    engine::Sprite* upperArm = nullptr;
    engine::Sprite* lowerArm = nullptr;
    engine::Sprite* dish = nullptr;
    engine::Sprite* dishGerms[kJellies] = {};
    engine::Sprite* cleaningTool = nullptr;
    engine::Sprite* toothbrush = nullptr;
    engine::Sprite* pasteBlob = nullptr;
    engine::Sprite* toothpaste = nullptr;
    engine::Sprite* indicator = nullptr;
    engine::Sprite* waterTool = nullptr;
    engine::Sprite* waterStream = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* dishZone = nullptr;
    engine::Sprite* tipZone = nullptr;
};
