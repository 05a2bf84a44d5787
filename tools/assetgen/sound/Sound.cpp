// A sound row as a file: its layers mixed, folded into a loop if it is one,
// levelled to one loudness for every file, written as 16-bit mono WAV data
// (the mixer reads files by content, so the ".mp3" names load as they are).
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/assetgen/Generate.h"
#include "tools/assetgen/sound/Measure.h"
#include "tools/assetgen/sound/Sound.h"
#include "tools/assetgen/sound/Synth.h"

namespace assetgen {
namespace sound {
namespace {

uint64_t nameHash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string where(size_t layer, const std::string& why) { return "layer " + std::to_string(layer + 1) + ": " + why; }

}  // namespace

bool renderRow(const Row& row, Samples& out, std::string& error) {
    const size_t length = samplesFor(row.seconds);
    const bool loop = isLoop(row.layers);
    std::vector<double> mix(length, 0.0);
    for (size_t li = 0; li < row.layers.size(); ++li) {
        const Layer& layer = row.layers[li];
        if (layer.voice == "loop") continue;
        Params p(layer);
        double at = p.num("at", 0), gain = p.num("gain", 1), every = p.num("every", 0);
        double step = p.num("step", 0), fall = p.num("fall", 0), spread = p.num("spread", 0), vary = p.num("vary", 0);
        int reps = int(p.num("rep", 1));
        uint64_t seed = nameHash(row.name) ^ (uint64_t(p.num("seed", 0)) * 7919 + li * 104729);
        if (reps < 1 || reps > 1000) p.fail("rep must be from 1 to 1000");
        if (!p.error().empty()) {
            error = where(li, p.error());
            return false;
        }
        Random jitter(seed);
        // Repeats of an unvaried layer are alike: render once.
        Samples cached;
        for (int k = 0; k < reps; ++k) {
            double start = at + k * every + (spread ? spread * jitter.signedUnit() : 0);
            double semis = step * k + (vary ? vary * jitter.signedUnit() : 0);
            Context cx{std::pow(2.0, semis / 12), seed + uint64_t(k) * 31};
            bool alike = !semis && layer.voice != "noise" && !cached.empty();
            Samples s = alike ? cached : renderVoice(layer.voice, p, cx);
            if (!p.error().empty()) {
                error = where(li, p.error());
                return false;
            }
            if (!semis) cached = s;
            double g = gain * std::pow(10.0, -fall * k / 20);
            long first = std::lround(std::max(0.0, start) * kRate);
            if (layer.voice == "say" && !loop && size_t(first) + s.size() > length) {
                char m[160];
                std::snprintf(m, sizeof m, "the speech ends at %.2f s, after the row's %.2f s (faster rate, or a longer row)",
                              double(size_t(first) + s.size()) / kRate, row.seconds);
                error = where(li, m);
                return false;
            }
            for (size_t i = 0; i < s.size(); ++i) {
                size_t at = size_t(first) + i;
                if (loop) mix[at % length] += g * s[i];
                else if (at < length) mix[at] += g * s[i];
            }
        }
    }
    if (!loop) {
        // Start and end from rest, whatever a layer left there.
        size_t in = std::min(length / 2, samplesFor(0.002)), outFade = std::min(length / 2, samplesFor(0.01));
        for (size_t i = 0; i < in; ++i) mix[i] *= double(i) / double(in);
        for (size_t i = 0; i < outFade; ++i) mix[length - 1 - i] *= double(i) / double(outFade);
    }
    out.assign(mix.begin(), mix.end());
    return true;
}

namespace {

// Holds peaks at the ceiling by turning the gain down around them (a little
// ahead, easing back over 30 ms), never by more than kMaxSquashDb.
void limit(Samples& s) {
    const size_t ahead = samplesFor(0.0015);
    const double floor = std::pow(10.0, -kMaxSquashDb / 20), ease = 1 - std::exp(-1.0 / (0.03 * kRate));
    std::vector<double> need(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        need[i] = std::clamp(kCeiling / std::max(1e-9, double(std::fabs(s[i]))), floor, 1.0);
    std::vector<double> lowest(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        size_t from = i > ahead ? i - ahead : 0, to = std::min(s.size() - 1, i + ahead);
        lowest[i] = *std::min_element(need.begin() + long(from), need.begin() + long(to) + 1);
    }
    double gain = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        // The mean over half the window stays under every need it covers.
        size_t from = i > ahead / 2 ? i - ahead / 2 : 0, to = std::min(s.size() - 1, i + ahead / 2);
        double mean = 0;
        for (size_t j = from; j <= to; ++j) mean += lowest[j];
        mean /= double(to - from + 1);
        gain = std::min(mean, gain + (1 - gain) * ease);
        s[i] = float(s[i] * gain);
    }
}

void scale(Samples& s, double gain) {
    for (float& v : s) v = float(v * gain);
}

}  // namespace

void level(Samples& s) {
    auto toTarget = [&] {
        double now = loudness(s, kRate);
        if (now > -70) scale(s, std::pow(10.0, (kLoudness - now) / 20));
    };
    toTarget();
    if (peak(s) <= kCeiling) return;
    // Once only, so no peak is held down by more than kMaxSquashDb in all.
    limit(s);
    toTarget();
    if (double top = peak(s); top > kCeiling) scale(s, kCeiling / top);
}

}  // namespace sound

std::string writeSound(const Row& row, const std::string& path) {
    sound::Samples s;
    std::string error;
    if (!sound::renderRow(row, s, error)) return error;
    sound::level(s);
    std::vector<short> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i) pcm[i] = short(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767));
    SF_INFO info{};
    info.samplerate = sound::kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return "cannot write " + path + ": " + sf_strerror(nullptr);
    sf_count_t wrote = sf_write_short(f, pcm.data(), sf_count_t(pcm.size()));
    int closed = sf_close(f);
    if (wrote != sf_count_t(pcm.size()) || closed != 0) return "cannot write " + path;
    return {};
}

}  // namespace assetgen
