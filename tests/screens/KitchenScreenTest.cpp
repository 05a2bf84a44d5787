// The kitchen driven headless: what the table shows for each combination of
// drinks made and given, choosing a drink (to its making screen), giving the
// drink that waits with the baby's reaction and the keys it stores, the next
// button to the play room, the back moves, and taps that must do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Vec2;

namespace {

constexpr double kFade = 0.5;
constexpr double kChoiceLeaves = 1.3;  // the nod, then the making screen
constexpr double kSip = 0.525, kDrunk = 0.525 + 3.5, kItemGone = 4.5, kLookBack = 4.5 + 3.3;
constexpr double kLook = 0.65;

engine::Node* screen() { return runningScreen("Baby_Drink_Screen"); }
// A named node of the running kitchen, at any depth.
engine::Node* node(const std::string& name) {
    engine::Node* hit = findNamed(screen(), name);
    EXPECT_TRUE(hit) << name;
    return hit;
}
engine::Sprite* sprite(const std::string& name) { return dynamic_cast<engine::Sprite*>(node(name)); }
std::string picture(const std::string& name) { return sprite(name)->getPicture(); }
// The centre of a node's box, in window space, shown or not.
Vec2 centreOf(const std::string& name) { return centre(node(name)); }
std::string tapOn(const std::string& name) { return tapAt(centreOf(name)); }

// What the set-up reads, as the eye, juice and syrup screens leave it.
struct Visit {
    int drink, fruit, juiceGiven, syrupGiven;
};

struct Kitchen {
    Game game;
    explicit Kitchen(RunnerOptions o = Game::startingAt("Baby_Drink_Screen")) : game(std::move(o)) {}

    bool start() { return game.start(); }
    // The launch resets the globals and the keys, so a visit with drinks is a
    // second kitchen built over the first, the way the making screens come
    // back. Returns the moment of its set-up; touches reach it after the fade.
    double visit(const Visit& v) {
        game.advanceTo(game.now() + 1.5);  // the first kitchen's pop-in is over
        Drink_Index = v.drink;
        Fruit_Index = v.fruit;
        engine::director().settings().setInt(keys::JuiceYes, v.juiceGiven);
        engine::director().settings().setInt(keys::SyrupYes, v.syrupGiven);
        game.clearTrace();
        const double at = game.now();
        SceneManager::OnBaby_Drink_Screen();
        game.advanceTo(at + kFade);
        return at;
    }
    int key(const char* k) { return engine::director().settings().getInt(k); }
};

// Effect lines carry their ids.
bool played(const Game& game, const std::string& file) {
    return !game.timesStarting("effect play " + file + " id=").empty();
}

// The switch a choice makes: the making screen when it is built, its log line until then.
bool leftFor(const Game& game, const std::string& screenClass) {
    return game.has("scene replace " + screenClass + " fade 0.5") ||
           game.has("log scene " + screenClass + " not built yet");
}
double leftAt(const Game& game, const std::string& screenClass) {
    double t = game.timeOf("scene replace " + screenClass + " fade 0.5");
    return t >= 0 ? t : game.timeOf("log scene " + screenClass + " not built yet");
}

}  // namespace

// --- Set-up ---------------------------------------------------------------------

TEST(KitchenScreen, FirstVisitPopsTheIconsInAndWaitsForAChoice) {
    Kitchen k;
    ASSERT_TRUE(k.start());
    Game& g = k.game;
    EXPECT_TRUE(g.events("missing ").empty()) << g.events("missing ")[0];
    EXPECT_EQ(g.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
    EXPECT_TRUE(g.has("scene run Baby_Drink_Screen"));

    // Nothing waits on the table, no tick, no next button, no hint.
    for (const char* name : {"spoon", "juiceGlass", "syrupTick", "juiceTick", "nextButton", "leftDrinkingHand"})
        EXPECT_FALSE(node(name)->isVisible()) << name;
    EXPECT_GT(node("handHint")->getPosition().x, 1136);
    EXPECT_EQ(sprite("syrupIcon")->getScale(), 0);
    EXPECT_EQ(sprite("juiceIcon")->getScale(), 0);

    // The syrup grows first with its click, the juice half a second later.
    g.advanceTo(0.25);
    EXPECT_EQ(node("syrupIcon")->getScale(), 1);
    EXPECT_EQ(node("juiceIcon")->getScale(), 0);
    g.advanceTo(0.4);
    EXPECT_FLOAT_EQ(node("syrupIcon")->getScale(), 0.85f);
    g.advanceTo(0.75);
    EXPECT_EQ(node("juiceIcon")->getScale(), 1);
    g.advanceTo(0.9);
    EXPECT_FLOAT_EQ(node("juiceIcon")->getScale(), 0.85f);
    g.advanceTo(1.05);
    EXPECT_EQ(node("syrupIcon")->getScale(), 1);
    EXPECT_EQ(node("juiceIcon")->getScale(), 1);
    expectTimes(g.timesStarting("effect play 10 - tools selcet.mp3"), {0.25});
    EXPECT_EQ(g.timesStarting("effect play").size(), 1u);
    EXPECT_FALSE(node("handHint")->isVisible() && node("handHint")->getPosition().x < 1136);

    // She blinks: closed for one frame of 0.35 s in every six.
    EXPECT_EQ(picture("lashes"), "kitchen_playarea_eyeslash.png");
    const engine::Size lashes = node("lashes")->getContentSize();
    g.advanceTo(2.1 + kFrame);
    EXPECT_EQ(picture("lashes"), "kitchen_playarea_kitchengirl_CLOSEEYE.png");
    EXPECT_EQ(node("lashes")->getContentSize(), lashes);
    g.advanceTo(2.45 + kFrame);
    EXPECT_EQ(picture("lashes"), "kitchen_playarea_eyeslash.png");
}

TEST(KitchenScreen, TheTableShowsWhatWasMadeAndTicksWhatWasGiven) {
    struct Case {
        const char* name;
        Visit visit;
        bool spoon, glass, syrupTick, juiceTick, pulses, popIn;
        int syrupIcon, juiceIcon;
        const char* hintFrom;  // "" for no hint
    };
    const Case cases[] = {
        {"back from the syrup", {1, 0, 0, 0}, true, false, false, false, false, false, 200, 255, "spoon"},
        {"back from the syrup, juice given", {1, 4, 1, 0}, true, false, false, true, true, false, 200, 200, "spoon"},
        {"back from the juice", {3, 2, 0, 0}, false, true, false, false, false, false, 255, 255, "glass"},
        {"back from the juice, syrup given", {3, 6, 0, 1}, false, true, true, false, true, false, 200, 255, "glass"},
        {"from the play room, both given", {3, 5, 1, 1}, false, false, true, true, true, false, 200, 200, ""},
        {"syrup given, last chosen", {1, 0, 0, 1}, false, false, true, false, true, false, 200, 255, ""},
        {"juice given, last chosen", {3, 1, 1, 0}, false, false, false, true, true, false, 255, 200, ""},
        {"nothing chosen yet", {0, 0, 0, 0}, false, false, false, false, false, true, 255, 255, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        ASSERT_TRUE(k.start());
        const double at = k.visit(c.visit);
        Game& g = k.game;
        EXPECT_TRUE(g.has("scene replace Baby_Drink_Screen fade 0.5"));
        EXPECT_EQ(g.events("host "), (std::vector<std::string>{"host BannerShow_Header"}));
        EXPECT_EQ(node("spoon")->isVisible(), c.spoon);
        EXPECT_EQ(node("juiceGlass")->isVisible(), c.glass);
        EXPECT_EQ(node("syrupTick")->isVisible(), c.syrupTick);
        EXPECT_EQ(node("juiceTick")->isVisible(), c.juiceTick);
        EXPECT_EQ(node("syrupIcon")->getOpacity(), c.syrupIcon);
        EXPECT_EQ(node("juiceIcon")->getOpacity(), c.juiceIcon);
        EXPECT_EQ(played(g, "10 - tools selcet.mp3"), c.popIn);
        EXPECT_EQ(node("nextButton")->isVisible(), c.pulses);
        // The hand rocks to the right of the drink that waits, 0.6 s a leg;
        // the next button pulses, 0.35 s a leg.
        engine::Node* hand = node("handHint");
        engine::Node* next = node("nextButton");
        const std::string hint = c.hintFrom;
        const Vec2 from = hint == "spoon" ? Vec2(755, 70) : Vec2(470, 125);
        g.advanceTo(at + 0.6);
        if (!hint.empty()) {
            EXPECT_EQ(hand->getPosition(), from + Vec2(60, 0));
            EXPECT_TRUE(hand->isVisible());
        }
        g.advanceTo(at + 0.7);
        EXPECT_FLOAT_EQ(next->getScale(), 1);
        g.advanceTo(at + 1.05);
        EXPECT_FLOAT_EQ(next->getScale(), c.pulses ? 0.85f : 1);
        g.advanceTo(at + 1.2);
        if (hint.empty())
            EXPECT_GT(hand->getPosition().x, 1136);
        else
            EXPECT_EQ(hand->getPosition(), from);
        EXPECT_TRUE(g.events("missing ").empty());
    }
}

// The glass takes the colour of the fruit made on the juice screen; any other
// value keeps the blueberry. All of them fill the same glass.
TEST(KitchenScreen, TheJuiceHasTheColourOfTheFruit) {
    const char* juice[] = {"Juice_part_juice_glass_blueberry.png", "Juice_part_juice_glass_banana.png",
                           "Juice_part_juice_glass_apple.png",     "Juice_part_juice_glass_strawberry.png",
                           "Juice_part_juice_glass_blueberry.png", "Juice_part_juice_glass_orange.png",
                           "Juice_part_juice_glass_lemon.png",     "Juice_part_juice_glass_blueberry.png"};
    Kitchen k;
    ASSERT_TRUE(k.start());
    engine::Size size;
    for (int fruit = 0; fruit <= 7; ++fruit) {
        SCOPED_TRACE(fruit);
        k.visit({3, fruit, 0, 0});
        EXPECT_EQ(picture("juice"), juice[fruit]);
        if (fruit == 0) size = node("juice")->getContentSize();
        EXPECT_EQ(node("juice")->getContentSize(), size);
    }
    EXPECT_TRUE(k.game.events("missing ").empty());
}

// The hint and the icons follow the window: positions are stretched, the
// figures and buttons scaled by the smaller factor.
TEST(KitchenScreen, LaysOutForAWiderWindow) {
    RunnerOptions o = Game::startingAt("Baby_Drink_Screen");
    o.window = {2272, 1080};
    Kitchen k(o);
    ASSERT_TRUE(k.start());
    const double at = k.visit({1, 0, 0, 0});
    EXPECT_EQ(node("spoon")->getParent()->getScale(), 1.6875f);
    EXPECT_EQ(node("nextButton")->getScale(), 1.6875f);
    k.game.advanceTo(at + 1.2);
    EXPECT_EQ(node("handHint")->getPosition(), Vec2(755 * 2.0f, 70 * 1.6875f));
    k.game.run(tapOn("juiceIcon"));
    EXPECT_EQ(Drink_Index, 3);
}

// --- Choosing a drink ------------------------------------------------------------

TEST(KitchenScreen, ChoosingADrinkNodsAndOpensItsMakingScreen) {
    struct Case {
        const char* icon;
        int drink;
        const char* screen;
    };
    for (const Case& c : {Case{"syrupIcon", 1, "Baby_Drink_Making_Screen_Syrup"},
                          Case{"juiceIcon", 3, "Baby_Drink_Making_Screen_Juice"}}) {
        SCOPED_TRACE(c.icon);
        Kitchen k;
        ASSERT_TRUE(k.start());
        Game& g = k.game;
        g.advanceTo(1.5);
        g.clearTrace();
        g.run(tapOn(c.icon));
        const double tap = g.now();
        EXPECT_EQ(g.plain(), (std::vector<std::string>{"effect stopall", "effect play Select_Item.mp3"}));
        EXPECT_EQ(Drink_Index, c.drink);
        EXPECT_EQ(node(c.icon)->getTag(), 2);

        g.advanceTo(tap + kFrame);
        EXPECT_EQ(picture("lips"), "kitchen_playarea_Sad_2.png");
        g.advanceTo(tap + 0.45);
        EXPECT_EQ(node("leftEye")->getPosition(), Vec2(118, 78));
        EXPECT_EQ(node("rightEye")->getPosition(), Vec2(210, 78));
        g.advanceTo(tap + 0.65);
        EXPECT_FLOAT_EQ(node("head")->getScaleY(), 0.95f);
        EXPECT_EQ(picture("lips"), "kitchen_playarea_Sad_1.png");
        // The same icon again does nothing.
        g.clearTrace();
        g.run(tapOn(c.icon));
        EXPECT_TRUE(g.lines().empty());
        g.advanceTo(tap + 0.9);
        EXPECT_EQ(node("leftEye")->getPosition(), Vec2(126, 83));
        EXPECT_EQ(node("rightEye")->getPosition(), Vec2(218, 83));

        g.advanceTo(tap + kChoiceLeaves - kFrame);
        EXPECT_FALSE(leftFor(g, c.screen));
        g.advanceTo(tap + kChoiceLeaves);
        EXPECT_TRUE(leftFor(g, c.screen));
        EXPECT_NEAR(leftAt(g, c.screen), tap + kChoiceLeaves, 0.0006);
        EXPECT_FALSE(g.has("host IntertialCall"));
    }
}

// A second choice before the nod ends changes the drink the first nod opens;
// a bright icon still chooses while a drink waits, leaving it behind; a
// dimmed one never does.
TEST(KitchenScreen, ChoicesWhileADrinkWaits) {
    {
        Kitchen k;
        ASSERT_TRUE(k.start());
        Game& g = k.game;
        g.advanceTo(1.5);
        g.run(tapOn("syrupIcon"));
        const double first = g.now();
        g.advanceTo(first + 0.5);
        g.run(tapOn("juiceIcon"));
        EXPECT_EQ(Drink_Index, 3);
        g.advanceTo(first + kChoiceLeaves);
        EXPECT_NEAR(leftAt(g, "Baby_Drink_Making_Screen_Juice"), first + kChoiceLeaves, 0.0006);
        EXPECT_FALSE(leftFor(g, "Baby_Drink_Making_Screen_Syrup"));
    }
    {
        Kitchen k;
        ASSERT_TRUE(k.start());
        k.visit({1, 0, 0, 0});  // the spoon waits, the syrup icon is dimmed
        Game& g = k.game;
        g.clearTrace();
        g.run(tapOn("syrupIcon"));
        EXPECT_TRUE(g.lines().empty());
        g.run(tapOn("juiceIcon"));
        const double tap = g.now();
        EXPECT_EQ(Drink_Index, 3);
        EXPECT_FALSE(node("handHint")->isVisible());
        EXPECT_TRUE(node("spoon")->isVisible());
        g.advanceTo(tap + kChoiceLeaves);
        EXPECT_TRUE(leftFor(g, "Baby_Drink_Making_Screen_Juice"));
        EXPECT_EQ(k.key(keys::SyrupYes), 0);
    }
}

// The choice leaves when the head's nod ends; a give started during the nod
// stops the head, so she stays at the table with the drink given, and the
// icon, already taken, does not choose again on this visit.
TEST(KitchenScreen, AGiveDuringTheNodKeepsHerAtTheTable) {
    Kitchen k;
    ASSERT_TRUE(k.start());
    k.visit({3, 2, 0, 0});
    Game& g = k.game;
    g.run(tapOn("syrupIcon"));
    const double choice = g.now();
    g.advanceTo(choice + 0.3);
    g.run(tapOn("juiceGlass"));
    EXPECT_EQ(k.key(keys::JuiceYes), 1);
    g.advanceTo(choice + kChoiceLeaves + 1);
    EXPECT_FALSE(leftFor(g, "Baby_Drink_Making_Screen_Syrup"));
    EXPECT_EQ(Drink_Index, 1);
    g.clearTrace();
    g.run(tapOn("syrupIcon"));
    EXPECT_TRUE(g.lines().empty());
    g.advanceTo(choice + 0.3 + kItemGone + kFrame);
    EXPECT_TRUE(node("nextButton")->isVisible());
    g.run("expect-scene Baby_Drink_Screen");
}

// --- Giving a drink ----------------------------------------------------------------

TEST(KitchenScreen, GivingTheDrinkThatWaits) {
    struct Case {
        const char* name;
        Visit visit;
        const char* item;
        const char* drink;  // what empties while she drinks
        const char* key;
        const char* tick;
        Vec2 mouth, leaving;
        bool hands;                  // she holds the glass
        const char* lipsAfterFrames;  // the lips 5 s after the tap
    };
    const Case cases[] = {
        {"juice", {3, 5, 0, 0}, "juiceGlass", "juice", "JuiceYes", "juiceTick", {175, 75}, {1220, 69}, true,
         "kitchen_playarea_Sad_1.png"},
        {"syrup", {1, 0, 0, 0}, "spoon", "spoonSyrup", "SyrupYes", "syrupTick", {220, 201}, {1220, 201}, false,
         "kitchen_playarea_Sad_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kitchen k;
        ASSERT_TRUE(k.start());
        k.visit(c.visit);
        Game& g = k.game;
        g.advanceTo(g.now() + 0.3);  // the hint is on its way
        g.clearTrace();
        const engine::Size lips = node("lips")->getContentSize();
        g.run(tapOn(c.item));
        const double tap = g.now();
        EXPECT_EQ(node("lips")->getContentSize(), lips);  // the lips' pictures share one size

        EXPECT_EQ(g.plain(), (std::vector<std::string>{"settings set " + std::string(c.key) + " 1"}));
        EXPECT_EQ(k.key(c.key), 1);
        EXPECT_TRUE(node(c.tick)->isVisible());
        EXPECT_EQ(node(c.item)->getTag(), 2);
        EXPECT_FALSE(node("handHint")->isVisible());
        EXPECT_EQ(picture("lips"), "kitchen_playarea_lip3_1.png");
        // Given once: the item takes no second tap.
        g.run(tapOn(c.item));
        EXPECT_EQ(g.count("settings set " + std::string(c.key) + " 1"), 1);

        g.advanceTo(tap + 0.5);
        EXPECT_EQ(node(c.item)->getPosition(), c.mouth);
        g.advanceTo(frameAt(tap + kSip));
        EXPECT_EQ(node("leftDrinkingHand")->isVisible(), c.hands);
        EXPECT_EQ(node("rightDrinkingHand")->isVisible(), c.hands);
        EXPECT_EQ(node("leftRestingHand")->isVisible(), !c.hands);
        g.advanceTo(tap + kDrunk);
        EXPECT_EQ(node(c.drink)->getScaleX(), 0);
        EXPECT_EQ(node(c.drink)->getScaleY(), 0);
        if (c.hands) {
            EXPECT_EQ(node("juice")->getPosition(), Vec2(74, 60));
        }
        EXPECT_FALSE(node("leftDrinkingHand")->isVisible());  // back to rest
        EXPECT_TRUE(node("leftRestingHand")->isVisible());
        EXPECT_TRUE(node(c.item)->isVisible());
        EXPECT_FALSE(node("nextButton")->isVisible());

        // Gone to the right; she looks up and the next button pulses.
        g.advanceTo(tap + kItemGone);
        EXPECT_EQ(node(c.item)->getPosition(), c.leaving);
        EXPECT_FALSE(node(c.item)->isVisible());
        EXPECT_EQ(picture("lips"), "kitchen_playarea_lip3_1.png");
        g.advanceTo(tap + kItemGone + kFrame);
        EXPECT_TRUE(node("nextButton")->isVisible());
        g.advanceTo(tap + kItemGone + kLook);
        EXPECT_FLOAT_EQ(node("head")->getRotation(), -5);
        EXPECT_EQ(node("leftEye")->getPosition(), Vec2(129, 86));
        EXPECT_EQ(node("rightEye")->getPosition(), Vec2(221, 86));
        EXPECT_FLOAT_EQ(node("lips")->getScaleY(), 0.7f);
        g.advanceTo(tap + 5.0);
        EXPECT_EQ(picture("lips"), c.lipsAfterFrames);
        g.advanceTo(tap + kItemGone + 2 * kLook);
        EXPECT_FLOAT_EQ(node("lips")->getScaleY(), 1);

        // 3.3 s later she looks back down, once.
        g.advanceTo(tap + kLookBack);
        EXPECT_EQ(picture("lips"), "kitchen_playarea_Sad_1.png");
        g.advanceTo(tap + kLookBack + kLook);
        EXPECT_NEAR(node("head")->getRotation(), 0, 1e-4);
        EXPECT_EQ(node("leftEye")->getPosition(), Vec2(126, 83));
        EXPECT_EQ(node("rightEye")->getPosition(), Vec2(218, 83));
        g.advanceTo(tap + 20);
        EXPECT_NEAR(node("head")->getRotation(), 0, 1e-4);
        EXPECT_TRUE(node("nextButton")->isVisible());

        expectTimes(g.timesStarting("effect play drink_juice.mp3"), {frameAt(tap + kSip)});
        EXPECT_FALSE(g.has("settings flush"));
        g.run("expect-scene Baby_Drink_Screen");
    }
}

TEST(KitchenScreen, TheNextButtonLeadsToThePlayRoom) {
    Kitchen k;
    ASSERT_TRUE(k.start());
    k.visit({1, 0, 0, 0});
    Game& g = k.game;
    // Hidden, its place takes no tap.
    g.clearTrace();
    g.run(tapOn("nextButton"));
    EXPECT_TRUE(g.lines().empty());

    g.run(tapOn("spoon"));
    g.advanceTo(g.now() + kItemGone + 0.1);
    // The spoon is gone and the syrup icon dimmed: only the next button answers.
    g.clearTrace();
    g.run(tapOn("spoon") + "\n" + tapOn("syrupIcon") + "\n" + tapOn("nextButton"));
    const std::vector<std::string> got = g.plain();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[0], "effect stopall");
    EXPECT_EQ(got[1], "effect play MenuOpen.mp3");
    EXPECT_TRUE(leftFor(g, "Playing_Screen"));
}

// --- Back moves -----------------------------------------------------------------

// The back button keeps the kitchen's sounds playing under its click; the back
// key stops them. Both go to the eye screen and then ask for an interstitial,
// after the eye screen's own requests.
TEST(KitchenScreen, BackButtonAndBackKeyGoToTheEyeScreen) {
    for (const std::string move : {"tap 45 500", "key back"}) {
        SCOPED_TRACE(move);
        Kitchen k;
        ASSERT_TRUE(k.start());
        k.visit({3, 3, 0, 0});
        Game& g = k.game;
        g.run(tapOn("juiceGlass"));
        g.advanceTo(g.now() + 1);  // she drinks, with its sound
        g.clearTrace();
        g.run(move);
        // The eye screen's set-up asks for its banner and interstitial inside
        // the switch; the kitchen's interstitial follows.
        const std::string first = move == "key back" ? "effect stopall" : "effect play MenuOpen.mp3";
        EXPECT_EQ(g.plain(), (std::vector<std::string>{first, "host BannerShow_Header", "host IntertialCall",
                                                       "host IntertialCall", "scene replace EyeScreen fade 0.5"}));
        g.advanceTo(g.now() + kFade);
        g.run("expect-scene EyeScreen");
        EXPECT_EQ(k.key(keys::JuiceYes), 1);
    }
}

// --- Taps that must do nothing ----------------------------------------------------

TEST(KitchenScreen, TapsInTheWrongStateDoNothing) {
    Kitchen k;
    ASSERT_TRUE(k.start());
    Game& g = k.game;
    // Icons still at scale 0, hidden spoon and glass, hidden next button.
    g.run(tapOn("syrupIcon") + "\n" + tapOn("juiceIcon") + "\n" + tapOn("spoon") + "\n" + tapOn("juiceGlass") +
          "\n" + tapOn("nextButton"));
    g.advanceTo(1.5);
    g.run(tapOn("spoon") + "\n" + tapOn("juiceGlass") + "\n" + tapOn("nextButton") + "\ntap 600 600\ntap 1000 100");
    EXPECT_EQ(Drink_Index, 0);
    EXPECT_EQ(g.timesStarting("effect play").size(), 1u);  // the icons' click only
    EXPECT_EQ(g.events("settings set").size(), 6u);        // the launch's
    g.advanceTo(5);
    g.run("expect-scene Baby_Drink_Screen");

    // Both given: nothing on the panel or the table answers.
    k.visit({3, 1, 1, 1});
    g.clearTrace();
    g.run(tapOn("syrupIcon") + "\n" + tapOn("juiceIcon") + "\n" + tapOn("spoon") + "\n" + tapOn("juiceGlass"));
    EXPECT_TRUE(g.lines().empty());
    g.advanceTo(g.now() + 3);
    g.run("expect-scene Baby_Drink_Screen");

    // Other keys, and the back key going down, do nothing.
    g.clearTrace();
    engine::director().events().dispatchKey(true, 6);
    engine::director().events().dispatchKey(false, 5);
    EXPECT_TRUE(g.lines().empty());
}
