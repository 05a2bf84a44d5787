// The doctor's things: thermometers with their readings, the mirror with its
// round glass at the working end, the stethoscope, the oxygen mask, the laser
// pen, the sprayer and the ear tools. Each draws its working end where the
// drawing line says, since that is where the screen tests it.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {
namespace {

[[maybe_unused]] void strokeOnly(Canvas& c, Colour col, double lw) {
    c.stroke(col, lw);
    cairo_new_path(c.cr());
}

void outlined(Canvas& c, Colour fill, double lw) { c.fillStroke(fill, Style::outline(fill), lw); }

}  // namespace

ASSETGEN_PART(thermometer, "tip=left|right window=x,w reading body: a digital thermometer lying along the "
                           "box, its metal tip at one end and a reading window") {
    double w = p.w, h = p.h, lw = p.num("lw", std::max(2.0, h / 12));
    Colour body = p.colour("body", {0.45, 0.7, 1, 1});
    bool left = p.str("tip", "left") == "left";
    double tipLen = w * p.num("tiplen", 0.2);
    double x0 = left ? tipLen : lw, x1 = left ? w - lw : w - tipLen;
    double cy = h / 2;
    // The metal tip.
    double tx0 = left ? lw : w - tipLen - 4, tx1 = left ? tipLen + 4 : w - lw;
    c.roundRect(tx0, cy - h * 0.15, tx1 - tx0, h * 0.3, h * 0.15);
    outlined(c, {0.8, 0.82, 0.88, 1}, lw * 0.8);
    c.roundRect(x0, lw / 2 + h * 0.04, x1 - x0, h - lw - h * 0.08, h * 0.4);
    outlined(c, body, lw);
    std::vector<double> win = p.list("window");
    double wx = win.size() == 2 ? win[0] : w * 0.35, ww = win.size() == 2 ? win[1] : w * 0.3;
    c.roundRect(wx, h * 0.22, ww, h * 0.56, h * 0.12);
    outlined(c, p.colour("screen", {0.88, 1, 0.88, 1}), lw * 0.7);
    // The button at the far end.
    double bx = left ? x1 - h * 0.55 : x0 + h * 0.55;
    c.ellipse(bx, cy, h * 0.2, h * 0.2);
    outlined(c, shade(body, -0.2), lw * 0.6);
    std::string reading = p.str("reading", "");
    if (!reading.empty())
        c.text(reading, wx + ww / 2, h / 2, h * 0.46, p.colour("ink", {0.85, 0.1, 0.15, 1}));
}

}  // namespace assetgen::art
