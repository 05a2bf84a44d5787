// The headless runner's screenshot command, through the real binary: the PNG
// it writes is the frame at the window size, with no display at all.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Canvas.h"

using namespace desktop_test;

namespace {

// tendro --headless with the script, in a folder of its own; no DISPLAY.
int runScript(const std::string& dir, const std::string& script, const std::string& window) {
    std::ofstream(dir + "/script.txt") << script;
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(TENDRO_BINARY) + "' --headless --assets '" +
                      TENDRO_ASSET_DIR + "' --window " + window + " --script '" + dir + "/script.txt' --trace '" +
                      dir + "/trace.txt' 2>'" + dir + "/err.txt'";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Screenshot, TheRunnersPictureIsTheDrawnFrameAtTheWindowSize) {
    std::string dir = ::testing::TempDir() + "tendro-shot-run-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    struct Cleanup {
        std::string dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{dir};

    std::string shot = dir + "/title.png";
    ASSERT_EQ(runScript(dir, "wait 1\nscreenshot " + shot + "\n", "320x180"), 0);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 180);
    // A drawn screen, not a blank: many colours across the frame.
    std::set<int> colours;
    for (int y = 0; y < png->h; y += 6)
        for (int x = 0; x < png->w; x += 6) {
            Rgb c = pixelOf(png, x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 8u);
    SDL_FreeSurface(png);
}
