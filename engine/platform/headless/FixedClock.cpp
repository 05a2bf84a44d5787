#include "engine/platform/headless/FixedClock.h"

#include <cmath>

namespace engine {

bool FixedClock::localTime(std::tm& out) {
    double t = gameTime_ ? gameTime_() : 0.0;
    long total = (start_ + long(std::floor(t + 1e-9))) % 86400;
    out = std::tm{};
    out.tm_hour = int(total / 3600);
    out.tm_min = int(total / 60 % 60);
    out.tm_sec = int(total % 60);
    out.tm_mday = 1;
    out.tm_year = 127;  // a fixed day: only the time of day moves
    return true;
}

}  // namespace engine
