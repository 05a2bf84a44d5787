#include "engine/platform/sdl/SdlView.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<SdlView> SdlView::open(const std::string& title, const WindowOptions& options) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("view", std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SdlView> view(new SdlView());
    view->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                     options.height, flags);
    if (!view->window_) {
        log("view", std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    view->sdl_ = SDL_CreateRenderer(view->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!view->sdl_) view->sdl_ = SDL_CreateRenderer(view->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!view->sdl_) {
        log("view", std::string("cannot draw into the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(view->sdl_, &info) == 0) {
        Size s = view->frameSize();
        log("view", "window " + std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)) + " drawn by " +
                        info.name);
    }
    view->renderer_ = std::make_unique<Renderer>(view->sdl_);
    return view;
}

SdlView::~SdlView() {
    renderer_.reset();  // its uploads go before the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
}

Size SdlView::frameSize() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return Size(float(w), float(h));
}

Vec2 SdlView::toPixels(Vec2 p) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Size out = frameSize();
    if (ww <= 0 || wh <= 0) return p;
    return {p.x * out.width / float(ww), p.y * out.height / float(wh)};
}

void SdlView::present() {
    renderer_->drawFrame();
    SDL_RenderPresent(sdl_);
}

}  // namespace engine
