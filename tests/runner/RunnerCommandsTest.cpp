// The runner's script commands, against a probe screen that records its input.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "support/Game.h"

using namespace engine;

namespace {

// Writes each touch and key event it receives into heard as a line of text, in order of arrival,
// so a test can compare a whole script's effect with one list.
class Probe : public Layer {
public:
    std::vector<std::string> heard;
    bool init() override {
        Layer::init();
        setName("Probe");
        auto t = TouchAllAtOnceListener::create();
        t->onTouchesBegan = [this](const Touches& x, Event*) { note("began", x); };
        t->onTouchesMoved = [this](const Touches& x, Event*) { note("moved", x); };
        t->onTouchesEnded = [this](const Touches& x, Event*) { note("ended", x); };
        t->onTouchesCancelled = [this](const Touches& x, Event*) { note("cancelled", x); };
        director().events().addListener(t, this);
        auto k = KeyboardListener::create();
        k->onKeyPressed = [this](int c, Event*) { heard.push_back("down " + std::to_string(c)); };
        k->onKeyReleased = [this](int c, Event*) { heard.push_back("up " + std::to_string(c)); };
        director().events().addListener(k, this);
        return true;
    }
    // Only the first touch of an event is recorded, rounded to whole pixels. The time is the
    // loop's, to the millisecond, so one frame of 1/60 s reads "@0.017"; it stands still while the
    // game is in the background, unlike game.now().
    void note(const char* what, const Touches& t) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s %.0f,%.0f @%.3f", what, t[0]->getLocation().x, t[0]->getLocation().y,
                      director().loopTime());
        heard.push_back(buf);
    }
};

// Each test gets a started game whose running scene holds just the probe. The game must start
// first, as replacing the scene needs its director. probe is a plain pointer, to be used only
// while that scene is kept.
struct RunnerCommands : ::testing::Test {
    Game game;
    Probe* probe = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.start());
        auto scene = Scene::create();
        auto p = make<Probe>();
        p->init();
        probe = scene->addChild(p);
        director().replaceScene(scene, 0);  // at once: no fade to wait out
        // If the switch were put off, scripts would act on the launch's own screen, so the test
        // stops here.
        ASSERT_EQ(director().getRunningScene(), scene.get());
    }
};

}  // namespace

TEST_F(RunnerCommands, TapsAndPhasesActAtTheCurrentMoment) {
    // A tap is a touch that begins and ends at the same moment. "key back" sends both the press
    // and the release, and reaches the listener as key code 6.
    game.run("tap 10 20\nwait 0.5\ndown 1 2\nmove 3 4\nup 5 6\nkey back");
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"began 10,20 @0.000", "ended 10,20 @0.000",
                                                      "began 1,2 @0.500", "moved 3,4 @0.500", "ended 5,6 @0.500",
                                                      "down 6", "up 6"}));
}

TEST_F(RunnerCommands, DragMovesOnceAFrameAndUsesItsTime) {
    // The comment and the blank line do nothing. At 60 frames a second 0.05 s is 3 frames, so each
    // move covers a third of the way: 60/3 = 20 across and 30/3 = 10 up.
    game.run("# a comment\n\ndrag 0 0 60 30 0.05");
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"began 0,0 @0.000", "moved 20,10 @0.017",
                                                      "moved 40,20 @0.033", "moved 60,30 @0.050",
                                                      "ended 60,30 @0.050"}));
    EXPECT_NEAR(game.now(), 0.05, 1e-9);
    // A drag of no time takes none: one move, straight to the end.
    probe->heard.clear();
    game.run("drag 0 0 60 30 0");
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"began 0,0 @0.050", "moved 60,30 @0.050",
                                                      "ended 60,30 @0.050"}));
    EXPECT_NEAR(game.now(), 0.05, 1e-9);
}

TEST_F(RunnerCommands, SpriteCommandsFindTheNthSpriteInDrawingOrder) {
    // The sprite added first has the higher z and is drawn last, so it is number 2; b, at z 1, is
    // number 1.
    auto* a = probe->addChild(Sprite::create("Backbutton.png"), 2);
    auto* b = probe->addChild(Sprite::create("Backbutton.png"), 1);
    a->setPosition(100, 100);
    b->setPosition(300, 200);
    b->setVisible(false);  // hidden sprites count too
    game.run("tapsprite Backbutton.png 2\ntapsprite Backbutton.png\ndragsprite Backbutton.png 0 0 0.0167");
    // Two entries for each tap make 0 to 3. The drag of 0.0167 s lasts one frame and adds began,
    // moved and ended as 4 to 6. Without a number, the command takes the first sprite.
    ASSERT_EQ(probe->heard.size(), 7u);
    EXPECT_EQ(probe->heard[0], "began 100,100 @0.000");
    EXPECT_EQ(probe->heard[2], "began 300,200 @0.000");
    EXPECT_EQ(probe->heard[4], "began 300,200 @0.000");
    EXPECT_EQ(probe->heard[6], "ended 0,0 @0.017");
    EXPECT_EQ(game.status("tapsprite Backbutton.png 3"), 2);
    EXPECT_EQ(game.status("tapsprite \"No Such.png\""), 2);
}

TEST_F(RunnerCommands, BackgroundCancelsTheTouchAndStopsTheLoop) {
    game.run("down 5 5\nbackground\nwait 2\nforeground\nwait 0.5");
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"began 5,5 @0.000", "cancelled 5,5 @0.000"}));
    EXPECT_NEAR(game.now(), 2.5, 1e-9);                  // game time goes on
    EXPECT_NEAR(director().loopTime(), 0.5, 1e-9);       // the loop did not run meanwhile
    // cancel needs no position: it ends the touch where it was last, here at 1,1.
    game.run("down 1 1\ncancel");
    EXPECT_EQ(probe->heard.back(), "cancelled 1,1 @0.500");
}

TEST_F(RunnerCommands, TreeAndExpectScene) {
    auto* s = probe->addChild(Sprite::create("Backbutton.png"), 1000);
    s->setPosition(45, 500);
    s->setName("back \"b\"");
    // The launch's events are dropped so that the tree's first line is at index 0.
    game.clearTrace();
    game.run("tree\nexpect-scene Probe");
    auto lines = game.events();
    ASSERT_GE(lines.size(), 4u);
    // Each level down indents by two more spaces: the scene by 2, the layer by 4, the sprite by 6.
    // The sprite's name is printed with its quotes unescaped, and its box is left out of the
    // comparison.
    EXPECT_EQ(lines[0], "tree");
    EXPECT_EQ(lines[1], "  Scene");
    EXPECT_EQ(lines[2], "    Layer Probe box=0,0,1136,640 z=0 tag=0 visible=1 opacity=255");
    EXPECT_EQ(lines[3].rfind("      Sprite name=back \"b\" picture=Backbutton.png box=", 0), 0u) << lines[3];
    EXPECT_NE(lines[3].find(" z=1000 tag=0 visible=1 opacity=255"), std::string::npos);
    EXPECT_EQ(game.status("expect-scene MainMenu"), 1);
}

TEST_F(RunnerCommands, ScriptErrorsNameTheLine) {
    probe->addChild(Sprite::create("Backbutton.png"));  // so that only the count can be wrong
    // At 60 frames a second 3.1e17 s is 1.86e19 frames, above the 1.84e19 that 64 bits can count.
    // 3e7 lies past 16777216, from where a float no longer holds each whole number.
    const char* bad[] = {"wait", "wait -1", "tap 1", "tap x y", "key home", "jump", "drag 1 2 3",
                         "tapsprite \"open", "drag 1 2 3 4 -1", "dragsprite Backbutton.png 1 2 -0.5",
                         "tapsprite Backbutton.png 1.5", "tapsprite Backbutton.png 1e30",
                         // Numbers beyond what the frame count or a float pixel holds exactly.
                         "wait 3.1e17", "wait 1e308", "drag 1 2 3 4 1e300", "dragsprite Backbutton.png 1 2 1e300",
                         "tap 1e300 0", "move 0 -1e9", "drag 0 0 3e7 0", "dragsprite Backbutton.png 1e40 0",
                         "wait inf", "wait nan"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        EXPECT_EQ(game.status(std::string("wait 0\n") + line), 2);
        EXPECT_EQ(game.runner().error().rfind("line 2: ", 0), 0u) << game.runner().error();
    }
}

TEST(RunnerClock, LocalTimeStartsAtTheClockOptionAndGoesOnWithGameTime) {
    RunnerOptions options = Game::defaults();
    // This is 86398, two seconds before midnight.
    options.clockSeconds = 23 * 3600 + 59 * 60 + 58;
    Game game(options);
    ASSERT_TRUE(game.start());
    auto hms = [] {
        std::tm t{};
        EXPECT_TRUE(localClock().localTime(t));
        return std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec);
    };
    EXPECT_EQ(hms(), "23:59:58");
    // 0.95 s is 57 frames, so the second is not full yet and the clock still shows 58. The next
    // 0.05 s adds 3 frames, which makes 60, and it moves on to 59.
    game.run("wait 0.95");
    EXPECT_EQ(hms(), "23:59:58");
    game.run("wait 0.05");
    EXPECT_EQ(hms(), "23:59:59");
    // Through midnight, and on while the loop is stopped in the background.
    game.run("background\nwait 2\nforeground");
    // 23:59:59 and 2 s more is one second past midnight. The text has no leading zeros, as
    // to_string does not pad.
    EXPECT_EQ(hms(), "0:0:1");
}

// The window and clock options: whole numbers in range, nothing else, and a
// number too long for an int is refused rather than wrapped.
TEST(RunnerOptions, WindowAndClockTakeWholeNumbersInRangeOnly) {
    struct Window {
        const char* text;
        bool ok;
        float w = 0, h = 0;
    } windows[] = {
        {"1136x640", true, 1136, 640}, {"800X600", true, 800, 600}, {"16384x1", true, 16384, 1},
        {"16385x640", false}, {"0x640", false}, {"-5x640", false}, {"+5x640", false},
        {"99999999999x640", false}, {"1136x", false}, {"1136x640x2", false}, {"1136", false}, {"", false},
    };
    for (const Window& c : windows) {
        SCOPED_TRACE(c.text);
        // The size starts at a value that no accepted text can give, so a parser that returned
        // true without setting it would fail. After a refusal the size is not checked.
        engine::Size s(-1, -1);
        EXPECT_EQ(parseWindowSize(c.text, s), c.ok);
        if (c.ok) {
            EXPECT_EQ(s, engine::Size(c.w, c.h));
        }
    }
    // 4294967305 is 2 to the power 32 plus 9: wrapped to 32 bits it would pass as hour 9.
    struct Clock {
        const char* text;
        int seconds;  // -1: refused
    } clocks[] = {
        {"09:05:00", 9 * 3600 + 5 * 60}, {"23:59:59", 86399}, {"00:00:00", 0}, {"24:00:00", -1},
        {"12:60:00", -1}, {"12:00", -1}, {"12:00:00:00", -1}, {"4294967305:00:00", -1}, {"1a:00:00", -1},
    };
    for (const Clock& c : clocks) {
        SCOPED_TRACE(c.text);
        int seconds = -7;
        // Midnight is 0 seconds and valid, so acceptance is tested with >= 0 and not with > 0.
        EXPECT_EQ(parseClock(c.text, seconds), c.seconds >= 0);
        if (c.seconds >= 0) {
            EXPECT_EQ(seconds, c.seconds);
        }
    }
}
