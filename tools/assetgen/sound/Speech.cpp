// Speech through libespeak-ng, and resampling through libsamplerate.
#include <espeak-ng/speak_lib.h>
#include <samplerate.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "tools/assetgen/sound/Synth.h"

namespace assetgen::sound {
namespace {

// espeak-ng keeps global state, and what one text leaves in it (echo, filter
// and voice settings) colours the next, so every text is said by a fresh
// engine in a child process; the lock keeps the children one at a time.
std::mutex speechLock;

int speechOut = -1;  // the child's end of the pipe

bool writeAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

int collect(short* wav, int count, espeak_EVENT*) {
    if (wav && count > 0 && !writeAll(speechOut, wav, size_t(count) * sizeof(short))) return 1;
    return 0;
}

enum ChildExit { kSpoke = 0, kNoEngine = 10, kNoVoice = 11, kNoSpeech = 12, kBadRate = 13 };

[[noreturn]] void speakInChild(int fd, const std::string& text, const std::string& voice, int pitch, int range,
                               int rate) {
    speechOut = fd;
    int hz = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (hz <= 0) _exit(kNoEngine);
    if (hz != kRate) _exit(kBadRate);
    espeak_SetSynthCallback(collect);
    if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) _exit(kNoVoice);
    espeak_SetParameter(espeakRATE, rate, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, range, 0);
    espeak_SetParameter(espeakVOLUME, 100, 0);
    espeak_SetParameter(espeakPUNCTUATION, espeakPUNCT_NONE, 0);
    std::srand(1);  // voices with breath draw on rand()
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr) !=
            EE_OK ||
        espeak_Synchronize() != EE_OK)
        _exit(kNoSpeech);
    _exit(kSpoke);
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

Samples speak(const std::string& text, const std::string& voice, int pitch, int range, int rate, std::string& error) {
    std::lock_guard<std::mutex> hold(speechLock);
    int fds[2];
    if (::pipe(fds) != 0) {
        error = std::string("no pipe for espeak-ng: ") + std::strerror(errno);
        return {};
    }
    pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        error = std::string("cannot start espeak-ng: ") + std::strerror(errno);
        return {};
    }
    if (child == 0) {
        ::close(fds[0]);
        speakInChild(fds[1], text, voice, pitch, range, rate);
    }
    ::close(fds[1]);
    std::vector<short> pcm;
    short chunk[4096];
    size_t carry = 0;  // a read may split a sample
    for (;;) {
        ssize_t n = ::read(fds[0], reinterpret_cast<char*>(chunk) + carry, sizeof chunk - carry);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size_t bytes = carry + size_t(n);
        pcm.insert(pcm.end(), chunk, chunk + bytes / sizeof(short));
        carry = bytes % sizeof(short);
        if (carry) std::memmove(chunk, reinterpret_cast<char*>(chunk) + bytes - carry, carry);
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    switch (code) {
    case kSpoke:
        break;
    case kNoEngine:
        error = "espeak-ng did not start (is espeak-ng-data installed?)";
        return {};
    case kNoVoice:
        error = "espeak-ng has no voice '" + voice + "'";
        return {};
    case kBadRate:
        error = "espeak-ng does not speak at " + std::to_string(kRate) + " Hz";
        return {};
    default:
        error = "espeak-ng could not say '" + text + "'";
        return {};
    }
    Samples out(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) out[i] = float(pcm[i]) / 32768.0f;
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
