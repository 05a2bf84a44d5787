/*
 * Seats the baby at the table, lets the player choose syrup or juice from the panel, and plays the
 * drinking once the drink is made. What happened before comes from outside the scene: Drink_Index
 * tells which drink was chosen last, the settings tell which were given, and SetTable turns both
 * into icons, ticks and a waiting item. A choice goes through ChooseDrink to a making screen; a
 * tap on the waiting item goes through GiveDrink to Wait_Call. Tags on the sprites hold the
 * progress within one visit.
 */
#include "screens/kitchen/Baby_Drink_Screen.h"

#include "app/Globals.h"
#include "app/InterfaceJNI.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "screens/common/HintHand.h"

using namespace engine;

namespace {

// --- Layout: design points (P, stretched) and places in the parent's own
// space, unscaled.

constexpr Vec2 kCentreP{568, 320};
constexpr Vec2 kChairP{575, 275}, kGirlP{595, 222}, kPanelP{145, 260};
constexpr Vec2 kHandParkedP{568456, 70};  // out of sight until the first hint
constexpr int kButtonZ = 1000, kHandHintZ = 1000, kGlassPartZ = 10;

// In the girl (an invisible face-sized container that carries the baby and the table).
constexpr Vec2 kShoulder[2] = {{75, 125}, {268, 125}};
constexpr Vec2 kBody{176, 238}, kTable{172, 7}, kHead{178, 194};
constexpr Vec2 kHandShadow[2] = {{110, 82}, {233, 79}};
constexpr Vec2 kRestingHand[2] = {{120, 93}, {223, 93}};
constexpr Vec2 kJuiceGlass{-8, 22};
constexpr float kJuiceGlassScale = 0.8f;
constexpr Vec2 kDrinkingHand[2] = {{36, 98}, {309, 101}};
// The anchors are mirrored lower corners: the left hand turns about its lower left, the right hand
// about its lower right, so turns of 25 and -25 degrees give a matching pair.
constexpr Vec2 kDrinkingHandAnchor[2] = {{0, 0}, {1, 0}};
constexpr float kDrinkingHandTurn[2] = {25, -25};
constexpr float kDrinkingHandScale = 0.9f;
constexpr Vec2 kSpoon{295, -1};
constexpr float kSpoonScale = 0.65f;

// In the head (an invisible pivot at the neck).
constexpr Vec2 kEyeWhite{175, 49};
constexpr Vec2 kEyeAtRest[2] = {{126, 86}, {218, 86}};
constexpr Vec2 kEyeDown[2] = {{126, 83}, {218, 83}};   // looking at the table
constexpr Vec2 kEyeNod[2] = {{118, 78}, {210, 78}};    // the nod at a choice
constexpr Vec2 kEyeUp[2] = {{129, 86}, {221, 86}};     // looking up after a drink
constexpr Vec2 kFace{176, 141}, kLips{176, 34};

// In the juice glass, and in the spoon.
constexpr Vec2 kGlassInside{78, 198}, kJuiceInGlass{74, 0}, kGlassFront{74, 97}, kGlassRim{75, 220}, kStraw{77, 165};
// While the juice shrinks to nothing its base also rises from 0 to 60, so the last of it
// disappears higher up in the glass and not at its floor.
constexpr Vec2 kJuiceDrunk{74, 60};
constexpr Vec2 kSpoonSyrup{42, 63};

// Where a drink goes to her mouth and where it leaves, in the girl.
constexpr Vec2 kJuiceMouth{175, 75}, kJuiceLeaving{1220, 69};
constexpr Vec2 kSpoonMouth{220, 201}, kSpoonLeaving{1220, 201};
constexpr float kSpoonSyrupScale = 1.1f;

// In the panel.
constexpr Vec2 kSyrupIcon{137, 335}, kJuiceIcon{137, 185};
constexpr Vec2 kSyrupTick{185, 310}, kJuiceTick{185, 140};
constexpr float kTickScale = 0.5f;
// The opacity is also a lock: a tap on an icon counts only at exactly kIconBright, so a dimmed
// icon cannot be chosen. Any other value in between would lock it as well.
constexpr uint8_t kIconDimmed = 200, kIconBright = 255;

// Hints: the hand rocks beside the drink that waits.
constexpr Vec2 kSpoonHintP[2] = {{755, 70}, {815, 70}};
constexpr Vec2 kGlassHintP[2] = {{470, 125}, {530, 125}};
constexpr double kHintLeg = 0.6;

// Timings.
constexpr double kPopIn = 0.25, kPopSquash = 0.15, kJuicePopWait = 0.5;
constexpr float kPopLow = 0.85f;
constexpr double kNod = 0.65;  // a choice leaves 2 × kNod after the tap
constexpr double kEyeNodLeg = 0.45, kSadFrame = 0.35, kBlinkFrame = 0.35;
constexpr double kToMouth = 0.5, kDrinking = 3.5, kAway = 0.5;
// Drinking starts 0.025 s after the item has arrived. kLipsWait is the sum of kToMouth, kDrinking
// and kAway, 0.5 + 3.5 + 0.5 = 4.5 s, so the mouth stays open until the item is gone; these values
// have to change together.
constexpr double kSip = 0.525, kLipsWait = 4.5, kLipsFrame = 0.5;
// The look up takes 0.65 s and the look back starts 3.3 s after the look up began, so she holds it
// for about 2.65 s.
constexpr double kLook = 0.65, kLookBack = 3.3;
constexpr float kLookTurn = -5, kLipsSquash = 0.7f, kNodSquash = 0.95f;
constexpr double kPulseLeg = 0.35;
constexpr float kPulseLow = 0.85f;

// Per-object progress in the tags.
enum Tag { kUntouched = 1, kUsed = 2 };
// Kept in the tag of the left eye alone, which stands for both eyes in Wait_Call.
enum LookTag { kLooksAtTable = 1, kLooksUp = 2 };

constexpr const char* kFacePicture = "kitchen_playarea_face.png";
constexpr const char* kSad1 = "kitchen_playarea_Sad_1.png";
constexpr const char* kSad2 = "kitchen_playarea_Sad_2.png";
constexpr const char* kOpenMouth = "kitchen_playarea_lip3_1.png";
constexpr const char* kLashes = "kitchen_playarea_eyeslash.png";
constexpr const char* kClosedEyes = "kitchen_playarea_kitchengirl_CLOSEEYE.png";
// The juice's colour by Fruit_Index 1..6; anything else keeps the blueberry.
constexpr const char* kBlueberryJuice = "Juice_part_juice_glass_blueberry.png";
// Entry 0 only fills its slot, so that a fruit number can serve as the index without any
// arithmetic.
constexpr const char* kFruitJuice[7] = {
    nullptr,
    "Juice_part_juice_glass_banana.png",
    "Juice_part_juice_glass_apple.png",
    "Juice_part_juice_glass_strawberry.png",
    "Juice_part_juice_glass_blueberry.png",
    "Juice_part_juice_glass_orange.png",
    "Juice_part_juice_glass_lemon.png",
};

// Show, shrink a little, grow back, for ever; added to whatever the button runs.
void pulse(Sprite* button, float minScale) {
    // The Show brings the next button into view, and one beat then lasts 0.7 s. The targets carry
    // minScale so that the button swells back to its size on this screen and not to 1.
    button->runAction(RepeatForever::create(Sequence::create({
        Show::create(),
        ScaleTo::create(kPulseLeg, kPulseLow * minScale),
        ScaleTo::create(kPulseLeg, minScale),
    })));
}

Sprite* named(Sprite* s, const char* name) {
    s->setName(name);
    return s;
}

}  // namespace

RefPtr<Scene> Baby_Drink_Screen::createScene() {
    return SceneLayer::createSceneWith<Baby_Drink_Screen>("Baby_Drink_Screen");
}

// --- Set-up ---------------------------------------------------------------------

bool Baby_Drink_Screen::init() {
    if (!initScreen()) return false;
    seedPraise();
    addBannerPlaceholder();

    Sprite* background = addSprite(this, "kitchen_playarea_kitchen_bg.png", GetPositionMin(kCentreP));
    background->setScale(scaleX, scaleY);
    nextButton = named(addNextButton(), "nextButton");
    backButton = named(addBackButton(), "backButton");
    Sprite* chair = addSprite(this, "kitchen_playarea_chair.png", GetPositionMin(kChairP));
    chair->setScale(minScale);
    buildGirl();
    buildPanel();
    handHint = named(addSprite(this, "Hand1_1.png", GetPositionMin(kHandParkedP), kHandHintZ), "handHint");
    handHint->setScale(minScale);

    // Has to come after all the building: it changes the icons, the ticks, the spoon, the glass,
    // the hand and the next button.
    SetTable();

    registerBackKey(&SceneManager::OnEyeScreen, true);
    InterfaceJNI::BannerShow_Header();
    return true;
}

// The girl's own picture is invisible; it carries minScale and gives her parts their common space.
// The order of adding matters: the resting hands go in before the glass and the drinking hands
// after it, so that the latter lie over the glass they hold.
void Baby_Drink_Screen::buildGirl() {
    girl = named(addSprite(this, kFacePicture, GetPositionMin(kGirlP)), "girl");
    girl->setScale(minScale);
    girl->setOpacity(0);

    for (int side = 0; side < 2; ++side)
        addSprite(girl, "kitchen_playarea_left_shoulder.png", kShoulder[side])->setFlippedX(side == 1);
    addSprite(girl, "kitchen_playarea_bodypart.png", kBody);
    addSprite(girl, "kitchen_playarea_table.png", kTable);
    buildHead();
    for (int side = 0; side < 2; ++side)
        addSprite(girl, "kitchen_playarea_hand4_shadow.png", kHandShadow[side])->setFlippedX(side == 1);
    for (int side = 0; side < 2; ++side) {
        restingHands[side] = addSprite(girl, "kitchen_playarea_lefthand4.png", kRestingHand[side]);
        restingHands[side]->setFlippedX(side == 1);
        restingHands[side]->setName(side == 0 ? "leftRestingHand" : "rightRestingHand");
    }
    buildJuiceGlass();
    for (int side = 0; side < 2; ++side) {
        Sprite* hand = addSprite(girl, "kitchen_playarea_milk_juice_lefthand.png", kDrinkingHand[side]);
        hand->setFlippedX(side == 1);
        hand->setName(side == 0 ? "leftDrinkingHand" : "rightDrinkingHand");
        hand->setScale(kDrinkingHandScale);
        hand->setAnchorPoint(kDrinkingHandAnchor[side]);
        hand->setRotation(kDrinkingHandTurn[side]);
        // This pair waits hidden. GiveJuice swaps it with the resting hands, and Reset_Hand swaps
        // it back.
        hand->setVisible(false);
        drinkingHands[side] = hand;
    }
    spoon = named(addSprite(girl, "Syrup_part_spoon.png", kSpoon), "spoon");
    spoon->setScale(kSpoonScale);
    spoon->setTag(kUntouched);
    spoon->setVisible(false);
    spoonSyrup = named(addSprite(spoon, "Syrup_part_spoon_liquid.png", kSpoonSyrup), "spoonSyrup");
    spoonSyrup->setScale(kSpoonSyrupScale);
    // Anchored at the top edge, so the syrup draws in towards the top of its picture when
    // GiveSyrup scales it to 0.
    spoonSyrup->setAnchorPoint({0.5f, 1});
}

// The eyes go in after the whites and before the face, so the face picture lies over them while
// they move. The lashes and the lips come last, on top of the face.
void Baby_Drink_Screen::buildHead() {
    head = named(addSprite(girl, kFacePicture, kHead), "head");
    head->setOpacity(0);
    // With the anchor at the bottom middle the neck stays put: the nod lowers the top of the head
    // by 5 percent of its height, and the look up turns it by 5 degrees, both without shifting it
    // on the body.
    head->setAnchorPoint({0.5f, 0});
    addSprite(head, "kitchen_playarea_eyewhitepart.png", kEyeWhite);
    leftEye = named(addSprite(head, "kitchen_playarea_eye.png", kEyeAtRest[0]), "leftEye");
    leftEye->setTag(kLooksAtTable);
    rightEye = named(addSprite(head, "kitchen_playarea_eye.png", kEyeAtRest[1]), "rightEye");
    addSprite(head, kFacePicture, kFace);
    lashes = named(addSprite(head, kLashes, kFace), "lashes");
    // One frame of closed eyes and five of open ones, 0.35 s each, make a blink every 2.1 s.
    lashes->runAction(RepeatForever::create(
        Animate::create({kClosedEyes, kLashes, kLashes, kLashes, kLashes, kLashes}, kBlinkFrame)));
    lips = named(addSprite(head, kSad1, kLips), "lips");
}

void Baby_Drink_Screen::buildJuiceGlass() {
    // The glass's own picture stays invisible; its children make the glass.
    juiceGlass = named(addSprite(girl, "Juice_part_juice_glass_downpart.png", kJuiceGlass), "juiceGlass");
    juiceGlass->setScale(kJuiceGlassScale);
    // Opacity hides only the glass's own picture, while setVisible hides its parts as well. So one
    // setVisible call shows or hides the whole glass, and the unseen picture still gives the box
    // for taps.
    juiceGlass->setOpacity(0);
    juiceGlass->setTag(kUntouched);
    juiceGlass->setVisible(false);
    addSprite(juiceGlass, "Juice_part_juice_glass_InnerPart.png", kGlassInside, kGlassPartZ);
    juice = named(addSprite(juiceGlass, kBlueberryJuice, kJuiceInGlass, kGlassPartZ), "juice");
    juice->setAnchorPoint({0.5f, 0});
    addSprite(juiceGlass, "Juice_part_juice_glass_downpart.png", kGlassFront, kGlassPartZ);
    addSprite(juiceGlass, "Juice_part_juice_glass_uppart.png", kGlassRim, kGlassPartZ);
    addSprite(juiceGlass, "Juice_part_straw.png", kStraw, kGlassPartZ);
}

void Baby_Drink_Screen::buildPanel() {
    panel = named(addSprite(this, "kitchen_playarea_final_panel.png", GetPositionMin(kPanelP)), "panel");
    panel->setScale(minScale);
    syrupIcon = named(addSprite(panel, "kitchen_playarea_icon1.png", kSyrupIcon), "syrupIcon");
    syrupIcon->setTag(kUntouched);
    juiceIcon = named(addSprite(panel, "kitchen_playarea_icon3.png", kJuiceIcon), "juiceIcon");
    juiceIcon->setTag(kUntouched);
    syrupTick = named(addSprite(panel, "kitchen_playarea_Done.png", kSyrupTick), "syrupTick");
    syrupTick->setScale(kTickScale);
    syrupTick->setVisible(false);
    juiceTick = named(addSprite(panel, "kitchen_playarea_Done.png", kJuiceTick), "juiceTick");
    juiceTick->setScale(kTickScale);
    juiceTick->setVisible(false);
}

// What the table shows: the drink just made waits on it, and what has been
// given is ticked and can no longer be chosen.
void Baby_Drink_Screen::SetTable() {
    Settings& settings = director().settings();
    const bool juiceGiven = settings.getInt(keys::JuiceYes) == 1;
    const bool syrupGiven = settings.getInt(keys::SyrupYes) == 1;

    // At most one of these branches runs, so the spoon and the glass are never set out together.
    // When the last drink has already been given none of them runs: with kSyrup and SyrupYes at 1
    // there is no hint and no pop-in, just the tick.
    if (Drink_Index == kNoDrink) {
        kitchenStep = kIcons;
        HandMoveCall();
    } else if (Drink_Index == kSyrup && !syrupGiven) {
        // Dimming locks the icon while the spoon waits, so a tap on it cannot send the player off
        // to make the syrup again.
        syrupIcon->setOpacity(kIconDimmed);
        spoon->setVisible(true);
        kitchenStep = kSpoonWaits;
        HandMoveCall();
    } else if (Drink_Index == kJuice && !juiceGiven) {
        // The range test keeps the index inside the table and away from its null entry. A 2, for
        // example, gives the apple juice.
        if (Fruit_Index >= 1 && Fruit_Index <= 6) juice->setTexture(kFruitJuice[Fruit_Index]);
        juiceGlass->setVisible(true);
        kitchenStep = kGlassWaits;
        HandMoveCall();
    }

    if (juiceGiven) {
        juiceTick->setVisible(true);
        juiceIcon->setOpacity(kIconDimmed);
        juiceGlass->setVisible(false);
    }
    if (syrupGiven) {
        syrupTick->setVisible(true);
        syrupIcon->setOpacity(kIconDimmed);
        spoon->setVisible(false);
    }
    // One drink is enough to go on, so the next button appears even if the other drink has not
    // been given.
    if (juiceGiven || syrupGiven) pulse(nextButton, minScale);
}

// --- The step machine ------------------------------------------------------------

void Baby_Drink_Screen::HandMoveCall() {
    // Unlike a step counter that moves itself on, kitchenStep is only read here; SetTable sets it
    // just before each call.
    switch (kitchenStep) {
    case kIcons:  // the icons pop in, the juice half a second after the syrup
        syrupIcon->stopAllActions();
        // Scale 0 is set at once and not by the sequence, so the icon cannot show at full size
        // before the pop-in begins.
        syrupIcon->setScale(0);
        syrupIcon->runAction(Sequence::create({
            Show::create(),
            ScaleTo::create(kPopIn, 1),
            CallSoundAction("10 - tools selcet.mp3"),
            ScaleTo::create(kPopSquash, kPopLow),
            ScaleTo::create(kPopSquash, 1),
        }));
        juiceIcon->stopAllActions();
        juiceIcon->setScale(0);
        // The syrup's pop-in ends after 0.25 + 0.15 + 0.15 = 0.55 s, the juice's after 1.05 s.
        juiceIcon->runAction(Sequence::create({
            Show::create(),
            DelayTime::create(kJuicePopWait),
            ScaleTo::create(kPopIn, 1),
            ScaleTo::create(kPopSquash, kPopLow),
            ScaleTo::create(kPopSquash, 1),
        }));
        break;
    case kSpoonWaits:
        hint::drag(handHint, GetPositionMin(kSpoonHintP[0]), GetPositionMin(kSpoonHintP[1]), kHintLeg);
        break;
    case kGlassWaits:
        hint::drag(handHint, GetPositionMin(kGlassHintP[0]), GetPositionMin(kGlassHintP[1]), kHintLeg);
        break;
    default:
        break;
    }
}

// Runs when the nod ends. ChooseDrink has set Drink_Index by then; a value other than these two
// opens no screen.
void Baby_Drink_Screen::Load_Tools_Call() {
    if (Drink_Index == kSyrup)
        SceneManager::OnBaby_Drink_Making_Screen_Syrup();
    else if (Drink_Index == kJuice)
        SceneManager::OnBaby_Drink_Making_Screen_Juice();
}

// --- Touches ---------------------------------------------------------------------

void Baby_Drink_Screen::onTouchesBegan(const Touches& touches, Event*) {
    if (!firstTouch(touches, touchPoint)) return;
    // A bounding box is in the space of the sprite's parent. The glass and the spoon belong to the
    // girl and the icons to the panel, so the touch is converted once for each.
    const Vec2 world = convertToWorldSpace(touchPoint);
    const Vec2 inGirl = girl->convertToNodeSpace(world);
    const Vec2 inPanel = panel->convertToNodeSpace(world);

    // A tap on a button goes on to the tests below in the same event.
    TouchOnSprite();

    // The tag refuses a second tap on the same icon during the nod; the opacity refuses a drink
    // that has been given or, for the syrup, stands ready.
    auto choosable = [&](Sprite* icon) {
        return icon->getBoundingBox().containsPoint(inPanel) && icon->getTag() == kUntouched &&
               icon->getOpacity() == kIconBright;
    };
    // Visibility has to be asked for, because a hidden glass or spoon keeps its box and would
    // otherwise still answer a tap at its place.
    auto waiting = [&](Sprite* item) {
        return item->getBoundingBox().containsPoint(inGirl) && item->isVisible() && item->getTag() == kUntouched;
    };
    // The chain lets one touch start at most one of these, and the icons are asked before the
    // table.
    if (choosable(syrupIcon))
        ChooseDrink(syrupIcon, kSyrup);
    else if (choosable(juiceIcon))
        ChooseDrink(juiceIcon, kJuice);
    else if (waiting(juiceGlass))
        GiveJuice();
    else if (waiting(spoon))
        GiveSyrup();
}

void Baby_Drink_Screen::TouchOnSprite() {
    if (isPressed(backButton)) {
        CallSound("MenuOpen.mp3");  // the sounds of the kitchen play on
        SceneManager::OnEyeScreen();
        InterfaceJNI::IntertialCall();
        return;
    }
    if (isPressed(nextButton)) {
        leaveFor(&SceneManager::OnPlaying_Screen, "MenuOpen.mp3", false);
    }
}

// The baby nods at the choice and the making screen opens when the nod ends.
void Baby_Drink_Screen::ChooseDrink(Sprite* icon, int drink) {
    hint::stop(handHint);
    icon->setTag(kUsed);
    // The effects are stopped before the selection sound starts; the other way round it would be
    // cut off with them.
    director().audio().stopAllEffects();
    CallSound("Select_Item.mp3");
    // This global outlives the scene. When the making screen comes back here, SetTable reads it to
    // decide what to set out.
    Drink_Index = drink;

    // The way out rides on the nod: a drink given before it ends stops the
    // head and keeps her at the table.
    head->runAction(Sequence::create({ScaleTo::create(kNod, 1, kNodSquash), ScaleTo::create(kNod, 1),
                                      CallFunc::create([this] { Load_Tools_Call(); })}));
    // Two frames of 0.35 s end after 0.7 s and the eyes below after 0.9 s, so both are done before
    // the nod ends at 1.3 s.
    lips->runAction(Animate::create({kSad2, kSad1}, kSadFrame));
    Sprite* eyes[2] = {leftEye, rightEye};
    // The eyes dip and then settle a little lower than they began: the left one goes from (126,
    // 86) to (118, 78) and ends at (126, 83).
    for (int side = 0; side < 2; ++side)
        eyes[side]->runAction(Sequence::create({MoveTo::create(kEyeNodLeg, kEyeNod[side]),
                                                MoveTo::create(kEyeNodLeg, kEyeDown[side])}));
}

// GiveDrink moves the glass; this adds what only the glass needs, timed from the same tap. The
// level falls from 0.525 s to 4.025 s, and Reset_Hand follows at that moment, just after the glass
// has started to leave at 4 s.
void Baby_Drink_Screen::GiveJuice() {
    GiveDrink({juiceGlass, juiceTick, keys::JuiceYes, kJuiceMouth, kJuiceLeaving, {kSad2, kSad1}});
    juice->runAction(Sequence::create({
        DelayTime::create(kSip),
        Spawn::create({ScaleTo::create(kDrinking, 0), MoveTo::create(kDrinking, kJuiceDrunk)}),
        CallFunc::create([this] { Reset_Hand(); }),
    }));
    // Both loops use the same delay, so one pair of hands appears as the other goes.
    for (Sprite* hand : drinkingHands) hand->runAction(Sequence::create({DelayTime::create(kSip), Show::create()}));
    for (Sprite* hand : restingHands) hand->runAction(Sequence::create({DelayTime::create(kSip), Hide::create()}));
}

// The hands stay at rest for the spoon, so no swap is set up here and Reset_Hand is not needed.
void Baby_Drink_Screen::GiveSyrup() {
    GiveDrink({spoon, syrupTick, keys::SyrupYes, kSpoonMouth, kSpoonLeaving, {kSad1, kSad2}});
    spoonSyrup->runAction(Sequence::create({DelayTime::create(kSip), ScaleTo::create(kDrinking, 0)}));
}

// --- Animations, in the order they play -------------------------------------------

// The item goes to her mouth, stays while she drinks and leaves to the right.
void Baby_Drink_Screen::GiveDrink(const Give& give) {
    give.tick->setVisible(true);
    // Saved when the drinking starts and not when it ends: if the player leaves halfway, the drink
    // still counts as given, and SetTable ticks and locks it on the next visit.
    director().settings().setInt(give.key, 1);

    head->stopAllActions();
    head->setRotation(0);
    // A move left over from a choice would pull the eyes away from the places set below, so it is
    // stopped first.
    leftEye->stopAllActions();
    rightEye->stopAllActions();
    leftEye->setPosition(kEyeDown[0]);
    rightEye->setPosition(kEyeDown[1]);

    // The frames of a choice may still be running on the lips and would replace the open mouth.
    lips->stopAllActions();
    lips->setTexture(kOpenMouth);
    lips->runAction(Sequence::create(
        {DelayTime::create(kLipsWait), Animate::create({give.lipsAfter[0], give.lipsAfter[1]}, kLipsFrame)}));

    // From here on a tap on the item is refused, so it cannot be sent along its path twice.
    give.item->setTag(kUsed);
    hint::stop(handHint);

    // The item takes 0.5 s to her mouth, stays 3.5 s and needs 0.5 s to leave, so Wait_Call runs
    // 4.5 s after the tap.
    give.item->runAction(Sequence::create({
        MoveTo::create(kToMouth, give.mouth),
        DelayTime::create(kDrinking),
        MoveTo::create(kAway, give.leaving),
        Hide::create(),
        CallFunc::create([this] { Wait_Call(); }),
    }));
    // A separate action beside the path, so that the sound can start at 0.525 s without making the
    // path longer.
    give.item->runAction(Sequence::create({DelayTime::create(kSip), CallSoundAction("drink_juice.mp3")}));
}

// Undoes the swap made by GiveJuice. The hands were only hidden and shown, not moved, so they need
// no new positions.
void Baby_Drink_Screen::Reset_Hand() {
    for (Sprite* hand : drinkingHands) hand->setVisible(false);
    for (Sprite* hand : restingHands) hand->setVisible(true);
}

// After a drink she looks up for a while, then back at the table; the next
// button pulses from the first look on.
void Baby_Drink_Screen::Wait_Call() {
    Settings& settings = director().settings();
    if (settings.getInt(keys::JuiceYes) == 1 || settings.getInt(keys::SyrupYes) == 1) pulse(nextButton, minScale);

    // After a drink this method runs twice. The first call finds kLooksAtTable and plans the
    // second one; the second finds kLooksUp, puts the tag back and plans nothing, so the round
    // ends there.
    if (leftEye->getTag() == kLooksAtTable) {
        leftEye->setTag(kLooksUp);
        head->runAction(RotateBy::create(kLook, kLookTurn));
        leftEye->runAction(MoveTo::create(kLook, kEyeUp[0]));
        rightEye->runAction(MoveTo::create(kLook, kEyeUp[1]));
        // The moves start from here on their first step.
        head->setRotation(0);
        leftEye->setPosition(kEyeDown[0]);
        rightEye->setPosition(kEyeDown[1]);
        lips->setTexture(kOpenMouth);
        lips->runAction(Sequence::create({ScaleTo::create(kLook, 1, kLipsSquash), ScaleTo::create(kLook, 1)}));
        // The delay runs on the layer and not on the head, the eyes or the lips, so stopping their
        // actions does not lose the look back.
        runAction(Sequence::create({DelayTime::create(kLookBack), CallFunc::create([this] { Wait_Call(); })}));
    } else if (leftEye->getTag() == kLooksUp) {
        leftEye->setTag(kLooksAtTable);
        // The turn is relative: 5 degrees now cancel the -5 of the look up, so the head ends at 0.
        head->runAction(RotateBy::create(kLook, -kLookTurn));
        leftEye->runAction(MoveTo::create(kLook, kEyeDown[0]));
        rightEye->runAction(MoveTo::create(kLook, kEyeDown[1]));
        lips->setTexture(kSad1);
    }
}
