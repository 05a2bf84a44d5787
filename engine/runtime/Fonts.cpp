/*
 * Caches opened fonts by file and size, failures included, and measures text with them or with a
 * rough estimate when there is no font.
 */
#include "engine/runtime/Fonts.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/TextureCache.h"

namespace engine {

Fonts::~Fonts() { clear(); }

FontFace* Fonts::get(const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    // The null is stored too, so later calls return it without trying again until clear().
    if (!platformFonts().start()) return open_[key] = nullptr;
    FontFace* font = platformFonts().open(assetPath(file), size > 0 ? size : 1);
    if (!font) reportMissing("font", file);
    return open_[key] = font;
}

// Without a font, "ab\nabcd" at size 20 measures 44 by 40: the longer line is 4 × 20 × 0.55 wide,
// and there are two lines of 20. The estimate counts bytes. Empty text still has the height of one
// line.
Size Fonts::measure(const std::string& file, int size, const std::string& text) {
    FontFace* font = get(file, size);
    FontEngine& engine = platformFonts();
    int lines = 1, widest = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0;
        if (font && !line.empty())
            w = engine.lineWidth(font, line);
        else if (!font)
            w = int(line.size() * size * 0.55f);
        widest = std::max(widest, w);
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    int lineHeight = font ? engine.lineSkip(font) : size;
    return Size(float(widest), float(lines * lineHeight));
}

// Pointers handed out by get() must not be used after this.
void Fonts::clear() {
    for (auto& [key, font] : open_)
        if (font) platformFonts().close(font);
    open_.clear();
}

}  // namespace engine
