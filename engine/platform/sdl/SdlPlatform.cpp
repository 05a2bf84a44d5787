/*
 * Provides the platform's picture decoder and font engine as one shared object each, and converts
 * between SDL surfaces and Pixels. PNG data goes to the PNG reader, while font calls unwrap the
 * SDL_ttf handle in a FontFace. Both conversions rely on one layout, BGRA at four bytes a pixel
 * with no gap between rows.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/platform/png/PngDecode.h"
#include "engine/platform/png/PngHeader.h"

namespace engine {

namespace {

class SdlPictures : public PictureDecoder {
public:
    std::optional<PictureSize> inspect(std::string_view bytes) const override {
        std::optional<PngHeader> header = readPngHeader(bytes);
        if (!header) return std::nullopt;
        return PictureSize{header->width, header->height};
    }

    std::optional<Pixels> decode(std::string_view bytes) const override { return decodePng(bytes); }
};

class SdlFonts : public FontEngine {
public:
    bool start() override {
        // SDL_ttf counts its initialisations; the test keeps repeated starts from raising that
        // count.
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        logOnce("font", std::string("no font engine: ") + TTF_GetError());
        return false;
    }
    FontFace* open(const std::string& path, int size) override {
        TTF_Font* ttf = TTF_OpenFont(path.c_str(), size);
        // The FontFace belongs to the caller until close() deletes it.
        return ttf ? new FontFace{ttf} : nullptr;
    }
    void close(FontFace* font) override {
        if (font && font->ttf) TTF_CloseFont(font->ttf);
        delete font;
    }
    int lineWidth(FontFace* font, const std::string& line) override {
        // Stays 0 if the line cannot be measured.
        int w = 0, h = 0;
        TTF_SizeUTF8(font->ttf, line.c_str(), &w, &h);
        return w;
    }
    int lineSkip(FontFace* font) override { return TTF_FontLineSkip(font->ttf); }
};

}  // namespace

// Never freed: fonts and textures may go during static destruction.
const PictureDecoder& platformPictures() {
    static auto* pictures = new SdlPictures;
    return *pictures;
}

FontEngine& platformFonts() {
    static auto* fonts = new SdlFonts;
    return *fonts;
}

RefPtr<Texture> textureFromSurface(std::string name, SDL_Surface* surface) {
    // The copy is in the pixels' order, and the texture keeps it: no second copy.
    SDL_Surface* copy = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGRA32, 0) : nullptr;
    if (!copy) return nullptr;
    // Pixels gets no row length, so rows must be packed: 100 pixels need a pitch of exactly 400.
    if (copy->pitch != copy->w * 4) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    Pixels p;
    p.width = copy->w;
    p.height = copy->h;
    p.bgra = static_cast<uint8_t*>(copy->pixels);
    // The storage owns the surface copy, so p.bgra stays valid until its last holder lets go.
    p.storage = std::shared_ptr<void>(copy, [](void* s) { SDL_FreeSurface(static_cast<SDL_Surface*>(s)); });
    return make<Texture>(std::move(name), std::move(p));
}

SDL_Surface* surfaceOver(const Pixels& pixels) {
    // Freeing this surface leaves the pixels in place, and drawing on it changes them.
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels.bgra, pixels.width, pixels.height, 32, pixels.width * 4,
                                              SDL_PIXELFORMAT_BGRA32);
}

}  // namespace engine
