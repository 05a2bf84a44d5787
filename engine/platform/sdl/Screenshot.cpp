/*
 * Draws the director's current frame without a window. drawFrameToSurface makes a surface, binds a
 * software renderer to it and lets a short-lived Renderer draw there; saveScreenshot calls it and
 * writes the result out as PNG. Each failing step frees what was made before it.
 */
#include "engine/platform/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/sdl/Renderer.h"

namespace engine {

SDL_Surface* drawFrameToSurface(Size windowSize) {
    // Fractions are cut off, so a width of 0.9 becomes 0 and is refused.
    int w = int(windowSize.width), h = int(windowSize.height);
    if (w <= 0 || h <= 0) {
        log("screenshot", "no frame to draw at " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("screenshot", std::string("no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (!sdl) {
        log("screenshot", std::string("no software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    {
        Renderer renderer(sdl, Renderer::Uploads::KeepPixels);
        renderer.drawFrame();
        // SDL may queue draw calls; this carries them out on the surface while the textures they
        // use still exist.
        SDL_RenderFlush(sdl);
    }  // the uploads go before their renderer
    // The surface outlives the renderer that drew on it.
    SDL_DestroyRenderer(sdl);
    return surface;
}

bool saveScreenshot(const std::string& file, Size windowSize) {
    SDL_Surface* surface = drawFrameToSurface(windowSize);
    if (!surface) return false;
    // Closed here, not by the saver, which would not say when the last
    // buffered bytes fail to go out (a full disk).
    SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
    bool ok = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    if (out && SDL_RWclose(out) != 0) ok = false;
    if (!ok) log("screenshot", "cannot write " + file + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
