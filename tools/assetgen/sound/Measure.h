#pragma once
// Measures of a sound, shared by the generator (to level its files) and the
// tests (to check them): loudness in LUFS after ITU-R BS.1770 (K-weighting,
// 400 ms blocks, absolute and relative gates), peak, and a pitch track (YIN).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen::sound {

namespace detail {

struct KBiquad {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two K-weighting stages designed for any sample rate.
inline std::vector<double> kWeighted(const std::vector<float>& s, int rate) {
    const double pi = std::numbers::pi;
    double A = std::pow(10.0, 3.999843853973347 / 40), w = 2 * pi * 1681.974450955533 / rate;
    double al = std::sin(w) / (2 * 0.7071752369554196), c = std::cos(w), sa = 2 * std::sqrt(A) * al;
    double a0 = (A + 1) - (A - 1) * c + sa;
    KBiquad shelf{A * ((A + 1) + (A - 1) * c + sa) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
                  A * ((A + 1) + (A - 1) * c - sa) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
                  ((A + 1) - (A - 1) * c - sa) / a0};
    w = 2 * pi * 38.13547087602444 / rate;
    al = std::sin(w) / (2 * 0.5003270373238773), c = std::cos(w);
    a0 = 1 + al;
    KBiquad high{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - al) / a0};
    std::vector<double> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[i] = high.run(shelf.run(s[i]));
    return out;
}

}  // namespace detail

// Integrated loudness in LUFS; very quiet or empty sounds give -70.
// Sounds shorter than a block are measured as one block.
inline double loudness(const std::vector<float>& s, int rate) {
    std::vector<double> k = detail::kWeighted(s, rate);
    if (k.empty()) return -70;
    size_t block = std::min(k.size(), size_t(0.4 * rate)), hop = std::max<size_t>(1, block / 4);
    std::vector<double> power;
    for (size_t at = 0; at + block <= k.size(); at += hop) {
        double sum = 0;
        for (size_t i = at; i < at + block; ++i) sum += k[i] * k[i];
        power.push_back(sum / double(block));
    }
    auto lufs = [](double p) { return -0.691 + 10 * std::log10(std::max(p, 1e-12)); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int n = 0;
        for (double p : power)
            if (lufs(p) > gate) sum += p, ++n;
        return n ? sum / n : 0.0;
    };
    double first = gatedMean(-70);
    if (first <= 0) return -70;
    double second = gatedMean(lufs(first) - 10);
    return std::max(-70.0, lufs(second > 0 ? second : first));
}

inline double peak(const std::vector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, double(std::fabs(v)));
    return p;
}

// The fundamental of each frame (YIN), 0 where the frame is quiet or unvoiced.
// Frames of `frame` seconds every `hop` seconds, pitches from lo to hi Hz.
inline std::vector<double> pitchTrack(const std::vector<float>& s, int rate, double lo, double hi,
                                      double frame = 0.04, double hop = 0.01, double threshold = 0.15) {
    std::vector<double> out;
    size_t w = size_t(frame * rate), step = size_t(hop * rate);
    size_t maxLag = size_t(rate / lo), minLag = std::max<size_t>(2, size_t(rate / hi));
    // Frames 30 dB or more below the loudest hold no pitch worth telling.
    std::vector<double> rms;
    for (size_t at = 0; at + w + maxLag + 1 < s.size(); at += step) {
        double energy = 0;
        for (size_t i = 0; i < w; ++i) energy += double(s[at + i]) * s[at + i];
        rms.push_back(std::sqrt(energy / double(w)));
    }
    double level = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
    std::vector<double> d(maxLag + 2);
    for (size_t f = 0, at = 0; f < rms.size(); ++f, at += step) {
        if (rms[f] < level * 0.03) {
            out.push_back(0);
            continue;
        }
        for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
            double sum = 0;
            for (size_t i = 0; i < w; ++i) {
                double diff = double(s[at + i]) - s[at + i + lag];
                sum += diff * diff;
            }
            d[lag] = sum;
        }
        // Cumulative mean normalised difference, then the first dip under the threshold.
        double running = 0, best = 0;
        std::vector<double> cm(maxLag + 2, 1);
        for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
            running += d[lag];
            cm[lag] = running > 0 ? d[lag] * double(lag) / running : 1;
        }
        auto dipFrom = [&](size_t lag) {
            while (lag + 1 <= maxLag && cm[lag + 1] < cm[lag]) ++lag;
            return lag;
        };
        for (size_t lag = minLag; lag <= maxLag; ++lag) {
            if (cm[lag] < threshold) {
                lag = dipFrom(lag);
                // A strong second harmonic dips at half the period: prefer the
                // period itself when it is clearly deeper.
                if (2 * lag + 1 <= maxLag) {
                    size_t twice = dipFrom(2 * lag - 1);
                    if (cm[lag] > 0.05 && twice <= 2 * lag + 2 && cm[twice] < 0.6 * cm[lag]) lag = twice;
                }
                double a = cm[lag - 1], b = cm[lag], c = cm[lag + 1];
                double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
                best = double(rate) / (double(lag) + shift);
                break;
            }
        }
        out.push_back(best);
    }
    return out;
}

}  // namespace assetgen::sound
