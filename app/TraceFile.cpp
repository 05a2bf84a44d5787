/*
 * Opens, writes and closes one stdio stream; a sink copies the raw pointer, so a file's sink must
 * not be called after close().
 */
#include "app/TraceFile.h"

bool TraceFile::open(const std::string& path) {
    close();
    if (path.empty()) return true;
    out_ = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    return out_ != nullptr;
}

std::function<void(const std::string&)> TraceFile::sink() const {
    if (!out_) return nullptr;
    std::FILE* out = out_;
    return [out](const std::string& line) {
        std::fprintf(out, "%s\n", line.c_str());
        std::fflush(out);
    };
}

bool TraceFile::close() {
    if (!out_) return true;
    bool ok = !std::ferror(out_);
    // The close or flush stands left of &&, so it runs even after an earlier write error.
    if (out_ != stdout) ok = std::fclose(out_) == 0 && ok;
    else ok = std::fflush(out_) == 0 && ok;
    out_ = nullptr;
    return ok;
}
