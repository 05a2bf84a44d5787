#pragma once
// TrueType fonts by file and size, opened once. A missing font is logged once
// ("missing font NAME") and a built-in measure stands in.
#include <string>

#include "engine/base/Geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
public:
    ~Fonts();
    TTF_Font* get(const std::string& file, int size);
    // Size of the text in pixels; lines split at '\n'.
    Size measure(const std::string& file, int size, const std::string& text);
    void clear();

private:
    struct Entry;
    Entry* entries_ = nullptr;
};

}  // namespace engine
