/*
 * Looks pictures up by name and shares one texture among those who ask. A lookup tries the held
 * textures, then the raw pointers to live ones, and reads the file last, taking just the size from
 * its header. Textures carry a back pointer to their cache, and the destructor clears it when the
 * cache goes first.
 */
#include "engine/runtime/TextureCache.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/WorkerPool.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the root is ready even for calls made during
// static initialisation.
std::string& root() {
    static std::string r = "assets";
    return r;
}

// Read again from the file: the pixels were let go after their upload.
std::optional<Pixels> decodeFile(const std::string& file) {
    std::string bytes;
    if (!readAsset(file, bytes)) return std::nullopt;
    return platformPictures().decode(bytes);
}
}  // namespace

void setAssetRoot(const std::string& dir) { root() = dir; }
const std::string& assetRoot() { return root(); }

std::string assetPath(const std::string& file) {
    // With the root "assets", "a.png" becomes "assets/a.png"; an absolute path or an empty root
    // leaves the name as it is.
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

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    for (auto& [name, texture] : live_) texture->cache_ = nullptr;
}

void TextureCache::forget(Texture* texture) {
    auto it = live_.find(texture->name());
    // The pointer is compared as well as the name, so an entry that belongs to another texture of
    // that name stays.
    if (it != live_.end() && it->second == texture) live_.erase(it);
}

size_t TextureCache::liveBytes() const {
    size_t bytes = 0;
    for (const auto& [name, texture] : live_) bytes += size_t(texture->size().width) * size_t(texture->size().height) * 4;
    return bytes;
}

RefPtr<Texture> TextureCache::get(const std::string& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    RefPtr<Texture> texture;
    // After clear() a texture may live on through a sprite; taking it from here avoids a second
    // copy.
    if (auto held = live_.find(file); held != live_.end()) {
        texture = held->second;
    } else {
        std::string bytes;
        std::optional<PictureSize> size;
        // An empty file reads successfully, so emptiness is tested separately before the header is
        // inspected.
        if (readAsset(file, bytes) && !bytes.empty()) size = platformPictures().inspect(bytes);
        if (!size) {
            reportMissing("picture", file);
            texture = make<Texture>(file, standInPixels(int(kStandInSize)), true);
        } else {
            Texture::Pending pending;
            if (decodeAhead_) {
                if (!pool_) pool_ = std::make_unique<WorkerPool>(WorkerPool::defaultThreads());
                // The job owns the bytes, and its weight is the pixel count: 1024 by 512 weighs
                // 524288 and goes ahead of smaller pictures.
                pending = pool_->submit([bytes = std::move(bytes)] { return platformPictures().decode(bytes); },
                                        size_t(size->width) * size_t(size->height));
            }
            // The function keeps the name alone, so a later decode resolves it against the asset
            // root in force then.
            texture = make<Texture>(file, Size(float(size->width), float(size->height)),
                                    [file] { return decodeFile(file); }, std::move(pending));
        }
        texture->cache_ = this;
        live_[file] = texture.get();
    }
    cache_[file] = texture;
    return texture;
}

RefPtr<Texture> decodePicture(const std::string& name, std::string_view bytes) {
    const PictureDecoder& decoder = platformPictures();
    if (!decoder.inspect(bytes)) return nullptr;
    std::optional<Pixels> pixels = decoder.decode(bytes);
    if (!pixels) return nullptr;
    return make<Texture>(name, std::move(*pixels));
}

}  // namespace engine
