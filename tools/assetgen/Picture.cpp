// Stand-in pictures: the shape in its colour with a darker outline and the file
// name on it, transparent elsewhere, so a screenshot shows what is where.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "tools/assetgen/Generate.h"

namespace assetgen {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Rgb {
    float r, g, b;
};

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance in pixels from (x, y) to the shape's edge, negative inside.
float edgeDistance(Shape shape, float x, float y, float w, float h) {
    if (shape != Shape::Ellipse) return -std::min(std::min(x, w - x), std::min(y, h - y));
    float rx = w / 2, ry = h / 2;
    float nx = (x - rx) / rx, ny = (y - ry) / ry;
    float d = std::sqrt(nx * nx + ny * ny);
    float grad = std::sqrt(nx * nx / (rx * rx) + ny * ny / (ry * ry));
    if (grad < 1e-6f) return -std::min(rx, ry);
    return (d - 1) * d / grad;  // first-order distance to the ellipse
}

void paintShape(SDL_Surface* s, const Row& row, Rgb fill, Rgb line, float thickness) {
    auto* px = static_cast<uint8_t*>(s->pixels);
    const float w = float(row.width), h = float(row.height);
    // Frames are a faint wash inside, so a layer over other pictures hides nothing.
    const float inside = row.shape == Shape::Frame ? 0.1f : 1.0f;
    for (int y = 0; y < row.height; ++y) {
        uint8_t* p = px + y * s->pitch;
        for (int x = 0; x < row.width; ++x, p += 4) {
            float sd = edgeDistance(row.shape, x + 0.5f, y + 0.5f, w, h);
            float cover = clamp01(0.5f - sd);
            float onLine = clamp01(sd + thickness + 0.5f);
            float alpha = cover * (inside + (1 - inside) * onLine);
            Rgb c{fill.r + (line.r - fill.r) * onLine, fill.g + (line.g - fill.g) * onLine,
                  fill.b + (line.b - fill.b) * onLine};
            p[0] = uint8_t(std::lround(c.r * 255));
            p[1] = uint8_t(std::lround(c.g * 255));
            p[2] = uint8_t(std::lround(c.b * 255));
            p[3] = uint8_t(std::lround(alpha * 255));
        }
    }
}

// Splits after '_', '-', '.' and ' ' so long names wrap at their word joints.
std::vector<std::string> namePieces(const std::string& name) {
    std::vector<std::string> pieces;
    std::string cur;
    for (char c : name) {
        cur += c;
        if (c == '_' || c == '-' || c == '.' || c == ' ') {
            pieces.push_back(cur);
            cur.clear();
        }
    }
    if (!cur.empty()) pieces.push_back(cur);
    return pieces;
}

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 1 << 20;
}

// Greedy wrap into lines no wider than maxWidth; empty when a piece alone is wider.
std::vector<std::string> wrap(TTF_Font* font, const std::string& name, int maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& piece : namePieces(name)) {
        if (textWidth(font, piece) > maxWidth) return {};
        if (!line.empty() && textWidth(font, line + piece) > maxWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += piece;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void paintLabel(SDL_Surface* s, const Row& row, TTF_Font* font, SDL_Color ink) {
    // The largest rectangle that surely lies inside the shape, less a margin.
    float fw = row.shape == Shape::Ellipse ? 0.70f : 0.92f;
    float fh = row.shape == Shape::Ellipse ? 0.70f : 0.88f;
    int boxW = int(row.width * fw) - 2, boxH = int(row.height * fh) - 2;
    constexpr int kMinSize = 7, kMaxSize = 18;
    if (boxW < 12 || boxH < kMinSize + 1) return;
    for (int size = std::min(kMaxSize, boxH); size >= kMinSize; --size) {
        if (TTF_SetFontSize(font, size) != 0) return;
        std::vector<std::string> lines = wrap(font, row.name, boxW);
        int lineH = TTF_FontLineSkip(font);
        if (lines.empty() || int(lines.size()) * lineH > boxH) continue;
        int y = (row.height - int(lines.size()) * lineH) / 2;
        for (const std::string& text : lines) {
            if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), ink)) {
                SDL_Rect at{(row.width - t->w) / 2, y, t->w, t->h};
                SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(t, nullptr, s, &at);
                SDL_FreeSurface(t);
            }
            y += lineH;
        }
        return;
    }
}

}  // namespace

std::string writePicture(const Row& row, TTF_Font* font, const std::string& path) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, row.width, row.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return std::string("cannot make a surface: ") + SDL_GetError();
    SDL_FillRect(s.get(), nullptr, 0);
    if (row.shape != Shape::None) {
        Rgb fill{row.r / 255.0f, row.g / 255.0f, row.b / 255.0f};
        // Darker outline; on near-black colours a lighter one, so it still shows.
        float lum = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
        Rgb line = lum < 0.15f ? Rgb{0.35f, 0.35f, 0.35f} : Rgb{fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f};
        float thickness = std::clamp(std::min(row.width, row.height) / 30.0f, 1.0f, 4.0f);
        paintShape(s.get(), row, fill, line, thickness);
        if (font) {
            SDL_Color ink = row.shape == Shape::Frame ? SDL_Color{uint8_t(line.r * 255), uint8_t(line.g * 255),
                                                                  uint8_t(line.b * 255), 255}
                            : lum < 0.5f              ? SDL_Color{255, 255, 255, 255}
                                                      : SDL_Color{0, 0, 0, 255};
            paintLabel(s.get(), row, font, ink);
        }
    }
    if (IMG_SavePNG(s.get(), path.c_str()) != 0) return std::string("cannot write PNG: ") + IMG_GetError();
    return {};
}

}  // namespace assetgen
