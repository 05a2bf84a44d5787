#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Settings.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
struct SettingsTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tendro-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file() const { return (dir / "sub" / "settings.xml").string(); }
    std::vector<std::string> logged;
    void listen() {
        setLogToStderr(false);
        Trace::get().open([this](const std::string& line) { logged.push_back(line); }, [] { return 0.0; });
    }
    void stopListening() {
        Trace::get().close();
        setLogToStderr(true);
    }
    int loggedWith(const std::string& text) const {
        int n = 0;
        for (const auto& line : logged) n += line.find(text) != std::string::npos;
        return n;
    }
};

std::string slurp(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
}  // namespace

TEST_F(SettingsTest, RoundTripThroughFlushOnly) {
    Settings s;
    s.open(file());
    EXPECT_EQ(s.getInt("Never"), 0);
    s.setBool("SoundOn", true);
    s.setInt("Total_Coin", -3);
    EXPECT_EQ(s.getInt("Total_Coin"), -3);  // reads see writes at once
    EXPECT_FALSE(fs::exists(file()));       // nothing is written before a flush
    ASSERT_TRUE(s.flush());
    Settings again;
    again.open(file());
    EXPECT_TRUE(again.getBool("SoundOn"));
    EXPECT_EQ(again.getInt("Total_Coin"), -3);
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
}

TEST_F(SettingsTest, CorruptFilesAreKeptAsideAndDefaultsUsed) {
    const char* bad[] = {"<settings><int key=\"Level_Index\" value=\"4\"/>",  // truncated
                         "garbage", "<settings><int value=\"4\"/></settings>",
                         "<settings><float key=\"X\" value=\"4\"/></settings>", "<other/>"};
    for (const char* content : bad) {
        SCOPED_TRACE(content);
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        std::ofstream(file()) << content;
        Settings s;
        s.open(file());
        EXPECT_EQ(s.getInt("Level_Index"), 0);
        EXPECT_FALSE(fs::exists(file()));
        int kept = 0;
        for (auto& e : fs::directory_iterator(dir / "sub")) {
            kept += e.path().filename().string().rfind("settings.xml.corrupt-", 0) == 0;
            std::ifstream in(e.path());
            std::string back((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(back, content);  // nothing is lost
        }
        EXPECT_EQ(kept, 1);
    }
}

TEST_F(SettingsTest, InMemoryStoreWritesNothing) {
    Settings s;
    s.open("");
    s.setInt("Level_Index", 1);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(s.getInt("Level_Index"), 1);
}

// A path the system cannot even look into (a loop of links above the file, or
// the file itself a link to itself) is no crash: the store starts empty, a
// flush reports that it could not write, and the link is still there.
TEST_F(SettingsTest, APathThatCannotBeLookedIntoStartsEmpty) {
    fs::create_directories(dir);
    fs::create_symlink(dir / "loop", dir / "loop");
    for (const fs::path& path : {dir / "loop" / "settings.xml", dir / "loop"}) {
        SCOPED_TRACE(path.string());
        Settings s;
        s.open(path.string());
        EXPECT_EQ(s.getInt("Total_Coin"), 0);
        s.setInt("Total_Coin", 4);
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(s.getInt("Total_Coin"), 4);
        EXPECT_TRUE(fs::is_symlink(dir / "loop"));
    }
}

// Each value that does not fit its type is logged once and reads as absent;
// the file is no corrupt one, and the rest of it is kept.
TEST_F(SettingsTest, AValueThatDoesNotFitReadsAsAbsentAndTheRestIsKept) {
    struct Case {
        const char* element;
        bool read;
        int value;
    } cases[] = {
        {"<int key=\"V\" value=\"99999999999\"/>", false, 0},
        {"<int key=\"V\" value=\"2147483648\"/>", false, 0},
        {"<int key=\"V\" value=\"-2147483649\"/>", false, 0},
        {"<int key=\"V\" value=\"3.5\"/>", false, 0},
        {"<int key=\"V\" value=\"1e3\"/>", false, 0},
        {"<int key=\"V\" value=\"four\"/>", false, 0},
        {"<int key=\"V\" value=\"\"/>", false, 0},
        {"<int key=\"V\"/>", false, 0},
        {"<bool key=\"V\" value=\"maybe\"/>", false, 0},
        {"<int key=\"V\" value=\"-2147483648\"/>", true, -2147483648},
        {"<int key=\"V\" value=\"2147483647\"/>", true, 2147483647},
        {"<int key=\"V\" value=\" 7 \"/>", true, 7},
        {"<bool key=\"V\" value=\"true\"/>", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        std::ofstream(file()) << "<settings><int key=\"Level_Index\" value=\"4\"/>" << c.element
                              << "<bool key=\"SoundOn\" value=\"true\"/></settings>";
        logged.clear();
        listen();
        Settings s;
        s.open(file());
        stopListening();
        EXPECT_EQ(s.getInt("V", -1), c.read ? c.value : -1);
        EXPECT_EQ(s.getInt("Level_Index"), 4);
        EXPECT_TRUE(s.getBool("SoundOn"));
        EXPECT_EQ(loggedWith("read as absent"), c.read ? 0 : 1);
        EXPECT_TRUE(fs::exists(file()));  // not kept aside
    }
}

// Anything but a regular file at the path is neither read, nor moved, nor
// replaced: the store runs in memory, and a FIFO never holds the launch up.
TEST_F(SettingsTest, OnlyARegularFileIsReadKeptAsideOrReplaced) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* logged;
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO"},
        {"folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder"},
        {"link to a fifo",
         [](const std::string& p) {
             ASSERT_EQ(::mkfifo((p + ".fifo").c_str(), 0644), 0);
             fs::create_symlink(p + ".fifo", p);
         },
         "is a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        c.make(file());
        auto before = fs::symlink_status(file()).type();
        logged.clear();
        listen();
        Settings s;
        auto opening = std::async(std::launch::async, [&] { s.open(file()); });
        if (opening.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let a reader stuck on the FIFO go before failing.
            ::close(::open(file().c_str(), O_RDWR | O_NONBLOCK));
            opening.wait();
            ADD_FAILURE() << "opening blocked";
        }
        s.setInt("Total_Coin", 5);
        EXPECT_FALSE(s.flush());  // nothing written
        stopListening();
        EXPECT_EQ(s.getInt("Total_Coin"), 5);
        EXPECT_EQ(loggedWith(c.logged), 1);
        EXPECT_EQ(fs::symlink_status(file()).type(), before);
        int entries = 0;
        for (auto& e : fs::directory_iterator(dir / "sub")) entries += e.path().filename() != "settings.xml.fifo";
        EXPECT_EQ(entries, 1);  // nothing kept aside, nothing written beside
    }
}

// Through a link the file where it really is is read, kept aside and
// replaced; the link stays a link.
TEST_F(SettingsTest, ALinkIsFollowedToTheFile) {
    fs::create_directories(dir / "sub");
    fs::create_directories(dir / "real");
    fs::path real = dir / "real" / "settings.xml";
    std::ofstream(real) << "<settings><int key=\"Total_Coin\" value=\"9\"/></settings>";
    fs::create_symlink("../real/settings.xml", file());
    Settings s;
    s.open(file());
    EXPECT_EQ(s.getInt("Total_Coin"), 9);
    s.setInt("Total_Coin", 10);
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_NE(slurp(real).find("value=\"10\""), std::string::npos);

    std::ofstream(real) << "garbage";
    Settings corrupt;
    corrupt.open(file());
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_FALSE(fs::exists(real));
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir / "real")) kept += slurp(e.path()) == "garbage";
    EXPECT_EQ(kept, 1);
}

// What takes the file's place after the launch read it is not written over.
TEST_F(SettingsTest, FlushWritesNothingOverWhatIsNoLongerAFile) {
    fs::create_directories(dir / "sub");
    Settings s;
    s.open(file());
    fs::create_directory(file());
    s.setInt("Total_Coin", 1);
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_TRUE(fs::is_empty(file()));
}
