#include "engine/platform/png/PngDecode.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/png/PngHeader.h"

namespace engine {

namespace {

// Pixels whose every byte the decoder writes: no zeroing first. The buffer
// may be longer than the pixels.
Pixels blankPixels(int width, int height, size_t bufferBytes = 0) {
    Pixels p;
    p.width = width;
    p.height = height;
    std::shared_ptr<uint8_t[]> buffer(new uint8_t[std::max(bufferBytes, p.bytes())]);
    p.bgra = buffer.get();
    p.storage = std::move(buffer);
    return p;
}

uint32_t be32(std::string_view s, size_t at) {
    auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(s[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

// The first run of image data chunks joined, as decoders read them;
// readPngHeader has checked them.
std::string imageData(std::string_view png) {
    std::string data;
    bool seen = false;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = be32(png, at);
        bool idat = png.substr(at + 4, 4) == "IDAT";
        if (idat) data.append(png.substr(at + 8, length));
        else if (seen) break;
        seen = seen || idat;
        at += 12 + size_t(length);
    }
    return data;
}

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() { libdeflate_free_decompressor(d); }
};

uint8_t paeth(uint8_t a, uint8_t b, uint8_t c) {
    int p = int(a) + int(b) - int(c);
    int pa = std::abs(p - int(a)), pb = std::abs(p - int(b)), pc = std::abs(p - int(c));
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes one row's filter in place; prior is the row above, already undone
// (zeros above the first). False for a filter type PNG does not have.
bool unfilter(int type, uint8_t* row, const uint8_t* prior, size_t length, size_t bpp) {
    switch (type) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < length; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = uint8_t(row[i] + prior[i]);
            return true;
        case 3:
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + (prior[i] >> 1));
            for (size_t i = bpp; i < length; ++i) row[i] = uint8_t(row[i] + ((row[i - bpp] + prior[i]) >> 1));
            return true;
        case 4:
            for (size_t i = 0; i < bpp; ++i) row[i] = uint8_t(row[i] + prior[i]);
            for (size_t i = bpp; i < length; ++i)
                row[i] = uint8_t(row[i] + paeth(row[i - bpp], prior[i], prior[i - bpp]));
            return true;
        default:
            return false;
    }
}

// Inflated into the pixels' own buffer, at its end, and spread forward into
// place row by row, so a picture needs no second buffer of its size. A row
// written never reaches the next row's filtered bytes, and the next row is
// unfiltered before this one is overwritten, since unfiltering reads it.
std::optional<Pixels> decodeQuickly(std::string_view png, const PngHeader& header) {
    const size_t bpp = header.colourType == 6 ? 4 : 3;
    const size_t width = size_t(header.width), height = size_t(header.height);
    const size_t in = width * bpp + 1, out = width * 4;  // a row's bytes, filter type first
    const size_t filtered = height * in;
    Pixels pixels = blankPixels(header.width, header.height, filtered);
    const size_t buffer = std::max(filtered, pixels.bytes());
    uint8_t* raw = pixels.bgra + buffer - filtered;
    std::string compressed = imageData(png);
    static thread_local Decompressor inflater;
    size_t read = 0, written = 0;
    if (!inflater.d ||
        libdeflate_zlib_decompress_ex(inflater.d, compressed.data(), compressed.size(), raw, filtered, &read,
                                      &written) != LIBDEFLATE_SUCCESS ||
        read != compressed.size() || written != filtered)
        return std::nullopt;
    const std::vector<uint8_t> zeros(in);
    auto unfilterRow = [&](size_t y) {
        uint8_t* row = raw + y * in;
        return unfilter(row[0], row + 1, y == 0 ? zeros.data() + 1 : row + 1 - in, in - 1, bpp);
    };
    if (!unfilterRow(0)) return std::nullopt;
    for (size_t y = 0; y < height; ++y) {
        if (y + 1 < height && !unfilterRow(y + 1)) return std::nullopt;
        const uint8_t* from = raw + y * in + 1;
        uint8_t* to = pixels.bgra + y * out;
        // Each pixel read whole before it is written: the two may overlap.
        if (bpp == 4) {
            for (size_t x = 0; x < width; ++x, to += 4, from += 4) {
                uint8_t r = from[0], g = from[1], b = from[2], a = from[3];
                to[0] = b, to[1] = g, to[2] = r, to[3] = a;
            }
        } else {
            for (size_t x = 0; x < width; ++x, to += 4, from += 3) {
                uint8_t r = from[0], g = from[1], b = from[2];
                to[0] = b, to[1] = g, to[2] = r, to[3] = 255;
            }
        }
    }
    pixels.survey();
    return pixels;
}

struct Reading {
    std::string_view bytes;
    size_t at = 0;
};

[[noreturn]] void fail(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void ignore(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep to, size_t count) {
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (reading->bytes.size() - reading->at < count) png_error(png, "cut short");
    std::memcpy(to, reading->bytes.data() + reading->at, count);
    reading->at += count;
}

}  // namespace

std::optional<Pixels> decodePngByLibpng(std::string_view bytes) {
    std::optional<PngHeader> header = readPngHeader(bytes);
    if (!header) return std::nullopt;
    // Made before the jump point: nothing the jump would skip needs a destructor.
    Pixels pixels = blankPixels(header->width, header->height);
    std::vector<png_bytep> rows(size_t(header->height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = pixels.bgra + y * size_t(header->width) * 4;
    Reading reading{bytes};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_set_read_fn(png, &reading, &readBytes);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);
    png_set_expand(png);  // palettes, small greys and tRNS to 8-bit channels with alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(header->width) * 4) png_error(png, "unexpected row size");
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    pixels.survey();
    return pixels;
}

std::optional<Pixels> decodePlainPng(std::string_view png) {
    std::optional<PngHeader> header = readPngHeader(png);
    bool plain = header && header->depth == 8 && (header->colourType == 2 || header->colourType == 6) &&
                 !header->interlaced && !header->transparency;
    return plain ? decodeQuickly(png, *header) : std::nullopt;
}

std::optional<Pixels> decodePng(std::string_view png) {
    if (std::optional<Pixels> pixels = decodePlainPng(png)) return pixels;
    return decodePngByLibpng(png);
}

}  // namespace engine
