// The real game in a real window: tendro under Xvfb, a click and the back key
// sent with xdotool, and a clean exit on SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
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
    bool start(const std::string& dir) {
        int fds[2];
        if (pipe(fds) != 0) return error = "no pipe", false;
        pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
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

}  // namespace

TEST(EndToEnd, TheGameDrawsTakesAClickAndTheBackKeyAndQuitsCleanlyOnSigterm) {
    std::string dir = ::testing::TempDir() + "tendro-e2e-" + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    struct Cleanup {
        std::string dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{dir};
    Xvfb x;  // after the cleanup: the server stops before its folder goes
    if (!x.start(dir)) GTEST_SKIP() << "Xvfb cannot start, so no real window: " << x.error;
    std::vector<std::string> env = {"DISPLAY=:" + std::to_string(x.display), "SDL_AUDIODRIVER=dummy",
                                    "XDG_DATA_HOME=" + dir};
    // In sanitizer builds: the window system's libraries (D-Bus, the GL
    // driver) keep allocations past exit, which would turn the exit status
    // into a leak report. The engine's own leaks are checked in-process.
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0");

    std::string trace = dir + "/trace.txt", err = dir + "/tendro.err";
    pid_t game = spawn({TENDRO_BINARY, "--window", "640x360", "--trace", trace, "--settings", dir + "/settings.xml"},
                       env, dir + "/tendro.out", err);
    struct Reaper {
        pid_t& pid;
        ~Reaper() {
            if (pid <= 0) return;  // a failed check on the way leaves no game behind
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    } reaper{game};
    auto waitForLine = [&](const std::string& event, std::chrono::seconds limit) {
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
    };
    ASSERT_TRUE(waitForLine("frame 60", std::chrono::seconds(30)))
        << "no frames drawn; stderr:\n" << slurp(err) << "\ntrace:\n" << slurp(trace);

    std::string window;
    ASSERT_EQ(run({"xdotool", "search", "--sync", "--name", "^Tendro$"}, env, dir, &window), 0)
        << "no window titled Tendro (is xdotool installed?)";
    window = window.substr(0, window.find('\n'));
    // Window (320, 180) of 360 rows is (320, 180) in y-up window space too.
    EXPECT_EQ(run({"xdotool", "mousemove", "--window", window, "320", "180", "click", "1"}, env, dir), 0);
    EXPECT_EQ(run({"xdotool", "key", "Escape"}, env, dir), 0);
    EXPECT_TRUE(waitForLine("input touch began 320 180", std::chrono::seconds(10))) << slurp(trace);
    EXPECT_TRUE(waitForLine("input touch ended 320 180", std::chrono::seconds(10))) << slurp(trace);
    EXPECT_TRUE(waitForLine("input back pressed", std::chrono::seconds(10))) << slurp(trace);
    EXPECT_TRUE(waitForLine("input back released", std::chrono::seconds(10))) << slurp(trace);

    // Still drawing after the input.
    std::string text = slurp(trace);
    int lastFrame = 0;
    for (size_t at = 0; (at = text.find(" frame ", at)) != std::string::npos; ++at)
        lastFrame = std::max(lastFrame, std::atoi(text.c_str() + at + 7));
    EXPECT_TRUE(waitForLine("frame " + std::to_string(lastFrame + 60), std::chrono::seconds(20)));

    ASSERT_GT(game, 0) << "the game ended early; stderr:\n" << slurp(err);
    kill(game, SIGTERM);
    int status = waitFor(game, std::chrono::seconds(15));
    ASSERT_NE(status, -1) << "tendro did not quit on SIGTERM";
    game = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(err);
    EXPECT_NE(slurp(err).find("quit after"), std::string::npos) << slurp(err);
}
