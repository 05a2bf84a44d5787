#pragma once
// The headless runner: the same game on a virtual clock of exactly 1/60 s a
// frame, with no window and no sound device, driven by a script and writing
// a trace. Tests run it in-process; `tendro --headless` runs it from a file.
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
class Sprite;
class Node;
}  // namespace engine

struct RunnerOptions {
    engine::Size window{1136, 640};
    uint32_t seed = 0;
    int clockSeconds = 12 * 3600;  // local time of day at the start
    std::string assets;            // empty: leave the asset root as it is
    std::string settingsFile;      // empty: settings in memory, starting empty
    std::string startClass;        // empty: the title screen
    bool logToStderr = true;
    bool exactBoxes = false;  // tree boxes to the float's last digit, not whole pixels
    bool decodeAhead = false;  // pictures decode on workers as the desktop's do
};

// Parses "WxH", "HH:MM:SS"; false when malformed.
bool parseWindowSize(const std::string& s, engine::Size& out);
bool parseClock(const std::string& s, int& secondsOfDay);

class Runner {
public:
    using Sink = std::function<void(const std::string& line)>;
    Runner(RunnerOptions options, Sink traceSink);
    ~Runner();

    // Starts the game as a launch does. 0, or 2 with error() set.
    int start();
    // One script line: 0 to go on, 1 when expect-scene fails, 2 on a script error.
    int exec(const std::string& line);
    // A whole script; stops at the first non-zero status. Errors name the line.
    int runScript(std::istream& in);
    // Advances game time frame by frame (nothing updates in the background).
    void advance(double seconds);
    double gameTime() const { return platform_.gameTime(); }
    const std::string& error() const { return error_; }

    // The n-th (from 1) sprite in drawing order, shown or not, with the picture.
    engine::Sprite* findSprite(const std::string& picture, int n = 1) const;
    // The running scene's tree, one line a node, as the tree command writes it.
    std::vector<std::string> treeLines() const;


private:
    int fail(const std::string& message);
    void touch(int phase, engine::Vec2 p);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    RunnerOptions options_;
    Sink sink_;
    engine::HeadlessPlatform platform_;
    bool touching_ = false;
    bool background_ = false;
    std::string error_;
};

// `tendro --headless ...`: the runner from the command line.
int runHeadless(int argc, char** argv);
