// The manifest against the sources that name assets and against the folder the
// build generates from it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "engine/base/Base64.h"
#include "tools/assetgen/Manifest.h"

namespace fs = std::filesystem;
using assetgen::Kind;
using assetgen::Row;

namespace {

// One scanned literal. The text holds the value after escapes are read and neighbouring pieces are
// joined, so it can be compared directly with a manifest name.
struct Literal {
    // Counted from 1, at the opening quote; for joined pieces it is the line of the first one.
    int line;
    std::string text;
};

// The cast is needed because std::isalnum is undefined for negative values, which bytes of UTF-8
// text can be where char is signed.
bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

char unescape(char c) {
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case '0': return '\0';
    default: return c;
    }
}

// The string literals of a C++ source as the compiler sees them: comments and
// character literals skipped, escapes read, raw strings kept whole, adjacent
// literals joined.
std::vector<Literal> stringLiterals(const std::string& src) {
    std::vector<Literal> out;
    bool joinable = false;  // only blanks and comments since the last literal
    int line = 1;
    size_t i = 0, n = src.size();
    auto take = [&](int startLine, std::string text) {
        if (joinable && !out.empty())
            out.back().text += text;
        else
            out.push_back({startLine, std::move(text)});
        joinable = true;
    };
    // The order of the branches matters: comments are tested before quotes so that a name inside a
    // comment is not taken, and raw strings before plain ones because both are recognised at the
    // same quote character.
    while (i < n) {
        char c = src[i];
        // A line break leaves joinable as it is, so literals on successive lines still join.
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            size_t end = src.find("*/", i + 2);
            end = end == std::string::npos ? n : end + 2;
            // Skipped text may span lines; without counting its breaks, all later literals would
            // report too small a line.
            line += int(std::count(src.begin() + long(i), src.begin() + long(end), '\n'));
            i = end;
        } else if (c == '"' && i > 0 && src[i - 1] == 'R' && (i < 2 || !identChar(src[i - 2]) || src[i - 2] == '8' ||
                                                                src[i - 2] == 'L' || src[i - 2] == 'u' || src[i - 2] == 'U')) {
            // The delimiter lies between the quote and the parenthesis: for R"x(a)x" it is x, and
            // the text ends at the first )x" rather than at the first quote.
            size_t open = src.find('(', i);
            // With no parenthesis left in the source there is no raw text to read; the scan ends
            // and returns what it has.
            if (open == std::string::npos) break;
            std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
            size_t end = src.find(close, open);
            // An unterminated raw string takes the rest of the source; the std::min below then
            // keeps i from running past n.
            if (end == std::string::npos) end = n;
            // Saved before line moves on, so that a raw string over several lines is reported
            // where it opens.
            int start = line;
            line += int(std::count(src.begin() + long(i), src.begin() + long(std::min(end, n)), '\n'));
            take(start, src.substr(open + 1, end - open - 1));
            i = std::min(n, end + close.size());
        } else if (c == '"') {
            std::string text;
            int start = line;
            // Stops at the closing quote or at the end of the line. An escaped quote does not end
            // it, since the body consumes the backslash together with the character after it.
            for (++i; i < n && src[i] != '"' && src[i] != '\n'; ++i) {
                if (src[i] == '\\' && i + 1 < n) {
                    // A backslash before a line break adds nothing to the text, but the line still
                    // has to be counted.
                    if (src[++i] == '\n') ++line;  // line continuation
                    else text += unescape(src[i]);
                } else {
                    text += src[i];
                }
            }
            ++i;
            take(start, std::move(text));
        } else if (c == '\'' && !(i > 0 && identChar(src[i - 1]))) {
            // A character literal; after a digit it would be a digit separator.
            for (++i; i < n && src[i] != '\'' && src[i] != '\n'; ++i)
                if (src[i] == '\\') ++i;
            ++i;
            // A character literal separates its neighbours. Skipping it whole also keeps the quote
            // in '"' from opening a string.
            joinable = false;
        } else {
            // Any other visible character, such as a comma or a parenthesis, ends the joining, so
            // f("a.png", "b.png") gives two names.
            if (c != ' ' && c != '\t' && c != '\r') joinable = false;
            ++i;
        }
    }
    return out;
}

// Decides by shape alone, without looking at the manifest. Printf patterns such as "%s.mp3" pass
// too; the caller expands them with printfPattern.
bool isAssetName(const std::string& s) {
    static const std::vector<std::string> exts = {".png", ".mp3", ".wav", ".ogg", ".plist", ".ttf"};
    // Paths, bare extensions (".png" in a suffix test) and messages ("usage:
    // screenshot FILE.png") are not names.
    if (s.empty() || s[0] == '.' || s[0] == '*' || s.find_first_of("/:") != std::string::npos) return false;
    // Extensions are compared in lower case, so "Music.OGG" counts, while the caller keeps the
    // original spelling for the lookup.
    std::string lower = s;
    for (char& ch : lower) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    for (const std::string& e : exts)
        if (lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0) return true;
    return false;
}

// A printf pattern ("…_dial_%d.png") as a regular expression; nothing for a plain name.
std::optional<std::regex> printfPattern(const std::string& s) {
    // Flags, width, precision, length modifier and conversion letter, in that order. The letter is
    // capture group 5, which the switch below reads; adding a group before it would shift that
    // index.
    static const std::regex conversion(R"(%[-+ #0]*(\d+|\*)?(\.(\d+|\*))?(hh|h|ll|l|z|j|t|L)?([diouxXcsf%]))");
    std::string re;
    // Set once a conversion that stands for a value is found; "%%" alone does not make a name a
    // pattern.
    bool any = false;
    // Escapes the characters that mean something in a regular expression, so the dot of ".png"
    // matches just a dot and "a+b_%d.png" does not match "aab_1.png".
    auto literal = [&](const std::string& part) {
        for (char ch : part) {
            if (std::string("\\^$.|?*+()[]{}").find(ch) != std::string::npos) re += '\\';
            re += ch;
        }
    };
    // Copies the text between conversions and replaces the conversions themselves. For
    // "Fruit%zd.png" the match is at 5 with length 3, so "Fruit" is copied, a number pattern
    // follows, last becomes 8 and ".png" is added after the loop.
    auto begin = std::sregex_iterator(s.begin(), s.end(), conversion);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        literal(s.substr(last, size_t(it->position()) - last));
        last = size_t(it->position() + it->length());
        switch ((*it)[5].str()[0]) {
        // The continue goes on with the loop and so skips the line that sets any.
        case '%': re += '%'; continue;
        // Width and flags are not enforced: "%02d" accepts 03 as well as 3 or 123.
        case 'd': case 'i': case 'u': re += "-?[0-9]+"; break;
        case 'o': re += "[0-7]+"; break;
        case 'x': case 'X': re += "[0-9a-fA-F]+"; break;
        case 'f': re += "-?[0-9.]+"; break;
        case 'c': re += "."; break;
        // What remains is %s, which must stand for at least one character.
        default: re += ".+"; break;
        }
        any = true;
    }
    if (!any) return std::nullopt;
    literal(s.substr(last));
    // Not anchored, so callers have to use regex_match, which compares the whole name; a search
    // would also accept longer names.
    return std::regex(re);
}

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// EXPECT is used because the ASSERT macros return without a value and cannot stand in a function
// that returns one. On a read error the test is marked failed, yet the caller goes on with
// whatever rows there are.
std::vector<Row> manifestRows() {
    std::vector<Row> rows;
    std::string error;
    EXPECT_TRUE(assetgen::readManifest(TENDRO_SOURCE_DIR "/assets/manifest.tsv", rows, error)) << error;
    return rows;
}

// Unpacks a complete stream held in memory; damaged or truncated data gives nothing rather than a
// partial result.
std::optional<std::string> gunzip(const std::string& packed) {
    // Zeroed fields make zlib use its own allocation functions.
    z_stream zs{};
    // 15 is the largest window, and adding 32 lets zlib detect a gzip or zlib header by itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return std::nullopt;
    // The cast is for zlib's non-const pointer type; inflate does not write to its input.
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    zs.avail_in = uInt(packed.size());
    std::string out;
    char buf[16384];
    int rc;
    do {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        // avail_out is what was left unused, so just the filled part of the buffer is appended.
        out.append(buf, sizeof buf - zs.avail_out);
    } while (rc == Z_OK);
    inflateEnd(&zs);
    // Input that stops too early ends the loop with another code than Z_STREAM_END. The check
    // comes after inflateEnd so that zlib's state is released on failure too.
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

// ---- the scanner itself: it must see what the compiler sees ----

TEST(AssetScanner, FindsTheLiteralsTheCompilerSees) {
    // The names are the complete expected result in source order, so a literal wrongly accepted
    // fails the case just as a missed one does.
    struct Case {
        const char* source;
        std::vector<std::string> names;
    } cases[] = {
        {R"(sprite("Backbutton.png");)", {"Backbutton.png"}},
        {R"(a("Splash_ScreenMore Apps.png"); b("TakeMomScreen_Velmora_dial_#_press.png");)",
         {"Splash_ScreenMore Apps.png", "TakeMomScreen_Velmora_dial_#_press.png"}},
        {R"(x("Splash_Screen" /* joined */ "More Apps.png");)", {"Splash_ScreenMore Apps.png"}},
        {"x(\"Star_\"\n    \"2.png\");", {"Star_2.png"}},
        {R"(// play("Commented.mp3");
            /* "Block.png" */ play("MenuOpen.mp3");)",
         {"MenuOpen.mp3"}},
        {R"(char q = '"'; play("After_quote.mp3"); int n = 1'000; s("a\"b.png");)", {"After_quote.mp3", "a\"b.png"}},
        {R"x(s(R"(Raw "quoted".png)");)x", {"Raw \"quoted\".png"}},
        {R"(if (ends(f, ".png")) load(f); log("missing picture " + f); p("dir/file.png");)", {}},
        {R"(fail("usage: screenshot FILE.png"); glob("*.png");)", {}},
        {R"(sprintf(b, "TakeMomScreen_Velmora_dial_%d.png", k); f("Music.OGG");)",
         {"TakeMomScreen_Velmora_dial_%d.png", "Music.OGG"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found;
        for (const Literal& l : stringLiterals(c.source))
            if (isAssetName(l.text)) found.push_back(l.text);
        EXPECT_EQ(found, c.names) << c.source;
    }
}

TEST(AssetScanner, LiteralsKeepTheirLineNumbers) {
    auto lits = stringLiterals("/* one\n two */\nf(\"A.png\");\n// \"no.png\"\ng(R\"(x\ny)\");\nh(\"B.png\");\n");
    // Fatal on a mismatch, because the lines below index into the vector.
    ASSERT_EQ(lits.size(), 3u);
    EXPECT_EQ(lits[0].line, 3);
    EXPECT_EQ(lits[2].text, "B.png");
    EXPECT_EQ(lits[2].line, 7);
}

TEST(AssetScanner, PrintfPatternsMatchTheirExpansionsOnly) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"TakeMomScreen_Velmora_dial_%d.png", "TakeMomScreen_Velmora_dial_7.png", true},
        {"TakeMomScreen_Velmora_dial_%d.png", "TakeMomScreen_Velmora_dial_x.png", false},
        {"TakeMomScreen_Velmora_dial_%d_press.png", "TakeMomScreen_Velmora_dial_7.png", false},
        {"Frame_%02d.png", "Frame_03.png", true},
        {"%s.mp3", "Born_baby.mp3", true},
        {"%s.mp3", "Born_baby.png", false},
        {"Fruit%zd.png", "Fruit12.png", true},
        {"100%%_%d.png", "100%_1.png", true},
        {"a+b_%d.png", "aab_1.png", false},
    };
    for (const Case& c : cases) {
        auto re = printfPattern(c.pattern);
        // Fatal, since the next line dereferences the optional.
        ASSERT_TRUE(re) << c.pattern;
        EXPECT_EQ(std::regex_match(c.name, *re), c.matches) << c.pattern << " vs " << c.name;
    }
    EXPECT_FALSE(printfPattern("Backbutton.png"));
}

// ---- the manifest ----

TEST(AssetManifest, EveryNameTheSourcesUseIsListed) {
    std::vector<Row> rows = manifestRows();
    std::set<std::string> names;
    for (const Row& r : rows) names.insert(r.name);

    std::vector<std::string> missing;
    int scanned = 0;
    for (const char* dir : {"app", "screens"}) {
        fs::path root = fs::path(TENDRO_SOURCE_DIR) / dir;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp")) continue;
            for (const Literal& lit : stringLiterals(readFile(entry.path()))) {
                if (!isAssetName(lit.text)) continue;
                // Counts uses, not distinct names: one asset named in two places counts twice.
                ++scanned;
                // The exact name is tried first. Failing that, a printf pattern counts as listed
                // as soon as one manifest name matches it; it does not prove that all of its
                // expansions are there.
                bool listed = names.count(lit.text) != 0;
                if (!listed)
                    if (auto re = printfPattern(lit.text))
                        listed = std::any_of(names.begin(), names.end(),
                                             [&](const std::string& n) { return std::regex_match(n, *re); });
                if (!listed)
                    missing.push_back(fs::relative(entry.path(), TENDRO_SOURCE_DIR).string() + ":" +
                                      std::to_string(lit.line) + ": \"" + lit.text + "\"");
            }
        }
    }
    // Misses are collected and reported together, with file and line, so one run shows them all.
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << scanned
                                 << " asset names in the sources are not in assets/manifest.tsv:" << list;
}

// Pictures that stand in for each other on one sprite (frames, on and off
// states, pressed keys) keep one size, or the sprite's box jumps.
TEST(AssetManifest, PicturesSwappedOnOneSpriteShareTheirSize) {
    // Holds pictures alone, so a name listed under another kind fails the lookup below like an
    // unlisted one.
    std::map<std::string, std::pair<int, int>> size;
    for (const Row& r : manifestRows())
        if (r.kind == Kind::Picture) size[r.name] = {r.width, r.height};
    const std::string phone = "TakeMomScreen_Velmora_";
    // The keypad group has to stay last, because the generated digit keys are appended to
    // groups.back().
    std::vector<std::vector<std::string>> groups = {
        {"SplashScreen_sparkle_1.png", "SplashScreen_sparkle_2.png"},
        {"Crying_Baby_open_eye.png", "Crying_Baby_Half_open_eye.png", "Crying_Baby_Full_colse_eye.png"},
        {"Crying_Baby_Crying_lips.png", "Baby_PlayingScreen_lip5.png", "Nose_Cleanig_lips_2.png",
         "Nose_Cleanig_lips_1.png"},
        {"Nose_Cleanig_Half_open_eye1.png", "Nose_Cleanig_Half_open_eye2.png", "Nose_Cleanig_Half_open_eye3.png"},
        {"TakeMomScreen_Lip_1.png", "TakeMomScreen_Lip_2.png", "TakeMomScreen_Lip_3.png", "TakeMomScreen_Lip_4.png",
         "TakeMomScreen_Lip_7.png"},
        {"TakeMomScreen_Face_1.png", "TakeMomScreen_Face_2.png"},
        {"TakeMomScreen_Open_eye.png", "TakeMomScreen_close_eye.png"},
        {"TakeMomScreen_pop_up_1.png", "TakeMomScreen_pop_up.png"},
        {phone + "singnle_1.png", phone + "singnle_2.png", phone + "singnle_3.png", phone + "singnle_4.png"},
        {phone + "battery.png", phone + "battery_signal_1.png", phone + "battery_signal_2.png",
         phone + "battery_signal_3.png", phone + "battery_signal_4.png"},
        {phone + "bottompanel_off_light.png", phone + "bottompanel_green_light.png"},
        {phone + "phone_call.png", phone + "cancelbutton.png"},
        {phone + "button2.png", phone + "dial_x_press.png", phone + "button1.png", phone + "dial_#_press.png"},
    };
    std::vector<std::string> keys;
    // Ten digits, plain and pressed, give 20 names; with the four written out above, the keypad
    // group has 24.
    for (int d = 0; d <= 9; ++d) {
        keys.push_back(phone + "dial_" + std::to_string(d) + ".png");
        keys.push_back(phone + "dial_" + std::to_string(d) + "_press.png");
    }
    groups.back().insert(groups.back().end(), keys.begin(), keys.end());
    for (const auto& group : groups) {
        // Checked before size[...] is used, because indexing a missing name would insert a 0 by 0
        // entry.
        ASSERT_TRUE(size.count(group[0])) << group[0];
        for (const std::string& name : group) {
            ASSERT_TRUE(size.count(name)) << name << " is not a picture of the manifest";
            EXPECT_EQ(size[name], size[group[0]]) << name << " differs from " << group[0];
        }
    }
}

TEST(AssetManifest, GeneratedFolderHoldsEveryRow) {
    std::vector<Row> rows = manifestRows();
    // The pointers refer into rows, which must therefore not grow or be reordered while the map is
    // in use.
    std::map<std::string, const Row*> byName;
    for (const Row& r : rows) byName[r.name] = &r;
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const fs::path dir = TENDRO_ASSET_DIR;
    for (const Row& row : rows) {
        // Adds the row's name to any failure reported in this pass of the loop.
        SCOPED_TRACE(row.name);
        const std::string path = (dir / row.name).string();
        ASSERT_TRUE(fs::is_regular_file(path)) << "not generated: " << path;
        switch (row.kind) {
        case Kind::Picture: {
            SDL_Surface* s = IMG_Load(path.c_str());
            ASSERT_NE(s, nullptr) << IMG_GetError();
            EXPECT_EQ(s->w, row.width);
            EXPECT_EQ(s->h, row.height);
            SDL_FreeSurface(s);
            break;
        }
        case Kind::Sound:
        case Kind::Music: {
            // Sounds and music are read as WAV data whatever extension the name carries.
            SDL_AudioSpec wav;
            Uint8* buf = nullptr;
            Uint32 len = 0;
            ASSERT_NE(SDL_LoadWAV(path.c_str(), &wav, &buf, &len), nullptr) << SDL_GetError();
            EXPECT_EQ(wav.channels, 1);
            EXPECT_EQ(wav.format, AUDIO_S16LSB);
            // Mono 16-bit samples take two bytes, so len / 2 / freq is the length in seconds:
            // 17640 bytes at 44100 Hz are 8820 samples, or 0.2 s. The tolerance is one sample.
            EXPECT_NEAR(double(len) / 2 / wav.freq, row.seconds, 1.0 / wav.freq);
            SDL_FreeWAV(buf);
            break;
        }
        case Kind::Particle: {
            tinyxml2::XMLDocument doc;
            ASSERT_EQ(doc.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
            const tinyxml2::XMLElement* dict =
                doc.FirstChildElement("plist") ? doc.FirstChildElement("plist")->FirstChildElement("dict") : nullptr;
            ASSERT_NE(dict, nullptr) << "no <plist><dict>";
            std::map<std::string, std::pair<std::string, std::string>> entries;  // key -> (type, text)
            // A plist dict is a flat run of key and value elements, so a key's value is the
            // element right after it.
            for (const tinyxml2::XMLElement* k = dict->FirstChildElement("key"); k;
                 k = k->NextSiblingElement("key")) {
                const tinyxml2::XMLElement* v = k->NextSiblingElement();
                ASSERT_NE(v, nullptr) << "key " << k->GetText() << " has no value";
                // GetText returns null for an element without text, which must not reach
                // std::string.
                entries[k->GetText()] = {v->Name(), v->GetText() ? v->GetText() : ""};
            }
            // Indexing a key that is absent yields an empty type, so a missing key fails this
            // comparison.
            for (const std::string& key : assetgen::plistRealKeys())
                EXPECT_EQ(entries[key].first, "real") << key;
            EXPECT_EQ(entries["blendFuncSource"].first, "integer");
            EXPECT_EQ(entries["blendFuncDestination"].first, "integer");
            for (const auto& [key, value] : assetgen::findPreset(row.preset)->reals)
                EXPECT_DOUBLE_EQ(std::stod(entries[key].second), value) << key;
            const Row& texture = *byName.at(row.texture);
            // A particle either names its texture file or carries the picture inside itself; the
            // two forms are checked separately.
            if (!row.embedded) {
                EXPECT_EQ(entries["textureFileName"].second, row.texture);
                // Uses count because indexing would itself create the entry.
                EXPECT_EQ(entries.count("textureImageData"), 0u);
                // Leaves the switch, not the loop over the rows.
                break;
            }
            // The layers are undone from the outside in: base64, then gzip, then the picture file
            // itself.
            auto packed = engine::base64Decode(entries["textureImageData"].second);
            ASSERT_TRUE(packed) << "textureImageData is not base64";
            auto png = gunzip(*packed);
            ASSERT_TRUE(png) << "textureImageData is not gzip data";
            // The stream reads straight from png's memory, so png has to outlive the load. The
            // final 1 makes IMG_Load_RW close the stream, on failure too.
            SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png->data(), int(png->size())), 1);
            ASSERT_NE(s, nullptr) << IMG_GetError();
            EXPECT_EQ(s->w, texture.width);
            EXPECT_EQ(s->h, texture.height);
            SDL_FreeSurface(s);
            break;
        }
        case Kind::Font: {
            TTF_Font* f = TTF_OpenFont(path.c_str(), 18);
            ASSERT_NE(f, nullptr) << TTF_GetError();
            TTF_CloseFont(f);
            // Opening proves that the font is usable; the equal size checks it against the file
            // the row names as its source.
            EXPECT_EQ(fs::file_size(path), fs::file_size(row.source));
            break;
        }
        }
    }
    TTF_Quit();
}

TEST(AssetManifest, BadLinesAreRejectedWithTheirLineNumber) {
    const std::string head = "name\tkind\twidth\theight\tshape\tcolour\n";
    const std::string star = "Star_2.png\tpicture\t64\t64\tellipse\t#ffe040\n";
    struct Case {
        std::string text;
        const char* error;  // empty: accepted
    } cases[] = {
        {head + star + "Banner.png\tpicture\t728\t90\trect\n", "line 3: a picture row has 6 fields"},
        {head + "A.png\tpicture\t0\t10\trect\t#ffffff\n", "line 2: width '0'"},
        {head + "A.png\tpicture\t10\t10x\trect\t#ffffff\n", "line 2: height '10x'"},
        {head + "A.png\tpicture\t10\t10\tcircle\t#ffffff\n", "line 2: unknown shape 'circle'"},
        {head + "A.png\tpicture\t10\t10\trect\tffffff\n", "line 2: colour 'ffffff'"},
        {head + "A.png\timage\t10\t10\trect\t#ffffff\n", "line 2: unknown kind 'image'"},
        {head + "A.png picture 10 10 rect #ffffff\n", "line 2: expected NAME<tab>KIND"},
        {head + "\n\n" + star + "Click.mp3\tsound\t-1\ttone f=440\n", "line 5: length '-1'"},
        {head + "Click.mp3\tsound\t0.2\n", "line 2: a sound row has a length and at least one layer"},
        {head + "Click.mp3\tsound\t0.2\t440\n", "line 2: layer 1: unknown voice '440'"},
        {head + "Click.mp3\tsound\t0.2\ttone f=440\ttone hz=440\n", "line 2: layer 2: a tone layer has no key 'hz'"},
        {head + "Hi.mp3\tsound\t1\tsay text=\"Hi there\n", "line 2: layer 1: unclosed quote"},
        {head + "Hi.mp3\tsound\t1\tsay text=\"Hi\" text=Ho\n", "line 2: layer 1: 'text' given twice"},
        {head + "Hum.mp3\tmusic\t1\tloop now\n", "line 2: layer 1: 'loop' takes no keys"},
        {head + star + "Fire.plist\tparticle\tfireworks\tStar_2.png\n", "line 3: unknown particle preset 'fireworks'"},
        {head + star + "Fire.plist\tparticle\tburst\tSpark.png\n", "line 3: texture 'Spark.png' is not a picture"},
        {head + "Fire.plist\tparticle\tburst\tClick.mp3\nClick.mp3\tsound\t0.2\ttone f=440\n", "line 2: texture 'Click.mp3'"},
        {head + star + "Fire.plist\tparticle\tburst\tStar_2.png\tinline\n", "line 3: fifth field"},
        {head + star + "Star_2.png\tpicture\t60\t60\tellipse\t#ffe040\n", "line 3: 'Star_2.png' is already listed on line 2"},
        {head + "dir/A.png\tpicture\t10\t10\trect\t#ffffff\n", "line 2: name 'dir/A.png' contains a path separator"},
        {head + " A.png\tpicture\t10\t10\trect\t#ffffff\n", "line 2: name ' A.png' starts or ends"},
        {star, "line 1: expected the header line"},
        {"", "line 1: empty manifest"},
        // Accepted: a repeated identical row, Windows line ends, blank lines, names with '#' and spaces.
        {head + star + star, ""},
        {"name\tkind\r\n" + std::string("A #1 b.png\tpicture\t10\t10\tnone\t#000000\r\n\r\n"), ""},
        {head + star + "Fire.plist\tparticle\tradial\tStar_2.png\tembedded\narial.ttf\tfont\t/x.ttf\n", ""},
        {head + "Hi #1.mp3\tsound\t1\tloop\tsay text=\"Hi, you!\" rate=150\t  tone f=440 len=0.2 at=0.5  \n", ""},
    };
    for (const Case& c : cases) {
        std::vector<Row> rows;
        std::string error;
        bool ok = assetgen::parseManifest(c.text, rows, error);
        // An empty expected error marks a text that must be accepted.
        if (*c.error == '\0') {
            EXPECT_TRUE(ok) << c.text << "\n" << error;
        } else {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nwanted: " << c.error;
        }
    }
    std::vector<Row> rows;
    std::string error;
    // Beyond being accepted, a repeated identical row must be stored once: two star rows give one
    // entry.
    ASSERT_TRUE(assetgen::parseManifest("name\tkind\n" + star + star, rows, error));
    EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
