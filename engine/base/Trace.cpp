/*
 * Stamps events with the clock's time and hands them to the sink; without a sink, events are
 * dropped.
 */
#include "engine/base/Trace.h"

#include <cstdio>

namespace engine {

Trace& Trace::get() {
    static Trace t;
    return t;
}

void Trace::open(std::function<void(const std::string&)> sink, std::function<double()> clock) {
    sink_ = std::move(sink);
    clock_ = std::move(clock);
}

void Trace::close() {
    sink_ = nullptr;
    clock_ = nullptr;
}

void Trace::event(const std::string& text) {
    if (!sink_) return;
    char stamp[32];
    // The nudge settles near-ties upward: 0.0625 prints as 0.063, where rounding ties to even
    // would give 0.062.
    std::snprintf(stamp, sizeof stamp, "%.3f ", now() + 1e-9);
    sink_(stamp + text);
}

std::string escapeText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

}  // namespace engine
