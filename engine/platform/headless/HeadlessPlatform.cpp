#include "engine/platform/headless/HeadlessPlatform.h"

#include <cmath>

#include "engine/platform/headless/OffscreenView.h"
#include "engine/runtime/Director.h"

namespace engine {

namespace {

// Something due at T happens in the first frame at or after T, to within this.
constexpr double kDueSlack = 1e-9;

// Whole frames from now until the first one at or after `seconds` from now.
uint64_t framesFor(double seconds) {
    if (seconds <= 0) return 0;
    return uint64_t(std::ceil(seconds * 60.0 - kDueSlack * 60.0));
}

}  // namespace

HeadlessPlatform::~HeadlessPlatform() {
    if (clock_) setClock(nullptr);
}

void HeadlessPlatform::install(Size window, int secondsOfDay) {
    clock_ = std::make_unique<FixedClock>(secondsOfDay, [this] { return gameTime(); });
    setClock(clock_.get());
    Director& d = director();
    d.setFixedStep(kFrame);
    View::setFactory([window](const std::string&) { return std::make_unique<OffscreenView>(window); });
    d.audio().setBackend(nullptr);
}

void HeadlessPlatform::frame() {
    ++frames_;
    if (director().isAnimating()) director().tick(kFrame);
}

void HeadlessPlatform::advance(double seconds) {
    for (uint64_t n = framesFor(seconds); n > 0; --n) frame();
}

}  // namespace engine
