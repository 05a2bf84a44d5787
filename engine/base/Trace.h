#pragma once
// The headless trace: one event a line, game time with three decimals first.
#include <functional>
#include <string>

namespace engine {

class Trace {
public:
    static Trace& get();
    // Each line (without its newline) goes to the sink. The clock gives the
    // game time in seconds.
    void open(std::function<void(const std::string&)> sink, std::function<double()> clock);
    void close();
    bool enabled() const { return static_cast<bool>(sink_); }
    void event(const std::string& text);
    double now() const { return clock_ ? clock_() : 0.0; }

private:
    std::function<void(const std::string&)> sink_;
    std::function<double()> clock_;
};

inline void trace(const std::string& text) { Trace::get().event(text); }

// C-style escaping of \n, \" and \\ for texts in the trace.
std::string escapeText(const std::string& s);

}  // namespace engine
