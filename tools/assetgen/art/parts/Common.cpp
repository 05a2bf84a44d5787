// Things every screen shows: round buttons with their symbol and the hint hand.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {
namespace {

// Draws in a frame turned by `deg` (clockwise, 0 = pointing up) about (x, y).
struct Turned {
    Turned(Canvas& c, double x, double y, double deg) : c(c) {
        c.save();
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), deg * M_PI / 180);
    }
    ~Turned() { c.restore(); }
    Canvas& c;
};

}  // namespace

ASSETGEN_PART(button, "symbol=back|next|play|none fill: a round button with a white symbol") {
    double lw = p.num("lw", Style::line(p.w, p.h));
    double r = std::min(p.w, p.h) / 2 - lw / 2;
    double cx = p.w / 2, cy = p.h / 2;
    Colour fill = p.colour("fill", {0.3, 0.65, 0.95, 1});
    c.ellipse(cx, cy, r, r);
    c.fillStroke(fill, Style::outline(fill), lw);
    c.ellipse(cx, cy - r * 0.12, r * 0.78, r * 0.72);  // soft highlight
    c.fillStroke(withAlpha(shade(fill, 0.35), 0.6), {}, 0);
    std::string symbol = p.str("symbol", "next");
    Colour white{1, 1, 1, 1};
    double s = r * 0.5;
    if (symbol == "play") {
        c.polygon({{cx - s * 0.6, cy - s}, {cx + s, cy}, {cx - s * 0.6, cy + s}});
        c.fillStroke(white, Style::outline(fill), lw * 0.6);
    } else if (symbol == "back" || symbol == "next") {
        double k = symbol == "next" ? 1 : -1;
        // A fat arrow: shaft and head as one outline.
        c.polygon({{cx - k * s, cy - s * 0.32}, {cx + k * s * 0.1, cy - s * 0.32}, {cx + k * s * 0.1, cy - s * 0.8},
                   {cx + k * s, cy}, {cx + k * s * 0.1, cy + s * 0.8}, {cx + k * s * 0.1, cy + s * 0.32},
                   {cx - k * s, cy + s * 0.32}});
        c.fillStroke(white, Style::outline(fill), lw * 0.6);
    }
}

ASSETGEN_PART(hand, "tip=x,y dir=DEG skin: a pointing hand whose fingertip is at tip, the arm away from it "
                    "(dir: the way the finger points, 0 up, clockwise)") {
    std::vector<Point> tipAt = p.points("tip");
    Point tip = tipAt.empty() ? Point{p.w * 0.3, p.h * 0.05} : tipAt.front();
    double dir = p.num("dir", -20);
    Colour skin = p.colour("skin", {1.0, 0.85, 0.72, 1});
    Colour line = Style::outline(skin);
    double size = std::min(p.w, p.h);
    double lw = p.num("lw", Style::line(p.w, p.h));
    double fw = size * 0.16;  // finger width
    Turned t(c, tip.x, tip.y, dir);
    // In this frame the fingertip is at (0, 0) and the hand lies below it (y down).
    double fl = size * 0.42;  // finger length
    c.roundRect(-fw / 2, 0, fw, fl + fw, fw / 2);
    c.fillStroke(skin, line, lw);
    // Palm with the curled fingers, below the finger.
    double pw = size * 0.46, ph = size * 0.42, py = fl * 0.85;
    c.roundRect(-fw / 2 - lw, py, pw, ph, size * 0.12);
    c.fillStroke(skin, line, lw);
    for (int i = 1; i <= 2; ++i) {
        double y = py + ph * (0.18 + 0.26 * i);
        c.polyline({{fw / 2 + lw, y}, {-fw / 2 - lw + pw * 0.82, y}});
        c.stroke(line, lw * 0.7);
        cairo_new_path(c.cr());
    }
    // Thumb across the front.
    c.roundRect(-fw / 2 - fw * 0.9, py + ph * 0.12, fw * 1.3, fw * 0.8, fw * 0.4);
    c.fillStroke(skin, line, lw);
    // Cuff at the wrist.
    Colour cuff = p.colour("cuff", {0.55, 0.75, 1.0, 1});
    c.roundRect(-fw / 2 - lw * 0.5, py + ph - lw, pw * 0.95, size * 0.14, size * 0.04);
    c.fillStroke(cuff, Style::outline(cuff), lw);
    // Nail, so the tip reads as a fingertip.
    c.ellipse(0, fw * 0.55, fw * 0.26, fw * 0.32);
    c.fillStroke(shade(skin, 0.5), {}, 0);
}

}  // namespace assetgen::art
