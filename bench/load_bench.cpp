// Loading the generated pictures through the texture cache, against IMG_Load
// on the same files (target: within 1.1x), and the peak resident memory after
// loading them, against their decoded size.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {

// A high-water mark that never falls: the difference of two readings shows only growth beyond the
// earlier peak. A reading of 51200 gives 50.0.
double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double millisSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::string dir = argc > 1 ? argv[1] : TENDRO_ASSET_DIR;
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a missing directory yields no entries instead of throwing, and ends in
    // the message below.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes each run load in the same order.
    std::sort(names.begin(), names.end());
    if (names.empty()) {
        std::fprintf(stderr, "load_bench: no pictures in %s (build the assets target first)\n", dir.c_str());
        return 1;
    }
    setAssetRoot(dir);
    setLogToStderr(false);

    // Memory first, while nothing else has been decoded.
    double before = peakMegabytes();
    double decoded = 0;
    for (const std::string& n : names) {
        const Pixels* p = director().textures().get(n)->pixels();
        Size s(float(p->width), float(p->height));
        // Four bytes a pixel: a 1136x640 picture counts 2,908,160 bytes, about 2.8 MB.
        decoded += double(s.width) * double(s.height) * 4;
    }
    double after = peakMegabytes();
    std::printf("%zu pictures from %s, %.1f MB decoded\n", names.size(), dir.c_str(), decoded / 1048576.0);
    std::printf("peak resident: %.1f MB before, %.1f MB after loading (+%.1f MB for %.1f MB of pictures, %.2fx)\n",
                before, after, after - before, decoded / 1048576.0, (after - before) / (decoded / 1048576.0));
    // Only after the second reading, so the cache is not emptied while memory is being measured.
    director().textures().clear();

    // The closing clear makes the next pass load again instead of finding cached pictures. It is
    // timed too, as the direct loop's SDL_FreeSurface is.
    auto throughCache = [&] {
        for (const std::string& n : names) director().textures().get(n)->pixels();
        director().textures().clear();
    };
    auto direct = [&] {
        for (const std::string& n : names) SDL_FreeSurface(IMG_Load((dir + "/" + n).c_str()));
    };
    // One untimed pass each, so first-time costs such as cold file reads do not fall on whichever
    // side runs first.
    throughCache();
    direct();
    // Interleaved rounds, best of each: noise only ever adds time.
    double cacheBest = 1e9, directBest = 1e9;
    for (int r = 0; r < 7; ++r) {
        auto t = std::chrono::steady_clock::now();
        throughCache();
        cacheBest = std::min(cacheBest, millisSince(t));
        t = std::chrono::steady_clock::now();
        direct();
        directBest = std::min(directBest, millisSince(t));
    }
    std::printf("load: texture cache %.2f ms, IMG_Load %.2f ms, ratio %.3f (target <= 1.1)\n", cacheBest, directBest,
                cacheBest / directBest);
    director().reset();
    return 0;
}
