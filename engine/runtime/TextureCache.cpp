#include "engine/runtime/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {
std::string& root() {
    static std::string r = "assets";
    return r;
}

// A magenta and black checkerboard: plainly not the real picture.
SDL_Surface* standInSurface() {
    const int n = int(TextureCache::kStandInSize);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            auto* px = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            px[0] = on ? 255 : 0;
            px[1] = 0;
            px[2] = on ? 255 : 0;
            px[3] = 255;
        }
    return s;
}
}  // namespace

void setAssetRoot(const std::string& dir) { root() = dir; }
const std::string& assetRoot() { return root(); }

std::string assetPath(const std::string& file) {
    if (!file.empty() && file[0] == '/') return file;
    return root().empty() ? file : root() + "/" + file;
}

bool readAsset(const std::string& file, std::string& out) {
    std::ifstream in(assetPath(file), std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return bool(in) || in.eof();
}

RefPtr<Texture> TextureCache::get(const std::string& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    std::string bytes;
    SDL_Surface* surface = nullptr;
    if (readAsset(file, bytes) && !bytes.empty()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        surface = IMG_Load_RW(rw, 1);
    }
    bool standIn = surface == nullptr;
    if (standIn) {
        reportMissing("picture", file);
        surface = standInSurface();
    }
    auto texture = make<Texture>(file, surface, standIn);
    cache_[file] = texture;
    return texture;
}

}  // namespace engine
