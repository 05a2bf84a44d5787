/*
 * Builds the title screen once in init() and afterwards reacts to taps. Sprites are placed from
 * the design positions through the helpers inherited from SceneLayer and scaled by minScale, and
 * their endless animations are started as they are added. The CryingBaby member receives the layer
 * first, then its two figures on the bed, and its loops start last. The play button's entrance
 * ends by calling PlayButton_Call(), which takes over with the pulse. TouchOnSprite() tests the
 * three button sprites that init() stored in members.
 */
#include "screens/title/MainMenu.h"

#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/action/Action.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {

// Design positions: P for the stretched form, C for the compressed one, bare
// points in the parent's own space.
namespace layout {
constexpr Vec2 moreGamesP{75, 570};
constexpr Vec2 rateP{75, 80};
constexpr float buttonScale = 0.65f;  // × min
constexpr Vec2 titleP{275, 409};
constexpr Vec2 duck{202, 35};
constexpr Vec2 milkBottle{355, 185};
constexpr float milkBottleScale = 0.9f;
constexpr Vec2 sparkle{160, 160};
constexpr Vec2 playTableC{305, 95};
constexpr Vec2 playButtonC{305, 200};
constexpr Vec2 shoesC{468, 217};
constexpr Vec2 bedC{775, 285};
// Both baby figures stand at this same point in the bed's space, so one can take the place of the
// other.
constexpr Vec2 figure{305, 170};
constexpr float figureScale = 0.8f, figureBreathLow = 0.79f;
constexpr Vec2 blanket{310, 296};
constexpr Vec2 bedFront{310, 285};
}  // namespace layout

}  // namespace

RefPtr<Scene> MainMenu::createScene() { return createSceneWith<MainMenu>("MainMenu"); }

RefPtr<MainMenu> MainMenu::create() { return createScreen<MainMenu>("MainMenu"); }

// --- Set-up ---------------------------------------------------------------------

bool MainMenu::init() {
    // When initScreen() fails, nothing is added and the failure goes back to the caller. minScale
    // is read after this call.
    if (!initScreen()) return false;
    const float min = minScale;

    Sprite* background = addChild(Sprite::create("SplashScreen_Background.png"));
    background->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    // The background takes both axis scales, so it may be distorted to cover the window. The
    // sprites below use min on both axes and keep their proportions.
    background->setScale(scaleX, scaleY);

    moreGamesButton = addChild(Sprite::create("Splash_ScreenMore Apps.png"));
    moreGamesButton->setPosition(GetPositionMin(layout::moreGamesP));
    moreGamesButton->setScale(layout::buttonScale * min);

    rateButton = addChild(Sprite::create("Splash_Screenplaybutton.png"));
    rateButton->setPosition(GetPositionMin(layout::rateP));
    rateButton->setScale(layout::buttonScale * min);

    title = addChild(Sprite::create("SplashScreen_tittle.png"));
    title->setPosition(GetPositionMin(layout::titleP));
    title->setScale(min);
    // ScaleTo targets are absolute, so min has to be in each of them. With min 0.5 the title goes
    // to 0.45 by 0.5, then 0.5 by 0.45, then back to 0.5 by 0.5, where the next 9-second round
    // begins without a jump.
    title->runAction(RepeatForever::create(Sequence::create({
        ScaleTo::create(3, 0.9f * min, min),
        ScaleTo::create(3, min, 0.9f * min),
        ScaleTo::create(3, min),
    })));

    // The duck, milk bottle and sparkle are children of the title. They inherit its scale and its
    // breathing, so their own positions and scales leave min out; multiplying by it here would
    // apply it twice.
    Sprite* duck = title->addChild(Sprite::create("SplashScreen_Duck.png"));
    duck->setPosition(layout::duck);
    duck->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(1),
        ScaleTo::create(2.5, 0.9f, 1),
        ScaleTo::create(2.5, 1, 0.9f),
        ScaleTo::create(1.5, 1),
        DelayTime::create(1.5),
    })));

    Sprite* milk = title->addChild(Sprite::create("SplashScreen_Milk-bottel.png"));
    milk->setPosition(layout::milkBottle);
    milk->setScale(layout::milkBottleScale);
    // A round lasts 1.2 + 2.5 + 2.5 + 1.5 + 1.1 = 8.8 seconds against the duck's 9, so the two
    // slide apart by 0.2 seconds a round instead of moving in step.
    milk->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(1.2),
        ScaleTo::create(2.5, 1, 0.9f),
        ScaleTo::create(2.5, 0.9f, 1),
        ScaleTo::create(1.5, 1),
        DelayTime::create(1.1),
    })));

    Sprite* sparkle = title->addChild(Sprite::create("SplashScreen_sparkle_2.png"));
    sparkle->setPosition(layout::sparkle);
    // The picture is swapped between a fade-out and a fade-in, while the sprite is transparent, so
    // the change itself is not seen.
    sparkle->runAction(RepeatForever::create(Sequence::create({
        FadeOut::create(1.5),
        Animate::create({"SplashScreen_sparkle_1.png"}, 0.01),
        FadeIn::create(1.5),
        DelayTime::create(0.5),
        FadeOut::create(1.5),
        Animate::create({"SplashScreen_sparkle_2.png"}, 0.01),
        FadeIn::create(1.5),
        DelayTime::create(0.5),
    })));

    Sprite* playTable = addChild(Sprite::create("SplashScreen_Play_button_table.png"));
    playTable->setPosition(GetPositionMinCompress(layout::playTableC));
    playTable->setScale(min);

    // Grows in from nothing, then pulses for ever.
    playButton = addChild(Sprite::create("SplashScreen_play_button.png"));
    playButton->setPosition(GetPositionMinCompress(layout::playButtonC));
    // Zero is the starting point of the entrance below, which overshoots, dips and reaches 1.2 ×
    // min after 0.45 seconds. The endless pulse is started from a callback because a RepeatForever
    // has no end and cannot be a step of a Sequence.
    playButton->setScale(0);
    playButton->runAction(Sequence::create({
        ScaleTo::create(0.25, 1.2f * min),
        ScaleTo::create(0.1, 0.85f * min),
        ScaleTo::create(0.1, 1.2f * min),
        CallFunc::create([this] { PlayButton_Call(); }),
    }));

    Sprite* shoes = addChild(Sprite::create("SplashScreen_shoes.png"));
    shoes->setPosition(GetPositionMinCompress(layout::shoesC));
    shoes->setScale(min);

    bed = addChild(Sprite::create("SplashScreen_bed.png"));
    bed->setPosition(GetPositionMinCompress(layout::bedC));
    bed->setScale(min);

    // attach() hands over this layer and its scales before parts are added to the member.
    baby.attach(this, scaleX, scaleY, minScale, CryingBaby::titleForm());
    Sprite* babyFigure = CryingBaby::addFigure(bed, "Crying_Baby_Body.png", layout::figure, layout::figureScale);
    baby.addBabyParts(babyFigure, CryingBaby::BabyLook{});
    CryingBaby::breathe(babyFigure, layout::figureScale, layout::figureBreathLow);

    Sprite* noseFigure = CryingBaby::addFigure(bed, "Nose_Cleanig_Body.png", layout::figure, layout::figureScale);
    // The second body starts hidden, otherwise both would show at the same spot.
    noseFigure->setVisible(false);
    baby.addNoseParts(noseFigure);
    CryingBaby::breathe(noseFigure, layout::figureScale, layout::figureBreathLow);

    // Keep the blanket and bed front after the two figures: they are added last so that they lie
    // over them.
    bed->addChild(Sprite::create("SplashScreen_blanket.png"))->setPosition(layout::blanket);
    bed->addChild(Sprite::create("SplashScreen_bed_front.png"))->setPosition(layout::bedFront);

    // The loops start once both figures have handed over their parts.
    baby.startStarBursts();
    baby.Cry_Animation_Call_1();

    InterfaceJNI::BannerHide();
    registerBackKey();  // nowhere to go back to: the key only silences the crying
    return true;
}

// Runs once, at the end of the entrance. It starts and ends each 5.5-second round at 1.2 × min on
// both axes, so neither the hand-over nor the repeat jumps. A second call would set two endless
// scalings on the same sprite.
void MainMenu::PlayButton_Call() {
    const float min = minScale;
    playButton->runAction(RepeatForever::create(Sequence::create({
        ScaleTo::create(1.5, 1.1f * min, 1.2f * min),
        ScaleTo::create(1.5, 1.2f * min, 1.1f * min),
        ScaleTo::create(1.5, 1.2f * min),
        DelayTime::create(1),
    })));
}

// --- Touch handlers ---------------------------------------------------------------

// Always visible, so no visibility test; the first hit wins.
void MainMenu::TouchOnSprite() {
    auto& audio = director().audio();
    if (boxContains(playButton, touchPoint)) {
        // Stopping comes before playing, because the other order would cut off the click sound
        // too. It also silences effects that are still sounding as the player leaves.
        audio.stopAllEffects();
        audio.playEffect("Select_Item.mp3");
        SceneManager::OnTakeMom_Screen();
    } else if (boxContains(moreGamesButton, touchPoint)) {
        audio.stopAllEffects();
        audio.playEffect("Select_Item.mp3");
        InterfaceJNI::MoreGame();
    } else if (boxContains(rateButton, touchPoint)) {
        audio.stopAllEffects();
        audio.playEffect("Select_Item.mp3");
        InterfaceJNI::RateGame();
    }
}

