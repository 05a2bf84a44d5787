// The voices: tone, chirp, noise, pluck, vocal, say and tune.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/sound/Synth.h"

namespace assetgen::sound {

namespace {

// Turns one layer's text settings into mono samples. renderVoice picks a voice by name; the voice
// reads its keys through Params, checks pitch and length, then fills a buffer, in most voices
// sample by sample from an oscillator or noise source, through filters and a gain curve. A bad
// value does not stop a voice at once: Params keeps the first error and hands back a usable value,
// so the error must be looked at once the samples are back. Tunes reuse the string and tone code
// for some instruments and sum the notes into one buffer. Randomness is drawn from generators
// seeded through Context and local to each call, so no state passes between layers.
constexpr double kPi = std::numbers::pi;
constexpr double kNyquist = kRate / 2.0;

using ::assetgen::detail::parseReal;

}  // namespace

// A missing key gives the fallback silently, while a malformed or non-finite one gives the
// fallback and also records an error. Callers can therefore go on calculating with a finite number
// and leave the error for later.
double Params::num(const std::string& key, double fallback) const {
    auto it = layer_.values.find(key);
    if (it == layer_.values.end()) return fallback;
    double v;
    if (!parseReal(it->second, v) || !std::isfinite(v)) {
        fail(key + "='" + it->second + "' is not a number");
        return fallback;
    }
    return v;
}

// With the key missing or bad, both outputs keep what the caller put in them, so callers must set
// defaults first. For bp with q preset to 1, "880" gives 880 and 1, and "880,4" gives 880 and 4.
void Params::pair(const std::string& key, double& first, double& second) const {
    std::vector<double> v = list(key);
    if (v.empty()) return;
    // Three or more numbers record an error, yet the first two are still taken.
    if (v.size() > 2) fail(key + " takes one or two numbers");
    first = v[0];
    if (v.size() > 1) second = v[1];
}

// An empty result means either that the key is absent or that some part of it was bad; only
// error() tells the two apart. One bad part discards the numbers already read, so a caller never
// sees half a list.
std::vector<double> Params::list(const std::string& key) const {
    std::vector<double> out;
    auto it = layer_.values.find(key);
    if (it == layer_.values.end()) return out;
    const std::string& s = it->second;
    size_t start = 0;
    for (;;) {
        size_t comma = s.find(',', start);
        std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        double v;
        if (!parseReal(part, v) || !std::isfinite(v)) {
            fail(key + "='" + s + "' is not a list of numbers");
            return {};
        }
        out.push_back(v);
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// A key that is present but empty returns the empty text, not the fallback.
std::string Params::str(const std::string& key, const std::string& fallback) const {
    auto it = layer_.values.find(key);
    return it == layer_.values.end() ? fallback : it->second;
}

namespace {

// Attack, decay to sustain or exponential decay, release at the end.
struct Envelope {
    // a, d, r and exp are in seconds and s is a level. The order of the fields matters, because
    // voices give their own defaults by position, as in {0.04, 0, 1, 0.12, 0}.
    double a = 0.005, d = 0, s = 1, r = 0.02, exp = 0;
    static Envelope from(const Params& p, Envelope e) {
        e.a = p.num("a", e.a);
        e.d = p.num("d", e.d);
        e.s = p.num("s", e.s);
        e.r = p.num("r", e.r);
        e.exp = p.num("exp", e.exp);
        return e;
    }
    // Gain at t seconds into a sound of len seconds. A zero a or d is never divided by, since its
    // branch cannot be taken for t from 0 up. With a = 0.005, t = 0.0025 gives 0.5 - 0.5 * cos(pi
    // / 2) = 0.5.
    double at(double t, double len) const {
        double v;
        if (t < a) {
            v = 0.5 - 0.5 * std::cos(kPi * t / a);
        } else if (exp > 0) {
            // exp is the time in seconds to fall to 1/e, about 0.37. When it is above 0, d and s
            // have no effect.
            v = std::exp(-(t - a) / exp);
        } else if (t < a + d) {
            v = 1 - (1 - s) * (t - a) / d;
        } else {
            v = s;
        }
        double left = len - t;
        if (left <= 0) return 0;
        // The release multiplies whatever the earlier stages gave, so it also works in a sound too
        // short to finish its attack.
        if (r > 0 && left < r) v *= 0.5 - 0.5 * std::cos(kPi * left / r);
        return v;
    }
};

// RBJ biquads, recomputed as their frequency moves.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    enum Type { Low, High, Band };
    // Changes only the coefficients. The past samples in x1 to y2 stay, which lets a voice move
    // the frequency in mid-sound without restarting the filter. The clamp keeps hz between 10 and
    // about 10474, below Nyquist, so a sweep may run past either end.
    void set(Type type, double hz, double q) {
        hz = std::clamp(hz, 10.0, kNyquist * 0.95);
        double w = 2 * kPi * hz / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
        double a0 = 1 + al;
        switch (type) {
        case Low:
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
            break;
        case High:
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
            break;
        case Band:
            b0 = al, b1 = 0, b2 = -al;
            break;
        }
        a1 = -2 * c;
        a2 = 1 - al;
        // Dividing by a0 here spares run() a division per sample; run() relies on a0 being 1.
        b0 /= a0, b1 /= a0, b2 /= a0, a1 /= a0, a2 /= a0;
    }
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be moved before the newer one overwrites it.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// Frequency at time t of a glide from f to `to` over len (exponential).
double glide(double f, double to, double t, double len) {
    // A target of 0 or less means no glide, which is how voices read a missing "to". Otherwise
    // equal times give equal ratios: from 400 to 1600 Hz, the halfway point is 800, not 1000.
    if (to <= 0 || to == f || len <= 0) return f;
    return f * std::pow(to / f, std::clamp(t / len, 0.0, 1.0));
}

// Partial weights of a named wave, band-limited to what fits below Nyquist.
std::vector<double> waveHarmonics(const std::string& wave, const std::vector<double>& own, double topHz,
                                  const Params& p) {
    // A layer's own weights are taken as given, without the limit below; toneVoice still skips
    // partials that reach Nyquist.
    if (!own.empty()) return own;
    // Counts the partials that fit under 90% of Nyquist at the highest pitch expected. For 440 Hz
    // that is 9922.5 / 440, so 22. The floor of 20 Hz avoids a division by zero, and at least one
    // partial is always kept.
    int n = std::clamp(int(kNyquist * 0.9 / std::max(topHz, 20.0)), 1, 40);
    std::vector<double> h(size_t(n), 0.0);
    if (wave == "sine") {
        h.assign(1, 1.0);
    } else if (wave == "saw") {
        for (int k = 1; k <= n; ++k) h[size_t(k - 1)] = 1.0 / k;
    } else if (wave == "square") {
        for (int k = 1; k <= n; k += 2) h[size_t(k - 1)] = 1.0 / k;
    } else if (wave == "tri") {
        // Odd partials with alternating signs: 1, -1/9, 1/25 and so on. The even ones stay 0.
        for (int k = 1; k <= n; k += 2) h[size_t(k - 1)] = ((k / 2) % 2 ? -1.0 : 1.0) / (k * k);
    } else {
        p.fail("unknown wave '" + wave + "' (sine, tri, saw or square)");
    }
    return h;
}

// Serves both tone and chirp, which differ only in their defaults: a chirp is shorter, has a
// quicker attack and glides up an octave unless told otherwise.
Samples toneVoice(const Params& p, const Context& cx, bool chirp) {
    double f = p.num("f", 440) * cx.pitch;
    // f already includes the pitch factor, so it is divided out before the whole is multiplied by
    // it again. With f=440 and pitch 1.5, f is 660 and a chirp's default target is 880 * 1.5 =
    // 1320, still one octave up.
    double to = p.num("to", chirp ? f / cx.pitch * 2 : 0) * cx.pitch;
    double len = p.num("len", chirp ? 0.15 : 0.5);
    double vibRate = 0, vibDepth = 0, tremRate = 0, tremDepth = 0;
    p.pair("vib", vibRate, vibDepth);
    p.pair("trem", tremRate, tremDepth);
    Envelope env = Envelope::from(p, chirp ? Envelope{0.003, 0, 1, 0.03, 0} : Envelope{});
    // Written as !(x > 0) so that a NaN is refused too.
    if (!(f > 0) || !(len > 0)) {
        p.fail("f and len must be above 0");
        return {};
    }
    // vibDepth is in semitones, hence the division by 12. The partials are counted for the top of
    // the glide plus the vibrato, so the set need not change during the sound.
    double top = std::max(f, to) * std::pow(2.0, vibDepth / 12);
    std::vector<double> h = waveHarmonics(p.str("wave", "sine"), p.list("harm"), top, p);
    Samples out(samplesFor(len));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        double hz = glide(f, to, t, len);
        if (vibDepth) hz *= std::pow(2.0, vibDepth * std::sin(2 * kPi * vibRate * t) / 12);
        // Adding up the phase keeps the wave continuous while hz moves; working out sin(2 * pi *
        // hz * t) afresh would jump with each change of hz.
        phase += hz / kRate;
        // Dropping whole turns keeps the phase precise, and does not alter the partials because
        // each is a whole multiple of it.
        phase -= std::floor(phase);
        double v = 0;
        for (size_t k = 0; k < h.size(); ++k)
            if (h[k] != 0 && hz * double(k + 1) < kNyquist) v += h[k] * std::sin(2 * kPi * phase * double(k + 1));
        // The gain swings between 1 and 1 - tremDepth, so tremolo only ever makes the sound
        // quieter for depths from 0 to 1.
        if (tremDepth) v *= 1 - tremDepth * (0.5 + 0.5 * std::sin(2 * kPi * tremRate * t));
        out[i] = float(v * env.at(t, len));
    }
    return out;
}

// White, pink (Paul Kellet's filter) or brown noise.
class NoiseSource {
public:
    // An unknown colour records an error but leaves a working source, which then gives white
    // noise.
    NoiseSource(const std::string& colour, uint64_t seed, const Params& p) : rng_(seed), colour_(colour) {
        if (colour != "white" && colour != "pink" && colour != "brown")
            p.fail("unknown colour '" + colour + "' (white, pink or brown)");
    }
    double next() {
        double w = rng_.signedUnit();
        if (colour_ == "pink") {
            b_[0] = 0.99886 * b_[0] + w * 0.0555179;
            b_[1] = 0.99332 * b_[1] + w * 0.0750759;
            b_[2] = 0.96900 * b_[2] + w * 0.1538520;
            b_[3] = 0.86650 * b_[3] + w * 0.3104856;
            b_[4] = 0.55000 * b_[4] + w * 0.5329522;
            b_[5] = -0.7616 * b_[5] - w * 0.0168980;
            double v = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + w * 0.5362;
            // Set after the sum, so this term takes part one sample late, as the filter requires.
            b_[6] = w * 0.115926;
            return v * 0.2;
        }
        if (colour_ == "brown") {
            // A leaky running sum: the division pulls it back towards 0, so it cannot drift away.
            // With w inside [-1, 1) the sum stays within 1 in size.
            brown_ = (brown_ + 0.02 * w) / 1.02;
            return brown_ * 3.5;
        }
        return w;
    }

private:
    Random rng_;
    std::string colour_;
    double b_[7] = {0, 0, 0, 0, 0, 0, 0};
    double brown_ = 0;
};

Samples noiseVoice(const Params& p, const Context& cx) {
    double len = p.num("len", 0.3);
    // The pitch factor moves the filter frequencies, since noise has no pitch of its own to
    // change. A cutoff of 0 leaves that filter out.
    double lp = p.num("lp", 0) * cx.pitch, hp = p.num("hp", 0) * cx.pitch;
    double bp = 0, q = 1;
    p.pair("bp", bp, q);
    bp *= cx.pitch;
    // Only the band filter glides; without bp, "to" does nothing.
    double to = p.num("to", 0) * cx.pitch;
    double tremRate = 0, tremDepth = 0;
    p.pair("trem", tremRate, tremDepth);
    Envelope env = Envelope::from(p, {});
    if (!(len > 0)) {
        p.fail("len must be above 0");
        return {};
    }
    NoiseSource src(p.str("colour", "white"), cx.seed, p);
    Biquad low, high, band, band2;
    if (lp > 0) low.set(Biquad::Low, lp, 0.707);
    if (hp > 0) high.set(Biquad::High, hp, 0.707);
    Samples out(samplesFor(len));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        double v = src.next();
        if (bp > 0) {
            // Coefficients need sines and cosines, so they are renewed every 32 samples, about 1.5
            // ms, rather than for each one. Sample 0 qualifies, so both filters are set before
            // their first use.
            if (i % 32 == 0) {
                double hz = glide(bp, to, t, len);
                band.set(Biquad::Band, hz, q);
                band2.set(Biquad::Band, hz, q);
            }
            // Two passes give steeper sides. The filter's peak gain is fixed, so a narrower band
            // lets less noise through; the factor makes up for some of that, being 1.5 at q = 1
            // and 3 at q = 4.
            v = band2.run(band.run(v)) * (1 + q * 0.5);
        }
        if (lp > 0) v = low.run(v);
        if (hp > 0) v = high.run(v);
        if (tremDepth) v *= 1 - tremDepth * (0.5 + 0.5 * std::sin(2 * kPi * tremRate * t));
        out[i] = float(v * env.at(t, len));
    }
    return out;
}

// Karplus-Strong with a fractional (allpass) delay, so high notes stay in tune.
Samples pluckString(double f, double len, double damp, double bright, uint64_t seed) {
    Samples out(samplesFor(len));
    // The loop's whole delay must be one period. At 220 Hz that is 100.23 samples less the half,
    // 99.73: n = 99 whole samples, and the allpass adds the other 0.73 through c = 0.27 / 1.73,
    // about 0.16.
    double period = kRate / f - 0.5;  // the averaging filter adds half a sample
    size_t n = size_t(std::floor(period));
    // Above 8820 Hz the line would be shorter than two samples, so the result is silence of the
    // requested length.
    if (n < 2) return out;
    double frac = period - double(n);
    double c = (1 - frac) / (1 + frac);
    std::vector<double> line(n);
    Random rng(seed);
    double prev = 0;
    for (double& s : line) {  // a brighter pluck keeps more of the noise's highs
        double w = rng.signedUnit();
        prev = bright * w + (1 - bright) * prev;
        s = prev;
    }
    double mean = 0;
    for (double s : line) mean += s;
    mean /= double(n);
    // The averaging filter does not weaken a constant offset, only damp does, so one left in the
    // noise would linger under the note.
    for (double& s : line) s -= mean;
    size_t at = 0;
    double last = 0, apIn = 0, apOut = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The output is the value read before filtering, so the first n samples are the noise
        // itself and each later pass is duller and quieter.
        double cur = line[at];
        double avg = damp * 0.5 * (cur + last);
        last = cur;
        double ap = c * avg + apIn - c * apOut;  // first-order allpass
        apIn = avg;
        apOut = ap;
        line[at] = ap;
        at = (at + 1) % n;
        out[i] = float(cur);
    }
    // A touch of attack, and a short fade at the end, so neither end clicks.
    for (size_t i = 0, in = std::min(out.size(), samplesFor(0.0015)); i < in; ++i) out[i] *= float(double(i) / double(in));
    // The last sample is multiplied by 0 and the gain rises going backwards. The min keeps a sound
    // shorter than the fade within its buffer.
    size_t fade = std::min(out.size(), samplesFor(0.01));
    for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= float(double(i) / double(fade));
    return out;
}

Samples pluckVoice(const Params& p, const Context& cx) {
    double f = p.num("f", 220) * cx.pitch, len = p.num("len", 1);
    if (!(f > 20) || !(len > 0)) {
        p.fail("f must be above 20 and len above 0");
        return {};
    }
    return pluckString(f, len, p.num("damp", 0.996), std::clamp(p.num("bright", 0.7), 0.05, 1.0), cx.seed);
}

// Formants of a small child's vowels (higher than an adult's).
bool vowelFormants(const std::string& v, double (&f)[3]) {
    static const std::map<std::string, std::array<double, 3>> table = {
        {"a", {1050, 1700, 3600}}, {"e", {650, 2500, 3700}}, {"i", {420, 3100, 4000}},
        {"o", {700, 1150, 3300}},  {"u", {450, 1000, 3200}},
    };
    auto it = table.find(v);
    if (it != table.end()) {
        for (int i = 0; i < 3; ++i) f[i] = it->second[size_t(i)];
        return true;
    }
    size_t a = v.find(','), b = a == std::string::npos ? a : v.find(',', a + 1);
    if (b == std::string::npos) return false;
    return parseReal(v.substr(0, a), f[0]) && parseReal(v.substr(a + 1, b - a - 1), f[1]) &&
           parseReal(v.substr(b + 1), f[2]);
}

Samples vocalVoice(const Params& p, const Context& cx) {
    double f = p.num("f", 450) * cx.pitch, to = p.num("to", 0) * cx.pitch, len = p.num("len", 0.5);
    double vibRate = 0, vibDepth = 0;
    p.pair("vib", vibRate, vibDepth);
    double breath = std::clamp(p.num("breath", 0.1), 0.0, 1.0), jitter = p.num("jitter", 0.01);
    Envelope env = Envelope::from(p, {0.04, 0, 1, 0.12, 0});
    double from[3], dest[3];
    std::string vowel = p.str("vowel", "a");
    if (!vowelFormants(vowel, from)) p.fail("unknown vowel '" + vowel + "' (a, e, i, o, u or F1,F2,F3)");
    // Defaulting to the starting vowel means the formants stand still unless a second vowel is
    // named.
    std::string toVowel = p.str("tovowel", vowel);
    if (!vowelFormants(toVowel, dest)) p.fail("unknown vowel '" + toVowel + "'");
    if (!(f > 20) || !(len > 0)) {
        p.fail("f must be above 20 and len above 0");
        return {};
    }
    // One generator feeds both the pitch wobble and the breath, so an added, removed or reordered
    // draw changes every vocal sound.
    Random rng(cx.seed);
    Biquad formant[3], breathBand[3];
    const double gains[3] = {1.0, 0.55, 0.25}, widths[3] = {90, 120, 200};
    Samples out(samplesFor(len));
    double phase = 0, wobble = 0, tilt = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate;
        if (i % 32 == 0) {
            // The vowel reaches its target after 35% of the length, so 0.175 s into a 0.5 s sound.
            // The lower bound avoids dividing by almost nothing.
            double u = std::clamp(t / std::max(len * 0.35, 1e-3), 0.0, 1.0);  // the vowel settles early
            for (int k = 0; k < 3; ++k) {
                double hz = from[k] + (dest[k] - from[k]) * u;
                // Centre over width gives the Q: 1050 / 90 is about 11.7. The breath filters take
                // half of that, so their bands are about twice as wide.
                formant[k].set(Biquad::Band, hz, hz / widths[k]);
                breathBand[k].set(Biquad::Band, hz, hz / widths[k] * 0.5);
            }
            // Smoothed noise that stays below 1 in size, so the default jitter of 0.01 keeps the
            // pitch within 1%.
            wobble = 0.9 * wobble + 0.1 * rng.signedUnit();
        }
        double hz = glide(f, to, t, len) * (1 + jitter * wobble);
        if (vibDepth) hz *= std::pow(2.0, vibDepth * std::sin(2 * kPi * vibRate * t) / 12);
        phase += hz / kRate;
        phase -= std::floor(phase);
        // Glottal source: a band-limited saw, softened.
        double src = 0;
        // Counted again for each sample because the pitch moves; at 450 Hz it gives 22 partials.
        int nh = std::min(40, int(kNyquist * 0.9 / hz));
        for (int k = 1; k <= nh; ++k) src += std::sin(2 * kPi * phase * k) / k;
        // A one-pole low-pass that takes the edge off the saw before the formants shape it.
        tilt = 0.6 * tilt + 0.4 * src;
        double noise = rng.signedUnit();
        double v = 0;
        for (int k = 0; k < 3; ++k)
            v += gains[k] * (formant[k].run(tilt * (1 - breath)) + breathBand[k].run(noise * breath * 0.6));
        out[i] = float(v * 2.5 * env.at(t, len));
    }
    return out;
}

// Has no len key: the length follows from the text and rate, and then from shift.
Samples sayVoice(const Params& p, const Context& cx) {
    std::string text = p.str("text", "");
    if (text.empty()) {
        p.fail("a say layer needs text=\"...\"");
        return {};
    }
    std::string error;
    Samples s = speak(text, p.str("voice", "en-us"), int(p.num("pitch", 50)), p.str("range", "medium"),
                      int(p.num("rate", 170)), error);
    double shift = p.num("shift", 1) * cx.pitch;
    // Speeding up also shortens: a shift of 1.25 turns 1 s into 0.8 s. It is skipped after a
    // speech error, so that error is the one reported.
    if (error.empty() && shift != 1) s = speedUp(s, shift, error);
    if (!error.empty()) p.fail(error);
    return s;
}

// --- tune: instruments played note by note ---------------------------------

bool noteHz(const std::string& name, double& hz) {
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int semis = steps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') ++semis, ++i;
    else if (name[i] == 'b') --semis, ++i;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
    // C4 is 60 and A4 is 69, which is 440 Hz. F#4 is 12 * 5 + 6 = 66, about 370 Hz.
    int midi = 12 * (name[i] - '0' + 1) + semis;
    hz = 440 * std::pow(2.0, (midi - 69) / 12.0);
    return true;
}

// Adds rather than overwrites, so a note still ringing blends with the next. The buffer only
// grows, and any gap before `at` is silence.
void addInto(Samples& out, const Samples& s, size_t at, double gain) {
    if (out.size() < at + s.size()) out.resize(at + s.size(), 0);
    for (size_t i = 0; i < s.size(); ++i) out[at + i] += float(s[i] * gain);
}

// Decaying partials: ratio, weight, decay time (s).
Samples partials(double f, double len, std::initializer_list<std::array<double, 3>> parts, double attack) {
    Samples out(samplesFor(len));
    // At most a quarter of the note, so a 0.2 s note fades over 0.05 s instead of 0.08.
    double release = std::min(0.08, len / 4);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / kRate, v = 0;
        for (const auto& [ratio, weight, decay] : parts)
            if (f * ratio < kNyquist * 0.95) v += weight * std::sin(2 * kPi * f * ratio * t) * std::exp(-t / decay);
        double env = std::min(1.0, t / attack);
        if (len - t < release) env *= (len - t) / release;
        out[i] = float(v * env);
    }
    return out;
}

// held is how long the key is down, in seconds; most instruments ring on beyond it. f already
// includes the pitch factor.
Samples instrumentNote(const std::string& inst, double f, double held, uint64_t seed, const Params& p) {
    if (inst == "piano") {
        // Slightly stretched partials that die faster the higher they are.
        double len = held + 0.12;  // the damper falls soon after the key
        Samples s = partials(f, len,
                             {{1.0, 1.0, 1.1}, {2.003, 0.45, 0.7}, {3.008, 0.25, 0.45}, {4.015, 0.12, 0.3},
                              {5.025, 0.06, 0.2}},
                             0.004);
        // A burst of noise over the first 8 ms, fading in a straight line to nothing.
        Random rng(seed);
        for (size_t i = 0; i < std::min(s.size(), samplesFor(0.008)); ++i)  // the hammer
            s[i] += float(rng.signedUnit() * 0.15 * (1 - double(i) / double(samplesFor(0.008))));
        return s;
    }
    if (inst == "pluck") return pluckString(f, held + 0.08, 0.998, 0.6, seed);  // fingers damp it
    // At least 0.9 s whatever the key does, so quick notes overlap.
    if (inst == "musicbox") return partials(f, std::max(held, 0.9), {{1.0, 1.0, 0.55}, {3.0, 0.18, 0.12}, {5.4, 0.06, 0.05}}, 0.002);
    if (inst == "bell") return partials(f, std::max(held, 0.6), {{1.0, 1.0, 0.5}, {2.0, 0.5, 0.3}, {2.76, 0.35, 0.2}, {5.4, 0.2, 0.1}}, 0.002);
    Layer layer{"tone", {}};
    // Params refers to the layer rather than copying it, so the values filled in below are seen,
    // and layer must outlive tp.
    Params tp(layer);
    // Left at a pitch of 1, because f has had the pitch factor applied and would otherwise get it
    // twice.
    Context cx;
    if (inst == "brass" || inst == "square") {
        layer.values = {{"f", std::to_string(f)}, {"len", std::to_string(held)},
                        {"wave", inst == "brass" ? "saw" : "square"}, {"a", "0.015"}, {"d", "0.08"},
                        {"s", "0.7"}, {"r", "0.04"}};
        if (inst == "brass") layer.values["vib"] = "5.5,0.12";
        return toneVoice(tp, cx, false);
    }
    if (inst == "soft") {
        // The extra 0.3 s equals the release, so the fade starts as the key is let go.
        layer.values = {{"f", std::to_string(f)}, {"len", std::to_string(held + 0.3)}, {"wave", "tri"},
                        {"a", "0.06"}, {"exp", "0.9"}, {"r", "0.3"}};
        return toneVoice(tp, cx, false);
    }
    p.fail("unknown inst '" + inst + "' (piano, pluck, musicbox, bell, brass, square or soft)");
    return {};
}

// Walks the space-separated notes, keeping the time t in seconds. At 120 bpm a beat is 0.5 s, so
// "C5:2" with hold 0.9 is held for 0.9 s and moves t on by 1 s.
Samples tuneVoice(const Params& p, const Context& cx) {
    std::string notes = p.str("notes", ""), inst = p.str("inst", "piano");
    double bpm = p.num("bpm", 120), hold = p.num("hold", 0.9);
    if (notes.empty() || !(bpm > 0)) {
        p.fail("a tune needs notes=\"...\" and a bpm above 0");
        return {};
    }
    Samples out;
    double beat = 60 / bpm, t = 0;
    uint64_t seed = cx.seed;
    size_t i = 0;
    while (i < notes.size()) {
        while (i < notes.size() && notes[i] == ' ') ++i;
        if (i == notes.size()) break;
        size_t end = notes.find(' ', i);
        std::string tok = notes.substr(i, end == std::string::npos ? std::string::npos : end - i);
        i = end == std::string::npos ? notes.size() : end;
        std::string name = tok;
        double beats = 1;
        if (size_t colon = tok.find(':'); colon != std::string::npos) {
            name = tok.substr(0, colon);
            if (!parseReal(tok.substr(colon + 1), beats) || !(beats > 0)) {
                p.fail("note '" + tok + "' has no length in beats after ':'");
                return {};
            }
        }
        if (name != "R") {
            double hz;
            if (!noteHz(name, hz)) {
                p.fail("'" + name + "' is not a note (like C5, F#4, Bb3, or R for a rest)");
                return {};
            }
            // Each note gets its own seed, so a repeated note does not repeat its noise exactly.
            // Rests use none up.
            Samples s = instrumentNote(inst, hz * cx.pitch, beats * beat * hold, ++seed, p);
            // Stops on an unknown instrument, and equally on an error recorded earlier, such as a
            // malformed bpm.
            if (!p.error().empty()) return {};
            // The position is rounded from the running time, so rounding errors do not add up from
            // note to note.
            addInto(out, s, samplesFor(t), 1.0);
        }
        t += beats * beat;
    }
    // Rests at the end count towards the length, while a last note that rings past the final beat
    // is not cut.
    out.resize(std::max(out.size(), samplesFor(t)), 0);
    return out;
}

}  // namespace

// Names must match exactly. An unknown name records an error and gives no samples.
Samples renderVoice(const std::string& voice, const Params& p, const Context& cx) {
    if (voice == "tone") return toneVoice(p, cx, false);
    if (voice == "chirp") return toneVoice(p, cx, true);
    if (voice == "noise") return noiseVoice(p, cx);
    if (voice == "pluck") return pluckVoice(p, cx);
    if (voice == "vocal") return vocalVoice(p, cx);
    if (voice == "say") return sayVoice(p, cx);
    if (voice == "tune") return tuneVoice(p, cx);
    p.fail("no voice '" + voice + "'");
    return {};
}

}  // namespace assetgen::sound
