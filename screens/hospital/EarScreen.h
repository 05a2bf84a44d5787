#pragma once
// The ear treatment: holders frame the right ear, which zooms in; a laser burns
// the wax away, a sprayer washes the ear, a viewer opens the ear inside, where
// a ball is rolled along its passages to two germs; the left ear zooms in, is
// washed, its broken wires are joined on a wire panel and it gets drops. Then
// the tools leave and the next button pulses. One class in several files, one
// for each part of the screen.
#include "engine/scene/DrawNode.h"
#include "screens/common/SceneLayer.h"

class EarScreen : public SceneLayer {
public:
    // The treatment's steps, numbered as the story counts them.
    enum class Step {
        Holders = 1,            // the holders slide in; a tap on one starts the zoom
        RightEarZoom = 2,       // the right ear comes close
        LaserReady = 3,         // the laser is in; a tap picks it up
        Laser = 4,              // the laser burns the wax
        LaserOut = 5,           // the laser leaves
        SprayerReady = 6,
        SprayRightEar = 7,      // the sprayer washes the right ear
        SprayerOut = 8,
        ViewerReady = 9,
        Viewer = 10,            // the viewer onto the ear opens the ear inside
        Maze = 11,              // the ball rolled to the germs
        ZoomOut = 12,           // the right ear goes back; the holders come from the left
        LeftHolders = 13,       // a tap on a holder starts the left ear's zoom
        LeftEarZoom = 14,
        LeftSprayerReady = 15,
        SprayLeftEar = 16,
        LeftSprayerOut = 17,
        LeftEarTap = 18,        // a tap on the left ear opens the wire panel
        Wires = 19,
        WiresClose = 20,
        DropsReady = 21,
        Drops = 22,             // the drop bottle onto the left ear
        DropsFall = 23,         // the redness fades
        Done = 24,              // the holders leave, the next button pulses
    };
    // The tools that slide in, are picked up by a tap and dragged to an ear.
    enum class Tool { Laser, Sprayer, Viewer, DropBottle };

    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    // The face (EarScreen.cpp).
    void Load_Expression_Eye_Lip();
    void Pain_Expression_Eye_Lip();
    void Normal_Expression_Eye_Lip();

    // The step machine (EarSteps.cpp).
    void Load_Tools_Call();
    void HandMoveCall();
    void Ear_Big_Move_Animation();
    // The germ maze's end (EarMaze.cpp) and the wire panel's next wire (EarWires.cpp).
    void Alert_JumsKill_Process();
    void Next_Line_Joint_Process();

protected:
    // Each hands its step's part to the tools, the maze or the wires (EarSteps.cpp).
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesMoved(const engine::Touches& touches, engine::Event* event) override;
    void onTouchesEnded(const engine::Touches& touches, engine::Event* event) override;
    void TouchOnSprite() override;

private:
    static constexpr int kWires = 4;

    // Set-up (EarScreen.cpp).
    void buildFace();
    void buildTools();

    // The step machine (EarSteps.cpp). setStep is the only writer of the step.
    void setStep(Step step) { stepIndex = step; }
    // A tap that picks a tool up: the step, and the selection sound.
    void selectStep(Step step);
    engine::Sprite* toolSprite(Tool tool) const;
    void slideIn(engine::Sprite* tool, engine::Vec2 from, engine::Vec2 to);
    void holderTapHint();
    void holdersFrame(engine::Vec2 aC, engine::Vec2 bC);
    void holdersLeave(engine::Vec2 aAsideC, engine::Vec2 aGoneC, engine::Vec2 bAsideC, engine::Vec2 bGoneC,
                      engine::ActionPtr afterA = nullptr);
    engine::ActionPtr cryingZoom(engine::Vec2 to, float scale);
    void toolDragHint(engine::Sprite* tool, engine::Vec2 to);
    void TapInStep(engine::Vec2 inFace);
    void PickUpTool(Step inUse);

    // The tool drags (EarToolDrags.cpp).
    bool ToolOnTarget() const;
    void LaserOnWax(engine::Vec2 p, engine::Vec2 inFace);
    void SprayOnEar(engine::Vec2 p, engine::Vec2 inFace);
    void ViewerOnEar(engine::Vec2 p, engine::Vec2 inFace);
    void DropsOnEar(engine::Vec2 p, engine::Vec2 inFace);

    // The germ maze inside the right ear (EarMaze.cpp).
    void buildEarInside();
    void EarInsideBegan(engine::Vec2 inPanel);
    void BallMoved(engine::Vec2 inPanel);
    void BallLetGo();
    void WrongPath();
    void GermDies(engine::Sprite* germ, bool firstGerm);

    // The wire panel (EarWires.cpp).
    void buildWirePanel();
    int currentWire() const;
    engine::Vec2 markerPoint(int wire, int marker) const;
    void drawSegment(int wire, int segment);
    void WireBegan(engine::Vec2 w);
    void WireMoved(engine::Vec2 w);
    void WireEnded(engine::Vec2 w);
    void WireFinished(int wire, bool lifted);

    Step stepIndex{};
    int pathIndex = 0;
    int segmentIndex = 0;
    engine::Color4F lineColor;
    engine::Vec2 lineEnd;

    engine::Sprite* nextButton = nullptr;
    engine::Sprite* backButton = nullptr;

    // Face.
    engine::Sprite* facePlate = nullptr;
    engine::Sprite* browSprite = nullptr;
    engine::Sprite* lipSprite = nullptr;
    engine::Sprite* leftEar = nullptr;
    engine::Sprite* redness = nullptr;
    engine::Sprite* earLine = nullptr;
    engine::Sprite* leftDirt2 = nullptr;
    engine::Sprite* leftDirt1 = nullptr;
    engine::Sprite* leftWater = nullptr;
    engine::Sprite* rightEar = nullptr;
    engine::Sprite* earGerm5 = nullptr;
    engine::Sprite* earGerm2 = nullptr;
    engine::Sprite* rightDirt2 = nullptr;
    engine::Sprite* rightDirt1 = nullptr;
    engine::Sprite* earWax = nullptr;
    engine::Sprite* rightWater = nullptr;

    // Tools.
    engine::Sprite* handHint = nullptr;
    engine::Sprite* holderA = nullptr;
    engine::Sprite* holderB = nullptr;
    engine::Sprite* laser = nullptr;
    engine::Sprite* laserLight = nullptr;
    engine::Sprite* laserOverlay = nullptr;
    engine::Sprite* sprayer = nullptr;
    engine::Sprite* spray = nullptr;
    engine::Sprite* sprayerCover = nullptr;
    engine::Sprite* viewer = nullptr;
    engine::Sprite* dropBottle = nullptr;
    engine::Sprite* drop1 = nullptr;
    engine::Sprite* drop2 = nullptr;
    engine::Sprite* targetZone = nullptr;
    engine::Sprite* toolZone = nullptr;
    engine::Sprite* darkBackdrop = nullptr;

    // Ear inside.
    engine::Sprite* earInside = nullptr;
    engine::Sprite* skipButton = nullptr;
    engine::Sprite* ball = nullptr;
    engine::Sprite* panelGerm5 = nullptr;
    engine::Sprite* panelGerm2 = nullptr;
    engine::Sprite* ballProbe = nullptr;
    engine::Sprite* pathZones[6] = {};

    // Wire panel.
    engine::Sprite* wirePanel = nullptr;
    engine::Sprite* wires[kWires] = {};
    engine::Sprite* wireArrows[kWires] = {};
    engine::Sprite* markers[kWires][4] = {};
    engine::DrawNode* lineLayers[4] = {};
};
