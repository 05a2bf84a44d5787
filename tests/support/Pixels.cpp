/*
 * Reads colour and alpha from asset pictures, by pixel or by the window point over a sprite.
 * alphaUnder turns the point into a pixel, and pictureColour reads it from the surface that
 * picture decodes and caches.
 */
#include "support/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "engine/scene/Sprite.h"

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Decoded once a test binary, as RGBA32.
SDL_Surface* picture(const std::string& name) {
    static std::map<std::string, Surface> cache;
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    auto it = cache.find(name);
    if (it != cache.end()) return it->second.get();
    Surface loaded(IMG_Load((std::string(TENDRO_ASSET_DIR) + "/" + name).c_str()));
    Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    // A failed load is stored as null, so it is not tried again. Entries are not erased, so the
    // pointer outlives the lock.
    return cache.emplace(name, std::move(rgba)).first->second.get();
}

}  // namespace

Rgba pictureColour(const std::string& name, int x, int y) {
    SDL_Surface* s = picture(name);
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    // Rows are pitch bytes apart, which can exceed 4 * w.
    const auto* px = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + 4 * x;
    return {px[0], px[1], px[2], px[3]};
}

int pictureAlpha(const std::string& name, int x, int y) { return pictureColour(name, x, y).a; }

int alphaUnder(const engine::Sprite* sprite, engine::Vec2 window) {
    engine::Vec2 local = sprite->convertToNodeSpace(window);
    engine::Size size = sprite->getContentSize();
    double x = local.x, y = size.height - local.y;  // picture rows run top down
    if (sprite->isFlippedX()) x = size.width - x;
    if (sprite->isFlippedY()) y = size.height - y;
    // Floor keeps -0.3 outside as -1; a bare cast would make it pixel 0.
    return pictureAlpha(sprite->getPicture(), int(std::floor(x)), int(std::floor(y)));
}
