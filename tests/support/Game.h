#pragma once
// The game run headless inside the test process, with its trace kept in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Runner.h"

namespace engine {
class Scene;
}

class Game {
public:
    // Test defaults: the built assets, quiet standard error, settings in memory.
    static RunnerOptions defaults();
    // The defaults with a first screen other than the title.
    static RunnerOptions startingAt(const std::string& screenClass, uint32_t seed = 0);
    // The defaults in a window of another size.
    static RunnerOptions inWindow(engine::Size window);
    explicit Game(RunnerOptions options = defaults());
    // Starts the launch; a failure to start is a test failure.
    bool start();
    // Script lines, separated by newlines; any non-zero status fails the test.
    Game& run(const std::string& script);
    // The status of the first line that did not return 0.
    int status(const std::string& script);

    struct Line {
        double time;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    // Texts of the lines that start with prefix, in order.
    std::vector<std::string> events(const std::string& prefix = "") const;
    bool has(const std::string& text) const { return count(text) > 0; }
    int count(const std::string& text) const;
    // Texts of every line from line `from` on, with the effect ids ("id=N") taken off.
    std::vector<std::string> plain(size_t from = 0) const;
    // Those of them that start with prefix, in order.
    std::vector<std::string> plainEvents(const std::string& prefix) const;
    // How often a line, its id taken off, was written from line `from` on.
    int countPlain(const std::string& text, size_t from = 0) const;
    // Times of every line with this text once its id is taken off.
    std::vector<double> timesOfPlain(const std::string& text) const;
    // Times of the lines that start with prefix.
    std::vector<double> timesStarting(const std::string& prefix) const;
    // Time of the n-th line with exactly this text; -1 when there are fewer.
    double timeOf(const std::string& text, int n = 1) const;
    // Times of every line with exactly this text.
    std::vector<double> timesOf(const std::string& text) const;
    // The tree of the running scene, without times.
    std::vector<std::string> tree() const { return runner_.treeLines(); }
    void clearTrace() { lines_.clear(); }
    // Runs frames until the one at game time t.
    void advanceTo(double t) { runner_.advance(t - now()); }
    Runner& runner() { return runner_; }
    // The n-th sprite showing this picture in the running scene.
    engine::Sprite* sprite(const std::string& picture, int n = 1) const { return runner_.findSprite(picture, n); }
    engine::Scene* scene() const;
    double now() const { return runner_.gameTime(); }

private:
    std::vector<Line> lines_;
    Runner runner_;
};

// One frame of the game's clock.
constexpr double kFrame = 1.0 / 60;
// The first frame at or after t.
double frameAt(double t);
// Something due d seconds after an event at t comes in the first frame at or after it.
double due(double t, double d);
// A sequence that a call-function starts begins in the frame of that call.
double due(double t, double d1, double d2);

// A trace line without its effect id.
std::string withoutId(const std::string& line);

// Whether the screen class is built yet; a switch to one that is not only logs.
bool built(const std::string& screenClass);
// The line a switch to the screen class writes: the fade, or the log line.
std::string switchLine(const std::string& screenClass);

// The praise clips in the order the shared cycle plays them.
extern const char* const kPraise[13];
// The clip, 1..10, a seed's first draw starts the cycle at.
int firstPraise(uint32_t seed);

// A rub that starts a looping effect, then the touch taken away by `cancel`
// (script lines: "cancel", or "background" and "foreground"): the loop stops
// in that same moment, and the next rub starts it again. `down` begins the
// touch; `rub` is one frame's move, repeated until the loop plays.
void expectCancelStopsLoop(Game& game, const std::string& down, const std::string& rub, const std::string& loop,
                           const std::string& cancel);

// "tap X Y" for a script.
std::string tapAt(engine::Vec2 p);
// Trace times have three decimals.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want);
