#pragma once
// Every log line goes to standard error and, when tracing, into the trace.
#include <string>

namespace engine {

void log(const std::string& tag, const std::string& text);
// Logs a line the first time this exact tag and text are seen (missing assets).
void logOnce(const std::string& tag, const std::string& text);
// A missing or broken asset: "missing picture NAME" and the like, once per name,
// on standard error and as its own trace line.
void reportMissing(const std::string& kind, const std::string& name);
// Standard error stays quiet when false (the headless runner's tests).
void setLogToStderr(bool on);
// Forgets what was logged once (a fresh run in the same process).
void clearLogOnce();

}  // namespace engine
