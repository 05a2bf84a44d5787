#pragma once
// A screen keeps the layout it was built for. When the output has another
// size, the screen is scaled uniformly to fit and centred between black bars;
// touches come back through the same scale.
#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"

namespace engine {

struct Letterbox {
    Size layout;          // the size the screen was laid out for (y up)
    float scale = 1;
    float offsetX = 0;    // top-left of the screen in output pixels (y down)
    float offsetY = 0;
};

inline Letterbox fitLetterbox(Size layout, Size output) {
    Letterbox box{layout, 1, 0, 0};
    if (layout.width <= 0 || layout.height <= 0 || output == layout) return box;
    box.scale = std::min(output.width / layout.width, output.height / layout.height);
    // Whole pixels, so the bars have clean edges.
    box.offsetX = std::floor((output.width - layout.width * box.scale) * 0.5f);
    box.offsetY = std::floor((output.height - layout.height * box.scale) * 0.5f);
    return box;
}

// Layout space (y up) to output pixels (y down).
inline Affine layoutToOutput(const Letterbox& box) {
    return {box.scale, 0, 0, -box.scale, box.offsetX, box.offsetY + box.layout.height * box.scale};
}

// An output pixel back into layout space; false when it lies in a bar.
inline bool outputToLayout(const Letterbox& box, Vec2 pixel, Vec2& out) {
    float x = (pixel.x - box.offsetX) / box.scale;
    float y = box.layout.height - (pixel.y - box.offsetY) / box.scale;
    out = {x, y};
    return x >= 0 && y >= 0 && x <= box.layout.width && y <= box.layout.height;
}

}  // namespace engine
