#pragma once
// The desktop game: a window, the mixer, and the frame loop. The mouse (or
// the first finger) is the touch; Escape, Backspace and the Android back key
// are the back key; losing focus or minimising is going to the background.
#include <functional>

#include "engine/base/Geometry.h"

union SDL_Event;

// `tendro` without --headless. Exit status 0 when the window is closed or the
// process gets SIGTERM; 2 on a bad option; 1 when there is no window.
int runDesktop(int argc, char** argv);

// SDL events into the game's touches, back key and lifecycle.
class DesktopInput {
public:
    // toPixels: SDL's window coordinates (points, y down) to output pixels;
    // output: the output size in pixels.
    DesktopInput(std::function<engine::Vec2(engine::Vec2)> toPixels, std::function<engine::Size()> output);
    // False when the event asks the game to quit.
    bool handle(const SDL_Event& event);
    bool inBackground() const { return background_; }
    // The step for the next frame from the time measured since the last one:
    // 1/60 s for the first frame and the first after a pause.
    double frameStep(double measured);
    // The frame loop skipped a frame (background or animation stopped).
    void paused() { resumed_ = true; }

private:
    enum class Source { None, Mouse, Finger };
    // Began: false when the pixel lies in a bar (the touch reaches no screen).
    bool touch(int phase, engine::Vec2 pixel);
    void enterBackground();
    void enterForeground();

    std::function<engine::Vec2(engine::Vec2)> toPixels_;
    std::function<engine::Size()> output_;
    Source source_ = Source::None;
    long long finger_ = 0;
    bool delivering_ = false;  // the touch in progress began on the screen
    bool background_ = false;
    bool resumed_ = true;
};
