/*
 * Turns command-line options into a running game: it sets up SDL, sound, settings and the view
 * factory, launches the application delegate, then loops until an event asks to quit. Each pass
 * handles the waiting events first, then ticks the director by a measured step and presents the
 * view. DesktopInput stands between SDL and the director: it follows one pointer at a time, maps
 * its pixels to layout coordinates and passes on background and foreground. From SDL_Init on, each
 * way out goes through shutDown, whose order matters.
 */
#include "app/DesktopMain.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/AssetFolder.h"
#include "app/Runner.h"
#include "app/Startup.h"
#include "app/TraceFile.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/sdl/Letterbox.h"
#include "engine/platform/sdl/Renderer.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlView.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {

constexpr double kFirstStep = 1.0 / 60.0;
// Mouse and finger share one id, since source_ lets in just one of them at a time.
constexpr int kTouchId = 0;
// A trace line every this many frames shows the loop is alive.
constexpr uint64_t kFrameMark = 60;

const char* phaseName(int phase) {
    switch (TouchPhase(phase)) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

// Code that may ask for a new screen runs in here, so that the switch takes effect after fn has
// returned and not under its feet.
void withCallbackScope(const std::function<void()>& fn) {
    Director::CallbackScope scope;
    fn();
}

}  // namespace

DesktopInput::DesktopInput(std::function<Vec2(Vec2)> toPixels, std::function<Size()> output)
    : toPixels_(std::move(toPixels)), output_(std::move(output)) {}

bool DesktopInput::touch(int phase, Vec2 pixel) {
    Scene* running = director().getRunningScene();
    if (!running) return false;
    Vec2 at;
    // Worked out afresh for each touch, because both the running scene's layout size and the
    // output size can change between two events.
    bool onScreen = outputToLayout(fitLetterbox(layoutSizeOf(running), output_()), pixel, at);
    // Only Began is refused in the bars. A drag that started on the screen and wanders into a bar
    // still gets its Moved and Ended, so the game sees the touch finish.
    if (TouchPhase(phase) == TouchPhase::Began && !onScreen) {
        trace("input touch in the bars");
        return false;
    }
    char line[96];
    std::snprintf(line, sizeof line, "input touch %s %.0f %.0f", phaseName(phase), double(at.x), double(at.y));
    trace(line);
    withCallbackScope([&] { director().events().dispatchTouch(TouchPhase(phase), kTouchId, at); });
    return true;
}

bool DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Minimising can bring both events; the background_ checks in enterBackground and
                // enterForeground make the second one do nothing.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    enterForeground();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A finger is already a touch; its mouse echo is not a second one.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // The first pointer holds the touch until it lifts. A press by another pointer, or one
            // made in the background, is dropped.
            if (source_ != Source::None || background_) break;
            // Claimed whether or not the touch is accepted. A press that began in a bar leaves
            // delivering_ false, so its moves go nowhere and its release just frees the source.
            source_ = Source::Mouse;
            delivering_ = touch(int(TouchPhase::Began), toPixels_(Vec2(float(e.button.x), float(e.button.y))));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse || !delivering_) break;
            touch(int(TouchPhase::Moved), toPixels_(Vec2(float(e.motion.x), float(e.motion.y))));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (source_ != Source::Mouse) break;
            if (delivering_) touch(int(TouchPhase::Ended), toPixels_(Vec2(float(e.button.x), float(e.button.y))));
            source_ = Source::None;
            delivering_ = false;
            break;
        case SDL_FINGERDOWN: {
            if (source_ != Source::None || background_) break;
            source_ = Source::Finger;
            finger_ = e.tfinger.fingerId;
            // SDL gives finger positions as fractions of the window, so they are scaled straight
            // to output pixels without toPixels_: x = 0.25 on a 1280 pixel wide output is 320.
            Size out = output_();
            delivering_ = touch(int(TouchPhase::Began), Vec2(e.tfinger.x * out.width, e.tfinger.y * out.height));
            break;
        }
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A second finger has another id and is ignored, so lifting it cannot end the touch of
            // the first.
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) break;
            bool up = e.type == SDL_FINGERUP;
            Size out = output_();
            if (delivering_)
                touch(int(up ? TouchPhase::Ended : TouchPhase::Moved),
                      Vec2(e.tfinger.x * out.width, e.tfinger.y * out.height));
            if (up) {
                source_ = Source::None;
                delivering_ = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL send repeated key-downs; dropping them gives the game one press
            // and one release.
            if (!isBackKey(e.key.keysym.sym) || e.key.repeat) break;
            bool pressed = e.type == SDL_KEYDOWN;
            trace(pressed ? "input back pressed" : "input back released");
            withCallbackScope([&] { director().events().dispatchKey(pressed, kKeyBack); });
            break;
        }
        default:
            break;
    }
    return true;
}

void DesktopInput::enterBackground() {
    if (background_) return;
    background_ = true;
    trace("input background");
    withCallbackScope([] { director().events().cancelAllTouches(); });
    // With the source forgotten, a release that arrives later finds no touch to end, so the game
    // does not get Ended after its cancel.
    source_ = Source::None;
    delivering_ = false;
    if (Application* app = Application::instance()) withCallbackScope([app] { app->applicationDidEnterBackground(); });
}

void DesktopInput::enterForeground() {
    if (!background_) return;
    background_ = false;
    // Makes the next frameStep ignore the time spent away.
    resumed_ = true;
    trace("input foreground");
    if (Application* app = Application::instance())
        withCallbackScope([app] { app->applicationWillEnterForeground(); });
}

double DesktopInput::frameStep(double measured) {
    // The flag is used up by one call: after ten seconds in the background the first frame steps
    // 1/60 s, and the next one uses its measured time again.
    if (resumed_) {
        resumed_ = false;
        return kFirstStep;
    }
    return measured;
}

namespace {

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "tendro: %s\n"
                 "usage: tendro [--window WxH] [--fullscreen] [--assets DIR] [--settings FILE] [--trace FILE|-]\n"
                 "       tendro --headless ... (see README)\n",
                 why.c_str());
    return 2;
}

// Everything that holds SDL objects goes before SDL itself.
void shutDown(TraceFile& traceFile) {
    // The sound backend and the director's objects go while SDL still runs. The trace stays open
    // through the reset and is closed before the file its sink belongs to. Reached also when
    // SDL_Init failed, so nothing here may count on a finished launch.
    director().audio().setBackend(nullptr);
    director().reset();
    Trace::get().close();
    traceFile.close();
    SDL_Quit();
}

}  // namespace

int runDesktop(int argc, char** argv) {
    WindowOptions window;
    std::string assets, settingsPath = defaultSettingsPath(), tracePath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the option's value and steps i past it, so the loop does not
        // read it as an option. False when the option is the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--window") {
            Size s;
            if (!value(v) || !parseWindowSize(v, s)) return usage("--window takes WxH");
            window.width = int(s.width);
            window.height = int(s.height);
        } else if (a == "--fullscreen") {
            window.fullscreen = true;
        } else if (a == "--assets") {
            if (!value(assets)) return usage("--assets takes a folder");
        } else if (a == "--settings") {
            if (!value(settingsPath)) return usage("--settings takes a file");
        } else if (a == "--trace") {
            if (!value(tracePath)) return usage("--trace takes a file or -");
        } else {
            return usage("unknown option " + a);
        }
    }

    TraceFile traceFile;
    if (!traceFile.open(tracePath)) return usage("cannot write " + tracePath);
    if (auto sink = traceFile.sink()) {
        Trace::get().open(sink, [] { return director().loopTime(); });
    }

    // Set before the video system starts, so that Android hands the back button over as a key
    // event.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("desktop", std::string("no display (") + SDL_GetError() + "); tendro --headless runs without one");
        shutDown(traceFile);
        return 1;
    }

    director().reset();
    setAssetRoot(assets.empty() ? defaultAssetDir() : assets);
    // Pictures decode on worker threads while a screen sets up; its first draw waits for them.
    director().textures().setDecodeAhead(true);
    // The window options are captured by value, because the factory is stored and called later,
    // when the delegate makes its view.
    View::setFactory([window](const std::string& title) -> std::unique_ptr<View> { return SdlView::open(title, window); });
    director().audio().setBackend(SdlAudio::open());
    director().settings().open(settingsPath);

    tendro_start(nullptr);
    Application* app = Application::instance();
    // The attributes must be in place before the launch below, which creates the view.
    if (app) app->initGLContextAttrs();
    bool launched = false;
    withCallbackScope([&] { launched = app && app->applicationDidFinishLaunching(); });
    // The loop needs SdlView's own toPixels, frameSize and present, so a view of another type
    // counts as a failed launch too.
    auto* view = dynamic_cast<SdlView*>(director().getView());
    if (!launched || !view) {
        log("desktop", "launch failed");
        shutDown(traceFile);
        return 1;
    }

    DesktopInput input([view](Vec2 p) { return view->toPixels(p); }, [view] { return view->frameSize(); });
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    uint64_t frames = 0;
    bool running = true;
    while (running) {
        SDL_Event e;
        // Taken before the events are handled. The wait ends after 100 ms at the latest, and one
        // event that it returns is handled before the rest are polled.
        bool idle = input.inBackground() || !director().isAnimating();
        // Nothing to draw in the background: sleep until something happens.
        if (idle && SDL_WaitEventTimeout(&e, 100)) running = input.handle(e);
        while (running && SDL_PollEvent(&e)) running = input.handle(e);
        if (!running) break;

        Uint64 now = SDL_GetPerformanceCounter();
        double measured = double(now - last) / frequency;
        // Moved on even when the frame is skipped below, so idle time does not pile up in the next
        // measurement.
        last = now;
        // Asked again, since the events just handled may have changed the answer.
        if (input.inBackground() || !director().isAnimating()) {
            input.paused();
            continue;
        }
        director().tick(input.frameStep(measured));
        view->present();
        ++frames;
        if (frames == 1) {
            Size s = view->frameSize();
            log("desktop", "first frame drawn at " + std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)));
        }
        // Gives a line at frames 1, 60, 120 and so on.
        if (frames == 1 || frames % kFrameMark == 0) trace("frame " + std::to_string(frames));

        // Keep to the frame rate where the present does not wait for the display.
        double interval = director().animationInterval();
        double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        // At 60 frames a second the interval is 16.67 ms; a frame that took 4 ms sleeps 12 ms, the
        // fraction being cut off. A frame that ran over does not sleep at all.
        if (spent < interval) SDL_Delay(Uint32((interval - spent) * 1000));
    }
    log("desktop", "quit after " + std::to_string(frames) + " frames");
    shutDown(traceFile);
    return 0;
}
