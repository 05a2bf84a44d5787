// The title screen driven headless: its buttons, the back key, the crying
// loop and the star bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"
#include "support/Nodes.h"

using engine::Vec2;

namespace {

// Design points of the stars on the screen now (1136 × 640: P is the identity).
std::vector<Vec2> stars() {
    std::vector<Vec2> out;
    for (engine::Sprite* s : spritesShowing(runningScreen("MainMenu"), "Star_2.png")) out.push_back(s->getPosition());
    std::sort(out.begin(), out.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    return out;
}

const std::vector<Vec2> kBurst1 = {{48, 603}, {176, 476}, {254, 138}, {499, 240}, {505, 525}};
const std::vector<Vec2> kBurst2 = {{584, 120}, {775, 205}, {776, 90}, {916, 472}, {982, 608}};

std::vector<Vec2> both() {
    std::vector<Vec2> all = kBurst1;
    all.insert(all.end(), kBurst2.begin(), kBurst2.end());
    return all;
}

bool shown(Game& game, const char* picture) { return game.sprite(picture)->isVisible(); }

}  // namespace

TEST(TitleScreen, SetUpHidesTheBannerAndRunsTheTitle) {
    Game game;
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.count("host BannerHide"), 1);
    EXPECT_TRUE(game.events("host BannerShow").empty());
    game.run("expect-scene MainMenu");
    EXPECT_TRUE(game.events("missing ").empty()) << game.events("missing ")[0];
}

// The play button grows in from nothing: a tap on its place at once does
// nothing, one after it has grown starts the game; C places it on any window.
TEST(TitleScreen, PlayButtonOnceGrown) {
    for (engine::Size window : {engine::Size(1136, 640), engine::Size(2272, 1080)}) {
        SCOPED_TRACE(window.width);
        Game game(Game::inWindow(window));
        ASSERT_TRUE(game.start());
        const float min = std::min(window.width / 1136, window.height / 640);
        const float k = window.width / 1136 > min ? (window.width / 1136 - min) * 568 : 0;
        const Vec2 play{305 * min + k, 200 * min};

        game.clearTrace();
        game.run(tapAt(play));
        EXPECT_TRUE(game.lines().empty());

        game.advanceTo(0.45);
        game.clearTrace();
        game.run(tapAt(play));
        std::vector<std::string> want = {"effect stopall", "effect play Select_Item.mp3"};
        if (SceneManager::lookup("TakeMom_Screen") == SceneManager::Lookup::Built) {
            auto got = game.plain();
            ASSERT_GE(got.size(), 3u);
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 2), want);
            EXPECT_TRUE(game.has("scene replace TakeMom_Screen fade 0.5"));
            // Input waits for the fade: a second tap does not switch again.
            game.clearTrace();
            game.run(tapAt(play) + "\nwait 0.6\nexpect-scene TakeMom_Screen");
            EXPECT_TRUE(game.timesStarting("effect play Select_Item.mp3").empty());
        } else {
            want.push_back("log scene TakeMom_Screen not built yet");
            EXPECT_EQ(game.plain(), want);
            game.run("expect-scene MainMenu");
        }
    }
}

TEST(TitleScreen, MoreGamesAndRateReachTheHost) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    game.clearTrace();
    game.run(tapAt({75, 570}) + "\n" + tapAt({75, 570}) + "\n" + tapAt({75, 80}));
    EXPECT_EQ(game.plain(), (std::vector<std::string>{
                               "effect stopall", "effect play Select_Item.mp3", "host MoreGame",
                               "effect stopall", "effect play Select_Item.mp3", "host MoreGame",
                               "effect stopall", "effect play Select_Item.mp3", "host RateGame",
                           }));
    // The screen stays, and the loop carries on at its next link.
    game.run("wait 2.5\nexpect-scene MainMenu");
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{3.0}));
}

TEST(TitleScreen, BackKeyOnlyStopsTheEffects) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    game.clearTrace();
    game.run("key back\nexpect-scene MainMenu");
    EXPECT_EQ(game.plain(), (std::vector<std::string>{"effect stopall"}));

    // Other keys, and the back key going down, do nothing.
    game.clearTrace();
    auto& events = engine::director().events();
    events.dispatchKey(true, engine::kKeyBack);
    events.dispatchKey(true, 5);
    events.dispatchKey(false, 5);
    EXPECT_TRUE(game.lines().empty());

    game.run("wait 2");
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{3.0}));
}

// Cry at 0, cough at 3.0 s, cry again at 6.8 s; every sound cuts the last.
TEST(TitleScreen, CryingLoopOverTwoCycles) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(3.0);
    EXPECT_FALSE(shown(game, "Crying_Baby_Body.png"));
    EXPECT_TRUE(shown(game, "Nose_Cleanig_Body.png"));
    game.advanceTo(6.8 - 1.0 / 60);
    EXPECT_FALSE(shown(game, "Crying_Baby_Body.png"));
    game.advanceTo(6.8);
    EXPECT_TRUE(shown(game, "Crying_Baby_Body.png"));
    EXPECT_FALSE(shown(game, "Nose_Cleanig_Body.png"));
    game.advanceTo(14.0);

    EXPECT_EQ(game.timesStarting("effect play Born_baby.mp3"), (std::vector<double>{0.0, 6.8, 13.6}));
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{3.0, 9.8}));
    std::vector<std::string> sounds;
    for (const std::string& l : game.plain())
        if (l.rfind("effect ", 0) == 0) sounds.push_back(l);
    const std::vector<std::string> cycle = {"effect stopall", "effect play Born_baby.mp3", "effect stopall",
                                            "effect play Baby_Cough.mp3"};
    std::vector<std::string> want;
    for (int i = 0; i < 2; ++i) want.insert(want.end(), cycle.begin(), cycle.end());
    want.insert(want.end(), cycle.begin(), cycle.begin() + 2);
    EXPECT_EQ(sounds, want);
}

TEST(TitleScreen, StarBurstsAlternateEverySecond) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0 - 1.0 / 60);
    EXPECT_TRUE(stars().empty());
    game.advanceTo(1.0);
    EXPECT_EQ(stars(), kBurst1);
    game.advanceTo(2.0 - 1.0 / 60);
    EXPECT_EQ(stars(), kBurst1);
    // The second burst starts while the first one's late stars still grow.
    game.advanceTo(2.0);
    EXPECT_EQ(stars(), both());
    game.advanceTo(2.95);
    EXPECT_EQ(stars(), kBurst2);
    game.advanceTo(3.0);
    EXPECT_EQ(stars(), both());
}

// A new title (as from the fishing game) starts its loop over; the old one's
// timers go with it.
TEST(TitleScreen, ReturningToTheTitleStartsOver) {
    Game game;
    ASSERT_TRUE(game.start());
    game.advanceTo(1.0);
    game.clearTrace();
    SceneManager::OnMainMenu();
    EXPECT_TRUE(game.has("scene replace MainMenu fade 0.5"));
    EXPECT_EQ(game.count("host BannerHide"), 1);
    game.advanceTo(8.0);
    EXPECT_TRUE(game.has("scene destroyed MainMenu"));
    EXPECT_EQ(game.timesStarting("effect play Born_baby.mp3"), (std::vector<double>{1.0, 7.8}));
    EXPECT_EQ(game.timesStarting("effect play Baby_Cough.mp3"), (std::vector<double>{4.0}));
}
