#pragma once
// The hospital check-up: a girl is weighed on a scale; then the sick baby lies
// on the bed and a trolley brings the tools one after another: the stethoscope
// onto five points of the chest, the thermometer with one of three reading
// series, the mouth mirror onto two points and the oxygen mask; last a bottle
// of syrup and a spoon, and she drinks a spoonful. Then the next button pulses
// and leads to the ear screen; the back button and the back key lead home.
//
// The bed is the centre of the scene: the baby, the trolley, every tool, the
// target indicator, the tip zone, the syrup, the spoon and the hint hand are
// its children, so every tool position is a point of the bed's own space.
#include "engine/scene/Label.h"
#include "screens/common/SceneLayer.h"

class Basic_Hospital_Screen : public SceneLayer {
public:
    // The steps, under the numbers the check-up has always given them. Steps
    // 22 and 23 come twice: in the thermometer's phase and in the syrup's.
    enum class Step {
        None = 0,
        // The weighing.
        WeighingScene = 100,
        OntoTheScale = 101,
        OffTheScale = 102,
        // The stethoscope on five points.
        StethoscopeIcon = 5,
        Stethoscope = 6,
        StethoscopeDone = 200,
        // The thermometer.
        ThermometerIcon = 201,
        Thermometer = 202,
        Reading = 22,
        // The mouth mirror on two points.
        MirrorIcon = 23,
        MirrorFirstPoint = 24,
        MirrorSecondPoint = 25,
        MirrorDone = 15,
        // The oxygen mask.
        MaskIcon = 16,
        Mask = 17,
        MaskOnFace = 19,
        // The syrup and the spoon.
        SyrupBottle = 20,
        SyrupPoured = 22,
        SpoonHint = 23,
        Spoon = 240,
        Drinking = 241,
        SyrupLeaves = 242,
        End = 243,
    };

    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    // The step sequencer (weighing steps 100..102, tool steps 5..243).
    void Complete_Task();
    void HandMoveCall();
    // The stethoscope's points; acts only at step 6.
    void Indicator_Call();
    // The weighing read-out, every 1.0 s while the girl is on the scale.
    void Weight_Call();
    // The baby's own animations: the cough, the sad spell and the arm rocking.
    void Khasi_Call();
    void Sad_Animation();
    void HandMoveMent_Call();

    // For inspection: the step, the stethoscope point, the touch listener's flag.
    int currentStep() const { return int(stepIndex); }
    int currentStethoscopePoint() const { return stethoscopePoint; }
    bool touchesOn() const { return touchListener && touchListener->isEnabled(); }

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesEnded(const engine::Touches& touches, engine::Event* event) override;
    void TouchOnSprite() override;

private:
    // A sprite of the layout: where the screen keeps it, its parent and its row.
    struct Part {
        engine::Sprite* Basic_Hospital_Screen::*sprite;
        engine::Sprite* Basic_Hospital_Screen::*parent;
        SpriteDef def;
    };
    void buildParts(const Part* parts, size_t count);
    void buildBaby();
    void buildTools();

    // The only writer of the step.
    void setStep(Step step) { stepIndex = step; }

    // The weighing.
    void buildWeighing();
    void weighingTouch(engine::Vec2 inLayer);
    void weighingHint();

    // The examination and the syrup.
    bool toolTap();
    void toolArrives();
    void trolleyIn(bool callHandMoveCall);
    void trolleyOut(double seconds);
    void toolHint(engine::Vec2 first, engine::Vec2 second, engine::Vec2 third, double leg);
    void blinkIndicator(double frameSeconds);
    void pourSyrup();
    void takeSpoon();
    // What a tool does once its tip zone (the thermometer: its own box) meets the target.
    void stethoscopeOnPoint();
    void thermometerInMouth();
    void mirrorOnPoint();
    void maskOnFace();
    void spoonAtLips();
    engine::ActionPtr call(void (Basic_Hospital_Screen::*fn)());

    // Particles on the bed, in the bed's own space, scale 1.0.
    void CallParticalOxizon(engine::Vec2 position, const char* plist);
    // Both are bound into the oxygen mask's sequence and do nothing.
    void Oxyzone_Call() {}
    void RandomSound() {}

    // Touch points of the last touch-began, in the trolley's, the bed's and
    // (steps 101 and 102) the weighing frame's own spaces.
    engine::Vec2 trolleyTouchPoint, bedTouchPoint, frameTouchPoint;
    Step stepIndex = Step::None;
    int stethoscopePoint = 0;  // 1..5 next, 6 when all are done
    int weightCounter = 0;

    engine::Sprite* background = nullptr;
    engine::Sprite* curtain = nullptr;
    engine::Sprite* bed = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* backButton = nullptr;

    // The baby on the bed.
    engine::Sprite* babyBody = nullptr;
    engine::Sprite* leftLeg = nullptr;
    engine::Sprite* rightLeg = nullptr;
    engine::Sprite* leftShoulder = nullptr;
    engine::Sprite* rightShoulder = nullptr;
    engine::Sprite* chest = nullptr;
    engine::Sprite* leftArm = nullptr;
    engine::Sprite* rightArm = nullptr;
    engine::Sprite* feverFace = nullptr;
    engine::Sprite* eyeWhites = nullptr;
    engine::Sprite* leftEye = nullptr;
    engine::Sprite* rightEye = nullptr;
    engine::Sprite* faceCover = nullptr;
    engine::Sprite* eyeCover = nullptr;
    engine::Sprite* lips = nullptr;
    engine::Sprite* bedFront = nullptr;

    // Tools, trolley and hints.
    engine::Sprite* tipZone = nullptr;
    engine::Sprite* trolley = nullptr;
    engine::Sprite* stethoscopeIcon = nullptr;
    engine::Sprite* maskIcon = nullptr;
    engine::Sprite* mirrorIcon = nullptr;
    engine::Sprite* thermometerIcon = nullptr;
    engine::Sprite* indicator = nullptr;
    engine::Sprite* stethoscope = nullptr;
    engine::Sprite* stethoscopeLight = nullptr;
    engine::Sprite* oxygenMask = nullptr;
    engine::Sprite* mouthMirror = nullptr;
    engine::Sprite* thermometer = nullptr;
    engine::Sprite* syrupBottle = nullptr;
    engine::Sprite* spoon = nullptr;
    engine::Sprite* spoonSyrup = nullptr;
    engine::Sprite* handHint = nullptr;

    // The weighing scene, built at step 100.
    engine::Sprite* weighingHand = nullptr;
    engine::Sprite* weighingFrame = nullptr;
    engine::Sprite* scaleBase = nullptr;
    engine::Sprite* scaleDisplay = nullptr;
    engine::Label* weightLabel = nullptr;
    engine::Sprite* girl = nullptr;
    engine::Sprite* girlLips = nullptr;
    engine::Sprite* girlEyes = nullptr;
    engine::Sprite* girlHand = nullptr;
};
