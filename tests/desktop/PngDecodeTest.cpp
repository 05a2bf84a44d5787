// PNG decoding: the quick path for plain RGB and RGBA pictures must give what
// libpng gives, byte for byte, for every row filter and every picture the
// game ships; every other kind of PNG goes through libpng and comes out in
// the same order.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/png/PngDecode.h"
#include "PngChunks.h"

using namespace engine;
using namespace desktop_test;

namespace {

// Each kind of PNG is made in memory, decoded, and checked against pixels worked out by hand and
// against libpng's own decoding. An Encoding steers the whole path: samples() makes raw bytes in
// its layout, encode() has libpng write them, and expected() turns the same bytes into the wanted
// output without any decoder. Its plain() foretells whether the quick decoder must take the
// picture or refuse it. The second test takes a good file apart with the chunk helpers, bends its
// image data and expects the decoders to agree. The last compares both decoders over the pictures
// in the asset directory.
struct Encoding {
    const char* what;
    int colourType;  // PNG_COLOR_TYPE_*
    int depth;
    int filters;  // PNG_FILTER_* or PNG_ALL_FILTERS
    bool interlaced = false;
    bool colourKey = false;  // tRNS: one colour, or palette alphas, transparent
    // The quick decoder must accept exactly the encodings for which this holds, so the two
    // conditions have to change together. RGBA at 16 bits fails on depth alone, and an interlaced
    // RGBA picture on the interlacing alone.
    bool plain() const {
        return depth == 8 && (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGBA) &&
               !interlaced && !colourKey;
    }
};

// Samples for a picture of w x h, in the encoding's own layout: noise over
// gradients, so every filter has work to do.
std::vector<uint8_t> samples(const Encoding& e, int w, int h) {
    int channels = e.colourType == PNG_COLOR_TYPE_RGB          ? 3
                   : e.colourType == PNG_COLOR_TYPE_RGBA       ? 4
                   : e.colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                               : 1;
    // The depth is used in whole bytes, so it has to be 8 or 16; a smaller one would divide to
    // zero and leave the vector empty. A 37 x 23 RGBA picture at 16 bits takes 37 * 23 * 4 * 2 =
    // 6808 bytes.
    std::vector<uint8_t> out(size_t(w) * size_t(h) * size_t(channels) * size_t(e.depth / 8));
    uint32_t seed = 12345;
    for (size_t i = 0; i < out.size(); ++i) {
        // A fixed seed and wrapping unsigned arithmetic give the same picture on every run, so a
        // failure can be repeated.
        seed = seed * 1103515245u + 12345u;
        size_t pixel = i / size_t(channels * e.depth / 8);
        // Three per column, five per row and forty per channel, wrapping at 256. Byte 121 of an
        // RGB picture 37 wide is pixel 40, channel 1: column 3, row 1, so 9 + 5 + 40 = 54.
        uint8_t smooth = uint8_t(pixel % size_t(w) * 3 + pixel / size_t(w) * 5 + i % size_t(channels) * 40);
        // Bits 16 and 17 decide whether a byte is noise, about one time in four, and the top eight
        // bits supply its value.
        out[i] = (seed >> 16) % 4 == 0 ? uint8_t(seed >> 24) : smooth;
        // encode() writes a palette of 16 entries, so a larger index would point past its end.
        if (e.colourType == PNG_COLOR_TYPE_PALETTE) out[i] %= 16;
    }
    return out;
}

// The data must hold h rows of equal length in the layout samples() gives. The header, palette and
// transparency have to be set before png_write_info, which writes them out ahead of the image
// data.
std::string encode(const Encoding& e, int w, int h, const std::vector<uint8_t>& data) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep bytes, size_t n) {
            // The I/O pointer is the address of the output string. The lambda captures nothing, as
            // it must to serve as a C callback, so this is how it reaches the string.
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(bytes), n);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), e.depth, e.colourType,
                 e.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A single filter flag holds for the whole picture; with several flags libpng chooses among
    // them for each row.
    png_set_filter(png, 0, e.filters);
    png_color palette[16];
    png_byte alphas[16];
    for (int i = 0; i < 16; ++i) {
        // expected() repeats these formulas, so both places must change together. Entry 5 is red
        // 80, green 215, blue 15, and its alpha below is 85.
        palette[i] = {png_byte(i * 16), png_byte(255 - i * 8), png_byte(i * 3)};
        alphas[i] = png_byte(i * 17);
    }
    if (e.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette, 16);
        if (e.colourKey) png_set_tRNS(png, info, alphas, 16, nullptr);
    } else if (e.colourKey) {
        png_color_16 key{};
        // The first sample becomes the key, so in a grey picture at least the first pixel is
        // transparent. For RGB the key is a colour with three equal channels, and expected()
        // counts on no pixel matching it; smooth samples keep their channels 40 apart.
        key.red = key.green = key.blue = key.gray = png_uint_16(data[0]);
        if (e.depth == 16) key.red = key.green = key.blue = key.gray = png_uint_16(data[0] << 8 | data[1]);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    // The row length comes from the data itself: 3404 bytes of 8-bit RGBA over 23 rows give 148,
    // which is 37 * 4.
    size_t stride = data.size() / size_t(h);
    std::vector<png_bytep> rows;
    for (int y = 0; y < h; ++y) rows.push_back(const_cast<png_bytep>(data.data() + size_t(y) * stride));
    // This call also runs the seven passes of an interlaced picture, so the same row pointers
    // serve both kinds.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What the pixels must be: blue, green, red, alpha, from 8-bit samples.
std::vector<uint8_t> expected(const Encoding& e, int w, int h, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    const size_t step = size_t(e.depth / 8);
    size_t at = 0;
    auto sample = [&] {
        uint8_t v = data[at];  // the high byte of a 16-bit sample
        at += step;
        return v;
    };
    const uint8_t key = data[0];
    for (int i = 0; i < w * h; ++i) {
        uint8_t r, g, b, a = 255;
        if (e.colourType == PNG_COLOR_TYPE_RGB || e.colourType == PNG_COLOR_TYPE_RGBA) {
            r = sample();
            g = sample();
            b = sample();
            if (e.colourType == PNG_COLOR_TYPE_RGBA) a = sample();
        } else if (e.colourType == PNG_COLOR_TYPE_PALETTE) {
            uint8_t index = data[at++];
            r = uint8_t(index * 16), g = uint8_t(255 - index * 8), b = uint8_t(index * 3);
            if (e.colourKey) a = uint8_t(index * 17);
        } else {
            // Grey fills all three colours. The key is compared at 8 bits, where one byte is the
            // whole sample; at 16 bits the high byte alone could not tell a match.
            r = g = b = sample();
            if (e.colourType == PNG_COLOR_TYPE_GRAY_ALPHA) a = sample();
            else if (e.colourKey && e.depth == 8 && r == key) a = 0;
        }
        out.insert(out.end(), {b, g, r, a});
    }
    return out;
}

// A failed decode turns into an empty vector, and two failures would compare equal. The tests
// therefore assert that one of the decodes succeeded before they compare bytes.
std::vector<uint8_t> bytesOf(const std::optional<Pixels>& p) {
    if (!p) return {};
    return std::vector<uint8_t>(p->bgra, p->bgra + p->bytes());
}

}  // namespace

TEST(PngDecode, EveryKindOfPictureComesOutBlueGreenRedAlpha) {
    const Encoding cases[] = {
        {"RGB, no filter", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_NONE},
        {"RGB, sub", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_SUB},
        {"RGB, up", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_UP},
        {"RGB, average", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_AVG},
        {"RGB, Paeth", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_PAETH},
        {"RGB, chosen row by row", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS},
        {"RGBA, no filter", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_NONE},
        {"RGBA, sub", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_SUB},
        {"RGBA, up", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_UP},
        {"RGBA, average", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_AVG},
        {"RGBA, Paeth", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_PAETH},
        {"RGBA, chosen row by row", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS},
        // Through libpng:
        {"RGBA, interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS, true},
        {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, false, true},
        {"RGBA, 16 bits", PNG_COLOR_TYPE_RGBA, 16, PNG_ALL_FILTERS},
        {"palette", PNG_COLOR_TYPE_PALETTE, 8, PNG_FILTER_NONE},
        {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, PNG_FILTER_NONE, false, true},
        {"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_ALL_FILTERS},
        {"grey with a transparent shade", PNG_COLOR_TYPE_GRAY, 8, PNG_ALL_FILTERS, false, true},
        {"grey, 16 bits", PNG_COLOR_TYPE_GRAY, 16, PNG_ALL_FILTERS},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_ALL_FILTERS},
    };
    for (const Encoding& e : cases) {
        SCOPED_TRACE(e.what);
        // Odd sizes give uneven rows: 111 bytes for RGB, no multiple of four, and interlaced
        // passes of differing widths.
        const int w = 37, h = 23;
        std::vector<uint8_t> data = samples(e, w, h);
        std::string png = encode(e, w, h, data);
        std::optional<Pixels> pixels = decodePng(png);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->width, w);
        EXPECT_EQ(pixels->height, h);
        EXPECT_EQ(bytesOf(pixels), expected(e, w, h, data));
        EXPECT_EQ(bytesOf(pixels), bytesOf(decodePngByLibpng(png)));
        // A right result is not enough here: the quick decoder must also decline what is not
        // plain, even where decodePng succeeds through libpng.
        EXPECT_EQ(decodePlainPng(png).has_value(), e.plain());
    }
}

TEST(PngDecode, ImageDataTheQuickPathCannotTrustIsLeftToLibpng) {
    Encoding e{"RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_NONE};
    std::vector<uint8_t> data = samples(e, 16, 4);
    std::string good = encode(e, 16, 4, data);
    // The image data inflated, bent, deflated and put back with a good checksum.
    auto rebuilt = [&](auto bend) {
        std::vector<Chunk> chunks = chunksOf(good);
        // The bending works on the first IDAT chunk, so that chunk must hold the whole stream.
        // This picture is small enough for that, and the uncompress check below would fail
        // otherwise.
        std::string& idat = chunks[indexOf(chunks, "IDAT")].data;
        // Inflated, each of the 4 rows is one filter byte and 16 * 4 pixel bytes, 65 in all, 260
        // together.
        std::vector<uint8_t> raw(4 * (1 + 16 * 4));
        uLongf rawSize = uLongf(raw.size());
        EXPECT_EQ(uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), uLong(idat.size())),
                  Z_OK);
        bend(raw, idat);
        // Lengths and checksums are worked out anew, so a refusal comes from the image data and
        // not from a broken chunk.
        return pngOf(chunks);
    };
    auto deflated = [](const std::vector<uint8_t>& raw) {
        // compressBound gives room for the worst case; the string is then cut to the size compress
        // reports.
        std::string out(compressBound(uLong(raw.size())), '\0');
        uLongf size = uLongf(out.size());
        compress(reinterpret_cast<Bytef*>(out.data()), &size, raw.data(), uLong(raw.size()));
        out.resize(size);
        return out;
    };
    struct Case {
        const char* what;
        std::string png;
        bool decodes;
    } cases[] = {
        {"as made", good, true},
        {"put back unbent", rebuilt([&](std::vector<uint8_t>& raw, std::string& z) { z = deflated(raw); }), true},
        {"a row filter PNG does not have",
         rebuilt([&](std::vector<uint8_t>& raw, std::string& z) {
             // Byte 65 is the filter byte of the second row. PNG defines filters 0 to 4.
             raw[65] = 7;
             z = deflated(raw);
         }),
         false},
        {"a row short",
         rebuilt([&](std::vector<uint8_t>& raw, std::string& z) {
             // One row of 65 bytes goes, leaving 195. The zlib stream still ends properly but
             // holds three rows where the header promises four.
             raw.resize(raw.size() - 65);
             z = deflated(raw);
         }),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodePlainPng(c.png).has_value(), c.decodes);
        EXPECT_EQ(decodePngByLibpng(c.png).has_value(), c.decodes);
        EXPECT_EQ(decodePng(c.png).has_value(), c.decodes);
    }
}

TEST(PngDecode, EveryPictureTheGameShipsDecodesAsLibpngDecodesIt) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TENDRO_ASSET_DIR)) {
        // The iterator does not go into subdirectories, and the comparison is case-sensitive, so a
        // ".PNG" file would be passed over.
        if (entry.path().extension() != ".png") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string png(std::istreambuf_iterator<char>(in), {});
        SCOPED_TRACE(entry.path().filename().string());
        std::optional<Pixels> quick = decodePlainPng(png);
        // Shipped pictures have to be of the plain kind: a palette or interlaced PNG added to the
        // assets fails here even though decodePng could read it.
        ASSERT_TRUE(quick);
        EXPECT_TRUE(bytesOf(quick) == bytesOf(decodePngByLibpng(png)));
        ++pictures;
    }
    // Without a lower bound, an empty or wrong directory would pass with nothing compared.
    EXPECT_GT(pictures, 500);
}
