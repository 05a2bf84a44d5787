#pragma once
// Where `--trace FILE|-` sends the trace: a file, standard output, or nowhere.
#include <cstdio>
#include <functional>
#include <string>

class TraceFile {
public:
    TraceFile() = default;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    ~TraceFile() { close(); }

    // An empty path traces nowhere; "-" is standard output. False when the
    // file cannot be written.
    bool open(const std::string& path);
    // Writes each line as it comes, so a reader sees the game as it goes;
    // empty when there is nowhere to trace.
    std::function<void(const std::string&)> sink() const;
    // False when a line could not be written (a full disk, a closed pipe).
    bool close();

private:
    std::FILE* out_ = nullptr;
};
