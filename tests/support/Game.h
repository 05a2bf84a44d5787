#pragma once
// The game run headless inside the test process, with its trace kept in memory.
#include <gtest/gtest.h>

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
    static RunnerOptions startingAt(const std::string& screenClass);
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
    // Texts of every line, with the effect ids ("id=N") taken off.
    std::vector<std::string> plain() const;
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
    engine::Scene* scene() const;
    double now() const { return runner_.gameTime(); }

private:
    std::vector<Line> lines_;
    Runner runner_;
};

// "tap X Y" for a script.
std::string tapAt(engine::Vec2 p);
// Trace times have three decimals.
void expectTimes(const std::vector<double>& got, const std::vector<double>& want);
