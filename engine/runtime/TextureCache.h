#pragma once
// Pictures loaded once by file name from the asset folder and shared. Emptying
// the cache drops only the cache's hold: sprites keep what they show, and a
// picture some sprite still shows is found again by its name rather than
// decoded a second time.
//
// A picture's size comes from its header at once, so a sprite has it during
// set-up; its pixels are decoded on first need, or, with decodeAhead on (the
// desktop), on worker threads from the moment it is asked for, and waited for
// at its first draw.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Texture.h"

namespace engine {

class WorkerPool;

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A missing or unreadable picture, or one beyond the size bound, is
    // logged once ("missing picture NAME") and replaced by a visible stand-in
    // of kStandInSize.
    RefPtr<Texture> get(const std::string& file);
    bool has(const std::string& file) const { return cache_.count(file) != 0; }
    size_t size() const { return cache_.size(); }
    void clear() { cache_.clear(); }
    static constexpr float kStandInSize = 64;

    void setDecodeAhead(bool on) { decodeAhead_ = on; }
    bool decodeAhead() const { return decodeAhead_; }
    // Every texture this cache made that is still alive, held or not.
    size_t liveCount() const { return live_.size(); }
    bool isAlive(const std::string& file) const { return live_.count(file) != 0; }
    // Their pixels' size, decoded, whether or not they are held right now.
    size_t liveBytes() const;

private:
    friend class Texture;
    void forget(Texture* texture);

    std::unordered_map<std::string, RefPtr<Texture>> cache_;
    std::unordered_map<std::string, Texture*> live_;
    bool decodeAhead_ = false;
    std::unique_ptr<WorkerPool> pool_;
};

// A picture from bytes at hand (an embedded one), decoded now; null when it
// is not one.
RefPtr<Texture> decodePicture(const std::string& name, std::string_view bytes);

// Where assets live; every loader asks here.
void setAssetRoot(const std::string& dir);
const std::string& assetRoot();
std::string assetPath(const std::string& file);
// Reads a whole asset file; false when missing or unreadable.
bool readAsset(const std::string& file, std::string& out);

}  // namespace engine
