#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
};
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
                         "garbage", "<settings><int key=\"X\" value=\"four\"/></settings>",
                         "<other/>"};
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

// A path the system cannot even look into (here a loop of links) is no crash:
// the store starts empty, and a flush reports that it could not write.
TEST_F(SettingsTest, APathThatCannotBeLookedIntoStartsEmpty) {
    fs::create_directories(dir);
    fs::create_symlink(dir / "loop", dir / "loop");
    Settings s;
    s.open((dir / "loop" / "settings.xml").string());
    EXPECT_EQ(s.getInt("Total_Coin"), 0);
    s.setInt("Total_Coin", 4);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(s.getInt("Total_Coin"), 4);
}
