// The doctor's things: thermometers with their readings, the mirror with its
// round glass at the working end, the stethoscope, the oxygen mask, the laser
// pen, the sprayer and the ear tools. Each draws its working end where the
// drawing line says, since that is where the screen tests it.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/parts/Kit.h"

namespace assetgen::art {
namespace {

using kit::shape;
using kit::strokeOnly;

// A round glow: white in the middle, the colour from `inner` of the radius
// out, fading to `edge` opacity at the rim.
void glow(Canvas& c, double x, double y, double r, Colour col, double inner, double edge) {
    // The gradient starts from a circle of radius 0, so stop offsets are fractions of `r`: with r
    // = 20 and inner = 0.3, white blends into `col` over the first 6 units, then opacity runs down
    // to `edge` at 20.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, inner, col.r, col.g, col.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, edge);
    cairo_set_source(c.cr(), g);
    // cairo_arc adds to the current path, so the caller must come here with an empty one;
    // cairo_fill leaves it empty again.
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    cairo_fill(c.cr());
    // The context keeps its own reference to the source, so this one has to be given up here or
    // each glow would leak a pattern.
    cairo_pattern_destroy(g);
}

// A little four-pointed spark.
void spark(Canvas& c, double x, double y, double r, Colour col) {
    // Eight corners 45 degrees apart take turns at the full radius and at 0.3 of it. i = 0 gives
    // (x, y - r), the upper point, and i = 2 gives (x + r, y), the right one.
    std::vector<Point> pts;
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4, rr = i % 2 ? r * 0.3 : r;
        pts.push_back({x + rr * std::sin(a), y - rr * std::cos(a)});
    }
    c.polygon(pts);
    c.fillStroke(col, shade(col, -0.4), 2);
}

}  // namespace

ASSETGEN_PART(thermometer, "tip=left|right window=x,w reading body: a digital thermometer lying along the "
                           "box, its metal tip at one end and a reading window") {
    // The line width follows the height but stops at 2: h = 60 gives 5, while h = 12 would give 1
    // and is lifted to 2.
    double w = p.w, h = p.h, lw = p.num("lw", std::max(2.0, h / 12));
    Colour body = p.colour("body", {0.45, 0.7, 1, 1});
    // Any value other than "left" puts the tip on the right.
    bool left = p.str("tip", "left") == "left";
    double tipLen = w * p.num("tiplen", 0.2);
    // The body fills what the tip leaves. With w = 200, the default tip length is 40, so a left
    // tip gives a body from 40 to 200 - lw, and a right tip one from lw to 160.
    double x0 = left ? tipLen : lw, x1 = left ? w - lw : w - tipLen;
    double cy = h / 2;
    // The metal tip.
    double tx0 = left ? lw : w - tipLen - 4, tx1 = left ? tipLen + 4 : w - lw;
    // The tip runs 4 units in under the body, which is drawn after it, so the body's rounded end
    // shows no gap at the joint.
    c.roundRect(tx0, cy - h * 0.15, tx1 - tx0, h * 0.3, h * 0.15);
    shape(c, {0.8, 0.82, 0.88, 1}, lw * 0.8);
    c.roundRect(x0, lw / 2 + h * 0.04, x1 - x0, h - lw - h * 0.08, h * 0.4);
    shape(c, body, lw);
    // The list carries only a left edge and a width; the window's height is fixed at 22% to 78% of
    // the box. Any count other than two falls back to the default place.
    std::vector<double> win = p.list("window");
    double wx = win.size() == 2 ? win[0] : w * 0.35, ww = win.size() == 2 ? win[1] : w * 0.3;
    c.roundRect(wx, h * 0.22, ww, h * 0.56, h * 0.12);
    shape(c, p.colour("screen", {0.88, 1, 0.88, 1}), lw * 0.7);
    // The button at the far end.
    double bx = left ? x1 - h * 0.55 : x0 + h * 0.55;
    // The button is measured from whichever body end is away from the tip, so it changes sides
    // along with `tip`.
    c.ellipse(bx, cy, h * 0.2, h * 0.2);
    shape(c, shade(body, -0.2), lw * 0.6);
    std::string reading = p.str("reading", "");
    if (!reading.empty())
        c.text(reading, wx + ww / 2, h / 2, h * 0.46, p.colour("ink", {0.85, 0.1, 0.15, 1}));
}

ASSETGEN_PART(stethoscope, "chest=x,y r tube: a stethoscope: ear pieces at the top left, the tube looping down to the "
                           "round chest piece at `chest`, the end that listens") {
    double w = p.w, h = p.h, lw = p.num("lw", 8);
    // A list without exactly two numbers is ignored as a whole, and the chest piece goes to the
    // lower right.
    std::vector<double> ch = p.list("chest");
    double cx = ch.size() == 2 ? ch[0] : w * 0.85, cy = ch.size() == 2 ? ch[1] : h * 0.85;
    double r = p.num("r", 40);
    Colour tube = p.colour("tube", {0.3, 0.45, 0.85, 1});
    cairo_t* cr = c.cr();
    // Ear pieces: two arms meeting in a Y.
    Point yPoint{w * 0.3, h * 0.42};
    // One pass for each arm. The second control point keeps 0.3 of the arm's sideways offset, so
    // both arms bend in to the same point: with w = 100, arms at 10 and 50 have it at 24 and 36,
    // either side of 30.
    for (double ex : {w * 0.1, w * 0.5}) {
        cairo_new_path(cr);
        cairo_move_to(cr, ex, h * 0.08);
        cairo_curve_to(cr, ex, h * 0.25, yPoint.x + (ex - yPoint.x) * 0.3, yPoint.y - h * 0.05, yPoint.x, yPoint.y);
        // The same path is stroked twice, broad and then narrow, which leaves a border 0.3 lw wide
        // on each side (2.4 at lw = 8). The narrow stroke must come second or it would be hidden.
        c.stroke({0.6, 0.62, 0.7, 1}, lw * 1.6);
        strokeOnly(c, {0.75, 0.78, 0.85, 1}, lw);
        c.ellipse(ex, h * 0.07, lw * 1.6, lw * 1.6);
        shape(c, {0.25, 0.25, 0.3, 1}, lw * 0.5);
    }
    // The tube loops down and round to the chest piece.
    cairo_new_path(cr);
    cairo_move_to(cr, yPoint.x, yPoint.y);
    // The first control point lies straight below the Y, so the tube leaves it downwards. It ends
    // 0.9 r left of the chest centre, just inside the rim, and the disc drawn next covers that
    // end.
    cairo_curve_to(cr, yPoint.x, h * 0.95, cx - w * 0.4, h * 0.98, cx - r * 0.9, cy);
    c.stroke(Style::outline(tube), lw * 1.8);
    strokeOnly(c, tube, lw * 1.1);
    c.ellipse(cx, cy, r, r);
    shape(c, {0.78, 0.8, 0.86, 1}, lw);
    c.ellipse(cx, cy, r * 0.65, r * 0.65);
    shape(c, {0.92, 0.94, 1, 1}, lw * 0.6);
}

ASSETGEN_PART(mirror, "glass=x,y r grip=x,y: a dentist's mirror: the round glass at `glass`, the handle running to "
                      "`grip` and beyond") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    std::vector<double> g = p.list("glass"), hd = p.list("grip");
    double gx = g.size() == 2 ? g[0] : w * 0.15, gy = g.size() == 2 ? g[1] : h * 0.5;
    double hx = hd.size() == 2 ? hd[0] : w * 0.9, hy = hd.size() == 2 ? hd[1] : h * 0.5;
    double r = p.num("r", std::min(w, h) * 0.2);
    // The glass and the grip must be two different points, because their distance is the divisor
    // for the handle's direction.
    double dx = hx - gx, dy = hy - gy, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len;
    // `length` is measured from the glass centre, not from its rim. With the glass at (30, 100),
    // the grip at (180, 100) and no `length`, the distance is 150 and the handle ends 195 along,
    // at x = 225.
    double ex = gx + ux * p.num("length", len * 1.3), ey = gy + uy * p.num("length", len * 1.3);
    c.polyline({{gx + ux * r, gy + uy * r}, {ex, ey}});
    c.stroke({0.35, 0.38, 0.45, 1}, lw * 3.2);
    strokeOnly(c, {0.78, 0.8, 0.86, 1}, lw * 2.2);
    // A soft grip on the handle.
    c.polyline({{gx + ux * len * 0.7, gy + uy * len * 0.7}, {ex, ey}});
    // The grip covers the handle from 0.7 of the glass-to-grip distance to the far end, so the
    // `grip` point falls within it by default. A `length` shorter than that 0.7 would turn this
    // stretch back towards the glass.
    c.stroke({0.2, 0.45, 0.75, 1}, lw * 4);
    strokeOnly(c, {0.35, 0.65, 0.95, 1}, lw * 3);
    // The glass goes on after the handle, so its rim covers the handle's near end.
    c.ellipse(gx, gy, r, r);
    shape(c, {0.78, 0.8, 0.86, 1}, lw);
    c.ellipse(gx, gy, r * 0.78, r * 0.78);
    c.fillStroke({0.75, 0.9, 1, 1}, {}, 0);
    c.ellipse(gx - r * 0.25, gy - r * 0.25, r * 0.25, r * 0.18);
    c.fillStroke({1, 1, 1, 0.9}, {}, 0);
}

ASSETGEN_PART(oxygenmask, "cup=x,y r tank=x,y,w,h: an oxygen mask (its cup, the end that goes on the face) with its "
                          "tube and green tank") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    std::vector<double> cu = p.list("cup"), t = p.list("tank");
    double cx = cu.size() == 2 ? cu[0] : w * 0.8, cy = cu.size() == 2 ? cu[1] : h * 0.25;
    double r = p.num("r", 30);
    // The four numbers stand or fall together: a list of any other size is replaced whole, so a
    // tank can't be given by its position alone.
    if (t.size() != 4) t = {w * 0.05, h * 0.3, w * 0.35, h * 0.65};
    Colour tank = p.colour("tankfill", {0.35, 0.8, 0.5, 1});
    // The cylinder starts 12% down the tank's height and the valve below takes the top 16%, so the
    // two overlap by 4% and no gap opens between them.
    c.roundRect(t[0], t[1] + t[3] * 0.12, t[2], t[3] * 0.88 - lw / 2, t[2] * 0.4);
    shape(c, tank, lw);
    c.roundRect(t[0] + t[2] * 0.3, t[1], t[2] * 0.4, t[3] * 0.16, 4);
    shape(c, {0.7, 0.72, 0.8, 1}, lw * 0.8);
    c.roundRect(t[0] + t[2] * 0.15, t[1] + t[3] * 0.4, t[2] * 0.7, t[3] * 0.25, 6);
    c.fillStroke({1, 1, 1, 1}, Style::outline(tank), lw * 0.6);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, t[0] + t[2] * 0.5, t[1] + 2);
    // The first control point is above the tank and the second below the cup and to its left, so
    // the tube rises from the valve, arches over and comes up into the cup. Its end lies inside
    // the cup's outline and is hidden when the cup is drawn, so the cup must follow it.
    cairo_curve_to(cr, t[0] + t[2] * 0.5, t[1] - h * 0.25, cx - r * 2, cy + r * 2.5, cx - r * 0.3, cy + r * 0.8);
    c.stroke({0.45, 0.55, 0.7, 1}, lw * 2.2);
    strokeOnly(c, {0.85, 0.92, 1, 1}, lw * 1.2);
    // The cup: a clear green shell with a rim.
    c.ellipse(cx, cy, r, r * 1.1);
    c.fillStroke(p.colour("cupfill", {0.75, 0.95, 0.85, 1}), {0.3, 0.6, 0.45, 1}, lw);
    c.ellipse(cx, cy, r * 0.55, r * 0.6);
    c.fillStroke({1, 1, 1, 0.7}, {}, 0);
    c.polyline({{cx - r * 1.05, cy - r * 0.2}, {cx - r * 1.3, cy - r * 0.6}});
    strokeOnly(c, {0.3, 0.6, 0.45, 1}, lw);
    c.polyline({{cx + r * 1.05, cy - r * 0.2}, {cx + r * 1.3, cy - r * 0.6}});
    strokeOnly(c, {0.3, 0.6, 0.45, 1}, lw);
}

ASSETGEN_PART(target, "ring col phase=1|2|3: the blinking target ring where a tool goes; frames grow outwards") {
    double w = p.w, h = p.h;
    int phase = int(p.num("phase", 1));
    Colour ring = p.colour("col", {1, 0.3, 0.35, 1});
    double r = std::min(w, h) / 2 - 4;
    // Phases 1, 2 and 3 give 0.55, 0.70 and 0.85 of `r`. In a box 108 square `r` is 50, so the
    // ring's radius goes 27.5, 35, 42.5. The phase isn't clamped, so callers should keep to 1 to
    // 3.
    double k = 0.55 + 0.15 * (phase - 1);
    c.ellipse(w / 2, h / 2, r * k, r * k);
    c.fillStroke(withAlpha(ring, 0.18), ring, 6);
    c.ellipse(w / 2, h / 2, r * k * 0.45, r * k * 0.45);
    c.fillStroke(withAlpha(ring, 0.85), {}, 0);
    // Only the last frame gets the faint outer ring; its fill is fully transparent so that it
    // doesn't tint the rings already drawn.
    if (phase == 3) {
        c.ellipse(w / 2, h / 2, r, r);
        c.fillStroke({0, 0, 0, 0}, withAlpha(ring, 0.5), 4);
    }
}

ASSETGEN_PART(weighscale, "fill: a bathroom scale, its platform seen from the front") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour fill = p.colour("fill", {0.92, 0.94, 1, 1});
    c.roundRect(lw / 2, h * 0.15, w - lw, h * 0.85 - lw / 2, h * 0.3);
    shape(c, shade(fill, -0.15), lw);
    // The platform shares its upper edge with the body but is narrower and shorter, so the body
    // shows as a rim at the sides and below. It must be drawn second.
    c.roundRect(lw * 2, h * 0.15, w - lw * 4, h * 0.4, h * 0.2);
    shape(c, fill, lw);
}

ASSETGEN_PART(bottle, "fill liquid level tilt (deg) label=#colour cap: a medicine bottle with a label, tilted "
                      "about its base; tilt>0 leans right and pours from its neck") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    double tilt = p.num("tilt", 0);
    Colour glass = p.colour("fill", {0.75, 0.4, 0.2, 1});
    Colour cap = p.colour("cap", {1, 1, 1, 1});
    Colour label = p.colour("label", {1, 0.97, 0.85, 1});
    cairo_t* cr = c.cr();
    std::vector<double> piv = p.list("pivot");
    // The pivot is where the middle of the base stands. The default sits one line width above the
    // box's bottom edge, leaving room for the outline.
    double px = piv.size() == 2 ? piv[0] : w / 2, py = piv.size() == 2 ? piv[1] : h - lw;
    double bw = p.num("bw", w * 0.8), bh = p.num("bh", h * 0.75);
    c.save();
    // The move has to come before the turn: cairo applies the latest transform to the points
    // first, so the bottle turns about its own base and is then carried to the pivot. With y
    // pointing down, a positive angle turns clockwise; at 90 degrees the cap end (0, -bh) lands bh
    // to the right of the pivot.
    cairo_translate(cr, px, py);
    cairo_rotate(cr, tilt * M_PI / 180);
    // Bottle drawn standing with its base centre at (0, 0).
    c.roundRect(-bw / 2, -bh * 0.68, bw, bh * 0.68, bw * 0.2);
    shape(c, glass, lw);
    // Neck and cap each overlap the piece below. With bh = 150 the body reaches up to -102, the
    // neck runs from -99 to -129 and the cap from -127.5 to -150. Changing one height means
    // checking its neighbour.
    c.roundRect(-bw * 0.22, -bh * 0.86, bw * 0.44, bh * 0.2, 4);  // neck
    shape(c, glass, lw);
    c.roundRect(-bw * 0.28, -bh, bw * 0.56, bh * 0.15, 5);  // cap
    shape(c, cap, lw);
    c.roundRect(-bw * 0.4, -bh * 0.5, bw * 0.8, bh * 0.3, 6);
    shape(c, label, lw * 0.8);
    // A spoon drawn on the label: syrup, not juice.
    c.ellipse(-bw * 0.12, -bh * 0.35, bw * 0.1, bh * 0.05);
    c.fillStroke(shade(glass, -0.1), {}, 0);
    // The handle begins at -0.02 bw, exactly the right end of the little bowl (-0.12 + 0.1).
    c.polyline({{-bw * 0.02, -bh * 0.35}, {bw * 0.3, -bh * 0.35}});
    strokeOnly(c, shade(glass, -0.1), lw);
    // The tilt ends here, so the `stream` points are read in the box's own coordinates and don't
    // follow the bottle. Whoever changes the tilt or the pivot must move them too.
    c.restore();
    if (p.has("stream")) {  // the syrup falling from the neck
        std::vector<Point> st = p.points("stream");
        // The stream is one straight line; any other number of points draws nothing.
        if (st.size() == 2) {
            c.polyline(st);
            strokeOnly(c, p.colour("liquid", shade(glass, 0.1)), p.num("streamw", 8));
        }
    }
}

ASSETGEN_PART(spoon, "bowl=x,y,rx,ry handle=x,y: a spoon, its bowl at `bowl`, the handle running to `handle`") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    std::vector<double> b = p.list("bowl"), hd = p.list("handle");
    if (b.size() != 4) b = {w * 0.75, h * 0.4, w * 0.2, h * 0.3};
    if (hd.size() != 2) hd = {w * 0.05, h * 0.7};
    Colour metal = p.colour("fill", {0.85, 0.87, 0.92, 1});
    // The handle always joins at the bowl's left edge, a little below its middle. It is meant to
    // come from the left: from the right it would pass underneath the bowl, which is drawn over
    // it.
    c.polyline({{hd[0], hd[1]}, {b[0] - b[2], b[1] + b[3] * 0.2}});
    c.stroke(Style::outline(metal), lw * 4);
    strokeOnly(c, metal, lw * 2.6);
    c.ellipse(b[0], b[1], b[2], b[3]);
    shape(c, metal, lw);
    c.ellipse(b[0], b[1] + b[3] * 0.1, b[2] * 0.75, b[3] * 0.6);
    c.fillStroke(shade(metal, -0.12), {}, 0);
}

ASSETGEN_PART(puddle, "fill: a little pool of syrup, the box's own") {
    // The ellipse is 2 units short of the box on every side, so its outline, 2 wide, isn't cut
    // off.
    c.ellipse(p.w / 2, p.h / 2, p.w / 2 - 2, p.h / 2 - 2);
    Colour fill = p.colour("fill", {0.8, 0.35, 0.15, 1});
    c.fillStroke(fill, Style::outline(fill), 2);
    c.ellipse(p.w * 0.35, p.h * 0.35, p.w * 0.12, p.h * 0.12);
    c.fillStroke({1, 1, 1, 0.7}, {}, 0);
}

ASSETGEN_PART(trolley, "fill top (px): a doctor's trolley with a tray on top and a shelf below") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour fill = p.colour("fill", {0.85, 0.9, 0.98, 1});
    // `top` is measured down from the box's upper edge. The shelf stays at 0.75 h whatever its
    // value, so it should be smaller than that.
    double top = p.num("top", h * 0.4);
    for (double x : {w * 0.1, w * 0.86}) {
        // The legs stop 30 units above the bottom and the wheels reach up to 32, so they overlap
        // by 2. These sizes are fixed and don't scale with the box. The left sides at 0.1 w and
        // 0.86 w, with legs 0.04 w wide, leave equal margins.
        c.roundRect(x, top, w * 0.04, h - top - 30, 4);
        shape(c, {0.7, 0.72, 0.8, 1}, lw * 0.8);
        c.ellipse(x + w * 0.02, h - 18, 14, 14);
        shape(c, {0.3, 0.3, 0.35, 1}, lw * 0.8);
    }
    c.roundRect(w * 0.05, h * 0.75, w * 0.9, h * 0.06, 6);
    shape(c, fill, lw);
    // The tray comes after the legs so that it covers their upper ends.
    c.roundRect(lw, top, w - 2 * lw, h * 0.08, 8);
    shape(c, fill, lw);
    c.roundRect(lw * 2, top - h * 0.02, w - 4 * lw, h * 0.03, 6);
    shape(c, shade(fill, 0.4), lw * 0.6);
}

// --- The ear's tools -----------------------------------------------------------------

ASSETGEN_PART(laserpen, "tip=x,y grip=x,y glow=0..1 body: a laser pen from its grip to the emitter at `tip`") {
    double lw = p.num("lw", 6);
    std::vector<double> t = p.list("tip"), g = p.list("grip");
    double tx = t.size() == 2 ? t[0] : p.w * 0.1, ty = t.size() == 2 ? t[1] : p.h * 0.05;
    double gx = g.size() == 2 ? g[0] : p.w * 0.8, gy = g.size() == 2 ? g[1] : p.h * 0.95;
    Colour body = p.colour("body", {0.45, 0.5, 0.65, 1});
    // The pen is laid out along a straight axis and then turned: for a tip at (0, 0) and a grip at
    // (30, 40), `len` is 50 and the angle about 53 degrees.
    double len = std::hypot(gx - tx, gy - ty), a = std::atan2(gy - ty, gx - tx);
    cairo_t* cr = c.cr();
    c.save();
    cairo_translate(cr, tx, ty);
    cairo_rotate(cr, a);
    // Along +x from the emitter (0, 0) to the grip's end.
    double r = p.num("r", 30);
    // The barrel starts at 0.8 r and the emitter cone, drawn later, runs from 0 to r, so the cone
    // hides the barrel's rounded front. The tip and grip must lie well over 0.8 r apart for the
    // barrel to have a length.
    c.roundRect(r * 0.8, -r, len - r * 0.8, 2 * r, r);
    shape(c, body, lw);
    c.roundRect(len * 0.55, -r * 1.1, len * 0.4, 2.2 * r, r);  // the grip
    shape(c, shade(body, -0.25), lw);
    c.ellipse(len * 0.4, 0, r * 0.4, r * 0.4);  // the button
    shape(c, {1, 0.35, 0.3, 1}, lw * 0.6);
    c.polygon({{0, -r * 0.45}, {r, -r * 0.85}, {r, r * 0.85}, {0, r * 0.45}});  // the emitter cone
    shape(c, {0.8, 0.82, 0.9, 1}, lw);
    // This local hides the function glow() for the rest of the part, so the halo is drawn as a
    // plain ellipse. Its radius goes from 0.5 r to r and its opacity from 0.35 to 0.75: a glow of
    // 0.5 with r = 30 gives 22.5 and 0.55.
    double glow = p.num("glow", 0);
    if (glow > 0) {
        c.ellipse(0, 0, r * (0.5 + glow * 0.5), r * (0.5 + glow * 0.5));
        c.fillStroke({1, 0.25, 0.2, 0.35 + glow * 0.4}, {}, 0);
    }
    c.restore();
}

ASSETGEN_PART(glowdot, "col size=0..1: a round glow, bright in the middle") {
    // `size` is a share of the largest circle that fits the box, so frames of different sizes stay
    // centred. The edge opacity of 0 lets the rim fade out completely.
    double r = std::min(p.w, p.h) / 2 * p.num("size", 1);
    glow(c, p.w / 2, p.h / 2, r, p.colour("col", {1, 0.2, 0.2, 1}), 0.3, 0);
}

ASSETGEN_PART(laserbeam, "spot=x,y size=0..1 col: the laser's light: a beam from the box's centre (the pen's tip) "
                         "to the burning spot") {
    double cx = p.w / 2, cy = p.h / 2;
    std::vector<double> sp = p.list("spot");
    // Without a spot the beam shrinks to the centre and only the two glows are left to see.
    double sx = sp.size() == 2 ? sp[0] : cx, sy = sp.size() == 2 ? sp[1] : cy;
    // `size` scales the beam's thickness and both glows, not its reach: at 0.5 the halo is 5 wide,
    // the core 1.5, and the glows have radii of 9.5 and 5.
    double k = p.num("size", 1);
    Colour col = p.colour("col", {1, 0.2, 0.2, 1});
    c.polyline({{cx, cy}, {sx, sy}});
    c.stroke(withAlpha(col, 0.45), 10 * k);
    strokeOnly(c, {1, 0.85, 0.85, 1}, 3 * k);
    // The glows are drawn after the beam to cover its blunt ends. Their rims keep an opacity of
    // 0.2, so each still has a visible edge.
    glow(c, sx, sy, 19 * k, col, 0.45, 0.2);
    glow(c, cx, cy, 10 * k, col, 0.45, 0.2);
}

ASSETGEN_PART(sprayer, "nozzle=x,y body: a tall spray bottle, its nozzle pointing left at `nozzle`") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    std::vector<double> nz = p.list("nozzle");
    double nx = nz.size() == 2 ? nz[0] : lw, ny = nz.size() == 2 ? nz[1] : h * 0.1;
    Colour body = p.colour("body", {0.45, 0.78, 0.92, 1});
    // The rest of the bottle is placed from the nozzle's height, so moving the nozzle down
    // shortens the body, whose base stays at the bottom of the box.
    double top = ny + h * 0.12;
    c.roundRect(w * 0.08, top, w * 0.84, h - top - lw / 2, w * 0.3);
    shape(c, body, lw);
    c.roundRect(w * 0.2, top + h * 0.2, w * 0.6, h * 0.3, 14);  // label with a drop
    shape(c, {1, 1, 1, 1}, lw * 0.7);
    c.ellipse(w * 0.5, top + h * 0.35, w * 0.12, w * 0.15);
    shape(c, {0.4, 0.7, 1, 1}, lw * 0.6);
    // The pump head reaches 0.02 h into the body. With h = 300 and the nozzle at 30, the body
    // starts at 66 and the head runs from 18 to 72.
    c.roundRect(w * 0.3, ny - h * 0.04, w * 0.4, top - ny + h * 0.06, 10);  // the pump head
    shape(c, {0.95, 0.95, 1, 1}, lw);
    // The nozzle ends at 0.32 w, a little inside the head that starts at 0.3 w, so `nozzle` needs
    // an x smaller than 0.32 w.
    c.roundRect(nx, ny - 12, w * 0.32 - nx, 24, 10);  // the nozzle
    shape(c, {0.95, 0.95, 1, 1}, lw);
    c.roundRect(w * 0.62, ny - h * 0.035, w * 0.3, h * 0.03, 8);  // the trigger
    shape(c, {0.95, 0.95, 1, 1}, lw * 0.8);
}

ASSETGEN_PART(spray, "from=x,y seed col: a fan of water drops spreading from `from`") {
    double w = p.w, h = p.h;
    std::vector<double> fr = p.list("from");
    double fx = fr.size() == 2 ? fr[0] : w, fy = fr.size() == 2 ? fr[1] : h / 2;
    int seed = int(p.num("seed", 1));
    Colour col = p.colour("col", {0.45, 0.75, 1, 1});
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), fx, fy);
    // The wedge always opens to the box's left edge, so the source belongs to the right of it.
    cairo_line_to(c.cr(), 0, fy - h * 0.45);
    cairo_line_to(c.cr(), 0, fy + h * 0.45);
    cairo_close_path(c.cr());
    c.fillStroke(withAlpha(col, 0.6), {}, 0);
    for (int i = 0; i < 24; ++i) {
        // Taking fractional parts of fixed steps scatters the drops without a random generator, so
        // one seed gives the same picture on every run. `t` is how far a drop has flown and `s`
        // its side, from -1 to 1: with seed 1, drop 0 has t = 0.21 and s = -0.74. Keep the seed at
        // 0 or above, since fmod keeps the sign and a negative `t` would put drops behind the
        // source.
        double t = std::fmod(i * 0.37 + seed * 0.21, 1.0), s = std::fmod(i * 0.61 + seed * 0.13, 1.0) * 2 - 1;
        // The sideways offset is multiplied by `t`, so drops start together at the source and fan
        // out as they go.
        double x = fx - t * (fx - 8), y = fy + s * t * h * 0.42;
        double r = 3 + t * 6;
        c.ellipse(x, y, r, r);
        c.fillStroke(col, shade(col, -0.3), 1.5);
    }
}

ASSETGEN_PART(otoscope, "tip=x,y body: an ear viewer: handle below, the head with its cone pointing left at `tip`") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    std::vector<double> t = p.list("tip");
    double tx = t.size() == 2 ? t[0] : lw, ty = t.size() == 2 ? t[1] : h * 0.25;
    Colour body = p.colour("body", {0.35, 0.4, 0.55, 1});
    // The head takes its height from the tip, which keeps the cone level; only its x is fixed
    // within the box.
    double hx = w * 0.62, hy = ty;  // the head's centre
    c.roundRect(hx - w * 0.17, hy + w * 0.2, w * 0.34, h - hy - w * 0.2 - lw / 2, w * 0.12);  // handle
    shape(c, body, lw);
    // Ridges are 26 units apart and stop 30 above the bottom. With w = 100, h = 200 and the tip at
    // y = 50 they fall at 95, 121 and 147; a short handle simply gets none.
    for (double y = hy + w * 0.45; y < h - 30; y += 26) {
        c.polyline({{hx - w * 0.12, y}, {hx + w * 0.12, y}});
        strokeOnly(c, shade(body, -0.3), lw * 0.6);
    }
    c.ellipse(hx, hy, w * 0.3, w * 0.3);
    shape(c, {0.85, 0.87, 0.93, 1}, lw);
    c.ellipse(hx + w * 0.05, hy, w * 0.14, w * 0.14);  // the lens
    shape(c, {0.6, 0.85, 1, 1}, lw * 0.7);
    // Drawn last so that its wide base lies over the head. The narrow end is 20 units high and
    // centred on the tip.
    c.polygon({{tx, ty - 10}, {hx - w * 0.26, hy - w * 0.2}, {hx - w * 0.26, hy + w * 0.2}, {tx, ty + 10}});
    shape(c, {0.95, 0.95, 1, 1}, lw);
}

ASSETGEN_PART(dropper, "tip=x,y body: an ear-drop bottle held upside down, its tip pointing down at `tip`") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    std::vector<double> t = p.list("tip");
    double tx = t.size() == 2 ? t[0] : w / 2, ty = t.size() == 2 ? t[1] : h - lw;
    Colour body = p.colour("body", {1, 0.6, 0.75, 1});
    // The bottle is measured up from its tip: with h = 200 and the tip at 194, the shoulder is at
    // 134 and the body fills from `top` (20) down to it. `top` must stay above the shoulder or the
    // body's height turns negative.
    double bw = p.num("bw", w * 0.42), top = p.num("top", h * 0.1), shoulder = ty - h * 0.3;
    c.roundRect(tx - bw / 2, top, bw, shoulder - top, bw * 0.25);
    shape(c, body, lw);
    c.roundRect(tx - bw * 0.35, top + (shoulder - top) * 0.25, bw * 0.7, (shoulder - top) * 0.45, 12);
    shape(c, {1, 1, 1, 1}, lw * 0.7);
    c.ellipse(tx, top + (shoulder - top) * 0.47, bw * 0.12, bw * 0.15);  // a drop on the label
    shape(c, {0.4, 0.7, 1, 1}, lw * 0.6);
    // The cone begins 2 units inside the body to close the seam, and narrows from 0.6 bw to 16
    // units at the tip.
    c.polygon({{tx - bw * 0.3, shoulder - 2}, {tx + bw * 0.3, shoulder - 2}, {tx + 8, ty}, {tx - 8, ty}});
    shape(c, {0.95, 0.95, 1, 1}, lw);
}

ASSETGEN_PART(holder, "fill: an ear holder: a handle with a soft round pad at its left end") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour fill = p.colour("fill", {0.55, 0.7, 0.95, 1});
    c.roundRect(h * 0.4, h * 0.32, w - h * 0.4 - lw, h * 0.36, h * 0.18);
    shape(c, {0.8, 0.82, 0.9, 1}, lw);
    c.roundRect(w * 0.55, h * 0.25, w * 0.42, h * 0.5, h * 0.25);
    shape(c, fill, lw);
    // The pad is sized by the height alone, so it stays round in a box of any width, and it covers
    // the handle's left end, which starts at 0.4 h.
    c.ellipse(h * 0.48, h / 2, h * 0.44, h * 0.44);
    shape(c, {1, 0.85, 0.6, 1}, lw);
}

ASSETGEN_PART(microbe, "fill frame=1|2|3 dead=0|1: a germ with a face, its spikes in one of three wiggles") {
    double w = p.w, h = p.h, lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.6, 0.3, 0.8, 1});
    bool dead = p.num("dead", 0) != 0;
    int frame = int(p.num("frame", 1));
    double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.3;
    // The colour has to change before anything is drawn, because spikes, outlines and body all
    // take it from `fill`.
    if (dead) fill = shade(fill, 0.55);
    for (int i = 0; i < 8; ++i) {
        // Each frame turns the whole ring of spikes by a further 0.12 radians, about 7 degrees.
        // With their knobs they reach 1.52 r, or 0.456 of the shorter side, which still fits the
        // box.
        double a = i * M_PI / 4 + frame * 0.12;
        double x = cx + std::cos(a) * r * 1.35, y = cy + std::sin(a) * r * 1.35;
        c.polyline({{cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9}, {x, y}});
        strokeOnly(c, Style::outline(fill), lw * 1.2);
        c.ellipse(x, y, r * 0.17, r * 0.17);
        shape(c, fill, lw * 0.8);
    }
    // The body is squashed and stretched by the same factor: frame 1 is 0.95 r wide and about 1.05
    // r high, frame 2 round, frame 3 the reverse of 1. Neither radius falls below 0.9 r, where the
    // spikes begin, so their roots stay covered.
    double k = 1 + (frame - 2) * 0.05;
    c.ellipse(cx, cy, r * k, r / k);
    shape(c, fill, lw);
    Colour ink{0.15, 0.1, 0.15, 1};
    for (int s : {-1, 1}) {
        // `s` picks the side, -1 for the left eye and 1 for the right, and also pushes each pupil
        // slightly outwards.
        double ex = cx + s * r * 0.38, ey = cy - r * 0.2;
        if (dead) {
            // `d` flips the slope, so the two strokes cross to make an X.
            for (int d : {-1, 1}) {
                c.polyline({{ex - r * 0.15, ey - d * r * 0.15}, {ex + r * 0.15, ey + d * r * 0.15}});
                strokeOnly(c, ink, lw);
            }
        } else {
            c.ellipse(ex, ey, r * 0.2, r * 0.24);
            c.fillStroke({1, 1, 1, 1}, ink, lw * 0.6);
            c.ellipse(ex + s * r * 0.05, ey + r * 0.04, r * 0.09, r * 0.11);
            c.fillStroke(ink, {}, 0);
        }
    }
    // An open path would be joined to the arc by a stray line, so it is cleared first. With y
    // pointing down, the angles from 0.15 to 0.85 pi trace the lower part of a circle, a smile;
    // 1.15 to 1.85 pi trace the upper part, a frown.
    cairo_new_path(c.cr());
    if (dead)
        cairo_arc(c.cr(), cx, cy + r * 0.55, r * 0.25, M_PI * 1.15, M_PI * 1.85);
    else
        cairo_arc(c.cr(), cx, cy + r * 0.2, r * 0.3, M_PI * 0.15, M_PI * 0.85);
    strokeOnly(c, ink, lw);
}

// The ear inside: flesh walls with the passages the ball may roll along cut
// into them (the very boxes the screen tests), lighter and rimmed.
ASSETGEN_PART(maze, "lanes=x,y,w,h,... wall lane: the inside of the ear with its passages") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour wall = p.colour("wall", {0.93, 0.55, 0.6, 1});
    Colour lane = p.colour("lane", {1, 0.88, 0.85, 1});
    c.roundRect(lw / 2, lw / 2, w - lw, h - lw, 40);
    c.fillVertical(shade(wall, 0.1), shade(wall, -0.1), 0, h);
    c.stroke(Style::outline(wall), lw);
    cairo_new_path(c.cr());
    for (int i = 0; i < 30; ++i) {  // soft bumps on the walls
        // Multiples of fixed steps, wrapped to the box, spread the bumps the same way on each run.
        // In a box of 400 by 300, i = 3 gives (119, 291). They are drawn before the lanes, which
        // then cover the ones in their way.
        double x = std::fmod(i * 173.0, w), y = std::fmod(i * 97.0, h);
        c.ellipse(x, y, 16, 12);
        c.fillStroke(withAlpha(shade(wall, -0.15), 0.35), {}, 0);
    }
    std::vector<double> v = p.list("lanes");
    double pad = p.num("pad", 6);
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            // The drawn passage is `pad` wider on each side than the box in `lanes`. A lane of
            // 100,50,200,40 with pad 6 is painted as 94,44,212,52, and its rim with lw 6 as
            // 88,38,224,64. Four numbers make a lane, and a shorter remainder at the end is
            // skipped.
            c.roundRect(v[i] - pad, v[i + 1] - pad, v[i + 2] + 2 * pad, v[i + 3] + 2 * pad, 28);
            // All rims are painted in the first pass and all floors in the second. In a single
            // pass, the rim of a later lane would cut across an earlier one where they meet; this
            // way crossings stay open.
            if (pass == 0)
                c.fillStroke(Style::outline(wall), {}, 0);
            else
                c.fillStroke(lane, {}, 0);
            if (pass == 0) {
                c.roundRect(v[i] - pad - lw, v[i + 1] - pad - lw, v[i + 2] + 2 * (pad + lw), v[i + 3] + 2 * (pad + lw), 32);
                c.fillStroke(Style::outline(wall), {}, 0);
            }
        }
}

// A broken wire: its path through the markers' places, with a socket at each
// and gaps between, or whole once joined.
ASSETGEN_PART(wirepath, "pts=x,y;... col whole=0|1: a wire along the markers' places") {
    double lw = p.num("lw", 10);
    std::vector<Point> pts = p.points("pts");
    Colour col = p.colour("col", {0.9, 0.25, 0.25, 1});
    bool whole = p.num("whole", 0) != 0;
    cairo_t* cr = c.cr();
    // Comparing i + 1 with the size keeps an empty list from wrapping below zero, and a single
    // point gives a socket with no wire.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Point a = pts[i], b = pts[i + 1];
        c.polyline({a, b});
        c.stroke(shade(col, -0.5), lw + 5);
        strokeOnly(c, whole ? col : withAlpha(col, 0.9), lw);
        if (!whole) {  // the break in the middle, sparking
            Point m{(a.x + b.x) / 2, (a.y + b.y) / 2};
            // Neighbouring points must differ, since their distance is the divisor. The break
            // reaches 22 units each way from the middle: between (0, 0) and (100, 0) it runs from
            // 28 to 72. Markers under 44 apart would have the cut run past them.
            double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            double ux = dx / len * 22, uy = dy / len * 22;
            c.polyline({{m.x - ux, m.y - uy}, {m.x + ux, m.y + uy}});
            cairo_save(cr);
            // CLEAR wipes the pixels to transparent, along with anything painted there earlier.
            // The cut is lw + 8 wide, more than the wire's dark edge at lw + 5, so no slivers
            // stay. The restore must come before the spark, or the spark would erase instead of
            // paint.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_set_line_width(cr, lw + 8);
            cairo_stroke(cr);
            cairo_restore(cr);
            spark(c, m.x, m.y, 13, {1, 0.85, 0.2, 1});
        }
    }
    // The sockets wait until every wire is drawn and cut, so they sit on top of the wire ends and
    // no cut can bite into them.
    for (Point q : pts) {
        c.ellipse(q.x, q.y, 14, 14);
        c.fillStroke({1, 1, 1, 1}, shade(col, -0.4), 5);
        c.ellipse(q.x, q.y, 6, 6);
        c.fillStroke(col, {}, 0);
    }
}

}  // namespace assetgen::art
