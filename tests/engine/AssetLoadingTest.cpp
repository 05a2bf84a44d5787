// Pictures, fonts and particle files: shared loading, stand-ins for bad input.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
// Every test begins with a reset director and an emptied log-once memory, so a missing file that
// one test has already reported is reported again in the next.
struct AssetLoading : ::testing::Test {
    std::vector<std::string> trace;
    void SetUp() override {
        director().reset();
        clearLogOnce();
        setLogToStderr(false);
        setAssetRoot(TENDRO_ASSET_DIR);
        // The clock always answers 0, so the time in front of a line has a fixed width and
        // dropping six characters leaves the bare message. The sink writes into this fixture and
        // must not outlive it.
        Trace::get().open([this](const std::string& l) { trace.push_back(l.substr(6)); }, [] { return 0.0; });
    }
    void TearDown() override {
        // Closed before the reset, so nothing the reset does is added to the trace.
        Trace::get().close();
        setLogToStderr(true);
        director().reset();
    }
};
}  // namespace

// Tells apart two counts: size() is what the cache itself holds, liveCount() is the pictures
// anyone still holds.
TEST_F(AssetLoading, PicturesAreSharedAndOutliveTheCache) {
    auto a = Sprite::create("Backbutton.png");
    auto b = Sprite::create("Backbutton.png");
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_FALSE(a->getTexture()->isStandIn());
    Size before = a->getContentSize();
    director().textures().clear();
    EXPECT_EQ(director().textures().size(), 0u);
    EXPECT_EQ(a->getTexture()->size(), before);  // the sprite still holds its picture
    EXPECT_FALSE(director().textures().has("Backbutton.png"));
    // A picture a sprite still shows is found by name, not decoded again.
    auto c = Sprite::create("Backbutton.png");
    EXPECT_EQ(c->getTexture(), a->getTexture());
    // Finding the live picture by name also puts it back into the cache, which clear() had
    // emptied.
    EXPECT_TRUE(director().textures().has("Backbutton.png"));
    // Once nothing holds it, it is loaded afresh.
    director().textures().clear();
    // Both holders have to let go: the cache was cleared just before, and these were the last
    // three sprites. Either one left would keep liveCount() at 1.
    a = b = c = nullptr;
    EXPECT_EQ(director().textures().liveCount(), 0u);
    auto d = Sprite::create("Backbutton.png");
    EXPECT_EQ(d->getContentSize(), before);
    EXPECT_EQ(director().textures().liveCount(), 1u);
}

TEST_F(AssetLoading, SetTextureTakesTheNewSizeAndKeepsTheFlip) {
    auto s = Sprite::create("Backbutton.png");
    s->setFlippedX(true);
    s->setTexture("SplashScreen_Background.png");
    // The size is read from the picture itself, so the test doesn't depend on the pixel size of
    // the file.
    EXPECT_EQ(s->getContentSize(), director().textures().get("SplashScreen_Background.png")->size());
    EXPECT_TRUE(s->isFlippedX());
}

TEST_F(AssetLoading, MissingOrBrokenPictureIsLoggedOnceAndStandsIn) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    std::string dir = ::testing::TempDir() + "tendro-assets-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/broken.png") << "not a picture";
    // Pictures are now looked up in the temporary directory. SetUp puts the real root back for the
    // next test.
    setAssetRoot(dir);
    auto a = Sprite::create("nowhere.png");
    auto b = Sprite::create("nowhere.png");
    auto c = Sprite::create("broken.png");
    EXPECT_TRUE(a->getTexture()->isStandIn());
    EXPECT_EQ(a->getContentSize(), Size(TextureCache::kStandInSize, TextureCache::kStandInSize));
    EXPECT_TRUE(c->getTexture()->isStandIn());
    // The whole trace is compared: three sprites give two lines, because the second request for
    // nowhere.png adds none.
    EXPECT_EQ(trace, (std::vector<std::string>{"missing picture nowhere.png", "missing picture broken.png"}));
    std::filesystem::remove_all(dir);
}

TEST_F(AssetLoading, LabelsMeasureThroughTheFont) {
    auto one = Label::create("09:", "Arial Bold.ttf", 25);
    auto two = Label::create("09:\n09:", "Arial Bold.ttf", 25);
    // Lower limits instead of exact sizes, as the measured numbers depend on the font.
    EXPECT_GT(one->getContentSize().width, 10);
    EXPECT_GT(one->getContentSize().height, 20);
    // The width of a text is that of its widest line, and both lines here are the same.
    EXPECT_FLOAT_EQ(two->getContentSize().width, one->getContentSize().width);
    // Two lines needn't be exactly twice as high as one, hence 1.8.
    EXPECT_GT(two->getContentSize().height, 1.8f * one->getContentSize().height);
    auto boxed = Label::create("x", "arial.ttf", 18, {300, 80});
    // Given dimensions replace the measured size: one "x" still yields 300 × 80.
    EXPECT_EQ(boxed->getContentSize(), Size(300, 80));
    auto missing = Label::create("abc", "nofont.ttf", 20);
    // A missing font still measures text, so a layout built on the label doesn't collapse to
    // nothing.
    EXPECT_GT(missing->getContentSize().width, 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "missing font nofont.ttf"), 1);
}

TEST_F(AssetLoading, ParticleFilesParseAndEmitAtTheirRate) {
    for (const char* file : {"test_burst.plist", "test_embedded.plist"}) {
        SCOPED_TRACE(file);
        // The same seed for both files makes the random spread of the particles repeatable.
        rng().seed(1);
        auto p = ParticleSystem::create(file);
        // These stop the test at once, since the rate below divides by life and the picture is
        // dereferenced.
        ASSERT_GT(p->config().maxParticles, 0);
        ASSERT_GT(p->config().life, 0);
        ASSERT_NE(p->getTexture(), nullptr);
        EXPECT_FALSE(p->getTexture()->isStandIn());
        double rate = p->config().maxParticles / p->config().life;
        // Six steps of 1/60 make 0.1 s. A file with 50 particles and a life of 1 has a rate of 50
        // a second, so about 5 are expected; the tolerance of 1 takes up the fraction of a
        // particle still due.
        for (int i = 0; i < 6; ++i) p->update(1.0f / 60);
        EXPECT_NEAR(double(p->particles().size()), std::min<double>(rate * 0.1, p->config().maxParticles), 1.0);
    }
    // rfind with position 0 matches only at the start of a line, so this asks that no line begins
    // with "missing".
    EXPECT_TRUE(std::none_of(trace.begin(), trace.end(), [](auto& l) { return l.rfind("missing", 0) == 0; }));
}

TEST_F(AssetLoading, BrokenParticleFileGivesAnEmptySystem) {
    auto p = ParticleSystem::create("no_such.plist");
    // A system whose file could not be loaded can still be updated; it emits nothing and reports
    // itself inactive.
    p->update(1);
    EXPECT_TRUE(p->particles().empty());
    EXPECT_FALSE(p->isActive());
    ParticleConfig c;
    std::string error;
    // Well-formed XML is not enough: the plist must hold a dict, and an array is refused. The next
    // text breaks off inside its first tag.
    EXPECT_FALSE(parseParticlePlist("<plist><array/></plist>", c, error));
    EXPECT_FALSE(parseParticlePlist("<plist", c, error));
    EXPECT_TRUE(parseParticlePlist("<plist><dict><key>maxParticles</key><real>5</real></dict></plist>", c, error));
    EXPECT_EQ(c.maxParticles, 5);
    EXPECT_EQ(c.life, 0);  // a missing key takes 0
}

// A value outside its key's bounds, or no number at all, makes the file a
// broken one: `missing particle NAME` and the reason, each logged once however
// often a screen loads it, and no particles. The bounds themselves pass.
// Base64 of zlib data of bytes, as a particle file embeds its texture.
std::string packed(const std::string& bytes) {
    // compressBound gives the largest size the result can have. compress2 then overwrites size
    // with the bytes really written, and the string is cut to that before encoding.
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    // An EXPECT, because gtest's ASSERT macros return without a value and can't be used in a
    // function that returns a string.
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                        uLong(bytes.size()), 9),
              Z_OK);
    out.resize(size);
    return engine::base64Encode(out);
}

TEST_F(AssetLoading, AParticleFileOutsideItsBoundsIsMissingAndLoggedOnce) {
    std::ostringstream star;
    // Binary mode and rdbuf() copy the picture byte for byte, zero bytes included.
    star << std::ifstream(std::string(TENDRO_ASSET_DIR) + "/Level_star.png", std::ios::binary).rdbuf();
    // Unpacks to more than any picture may hold: never unpacked whole.
    const std::string unpacksTooFar = packed(std::string(80u << 20, '\0'));
    // The first is valid Base64 and valid zlib data and fails only when decoded as a picture; the
    // second passes all three stages.
    const std::string notAPicture = packed("not a png"), aPicture = packed(star.str());
    // One key set to one value, and whether that must make the file a broken one. Pairs mark a
    // bound from both sides: startColorAlpha 1 passes and 1.5 does not, duration -1 passes and -2
    // does not. The values hold pointers into the packed strings above, which therefore have to
    // outlive the table.
    struct Case {
        const char* key;
        const char* value;
        bool broken;
    } cases[] = {
        {"maxParticles", "2000000000", true}, {"maxParticles", "1e30", true},   {"maxParticles", "-1e30", true},
        {"maxParticles", "nan", true},        {"maxParticles", "2.5", true},    {"maxParticles", "10000", false},
        {"particleLifespan", "inf", true},    {"particleLifespan", "-1", true}, {"speed", "1e30", true},
        {"speed", "-1e30", true},             {"speed", "-1e6", false},         {"gravityy", "-inf", true},
        {"startColorAlpha", "1.5", true},     {"startColorAlpha", "1", false},  {"duration", "-1", false},
        {"duration", "-2", true},             {"finishParticleSize", "-1", false}, {"emitterType", "2", true},
        {"blendFuncSource", "770", false},    {"angle", "ninety", true},        {"angle", "", true},
        {"textureImageData", "*** not base64 ***", true},
        {"textureImageData", unpacksTooFar.c_str(), true},
        {"textureImageData", notAPicture.c_str(), true},
        {"textureImageData", aPicture.c_str(), false},
    };
    auto path = std::filesystem::temp_directory_path() / ("tendro-particles-" + std::to_string(::getpid()) + ".plist");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        bool isString = std::string(c.key) == "textureImageData";
        // The key under test follows a dict that is good by itself. For maxParticles,
        // particleLifespan and duration it then occurs twice, and the broken cases need the second
        // value to be noticed. The unnamed stream closes at the end of the statement, so the file
        // is complete before it is loaded.
        std::ofstream(path) << "<plist><dict><key>maxParticles</key><real>50</real><key>particleLifespan</key>"
                            << "<real>1</real><key>duration</key><real>-1</real><key>" << c.key << "</key>"
                            << (isString ? "<string>" : "<real>") << c.value << (isString ? "</string>" : "</real>")
                            << "</dict></plist>";
        trace.clear();
        // All cases share one path, so without this the "missing particle" line would be held back
        // from the second broken case on.
        clearLogOnce();
        for (int load = 0; load < 3; ++load) {
            auto p = ParticleSystem::create(path.string());
            // A good file has emitted by now: 50 particles over a life of 1 give 5 in 0.1 s.
            p->update(0.1f);
            EXPECT_EQ(p->particles().empty(), c.broken);
            EXPECT_EQ(p->isActive(), !c.broken);
        }
        int missing = 0, reason = 0;
        for (const auto& line : trace) {
            // The first line is compared whole, the second only up to the key's name, which leaves
            // the wording of the reason free.
            missing += line == "missing particle " + path.string();
            reason += line.find("log particles " + path.string() + ": " + c.key) == 0;
        }
        EXPECT_EQ(missing, c.broken ? 1 : 0);
        EXPECT_EQ(reason, c.broken ? 1 : 0);
    }
    std::filesystem::remove(path);
}

// A file that is no XML says so once too (a fishing run loads one a catch).
TEST_F(AssetLoading, ABrokenParticleFileIsLoggedOnceByName) {
    auto path = std::filesystem::temp_directory_path() / ("tendro-broken-" + std::to_string(::getpid()) + ".plist");
    // The text ends inside a key, so there is never a complete document to parse.
    std::ofstream(path) << "<plist><dict><key>maxParticles";
    for (int load = 0; load < 5; ++load) ParticleSystem::create(path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(trace.size(), 2u);
    // at() throws if the trace is too short, since the failed size check above doesn't stop the
    // test.
    EXPECT_EQ(trace.at(0), "missing particle " + path.string());
    EXPECT_EQ(trace.at(1).rfind("log particles " + path.string() + ": ", 0), 0u);
}

TEST_F(AssetLoading, MissingSoundIsLoggedOnceWhateverTheBackend) {
    auto& audio = director().audio();
    // Every play request is traced with its own id, even for a sound that is missing, while the
    // "missing sound" line comes once. Ids start at 1 after the reset in SetUp, and music carries
    // none.
    audio.playEffect("nosuch.mp3");
    audio.playEffect("nosuch.mp3", true);
    audio.playMusic("MainSound.mp3", true);
    EXPECT_EQ(trace, (std::vector<std::string>{"effect play nosuch.mp3 id=1", "missing sound nosuch.mp3",
                                               "effect play nosuch.mp3 loop id=2", "music play MainSound.mp3 loop"}));
}
