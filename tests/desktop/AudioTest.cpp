// The mixer backend on SDL's dummy audio driver: real decoding and channels,
// no sound card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/runtime/TextureCache.h"

using namespace engine;

namespace {

// One second of a 440 Hz tone, 16-bit mono PCM in a RIFF container.
std::string wav() {
    const uint32_t rate = 22050, samples = rate;
    std::string out;
    // The numbers are copied in the machine's own byte order, which matches RIFF on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    // This size leaves out the first 8 bytes of the file: 36 + 44100 = 44136, for 44144 bytes in
    // all.
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    // A square wave: 25 samples at -8000, then 25 at 8000. A period of 50 samples at 22050 a
    // second gives 441 Hz.
    for (uint32_t i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * ((i / 25) % 2 ? 1 : -1))));
    return out;
}

struct AudioTest : ::testing::Test {
    std::string dir, oldRoot;
    std::vector<std::string> lines;
    std::unique_ptr<AudioBackend> backend;
    // Points into the object that backend owns, to reach channelOf(); it is invalid once backend
    // is reset.
    SdlAudio* audio = nullptr;

    void SetUp() override {
        setLogToStderr(false);
        // Forgets which once-only messages were logged, so an earlier test in this process cannot
        // swallow the lines counted here.
        clearLogOnce();
        // Tests run in parallel processes: a folder each.
        dir = ::testing::TempDir() + "tendro-audio-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
        // Stand-in sounds: WAV data under the names the game uses.
        for (const char* name : {"Beep.mp3", "Tune.mp3"}) std::ofstream(dir + "/" + name, std::ios::binary) << wav();
        // This file exists but cannot be decoded, unlike Nothing.mp3, which is not created at all.
        std::ofstream(dir + "/Broken.mp3") << "not a sound";
        oldRoot = assetRoot();
        setAssetRoot(dir);
        // Cuts each trace line after its first space, dropping the leading field. A line without a
        // space stays whole, since npos + 1 wraps to 0.
        Trace::get().open([this](const std::string& l) { lines.push_back(l.substr(l.find(' ') + 1)); }, [] { return 0.0; });
        // The driver has to be chosen before open(), as SDL reads the variable when it starts
        // audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = SdlAudio::open();
        audio = dynamic_cast<SdlAudio*>(backend.get());
        ASSERT_NE(audio, nullptr) << "the dummy driver should open";
    }
    void TearDown() override {
        // The backend goes first, while the trace and the folder still exist. The trace is then
        // closed because its callback writes to this fixture's lines.
        backend.reset();
        Trace::get().close();
        setAssetRoot(oldRoot);
        std::filesystem::remove_all(dir);
        unsetenv("SDL_AUDIODRIVER");
        setLogToStderr(true);
    }
    int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
};

}  // namespace

TEST_F(AudioTest, EffectsPlayOnTheirOwnChannelsAndStopById) {
    // Looping keeps the effects sounding, so the channel counts below do not depend on how fast
    // the test runs.
    audio->playEffect(1, "Beep.mp3", true, 1, 0, 1);
    audio->playEffect(2, "Beep.mp3", true, 1, -0.5f, 0.5f);
    int one = audio->channelOf(1), two = audio->channelOf(2);
    ASSERT_GE(one, 0);
    ASSERT_GE(two, 0);
    EXPECT_NE(one, two);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // A volume of -1 asks without changing anything; half of 128 is 64.
    EXPECT_EQ(Mix_Volume(two, -1), MIX_MAX_VOLUME / 2);

    audio->stopEffect(1);
    EXPECT_EQ(Mix_Playing(one), 0);
    EXPECT_EQ(Mix_Playing(two), 1);
    EXPECT_EQ(audio->channelOf(1), -1);

    // A stopped id is harmless, even once its channel plays something newer.
    audio->playEffect(3, "Beep.mp3", true, 1, 0, 1);
    audio->stopEffect(1);
    // The two still playing are ids 2 and 3, so the repeated stop hit neither.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->stopEffect(99);

    audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio->stopEffect(3);
}

TEST_F(AudioTest, MusicIsReadByContentWhateverItsName) {
    // The file holds WAV data under an mp3 name, so playing it shows that the extension does not
    // decide the decoder.
    audio->playMusic("Tune.mp3", true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio->setMusicVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio->stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    audio->playMusic("Tune.mp3", false);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioTest, MissingOrBrokenSoundsAreLoggedOnceAndTheGameGoesOn) {
    for (int i = 0; i < 3; ++i) {
        audio->playEffect(unsigned(10 + i), "Nothing.mp3", false, 1, 0, 1);
        audio->playEffect(unsigned(20 + i), "Broken.mp3", false, 1, 0, 1);
        audio->playMusic("Nothing.mp3", true);
    }
    // Six requests for this file, three as an effect and three as music, leave one line. The ids
    // differ each time, so the message is tied to the sound and not to the id.
    EXPECT_EQ(count("missing sound Nothing.mp3"), 1);
    EXPECT_EQ(count("missing sound Broken.mp3"), 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio->stopEffect(10);

    // Two different unsupported pitches share one message, and both effects still play. They are
    // not looped, but a one-second sound is still running when the count is taken.
    audio->playEffect(30, "Beep.mp3", false, 1.5f, 0, 1);
    audio->playEffect(31, "Beep.mp3", false, 0.5f, 0, 1);
    EXPECT_EQ(count("log audio pitch other than 1.0 is played at 1.0"), 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST(AudioDevice, NoDeviceMeansTheNullBackend) {
    setLogToStderr(false);
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto backend = SdlAudio::open();
    // The environment and logging are restored before the checks, because a failed ASSERT returns
    // at once and would leave them changed.
    unsetenv("SDL_AUDIODRIVER");
    setLogToStderr(true);
    ASSERT_NE(backend, nullptr);
    // The failed cast shows that open() returned another kind of backend instead of null, so
    // callers can use it without a check.
    EXPECT_EQ(dynamic_cast<SdlAudio*>(backend.get()), nullptr);
    backend->playEffect(1, "Beep.mp3", false, 1, 0, 1);  // plays nothing, harmlessly
}
