// The tendro binary's headless mode from the command line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

struct Result {
    int status;
    std::string out, err;
};

Result run(const std::string& args, const std::string& script) {
    std::string path = ::testing::TempDir() + "tendro-runner-" + std::to_string(::getpid()) + ".script";
    std::string errPath = path + ".err";
    std::ofstream(path) << script;
    std::string cmd = std::string(TENDRO_BINARY) + " --headless --assets " + TENDRO_ASSET_DIR +
                      " --script " + path + " " + args + " 2>" + errPath;
    Result r{-1, {}, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream err(errPath);
    r.err.assign(std::istreambuf_iterator<char>(err), {});
    std::remove(path.c_str());
    std::remove(errPath.c_str());
    return r;
}

}  // namespace

TEST(RunnerBinary, TraceStartsWithTheLaunchAndExitsZero) {
    Result r = run("--trace -", "wait 0.1\nexpect-scene MainMenu\n");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("0.000 log main tendro_start\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("0.000 music play MainSound.mp3 loop\n"), std::string::npos);
    EXPECT_NE(r.out.find("0.000 scene run MainMenu\n"), std::string::npos);
}

TEST(RunnerBinary, ExitStatuses) {
    EXPECT_EQ(run("", "expect-scene Fish_Catch\n").status, 1);
    Result bad = run("", "wait 1\nfly away\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
    EXPECT_EQ(run("--window 12", "").status, 2);
    EXPECT_EQ(run("--clock 25:00:00", "").status, 2);
    Result unknown = run("--start NoSuchScreen", "");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("NoSuchScreen"), std::string::npos);
}

TEST(RunnerBinary, EveryScreenStartsThroughItsFactory) {
    const char* screens[] = {"MainMenu", "TakeMom_Screen", "Ambulance_Hospital", "Basic_Hospital_Screen",
                             "EarScreen", "MouthScreen", "EyeScreen", "Baby_Drink_Screen",
                             "Baby_Drink_Making_Screen_Juice", "Baby_Drink_Making_Screen_Milk",
                             "Baby_Drink_Making_Screen_Syrup", "Playing_Screen", "Baby_Sleeping_Screen",
                             "Fish_Catch"};
    for (const char* screen : screens) {
        SCOPED_TRACE(screen);
        Result r = run(std::string("--trace - --start ") + screen, std::string("wait 1\nexpect-scene ") + screen);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("0.000 scene run ") + screen + "\n"), std::string::npos);
        EXPECT_EQ(r.out.find("missing "), std::string::npos) << r.out;
    }
}

TEST(RunnerBinary, SameSeedSameTrace) {
    const char* script = "wait 3\ntree\n";
    Result a = run("--trace - --seed 7", script);
    Result b = run("--trace - --seed 7", script);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
}
