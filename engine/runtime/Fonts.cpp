#include "engine/runtime/Fonts.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/runtime/TextureCache.h"

namespace engine {

struct Fonts::Entry {
    std::map<std::pair<std::string, int>, TTF_Font*> open;
};

Fonts::~Fonts() {
    clear();
    delete entries_;
}

TTF_Font* Fonts::get(const std::string& file, int size) {
    if (!entries_) entries_ = new Entry;
    auto key = std::make_pair(file, size);
    auto it = entries_->open.find(key);
    if (it != entries_->open.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logOnce("font", std::string("no font engine: ") + TTF_GetError());
        return entries_->open[key] = nullptr;
    }
    TTF_Font* font = TTF_OpenFont(assetPath(file).c_str(), size > 0 ? size : 1);
    if (!font) reportMissing("font", file);
    return entries_->open[key] = font;
}

Size Fonts::measure(const std::string& file, int size, const std::string& text) {
    TTF_Font* font = get(file, size);
    int lines = 1, widest = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = 0, h = 0;
        if (font && !line.empty())
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
        else if (!font)
            w = int(line.size() * size * 0.55f);
        widest = std::max(widest, w);
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    int lineHeight = font ? TTF_FontLineSkip(font) : size;
    return Size(float(widest), float(lines * lineHeight));
}

void Fonts::clear() {
    if (!entries_) return;
    for (auto& [key, font] : entries_->open)
        if (font) TTF_CloseFont(font);
    entries_->open.clear();
}

}  // namespace engine
