#include "engine/platform/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

// Every renderer alive, so a texture going away finds the one that holds its
// upload. Never freed: textures may outlive static destruction order.
std::vector<Renderer*>& liveRenderers() {
    static auto* v = new std::vector<Renderer*>;
    return *v;
}

SDL_Vertex toSdl(const PaintVertex& v) {
    SDL_Vertex out;
    out.position = {v.at.x, v.at.y};
    out.color = {v.color.r, v.color.g, v.color.b, v.color.a};
    out.tex_coord = {v.u, v.v};
    return out;
}

// Text split at '\n', each line wrapped at spaces to fit width (0: no wrap).
std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (width <= 0) {
            lines.push_back(para);
        } else {
            std::string line;
            size_t i = 0;
            while (i <= para.size()) {
                size_t space = para.find(' ', i);
                if (space == std::string::npos) space = para.size();
                std::string word = para.substr(i, space - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                int w = 0, h = 0;
                TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
                if (w > width && !line.empty()) {
                    lines.push_back(line);
                    line = word;  // a word wider than the box stands alone
                } else {
                    line = candidate;
                }
                i = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// The triangles of a quad given counter-clockwise from the bottom-left;
// returns the index count. SDL's software renderer draws a pair of triangles
// that covers an upright rectangle as a plain copy, and that copy goes wrong
// in two ways the quad is steered around here: a quarter turn of the picture
// inside the rectangle is lost (a fan around the centre keeps such a quad on
// the triangle path), and with a diagonal from its first vertex running
// against one axis, it reads past the end of large pictures (starting from
// the other diagonal keeps it in bounds).
int quadTriangles(const SDL_Vertex (&v)[4], SDL_Vertex (&out)[5], int (&indices)[12], int base = 0) {
    for (int i = 0; i < 4; ++i) out[i] = v[i];
    auto vertical = [](const SDL_Vertex& p, const SDL_Vertex& q) { return std::fabs(p.position.x - q.position.x) < 1e-3f; };
    auto horizontal = [](const SDL_Vertex& p, const SDL_Vertex& q) { return std::fabs(p.position.y - q.position.y) < 1e-3f; };
    bool quarterTurn = vertical(v[0], v[1]) && horizontal(v[1], v[2]) && !horizontal(v[0], v[1]);
    if (!quarterTurn) {
        float dx = v[2].position.x - v[0].position.x, dy = v[2].position.y - v[0].position.y;
        int s = dx * dy >= 0 ? 0 : 1;
        const int two[6] = {s, s + 1, s + 2, s, s + 2, (s + 3) % 4};
        for (int i = 0; i < 6; ++i) indices[i] = base + two[i];
        return 6;
    }
    SDL_Vertex& centre = out[4];
    centre = v[0];
    centre.position = {(v[0].position.x + v[2].position.x) * 0.5f, (v[0].position.y + v[2].position.y) * 0.5f};
    centre.tex_coord = {(v[0].tex_coord.x + v[2].tex_coord.x) * 0.5f, (v[0].tex_coord.y + v[2].tex_coord.y) * 0.5f};
    const int fan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    for (int i = 0; i < 12; ++i) indices[i] = base + fan[i];
    return 12;
}

}  // namespace

// A label's text rendered white (tint comes from the vertex colour), with
// what it was rendered from: a label at a reused address with other text is
// told apart.
struct Renderer::LabelPicture {
    SDL_Texture* texture = nullptr;
    Size size;
    unsigned version = 0;
    std::string text, font;
    float fontSize = 0;
    Size box;
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Center;
    bool fontMissing = false;
    uint64_t usedInFrame = 0;

    bool matches(const Label& l) const {
        return version == l.version() && text == l.getString() && font == l.getFont() &&
               fontSize == l.getFontSize() && box == l.getBox() && align == l.getAlignment() &&
               valign == l.getVerticalAlignment();
    }
};

Renderer::Renderer(SDL_Renderer* sdl, Uploads uploads) : sdl_(sdl), uploads_(uploads) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    liveRenderers().push_back(this);
    Texture::releaseGpu = &releaseGpuTexture;
}

Renderer::~Renderer() {
    for (Texture* t : uploaded_) {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(t->gpuHandle));
        t->gpuHandle = t->gpuOwner = nullptr;
    }
    for (auto& [label, picture] : labels_) {
        if (picture->texture) SDL_DestroyTexture(picture->texture);
        delete picture;
    }
    if (white_) SDL_DestroyTexture(white_);
    if (fade_) SDL_DestroyTexture(fade_);
    if (wave_) SDL_DestroyTexture(wave_);
    std::erase(liveRenderers(), this);
}

Size Renderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    return Size(float(w), float(h));
}

void Renderer::drawFrame() {
    ++frame_;
    Director& d = director();
    Scene* running = d.getRunningScene();
    Scene* outgoing = d.getOutgoingScene();
    double progress = d.fadeProgress();
    bool fading = outgoing && progress < 1;
    // The outgoing scene first, into its own picture: its textures are all
    // uploaded, so this runs while the new scene's pictures still decode.
    SDL_Texture* target = fading ? fadeTarget(outputSize()) : nullptr;
    if (target) {
        SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
        SDL_SetRenderTarget(sdl_, target);
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        drawTree(outgoing, layoutSizeOf(outgoing));
        SDL_SetRenderTarget(sdl_, previous);
    }
    if (running != lastRunning_) uploadInDecodeOrder(running);
    lastRunning_ = running;
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    if (running) drawTree(running, layoutSizeOf(running));
    if (fading) {
        float alpha = float(1 - progress);
        if (target) {
            SDL_SetTextureAlphaMod(target, unitToByte(alpha));
            SDL_RenderCopy(sdl_, target, nullptr, nullptr);
        } else {
            drawTree(outgoing, layoutSizeOf(outgoing), alpha);
        }
    }
    sweepLabels();
}

// A new scene's pictures may still be decoding. Uploading them in drawing
// order would wait for each in turn; taking whichever is ready first keeps
// the uploads going while the largest one decodes.
void Renderer::uploadInDecodeOrder(Node* root) {
    if (!root) return;
    struct Collect : Painter {
        bool software = false;
        std::vector<Texture*> found;
        void quads(Texture* t, const PaintVertex*, int, BlendFactors) override {
            if (t) found.push_back(t);
        }
        void triangles(const PaintVertex*, int, const int*, int) override {}
        void mesh(Texture& t, const PaintVertex*, int, int) override {
            if (!software) found.push_back(&t);  // else drawn from its pixels
        }
        void text(Label&, const Affine&, float) override {}
    } collect;
    collect.software = software_;
    root->visit(collect, Affine(), 1);
    std::vector<Texture*> waiting;
    for (Texture* t : collect.found)
        if (!(t->gpuHandle && t->gpuOwner == sdl_) && std::find(waiting.begin(), waiting.end(), t) == waiting.end())
            waiting.push_back(t);
    while (!waiting.empty()) {
        auto next = std::find_if(waiting.begin(), waiting.end(), [](Texture* t) { return t->pixelsReady(); });
        if (next == waiting.end()) next = waiting.begin();  // none ready: wait for the first drawn
        textureFor(**next);
        waiting.erase(next);
    }
}

void Renderer::drawTree(Node* root, Size layout, float alpha) {
    if (!root) return;
    Size output = outputSize();
    Letterbox box = fitLetterbox(layout, output);
    bool bars = box.scale != 1 || box.offsetX != 0 || box.offsetY != 0;
    if (bars) {
        SDL_Rect clip{int(box.offsetX), int(box.offsetY), int(std::lround(layout.width * box.scale)),
                      int(std::lround(layout.height * box.scale))};
        SDL_RenderSetClipRect(sdl_, &clip);
    }
    root->visit(*this, layoutToOutput(box), alpha);
    if (bars) SDL_RenderSetClipRect(sdl_, nullptr);
}

Renderer::LabelPicture* Renderer::pictureFor(Label& label) {
    LabelPicture*& slot = labels_[&label];
    if (slot && slot->matches(label)) return slot;
    if (!slot) slot = new LabelPicture;
    LabelPicture& p = *slot;
    if (p.texture) SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
    p.version = label.version();
    p.text = label.getString();
    p.font = label.getFont();
    p.fontSize = label.getFontSize();
    p.box = label.getBox();
    p.align = label.getAlignment();
    p.valign = label.getVerticalAlignment();
    p.size = Size();
    ++labelRenders_;

    FontFace* face = director().fonts().get(p.font, int(p.fontSize + 0.5f));
    TTF_Font* font = face ? face->ttf : nullptr;
    p.fontMissing = font == nullptr;
    if (!font || p.text.empty()) return slot;

    bool hasBox = p.box.width > 0 && p.box.height > 0;
    std::vector<std::string> lines = layoutLines(font, p.text, hasBox ? int(p.box.width) : 0);
    int lineSkip = TTF_FontLineSkip(font);
    std::vector<SDL_Surface*> rendered;
    int widest = 0;
    for (const std::string& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
        rendered.push_back(s);
        if (s) widest = std::max(widest, s->w);
    }
    int blockHeight = int(lines.size()) * lineSkip;
    int w = std::max(1, hasBox ? int(p.box.width) : widest);
    int h = std::max(1, hasBox ? int(p.box.height) : blockHeight);

    // White with no alpha underneath, so blending a line in keeps its edges white.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sheet) {
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 255, 255, 255, 0));
        int top = p.valign == VerticalAlign::Top      ? 0
                  : p.valign == VerticalAlign::Bottom ? h - blockHeight
                                                      : (h - blockHeight) / 2;
        for (size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            int x = p.align == TextAlign::Left ? 0 : p.align == TextAlign::Right ? w - s->w : (w - s->w) / 2;
            SDL_Rect at{x, top + int(i) * lineSkip, s->w, s->h};
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, nullptr, sheet, &at);
        }
        p.texture = SDL_CreateTextureFromSurface(sdl_, sheet);
        if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        p.size = Size(float(w), float(h));
        SDL_FreeSurface(sheet);
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    return slot;
}

void Renderer::text(Label& label, const Affine& toOutput, float alpha) {
    LabelPicture* p = pictureFor(label);
    p->usedInFrame = frame_;
    uint8_t a = paintAlpha(label.getOpacity(), alpha);
    if (a == 0) return;
    Color3 tint = label.getColor(), text = label.getTextColor();
    auto mix = [](uint8_t x, uint8_t y) { return uint8_t((x * y + 127) / 255); };
    uint8_t r = mix(tint.r, text.r), g = mix(tint.g, text.g), b = mix(tint.b, text.b);
    Size content = label.getContentSize();
    if (p->fontMissing) {
        // A faint box where the text would be: visibly not the real thing.
        if (!p->text.empty())
            paintQuad(*this, nullptr, toOutput, Rect(0, 0, content.width, content.height), 0, 1, 1, 0,
                      {r, g, b, uint8_t(a / 3)});
        return;
    }
    if (!p->texture) return;
    float x = p->align == TextAlign::Left    ? 0
              : p->align == TextAlign::Right ? content.width - p->size.width
                                             : (content.width - p->size.width) * 0.5f;
    float y = p->valign == VerticalAlign::Bottom ? 0
              : p->valign == VerticalAlign::Top  ? content.height - p->size.height
                                                 : (content.height - p->size.height) * 0.5f;
    PaintVertex corners[4];
    quadCorners(toOutput, Rect(x, y, p->size.width, p->size.height), 0, 1, 1, 0, {r, g, b, a}, corners);
    drawQuads(p->texture, corners, 1, SDL_BLENDMODE_BLEND);
}

int particleBlendMode(int source, int destination) {
    constexpr int kZero = 0, kOne = 1, kSrcColor = 0x0300, kOneMinusSrcAlpha = 0x0303, kDstColor = 0x0306;
    if (destination == kOne) return SDL_BLENDMODE_ADD;
    if ((source == kDstColor && destination == kZero) || (source == kZero && destination == kSrcColor))
        return SDL_BLENDMODE_MOD;
    if (source == kDstColor && destination == kOneMinusSrcAlpha) return SDL_BLENDMODE_MUL;
    if (source == kOne && destination == kZero) return SDL_BLENDMODE_NONE;
    return SDL_BLENDMODE_BLEND;
}

void Renderer::quads(Texture* texture, const PaintVertex* corners, int quadCount, BlendFactors blend) {
    SDL_Texture* tex = texture ? textureFor(*texture) : whiteTexture();
    auto mode = SDL_BlendMode(particleBlendMode(blend.source, blend.destination));
    // An opaque picture drawn at full opacity covers what is below anyway;
    // a plain copy is the same pixels for much less work.
    if (mode == SDL_BLENDMODE_BLEND && texture && texture->isOpaque() &&
        std::all_of(corners, corners + quadCount * 4, [](const PaintVertex& v) { return v.color.a == 255; }))
        mode = SDL_BLENDMODE_NONE;
    if (texture && quadCount == 1 && (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE) &&
        fillUniform(*texture, corners, mode))
        return;
    drawQuads(tex, corners, quadCount, mode);
}

// A picture of one colour over an upright rectangle is a filled rectangle,
// and SDL's software renderer fills many times faster than it blits a
// tinted picture (a dimming veil over the whole window cost 4.6 ms).
bool Renderer::fillUniform(const Texture& texture, const PaintVertex* corners, int blendMode) {
    const uint8_t* colour = texture.uniformColour();
    if (!colour) return false;
    const PaintVertex& a = corners[0];
    for (int k = 1; k < 4; ++k)
        if (corners[k].color != a.color) return false;
    auto same = [](float p, float q) { return std::fabs(p - q) < 1e-3f; };
    const PaintVertex &b = corners[1], &c = corners[2], &d = corners[3];
    bool upright = (same(a.at.y, b.at.y) && same(b.at.x, c.at.x) && same(c.at.y, d.at.y) && same(d.at.x, a.at.x)) ||
                   (same(a.at.x, b.at.x) && same(b.at.y, c.at.y) && same(c.at.x, d.at.x) && same(d.at.y, a.at.y));
    if (!upright) return false;
    auto modulate = [](uint8_t p, uint8_t q) { return uint8_t(unsigned(p) * q / 255); };
    SDL_SetRenderDrawColor(sdl_, modulate(colour[0], a.color.r), modulate(colour[1], a.color.g),
                           modulate(colour[2], a.color.b), modulate(colour[3], a.color.a));
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BlendMode(blendMode));
    float x0 = std::min(a.at.x, c.at.x), y0 = std::min(a.at.y, c.at.y);
    SDL_FRect area{x0, y0, std::max(a.at.x, c.at.x) - x0, std::max(a.at.y, c.at.y) - y0};
    SDL_RenderFillRectF(sdl_, &area);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    return true;
}

void Renderer::drawQuads(SDL_Texture* tex, const PaintVertex* corners, int quadCount, int blendMode) {
    if (!tex || quadCount <= 0) return;
    vertices_.clear();
    indices_.clear();
    for (int q = 0; q < quadCount; ++q) {
        SDL_Vertex v[4], out[5];
        for (int k = 0; k < 4; ++k) v[k] = toSdl(corners[q * 4 + k]);
        int indices[12];
        int n = quadTriangles(v, out, indices, int(vertices_.size()));
        vertices_.insert(vertices_.end(), out, out + (n == 6 ? 4 : 5));
        indices_.insert(indices_.end(), indices, indices + n);
    }
    auto mode = SDL_BlendMode(blendMode);
    if (mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(tex, mode);
    SDL_RenderGeometry(sdl_, tex, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
    if (mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
}

void Renderer::triangles(const PaintVertex* vertices, int count, const int* indices, int indexCount) {
    SDL_Texture* tex = whiteTexture();
    if (!tex || count <= 0) return;
    vertices_.clear();
    for (int i = 0; i < count; ++i) vertices_.push_back(toSdl(vertices[i]));
    SDL_RenderGeometry(sdl_, tex, vertices_.data(), count, indices, indexCount);
}

void Renderer::mesh(Texture& texture, const PaintVertex* vertices, int columns, int rows) {
    if (software_ && meshBySoftware(texture, vertices, columns, rows)) return;
    SDL_Texture* tex = textureFor(texture);
    if (!tex) return;
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < (columns + 1) * (rows + 1); ++i) vertices_.push_back(toSdl(vertices[i]));
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            int p = j * (columns + 1) + i, q = p + 1, r = q + columns + 1, s = p + columns + 1;
            indices_.insert(indices_.end(), {p, q, r, p, r, s});
        }
    }
    SDL_RenderGeometry(sdl_, tex, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

// SDL's software triangles cost some 18 ns a pixel, too slow for a pond that
// fills half the window. A grid whose columns stand upright (a wave that only
// moves points up and down, on a sprite that is not turned) is drawn here
// instead, column by column: u follows the column, v runs linearly between
// the row lines, each pixel sampled at its centre. That is the same mesh at
// the same resolution, interpolated per pixel, then one blended copy.
bool Renderer::meshBySoftware(Texture& texture, const PaintVertex* v, int columns, int rows) {
    const int stride = columns + 1;
    auto at = [&](int i, int j) -> const PaintVertex& { return v[j * stride + i]; };
    const Rgba8 colour = v[0].color;
    const float direction = at(columns, 0).at.x >= at(0, 0).at.x ? 1.0f : -1.0f;
    float minY = at(0, 0).at.y, maxY = minY;
    for (int i = 0; i <= columns; ++i) {
        if (i < columns && (at(i + 1, 0).at.x - at(i, 0).at.x) * direction <= 0) return false;
        for (int j = 0; j <= rows; ++j) {
            const PaintVertex& p = at(i, j);
            if (std::fabs(p.at.x - at(i, 0).at.x) > 1e-3f || p.u != at(i, 0).u || p.v != at(0, j).v || p.color != colour)
                return false;
            minY = std::min(minY, p.at.y);
            maxY = std::max(maxY, p.at.y);
        }
    }
    texture.keepPixels();
    const Pixels& picture = *texture.pixels();
    if (picture.width <= 0 || picture.height <= 0) return true;
    Size out = outputSize();
    float minX = std::min(at(0, 0).at.x, at(columns, 0).at.x), maxX = std::max(at(0, 0).at.x, at(columns, 0).at.x);
    int x0 = std::max(0, int(std::floor(minX))), x1 = std::min(int(out.width), int(std::ceil(maxX)));
    int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(int(out.height), int(std::ceil(maxY)));
    if (x0 >= x1 || y0 >= y1) return true;
    const int w = x1 - x0, h = y1 - y0;
    if (!wave_ || waveW_ < w || waveH_ < h) {
        if (wave_) SDL_DestroyTexture(wave_);
        waveW_ = std::max(waveW_, w);
        waveH_ = std::max(waveH_, h);
        wave_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, waveW_, waveH_);
        if (!wave_) {
            waveW_ = waveH_ = 0;
            return false;
        }
        SDL_SetTextureBlendMode(wave_, SDL_BLENDMODE_BLEND);
    }
    SDL_Rect area{0, 0, w, h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(wave_, &area, &locked, &pitch) != 0) return false;
    auto* dst = static_cast<uint8_t*>(locked);
    const int tw = picture.width, th = picture.height;
    std::vector<float> edge(size_t(rows) + 1);
    int i = direction > 0 ? 0 : columns - 1;
    for (int px = x0; px < x1; ++px) {
        const float xc = float(px) + 0.5f;
        for (int y = 0; y < h; ++y) reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(pitch))[px - x0] = 0;
        // The cell this column of pixels falls in; they come left to right.
        auto inside = [&](int k) {
            float a = at(k, 0).at.x, b = at(k + 1, 0).at.x;
            return std::min(a, b) <= xc && xc < std::max(a, b);
        };
        while (!inside(i) && (direction > 0 ? i < columns - 1 : i > 0)) i += direction > 0 ? 1 : -1;
        if (!inside(i)) continue;
        const float xa = at(i, 0).at.x, t = (xc - xa) / (at(i + 1, 0).at.x - xa);
        const float u = at(i, 0).u + (at(i + 1, 0).u - at(i, 0).u) * t;
        const int tx = std::clamp(int(u * float(tw)), 0, tw - 1);
        for (int j = 0; j <= rows; ++j) edge[size_t(j)] = at(i, j).at.y + (at(i + 1, j).at.y - at(i, j).at.y) * t;
        for (int j = 0; j < rows; ++j) {
            float a = edge[size_t(j)], b = edge[size_t(j) + 1], va = at(0, j).v, vb = at(0, j + 1).v;
            if (a > b) {
                std::swap(a, b);
                std::swap(va, vb);
            }
            if (b - a <= 0) continue;
            // Pixel centres in [a, b).
            int from = std::max(y0, int(std::ceil(a - 0.5f))), to = std::min(y1, int(std::ceil(b - 0.5f)));
            const float dv = (vb - va) / (b - a);
            for (int py = from; py < to; ++py) {
                float vv = va + (float(py) + 0.5f - a) * dv;
                int ty = std::clamp(int(vv * float(th)), 0, th - 1);
                const uint8_t* texel = picture.bgra + (size_t(ty) * size_t(tw) + size_t(tx)) * 4;
                reinterpret_cast<uint32_t*>(dst + size_t(py - y0) * size_t(pitch))[px - x0] =
                    uint32_t(texel[3]) << 24 | uint32_t(texel[2]) << 16 | uint32_t(texel[1]) << 8 | texel[0];
            }
        }
    }
    SDL_UnlockTexture(wave_);
    SDL_SetTextureColorMod(wave_, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(wave_, colour.a);
    SDL_Rect target{x0, y0, w, h};
    SDL_RenderCopy(sdl_, wave_, &area, &target);
    return true;
}

SDL_Texture* Renderer::textureFor(Texture& texture) {
    if (texture.gpuHandle && texture.gpuOwner == sdl_) return static_cast<SDL_Texture*>(texture.gpuHandle);
    if (texture.gpuHandle) releaseGpuTexture(texture);  // uploaded for another renderer
    // The pixels are in the order renderers draw from: a plain copy. The
    // upload holds the only copy of them from here on.
    const Pixels& pixels = *texture.pixels();
    SDL_Texture* tex =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (tex && SDL_UpdateTexture(tex, nullptr, pixels.bgra, pixels.width * 4) != 0) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    if (tex && uploads_ == Uploads::FreePixels) texture.releasePixels();
    if (!tex) {
        logOnce("render", "cannot upload picture " + texture.name() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    texture.gpuHandle = tex;
    texture.gpuOwner = sdl_;
    uploaded_.insert(&texture);
    return tex;
}

SDL_Texture* Renderer::whiteTexture() {
    if (white_) return white_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    white_ = SDL_CreateTextureFromSurface(sdl_, s);
    SDL_FreeSurface(s);
    if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    return white_;
}

SDL_Texture* Renderer::fadeTarget(Size output) {
    int w = int(output.width), h = int(output.height);
    if (fade_ && fadeW_ == w && fadeH_ == h) return fade_;
    if (fade_) SDL_DestroyTexture(fade_);
    fade_ = nullptr;
    if (fadeFailed_ || w <= 0 || h <= 0) return nullptr;
    fade_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!fade_) {
        // Fading node by node is close enough where targets are missing.
        fadeFailed_ = true;
        logOnce("render", std::string("no render target for the cross-fade: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(fade_, SDL_BLENDMODE_BLEND);
    fadeW_ = w;
    fadeH_ = h;
    return fade_;
}

void Renderer::sweepLabels() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (frame_ - it->second->usedInFrame < kLabelIdleFrames) {
            ++it;
            continue;
        }
        if (it->second->texture) SDL_DestroyTexture(it->second->texture);
        delete it->second;
        it = labels_.erase(it);
    }
}

void releaseGpuTexture(Texture& texture) {
    if (!texture.gpuHandle) return;
    for (Renderer* r : liveRenderers()) {
        if (r->sdl() != texture.gpuOwner) continue;
        r->forget(&texture);
        SDL_DestroyTexture(static_cast<SDL_Texture*>(texture.gpuHandle));
        break;
    }
    texture.gpuHandle = texture.gpuOwner = nullptr;
}

Size layoutSizeOf(const Node* scene) {
    if (!scene) return {};
    Size s = scene->getContentSize();
    if (s.width > 0 && s.height > 0) return s;
    return director().getWinSize();
}

}  // namespace engine
