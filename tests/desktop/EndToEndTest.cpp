// The real game in a real window: tendro under Xvfb, a click and the back key
// sent with xdotool, and a clean exit on SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Starts a program; stdout and stderr go to files (empty: inherited).
// Descriptors without close-on-exec stay open in it.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& out,
            const std::string& err) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& e : env) putenv(strdup(e.c_str()));
    if (!out.empty()) {
        int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        close(fd);
    }
    if (!err.empty()) {
        int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 2);
        close(fd);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Waits for the process to end; -1 when it has not within the time.
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
    auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool hasLine(const std::string& text, const std::string& event) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.size() > event.size() && line.compare(line.find(' ') + 1, std::string::npos, event) == 0) return true;
    return false;
}

// Runs a command to its end; its exit status and standard output.
int run(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& dir,
        std::string* output = nullptr) {
    std::string out = dir + "/cmd.out";
    pid_t pid = spawn(args, env, out, dir + "/cmd.err");
    int status = waitFor(pid, std::chrono::seconds(20));
    if (status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    if (output) *output = slurp(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Xvfb {
    pid_t pid = -1;
    int display = -1;
    std::string error;

    // A free display found by the server itself (-displayfd).
    bool start(const std::string& dir, const std::string& screen = "1280x720") {
        int fds[2];
        if (pipe(fds) != 0) return error = "no pipe", false;
        pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen + "x24", "-nolisten", "tcp"},
                    {}, dir + "/xvfb.out", dir + "/xvfb.err");
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        auto end = Clock::now() + std::chrono::seconds(15);
        while (Clock::now() < end && number.find('\n') == std::string::npos) {
            if (poll(&p, 1, 200) <= 0) continue;
            char buf[16];
            ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, size_t(n));
        }
        close(fds[0]);
        if (number.find('\n') == std::string::npos) {
            error = "Xvfb did not report a display: " + slurp(dir + "/xvfb.err");
            return false;
        }
        display = std::stoi(number);
        return true;
    }
    ~Xvfb() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        if (waitFor(pid, std::chrono::seconds(5)) == -1) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

// A folder, an X server on a screen of its own size, and the game in it.
struct Folder {
    std::string path;
    explicit Folder(std::string p) : path(std::move(p)) { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
};

struct Desktop {
    Folder folder;
    const std::string& dir = folder.path;
    Xvfb x;  // after the folder: the server stops before its folder goes
    std::vector<std::string> env;
    pid_t game = -1;
    std::string trace = dir + "/trace.txt", err = dir + "/tendro.err";

    explicit Desktop(const std::string& name)
        : folder(::testing::TempDir() + "tendro-" + name + "-" + std::to_string(getpid())) {}
    ~Desktop() {
        // A failed check on the way leaves no game behind.
        if (game <= 0) return;
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    bool startX(const std::string& screen = "1280x720") {
        if (!x.start(dir, screen)) return false;
        env = {"DISPLAY=:" + std::to_string(x.display), "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir};
        // In sanitizer builds: the window system's libraries (D-Bus, the GL
        // driver) keep allocations past exit, which would turn the exit status
        // into a leak report. The engine's own leaks are checked in-process.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
        return true;
    }
    void startGame(std::vector<std::string> args) {
        args.insert(args.begin(), TENDRO_BINARY);
        for (const char* a : {"--trace", trace.c_str(), "--settings"}) args.push_back(a);
        args.push_back(dir + "/settings.xml");
        game = spawn(args, env, dir + "/tendro.out", err);
    }
    bool waitForLine(const std::string& event, std::chrono::seconds limit) {
        auto end = Clock::now() + limit;
        while (game > 0 && Clock::now() < end) {
            if (hasLine(slurp(trace), event)) return true;
            int status = 0;
            if (waitpid(game, &status, WNOHANG) == game) {
                game = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The game's window id, as xdotool names it; empty when there is none.
    std::string window() {
        std::string id;
        if (run({"xdotool", "search", "--sync", "--name", "^Tendro$"}, env, dir, &id) != 0) return "";
        return id.substr(0, id.find('\n'));
    }
    // Ends the game as the system would; its exit status, -1 when it hangs.
    int terminate() {
        kill(game, SIGTERM);
        int status = waitFor(game, std::chrono::seconds(15));
        if (status != -1) game = -1;
        return status;
    }
};

}  // namespace

TEST(EndToEnd, TheGameDrawsTakesAClickAndTheBackKeyAndQuitsCleanlyOnSigterm) {
    Desktop d("e2e");
    if (!d.startX()) GTEST_SKIP() << "Xvfb cannot start, so no real window: " << d.x.error;
    d.startGame({"--window", "640x360"});
    ASSERT_TRUE(d.waitForLine("frame 60", std::chrono::seconds(30)))
        << "no frames drawn; stderr:\n" << slurp(d.err) << "\ntrace:\n" << slurp(d.trace);

    std::string window = d.window();
    ASSERT_FALSE(window.empty()) << "no window titled Tendro (is xdotool installed?)";
    // Window (320, 180) of 360 rows is (320, 180) in y-up window space too.
    EXPECT_EQ(run({"xdotool", "mousemove", "--window", window, "320", "180", "click", "1"}, d.env, d.dir), 0);
    EXPECT_EQ(run({"xdotool", "key", "Escape"}, d.env, d.dir), 0);
    EXPECT_TRUE(d.waitForLine("input touch began 320 180", std::chrono::seconds(10))) << slurp(d.trace);
    EXPECT_TRUE(d.waitForLine("input touch ended 320 180", std::chrono::seconds(10))) << slurp(d.trace);
    EXPECT_TRUE(d.waitForLine("input back pressed", std::chrono::seconds(10))) << slurp(d.trace);
    EXPECT_TRUE(d.waitForLine("input back released", std::chrono::seconds(10))) << slurp(d.trace);

    // Still drawing after the input.
    std::string text = slurp(d.trace);
    int lastFrame = 0;
    for (size_t at = 0; (at = text.find(" frame ", at)) != std::string::npos; ++at)
        lastFrame = std::max(lastFrame, std::atoi(text.c_str() + at + 7));
    EXPECT_TRUE(d.waitForLine("frame " + std::to_string(lastFrame + 60), std::chrono::seconds(20)));

    ASSERT_GT(d.game, 0) << "the game ended early; stderr:\n" << slurp(d.err);
    int status = d.terminate();
    ASSERT_NE(status, -1) << "tendro did not quit on SIGTERM";
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(d.err);
    EXPECT_NE(slurp(d.err).find("quit after"), std::string::npos) << slurp(d.err);
}

// Fullscreen on a screen of another size than the design's: the first screen
// lays out for the window as it really is, whether a window manager makes it
// fullscreen or nobody does, so nothing is cut off and a click at the
// window's middle lands at the layout's middle.
TEST(EndToEnd, FullscreenLaysOutForTheWindowItReallyHas) {
    for (bool withManager : {false, true}) {
        SCOPED_TRACE(withManager ? "with a window manager" : "without a window manager");
        Desktop d(withManager ? "fullscreen-wm" : "fullscreen");
        if (!d.startX("1400x900")) GTEST_SKIP() << "Xvfb cannot start, so no real window: " << d.x.error;
        pid_t manager = -1;
        if (withManager) {
            if (run({"sh", "-c", "command -v openbox"}, d.env, d.dir) != 0) {
                std::printf("no openbox: fullscreen under a window manager not tried\n");
                continue;
            }
            manager = spawn({"openbox"}, d.env, d.dir + "/openbox.out", d.dir + "/openbox.err");
            // Ready once it has announced itself on the root window.
            auto end = Clock::now() + std::chrono::seconds(15);
            std::string root;
            while (Clock::now() < end && root.find("window id") == std::string::npos) {
                run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, d.env, d.dir, &root);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            ASSERT_NE(root.find("window id"), std::string::npos) << "openbox did not start";
        }
        struct Stop {
            pid_t pid;
            ~Stop() {
                if (pid <= 0) return;
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        } stopManager{manager};

        d.startGame({"--fullscreen"});
        ASSERT_TRUE(d.waitForLine("frame 60", std::chrono::seconds(30)))
            << "no frames drawn; stderr:\n" << slurp(d.err) << "\ntrace:\n" << slurp(d.trace);
        std::string window = d.window(), geometry;
        ASSERT_FALSE(window.empty());
        ASSERT_EQ(run({"xdotool", "getwindowgeometry", "--shell", window}, d.env, d.dir, &geometry), 0);
        int width = 0, height = 0;
        std::sscanf(geometry.c_str() + geometry.find("WIDTH="), "WIDTH=%d", &width);
        std::sscanf(geometry.c_str() + geometry.find("HEIGHT="), "HEIGHT=%d", &height);
        EXPECT_EQ(width, 1400);
        EXPECT_EQ(height, 900);
        std::string size = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_TRUE(hasLine(slurp(d.trace), "log desktop first frame drawn at " + size)) << slurp(d.trace);
        std::string x = std::to_string(width / 2), y = std::to_string(height / 2);
        EXPECT_EQ(run({"xdotool", "mousemove", "--window", window, x, y, "click", "1"}, d.env, d.dir), 0);
        EXPECT_TRUE(d.waitForLine("input touch began " + x + " " + std::to_string(height - height / 2),
                                  std::chrono::seconds(10)))
            << slurp(d.trace);
        int status = d.terminate();
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << slurp(d.err);
    }
}
