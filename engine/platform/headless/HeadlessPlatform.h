#pragma once
// The headless platform: no window, no sound device, and a virtual clock of
// exactly 1/60 s a frame. Game time is the frame count n and t = n/60,
// computed, never summed, so a script gives the same trace on every run and
// every build. In the background frames go on counting (game time and local
// time move) but the director does not update.
#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/platform/headless/FixedClock.h"

namespace engine {

class HeadlessPlatform {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    HeadlessPlatform() = default;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;
    // Puts the real local clock back.
    ~HeadlessPlatform();

    // The director on the fixed step, an offscreen view of this size for
    // every view asked for, null audio, and local time starting at
    // secondsOfDay.
    void install(Size window, int secondsOfDay);

    double gameTime() const { return double(frames_) / 60.0; }
    // One frame of game time.
    void frame();
    // Frame by frame up to the first frame at or after `seconds` from now.
    void advance(double seconds);

private:
    uint64_t frames_ = 0;
    std::unique_ptr<FixedClock> clock_;
};

}  // namespace engine
