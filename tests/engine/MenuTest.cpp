// Menus claim the touches that begin on their items, before the screen's own
// listener and whether or not its listeners are paused, and fire an item's
// callback only on a release inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"

using namespace engine;

namespace {

// Stand-in pictures are 64 × 64.
struct MenuTest : ::testing::Test {
    RefPtr<Scene> scene;
    // Owned by the scene; items are added to it through menus.
    Layer* screen = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        setLogToStderr(false);
        director().reset();
        director().setView(std::make_unique<OffscreenView>(Size(1136, 640)));
        scene = Scene::create();
        screen = scene->addChild(make<Layer>());
        director().runWithScene(scene);
        auto touch = TouchAllAtOnceListener::create();
        touch->onTouchesBegan = [this](const Touches&, Event*) { heard.push_back("screen began"); };
        touch->onTouchesMoved = [this](const Touches&, Event*) { heard.push_back("screen moved"); };
        touch->onTouchesEnded = [this](const Touches&, Event*) { heard.push_back("screen ended"); };
        // This listener gets what no menu has claimed, so a "screen" entry in heard shows that a
        // touch was let through.
        director().events().addListener(touch, screen);
    }
    void TearDown() override {
        director().reset();
        setLogToStderr(true);
    }
    // An item's position is its middle: at (100, 100) it covers 68..132 in both directions. Firing
    // it records its name.
    RefPtr<MenuItem> item(const std::string& name, Vec2 at) {
        auto i = MenuItem::create("normal.png", "pressed.png", [this, name](MenuItem*) { heard.push_back(name); });
        i->setPosition(at);
        return i;
    }
    void tap(Vec2 p) {
        director().events().dispatchTouch(TouchPhase::Began, 1, p);
        director().events().dispatchTouch(TouchPhase::Ended, 1, p);
    }
};

}  // namespace

TEST_F(MenuTest, TouchOnAnItemIsClaimedAndFiresOnReleaseInsideIt) {
    Menu* menu = screen->addChild(Menu::create({item("home", {100, 100}), item("restart", {300, 100})}));
    EXPECT_STREQ(menu->kindName(), "Menu");
    EXPECT_STREQ(menu->getChildren()[0]->kindName(), "MenuItem");

    auto& events = director().events();
    // Inside the item but off its middle. The press alone swaps the pictures and fires nothing
    // yet.
    events.dispatchTouch(TouchPhase::Began, 1, {110, 90});
    auto* home = static_cast<MenuItem*>(menu->getChildren()[0]);
    EXPECT_TRUE(home->isSelected());
    EXPECT_TRUE(home->pressedImage()->isVisible());
    EXPECT_FALSE(home->normalImage()->isVisible());
    events.dispatchTouch(TouchPhase::Moved, 1, {120, 95});
    events.dispatchTouch(TouchPhase::Ended, 1, {120, 95});
    // The single entry also shows that the screen heard no phase of the claimed touch.
    EXPECT_EQ(heard, (std::vector<std::string>{"home"}));
    EXPECT_FALSE(home->isSelected());
    EXPECT_TRUE(home->normalImage()->isVisible());

    // Between the items: the screen hears it.
    heard.clear();
    // The first item ends at 132 and the second begins at 268.
    tap({200, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"screen began", "screen ended"}));
}

TEST_F(MenuTest, ReleaseOffTheItemFiresNothingAndStaysClaimed) {
    Menu* menu = screen->addChild(Menu::create({item("home", {100, 100}), item("restart", {300, 100})}));
    auto* home = static_cast<MenuItem*>(menu->getChildren()[0]);
    auto& events = director().events();
    events.dispatchTouch(TouchPhase::Began, 1, {100, 100});
    // Leaving the item takes its pressed look away, but the menu keeps the touch: the screen hears
    // neither this move nor the release.
    events.dispatchTouch(TouchPhase::Moved, 1, {500, 500});
    EXPECT_FALSE(home->isSelected());
    events.dispatchTouch(TouchPhase::Ended, 1, {500, 500});
    EXPECT_TRUE(heard.empty());

    // Sliding onto another item and releasing there fires that one.
    events.dispatchTouch(TouchPhase::Began, 1, {100, 100});
    // The selection follows the finger within the menu, so the item under the release counts, not
    // the one first pressed.
    events.dispatchTouch(TouchPhase::Moved, 1, {300, 100});
    events.dispatchTouch(TouchPhase::Ended, 1, {300, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"restart"}));

    // A cancelled touch fires nothing.
    heard.clear();
    events.dispatchTouch(TouchPhase::Began, 1, {100, 100});
    events.dispatchTouch(TouchPhase::Cancelled, 1, {100, 100});
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(home->isSelected());
}

TEST_F(MenuTest, KeepsWorkingWhileTheScreensListenersArePaused) {
    screen->addChild(Menu::create({item("home", {100, 100})}));
    screen->pauseListeners();
    tap({100, 100});
    // A tap beside the item goes unclaimed, and the paused screen doesn't hear it either.
    tap({500, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"home"}));
}

TEST_F(MenuTest, HiddenDisabledOrOffItemsAreNotClaimed) {
    // A way to put an item out of reach. The lambdas capture nothing, which lets them convert to a
    // plain function pointer.
    struct Case {
        const char* name;
        void (*spoil)(Node* holder, Menu* menu, MenuItem* item);
    } cases[] = {
        {"hidden menu", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }},
        {"hidden parent", [](Node* h, Menu*, MenuItem*) { h->setVisible(false); }},
        {"hidden item", [](Node*, Menu*, MenuItem* i) { i->setVisible(false); }},
        {"disabled item", [](Node*, Menu*, MenuItem* i) { i->setEnabled(false); }},
        {"disabled menu", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }},
        {"item at scale 0", [](Node* h, Menu*, MenuItem*) { h->setScale(0); }},
    };
    for (const Case& c : cases) {
        heard.clear();
        // A fresh holder for every case, removed at its end, so that an earlier menu can't claim
        // the tap at the same place.
        Node* holder = screen->addChild(Node::create());
        Menu* menu = holder->addChild(Menu::create({item("home", {100, 100})}));
        c.spoil(holder, menu, static_cast<MenuItem*>(menu->getChildren()[0]));
        tap({100, 100});
        // Not claiming means more than not firing: the whole touch has to reach the screen.
        EXPECT_EQ(heard, (std::vector<std::string>{"screen began", "screen ended"})) << c.name;
        holder->removeFromParent();
    }
}

TEST_F(MenuTest, ItemsAreHitInTheMenusOwnSpaceAndTheTopmostMenuWins) {
    // A panel scaled 2 at (400, 300): its item at (0, 0) covers 336..464 × 236..364.
    Node* panel = screen->addChild(Node::create(), 5);
    panel->setPosition(400, 300);
    panel->setScale(2);
    panel->addChild(Menu::create({item("panel", {0, 0})}));
    // Drawn before it, covering 288..352 × 268..332.
    Node* below = screen->addChild(Node::create(), 1);
    below->addChild(Menu::create({item("below", {320, 300})}));
    // (460, 360) lies in the panel's item only. (345, 300) lies in both, and the panel wins by its
    // higher order. (300, 300) lies left of the panel's 336 and hits the one below. (500, 300) is
    // outside both and goes to the screen.
    tap({460, 360});
    tap({345, 300});
    tap({300, 300});
    tap({500, 300});
    EXPECT_EQ(heard, (std::vector<std::string>{"panel", "panel", "below", "screen began", "screen ended"}));
}

TEST_F(MenuTest, CallbackMayRemoveItsOwnMenu) {
    Menu* menu = screen->addChild(Menu::create());
    auto gone = MenuItem::create("normal.png", "normal.png", [this](MenuItem* sender) {
        heard.push_back("gone");
        // The sender's parent is the menu, so this removes the menu that is just handling the
        // release.
        sender->getParent()->removeFromParent();
        // Releases the removed menu while its item's callback is still running, instead of later.
        // The menu and the item must therefore be kept alive by the caller until this returns.
        director().releaseRemoved();
    });
    gone->setPosition({100, 100});
    menu->addItem(gone);
    // From here the menu is the item's only holder, so nothing in the test keeps it alive by
    // accident.
    gone = nullptr;
    tap({100, 100});
    // The second tap finds no menu and falls through to the screen.
    tap({100, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"gone", "screen began", "screen ended"}));
}

TEST_F(MenuTest, ALostReleaseDoesNotLeaveTheMenuHeld) {
    Menu* menu = screen->addChild(Menu::create());
    menu->addItem(item("play", {100, 100}));
    director().events().dispatchTouch(TouchPhase::Began, 1, {100, 100});
    tap({100, 100});  // began again under the same id: the first press is cancelled
    // One entry for two presses: the cancelled one fires nothing, and the menu is free to claim
    // the second.
    EXPECT_EQ(heard, (std::vector<std::string>{"play"}));
}
