#pragma once
// The title screen: the breathing title with its duck and milk bottle, the
// crying and coughing baby in her bed with stars around her, and three
// buttons: play (to the home screen), more games and rate (to the host).
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/common/CryingBaby.h"
#include "screens/common/SceneLayer.h"

class MainMenu : public SceneLayer {
public:
    // The launch runs this scene; SceneManager builds the screen itself.
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<MainMenu> create();

    bool init() override;
    void PlayButton_Call();

protected:
    void TouchOnSprite() override;

private:
    engine::Sprite* playButton = nullptr;
    engine::Sprite* moreGamesButton = nullptr;
    engine::Sprite* rateButton = nullptr;
    engine::Sprite* title = nullptr;
    engine::Sprite* bed = nullptr;
    CryingBaby baby;  // the figures, the crying loop and the star bursts
};
