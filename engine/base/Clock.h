#pragma once
// Local time goes through one clock: the real one uses localtime_r; headless
// runs install a FixedClock (engine/platform/headless).
#include <ctime>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Fills out with broken-down local time; false when the conversion fails.
    virtual bool localTime(std::tm& out) = 0;
};

class RealClock : public Clock {
public:
    bool localTime(std::tm& out) override;
};

Clock& localClock();
void setClock(Clock* c);  // not owned; null restores the real clock

}  // namespace engine
