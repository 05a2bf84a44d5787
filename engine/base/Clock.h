#pragma once
// Local time goes through one clock: the real one uses localtime_r; a fixed
// clock starts at a given time of day and advances with game time.
#include <ctime>
#include <functional>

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

class FixedClock : public Clock {
public:
    FixedClock(int secondsOfDay, std::function<double()> gameTime)
        : start_(secondsOfDay), gameTime_(std::move(gameTime)) {}
    bool localTime(std::tm& out) override;

private:
    int start_;
    std::function<double()> gameTime_;
};

Clock& localClock();
void setClock(Clock* c);  // not owned; null restores the real clock

}  // namespace engine
