// Pictures from their bytes: the header read that gives a picture's size
// must say "broken" exactly when the decoder would fail, and must refuse a
// picture that claims a huge size before anything is decoded.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/png/PngDecode.h"
#include "engine/platform/png/PngHeader.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "PngChunks.h"

using namespace engine;
using namespace desktop_test;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The reference verdict, taken from SDL_image. The last argument makes IMG_Load_RW close the
// memory stream even when loading fails, and SDL_FreeSurface accepts null.
bool decoderTakes(const std::string& png) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1);
    SDL_FreeSurface(s);
    return s != nullptr;
}

// Takes a real asset apart into chunks so that tests can damage one piece at a time. good is
// declared before chunks because chunks is computed from it.
struct Pictures : ::testing::Test {
    std::string good = readFile(std::string(TENDRO_ASSET_DIR) + "/Backbutton.png");
    std::vector<Chunk> chunks = chunksOf(good);
    void SetUp() override {
        ASSERT_GT(good.size(), 8u);
        ASSERT_EQ(chunks.front().type, "IHDR");
    }
    // The header chunk's data starts with width and height, four bytes each; the rest, such as bit
    // depth and colour type, is kept from byte 8 on. The image data is not touched, so it no
    // longer fits the claimed size.
    std::string withSize(uint32_t w, uint32_t h) const {
        std::vector<Chunk> c = chunks;
        c[0].data = bytes32(w) + bytes32(h) + c[0].data.substr(8);
        return pngOf(c);
    }
};

}  // namespace

TEST_F(Pictures, TheHeaderReadSaysBrokenExactlyWhenTheDecoderFails) {
    size_t idat = indexOf(chunks, "IDAT");
    ASSERT_LT(idat, chunks.size());
    // Each change works on its own copy of the chunks, so the cases do not affect one another.
    auto edit = [&](auto change) {
        std::vector<Chunk> c = chunks;
        change(c);
        return pngOf(c);
    };
    std::string flipped = good;
    // Skips the four letters of the chunk name and goes to the middle of its data. XOR with a
    // nonzero value is sure to change the byte, while the stored checksum stays as it was.
    flipped[good.find("IDAT") + 4 + chunks[idat].data.size() / 2] ^= 0x55;
    // One expected verdict per picture, held against SDL_image, the header read and the engine's
    // decoder alike. Damage is not always fatal: a missing end chunk or a bad text chunk is
    // accepted. In PNG a small first letter marks a chunk as optional, so tEXt may be bad, while
    // the unknown ZZZZ counts as critical.
    struct Case {
        const char* what;
        std::string png;
        bool takes;
    } cases[] = {
        {"as made", good, true},
        {"not a picture", "this is not a picture\n", false},
        {"empty", "", false},
        {"only the signature", good.substr(0, 8), false},
        {"cut in its image data", good.substr(0, good.find("IDAT") + 4 + chunks[idat].data.size() / 2), false},
        {"a byte of image data changed", flipped, false},
        {"no end chunk", edit([](auto& c) { c.pop_back(); }), true},
        {"a bad text chunk", edit([&](auto& c) { c.insert(c.begin() + long(idat), {"tEXt", "a\0b", false}); }), true},
        {"a bad header checksum", edit([](auto& c) { c[0].goodCrc = false; }), false},
        {"an unknown critical chunk", edit([&](auto& c) { c.insert(c.begin() + long(idat), {"ZZZZ", "x"}); }), false},
        {"an end before the image data", edit([&](auto& c) { c.insert(c.begin() + long(idat), {"IEND", ""}); }), false},
        {"a second header", edit([&](auto& c) { c.insert(c.begin() + long(idat), c[0]); }), false},
        {"no image data", edit([&](auto& c) { c.erase(c.begin() + long(idat)); }), false},
        {"zero wide", withSize(0, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decoderTakes(c.png), c.takes);
        EXPECT_EQ(readPngHeader(c.png).has_value(), c.takes);
        EXPECT_EQ(decodePng(c.png).has_value(), c.takes);
    }
    std::optional<PngHeader> h = readPngHeader(good);
    ASSERT_TRUE(h);
    // A PNG starts with 8 bytes of signature, then 4 of chunk length and 4 of chunk name, so the
    // width is at byte 16 and the height at byte 20.
    EXPECT_EQ(h->width, int(be32(good, 16)));
    EXPECT_EQ(h->height, int(be32(good, 20)));
}

TEST_F(Pictures, APictureClaimingAHugeSizeIsRefusedUnread) {
    // Two limits are pinned from both sides. A side may be 8192 but not 8193, and the area may be
    // 4096 x 4096 = 16777216 pixels but not one row more, even though 4096 x 4097 has both sides
    // within bounds. The last case does not fit a signed 32-bit int.
    struct Case {
        uint32_t w, h;
        bool takes;
    } cases[] = {{8192, 16, true},        {16, 8192, true},   {4096, 4096, true}, {8193, 16, false},
                 {16, 8193, false},       {4096, 4097, false}, {60000, 60000, false},
                 {0xffffffffu, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        std::optional<PngHeader> h = readPngHeader(withSize(c.w, c.h));
        EXPECT_EQ(h.has_value(), c.takes);
        if (h) {
            EXPECT_EQ(h->width, int(c.w));
        }
    }

    // In the game: logged by name, a stand-in, and no 14 GB decode.
    std::string dir = ::testing::TempDir() + "tendro-huge-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the sprite loads it.
    std::ofstream(dir + "/huge.png", std::ios::binary) << withSize(60000, 60000);
    std::vector<std::string> trace;
    director().reset();
    clearLogOnce();
    setLogToStderr(false);
    setAssetRoot(dir);
    // Cuts the six characters of time off the front of each line, leaving the event text; the
    // clock that stands at 0.0 keeps that part the same length.
    Trace::get().open([&](const std::string& l) { trace.push_back(l.substr(6)); }, [] { return 0.0; });
    auto s = Sprite::create("huge.png");
    EXPECT_TRUE(s->getTexture()->isStandIn());
    EXPECT_EQ(s->getContentSize(), Size(TextureCache::kStandInSize, TextureCache::kStandInSize));
    EXPECT_EQ(trace, std::vector<std::string>{"missing picture huge.png"});
    // The trace callback refers to the local list, so it is closed before the list goes out of
    // scope.
    Trace::get().close();
    setLogToStderr(true);
    s = nullptr;
    director().reset();
    std::filesystem::remove_all(dir);
}

TEST_F(Pictures, DecodedAheadOrOnNeedTheyAreTheSamePixelsAndABadBodyShowsLate) {
    // Image data whose chunks are sound but which does not inflate: only the
    // decode can tell, so the size stands and the stand-in shows over it.
    std::vector<Chunk> bent = chunks;
    // Byte 0x7f cannot begin a zlib stream: its low four bits, which name the method, are 15, and
    // zlib needs 8. The header read does not look that far and still gives a size.
    bent[indexOf(bent, "IDAT")].data = std::string(64, '\x7f');
    std::string dir = ::testing::TempDir() + "tendro-ahead-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/bent.png", std::ios::binary) << pngOf(bent);
    std::ofstream(dir + "/good.png", std::ios::binary) << good;

    // Both modes must look the same from outside, down to when the missing picture is reported.
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "decoded ahead" : "decoded on need");
        std::vector<std::string> trace;
        director().reset();
        clearLogOnce();
        setLogToStderr(false);
        setAssetRoot(dir);
        director().textures().setDecodeAhead(ahead);
        Trace::get().open([&](const std::string& l) { trace.push_back(l.substr(6)); }, [] { return 0.0; });

        RefPtr<Texture> g = director().textures().get("good.png");
        RefPtr<Texture> b = director().textures().get("bent.png");
        // Sizes come from the header alone. Nothing has been reported yet even when decoding
        // ahead, because the failure is logged only once the pixels are asked for.
        EXPECT_EQ(g->size(), Size(float(be32(good, 16)), float(be32(good, 20))));
        EXPECT_EQ(b->size(), g->size());
        EXPECT_TRUE(trace.empty());

        SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(good.data(), int(good.size())), 1);
        // BGRA32 means bytes in the order blue, green, red, alpha on any machine, which is how the
        // engine's pixels are laid out, so plain memory can be compared.
        SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_BGRA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(reference, nullptr);
        const Pixels* p = g->pixels();
        ASSERT_EQ(p->width, reference->w);
        EXPECT_EQ(std::memcmp(p->bgra, reference->pixels, p->bytes()), 0);
        // Let go after an upload, and decoded again when needed.
        g->releasePixels();
        EXPECT_FALSE(g->hasPixels());
        EXPECT_EQ(std::memcmp(g->pixels()->bgra, reference->pixels, p->bytes()), 0);
        SDL_FreeSurface(reference);

        EXPECT_EQ(b->pixels()->width, int(TextureCache::kStandInSize));
        EXPECT_EQ(b->size(), g->size());
        b->releasePixels();  // a stand-in stays
        EXPECT_TRUE(b->hasPixels());
        EXPECT_EQ(trace, std::vector<std::string>{"missing picture bent.png"});
        Trace::get().close();
    }
    // Puts decoding back to on need, so the setting does not carry over into other tests.
    director().textures().setDecodeAhead(false);
    setLogToStderr(true);
    director().reset();
    std::filesystem::remove_all(dir);
}
