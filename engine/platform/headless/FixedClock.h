#pragma once
// Headless local time: starts at a given time of day and advances with game
// time, on a fixed day, so a run gives the same clock readings every time.
#include <ctime>
#include <functional>

#include "engine/base/Clock.h"

namespace engine {

class FixedClock : public Clock {
public:
    FixedClock(int secondsOfDay, std::function<double()> gameTime)
        : start_(secondsOfDay), gameTime_(std::move(gameTime)) {}
    bool localTime(std::tm& out) override;

private:
    int start_;
    std::function<double()> gameTime_;
};

}  // namespace engine
