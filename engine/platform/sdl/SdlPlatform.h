#pragma once
// The SDL side of the platform: pictures (PNG, see PngDecode.h), fonts
// through SDL_ttf, and the conversions the drawing code needs.
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/Platform.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
    TTF_Font* ttf = nullptr;
};

// A texture with a copy of the surface's pixels (any format); the caller
// keeps the surface.
RefPtr<Texture> textureFromSurface(std::string name, SDL_Surface* surface);
// A surface over the pixels, sharing them (the pixels must outlive it).
SDL_Surface* surfaceOver(const Pixels& pixels);

}  // namespace engine
