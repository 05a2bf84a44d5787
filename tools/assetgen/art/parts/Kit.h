#pragma once
// Small drawing steps the parts share.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art::kit {

// Fills the current path and outlines it in a darker tone of the fill.
inline void shape(Canvas& c, Colour fill, double lw) { c.fillStroke(fill, Style::outline(fill), lw); }

// Strokes the current path, then clears it.
inline void strokeOnly(Canvas& c, Colour col, double lw) {
    c.stroke(col, lw);
    cairo_new_path(c.cr());
}

// A filled dot without outline.
inline void dot(Canvas& c, double x, double y, double r, Colour fill) {
    c.ellipse(x, y, r, r);
    c.fill(fill);
    cairo_new_path(c.cr());
}

// A repeatable run of numbers 0..1 from a seed, for scattered spots and bubbles.
struct Scatter {
    unsigned seed;
    double next() {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 1000) / 1000.0;
    }
};

}  // namespace assetgen::art::kit
