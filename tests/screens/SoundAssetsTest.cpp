// The generated sounds heard by measuring: each kind checked for what makes it
// that kind (speech says its word, a tune its melody, a siren two pitches, a
// cry falls and trembles), and every file for clipping, loudness, its repeat
// interval and, for loops, the join.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "support/Game.h"
#include "support/Nodes.h"
#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/sound/Measure.h"

namespace fs = std::filesystem;
using assetgen::Kind;
using assetgen::Row;
using Samples = std::vector<float>;

namespace {

constexpr int kRate = 22050;

std::vector<Row> soundRows() {
    std::vector<Row> rows, out;
    std::string error;
    EXPECT_TRUE(assetgen::readManifest(TENDRO_SOURCE_DIR "/assets/manifest.tsv", rows, error)) << error;
    for (Row& r : rows)
        if (r.kind == Kind::Sound || r.kind == Kind::Music) out.push_back(std::move(r));
    return out;
}

const Row* rowOf(const std::vector<Row>& rows, const std::string& name) {
    for (const Row& r : rows)
        if (r.name == name) return &r;
    return nullptr;
}

// 16-bit mono WAV data at kRate, as floats.
Samples load(const std::string& path) {
    SDL_AudioSpec format;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buf, &len)) {
        ADD_FAILURE() << path << ": " << SDL_GetError();
        return {};
    }
    Samples out;
    if (format.format == AUDIO_S16LSB && format.channels == 1 && format.freq == kRate) {
        const auto* s = reinterpret_cast<const int16_t*>(buf);
        for (Uint32 i = 0; i < len / 2; ++i) out.push_back(float(s[i]) / 32768.0f);
    } else {
        ADD_FAILURE() << path << " is not 16-bit mono at " << kRate << " Hz";
    }
    SDL_FreeWAV(buf);
    return out;
}

Samples asset(const std::string& name) { return load((fs::path(TENDRO_ASSET_DIR) / name).string()); }

double semitones(double hz) { return 69 + 12 * std::log2(hz / 440); }

// Runs of frames at one pitch (nearest semitone), each at least minFrames
// long, repeats of one pitch merged: the notes of a melody, in order.
std::vector<int> pitchSequence(const std::vector<double>& track, int minFrames = 5) {
    std::vector<int> notes;
    int current = -1000, run = 0;
    for (double hz : track) {
        int n = hz > 0 ? int(std::lround(semitones(hz))) : -1000;
        if (n == current) {
            ++run;
        } else {
            current = n;
            run = 1;
        }
        if (run == minFrames && n != -1000 && (notes.empty() || notes.back() != n)) notes.push_back(n);
    }
    return notes;
}

std::vector<int> fromFirst(const std::vector<int>& notes) {
    std::vector<int> out;
    for (int n : notes) out.push_back(n - notes.front());
    return out;
}

// RMS of every 10 ms.
std::vector<double> envelope(const Samples& s, double hop = 0.01) {
    std::vector<double> out;
    size_t step = size_t(hop * kRate);
    for (size_t at = 0; at + step <= s.size(); at += step) {
        double sum = 0;
        for (size_t i = at; i < at + step; ++i) sum += double(s[i]) * s[i];
        out.push_back(std::sqrt(sum / double(step)));
    }
    return out;
}

struct Span {
    size_t first, last;  // frames, inclusive
};

// Stretches of frames that hold a pitch (or, with pitched=false, sound at all).
std::vector<Span> spans(const std::vector<double>& frames, size_t minFrames, size_t maxGap = 2) {
    std::vector<Span> out;
    size_t gap = 0;
    bool open = false;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i] > 0) {
            if (!open) out.push_back({i, i});
            open = true;
            out.back().last = i;
            gap = 0;
        } else if (open && ++gap > maxGap) {
            open = false;
        }
    }
    std::erase_if(out, [&](const Span& s) { return s.last - s.first + 1 < minFrames; });
    return out;
}

// Stretches of the 10 ms envelope above a fraction of its loudest.
std::vector<Span> loudSpans(const std::vector<double>& env, double fraction, size_t minFrames, size_t maxGap) {
    double top = env.empty() ? 0 : *std::max_element(env.begin(), env.end());
    std::vector<double> loud;
    for (double e : env) loud.push_back(e > top * fraction ? 1 : 0);
    return spans(loud, minFrames, maxGap);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// How strongly a frequency sounds in s (Goertzel), as an amplitude.
double strength(const Samples& s, double hz) {
    double w = 2 * std::numbers::pi * hz / kRate, c = 2 * std::cos(w), a = 0, b = 0;
    for (float x : s) {
        double n = x + c * a - b;
        b = a;
        a = n;
    }
    return std::sqrt(a * a + b * b - c * a * b) / double(s.size());
}

// In-place radix-2 FFT; the size is a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> t = 1;
            for (size_t k = 0; k < len / 2; ++k, t *= w) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * t;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Mel-cepstra every 10 ms: a spectral envelope that ignores pitch, for
// comparing what two recordings say.
std::vector<std::vector<double>> cepstra(const Samples& s) {
    const size_t n = 512, hop = 220, bins = n / 2, bands = 24, keep = 12;
    const double pi = std::numbers::pi;
    auto mel = [](double hz) { return 2595 * std::log10(1 + hz / 700); };
    std::vector<std::vector<double>> weights(bands, std::vector<double>(bins, 0));
    double top = mel(8000), low = mel(100);
    for (size_t b = 0; b < bands; ++b) {
        double l = low + (top - low) * double(b) / (bands + 1), c = low + (top - low) * double(b + 1) / (bands + 1),
               h = low + (top - low) * double(b + 2) / (bands + 1);
        for (size_t k = 0; k < bins; ++k) {
            double m = mel(double(k) * kRate / double(n));
            weights[b][k] = m <= l || m >= h ? 0 : m < c ? (m - l) / (c - l) : (h - m) / (h - c);
        }
    }
    std::vector<std::vector<double>> out;
    std::vector<double> cosT(n);
    for (size_t i = 0; i < n; ++i) cosT[i] = std::cos(2 * pi * double(i) / double(n));
    for (size_t at = 0; at + n <= s.size(); at += hop) {
        std::vector<double> frame(n);
        double energy = 0;
        for (size_t i = 0; i < n; ++i) {
            frame[i] = s[at + i] * (0.5 - 0.5 * cosT[i]);
            energy += frame[i] * frame[i];
        }
        if (energy < 1e-5) continue;  // silence says nothing
        std::vector<std::complex<double>> spectrum(frame.begin(), frame.end());
        fft(spectrum);
        std::vector<double> power(bins);
        for (size_t k = 0; k < bins; ++k) power[k] = std::norm(spectrum[k]);
        std::vector<double> logBands(bands);
        for (size_t b = 0; b < bands; ++b) {
            double e = 1e-9;
            for (size_t k = 0; k < bins; ++k) e += weights[b][k] * power[k];
            logBands[b] = std::log(e);
        }
        std::vector<double> c(keep);
        for (size_t j = 1; j <= keep; ++j)
            for (size_t b = 0; b < bands; ++b)
                c[j - 1] += logBands[b] * std::cos(pi * double(j) * (double(b) + 0.5) / bands);
        out.push_back(c);
    }
    return out;
}

// Dynamic time warping distance between two cepstral sequences, per step.
double warpDistance(const std::vector<std::vector<double>>& a, const std::vector<std::vector<double>>& b) {
    if (a.empty() || b.empty()) return 1e9;
    const double inf = 1e18;
    std::vector<double> prev(b.size() + 1, inf), cur(b.size() + 1, inf);
    prev[0] = 0;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = inf;
        for (size_t j = 1; j <= b.size(); ++j) {
            double d = 0;
            for (size_t k = 0; k < a[i - 1].size(); ++k) d += (a[i - 1][k] - b[j - 1][k]) * (a[i - 1][k] - b[j - 1][k]);
            cur[j] = std::sqrt(d) + std::min({prev[j], cur[j - 1], prev[j - 1]});
        }
        std::swap(prev, cur);
    }
    return prev[b.size()] / double(a.size() + b.size());
}

// What espeak-ng itself says for the text in the voice the row names.
Samples espeakSays(const assetgen::sound::Layer& say, const std::string& text) {
    auto get = [&](const char* key, const char* fallback) {
        auto it = say.values.find(key);
        return it == say.values.end() ? std::string(fallback) : it->second;
    };
    fs::path out = fs::temp_directory_path() / ("tendro-say-" + std::to_string(::getpid()) + ".wav");
    std::string quoted = "'<speak><prosody range=\"" + get("range", "medium") + "\">";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "</prosody></speak>'";
    std::string cmd = "espeak-ng -m -v " + get("voice", "en-us") + " -p " + get("pitch", "50") + " -s " +
                      get("rate", "170") + " -w '" + out.string() + "' " + quoted;
    if (std::system(cmd.c_str()) != 0) {
        ADD_FAILURE() << "espeak-ng did not run: " << cmd;
        return {};
    }
    Samples s = load(out.string());
    fs::remove(out);
    return s;
}

const assetgen::sound::Layer* sayLayer(const Row& row) {
    for (const auto& l : row.layers)
        if (l.voice == "say") return &l;
    return nullptr;
}

std::string lettersOnly(const std::string& s) {
    std::string out;
    for (char c : s)
        if (std::isalpha(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The file's speech layer, checked to say `text` (letters compared); null,
// with a failure, when the file is not spoken.
const assetgen::sound::Layer* spoken(const std::vector<Row>& rows, const std::string& file, const std::string& text) {
    const Row* row = rowOf(rows, file);
    const auto* say = row ? sayLayer(*row) : nullptr;
    if (!say) {
        ADD_FAILURE() << file << " is not spoken";
        return nullptr;
    }
    EXPECT_EQ(lettersOnly(say->values.at("text")), lettersOnly(text)) << file;
    return say;
}

// --- every file --------------------------------------------------------------

TEST(SoundAssets, NoFileClipsAndEveryFileIsAsLoudAsTheRest) {
    std::vector<Row> rows = soundRows();
    ASSERT_GT(rows.size(), 60u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Samples s = asset(row.name);
        ASSERT_FALSE(s.empty());
        double top = assetgen::sound::peak(s);
        EXPECT_LT(top, 0.95) << "too close to full scale";
        int atRail = 0;
        for (size_t i = 1; i < s.size(); ++i) atRail += std::fabs(s[i]) > 0.999f && std::fabs(s[i - 1]) > 0.999f;
        EXPECT_EQ(atRail, 0) << "clipped";
        // Music too: the game's music volume is what makes it quieter.
        double lufs = assetgen::sound::loudness(s, kRate);
        if (top < 0.85) EXPECT_NEAR(lufs, -18, 1.0) << "loudness";
        else EXPECT_LT(lufs, -17.0) << "a peak-limited file is never louder than the rest";
    }
}

// Each sound is over before its screen plays it again (the intervals are the
// screens' own timings), so no repeat cuts or piles on the one before.
TEST(SoundAssets, EverySoundEndsBeforeItsScreenPlaysItAgain) {
    const std::vector<Row> rows = soundRows();
    struct Case {
        const char* name;
        double interval;
    } cases[] = {
        {"Laser_Sound.wav", 1.65},   {"Mosquito_Voice.mp3", 1.25}, {"thermomiter.mp3", 0.5},
        {"Level_Finish.mp3", 0.4},   {"Ring_AutoCall.mp3", 1.0},   {"shower.mp3", 0.9},
        {"Born_baby.mp3", 3.0},      {"Baby_Cough.mp3", 3.8},      {"Drum_Sound.mp3", 4.2},
        {"Toy_Rattle_1.wav", 2.0},   {"Toy_Rattle_2.wav", 2.0},    {"add_water.mp3", 1.5},
        {"Baby_Heartbeat.mp3", 1.5}, {"Baby_Crying_Light_10_1.mp3", 5.0}, {"10 - tools selcet.mp3", 1.0},
        {"drink_juice.mp3", 1.3},    {"Freezerrunning.mp3", 6.0},
    };
    for (const Case& c : cases) {
        const Row* row = rowOf(rows, c.name);
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_LT(double(asset(c.name).size()) / kRate, c.interval) << c.name;
    }
}

// The sounds the screens loop: what sounds at the end runs on into the start.
TEST(SoundAssets, LoopsJoinWithoutAClick) {
    const std::vector<Row> rows = soundRows();
    for (const char* name : {"MainSound.mp3", "Brushing_Teeth.mp3", "Mask.mp3", "Twinkle Twinkle Full Mix w cheer.mp3",
                             "HappyBirthdayGuitar_1.mp3", "Jingle_Bells_Piano.mp3"}) {
        SCOPED_TRACE(name);
        const Row* row = rowOf(rows, name);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(assetgen::sound::isLoop(row->layers)) << "not made as a loop";
        Samples s = asset(name);
        ASSERT_GT(s.size(), 4410u);
        // The step across the join is no bigger than the steps inside the file.
        std::vector<double> steps;
        for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
        std::sort(steps.begin(), steps.end());
        double typical = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::fabs(s.front() - s.back()), typical + 1e-4);
        // Whatever sounds at the end goes on across the join: a loop that ends
        // loud does not start from silence.
        auto level = [&](size_t from) {
            double sum = 0;
            for (size_t i = from; i < from + 220; ++i) sum += double(s[i]) * s[i];
            return std::sqrt(sum / 220);
        };
        EXPECT_GE(level(0), 0.3 * level(s.size() - 220));
    }
}

// --- speech ------------------------------------------------------------------

// The praise clips, by the word each file's name says.
const std::map<std::string, std::string> kPraiseWords = {
    {"Awesome.mp3", "awesome"},     {"awesome1.mp3", "awesome"},     {"Excellent.mp3", "excellent"},
    {"excellent_01.mp3", "excellent"}, {"Superb.mp3", "superb"},     {"fantastic.mp3", "fantastic"},
    {"good_job_01.mp3", "good job"}, {"nice.mp3", "nice"},           {"perfect-04.mp3", "perfect"},
    {"thatsGreat.mp3", "that's great"}, {"well_done_01.mp3", "well done"}, {"woow_01.mp3", "wow"},
};

// Each praise file is spoken, says its own word and no other: it is nearer
// to espeak-ng's own reading of its word than to any other praise word.
TEST(SoundAssets, EachPraiseFileSaysItsWord) {
    const std::vector<Row> rows = soundRows();
    std::vector<std::string> words;
    for (const auto& [file, word] : kPraiseWords)
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    std::map<std::string, std::vector<std::vector<double>>> readings;
    for (const auto& [file, word] : kPraiseWords) {
        SCOPED_TRACE(file);
        const auto* say = spoken(rows, file, word);
        if (!say) continue;
        auto heard = cepstra(asset(file));
        std::string nearest;
        double best = 1e18;
        for (const std::string& w : words) {
            // Files that share a voice share its readings.
            std::string key = w;
            for (const char* k : {"voice", "pitch", "range", "rate"})
                key += "|" + (say->values.count(k) ? say->values.at(k) : std::string());
            if (!readings.count(key)) readings[key] = cepstra(espeakSays(*say, w));
            double d = warpDistance(heard, readings[key]);
            if (d < best) best = d, nearest = w;
        }
        EXPECT_EQ(nearest, word);
    }
}

// The mother says what her speech bubble shows while she says it.
TEST(SoundAssets, TheMotherSaysWhatHerBubbleShows) {
    const std::vector<Row> rows = soundRows();
    RunnerOptions options = Game::startingAt("TakeMom_Screen");
    Game game(options);
    ASSERT_TRUE(game.start());
    auto bubble = [&] {
        auto* label = dynamic_cast<engine::Label*>(findNamed(shownScreen("TakeMom_Screen"), "popUpLabel"));
        return label ? label->getString() : std::string("<no bubble>");
    };
    std::map<std::string, std::string> shown;
    for (int i = 0; i < 600 && shown.size() < 2; ++i) {
        game.run("wait 0.1");
        if (game.sprite("TakeMomScreen_Hand_2.png")) game.run("tapsprite TakeMomScreen_Hand_2.png");
        for (const char* line : {"temperature_thermometer.mp3", "call_hospital.mp3"})
            if (!shown.count(line) && game.countPlain(std::string("effect play ") + line) > 0) shown[line] = bubble();
    }
    ASSERT_EQ(shown.size(), 2u) << "the mother did not speak twice";
    for (const auto& [file, text] : shown) {
        SCOPED_TRACE(file);
        const auto* say = spoken(rows, file, text);
        if (!say) continue;
        // And the file holds that speech, not the other line's.
        auto heard = cepstra(asset(file));
        for (const auto& [other, otherText] : shown) {
            if (other == file) continue;
            EXPECT_LT(warpDistance(heard, cepstra(espeakSays(*say, text))),
                      warpDistance(heard, cepstra(espeakSays(*say, otherText))));
        }
    }
}

// The germs' voices are speech, pitched up: squeaky.
TEST(SoundAssets, GermVoicesAreSqueaky) {
    for (int k = 1; k <= 5; ++k) {
        std::string name = "Jums_Voice_" + std::to_string(k) + ".mp3";
        SCOPED_TRACE(name);
        auto track = assetgen::sound::pitchTrack(asset(name), kRate, 150, 1500, 0.02, 0.01, 0.25);
        std::vector<double> voiced;
        for (double hz : track)
            if (hz > 0) voiced.push_back(hz);
        EXPECT_GT(voiced.size(), 10u) << "no voice in it";
        EXPECT_GT(median(voiced), 400) << "not squeaky";
    }
}

// --- music -------------------------------------------------------------------

// Each tune holds its melody's notes in order (repeated notes merged),
// in whatever key it is played.
TEST(SoundAssets, TunesPlayTheirMelodies) {
    struct Case {
        const char* name;
        std::vector<int> melody;  // semitones from the first note
        double lo, hi;            // pitch range to look in, Hz
    } cases[] = {
        // Twinkle, twinkle, little star, how I wonder what you are.
        {"Twinkle Twinkle Full Mix w cheer.mp3", {0, 7, 9, 7, 5, 4, 2, 0}, 600, 2200},
        // Jingle bells, jingle bells, jingle all the way; oh what fun ...
        {"Jingle_Bells_Piano.mp3", {0, 3, -4, -2, 0, 1, 0, -2, 0, -2, 3}, 350, 1200},
        // Happy birthday to you, happy birthday to you.
        {"HappyBirthdayGuitar_1.mp3", {0, 2, 0, 5, 4, 0, 2, 0, 7, 5}, 250, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> notes = pitchSequence(assetgen::sound::pitchTrack(asset(c.name), kRate, c.lo, c.hi), 8);
        ASSERT_GE(notes.size(), c.melody.size());
        notes.resize(c.melody.size());
        EXPECT_EQ(fromFirst(notes), c.melody);
    }
}

// The siren alternates two pitches a few semitones apart, again and again.
TEST(SoundAssets, TheSirenAlternatesTwoPitches) {
    std::vector<int> notes = pitchSequence(assetgen::sound::pitchTrack(asset("Ambulance_Sound.mp3"), kRate, 300, 1500));
    ASSERT_GE(notes.size(), 4u);
    EXPECT_GE(std::abs(notes[0] - notes[1]), 3);
    for (size_t i = 2; i < notes.size(); ++i) EXPECT_EQ(notes[i], notes[i - 2]) << "note " << i;
}

// The star fanfare rises to its last note.
TEST(SoundAssets, FanfaresRise) {
    for (const char* name : {"Level_Finish.mp3", "cheer_star.mp3"}) {
        SCOPED_TRACE(name);
        std::vector<int> notes = pitchSequence(assetgen::sound::pitchTrack(asset(name), kRate, 300, 2200, 0.03, 0.005), 4);
        ASSERT_GE(notes.size(), 2u);
        EXPECT_EQ(notes.back(), *std::max_element(notes.begin(), notes.end()));
        EXPECT_GT(notes.back(), notes.front());
    }
}

// --- the baby ------------------------------------------------------------------

// A cry is wails that fall in pitch and tremble (vibrato), high as a baby's.
TEST(SoundAssets, CriesAreFallingTremblingWails) {
    for (const char* name : {"Born_baby.mp3", "baby_crying.mp3", "Baby_Crying_Heavy_1_1.mp3"}) {
        SCOPED_TRACE(name);
        auto track = assetgen::sound::pitchTrack(asset(name), kRate, 250, 1200);
        auto wails = spans(track, 40);  // 0.4 s or more
        ASSERT_GE(wails.size(), 1u) << "no wail";
        for (const Span& w : wails) {
            std::vector<double> st;
            for (size_t i = w.first; i <= w.last; ++i)
                if (track[i] > 0) st.push_back(semitones(track[i]));
            size_t n = st.size();
            double start = median({st.begin(), st.begin() + long(n / 4)});
            double end = median({st.end() - long(n / 4), st.end()});
            EXPECT_GT(start - end, 1.5) << "does not fall";
            EXPECT_GT(440 * std::pow(2, (start - 69) / 12), 350) << "not a baby's pitch";
            // Vibrato: the pitch crosses its own running mean 4 to 9 times a second.
            int crossings = 0;
            for (size_t i = 6; i + 6 < n; ++i) {
                double mean = 0;
                for (size_t j = i - 6; j <= i + 6; ++j) mean += st[j];
                mean /= 13;
                double meanNext = 0;
                for (size_t j = i - 5; j <= i + 7; ++j) meanNext += st[j];
                meanNext /= 13;
                crossings += (st[i] - mean) * (st[i + 1] - meanNext) < 0;
            }
            double rate = crossings / 2.0 / (double(n) * 0.01);
            EXPECT_GT(rate, 3.5);
            EXPECT_LT(rate, 10);
        }
    }
}

// A laugh is short bursts, one after another, each no lower than the last.
TEST(SoundAssets, TheLaughIsShortRisingBursts) {
    auto track = assetgen::sound::pitchTrack(asset("Baby_Laugh_2.mp3"), kRate, 250, 1200);
    auto bursts = spans(track, 4, 1);
    ASSERT_GE(bursts.size(), 4u);
    double last = 0;
    for (const Span& b : bursts) {
        EXPECT_LT(double(b.last - b.first + 1) * 0.01, 0.25) << "not short";
        std::vector<double> hz(track.begin() + long(b.first), track.begin() + long(b.last) + 1);
        std::erase(hz, 0.0);
        double m = median(hz);
        EXPECT_GE(m, last * 0.99) << "falls";
        last = m;
    }
}

// A cough is bursts that hit at once and die away, with noise in them.
TEST(SoundAssets, TheCoughIsSharpBursts) {
    Samples s = asset("Baby_Cough.mp3");
    std::vector<double> env = envelope(s);
    auto bursts = loudSpans(env, 0.2, 3, 1);
    ASSERT_GE(bursts.size(), 2u);
    for (const Span& b : bursts) {
        EXPECT_LT(double(b.last - b.first + 1) * 0.01, 0.4) << "not a burst";
        double most = *std::max_element(env.begin() + long(b.first), env.begin() + long(b.last) + 1);
        size_t loudAt = b.first;
        while (env[loudAt] < most * 0.7) ++loudAt;
        EXPECT_LE(loudAt - b.first, 3u) << "does not hit at once";
    }
}

// A heartbeat is low thumps in pairs.
TEST(SoundAssets, TheHeartbeatIsLowThumpsInPairs) {
    Samples s = asset("Baby_Heartbeat.mp3");
    double low = 0, high = 0;
    for (double hz : {40.0, 60.0, 80.0, 100.0, 140.0}) low += strength(s, hz);
    for (double hz : {500.0, 1000.0, 2000.0, 4000.0, 8000.0}) high += strength(s, hz);
    EXPECT_GT(low, 5 * high);
    auto beats = loudSpans(envelope(s), 0.25, 2, 1);
    ASSERT_EQ(beats.size() % 2, 0u);
    ASSERT_GE(beats.size(), 2u);
    for (size_t i = 0; i + 2 < beats.size(); i += 2)  // lub-dub close together, then a rest
        EXPECT_LT(beats[i + 1].first - beats[i].first, beats[i + 2].first - beats[i + 1].first);
}

// --- creatures, machines, effects --------------------------------------------

// The mosquito hums at one high buzz that wavers.
TEST(SoundAssets, TheMosquitoHumWavers) {
    auto track = assetgen::sound::pitchTrack(asset("Mosquito_Voice.mp3"), kRate, 300, 1500);
    std::vector<double> st;
    for (double hz : track)
        if (hz > 0) st.push_back(semitones(hz));
    ASSERT_GT(st.size(), track.size() / 2) << "hums for less than half its length";
    double mean = 0, var = 0;
    for (double v : st) mean += v;
    mean /= double(st.size());
    for (double v : st) var += (v - mean) * (v - mean);
    EXPECT_GT(std::sqrt(var / double(st.size())), 0.1) << "steady, not wavering";
    EXPECT_GT(440 * std::pow(2, (mean - 69) / 12), 400);
}

// Water, spray, powder and brushing are noise, not tones.
TEST(SoundAssets, WaterAndSprayAreNoise) {
    for (const char* name : {"shower.mp3", "add_water.mp3", "syrup_Flow.mp3", "add_powder.mp3", "Brushing_Teeth.mp3",
                             "Mask.mp3", "WaterMixUpVoice.mp3"}) {
        SCOPED_TRACE(name);
        auto track = assetgen::sound::pitchTrack(asset(name), kRate, 80, 2000);
        size_t pitched = size_t(std::count_if(track.begin(), track.end(), [](double hz) { return hz > 0; }));
        EXPECT_LT(pitched, track.size() / 3);
    }
}

// A dial-pad key is two tones, one of each group of the phone's keypad.
TEST(SoundAssets, TheDialKeyIsATouchTone) {
    Samples s = asset("DialNumber.mp3");
    const double rowsHz[] = {697, 770, 852, 941}, colsHz[] = {1209, 1336, 1477, 1633};
    auto strongest = [&](const double* f, double& second) {
        std::vector<double> v;
        for (int i = 0; i < 4; ++i) v.push_back(strength(s, f[i]));
        std::vector<double> sorted = v;
        std::sort(sorted.rbegin(), sorted.rend());
        second = sorted[1];
        return sorted[0];
    };
    double rowSecond = 0, colSecond = 0;
    double row = strongest(rowsHz, rowSecond), col = strongest(colsHz, colSecond);
    EXPECT_GT(row, 5 * rowSecond);
    EXPECT_GT(col, 5 * colSecond);
}

// A rattle shakes with each swing of her hands (every 0.5 s): bursts of
// many bead clicks, half a second apart.
TEST(SoundAssets, RattlesShakeOnEverySwing) {
    for (const char* name : {"Toy_Rattle_1.wav", "Toy_Rattle_2.wav"}) {
        SCOPED_TRACE(name);
        Samples s = asset(name);
        std::vector<double> env = envelope(s);
        double top = *std::max_element(env.begin(), env.end());
        auto shakes = loudSpans(env, 0.1, 3, 2);
        ASSERT_EQ(shakes.size(), 4u);
        for (size_t i = 1; i < shakes.size(); ++i)
            EXPECT_NEAR(double(shakes[i].first - shakes[i - 1].first) * 0.01, 0.5, 0.03);
        // Clicks: within a shake the 1 ms level jumps up again and again.
        std::vector<double> fine = envelope(s, 0.001);
        for (const Span& shake : shakes) {
            int clicks = 0;
            for (size_t i = shake.first * 10 + 1; i < (shake.last + 1) * 10 && i + 1 < fine.size(); ++i)
                clicks += fine[i] > 2 * fine[i - 1] && fine[i] > top * 0.3;
            EXPECT_GE(clicks, 4);
        }
    }
}

// A phone ring: two bursts, each a fast warble, over within the second
// between the rings of the call.
TEST(SoundAssets, ThePhoneRingsInWarblingBursts) {
    Samples s = asset("Ring_AutoCall.mp3");
    auto bursts = loudSpans(envelope(s), 0.2, 10, 2);
    ASSERT_EQ(bursts.size(), 2u);
    auto track = assetgen::sound::pitchTrack(s, kRate, 500, 2500, 0.02, 0.005);
    for (const Span& b : bursts) {
        std::vector<double> st;
        for (size_t i = b.first * 2; i <= b.last * 2 && i < track.size(); ++i)
            if (track[i] > 0) st.push_back(semitones(track[i]));
        ASSERT_GT(st.size(), 20u);
        int turns = 0;
        for (size_t i = 2; i < st.size(); ++i) turns += (st[i] - st[i - 1]) * (st[i - 1] - st[i - 2]) < 0;
        double warble = turns / 2.0 / (double(st.size()) * 0.005);
        EXPECT_GT(warble, 10) << "turns a second";
        EXPECT_LT(warble, 30) << "turns a second";
        EXPECT_GT(*std::max_element(st.begin(), st.end()) - *std::min_element(st.begin(), st.end()), 2) << "no warble";
    }
}

// Clicks, taps and ticks are short.
TEST(SoundAssets, ClicksAreShort) {
    for (const char* name : {"tap.mp3", "button_press.mp3", "button_release.mp3", "BtnSound.mp3", "ClockSound.mp3",
                             "popup_show.mp3", "thermomiter.mp3"}) {
        SCOPED_TRACE(name);
        Samples s = asset(name);
        double top = assetgen::sound::peak(s);
        size_t first = 0, last = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::fabs(s[i]) > top / 30) {
                if (!first) first = i;
                last = i;
            }
        EXPECT_LT(double(last - first) / kRate, 0.1);
    }
}

}  // namespace
