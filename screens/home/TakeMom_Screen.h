#pragma once
// The mother's home: the baby cries in her bed, the mother walks in, takes her
// temperature, finds a fever and phones the hospital; at "00:06" the call ends
// and the ambulance comes.
#include <string>

#include "engine/scene/Label.h"
#include "screens/common/CryingBaby.h"
#include "screens/common/SceneLayer.h"

class TakeMom_Screen : public SceneLayer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    // Status bar: run from the set-up until the screen goes.
    void Call_Current_Time();
    void Call_Signal_SP();
    void Call_Signal_Bettery();
    void Call_Lighting_Animation();

    // The story.
    void Call_Mom_Enter_FirstTime();
    void Call_Mom_Enter();
    void HandMoveCall();
    void Call_Tharmometer();

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;

private:
    void buildRoom();
    void buildMother();
    void buildBed();
    void buildPhone();

    void walkStep(void (TakeMom_Screen::*walk)());
    void stopLimbs();
    engine::ActionPtr popIn();
    void TapOnMomHand();
    void TapOnPhone();
    void TapOnDialKey(int index);
    void TapOnCallButton();

    int stepIndex = 0;
    int walkCounter = 0;
    int tickCounter = 0;
    int feverReading = 0;
    // A copy of the display's digits when the call starts; the label then
    // shows it with the ringing dots.
    std::string dialledNumber;

    // Room.
    engine::Sprite* popUp = nullptr;
    engine::Label* popUpLabel = nullptr;
    engine::Sprite* backButton = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* blackScreen = nullptr;

    // Mother.
    engine::Sprite* mom = nullptr;
    engine::Sprite* momLeftLeg = nullptr;
    engine::Sprite* momRightLeg = nullptr;
    engine::Sprite* momFace = nullptr;
    engine::Sprite* momLips = nullptr;
    engine::Sprite* momLeftHand = nullptr;
    engine::Sprite* momRightHand = nullptr;
    engine::Sprite* handThermometer = nullptr;
    engine::Sprite* holdingFingers = nullptr;

    // Bed and baby.
    engine::Sprite* bed = nullptr;
    engine::Sprite* bedThermometer = nullptr;
    engine::Label* thermometerLabel = nullptr;
    CryingBaby baby;

    // Phone.
    engine::Sprite* phone = nullptr;
    engine::Sprite* signals[4] = {};
    engine::Sprite* batteryLevels[4] = {};
    engine::Label* hourLabel = nullptr;
    engine::Label* minuteLabel = nullptr;
    engine::Sprite* panelLights[24] = {};
    engine::Sprite* dialPad = nullptr;
    engine::Sprite* numberDisplay = nullptr;
    engine::Label* numberLabel = nullptr;
    engine::Sprite* dialKeys[12] = {};
    engine::Sprite* callButton = nullptr;
};
