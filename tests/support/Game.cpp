/*
 * Runs the game inside the test and turns its trace into something tests can query. Each line the
 * runner writes is split into a time and a text and stored in order; the look-ups then scan that
 * one list, either as written or with the effect ids removed. The free functions at the end work
 * out the frames, lines and praise clips a test should expect.
 */
#include "support/Game.h"

#include <cmath>
#include <random>
#include <regex>
#include <sstream>

#include "app/SceneManager.h"
#include "engine/runtime/Director.h"
#include "support/Nodes.h"

RunnerOptions Game::defaults() {
    RunnerOptions o;
    o.assets = TENDRO_ASSET_DIR;
    o.logToStderr = false;
    return o;
}

RunnerOptions Game::startingAt(const std::string& screenClass, uint32_t seed) {
    RunnerOptions o = defaults();
    o.startClass = screenClass;
    o.seed = seed;
    return o;
}

RunnerOptions Game::inWindow(engine::Size window) {
    RunnerOptions o = defaults();
    o.window = window;
    return o;
}

Game::Game(RunnerOptions options)
    : runner_(std::move(options), [this](const std::string& line) {
          // The line "1.500 effect stop id=7" becomes time 1.5 and text "effect stop id=7". The
          // list is declared before the runner in the class, so it exists before the runner can
          // write to it.
          size_t space = line.find(' ');
          lines_.push_back({std::stod(line.substr(0, space)), line.substr(space + 1)});
      }) {}

bool Game::start() {
    int rc = runner_.start();
    EXPECT_EQ(rc, 0) << runner_.error();
    return rc == 0;
}


int Game::status(const std::string& script) {
    std::istringstream in(script);
    return runner_.runScript(in);
}

Game& Game::run(const std::string& script) {
    int rc = status(script);
    EXPECT_EQ(rc, 0) << runner_.error();
    return *this;
}

std::vector<std::string> Game::events(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Line& l : lines_)
        if (l.text.compare(0, prefix.size(), prefix) == 0) out.push_back(l.text);
    return out;
}

int Game::count(const std::string& text) const {
    int n = 0;
    for (const Line& l : lines_) n += l.text == text;
    return n;
}

double Game::timeOf(const std::string& text, int n) const {
    for (const Line& l : lines_)
        if (l.text == text && --n == 0) return l.time;
    return -1;
}

std::vector<double> Game::timesOf(const std::string& text) const {
    std::vector<double> out;
    for (const Line& l : lines_)
        if (l.text == text) out.push_back(l.time);
    return out;
}

engine::Scene* Game::scene() const { return engine::director().getRunningScene(); }

std::vector<std::string> Game::plain(size_t from) const {
    std::vector<std::string> out;
    for (size_t i = from; i < lines_.size(); ++i) out.push_back(withoutId(lines_[i].text));
    return out;
}

std::vector<std::string> Game::plainEvents(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : plain())
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

int Game::countPlain(const std::string& text, size_t from) const {
    int n = 0;
    for (const std::string& l : plain(from)) n += l == text;
    return n;
}

std::vector<double> Game::timesOfPlain(const std::string& text) const {
    std::vector<double> out;
    for (const Line& l : lines_)
        if (withoutId(l.text) == text) out.push_back(l.time);
    return out;
}

std::vector<double> Game::timesStarting(const std::string& prefix) const {
    std::vector<double> out;
    for (const Line& l : lines_)
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.time);
    return out;
}

void expectCancelStopsLoop(Game& game, const std::string& down, const std::string& rub, const std::string& loop,
                           const std::string& cancel) {
    const std::string play = "effect play " + loop + " loop";
    // Rubs until the loop has started once more, and gives its id.
    auto rubUntilPlaying = [&](int plays) -> std::string {
        game.run(down);
        // Gives up after 60 frames, one second of game time, so a loop that never starts fails the
        // test instead of hanging it.
        for (int frames = 0; frames < 60 && game.countPlain(play) < plays; ++frames) {
            game.runner().advance(kFrame);
            game.run(rub);
        }
        EXPECT_EQ(game.countPlain(play), plays) << "the rub never started " << loop;
        // Searched from the end, so the id is that of the newest play; the result has the form
        // "id=7".
        for (auto l = game.lines().rbegin(); l != game.lines().rend(); ++l)
            if (l->text.rfind(play + " id=", 0) == 0) return l->text.substr(l->text.rfind(" id=") + 1);
        return "";
    };
    const int before = game.countPlain(play);
    const std::string id = rubUntilPlaying(before + 1);
    const double cancelledAt = game.now();
    game.run(cancel);
    // If the stop line is missing timeOf gives -1, which is also far from the moment of the
    // cancel.
    EXPECT_NEAR(game.timeOf("effect stop " + id), cancelledAt, 1e-3) << "the loop played on after " << cancel;
    game.run("wait 0.2");
    const std::string again = rubUntilPlaying(before + 2);
    // A new id shows that the loop was started afresh.
    EXPECT_NE(again, id);
}

// 0.51 s is 30.6 frames and gives frame 31. The small subtraction keeps a time that is already on
// a frame, such as 0.5, from being pushed to the next one by rounding error.
double frameAt(double t) { return std::ceil(t * 60 - 1e-6) / 60; }

double due(double t, double d) { return t + std::ceil(d * 60 - 1e-6) / 60; }

// Each delay is rounded up by itself: two of 0.005 s take two frames, where one of 0.01 s takes
// one.
double due(double t, double d1, double d2) { return due(due(t, d1), d2); }

std::string withoutId(const std::string& line) {
    static const std::regex id(" id=[0-9]+$");
    return std::regex_replace(line, id, "");
}

bool built(const std::string& screenClass) {
    return SceneManager::lookup(screenClass) == SceneManager::Lookup::Built;
}

std::string switchLine(const std::string& screenClass) {
    return built(screenClass) ? "scene replace " + screenClass + " fade 0.5"
                              : "log scene " + screenClass + " not built yet";
}

const char* const kPraise[13] = {"Excellent.mp3",  "thatsGreat.mp3",   "awesome1.mp3", "excellent_01.mp3",
                                 "fantastic.mp3",  "good_job_01.mp3",  "nice.mp3",     "Awesome.mp3",
                                 "perfect-04.mp3", "Superb.mp3",       "excellent_01.mp3",
                                 "well_done_01.mp3", "woow_01.mp3"};

int firstPraise(uint32_t seed) {
    std::mt19937 mt(seed);
    // The remainder is 0 to 9 and 0 stands for clip 10: a draw of 13 gives 3, a draw of 20 gives
    // 10.
    const int v = int(mt() % 10);
    return v == 0 ? 10 : v;
}

std::string tapAt(engine::Vec2 p) { return "tap " + xy(p, 6); }

void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
    // A difference in length ends the check here, before the loop could read past the shorter
    // list.
    ASSERT_EQ(got.size(), want.size());
    // Rounding to three decimals can shift a time by 0.0005: 31/60 is traced as 0.517.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.0006) << "#" << i;
}
