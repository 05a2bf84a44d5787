#pragma once
// Fonts by file and size, opened once through the platform. A missing font is
// logged once ("missing font NAME") and a built-in measure stands in.
#include <map>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"

namespace engine {

struct FontFace;

class Fonts {
public:
    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Null when the font cannot be had.
    FontFace* get(const std::string& file, int size);
    // Size of the text in pixels; lines split at '\n'.
    Size measure(const std::string& file, int size, const std::string& text);
    void clear();

private:
    std::map<std::pair<std::string, int>, FontFace*> open_;
};

}  // namespace engine
