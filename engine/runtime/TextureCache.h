#pragma once
// Pictures loaded once by file name from the asset folder and shared. Emptying
// the cache drops only the cache's hold: sprites keep what they show.
#include <string>
#include <unordered_map>

#include "engine/scene/Texture.h"

namespace engine {

class TextureCache {
public:
    // A missing or unreadable picture is logged once ("missing picture NAME")
    // and replaced by a visible stand-in of kStandInSize.
    RefPtr<Texture> get(const std::string& file);
    bool has(const std::string& file) const { return cache_.count(file) != 0; }
    size_t size() const { return cache_.size(); }
    void clear() { cache_.clear(); }
    static constexpr float kStandInSize = 64;

private:
    std::unordered_map<std::string, RefPtr<Texture>> cache_;
};

// Where assets live; every loader asks here.
void setAssetRoot(const std::string& dir);
const std::string& assetRoot();
std::string assetPath(const std::string& file);
// Reads a whole asset file; false when missing or unreadable.
bool readAsset(const std::string& file, std::string& out);

}  // namespace engine
