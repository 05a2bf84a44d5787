#pragma once
// The asset manifest: one tab-separated row per asset after a header line.
//
//   NAME  picture   WIDTH  HEIGHT  rect|ellipse|frame|none  #rrggbb
//   NAME  sound     SECONDS  LAYER  [LAYER ...]
//   NAME  music     SECONDS  LAYER  [LAYER ...]
//   NAME  particle  PRESET  TEXTURE  [embedded]
//   NAME  font      SOURCE-FILE
//
// A picture is drawn from its lines in assets/drawings/ (tools/assetgen/art/
// Drawing.h); its shape and colour here stand in only while it has none.
// A sound or music file lasts exactly SECONDS and is the mix of its layers,
// one tab field each: `VOICE key=value ...`, a value with spaces in double
// quotes (tools/assetgen/sound/Layers.h lists the voices and their keys), e.g.
//   Click.mp3  sound  0.1  noise len=0.03 bp=3000,2 exp=0.008
//   Hi.mp3     sound  1.0  say text="Hi there!" voice=en-us+f5  chirp f=800 to=1600 at=0.7
// The layer `loop` makes the file a loop whose end runs on into its start.
// Every file is levelled to one loudness. Speech longer than its row is an
// error, never cut.
//
// Names are taken exactly as written (spaces, '#', case); they are file names
// in the asset folder, so no '/' and no control characters. Header-only so the
// tests read the manifest exactly as the generator does.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/assetgen/Presets.h"
#include "tools/assetgen/sound/Layers.h"

namespace assetgen {

enum class Kind { Picture, Sound, Music, Particle, Font };
enum class Shape { Rect, Ellipse, Frame, None };

struct Row {
    int line = 0;
    std::string name;
    Kind kind = Kind::Picture;
    // picture
    int width = 0, height = 0;
    Shape shape = Shape::Rect;
    uint8_t r = 0, g = 0, b = 0;
    // sound, music
    double seconds = 0;
    std::vector<sound::Layer> layers;
    // particle
    std::string preset, texture;
    bool embedded = false;
    // font
    std::string source;
};

namespace detail {

inline std::vector<std::string> splitTabs(std::string_view s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = s.find('\t', start);
        out.emplace_back(s.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

inline bool parseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

inline bool parseReal(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

inline int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

inline bool parseColour(const std::string& s, Row& row) {
    if (s.size() != 7 || s[0] != '#') return false;
    uint8_t v[3];
    for (int i = 0; i < 3; ++i) {
        int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        v[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    row.r = v[0];
    row.g = v[1];
    row.b = v[2];
    return true;
}

inline std::string checkName(const std::string& name) {
    if (name.empty()) return "empty name";
    if (name == "." || name == "..") return "'" + name + "' is not a file name";
    if (name.front() == ' ' || name.back() == ' ') return "name '" + name + "' starts or ends with a space";
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') return "name '" + name + "' contains a path separator";
        if (c < 0x20 || c == 0x7f) return "name '" + name + "' contains a control character";
    }
    return {};
}

// Everything but the line number, to tell a repeated row from a conflicting one.
inline bool sameAsset(const Row& a, const Row& b) {
    return a.kind == b.kind && a.width == b.width && a.height == b.height && a.shape == b.shape &&
           a.r == b.r && a.g == b.g && a.b == b.b && a.seconds == b.seconds && a.layers == b.layers &&
           a.preset == b.preset && a.texture == b.texture && a.embedded == b.embedded && a.source == b.source;
}

inline std::string parseRow(const std::vector<std::string>& f, Row& row) {
    static const std::map<std::string, Kind> kinds = {{"picture", Kind::Picture}, {"sound", Kind::Sound},
                                                      {"music", Kind::Music},     {"particle", Kind::Particle},
                                                      {"font", Kind::Font}};
    if (f.size() < 2) return "expected NAME<tab>KIND<tab>..., found no tab";
    row.name = f[0];
    if (std::string e = checkName(row.name); !e.empty()) return e;
    auto k = kinds.find(f[1]);
    if (k == kinds.end()) return "unknown kind '" + f[1] + "' (picture, sound, music, particle or font)";
    row.kind = k->second;
    auto count = [&](size_t lo, size_t hi, const char* what) -> std::string {
        if (f.size() >= lo && f.size() <= hi) return {};
        std::ostringstream m;
        m << "a " << f[1] << " row has " << what << ", found " << f.size() << " fields";
        return m.str();
    };
    switch (row.kind) {
    case Kind::Picture: {
        if (auto e = count(6, 6, "6 fields: name, kind, width, height, shape, colour"); !e.empty()) return e;
        if (!parseInt(f[2], row.width) || row.width < 1 || row.width > 8192)
            return "width '" + f[2] + "' is not a whole number from 1 to 8192";
        if (!parseInt(f[3], row.height) || row.height < 1 || row.height > 8192)
            return "height '" + f[3] + "' is not a whole number from 1 to 8192";
        static const std::map<std::string, Shape> shapes = {
            {"rect", Shape::Rect}, {"ellipse", Shape::Ellipse}, {"frame", Shape::Frame}, {"none", Shape::None}};
        auto s = shapes.find(f[4]);
        if (s == shapes.end()) return "unknown shape '" + f[4] + "' (rect, ellipse, frame or none)";
        row.shape = s->second;
        if (!parseColour(f[5], row)) return "colour '" + f[5] + "' is not #rrggbb";
        return {};
    }
    case Kind::Sound:
    case Kind::Music:
        if (f.size() < 4) {
            std::ostringstream m;
            m << "a " << f[1] << " row has a length and at least one layer, found " << f.size() << " fields";
            return m.str();
        }
        if (!parseReal(f[2], row.seconds) || !(row.seconds > 0) || row.seconds > 600)
            return "length '" + f[2] + "' is not a number of seconds above 0 and at most 600";
        for (size_t i = 3; i < f.size(); ++i) {
            sound::Layer layer;
            if (std::string e = sound::parseLayer(f[i], layer); !e.empty())
                return "layer " + std::to_string(i - 2) + ": " + e;
            row.layers.push_back(std::move(layer));
        }
        return {};
    case Kind::Particle:
        if (auto e = count(4, 5, "4 or 5 fields: name, kind, preset, texture[, embedded]"); !e.empty()) return e;
        row.preset = f[2];
        if (!findPreset(row.preset)) return "unknown particle preset '" + f[2] + "' (" + presetNames() + ")";
        row.texture = f[3];
        if (std::string e = checkName(row.texture); !e.empty()) return "texture: " + e;
        if (f.size() == 5) {
            if (f[4] != "embedded") return "fifth field of a particle row is 'embedded' or nothing, found '" + f[4] + "'";
            row.embedded = true;
        }
        return {};
    case Kind::Font:
        if (auto e = count(3, 3, "3 fields: name, kind, source file"); !e.empty()) return e;
        row.source = f[2];
        if (row.source.empty()) return "empty font source";
        return {};
    }
    return "unreachable";
}

}  // namespace detail

// Parses manifest text. On the first bad line: false, with "line N: reason".
// A name listed twice with the same values is taken once; with other values it
// is an error, since every test rests on one size per name.
inline bool parseManifest(std::string_view text, std::vector<Row>& rows, std::string& error) {
    rows.clear();
    std::map<std::string, size_t> byName;
    bool headerSeen = false;
    int lineNo = 0;
    size_t pos = 0;
    auto fail = [&](int line, const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why;
        rows.clear();
        return false;
    };
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        if (!headerSeen) {
            if (line.substr(0, 9) != "name\tkind") return fail(lineNo, "expected the header line 'name<tab>kind<tab>...'");
            headerSeen = true;
            continue;
        }
        Row row;
        row.line = lineNo;
        if (std::string why = detail::parseRow(detail::splitTabs(line), row); !why.empty()) return fail(lineNo, why);
        auto seen = byName.find(row.name);
        if (seen != byName.end()) {
            const Row& first = rows[seen->second];
            if (!detail::sameAsset(first, row))
                return fail(lineNo, "'" + row.name + "' is already listed on line " + std::to_string(first.line) +
                                        " with other values");
            continue;
        }
        byName.emplace(row.name, rows.size());
        rows.push_back(std::move(row));
    }
    if (!headerSeen) return fail(lineNo ? lineNo : 1, "empty manifest: expected the header line");
    for (const Row& row : rows) {
        if (row.kind != Kind::Particle) continue;
        auto t = byName.find(row.texture);
        if (t == byName.end() || rows[t->second].kind != Kind::Picture)
            return fail(row.line, "texture '" + row.texture + "' is not a picture of the manifest");
    }
    return true;
}

inline bool readManifest(const std::string& path, std::vector<Row>& rows, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return parseManifest(buf.str(), rows, error);
}

}  // namespace assetgen
