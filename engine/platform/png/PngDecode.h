#pragma once
// PNG files to pixels (see Pixels for their order), off any thread.
//
// The pictures a game mostly holds, 8-bit RGB or RGBA without interlacing,
// are inflated by libdeflate and unfiltered here: zlib, which libpng is bound
// to, copies repeated bytes one at a time, and that made a 1136x640
// background cost some 6 ms to decode against 2 ms this way. Every other PNG,
// and any file the quick path does not find whole (a stream that ends early
// or runs on, a row filter no PNG has), goes to libpng, which decides.
// Nothing is read after the image data, as readPngHeader says.
#include <optional>
#include <string_view>

#include "engine/scene/Texture.h"

namespace engine {

// Nothing when the bytes are not a picture we take or do not decode.
std::optional<Pixels> decodePng(std::string_view png);

// Each path alone (tests hold one to the other): the quick one gives nothing
// for a picture it does not take.
std::optional<Pixels> decodePlainPng(std::string_view png);
std::optional<Pixels> decodePngByLibpng(std::string_view png);

}  // namespace engine
