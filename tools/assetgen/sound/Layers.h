#pragma once
// The layers a sound row is made of: `VOICE key=value key="a quoted value" ...`,
// one per tab field after the row's length. Header-only, so the manifest
// parser and the tests read layers exactly as the generator does.
//
// Keys every voice takes (handled by the mixer, not the voice):
//   at=S        start, seconds from the file's start (default 0)
//   gain=G      linear weight in the mix (default 1)
//   rep=N       play the layer N times (default 1) ...
//   every=S     ... S seconds apart
//   step=ST     each repeat pitched ST semitones above the one before
//   fall=DB     each repeat DB decibels softer than the one before
//   spread=S    each repeat starts up to S seconds early or late (seeded, so
//               the same row always sounds the same)
//   vary=ST     each repeat pitched up to ST semitones up or down (seeded)
//   seed=N      another seed for spread, vary and noise
// The pseudo-layer `loop` (no keys) makes the file a loop: whatever sounds past
// its end is folded onto its start, so the end joins the start.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace assetgen::sound {

struct Layer {
    std::string voice;
    std::map<std::string, std::string> values;
    bool operator==(const Layer&) const = default;
};

struct VoiceInfo {
    const char* name;
    const char* keys;  // space-separated
    const char* what;
};

// Envelope keys of the voices that have one: a=attack s, d=decay s,
// s=sustain level, r=release s, exp=S exponential decay time constant.
inline const std::vector<VoiceInfo>& voices() {
    static const std::vector<VoiceInfo> v = {
        {"tone", "f to len wave harm vib trem a d s r exp",
         "a periodic wave at f Hz (gliding to `to`), wave=sine|tri|saw|square, harm=1,0.5,.. partial weights, "
         "vib=RATE,SEMITONES, trem=RATE,DEPTH"},
        {"chirp", "f to len wave a r exp", "a fast sweep from f to `to` Hz"},
        {"noise", "len colour lp hp bp to a d s r exp trem",
         "noise (colour=white|pink|brown) through filters: lp=HZ, hp=HZ, bp=HZ,Q sweeping to `to` Hz"},
        {"pluck", "f len damp bright", "a plucked string (Karplus-Strong): damp=0..1 per-period loss, bright=0..1"},
        {"vocal", "f to len vowel tovowel vib breath jitter a r",
         "a voiced sound through vowel formants (vowel=a|e|i|o|u|F1,F2,F3, gliding to tovowel), breath=0..1 noise"},
        {"say", "text voice pitch range rate shift",
         "text spoken by espeak-ng (voice like en-us+f5, pitch 0..99, range x-low..x-high as in SSML, rate "
         "words a minute), shift=F speeds it up F times, higher"},
        {"tune", "notes bpm inst hold",
         "a melody: notes=\"C5 D5:2 R:0.5 E5\" (name, octave, :beats, R a rest) at bpm, "
         "inst=piano|pluck|musicbox|bell|brass|square|soft, hold=fraction of each note held"},
    };
    return v;
}

inline const VoiceInfo* findVoice(const std::string& name) {
    for (const VoiceInfo& v : voices())
        if (name == v.name) return &v;
    return nullptr;
}

inline const std::set<std::string>& commonKeys() {
    static const std::set<std::string> k = {"at", "gain", "rep", "every", "step", "fall", "spread", "vary", "seed"};
    return k;
}

// Parses one layer field; empty on success, else the reason.
inline std::string parseLayer(const std::string& field, Layer& out) {
    out = {};
    size_t i = 0, n = field.size();
    auto skipBlanks = [&] {
        while (i < n && field[i] == ' ') ++i;
    };
    skipBlanks();
    while (i < n && field[i] != ' ') out.voice += field[i++];
    if (out.voice.empty()) return "empty layer";
    if (out.voice == "loop") {
        skipBlanks();
        return i == n ? std::string() : "'loop' takes no keys";
    }
    const VoiceInfo* info = findVoice(out.voice);
    if (!info) {
        std::string names;
        for (const VoiceInfo& v : voices()) names += std::string(names.empty() ? "" : ", ") + v.name;
        return "unknown voice '" + out.voice + "' (" + names + " or loop)";
    }
    std::set<std::string> own;
    {
        std::string k, keys = info->keys;
        for (size_t j = 0; j <= keys.size(); ++j) {
            if (j == keys.size() || keys[j] == ' ') {
                if (!k.empty()) own.insert(k);
                k.clear();
            } else {
                k += keys[j];
            }
        }
    }
    for (;;) {
        skipBlanks();
        if (i == n) return {};
        std::string key, value;
        while (i < n && field[i] != '=' && field[i] != ' ') key += field[i++];
        if (i == n || field[i] != '=') return "'" + key + "' in a " + out.voice + " layer has no '=value'";
        ++i;
        if (i < n && field[i] == '"') {
            size_t close = field.find('"', i + 1);
            if (close == std::string::npos) return "unclosed quote after " + key + "=";
            value = field.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < n && field[i] != ' ') value += field[i++];
        }
        if (!own.count(key) && !commonKeys().count(key))
            return "a " + out.voice + " layer has no key '" + key + "' (" + info->keys + ", or a common key)";
        if (out.values.count(key)) return "'" + key + "' given twice in a " + out.voice + " layer";
        out.values[key] = value;
    }
}

inline bool isLoop(const std::vector<Layer>& layers) {
    for (const Layer& l : layers)
        if (l.voice == "loop") return true;
    return false;
}

}  // namespace assetgen::sound
