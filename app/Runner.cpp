/*
 * Plays the game on a frame-counted clock, driven by text commands in place of a person.
 * runHeadless reads the options, builds a Runner and calls start, then the script, then any extra
 * running time, and the first non-zero result skips the steps after it. Runner::exec turns one
 * line into touches, keys, lifecycle calls, passing time or checks on the running scene. Failures
 * come back as a status, with the text kept in error_ for the caller to print. The Runner has to
 * be gone before the trace file is closed, because its destructor still closes the trace.
 */
#include "app/Runner.h"

#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AssetFolder.h"
#include "app/Globals.h"
#include "app/SceneManager.h"
#include "app/Startup.h"
#include "app/TraceFile.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/platform/sdl/Screenshot.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kTouchId = 0;
// Game time is a frame count, which a double (t = n / 60) holds exactly up to
// 2^53 frames; a float holds whole pixels exactly up to 2^24.
constexpr double kMaxFrames = 9007199254740992.0;
// About 1.5e14 seconds. Script times are checked against it before they are turned into frames.
constexpr double kMaxSeconds = kMaxFrames / 60.0;
constexpr double kMaxCoordinate = 16777216.0;
const char kByteOrderMark[] = "\xEF\xBB\xBF";

// The delegate is game code: a switch it asks for takes effect when it returns,
// as on the desktop.
template <class F>
auto inCallback(F fn) {
    // Lives until fn has returned, so a screen switch asked for inside happens after the call and
    // before the caller goes on.
    Director::CallbackScope scope;
    return fn();
}

// Splits a script line into words; a word in double quotes may hold spaces.
bool splitWords(const std::string& line, std::vector<std::string>& out) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string word;
        // A quote opens a quoted word only at the word's start: "a b" is one word without its
        // quotes, while a"b keeps the quote as a plain character. An empty pair of quotes gives an
        // empty word.
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            // A missing closing quote rejects the line; words found so far stay in out, so the
            // caller must look at the result first.
            if (end == std::string::npos) return false;
            word = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
        }
        out.push_back(word);
    }
    return true;
}

// The whole text has to be a finite number: "1.5" passes, while "1.5s", "inf", "nan" and an empty
// word do not.
bool toNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// A length of game time the frame count can hold after the `elapsed` seconds
// already run.
bool isTime(double seconds, double elapsed = 0) { return seconds >= 0 && seconds <= kMaxSeconds - elapsed; }

// Beyond this size a float skips whole pixels, so a touch could land beside the place the script
// names.
bool isCoordinate(double v) { return std::fabs(v) <= kMaxCoordinate; }

std::string timeRange() { return "0 to " + std::to_string(uint64_t(kMaxSeconds)) + " seconds of game time"; }

std::string boxText(const Node* n, bool exact) {
    // The content rectangle is taken through the node's world transform, so the box includes the
    // moves and scales of its parents.
    Rect r = apply(n->nodeToWorldTransform(), Rect(0, 0, n->getContentSize().width, n->getContentSize().height));
    char buf[128];
    if (exact)  // every bit of the float: enough to tell two builds apart
        std::snprintf(buf, sizeof buf, "box=%.9g,%.9g,%.9g,%.9g", double(r.minX()), double(r.minY()),
                      double(r.maxX()), double(r.maxY()));
    else
        std::snprintf(buf, sizeof buf, "box=%ld,%ld,%ld,%ld", std::lround(r.minX()), std::lround(r.minY()),
                      std::lround(r.maxX()), std::lround(r.maxY()));
    return buf;
}

// Writes the node before its children and indents two spaces a level: the root at depth 0 gets
// two, its children four. The order of the lines is that of getChildren.
void treeOf(const Node* n, int depth, bool exact, std::vector<std::string>& out) {
    std::string line(size_t(2 + 2 * depth), ' ');
    line += n->kindName();
    bool isScene = std::strcmp(n->kindName(), "Scene") == 0;
    bool isLayer = std::strcmp(n->kindName(), "Layer") == 0;
    if (!n->getName().empty()) {
        line += isLayer ? " " : " name=";
        line += n->getName();
    }
    // A scene line stops at its kind and name; the box, order, tag, visibility and opacity are
    // given for the nodes below it.
    if (!isScene) {
        std::string extra = n->describe();
        if (!extra.empty()) line += " " + extra;
        line += " " + boxText(n, exact);
        line += " z=" + std::to_string(n->getLocalZOrder()) + " tag=" + std::to_string(n->getTag()) +
                " visible=" + (n->isVisible() ? "1" : "0") + " opacity=" + std::to_string(n->getOpacity());
    }
    out.push_back(line);
    for (const Node* c : n->getChildren()) treeOf(c, depth + 1, exact, out);
}

// Walks the tree with children of negative z first, then the node itself, then the other children.
// left is shared by the whole walk and falls by one at each match; the sprite that brings it to 0
// is the answer. With left = 2 the first match is passed over and the second returned. Hidden
// sprites count as well, since visibility is not looked at.
const Sprite* findIn(const Node* n, const std::string& picture, int& left) {
    const auto& kids = n->getChildren();
    size_t i = 0;
    // Stops at the first child whose z is 0 or more, and the second loop goes on from the same i.
    // This relies on the children being sorted by z.
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        if (auto* s = findIn(kids[i], picture, left)) return s;
    // The order of the tests matters: left goes down only after the type and the picture have
    // matched.
    if (auto* s = dynamic_cast<const Sprite*>(n); s && s->getPicture() == picture && --left == 0) return s;
    for (; i < kids.size(); ++i)
        if (auto* s = findIn(kids[i], picture, left)) return s;
    return nullptr;
}

// A whole number from lo to hi that is all of text; from_chars reports an
// overflow instead of leaving it undefined, as sscanf's %d would.
bool wholeIn(std::string_view text, int lo, int hi, int& out) {
    // The empty check must come first, as front() needs a character. Signs are refused, so "+5"
    // and "-0" both fail.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

}  // namespace

bool parseWindowSize(const std::string& s, Size& out) {
    // For "1280x720" the split is at 4, giving 1280 and 720. In "1280x720x2" the second part is
    // "720x2", which is not a whole number, so the text is refused. out is written only on
    // success.
    size_t x = s.find_first_of("xX");
    int w = 0, h = 0;
    if (x == std::string::npos || !wholeIn(std::string_view(s).substr(0, x), 1, 16384, w) ||
        !wholeIn(std::string_view(s).substr(x + 1), 1, 16384, h))
        return false;
    out = Size(float(w), float(h));
    return true;
}

bool parseClock(const std::string& s, int& secondsOfDay) {
    // b stays npos when there is no first colon, so the a + 1 arithmetic below is reached only
    // with two colons found.
    size_t a = s.find(':'), b = a == std::string::npos ? a : s.find(':', a + 1);
    int h = 0, m = 0, sec = 0;
    std::string_view v(s);
    if (b == std::string::npos || !wholeIn(v.substr(0, a), 0, 23, h) || !wholeIn(v.substr(a + 1, b - a - 1), 0, 59, m) ||
        !wholeIn(v.substr(b + 1), 0, 59, sec))
        return false;
    // 07:05:30 gives 25200 + 300 + 30 = 25530; the largest result is 86399.
    secondsOfDay = h * 3600 + m * 60 + sec;
    return true;
}

Runner::Runner(RunnerOptions options, Sink traceSink) : options_(std::move(options)), sink_(std::move(traceSink)) {}

// The director is emptied while the trace is still open, so lines written during the teardown keep
// their sink and their clock, which reads this object.
Runner::~Runner() {
    director().reset();
    Trace::get().close();
}

// Status 2 means the run could not be carried out; a failed expect-scene returns 1 instead.
int Runner::fail(const std::string& message) {
    error_ = message;
    return 2;
}

// Clears what an earlier run in the same process may have left, then sets up the trace, the random
// seed, the platform and the settings before the game starts, because the first screen is built
// during the launch. Calling it again starts afresh.
int Runner::start() {
    auto& d = director();
    d.reset();
    clearLogOnce();
    resetSharedGlobals();
    setLogToStderr(options_.logToStderr);
    Trace::get().open(sink_, [this] { return gameTime(); });
    rng().seed(options_.seed);
    platform_.install(options_.window, options_.clockSeconds);
    if (!options_.assets.empty()) setAssetRoot(options_.assets);
    d.textures().setDecodeAhead(options_.decodeAhead);
    d.settings().open(options_.settingsFile);

    if (!options_.startClass.empty()) {
        // Checked before firstScreen is changed, so a refused name leaves that shared value alone.
        switch (SceneManager::lookup(options_.startClass)) {
            case SceneManager::Lookup::Unknown: return fail("unknown screen " + options_.startClass);
            case SceneManager::Lookup::NotBuiltYet: return fail("screen " + options_.startClass + " is not built yet");
            case SceneManager::Lookup::Built: break;
        }
        SceneManager::firstScreen = options_.startClass;
    } else {
        SceneManager::firstScreen = "MainMenu";
    }
    tendro_start(nullptr);
    Application* app = Application::instance();
    if (app) app->initGLContextAttrs();
    bool launched = app && inCallback([app] { return app->applicationDidFinishLaunching(); });
    // Put back at once, on success and failure alike, so the chosen screen applies to this launch
    // alone.
    SceneManager::firstScreen = "MainMenu";
    if (!launched) return fail("launch failed");
    return 0;
}

void Runner::advance(double seconds) { platform_.advance(seconds); }

void Runner::touch(int phase, Vec2 p) {
    director().events().dispatchTouch(TouchPhase(phase), kTouchId, p);
    // True after Began or Moved, false after Ended or Cancelled.
    touching_ = phase == int(TouchPhase::Began) || phase == int(TouchPhase::Moved);
}

void Runner::drag(Vec2 from, Vec2 to, double seconds) {
    touch(int(TouchPhase::Began), from);
    // The nearest whole number of frames, so that a length written with a few
    // decimals ("0.0167") means the frames it was meant for. A drag of no time
    // takes none and moves once, straight to the end.
    const uint64_t steps = seconds > 0 ? uint64_t(std::max(1L, std::lround(seconds * 60.0))) : 0;
    if (steps == 0) touch(int(TouchPhase::Moved), to);
    for (uint64_t k = 1; k <= steps; ++k) {
        // The frame runs before the move, so the game has a frame between two touch events. Half a
        // second gives 30 steps, and step 15 lies exactly halfway.
        platform_.frame();
        float f = float(double(k) / double(steps));
        touch(int(TouchPhase::Moved), from + (to - from) * f);
    }
    // Ends at the target itself, free of the rounding in the steps; no frame runs between the last
    // move and this.
    touch(int(TouchPhase::Ended), to);
}

Sprite* Runner::findSprite(const std::string& picture, int n) const {
    Scene* s = director().getRunningScene();
    // Counting starts at 1, so 0 and below find nothing.
    if (!s || n < 1) return nullptr;
    int left = n;
    // The search walks a const tree; the constness is taken off here because the caller gets a
    // sprite it may change.
    return const_cast<Sprite*>(findIn(s, picture, left));
}

std::vector<std::string> Runner::treeLines() const {
    std::vector<std::string> out;
    if (Scene* s = director().getRunningScene()) treeOf(s, 0, options_.exactBoxes, out);
    return out;
}

// Runs one script line and returns 0, 1 for a failed expectation, or 2 for a line that cannot be
// carried out. Blank lines and lines starting with # succeed without effect. Arguments are checked
// before anything is sent to the game, so a badly written line leaves it as it was.
int Runner::exec(const std::string& raw) {
    std::vector<std::string> w;
    size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') return 0;
    if (!splitWords(raw, w)) return fail("unclosed quote");
    const std::string& cmd = w[0];
    // Reads count words from the given one into out, and fails on a missing word as well as on a
    // bad number. After a failure out may be partly filled.
    auto nums = [&](size_t from, size_t count, std::vector<double>& out) {
        out.clear();
        for (size_t i = from; i < from + count; ++i) {
            double v;
            if (i >= w.size() || !toNumber(w[i], v)) return false;
            out.push_back(v);
        }
        return true;
    };
    std::vector<double> v;
    auto& events = director().events();
    auto at = [&](size_t i) { return Vec2(float(v[i]), float(v[i + 1])); };

    // Numbers that parse but that the runner cannot count with.
    auto outOfTime = [&](const std::string& word) {
        return fail(cmd + ": " + word + " is out of range (" + timeRange() + ")");
    };
    auto coordinatesOk = [&](size_t count) {
        for (size_t i = 0; i < count; ++i)
            if (!isCoordinate(v[i])) return false;
        return true;
    };
    auto outOfSpace = [&]() {
        return fail(cmd + ": a coordinate is out of range (at most " + std::to_string(int(kMaxCoordinate)) +
                    " pixels either way)");
    };

    if (cmd == "wait") {
        if (w.size() != 2 || !nums(1, 1, v) || v[0] < 0) return fail("usage: wait SECONDS");
        // The limit covers the time already run plus this wait, not the wait alone.
        if (!isTime(v[0], gameTime())) return outOfTime(w[1]);
        advance(v[0]);
    } else if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
        if (w.size() != 3 || !nums(1, 2, v)) return fail("usage: " + cmd + " X Y");
        if (!coordinatesOk(2)) return outOfSpace();
        Vec2 p = at(0);
        if (cmd == "tap") {
            // Both halves of a tap happen at the same game time, with no frame between them.
            touch(int(TouchPhase::Began), p);
            touch(int(TouchPhase::Ended), p);
        } else {
            touch(int(cmd == "down" ? TouchPhase::Began : cmd == "move" ? TouchPhase::Moved : TouchPhase::Ended), p);
        }
    } else if (cmd == "drag") {
        if ((w.size() != 5 && w.size() != 6) || !nums(1, w.size() - 1, v) || (w.size() == 6 && v[4] < 0))
            return fail("usage: drag X1 Y1 X2 Y2 [S]");
        if (!coordinatesOk(4)) return outOfSpace();
        if (w.size() == 6 && !isTime(v[4], gameTime())) return outOfTime(w[5]);
        drag(at(0), at(2), w.size() == 6 ? v[4] : 0.5);
    } else if (cmd == "tapsprite" || cmd == "dragsprite") {
        bool isDrag = cmd == "dragsprite";
        // Counts the command word: dragsprite, picture, X and Y make 4, with the seconds as an
        // optional fifth; tapsprite and picture make 2, with N as an optional third.
        size_t fixed = isDrag ? 4 : 2;
        if (w.size() < fixed || w.size() > fixed + 1) {
            return fail(isDrag ? "usage: dragsprite PICTURE X Y [S]" : "usage: tapsprite PICTURE [N]");
        }
        int n = 1;
        double seconds = 0.5;
        if (isDrag) {
            if (!nums(2, w.size() - 2, v) || (v.size() == 3 && v[2] < 0))
                return fail("usage: dragsprite PICTURE X Y [S]");
            if (!coordinatesOk(2)) return outOfSpace();
            if (v.size() == 3 && !isTime(v[2], gameTime())) return outOfTime(w[4]);
            if (v.size() == 3) seconds = v[2];
        } else if (w.size() == 3) {
            double k;
            // A whole count an int can hold.
            if (!toNumber(w[2], k) || k < 1 || k > 1e9 || k != std::floor(k)) return fail("usage: tapsprite PICTURE [N]");
            n = int(k);
        }
        Sprite* s = findSprite(w[1], n);
        if (!s) return fail("no sprite " + w[1] + (n > 1 ? " #" + std::to_string(n) : ""));
        // The centre is taken from where the sprite is now. During a drag the start stays fixed,
        // even if the sprite moves with the touch.
        Rect r = apply(s->nodeToWorldTransform(), Rect(0, 0, s->getContentSize().width, s->getContentSize().height));
        if (isDrag)
            drag(r.center(), at(0), seconds);
        else {
            touch(int(TouchPhase::Began), r.center());
            touch(int(TouchPhase::Ended), r.center());
        }
    } else if (cmd == "key") {
        if (w.size() != 2 || w[1] != "back") return fail("usage: key back");
        events.dispatchKey(true, kKeyBack);
        events.dispatchKey(false, kKeyBack);
    } else if (cmd == "cancel") {
        if (w.size() != 1) return fail("usage: cancel");
        events.cancelAllTouches();
        touching_ = false;
    } else if (cmd == "background" || cmd == "foreground") {
        if (w.size() != 1) return fail("usage: " + cmd);
        Application* app = Application::instance();
        // Repeating background or foreground does nothing, so the delegate gets the two calls in
        // turn. Touches are cancelled before it is told, as in the windowed game.
        if (cmd == "background" && !background_) {
            events.cancelAllTouches();
            touching_ = false;
            if (app) inCallback([app] { app->applicationDidEnterBackground(); });
            background_ = true;
        } else if (cmd == "foreground" && background_) {
            if (app) inCallback([app] { app->applicationWillEnterForeground(); });
            background_ = false;
        }
    } else if (cmd == "screenshot") {
        if (w.size() != 2) return fail("usage: screenshot FILE.png");
        if (!saveScreenshot(w[1], options_.window)) return fail("could not write " + w[1]);
    } else if (cmd == "tree") {
        if (w.size() != 1) return fail("usage: tree");
        trace("tree");
        // The lines are collected in full before the first is traced.
        for (const std::string& line : treeLines()) trace(line);
    } else if (cmd == "expect-scene") {
        if (w.size() != 2) return fail("usage: expect-scene CLASS");
        Scene* s = director().getRunningScene();
        std::string actual = s ? s->title() : "(none)";
        if (actual != w[1]) {
            // Sets its message directly and returns 1, so a wrong scene can be told apart from a
            // broken script, which gives 2.
            error_ = "expected scene " + w[1] + ", running " + actual;
            return 1;
        }
    } else {
        return fail("unknown command " + cmd);
    }
    return 0;
}

int Runner::runScript(std::istream& in) {
    std::string line;
    // Counts blank and comment lines too, so the number in an error is the one an editor shows.
    // The first failing line ends the script.
    for (int number = 1; std::getline(in, line); ++number) {
        // Some editors put a byte-order mark before the first line.
        if (number == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, sizeof kByteOrderMark - 1);
        int rc = exec(line);
        if (rc != 0) {
            error_ = "line " + std::to_string(number) + ": " + error_;
            return rc;
        }
    }
    // getline stops at the end of the input and on a read error alike; bad() tells the second from
    // a normal end.
    if (in.bad()) return fail("cannot read the script");
    return 0;
}

int runHeadless(int argc, char** argv) {
    RunnerOptions options;
    std::string script, tracePath;
    // Negative means that no --for was given; a given value is 0 or more.
    double forSeconds = -1;
    auto usage = [](const std::string& why) {
        std::fprintf(stderr, "tendro --headless: %s\n", why.c_str());
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") continue;
        if (a == "--window") {
            if (!value(v) || !parseWindowSize(v, options.window)) return usage("--window takes WxH");
        } else if (a == "--seed") {
            double s;
            // The seed must fit 32 bits: 4294967295 is accepted, while 4294967296 and 1.5 are
            // refused before the cast.
            if (!value(v) || !toNumber(v, s) || s < 0 || s > 4294967295.0 || s != std::floor(s))
                return usage("--seed takes a whole number");
            options.seed = uint32_t(s);
        } else if (a == "--clock") {
            if (!value(v) || !parseClock(v, options.clockSeconds)) return usage("--clock takes HH:MM:SS");
        } else if (a == "--script") {
            if (!value(script)) return usage("--script takes a file or -");
        } else if (a == "--trace") {
            if (!value(tracePath)) return usage("--trace takes a file or -");
        } else if (a == "--assets") {
            if (!value(options.assets)) return usage("--assets takes a folder");
        } else if (a == "--settings") {
            if (!value(options.settingsFile)) return usage("--settings takes a file");
        } else if (a == "--start") {
            if (!value(options.startClass)) return usage("--start takes a screen class");
        } else if (a == "--exact-boxes") {
            options.exactBoxes = true;
        } else if (a == "--for") {
            if (!value(v) || !toNumber(v, forSeconds) || forSeconds < 0) return usage("--for takes seconds");
            if (!isTime(forSeconds)) return usage("--for " + v + " is out of range (" + timeRange() + ")");
        } else {
            return usage("unknown option " + a);
        }
    }
    // As the desktop game does, so that the README's command finds them.
    if (options.assets.empty()) options.assets = defaultAssetDir();

    std::ifstream file;
    std::istream* in = nullptr;
    if (script == "-") {
        in = &std::cin;
    } else if (!script.empty()) {
        std::error_code ec;
        // Tested separately, because opening a folder as a stream can succeed on some systems and
        // fail only when it is read.
        if (std::filesystem::is_directory(script, ec)) return usage(script + " is a folder, not a script");
        file.open(script);
        if (!file) return usage("cannot read " + script);
        in = &file;
    }

    TraceFile traceFile;
    if (!traceFile.open(tracePath)) return usage("cannot write " + tracePath);

    int rc;
    {
        // The inner block ends the Runner, and with it the trace, before traceFile is closed
        // below.
        Runner runner(options, traceFile.sink());
        rc = runner.start();
        if (rc == 0 && in) rc = runner.runScript(*in);
        // Extra time runs after the script, and only if the start and the script both succeeded.
        if (rc == 0 && forSeconds > 0) runner.advance(forSeconds);
        if (rc != 0) std::fprintf(stderr, "tendro --headless: %s\n", runner.error().c_str());
    }
    // A trace that did not all reach its file is no trace to compare.
    if (!traceFile.close()) return usage("--trace " + tracePath + ": could not write the trace");
    // 0 when everything ran, 1 when the script found another scene than it expected, 2 for other
    // failures.
    return rc;
}
