#pragma once
// A PNG as its chunks, to be bent and put back together with good (or bad)
// checksums, for tests of what the readers and decoders take.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace desktop_test {

inline uint32_t be32(const std::string& s, size_t at) {
    auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(s[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

inline std::string bytes32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

struct Chunk {
    std::string type, data;
    bool goodCrc = true;
};

inline std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> out;
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t n = be32(png, at);
        out.push_back({png.substr(at + 4, 4), png.substr(at + 8, n)});
        at += 12 + n;
    }
    return out;
}

inline std::string pngOf(const std::vector<Chunk>& chunks) {
    std::string out = "\x89PNG\r\n\x1a\n";
    for (const Chunk& c : chunks) {
        std::string body = c.type + c.data;
        uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
        out += bytes32(uint32_t(c.data.size())) + body + bytes32(c.goodCrc ? crc : crc ^ 1);
    }
    return out;
}

inline size_t indexOf(const std::vector<Chunk>& chunks, const std::string& type) {
    for (size_t i = 0; i < chunks.size(); ++i)
        if (chunks[i].type == type) return i;
    return chunks.size();
}

}  // namespace desktop_test
