#pragma once
// The synthesis voices sounds are built from: mono float samples at kRate,
// each voice a pure function of its parameters (noise is seeded).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/sound/Layers.h"

namespace assetgen::sound {

constexpr int kRate = 22050;
using Samples = std::vector<float>;

inline size_t samplesFor(double seconds) { return seconds <= 0 ? 0 : size_t(seconds * kRate + 0.5); }

// A small deterministic generator (xorshift64*), the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
        if (!s_) s_ = 1;
    }
    uint64_t next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double signedUnit() { return unit() * 2 - 1; }                               // [-1, 1)

private:
    uint64_t s_;
};

// Reads a layer's values, remembering the first bad one.
class Params {
public:
    explicit Params(const Layer& layer) : layer_(layer) {}
    double num(const std::string& key, double fallback) const;
    // "a,b"; a lone "a" gives (a, second).
    void pair(const std::string& key, double& first, double& second) const;
    std::vector<double> list(const std::string& key) const;
    std::string str(const std::string& key, const std::string& fallback) const;
    const std::string& error() const { return error_; }
    void fail(const std::string& why) const {
        if (error_.empty()) error_ = why;
    }

private:
    const Layer& layer_;
    mutable std::string error_;
};

// What a voice gets beside its keys: a pitch factor (from step and vary) and
// a seed for its noise.
struct Context {
    double pitch = 1;
    uint64_t seed = 1;
};

// One voice: its samples from the start of the layer, or empty with p.fail().
Samples renderVoice(const std::string& voice, const Params& p, const Context& cx);

// espeak-ng speech at kRate, leading and trailing silence trimmed; range is
// SSML's (x-low, low, medium, high, x-high or a percentage). Thread-safe.
Samples speak(const std::string& text, const std::string& voice, int pitch, const std::string& range, int rate,
              std::string& error);

// Resamples so the sound plays `factor` times faster and higher.
Samples speedUp(const Samples& in, double factor, std::string& error);

}  // namespace assetgen::sound
