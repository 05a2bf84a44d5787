/*
 * Sends lines to standard error and the trace; logOnce and reportMissing share one set of lines
 * already seen.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <set>

#include "engine/base/Trace.h"

namespace engine {

namespace {
bool toStderr = true;
// Built on first use, so logging works even during static initialisation.
std::set<std::string>& seen() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

void setLogToStderr(bool on) { toStderr = on; }

void log(const std::string& tag, const std::string& text) {
    if (toStderr) std::fprintf(stderr, "[%s] %s\n", tag.c_str(), text.c_str());
    trace("log " + tag + " " + text);
}

void logOnce(const std::string& tag, const std::string& text) {
    // The newline keeps tag and text apart: "a" with "bc" differs from "ab" with "c".
    if (seen().insert(tag + '\n' + text).second) log(tag, text);
}

void reportMissing(const std::string& kind, const std::string& name) {
    std::string line = "missing " + kind + " " + name;
    if (!seen().insert(line).second) return;
    if (toStderr) std::fprintf(stderr, "%s\n", line.c_str());
    trace(line);
}

void clearLogOnce() { seen().clear(); }

}  // namespace engine
