// The tendro binary's headless mode from the command line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A status of -1 means that no exit code was obtained: popen failed, or the shell did not exit
// normally. No test expects -1, so both cases fail the status check.
struct Result {
    int status;
    std::string out, err;
};

// The process id keeps test programs running side by side apart. Within one process the same word
// gives the same path again, so callers remove their file when done, and some also before they
// start.
std::string tempPath(const std::string& what) {
    return ::testing::TempDir() + "tendro-runner-" + std::to_string(::getpid()) + "-" + what;
}

// The headless binary with these arguments, from a shell.
Result runHeadless(const std::string& args) {
    // popen with "r" pipes standard output only, so standard error goes through a file. The
    // arguments reach the shell unquoted: spaces split them, and a caller may add a redirection of
    // its own, as the standard input test does.
    std::string errPath = tempPath("stderr");
    std::string cmd = std::string(TENDRO_BINARY) + " --headless " + args + " 2>" + errPath;
    Result r{-1, {}, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // The loop above has read up to end of file, so the child is not cut off while still writing.
    // pclose then waits for the shell, which means the error file is complete before it is read
    // below.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream err(errPath);
    r.err.assign(std::istreambuf_iterator<char>(err), {});
    std::remove(errPath.c_str());
    return r;
}

// The same with the build's asset folder.
Result runArgs(const std::string& args) { return runHeadless("--assets " + std::string(TENDRO_ASSET_DIR) + " " + args); }

Result run(const std::string& args, const std::string& script) {
    std::string path = tempPath("script");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the binary opens the script.
    std::ofstream(path) << script;
    Result r = runArgs("--script " + path + " " + args);
    std::remove(path.c_str());
    return r;
}

// A file that cannot be opened reads as an empty string, so a missing output file shows up as a
// failed expectation in the caller. Binary mode keeps the bytes as they are, which the PNG check
// relies on.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(RunnerBinary, TraceStartsWithTheLaunchAndExitsZero) {
    Result r = run("--trace -", "wait 0.1\nexpect-scene MainMenu\n");
    EXPECT_EQ(r.status, 0) << r.out;
    // rfind from position 0 can match only at the very start, so a result of 0 means that the
    // output begins with this line.
    EXPECT_EQ(r.out.rfind("0.000 log main tendro_start\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("0.000 music play MainSound.mp3 loop\n"), std::string::npos);
    EXPECT_NE(r.out.find("0.000 scene run MainMenu\n"), std::string::npos);
}

// Status 1 is for a script whose expectation did not hold, status 2 for a script or option that
// cannot be used. Here "12" has no height, hour 25 does not exist and a seed of 1.5 is not whole.
TEST(RunnerBinary, ExitStatuses) {
    EXPECT_EQ(run("", "expect-scene Fish_Catch\n").status, 1);
    Result bad = run("", "wait 1\nfly away\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
    EXPECT_EQ(run("--window 12", "").status, 2);
    EXPECT_EQ(run("--clock 25:00:00", "").status, 2);
    EXPECT_EQ(run("--seed 1.5", "").status, 2);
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
        // The last script line has no newline at its end and must still be carried out.
        Result r = run(std::string("--trace - --start ") + screen, std::string("wait 1\nexpect-scene ") + screen);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("0.000 scene run ") + screen + "\n"), std::string::npos);
        EXPECT_EQ(r.out.find("missing "), std::string::npos) << r.out;
    }
}

TEST(RunnerBinary, SameSeedSameTrace) {
    // The tree command puts the nodes' state after 3 s into the trace, so the comparison covers
    // more than the logged events.
    const char* script = "wait 3\ntree\n";
    Result a = run("--trace - --seed 7", script);
    Result b = run("--trace - --seed 7", script);
    // Without this check, two runs that failed in the same way would count as equal.
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
}

TEST(RunnerBinary, ScriptFromStandardInput) {
    std::string path = tempPath("stdin-script");
    std::ofstream(path) << "wait 0.5\nexpect-scene MainMenu\nexpect-scene Fish_Catch\n";
    Result r = runArgs("--script - --trace - <" + path);
    std::remove(path.c_str());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("0.000 scene run MainMenu\n"), std::string::npos);
}

// Without a script the game runs until --for has passed, and no longer: the
// title screen's first cough is due at 3 s.
TEST(RunnerBinary, ForRunsTheGameForItsTime) {
    Result full = runArgs("--for 3 --trace -");
    EXPECT_EQ(full.status, 0) << full.err;
    EXPECT_NE(full.out.find("3.000 effect play Baby_Cough.mp3"), std::string::npos) << full.out;
    // At 60 frames a second 2.98 s is 178.8 frames. Rounded either way, the run ends before frame
    // 180, where the cough is due.
    Result short_ = runArgs("--for 2.98 --trace -");
    EXPECT_EQ(short_.status, 0) << short_.err;
    EXPECT_EQ(short_.out.find("Baby_Cough.mp3"), std::string::npos) << short_.out;
}

// Only --settings lets a headless run touch a file; the launch's flush writes it.
TEST(RunnerBinary, SettingsFileIsWrittenByTheLaunchFlush) {
    std::string file = tempPath("settings.xml");
    // A file left over from an earlier process with the same id could otherwise satisfy the check
    // below.
    std::remove(file.c_str());
    Result r = run("--settings " + file, "wait 0.1\n");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string xml = slurp(file);
    EXPECT_NE(xml.find("<bool key=\"SoundOn\" value=\"true\"/>"), std::string::npos) << xml;
    std::remove(file.c_str());
}

TEST(RunnerBinary, ScreenshotWritesAPngOrFailsTheScript) {
    std::string png = tempPath("shot.png");
    std::remove(png.c_str());
    Result r = run("", "wait 0.5\nscreenshot " + png + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // These are the eight bytes that open each PNG file. None of them is zero, so the literal
    // becomes a string at full length. A missing file reads as empty and gives npos instead of 0.
    EXPECT_EQ(slurp(png).rfind("\x89PNG\r\n\x1a\n", 0), 0u);
    std::remove(png.c_str());
    // A picture that cannot be written counts as an error, status 2, and not as an unmet
    // expectation, status 1.
    Result bad = run("", "screenshot /nonexistent-folder/shot.png\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("line 1"), std::string::npos) << bad.err;
}

// Each fault in what the command line names ends with status 2 and one line
// that says what went wrong, before or after the run.
TEST(RunnerBinary, UnusableFilesAndNumbersAreErrorsThatSayWhich) {
    std::string folder = ::testing::TempDir();
    struct Case {
        const char* name;
        std::string args;
        std::string message;
    } cases[] = {
        {"a folder as the script", "--script " + folder, folder + " is a folder, not a script"},
        {"a missing script", "--script /nonexistent/tendro.script", "cannot read /nonexistent/tendro.script"},
        {"a trace to a full disk", "--for 0.1 --trace /dev/full", "--trace /dev/full: could not write the trace"},
        {"--for too long to count", "--for 1e300", "--for 1e300 is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases go through runArgs because run would add a --script of its own to the ones
        // under test.
        Result r = runArgs(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("tendro --headless: " + c.message), std::string::npos) << r.err;
        // The message is the last line, and nothing empty follows it.
        EXPECT_EQ(r.err.find("\n\n"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
    }
    // /dev/full can be opened but refuses the data for lack of space, so this reaches the failure
    // while writing; the folder that does not exist in the test above fails earlier, on opening.
    Result shot = run("", "wait 0.1\nscreenshot /dev/full\n");
    EXPECT_EQ(shot.status, 2);
    EXPECT_NE(shot.err.find("line 2: could not write /dev/full"), std::string::npos) << shot.err;
}

TEST(RunnerBinary, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The three bytes are the UTF-8 byte order mark. The escape \xBF ends here only because "w" is
    // no hex digit; a script starting with a digit or a letter from a to f would need the literal
    // split after the mark.
    Result r = run("", "\xEF\xBB\xBFwait 0.1\nexpect-scene MainMenu\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Only there: further on it is part of a word.
    Result later = run("", "wait 0.1\n\xEF\xBB\xBFwait 0.1\n");
    EXPECT_EQ(later.status, 2);
    EXPECT_NE(later.err.find("line 2: unknown command"), std::string::npos) << later.err;
}

// The README's command has no --assets: the runner looks beside the binary,
// as the desktop game does, and the build puts the assets there.
TEST(RunnerBinary, AssetsAreFoundBesideTheBinaryWithoutTheOption) {
    std::string path = tempPath("assets-script");
    std::ofstream(path) << "wait 1\n";
    // From elsewhere than the build folder, so ./assets is not the build's.
    std::string cwd = std::filesystem::current_path();
    // The child inherits this folder, so a relative path in TENDRO_BINARY would be looked up from
    // the root here.
    std::filesystem::current_path("/");
    Result r = runHeadless("--script " + path + " --trace -");
    // The folder is process-wide, so it is put back before the expectations and later tests start
    // where they expect to.
    std::filesystem::current_path(cwd);
    std::remove(path.c_str());
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string& out = r.out;
    EXPECT_NE(out.find("scene run MainMenu"), std::string::npos) << out;
    EXPECT_EQ(out.find("missing "), std::string::npos) << out;
}
