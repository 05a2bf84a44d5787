#include "support/Game.h"

#include <regex>
#include <sstream>

#include "engine/runtime/Director.h"

RunnerOptions Game::defaults() {
    RunnerOptions o;
    o.assets = TENDRO_ASSET_DIR;
    o.logToStderr = false;
    return o;
}

RunnerOptions Game::startingAt(const std::string& screenClass) {
    RunnerOptions o = defaults();
    o.startClass = screenClass;
    return o;
}

Game::Game(RunnerOptions options)
    : runner_(std::move(options), [this](const std::string& line) {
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

std::vector<std::string> Game::plain() const {
    static const std::regex id(" id=[0-9]+$");
    std::vector<std::string> out;
    for (const Line& l : lines_) out.push_back(std::regex_replace(l.text, id, ""));
    return out;
}

std::vector<double> Game::timesStarting(const std::string& prefix) const {
    std::vector<double> out;
    for (const Line& l : lines_)
        if (l.text.rfind(prefix, 0) == 0) out.push_back(l.time);
    return out;
}

std::string tapAt(engine::Vec2 p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y); }

void expectTimes(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.0006) << "#" << i;
}
