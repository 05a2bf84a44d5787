// Speech through espeak-ng, and resampling through libsamplerate.
//
// espeak-ng runs as its own process for every text: the library keeps state
// from one text to the next (pitch flutter, echo, noise), so in-process speech
// would change with the order the threads take rows in, and it can be neither
// started afresh in one process nor forked from a threaded one safely.
#include <samplerate.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/assetgen/sound/Synth.h"

extern char** environ;

namespace assetgen::sound {
namespace {

std::string ssmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// Runs argv, waits for it; empty on success, else the reason.
std::string run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (int e = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ))
        return args[0] + " did not start: " + std::strerror(e) + (e == ENOENT ? " (is it installed?)" : "");
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return std::string("lost ") + args[0] + ": " + std::strerror(errno);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return args[0] + " failed";
    return {};
}

Samples readWav(const std::string& path, std::string& error) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        error = "cannot read espeak-ng's output: " + std::string(sf_strerror(nullptr));
        return {};
    }
    Samples out(size_t(info.frames) * size_t(std::max(1, info.channels)));
    sf_count_t got = sf_readf_float(f, out.data(), info.frames);
    sf_close(f);
    if (info.channels != 1 || info.samplerate != kRate) {
        error = "espeak-ng spoke " + std::to_string(info.channels) + " channels at " + std::to_string(info.samplerate) +
                " Hz, not mono at " + std::to_string(kRate);
        return {};
    }
    out.resize(size_t(std::max<sf_count_t>(0, got)));
    return out;
}

void trimSilence(Samples& s) {
    const float threshold = 0.004f;
    size_t first = 0, last = s.size();
    while (first < last && std::fabs(s[first]) < threshold) ++first;
    while (last > first && std::fabs(s[last - 1]) < threshold) --last;
    // Keep a few milliseconds either side so the first sound starts from rest.
    size_t pad = samplesFor(0.005);
    first = first > pad ? first - pad : 0;
    last = std::min(s.size(), last + pad);
    s = Samples(s.begin() + long(first), s.begin() + long(last));
}

}  // namespace

Samples speak(const std::string& text, const std::string& voice, int pitch, const std::string& range, int rate,
              std::string& error) {
    std::string scratch = (std::filesystem::temp_directory_path() / "assetgen-say-XXXXXX").string();
    int fd = ::mkstemp(scratch.data());
    if (fd < 0) {
        error = std::string("no scratch file for speech: ") + std::strerror(errno);
        return {};
    }
    ::close(fd);
    std::string ssml = "<speak><prosody range=\"" + range + "\">" + ssmlEscape(text) + "</prosody></speak>";
    error = run({"espeak-ng", "-m", "-v", voice, "-p", std::to_string(pitch), "-s", std::to_string(rate), "-w", scratch,
                 ssml});
    Samples out;
    if (error.empty()) out = readWav(scratch, error);
    ::unlink(scratch.c_str());
    if (!error.empty()) return {};
    trimSilence(out);
    if (out.empty()) error = "espeak-ng said nothing for '" + text + "'";
    return out;
}

Samples speedUp(const Samples& in, double factor, std::string& error) {
    if (factor == 1 || in.empty()) return in;
    Samples out(size_t(double(in.size()) / factor) + 16);
    SRC_DATA d{};
    d.data_in = in.data();
    d.input_frames = long(in.size());
    d.data_out = out.data();
    d.output_frames = long(out.size());
    d.src_ratio = 1 / factor;
    if (int e = src_simple(&d, SRC_SINC_MEDIUM_QUALITY, 1)) {
        error = std::string("resampling failed: ") + src_strerror(e);
        return {};
    }
    out.resize(size_t(d.output_frames_gen));
    return out;
}

}  // namespace assetgen::sound
