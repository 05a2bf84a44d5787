// The desktop path on SDL's software renderer at 1136x640. First the
// resident memory the pictures take against their decoded size; then screen
// switches as a player meets them: from the request to the new screen's
// first frame (the set-up, the first update and the first draw, cross-fade
// included), in frames of 1/60 s, each into its screen from the one before
// it in the story; last the slowest screen's frame once its fade is over.
//   bench_switch_bench [--rounds N] [--only CLASS] [--detail] [--picture-memory] [--memory CLASS]
// --only times switches into one screen; --detail adds each part's median.
// --memory measures one screen in a fresh process, so nothing decoded before
// clouds the figure (bench/run starts one per measurement).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Runner.h"
#include "app/SceneManager.h"
#include "engine/platform/sdl/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

using namespace engine;

namespace {

constexpr int kWidth = 1136, kHeight = 640;
constexpr double kFrame = 1.0 / 60;

struct Step {
    const char* screen;
    const char* from;  // its predecessor in the story
};
// The title's predecessor is the home screen (its back button).
const Step kStory[] = {
    {"MainMenu", "TakeMom_Screen"},
    {"TakeMom_Screen", "MainMenu"},
    {"Ambulance_Hospital", "TakeMom_Screen"},
    {"Basic_Hospital_Screen", "Ambulance_Hospital"},
    {"EarScreen", "Basic_Hospital_Screen"},
    {"MouthScreen", "EarScreen"},
    {"EyeScreen", "MouthScreen"},
    {"Baby_Drink_Screen", "EyeScreen"},
    {"Baby_Drink_Making_Screen_Juice", "Baby_Drink_Screen"},
    {"Baby_Drink_Making_Screen_Milk", "Baby_Sleeping_Screen"},
    {"Baby_Drink_Making_Screen_Syrup", "Baby_Drink_Screen"},
    {"Playing_Screen", "Baby_Drink_Screen"},
    {"Baby_Sleeping_Screen", "Playing_Screen"},
    {"Fish_Catch", "Baby_Sleeping_Screen"},
};

double millisSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double residentMegabytes() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// What the desktop does for one frame.
struct Desktop {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Renderer* renderer = new Renderer(sdl);

    ~Desktop() {
        delete renderer;
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void frame() {
        director().tick(kFrame);
        renderer->drawFrame();
        SDL_RenderFlush(sdl);
    }
    void switchTo(const char* screen) {
        if (SceneManager::lookup(screen) != SceneManager::Lookup::Built) {
            std::fprintf(stderr, "switch_bench: no screen %s\n", screen);
            std::exit(2);
        }
        Director::CallbackScope scope;
        SceneManager::switchTo(screen);
    }
    // The request, then its first frame, in milliseconds: the set-up, the
    // first update and the first draw.
    struct Parts {
        double build, update, draw;
        double total() const { return build + update + draw; }
    };
    Parts timedSwitch(const char* screen) {
        auto t = std::chrono::steady_clock::now();
        switchTo(screen);
        double build = millisSince(t);
        t = std::chrono::steady_clock::now();
        director().tick(kFrame);
        double update = millisSince(t);
        t = std::chrono::steady_clock::now();
        renderer->drawFrame();
        SDL_RenderFlush(sdl);
        return {build, update, millisSince(t)};
    }
    void settle() {
        for (int i = 0; i < 40; ++i) frame();
    }
};

// Decoded bytes of every picture alive, shown or waiting in an action.
double decodedMegabytes() { return double(director().textures().liveBytes()) / 1048576.0; }

// Started as the desktop starts, decoding pictures ahead.
RunnerOptions quiet(const std::string& start) {
    RunnerOptions o;
    o.assets = TENDRO_ASSET_DIR;
    o.logToStderr = false;
    o.startClass = start;
    o.decodeAhead = true;
    return o;
}

// One screen as the desktop first shows it: resident megabytes, and the
// decoded megabytes of its pictures.
int memory(const std::string& screen) {
    Runner runner(quiet(screen), [](const std::string&) {});
    if (runner.start() != 0) return 1;
    Desktop desktop;
    for (int i = 0; i < 3; ++i) desktop.frame();
    std::printf("%.3f %.3f\n", residentMegabytes(), decodedMegabytes());
    return 0;
}

// As the issue measured it: the title against the ear screen, each in a fresh
// process (median of 5), the growth in resident memory over the growth in
// decoded pictures, so what both share cancels out.
void pictureMemory(const char* self) {
    auto measure = [self](const char* screen, double& resident, double& decoded) {
        std::vector<double> rs, ds;
        for (int i = 0; i < 5; ++i) {
            std::string command = std::string(self) + " --memory " + screen;
            FILE* p = popen(command.c_str(), "r");
            double r = 0, d = 0;
            if (p && std::fscanf(p, "%lf %lf", &r, &d) == 2) {
                rs.push_back(r);
                ds.push_back(d);
            }
            if (p) pclose(p);
        }
        resident = median(rs);
        decoded = median(ds);
    };
    double r0, d0, r1, d1;
    measure("MainMenu", r0, d0);
    measure("EarScreen", r1, d1);
    std::printf("MainMenu %.1f MB resident, %.1f MB decoded; EarScreen %.1f MB resident, %.1f MB decoded\n", r0, d0,
                r1, d1);
    std::printf("desktop picture memory %.2f x decoded\n", (r1 - r0) / (d1 - d0));
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 7;
    bool detail = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--memory") && i + 1 < argc) return memory(argv[++i]);
        if (!std::strcmp(argv[i], "--picture-memory")) return pictureMemory(argv[0]), 0;
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        if (!std::strcmp(argv[i], "--detail")) detail = true;
    }
    if (only.empty()) pictureMemory(argv[0]);
    std::fflush(stdout);
    Runner runner(quiet("MainMenu"), [](const std::string&) {});
    if (runner.start() != 0) return 1;
    Desktop desktop;
    desktop.frame();
    std::printf("software renderer, %dx%d, median of %d switches each (build + first update + first draw)\n",
                kWidth, kHeight, rounds);
    std::string slowest;
    double slowestFrame = 0;
    for (const Step& step : kStory) {
        if (!only.empty() && only != step.screen) continue;
        std::vector<double> times, builds, updates, draws;
        for (int r = 0; r < rounds; ++r) {
            desktop.switchTo(step.from);
            desktop.settle();
            Desktop::Parts parts = desktop.timedSwitch(step.screen);
            times.push_back(parts.total());
            builds.push_back(parts.build);
            updates.push_back(parts.update);
            draws.push_back(parts.draw);
            desktop.settle();
        }
        std::printf("switch %s %.2f frames", step.screen, median(times) / (kFrame * 1000));
        if (detail)
            std::printf(" (medians: set-up %.1f ms, update %.1f ms, draw %.1f ms)", median(builds), median(updates),
                        median(draws));
        std::printf("\n");
        // Its steady frames, once the fade is over.
        std::vector<double> frames;
        for (int f = 0; f < 60; ++f) {
            auto t = std::chrono::steady_clock::now();
            desktop.frame();
            frames.push_back(millisSince(t));
        }
        double m = median(frames);
        if (m > slowestFrame) {
            slowestFrame = m;
            slowest = step.screen;
        }
        std::fflush(stdout);
    }
    std::printf("software frame %s %.2f frames\n", slowest.c_str(), slowestFrame / (kFrame * 1000));
    return 0;
}
