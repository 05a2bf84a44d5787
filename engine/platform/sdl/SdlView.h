#pragma once
// The desktop window: an SDL window and renderer that the game draws into.
// Sizes are the renderer's output size in pixels, so high-density displays
// draw sharp.
#include <memory>
#include <string>

#include "engine/platform/sdl/Renderer.h"
#include "engine/runtime/View.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowOptions {
    int width = 1136, height = 640;  // in the desktop's points
    bool fullscreen = false;         // desktop fullscreen
};

class SdlView : public View {
public:
    // Opens the window titled `title`; null (logged) when there is no display.
    static std::unique_ptr<SdlView> open(const std::string& title, const WindowOptions& options);
    ~SdlView() override;

    Size frameSize() const override;
    SDL_Window* window() const { return window_; }
    Renderer& renderer() { return *renderer_; }
    // Window coordinates (SDL's mouse space, points, y down) to output pixels.
    Vec2 toPixels(Vec2 windowPoint) const;
    // Draws the director's frame and shows it.
    void present();

private:
    SdlView() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
