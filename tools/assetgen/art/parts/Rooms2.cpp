// Rooms for the play room, bedtime and fishing: walls with a pattern, a
// floor, a window with the sky, a rug; and the pond's water.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {

// Paints the room back to front inside a box of `p.w` by `p.h`: wall and pattern, floor and
// planks, skirting board, then window and rug. Later layers hide the loose ends of earlier ones,
// so the order of the blocks matters. The canvas holds one current path, and the `cairo_new_path`
// calls drop it so that the next shape does not join the last.
ASSETGEN_PART(nursery, "wall floor horizon=0..1 pattern=dots|stripes|stars window=x,y,w,h sky rug: a child's room") {
    // The floor line as a fraction of the height: h = 600 with the default 0.62 puts it at y =
    // 372.
    double w = p.w, h = p.h, fy = h * p.num("horizon", 0.62);
    Colour wall = p.colour("wall", {0.99, 0.9, 0.78, 1}), floor = p.colour("floor", {0.85, 0.62, 0.4, 1});
    cairo_t* cr = c.cr();
    c.roundRect(0, 0, w, fy, 0);
    c.fillVertical(shade(wall, 0.2), wall, 0, fy);
    cairo_new_path(cr);
    std::string pattern = p.str("pattern", "dots");
    Colour ink = withAlpha(shade(wall, -0.18), 0.7);
    // The last row may fall below the floor line: at fy = 372, row 6 is centred on y = 390. The
    // floor, painted later, covers it.
    for (int row = 0; row * 60 < fy; ++row)
        for (int col = 0; col * 70 < w + 70; ++col) {
            // Odd rows shift by half a column, 35 of 70, which staggers the marks.
            double x = col * 70 + (row % 2) * 35, y = 30 + row * 60;
            if (pattern == "stripes") continue;
            if (pattern == "stars") {
                std::vector<Point> s;
                for (int i = 0; i < 10; ++i) {
                    // Ten corners 36 degrees apart, radius 9 and 4 by turns, the first pointing
                    // straight up.
                    double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 4.0 : 9.0;
                    s.push_back({x + r * std::cos(a), y + r * std::sin(a)});
                }
                c.polygon(s);
            } else {
                c.ellipse(x, y, 7, 7);
            }
            c.fillStroke(ink, {}, 0);
        }
    if (pattern == "stripes")
        for (double x = 0; x < w; x += 80) {
            c.roundRect(x, 0, 40, fy, 0);
            c.fillStroke(withAlpha(shade(wall, -0.08), 0.6), {}, 0);
        }
    // Skirting board, floor planks.
    c.roundRect(0, fy, w, h - fy, 0);
    c.fillVertical(shade(floor, 0.1), shade(floor, -0.1), fy, h);
    cairo_new_path(cr);
    for (double y = fy + 40; y < h; y += 50) {
        c.polyline({{0, y}, {w, y}});
        c.stroke(withAlpha(shade(floor, -0.3), 0.5), 2);
        cairo_new_path(cr);
    }
    // Straddles the floor line, from fy - 6 to fy + 8, so it must follow both wall and floor to
    // hide their seam.
    c.roundRect(0, fy - 6, w, 14, 0);
    c.fillStroke({1, 1, 1, 1}, shade(wall, -0.3), 2);
    std::vector<double> win = p.list("window");
    // Any other count of numbers, none included, leaves the window out.
    if (win.size() == 4) {
        Colour sky = p.colour("sky", {0.6, 0.85, 1, 1});
        c.roundRect(win[0], win[1], win[2], win[3], 8);
        c.fillVertical(sky, shade(sky, 0.5), win[1], win[1] + win[3]);
        c.stroke({1, 1, 1, 1}, 12);
        // Strokes the same path again, thinner, so a dark line runs down the middle of the white
        // frame.
        c.stroke({0.55, 0.45, 0.4, 1}, 3);
        cairo_new_path(cr);
        c.polyline({{win[0] + win[2] / 2, win[1]}, {win[0] + win[2] / 2, win[1] + win[3]}});
        c.stroke({1, 1, 1, 1}, 8);
        c.polyline({{win[0], win[1] + win[3] / 2}, {win[0] + win[2], win[1] + win[3] / 2}});
        c.stroke({1, 1, 1, 1}, 8);
        cairo_new_path(cr);
    }
    if (p.has("rug")) {
        Colour rug = p.colour("rug", {0.6, 0.8, 0.95, 1});
        // Centred 62% of the way down the floor with a half-height of 33%, so the rug spans 29% to
        // 95% of the floor.
        c.ellipse(w / 2, fy + (h - fy) * 0.62, w * 0.32, (h - fy) * 0.33);
        c.fillStroke(rug, shade(rug, -0.25), 6);
        c.ellipse(w / 2, fy + (h - fy) * 0.62, w * 0.26, (h - fy) * 0.24);
        c.stroke(shade(rug, 0.4), 5);
        cairo_new_path(cr);
    }
}

}  // namespace assetgen::art
