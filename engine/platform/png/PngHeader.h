#pragma once
// A PNG's size from its header, and its chunks checked up to the end of the
// image data, without inflating a byte: enough to know, before any decoding,
// whether the picture will decode and how big it is.
//
// Refused: anything that is not a PNG; a header that is broken or claims more
// than kMaxPictureSide pixels a side or kMaxPicturePixels in all (64 MiB
// decoded), so a file that claims a huge size is never decoded; a critical
// chunk whose checksum fails; a file cut short before its image data ends; an
// unknown critical chunk; a palette picture without its palette. As the
// decoder does, it reads nothing after the image data, and a broken ancillary
// chunk is skipped. A well-formed file whose compressed data itself is bad
// passes here and is only found broken when decoded.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace engine {

constexpr int kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t(4096) * 4096;

struct PngHeader {
    int width = 0, height = 0;
    int depth = 0, colourType = 0;  // bits a sample; 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    bool transparency = false;  // a tRNS chunk before the image data
};

inline std::optional<PngHeader> readPngHeader(std::string_view png) {
    static const unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    auto u8 = [&](size_t at) { return uint32_t(static_cast<unsigned char>(png[at])); };
    auto be32 = [&](size_t at) { return u8(at) << 24 | u8(at + 1) << 16 | u8(at + 2) << 8 | u8(at + 3); };
    if (png.size() < 8 || std::memcmp(png.data(), kSignature, 8) != 0) return std::nullopt;

    PngHeader header;
    int colourType = -1;
    bool palette = false, inImageData = false, imageDataSeen = false;
    size_t at = 8;
    for (int chunk = 0;; ++chunk) {
        if (png.size() - at < 12) return imageDataSeen && !inImageData ? std::optional(header) : std::nullopt;
        uint32_t length = be32(at);
        std::string_view type = png.substr(at + 4, 4);
        bool critical = (u8(at + 4) & 0x20) == 0;
        bool imageData = type == "IDAT";
        if (imageDataSeen && !imageData) return header;  // the decoder stops reading here
        if (length > 0x7fffffffu || png.size() - at - 12 < length) return std::nullopt;
        if (critical) {
            auto bytes = reinterpret_cast<const Bytef*>(png.data() + at + 4);
            if (crc32(0, bytes, uInt(length + 4)) != be32(at + 8 + length)) return std::nullopt;
        }
        if (chunk == 0) {
            if (type != "IHDR" || length != 13) return std::nullopt;
            uint32_t w = be32(at + 8), h = be32(at + 12);
            int depth = int(u8(at + 16));
            colourType = int(u8(at + 17));
            if (w == 0 || h == 0 || w > uint32_t(kMaxPictureSide) || h > uint32_t(kMaxPictureSide) ||
                int64_t(w) * int64_t(h) > kMaxPicturePixels)
                return std::nullopt;
            bool depthFits = colourType == 0   ? depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16
                             : colourType == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                             : colourType == 2 || colourType == 4 || colourType == 6 ? depth == 8 || depth == 16
                                                                                       : false;
            if (!depthFits || u8(at + 18) != 0 || u8(at + 19) != 0 || u8(at + 20) > 1) return std::nullopt;
            header.width = int(w);
            header.height = int(h);
            header.depth = depth;
            header.colourType = colourType;
            header.interlaced = u8(at + 20) == 1;
        } else if (imageData) {
            if (colourType == 3 && !palette) return std::nullopt;
            inImageData = imageDataSeen = true;
        } else if (type == "PLTE") {
            palette = true;
        } else if (type == "tRNS") {
            header.transparency = true;
        } else if (type == "IHDR" || type == "IEND" || critical) {
            return std::nullopt;  // out of place, or a critical chunk no decoder knows
        }
        at += 12 + length;
        if (imageData && (png.size() - at < 8 || png.substr(at + 4, 4) != "IDAT")) inImageData = false;
    }
}

}  // namespace engine
