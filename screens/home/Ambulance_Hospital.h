#pragma once
// The ambulance comes down into view with its siren; the player opens its
// doors and taps the crying baby, who is carried in on her stretcher; five
// seconds later the check-up follows.
#include "screens/common/CryingBaby.h"
#include "screens/common/SceneLayer.h"

class Ambulance_Hospital : public SceneLayer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    bool init() override;

    void HandMoveCall();

protected:
    void onTouchesBegan(const engine::Touches& touches, engine::Event* event) override;

private:
    void buildAmbulance();
    void TapOnDoors();
    void TapOnBaby();

    int stepIndex = 0;

    engine::Sprite* backButton = nullptr;
    engine::Sprite* handHint = nullptr;
    engine::Sprite* ambulance = nullptr;
    engine::Sprite* carrier = nullptr;
    engine::Sprite* leftDoor = nullptr;
    engine::Sprite* rightDoor = nullptr;
    engine::Sprite* doorZone = nullptr;
    engine::Sprite* babyZones[2] = {};
    CryingBaby baby;
};
