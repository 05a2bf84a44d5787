#pragma once
// The play room: the baby sits on the floor and thinks of a toy, shown in a
// thought bubble above her head. A tap on the bubble makes her laugh and play
// with it until she thinks of the next one; eight toys take turns without
// repeating. No score and no end: the next button leads to bedtime, the back
// button and the back key to the kitchen.
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/common/SceneLayer.h"

class Playing_Screen : public SceneLayer {
public:
    static constexpr int kToys = 8;
    static constexpr int kNoRequest = 9;  // wantedToy before the first request

    // The baby's parts and toys: the children of the body sprite in the order
    // they are added, then the face's, then the round toy and the body itself.
    enum Part {
        None,
        Bubble, LeftShoulder, RightShoulder, Chest, LeftLeg, RightLeg, Drum, Face,
        DrumArmA_Left, DrumArmA_Right, DrumArmB_Left, DrumArmB_Right, DrumArmC_Left, DrumArmC_Right,
        Guitar, GuitarHand_Left, GuitarHand_Right,
        Piano, PianoHand_Left, PianoHand_Right,
        PinkToyHand_Left, PinkToyHand_Right, RedYellowToyHand_Left, RedYellowToyHand_Right,
        RoundToyHand, RoundToyFreeArm, IdleArm_Left, IdleArm_Right,
        Ball, BallHand_Left, BallHand_Right,
        EyeWhites, LeftEye, RightEye, FaceCover, ClosedEyes, Mouth,
        RoundToy, Body,
        kParts
    };

    static constexpr engine::Vec2 kLeftEyeAhead{117, 84}, kRightEyeAhead{202, 84};

    // Pictures swapped during the animations.
    static constexpr const char* kBubbles[kToys] = {
        "Baby_PlayingScreen_thinking_toy_icon_1.png", "Baby_PlayingScreen_thinking_toy_icon_2.png",
        "Baby_PlayingScreen_thinking_toy_icon_3.png", "Baby_PlayingScreen_thinking_toy_icon_4.png",
        "Baby_PlayingScreen_thinking_toy_icon_5.png", "Baby_PlayingScreen_thinking_toy_icon_6.png",
        "Baby_PlayingScreen_thinking_toy_icon_7.png", "Baby_PlayingScreen_thinking_toy_icon_8.png",
    };
    static constexpr const char* kLips[5] = {
        "Baby_PlayingScreen_lip1.png", "Baby_PlayingScreen_lip2.png", "Baby_PlayingScreen_lip3.png",
        "Baby_PlayingScreen_lip4.png", "Baby_PlayingScreen_lip5.png",
    };
    static constexpr const char* kLids[2] = {"Baby_PlayingScreen_closeeye_1.png",
                                             "Baby_PlayingScreen_closeeye_2.png"};
    static constexpr const char* kBalls[2] = {"Baby_PlayingScreen_BALL.png", "Baby_PlayingScreen_BALL2.png"};

    // One step of a step machine (the idle animation and six of the toys).
    enum class Lids { Keep, Hide, Show };
    struct Turn {
        Part part = None;
        float degrees = 0;
    };
    struct Step {
        bool notes = false;  // music notes, where `notesAt` says
        engine::Vec2 notesAt{};
        const char* toyPicture = nullptr;  // the instrument's picture
        float toyScaleY = 0;               // the drum's squash; 0 leaves it
        int handPictures = 0;              // rattles: 1 (P1, P2) or 2 (P2, P1)
        bool eyesMove = false;
        engine::Vec2 leftEye{}, rightEye{};
        Lids lids = Lids::Keep;
        const char* lidPicture = nullptr;
        bool faceUpright = false;  // the face's rotation set to 0
        const char* mouth = nullptr;
        Part armsShown[2] = {None, None};  // the drum's two visible arms
        Turn turns[8] = {};
        int next = 1;
    };
    struct Machine {
        int toy;
        const Step* steps;
        int count;
        double turnTime, interval;
        Part shown[3];
        const char* sound;  // once, at step 1
        const char* tune;   // looping, from the first run to the next request
        Part pictured;      // the sprite whose picture `toyPicture` sets
        const char* rattle[2];  // P1 and P2 for the two toy hands
        Part rattleHands[2];
    };

    static engine::RefPtr<engine::Scene> createScene();
    // A tune started while the screen was leaving must not play on in the next.
    ~Playing_Screen() override;
    bool init() override;

    void Call_Random_Toy();
    void Call_Toy();
    void Normal_Animation();

    void Drum_Animation();
    void Guitar_Animation();
    void Piano_Animation();
    void PinkToy_Animation();
    void Red_YellowToy_Animation();
    void RoundToy_Animation();
    void Ball_Animation();
    void CallPartical_Music_1(engine::Vec2 position, const char* plistFile);

protected:
    void TouchOnSprite() override;
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;

private:
    void buildBaby();
    engine::Sprite* part(Part p) const { return parts[p]; }
    void ResetIdleArms();
    void EyesAhead();
    void StopTune();
    void PlayStep(const Step& step, double turnTime, const Machine* machine = nullptr);
    // The common frame of the toy step machines; false ends the chain.
    bool PlayToy(const Machine& machine);

    engine::Vec2 bodyTouchPoint;
    int wantedToy = 0;
    int playStep = 0;
    unsigned tuneId = 0;
    int tunePlaying = 0;
    std::vector<int> requestHistory;

    engine::Sprite* background = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* parts[kParts] = {};
};
