// SDL events through the desktop input: touches in window space (y up), the
// letterbox, the back key and the lifecycle.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DesktopMain.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

using namespace engine;

namespace {

// Writes into the same list as the fixture's listeners, so a test can check the order of lifecycle
// calls and touches together.
struct FakeApp : Application {
    std::vector<std::string>* log;
    explicit FakeApp(std::vector<std::string>* l) : log(l) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { log->push_back("background"); }
    void applicationWillEnterForeground() override { log->push_back("foreground"); }
};

// SDL_Event is a union, so only the member that belongs to the type is filled in. Each motion
// event reports the left button as held, whether or not a press came before it.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y down, unlike the pixel
// positions of the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// Events go in through DesktopInput and come out as text in heard, by way of the director's
// dispatcher and two listeners on a layer. The view stays 200 x 100 while output, the size the
// input is told it draws to, can be changed by a test to bring in scaling or bars.
struct InputTest : ::testing::Test {
    std::vector<std::string> heard;
    Size output{200, 100};
    std::unique_ptr<FakeApp> app;
    std::unique_ptr<DesktopInput> input;

    void SetUp() override {
        setLogToStderr(false);
        director().reset();
        director().setView(std::make_unique<OffscreenView>(Size(200, 100)));
        auto scene = Scene::create();
        auto layer = make<Layer>();
        layer->init();
        scene->addChild(layer);
        auto touches = TouchAllAtOnceListener::create();
        // Builds one callback for each touch phase. Only the first touch of a batch is written
        // down, rounded to whole units, which is enough because these tests expect one touch at a
        // time.
        auto record = [this](const char* what) {
            return [this, what](const Touches& t, Event*) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%s %.0f,%.0f", what, double(t[0]->location.x), double(t[0]->location.y));
                heard.push_back(buf);
            };
        };
        touches->onTouchesBegan = record("began");
        touches->onTouchesMoved = record("moved");
        touches->onTouchesEnded = record("ended");
        touches->onTouchesCancelled = record("cancelled");
        director().events().addListener(touches, layer.get());
        auto keys = KeyboardListener::create();
        keys->onKeyPressed = [this](int code, Event*) { heard.push_back("key down " + std::to_string(code)); };
        keys->onKeyReleased = [this](int code, Event*) { heard.push_back("key up " + std::to_string(code)); };
        director().events().addListener(keys, layer.get());
        director().runWithScene(scene);
        app = std::make_unique<FakeApp>(&heard);
        // Mouse points pass through unchanged. The second function reads output at each call, so
        // assigning to it in the middle of a test takes effect without a new DesktopInput.
        input = std::make_unique<DesktopInput>([](Vec2 p) { return p; }, [this] { return output; });
    }
    void TearDown() override {
        input.reset();
        app.reset();
        director().reset();
        setLogToStderr(true);
    }
    // A true result from handle means the program goes on; each event sent here must give it.
    void send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) EXPECT_TRUE(input->handle(e));
    }
    // Empties the list as it returns it, so each check sees only what happened since the last one.
    std::vector<std::string> take() { return std::exchange(heard, {}); }
    using Lines = std::vector<std::string>;
};

}  // namespace

// With a height of 100, a press at y = 10 is heard at 100 - 10 = 90. The first motion claims a
// held button yet gives nothing, as no press came before it, and the right button neither starts a
// second touch nor disturbs the first.
TEST_F(InputTest, TheLeftButtonIsOneTouchInWindowSpaceWithYUp) {
    send({mouse(SDL_MOUSEMOTION, 5, 5),  // no button held: no touch
          mouse(SDL_MOUSEBUTTONDOWN, 20, 10), mouse(SDL_MOUSEMOTION, 30, 20),
          mouse(SDL_MOUSEBUTTONDOWN, 40, 40, 0, SDL_BUTTON_RIGHT), mouse(SDL_MOUSEBUTTONUP, 30, 20)});
    EXPECT_EQ(take(), (Lines{"began 20,90", "moved 30,80", "ended 30,80"}));
}

// Finger 7 goes down at 0.1 of 200 x 100, which is (20, 10), heard as 20,90. Until it lifts,
// finger 8, the real mouse and the events SDL makes from touches (SDL_TOUCH_MOUSEID) are dropped,
// and lifting finger 8 does not end the touch.
TEST_F(InputTest, OnlyTheFirstFingerTouchesAndItsMouseEchoIsSkipped) {
    send({finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f), mouse(SDL_MOUSEBUTTONDOWN, 20, 10, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 8, 0.6f, 0.6f),
          mouse(SDL_MOUSEBUTTONDOWN, 100, 50),  // the mouse while a finger is down
          finger(SDL_FINGERMOTION, 7, 0.2f, 0.2f), finger(SDL_FINGERUP, 8, 0.6f, 0.6f),
          mouse(SDL_MOUSEBUTTONUP, 20, 10, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 7, 0.2f, 0.2f)});
    EXPECT_EQ(take(), (Lines{"began 20,90", "moved 40,80", "ended 40,80"}));
    // Free again for the mouse.
    send({mouse(SDL_MOUSEBUTTONDOWN, 100, 50), mouse(SDL_MOUSEBUTTONUP, 100, 50)});
    EXPECT_EQ(take(), (Lines{"began 100,50", "ended 100,50"}));
}

TEST_F(InputTest, TouchesComeBackThroughTheLetterboxAndTheBarsReachNoScreen) {
    output = Size(400, 100);  // the screen's 200 x 100 between two 100-pixel bars
    // The press at x = 50 lies in the left bar. Moving on to x = 150, inside the picture, does not
    // turn it into a touch: a touch has to begin inside.
    send({mouse(SDL_MOUSEBUTTONDOWN, 50, 50), mouse(SDL_MOUSEMOTION, 150, 50), mouse(SDL_MOUSEBUTTONUP, 150, 50)});
    EXPECT_EQ(take(), Lines{});
    // The left bar is (400 - 200) / 2 = 100 wide, so x = 150 becomes 50, and y = 20 becomes 100 -
    // 20 = 80.
    send({mouse(SDL_MOUSEBUTTONDOWN, 150, 20), mouse(SDL_MOUSEBUTTONUP, 150, 20)});
    EXPECT_EQ(take(), (Lines{"began 50,80", "ended 50,80"}));

    output = Size(400, 200);  // twice the size: scaled by 2, no bars
    // Halving (200, 50) gives (100, 25), and turning y up gives 100 - 25 = 75.
    send({mouse(SDL_MOUSEBUTTONDOWN, 200, 50), mouse(SDL_MOUSEBUTTONUP, 200, 50)});
    EXPECT_EQ(take(), (Lines{"began 100,75", "ended 100,75"}));
}

TEST_F(InputTest, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        // The second press is an automatic repeat and must not be heard, so holding the key counts
        // as one press.
        send({key(SDL_KEYDOWN, k), key(SDL_KEYDOWN, k, true), key(SDL_KEYUP, k)});
        EXPECT_EQ(take(), (Lines{"key down 6", "key up 6"})) << SDL_GetKeyName(k);
    }
    send({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)});
    EXPECT_EQ(take(), Lines{});
}

TEST_F(InputTest, LosingFocusOrMinimisingCancelsTheTouchAndGoesToTheBackground) {
    EXPECT_DOUBLE_EQ(input->frameStep(0.5), 1.0 / 60);  // the first frame
    EXPECT_DOUBLE_EQ(input->frameStep(0.02), 0.02);
    // Focus loss and minimising often come as a pair, but only the first sends the game to the
    // background. The touch is cancelled before that call, and the later release and new press are
    // dropped.
    send({mouse(SDL_MOUSEBUTTONDOWN, 20, 10), window(SDL_WINDOWEVENT_FOCUS_LOST),
          window(SDL_WINDOWEVENT_MINIMIZED), mouse(SDL_MOUSEBUTTONUP, 20, 10), mouse(SDL_MOUSEBUTTONDOWN, 20, 10)});
    EXPECT_TRUE(input->inBackground());
    EXPECT_EQ(take(), (Lines{"began 20,90", "cancelled 20,90", "background"}));

    // The two events of coming back likewise give a single foreground call.
    send({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(input->inBackground());
    EXPECT_EQ(take(), Lines{"foreground"});
    // No jump after coming back.
    EXPECT_DOUBLE_EQ(input->frameStep(3.0), 1.0 / 60);
    // Only the first step after the return is replaced by 1/60; later ones pass through as
    // measured.
    EXPECT_DOUBLE_EQ(input->frameStep(0.02), 0.02);

    // The press from the background is not a touch: its release is ignored.
    send({mouse(SDL_MOUSEBUTTONUP, 20, 10)});
    EXPECT_EQ(take(), Lines{});
}

TEST_F(InputTest, AQuitEventEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(input->handle(quit));
}
