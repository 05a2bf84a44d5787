// The plain shapes every drawing can use directly. Each fills with `fill`
// and outlines with `line` (default: a darker tone of the fill) at `lw`
// (default: the house width for its size; 0 for none).
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {
namespace {

// Turns a drawing step's keys into one basic shape each, with defaults that come from the step's
// box `p.w` by `p.h`. Closed shapes build a path and hand it to `finish`, which fills and outlines
// it. Open strokes (`line`, `curve`, `arc`) take `col` instead of `fill`, and clear the path
// themselves after stroking.
const Colour kDefaultFill{0.9, 0.9, 0.9, 1};

// Works on the path the caller has just built. The outline colour follows the fill, so giving
// `fill` alone recolours both. The default `lw` here must match the one the shapes use for their
// insets, or the outline would no longer meet the box's edge.
void finish(Canvas& c, const Params& p, Colour fallback = kDefaultFill) {
    Colour fill = p.colour("fill", fallback);
    Colour line = p.colour("line", Style::outline(fill));
    c.fillStroke(fill, line, p.num("lw", Style::line(p.w, p.h)));
}

}  // namespace

ASSETGEN_PART(ellipse, "cx cy rx ry: an ellipse, the box's own by default") {
    double lw = p.num("lw", Style::line(p.w, p.h));
    // Half the line width is taken off because a stroke straddles its path: in a box 100 wide with
    // lw 4, rx is 48 and the outline ends at 50.
    double rx = p.num("rx", p.w / 2 - lw / 2), ry = p.num("ry", p.h / 2 - lw / 2);
    c.ellipse(p.num("cx", p.w / 2), p.num("cy", p.h / 2), rx, ry);
    finish(c, p);
}

ASSETGEN_PART(rect, "x y w h r: a rectangle with corners of radius r, the box's own by default") {
    double lw = p.num("lw", Style::line(p.w, p.h));
    double x = p.num("x", lw / 2), y = p.num("y", lw / 2);
    // The default size does not depend on `x` and `y`: moving the rectangle without giving `w` and
    // `h` keeps it nearly as large as the box.
    double w = p.num("w", p.w - lw), h = p.num("h", p.h - lw);
    c.roundRect(x, y, w, h, p.num("r", 0));
    finish(c, p);
}

ASSETGEN_PART(poly, "pts=x,y;x,y;...: a closed polygon") {
    c.polygon(p.points("pts"));
    finish(c, p);
}

ASSETGEN_PART(blob, "pts=x,y;...: a smooth closed curve through the points") {
    c.blob(p.points("pts"));
    finish(c, p);
}

ASSETGEN_PART(line, "pts=x,y;... col lw: an open stroke with round ends") {
    c.polyline(p.points("pts"));
    c.stroke(p.colour("col", {0.25, 0.2, 0.2, 1}), p.num("lw", Style::line(p.w, p.h)));
    cairo_new_path(c.cr());
}

ASSETGEN_PART(curve, "pts=x0,y0;c1;c2;x1,y1 col lw: a Bezier stroke") {
    std::vector<Point> q = p.points("pts");
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Needs exactly four points: start, two controls, end. With any other count the path stays
    // empty and no curve appears.
    if (q.size() == 4) {
        cairo_move_to(cr, q[0].x, q[0].y);
        cairo_curve_to(cr, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y);
    }
    c.stroke(p.colour("col", {0.25, 0.2, 0.2, 1}), p.num("lw", Style::line(p.w, p.h)));
    cairo_new_path(cr);
}

ASSETGEN_PART(arc, "cx cy r from to (degrees, 0 = right, clockwise) col lw: an open arc") {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // With y growing downward, angles turn clockwise, so the default 20 to 160 passes below the
    // centre like a smile. If `to` is less than `from`, cairo adds full turns: 160 to 20 runs on
    // to 380.
    cairo_arc(cr, p.num("cx", p.w / 2), p.num("cy", p.h / 2), p.num("r", std::min(p.w, p.h) / 3),
              p.num("from", 20) * M_PI / 180, p.num("to", 160) * M_PI / 180);
    c.stroke(p.colour("col", {0.25, 0.2, 0.2, 1}), p.num("lw", Style::line(p.w, p.h)));
    cairo_new_path(cr);
}

ASSETGEN_PART(gradient, "top bottom: the box filled with a vertical gradient") {
    // Corners can be rounded here too, through `r`.
    c.roundRect(0, 0, p.w, p.h, p.num("r", 0));
    c.fillVertical(p.colour("top", {0.8, 0.9, 1, 1}), p.colour("bottom", {1, 1, 1, 1}), 0, p.h);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(text, "s x y size col: what the object itself shows (a digit, a reading)") {
    c.text(p.str("s", ""), p.num("x", p.w / 2), p.num("y", p.h / 2), p.num("size", p.h * 0.6),
           p.colour("col", {0.15, 0.15, 0.2, 1}), p.num("bold", 1) != 0);
}

ASSETGEN_PART(star, "cx cy r inner points fill: a rounded star") {
    int n = int(p.num("points", 5));
    double cx = p.num("cx", p.w / 2), cy = p.num("cy", p.h / 2);
    double lw = p.num("lw", Style::line(p.w, p.h));
    // Takes off the full line width, not half: a 100 by 100 box with lw 4 gives r = 46 and inner
    // corners at 20.7.
    double r = p.num("r", std::min(p.w, p.h) / 2 - lw), ri = r * p.num("inner", 0.45);
    std::vector<Point> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Even corners are tips and odd ones notches; five points make ten corners 36 degrees
        // apart, starting at the top.
        double a = -M_PI / 2 + i * M_PI / n, rr = i % 2 ? ri : r;
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    c.polygon(pts);
    finish(c, p, {1, 0.82, 0.2, 1});
}

}  // namespace assetgen::art
