// The launch: start-up settings, globals, music, the first screen, and the
// start-up entry's delegate holder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "app/Startup.h"
#include "engine/runtime/Application.h"
#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"
#include "support/Game.h"

using engine::director;

namespace {

// The stream is a temporary, so the file is flushed and closed by the end of that statement; the
// caller can hand the returned path straight to a Game. An existing file of that name is
// overwritten.
std::string writeSettings(const std::string& name, const std::string& body) {
    std::string path = testing::TempDir() + name;
    std::ofstream(path) << "<settings>" << body << "</settings>";
    return path;
}

// A file that cannot be opened gives an empty string, so a later find() returns npos and the
// caller's check fails there.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Launch, WritesSettingsMusicAndRunsTheTitle) {
    Game game;
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.lines().front().text, "log main tendro_start");
    // The whole vector is compared, so an extra write, a missing one or a changed order fails. The
    // flush has to stand directly after SoundOn, ahead of the other five keys.
    EXPECT_EQ(game.events("settings "), (std::vector<std::string>{
                                            "settings set SoundOn true",
                                            "settings flush",
                                            "settings set Total_Coin 0",
                                            "settings set Level_Index 1",
                                            "settings set JuiceYes 0",
                                            "settings set MilkYes 0",
                                            "settings set SyrupYes 0",
                                        }));
    EXPECT_EQ(game.events("music "),
              (std::vector<std::string>{"music play MainSound.mp3 loop", "music volume 0.3"}));
    EXPECT_TRUE(game.has("scene run MainMenu"));
    EXPECT_EQ(game.count("settings flush"), 1);

    EXPECT_FALSE(director().displayStats());
    EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60);
    EXPECT_EQ(Temprature_Indesx, 1);
    EXPECT_EQ(Drink_Index, 0);
    EXPECT_EQ(deviceCheck, 0);
    EXPECT_EQ(Mosckito_Index, 0);
    EXPECT_EQ(Fruit_Index, 0);
    EXPECT_EQ(Fish_Catch_Index_FirstTime, 0);
}

// The engine's own defaults match, so start from nothing to see the delegate's.
TEST(Launch, AsksForTheContextAttributes) {
    Game game;
    ASSERT_TRUE(game.start());
    // Each value here differs from the one expected below, so a field the delegate forgets to set
    // shows up. That is why samples starts at 4: its expected value is 0, and a zero start would
    // hide a missing write.
    engine::Application::setGLContextAttrs({0, 0, 0, 0, 0, 0, 4});
    engine::Application::instance()->initGLContextAttrs();
    const engine::GLContextAttrs a = engine::Application::glContextAttrs();
    EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.samples}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
}

// Coins and level are only mended when not positive; the drink keys always reset.
TEST(Launch, OverStoredSettings) {
    // One launch over a settings file: what is stored, what must be read back, and the exact
    // settings trace in between.
    struct Case {
        const char* name;
        int coins, level;        // stored
        int wantCoins, wantLevel;
        std::vector<std::string> written;
    };
    // "fresh" stores explicit zeros rather than leaving the keys out. In "kept", 7 and 4 are
    // positive, so neither key appears in the trace; in "negative", -3 becomes 0 and -1 becomes 1,
    // the same writes as for zeros.
    const std::vector<Case> cases = {
        {"fresh", 0, 0, 0, 1,
         {"settings set SoundOn true", "settings flush", "settings set Total_Coin 0", "settings set Level_Index 1",
          "settings set JuiceYes 0", "settings set MilkYes 0", "settings set SyrupYes 0"}},
        {"kept", 7, 4, 7, 4,
         {"settings set SoundOn true", "settings flush", "settings set JuiceYes 0", "settings set MilkYes 0",
          "settings set SyrupYes 0"}},
        {"negative", -3, -1, 0, 1,
         {"settings set SoundOn true", "settings flush", "settings set Total_Coin 0", "settings set Level_Index 1",
          "settings set JuiceYes 0", "settings set MilkYes 0", "settings set SyrupYes 0"}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as all three run through the same lines. A failed
        // ASSERT leaves the whole test, so the cases after it do not run.
        SCOPED_TRACE(c.name);
        RunnerOptions o = Game::defaults();
        // SoundOn is stored as false and the drinks as 1, the opposite of what is expected
        // afterwards, so the final values can only come from the launch. The file must exist
        // before the Game is built from these options.
        o.settingsFile = writeSettings(std::string("launch_") + c.name + ".xml",
                                       "<bool key=\"SoundOn\" value=\"false\"/>"
                                       "<int key=\"Total_Coin\" value=\"" + std::to_string(c.coins) + "\"/>"
                                       "<int key=\"Level_Index\" value=\"" + std::to_string(c.level) + "\"/>"
                                       "<int key=\"JuiceYes\" value=\"1\"/><int key=\"MilkYes\" value=\"1\"/>"
                                       "<int key=\"SyrupYes\" value=\"1\"/>");
        Game game(o);
        ASSERT_TRUE(game.start());
        EXPECT_EQ(game.events("settings "), c.written);
        // Read back apart from the trace: for "kept" no write is traced, so 7 and 4 must have come
        // from the file.
        auto& s = director().settings();
        EXPECT_EQ(s.getInt("Total_Coin"), c.wantCoins);
        EXPECT_EQ(s.getInt("Level_Index"), c.wantLevel);
        EXPECT_EQ(s.getInt("JuiceYes"), 0);
        EXPECT_EQ(s.getInt("MilkYes"), 0);
        EXPECT_EQ(s.getInt("SyrupYes"), 0);
        EXPECT_TRUE(s.getBool("SoundOn"));
        // The one flush comes right after "SoundOn": the file has it.
        EXPECT_NE(readFile(o.settingsFile).find("key=\"SoundOn\" value=\"true\""), std::string::npos);
        std::remove(o.settingsFile.c_str());
    }
}

// Only the four globals the launch owns are reset; the juice and fishing ones
// keep what the process had.
TEST(Launch, ResetsItsGlobalsOnly) {
    Game game;
    ASSERT_TRUE(game.start());
    // Each value differs from what a launch leaves behind, so both a reset and the lack of one can
    // be seen. Setting them before start() would not do, as this test is about a second launch in
    // the same process.
    Drink_Index = 3;
    Temprature_Indesx = 2;
    deviceCheck = 7;
    Mosckito_Index = 1;
    Fruit_Index = 4;
    Fish_Catch_Index_FirstTime = 1;
    // Calls the delegate directly on the running game, which repeats the launch without a new
    // Game.
    ASSERT_TRUE(engine::Application::instance()->applicationDidFinishLaunching());
    EXPECT_EQ(Drink_Index, 0);
    EXPECT_EQ(Temprature_Indesx, 1);
    EXPECT_EQ(deviceCheck, 0);
    EXPECT_EQ(Mosckito_Index, 0);
    EXPECT_EQ(Fruit_Index, 4);
    EXPECT_EQ(Fish_Catch_Index_FirstTime, 1);
}

TEST(Launch, BackgroundStopsTheLoopAndLeavesTheMusic) {
    Game game;
    ASSERT_TRUE(game.start());
    // Drops the launch's own music lines, so the empty check below covers only the trip to the
    // background and back.
    game.clearTrace();
    game.run("wait 1\nbackground");
    EXPECT_FALSE(director().isAnimating());
    game.run("wait 2\nforeground");
    EXPECT_TRUE(director().isAnimating());
    // Runs to 6 s, past the cough: 1 s of loop before the pause, 2 s away and 2 s of loop after it
    // make 5.
    game.run("wait 3");
    EXPECT_TRUE(game.events("music ").empty());
    // The cough is due 3 s into the loop; 2 s of them were spent away.
    EXPECT_DOUBLE_EQ(game.timeOf("effect play Baby_Cough.mp3 id=2"), 5.0);
}

TEST(Launch, FailsCleanly) {
    Game game;
    ASSERT_TRUE(game.start());
    auto* app = engine::Application::instance();
    ASSERT_NE(app, nullptr);

    // No view, and none can be made: nothing else is touched.
    director().setView(nullptr);
    // The factory yields an empty pointer and stays in place for the rest of this test, so the
    // second half has to supply its view by hand.
    engine::View::setFactory([](const std::string&) { return std::unique_ptr<engine::View>(); });
    game.clearTrace();
    EXPECT_FALSE(app->applicationDidFinishLaunching());
    // With no prefix given, the whole trace is compared: this single line also shows that no
    // setting, music or scene line was traced.
    EXPECT_EQ(game.events(), (std::vector<std::string>{"log main no view can be made"}));

    // A first screen that cannot be built.
    director().setView(std::make_unique<engine::OffscreenView>(engine::Size(1136, 640)));
    // This is a static that outlives the Game, so the real name is put back right after the
    // launch. The launch is checked with EXPECT, not ASSERT, so that the restoring line runs even
    // when the check fails.
    SceneManager::firstScreen = "NoSuchScreen";
    game.clearTrace();
    EXPECT_FALSE(app->applicationDidFinishLaunching());
    SceneManager::firstScreen = "MainMenu";
    EXPECT_TRUE(game.has("log scene unknown screen NoSuchScreen"));
    EXPECT_FALSE(game.has("scene run NoSuchScreen"));
}

TEST(Startup, SecondCallReplacesTheDelegate) {
    Game game;
    ASSERT_TRUE(game.start());
    engine::Application* first = engine::Application::instance();
    ASSERT_NE(first, nullptr);

    // start() has already logged this entry once, hence the count of 2 below.
    tendro_start(nullptr);
    engine::Application* second = engine::Application::instance();
    ASSERT_NE(second, nullptr);
    // The old pointer is only compared, never followed, because the second call has replaced its
    // object.
    EXPECT_NE(second, first);
    EXPECT_EQ(game.count("log main tendro_start"), 2);

    // The engine still reaches a live delegate.
    game.run("background");
    EXPECT_FALSE(director().isAnimating());
    // Resuming as well as pausing must work through the new delegate; the half second lets the
    // loop run on before the check.
    game.run("foreground\nwait 0.5");
    EXPECT_TRUE(director().isAnimating());
}
