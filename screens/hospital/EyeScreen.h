#pragma once
// The eye treatment: in a dimmed room the player switches the two wall lamps
// on, puts the four eye openers on, wipes the tears with a tissue, puts drops
// into both sore eyes and burns the six dirt specks with a laser (in any
// order), takes the openers off and switches the lamps off; then the next
// button pulses and leads to the kitchen.
#include "screens/common/SceneLayer.h"

class EyeScreen : public SceneLayer {
public:
    // The steps, under the numbers the eye screen has always given them.
    enum class Step {
        None = 0,
        Start = 1,
        LampsOn = 2,
        LampsLit = 3,
        OpenersOn = 4,
        EyesOpening = 5,
        Treatments = 6,
        ToolsLeave = 7,
        OpenersOff = 8,
        EyesClosing = 9,
        LampsOff = 10,
        LampsOut = 11,
        End = 12,
    };

    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    // The step machine.
    void HandMoveCall();
    void Load_Tools_Call();
    void Completed_Call();
    // Both pupils look towards the gaze point.
    void EyeMoment_Call();

    enum Tool { kNoTool = -1, kTissue = 1, kEyeDrops = 2, kLaser = 3 };

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesEnded(const engine::Touches& touches, engine::Event* event) override;
    void TouchOnSprite() override;

private:
    // One eye and everything that sits in it; 0 is the left eye, 1 the right.
    struct Eye {
        engine::Sprite* eye = nullptr;
        engine::Sprite* white = nullptr;
        engine::Sprite* redPatch = nullptr;
        engine::Sprite* pupil = nullptr;
        engine::Sprite* lid = nullptr;
        engine::Sprite* tear = nullptr;
        engine::Sprite* dirt[3] = {};
        engine::Sprite* beamZone = nullptr;
        engine::Sprite* targetZone = nullptr;
    };

    // The only writer of the step.
    void setStep(Step step) { stepIndex = step; }

    void buildFace();
    void buildEye(int side);
    void buildTools();
    void buildLamps();
    void buildEyeOpeners();
    void buildTrolleys();

    // Touches, by step.
    void TapOnSwitches(int fromTag, int toTag, Step ends);
    bool TapOnEyeOpener();
    void PickTool();
    void MoveTissue(engine::Vec2 p, engine::Vec2 f);
    void MoveEyeDrops(engine::Vec2 p, engine::Vec2 f);
    void MoveLaser(engine::Vec2 p, engine::Vec2 g);
    void StopWipeSound();
    void ShowRing(engine::Vec2 at);

    void putToolAway(engine::Sprite* tool, engine::Vec2 parkedC, engine::Sprite* tick, engine::Sprite* place);

    // Animations, in the order they play.
    void Hint(engine::Vec2 from, engine::Vec2 to);
    void SetLamp(int lamp, bool on);
    void OpenEyes();
    void WipeTear(int side);
    void PutDrops(int side);
    void BurnDirt(int speck);
    void CloseEyes();

    Step stepIndex = Step::None;
    int heldTool = kNoTool;
    engine::Vec2 gazePoint;
    unsigned wipeSoundId = 0;
    int wipeSoundPlaying = 0;

    engine::Sprite* nextButton = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* facePlate = nullptr;
    engine::Sprite* ring = nullptr;
    Eye eyes[2];
    engine::Sprite* lips = nullptr;
    engine::Sprite* halfClosedEyes = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* dropBottle = nullptr;
    engine::Sprite* drop = nullptr;
    engine::Sprite* laser = nullptr;
    engine::Sprite* beam = nullptr;
    engine::Sprite* tissue = nullptr;
    engine::Sprite* lamps[2] = {};
    engine::Sprite* switches[2] = {};
    engine::Sprite* eyeOpeners[4] = {};
    engine::Sprite* trolley = nullptr;
    engine::Sprite* smallLaser = nullptr;
    engine::Sprite* laserTick = nullptr;
    engine::Sprite* tray = nullptr;
    engine::Sprite* tissueBox = nullptr;
    engine::Sprite* tissueTick = nullptr;
    engine::Sprite* trayTissue = nullptr;
    engine::Sprite* trayBottle = nullptr;
    engine::Sprite* dropsTick = nullptr;
    engine::Sprite* toolTipZone = nullptr;
};
