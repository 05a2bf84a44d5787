#pragma once
// What the engine asks of the platform besides a window and sound: pictures
// decoded to pixels, and text measured in a font. engine/platform/sdl/
// implements both; nothing else in the engine knows SDL.
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Texture.h"

namespace engine {

struct PictureSize {
    int width = 0, height = 0;
};

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // The picture's size from its header, without a pixel decoded; nothing
    // when the bytes are not a picture we take (see PngHeader.h for the bound).
    virtual std::optional<PictureSize> inspect(std::string_view bytes) const = 0;
    // All its pixels, surveyed; nothing when they cannot be had. Safe
    // on any thread.
    virtual std::optional<Pixels> decode(std::string_view bytes) const = 0;
};

// An open font at one size, the platform's own.
struct FontFace;

class FontEngine {
public:
    virtual ~FontEngine() = default;
    // False (logged once) when there is no font engine at all.
    virtual bool start() = 0;
    // Null when the font cannot be opened; the caller logs it.
    virtual FontFace* open(const std::string& path, int size) = 0;
    virtual void close(FontFace* font) = 0;
    virtual int lineWidth(FontFace* font, const std::string& line) = 0;
    virtual int lineSkip(FontFace* font) = 0;
};

// The platform the engine was built with.
const PictureDecoder& platformPictures();
FontEngine& platformFonts();

}  // namespace engine
