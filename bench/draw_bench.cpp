// Draw cost per frame of a screen of sprites through our renderer, against a
// plain loop that issues the same SDL_RenderGeometry calls directly, both on
// SDL's software renderer at 1136x640. Target: within 1.2x of the plain loop.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/platform/sdl/Renderer.h"
#include "engine/platform/headless/OffscreenView.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Grid.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kWidth = 1136, kHeight = 640;

// One flat colour at alpha 200, so drawing has to blend. Shade 30 gives red 30, green 225, blue
// 128.
RefPtr<Texture> makeTexture(int size, Uint8 shade) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, shade, Uint8(255 - shade), 128, 200));
    RefPtr<Texture> texture = textureFromSurface("bench", s);
    SDL_FreeSurface(s);
    return texture;
}

// One sprite as the plain loop sees it: centre in y-up coordinates, clockwise degrees, and a
// borrowed texture that the vector in runCase keeps alive.
struct Item {
    float x, y, rotation, scale;
    Texture* texture;
};

double millisSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Builds one layout twice, as flat items and as a node tree, times both on the same SDL renderer
// and prints the ratio of their best rounds.
void runCase(int count, int pictureSize, bool rotated) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::vector<RefPtr<Texture>> textures;
    for (int i = 0; i < 8; ++i) textures.push_back(makeTexture(pictureSize, Uint8(i * 30)));

    auto root = Node::create();
    root->setContentSize(Size(kWidth, kHeight));
    std::vector<Item> items;
    // A fixed seed gives the same layout on every run. The shift drops the low bits, which repeat
    // with short periods in a generator modulo 2^32.
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, so the draws come in a fixed order. An upright case skips
        // the rotation draw, so its layout differs from the rotated one after the first sprite.
        // Scale runs from 0.5 to 1.49.
        Item it{float(next() % kWidth), float(next() % kHeight), rotated ? float(next() % 360) : 0.0f,
                0.5f + float(next() % 100) / 100.0f, textures[size_t(i) % textures.size()].get()};
        items.push_back(it);
        auto s = Sprite::createWithTexture(textures[size_t(i) % textures.size()]);
        s->setPosition(it.x, it.y);
        s->setRotation(it.rotation);
        s->setScale(it.scale);
        root->addChild(s);
    }

    {
        // The block ends the renderer's life before the textures and the SDL renderer are
        // destroyed below.
        Renderer renderer(sdl);
        // The plain loop: flat data, the same triangles, the same calls.
        std::vector<SDL_Texture*> uploads;
        // Fetched before any timing, so the plain loop measures drawing alone, without texture
        // look-ups.
        for (const Item& it : items) uploads.push_back(renderer.textureFor(*it.texture));
        auto plainFrame = [&] {
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            static const int indices[6] = {0, 1, 2, 0, 2, 3};
            for (size_t i = 0; i < items.size(); ++i) {
                const Item& it = items[i];
                float half = pictureSize * it.scale * 0.5f;
                float rad = it.rotation * float(M_PI / 180);
                // Half the side is folded into the sine and cosine, so the corner formula below
                // rotates and scales in one step.
                float c = std::cos(rad) * half, s = std::sin(rad) * half;
                float cx = it.x, cy = kHeight - it.y;
                // From the top-left corner on screen: the order SDL's software
                // renderer copies upright rectangles in safely and fast.
                const float corners[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {1, -1, 1, 1}, {-1, -1, 0, 1}};
                SDL_Vertex v[4];
                for (int k = 0; k < 4; ++k) {
                    float lx = corners[k][0], ly = corners[k][1];
                    // Clockwise rotation in y-up space, then flipped to y-down.
                    v[k].position = {cx + lx * c + ly * s, cy - (-lx * s + ly * c)};
                    v[k].color = {255, 255, 255, 255};
                    v[k].tex_coord = {corners[k][2], corners[k][3]};
                }
                SDL_RenderGeometry(sdl, uploads[i], v, 4, indices, 6);
            }
            // SDL may queue draw calls; the flush makes it carry them out inside the timed frame.
            SDL_RenderFlush(sdl);
        };
        auto engineFrame = [&] {
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            renderer.drawTree(root.get(), Size(kWidth, kHeight));
            SDL_RenderFlush(sdl);
        };
        // Untimed frames first, so one-time costs of either path stay out of the figures.
        for (int i = 0; i < 5; ++i) {
            plainFrame();
            engineFrame();
        }
        // Interleaved rounds, best of each: noise only ever adds time.
        const int rounds = 7, frames = count >= 5000 ? 10 : 30;
        // Larger than any real frame time, so the first round replaces it. With 200 sprites each
        // side draws 7 x 30 = 210 timed frames, with 5000 only 70.
        double plainBest = 1e9, engineBest = 1e9;
        for (int r = 0; r < rounds; ++r) {
            auto t = std::chrono::steady_clock::now();
            for (int f = 0; f < frames; ++f) plainFrame();
            plainBest = std::min(plainBest, millisSince(t) / frames);
            t = std::chrono::steady_clock::now();
            for (int f = 0; f < frames; ++f) engineFrame();
            engineBest = std::min(engineBest, millisSince(t) / frames);
        }
        std::printf("%6d sprites %3dx%-3d %-8s  plain %8.3f ms/frame  engine %8.3f ms/frame  ratio %.3f (target <= 1.2)\n",
                    count, pictureSize, pictureSize, rotated ? "rotated" : "upright", plainBest, engineBest,
                    engineBest / plainBest);
    }
    // The tree goes first, then the textures it used; the software renderer goes before the
    // surface it draws into.
    root = nullptr;
    textures.clear();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// The fishing pond: a 860x520 picture through a 45x10 wave grid, against the
// same mesh as plain SDL triangles (how it was drawn before).
void waveCase() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        Renderer renderer(sdl);
        auto root = Node::create();
        auto grid = Grid::create();
        grid->setPosition(568, 300);
        root->addChild(grid);
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 860, 520, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 60, 140, 220, 230));
        RefPtr<Texture> water = textureFromSurface("water", picture);
        SDL_FreeSurface(picture);
        auto sprite = Sprite::createWithTexture(water);
        grid->addChild(sprite);
        grid->setWave({.duration = 15, .gridX = 45, .gridY = 10, .waves = 8, .amplitude = 7});
        SDL_Texture* upload = renderer.textureFor(*water);
        int frame = 0;
        auto plainFrame = [&] {
            // Both closures advance the same counter, so they draw alternate steps of the wave,
            // not identical ones; 60 rounds end at 120/900, about 0.13.
            grid->setWaveProgress(++frame / 900.0);
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            // The mesh is rebuilt every frame because the wave moves it, so the plain time
            // includes filling 46 x 11 = 506 vertices and 450 x 6 = 2700 indices.
            std::vector<SDL_Vertex> v;
            std::vector<int> idx;
            for (int j = 0; j <= 10; ++j)
                for (int i = 0; i <= 45; ++i) {
                    float fx = i / 45.0f, fy = j / 10.0f;
                    // The picture is centred on the grid at (568, 300), so its left edge is 568 -
                    // 430 = 138 and its bottom 300 - 260 = 40.
                    Vec2 g(138 + fx * 860, 40 + fy * 520);
                    g.y += grid->displacement(g - Vec2(568, 300));
                    // Screen and texture rows both count downwards while g.y and fy count upwards,
                    // hence the two flips.
                    v.push_back({{g.x, kHeight - g.y}, {255, 255, 255, 255}, {fx, 1 - fy}});
                }
            for (int j = 0; j < 10; ++j)
                for (int i = 0; i < 45; ++i) {
                    // 45 cells need 46 points a row, so 46 is the step to the row above. Cell i =
                    // 0, j = 1 has corners 46, 47, 93 and 92.
                    int p = j * 46 + i, q = p + 1, r = q + 46, t = p + 46;
                    idx.insert(idx.end(), {p, q, r, p, r, t});
                }
            SDL_RenderGeometry(sdl, upload, v.data(), int(v.size()), idx.data(), int(idx.size()));
            SDL_RenderFlush(sdl);
        };
        auto engineFrame = [&] {
            grid->setWaveProgress(++frame / 900.0);
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
            renderer.drawTree(root.get(), Size(kWidth, kHeight));
            SDL_RenderFlush(sdl);
        };
        std::vector<double> plain, engine;
        // No warm-up here: the medians keep a few slow first frames from moving the result.
        for (int r = 0; r < 60; ++r) {
            auto t = std::chrono::steady_clock::now();
            plainFrame();
            plain.push_back(millisSince(t));
            t = std::chrono::steady_clock::now();
            engineFrame();
            engine.push_back(millisSince(t));
        }
        std::sort(plain.begin(), plain.end());
        std::sort(engine.begin(), engine.end());
        // With 60 samples the index is 30, the upper of the two middle values.
        std::printf("wave grid 45x10 over 860x520  plain triangles %8.3f ms/frame  engine %8.3f ms/frame (medians)\n",
                    plain[plain.size() / 2], engine[engine.size() / 2]);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace

int main() {
    director().setView(std::make_unique<OffscreenView>(Size(kWidth, kHeight)));
    std::printf("draw cost per frame, software renderer, %dx%d\n", kWidth, kHeight);
    // As the count rises the picture shrinks, from 64 x 64 = 4096 pixels to 64 before scaling, so
    // the cost per sprite weighs more than the cost per pixel.
    runCase(200, 64, false);
    runCase(200, 64, true);
    runCase(1000, 32, true);
    runCase(5000, 8, true);
    waveCase();
    director().reset();
    return 0;
}
