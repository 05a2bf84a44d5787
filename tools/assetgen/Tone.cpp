// Stand-in sounds: a sine tone with a short fade at each end (no clicks), as
// 16-bit mono WAV data. The mixer reads files by content, so ".mp3" names work.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>

#include "tools/assetgen/Generate.h"

namespace assetgen {
namespace {

constexpr int kRate = 22050;

void put16(std::string& out, uint16_t v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}

void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

}  // namespace

std::string writeTone(const Row& row, const std::string& path) {
    const uint32_t samples = uint32_t(std::lround(row.seconds * kRate));
    // Music loops under everything, so it is quieter and fades longer.
    const bool music = row.kind == Kind::Music;
    const double gain = music ? 0.2 : 0.4;
    const double fade = std::min(music ? 0.5 : 0.02, row.seconds / 4);
    const uint32_t dataBytes = samples * 2;

    std::string wav;
    wav.reserve(44 + dataBytes);
    wav += "RIFF";
    put32(wav, 36 + dataBytes);
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, kRate);
    put32(wav, kRate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, dataBytes);
    for (uint32_t i = 0; i < samples; ++i) {
        double t = double(i) / kRate;
        double env = std::min({1.0, t / fade, (row.seconds - t) / fade});
        double v = gain * std::max(0.0, env) * std::sin(2 * std::numbers::pi * row.hz * t);
        put16(wav, uint16_t(int16_t(std::lround(v * 32767))));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(wav.data(), std::streamsize(wav.size()));
    out.close();
    if (!out) return "cannot write " + path;
    return {};
}

}  // namespace assetgen
