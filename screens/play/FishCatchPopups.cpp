// The fishing screen's pop-ups: complete, with its stars, and failed; their
// buttons lead home, start the game again or ask the host for more games.
#include <algorithm>
#include <string>

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/play/FishCatchLayout.h"
#include "screens/play/Fish_Catch.h"

using namespace engine;
using namespace fishing;

// Leaves the dim fully transparent and the panel at scale 0. The caller fills the panel and starts
// its growth, and OpenPopup fades the dim in. Call it first, since the title, stars and buttons
// become children of the panel.
void Fish_Catch::BuildPopupBase() {
    dim = addChild(Sprite::create("BG_CompleteQuestion.png"), kDimZ);
    dim->setName("dim");
    dim->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    dim->setScale(scaleX, scaleY);
    dim->setOpacity(0);

    panel = addChild(Sprite::create("Level_Alert_Task.png"), kPanelZ);
    panel->setName("panel");
    panel->setPosition(GetPositionMin(kPanelP));
    panel->setScale(0);
}

void Fish_Catch::BuildPopupButtons() {
    auto item = [this](const char* picture, Vec2 at, void (Fish_Catch::*action)(MenuItem*)) {
        auto button = MenuItem::create(picture, picture, [this, action](MenuItem* sender) { (this->*action)(sender); });
        button->setPosition(at);
        return button;
    };
    auto menu = Menu::create({item("homeBtn.png", kHomeAt, &Fish_Catch::HomePopup),
                              item("refreshBtn.png", kRestartAt, &Fish_Catch::Restart),
                              item("MoreGameAlert.png", kMoreAt, &Fish_Catch::goNext)});
    popupMenu = panel->addChild(menu);
    popupMenu->setPosition({0, 0});
    // The casts and indexes rely on the order of the list above: home, restart, more.
    const auto& items = popupMenu->getChildren();
    homeButton = static_cast<MenuItem*>(items[0]);
    restartButton = static_cast<MenuItem*>(items[1]);
    moreButton = static_cast<MenuItem*>(items[2]);
}

// The dim, the title's pulse, and only the buttons left listening.
void Fish_Catch::OpenPopup() {
    // The title waits 0.75 s, which is when the failed panel has finished its 0.5 s growth and
    // 0.25 s settling.
    dim->runAction(Sequence::create({FadeTo::create(0.5, kDimOpacity), TouchEnableAction()}));
    popupTitle->runAction(Sequence::create(
        {DelayTime::create(0.75), ScaleTo::create(0.35, 1.2f), ScaleTo::create(0.35, 1.0f)}));
    pauseListeners();
}

void Fish_Catch::LevelCmpltPopup(float) {
    // The clock is stopped first, so it can't run out and open the failed pop-up over this one.
    watch->stopAllActions();
    unschedule(&Fish_Catch::TimerMain_CallDecrease);
    runAction(CallSoundAction("cheer_star.mp3"));

    BuildPopupBase();
    popupTitle = addSprite(panel, "level_complete.png", kCompleteTitleAt, 5);
    popupTitle->setName("popupTitle");
    for (int i = 0; i < 3; ++i) {
        emptyStars[i] = addSprite(panel, "blank_star.png", kStars[i].at, 1);
        emptyStars[i]->setRotation(kStars[i].rotation);
    }
    for (int i = 0; i < 3; ++i) {
        stars[i] = addSprite(panel, "Level_star.png", kStars[i].at, 2);
        stars[i]->setName("star" + std::to_string(i + 1));
        stars[i]->setRotation(kStars[i].rotation);
        stars[i]->setScale(0);
    }

    // Star 1 always grows; each star earned by the seconds left grows with a sound.
    const float t = secondsLeft;
    // 21 seconds or more earn three stars, 20 earn two and 11 earn one.
    const int earned = t >= 21 ? 3 : t >= 12 ? 2 : t >= 1 ? 1 : 0;
    for (int i = 0; i < std::max(earned, 1); ++i)
        stars[i]->runAction(Sequence::create({DelayTime::create(kStars[i].wait), ScaleTo::create(0.25, 1.0f)}));
    // The sounds run on the screen, the growth on the stars; both take the wait from kStars, so
    // each sound falls at the start of its star's growth.
    for (int i = 0; i < earned; ++i)
        runAction(Sequence::create({DelayTime::create(kStars[i].wait), CallSoundAction("Level_Finish.mp3")}));

    BuildPopupButtons();
    panel->runAction(ScaleTo::create(0.5, 1.1f * minScale));
    OpenPopup();
}

// Called by TimerMain_CallDecrease when the seconds reach 0. It has the same frame as the complete
// pop-up, with a turning circle behind the panel and no stars.
void Fish_Catch::LevelFailPopup(float) {
    watch->stopAllActions();
    unschedule(&Fish_Catch::TimerMain_CallDecrease);

    BuildPopupBase();
    circle = addSprite(panel, "PopupCircle.png", kCircleAt, -1);
    circle->setScale(0.7f);
    circle->runAction(RepeatForever::create(RotateBy::create(5.0, 360)));
    popupTitle = addSprite(panel, "level_failed.png", kFailTitleAt);
    popupTitle->setName("popupTitle");
    hippo = addSprite(panel, "Level_hippo.png", kHippoAt);

    BuildPopupButtons();
    // Grows past its final size to 1.3, then settles at 1.1, both times minScale.
    panel->runAction(
        Sequence::create({ScaleTo::create(0.5, 1.3f * minScale), ScaleTo::create(0.25, 1.1f * minScale)}));
    OpenPopup();
}

// Old effects are stopped before the button's sound starts; the other way round the button's own
// sound would be cut off. The listeners paused by OpenPopup are resumed at the end.
void Fish_Catch::HomePopup(MenuItem*) {
    director().audio().stopAllEffects();
    CallSound(kPopupSound);
    SceneManager::OnMainMenu();
    resumeListeners();
}

// Members are still used after the call that changes the scene, so this screen has to outlive that
// call.
void Fish_Catch::Restart(MenuItem*) {
    director().audio().stopAllEffects();
    CallSound(kPopupSound);
    SceneManager::OnFish_Catch();
    resumeListeners();
    dim->setVisible(false);
    panel->setVisible(false);
}

// Stays on this screen: the pop-up remains open and the listeners remain paused, so the player can
// still choose home or restart.
void Fish_Catch::goNext(MenuItem*) {
    director().audio().stopAllEffects();
    CallSound(kPopupSound);
    InterfaceJNI::MoreGame();
}
