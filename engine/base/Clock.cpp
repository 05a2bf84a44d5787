/*
 * Reads the system's local time and holds the process-wide clock pointer, which starts at
 * realClock and returns there on null.
 */
#include "engine/base/Clock.h"

namespace engine {

bool RealClock::localTime(std::tm& out) {
    std::time_t now = std::time(nullptr);
    return localtime_r(&now, &out) != nullptr;
}

namespace {
RealClock realClock;
Clock* current = &realClock;
}  // namespace

Clock& localClock() { return *current; }
void setClock(Clock* c) { current = c ? c : &realClock; }

}  // namespace engine
