/*
 * Test pictures and expected colours are built here, and a Canvas draws a node tree into an SDL
 * surface held in memory, so tests need no window. Drawing goes through engine::Renderer to an SDL
 * software renderer and ends in that surface; at() then reads the surface directly through
 * pixelOf. Reads are therefore valid only after a draw call has flushed. Coordinates passed to
 * at() count rows from the bottom, while SDL stores them from the top.
 */
#pragma once
// Small fixtures for drawing tests: pictures made in memory and a software
// canvas whose pixels are read back in window space (y up).
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/Renderer.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

namespace desktop_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// Channels within tolerance of each other (blending rounds differently).
inline ::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 3) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << actual << ", expected " << expected;
}

inline const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// In a surface 100 rows high, yUp 0 reads row 99 and yUp 99 reads row 0. The range test comes
// before the copy, so a point off the surface touches no memory and gives -1 in each channel.
inline Rgb pixelOf(SDL_Surface* s, int x, int yUp) {
    int y = s->h - 1 - yUp;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {-1, -1, -1};
    Uint32 value = 0;
    std::memcpy(&value, static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// A picture split in colour blocks: columns left to right, rows top to bottom.
inline engine::RefPtr<engine::Texture> picture(int w, int h, std::initializer_list<std::initializer_list<Rgb>> blocks,
                                               const std::string& name = "fixture") {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    int rows = int(blocks.size()), row = 0;
    for (const auto& line : blocks) {
        int cols = int(line.size()), col = 0;
        for (Rgb c : line) {
            // Each block's size is the difference of two rounded edges, so blocks meet without
            // gaps and fill the picture. With w = 10 and 3 columns the edges are 0, 3, 6 and 10,
            // giving widths 3, 3 and 4.
            SDL_Rect r{col * w / cols, row * h / rows, (col + 1) * w / cols - col * w / cols,
                       (row + 1) * h / rows - row * h / rows};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(c.r), Uint8(c.g), Uint8(c.b), 255));
            ++col;
        }
        ++row;
    }
    engine::RefPtr<engine::Texture> texture = engine::textureFromSurface(name, s);
    SDL_FreeSurface(s);
    return texture;
}

inline engine::RefPtr<engine::Sprite> sprite(const engine::RefPtr<engine::Texture>& t, float x, float y) {
    auto s = engine::Sprite::createWithTexture(t);
    s->setPosition(x, y);
    return s;
}

// A software renderer over a surface of its own.
struct Canvas {
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::unique_ptr<engine::Renderer> renderer;

    Canvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<engine::Renderer>(sdl);
    }
    // Teardown runs against the order of construction: the engine renderer uses the SDL renderer,
    // which draws into the surface.
    ~Canvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    void clear() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    // The tree on black, laid out for the canvas size unless told otherwise.
    void draw(engine::Node* root, engine::Size layout = {}) {
        clear();
        if (layout.width <= 0) layout = engine::Size(float(surface->w), float(surface->h));
        renderer->drawTree(root, layout);
        // SDL may queue drawing commands; without the flush, at() could read pixels from before
        // this draw.
        SDL_RenderFlush(sdl);
    }
    template <class T>
    void draw(const engine::RefPtr<T>& root, engine::Size layout = {}) {
        draw(root.get(), layout);
    }
    void drawFrame() {
        renderer->drawFrame();
        SDL_RenderFlush(sdl);
    }
    // Coordinates are truncated, so 10.9 reads pixel 10.
    Rgb at(float x, float yUp) const { return pixelOf(surface, int(x), int(yUp)); }
};

}  // namespace desktop_test
