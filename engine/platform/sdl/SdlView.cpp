#include "engine/platform/sdl/SdlView.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr Uint32 kShowTimeoutMs = 2000;

// Until the window is on the screen, or the time is up. The events stay
// queued for the game.
void waitUntilShown(SDL_Window* window) {
    // Drivers that draw on no screen show a window but never expose it.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool screenless = driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    const Uint8 awaited = screenless ? SDL_WINDOWEVENT_SHOWN : SDL_WINDOWEVENT_EXPOSED;
    const Uint32 id = SDL_GetWindowID(window), start = SDL_GetTicks();
    while (SDL_GetTicks() - start < kShowTimeoutMs) {
        SDL_PumpEvents();
        SDL_Event events[64];
        int n = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        for (int i = 0; i < n; ++i)
            if (events[i].window.windowID == id && events[i].window.event == awaited) return;
        SDL_Delay(5);
    }
    log("view", "the window was not shown within " + std::to_string(kShowTimeoutMs) + " ms");
}

}  // namespace

std::unique_ptr<SdlView> SdlView::open(const std::string& title, const WindowOptions& options) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("view", std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = options.width, height = options.height;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made as big as the screen: where no window manager acts on the
        // fullscreen request, the window keeps the size it was made with,
        // while SDL takes it for the screen's.
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(0, &screen) == 0) {
            width = screen.w;
            height = screen.h;
        }
    }
    std::unique_ptr<SdlView> view(new SdlView());
    view->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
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
    // A window manager may still resize the window as it shows it; the first
    // screen lays out for the size it has then.
    waitUntilShown(view->window_);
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
