// Food and the things drinks are made with: fruit and herbs, bowls, juice in
// its glass, jugs, the blender, the baby bottle and the powder tin, bottles,
// pots and spoons.
#include <cmath>
#include <string>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/parts/Kit.h"

namespace assetgen::art {
namespace {

using kit::dot;
using kit::shape;

// The tumbler, the baby bottle and the default rim ring use this alpha as it is. The jug, the
// pitcher and the syrup bottle take theirs from a "glass" parameter that defaults to the same
// 0.35, so a new alpha here would not reach them, though a new colour would.
const Colour kGlass{0.85, 0.94, 1, 0.35};
const Colour kGlassLine{0.35, 0.55, 0.7, 1};
const Colour kLeafGreen{0.35, 0.72, 0.3, 1};

void leafAt(Canvas& c, double x, double y, double len, double turn, double lw) {
    c.save();
    // The move comes before the turn, so the leaf pivots on its stalk at (x, y); the other way
    // round, it would swing about the caller's origin. The leaf is built along the x axis, and
    // with y pointing down a negative turn lifts its tip. The save and restore keep the transform
    // from leaking into the caller's later shapes.
    cairo_translate(c.cr(), x, y);
    cairo_rotate(c.cr(), turn);
    c.blob({{0, 0}, {len * 0.5, -len * 0.28}, {len, 0}, {len * 0.5, len * 0.28}});
    shape(c, kLeafGreen, lw);
    c.restore();
}

// A slice of citrus: rind, pith, segments.
void slice(Canvas& c, double cx, double cy, double r, Colour rind, Colour flesh, double lw) {
    c.ellipse(cx, cy, r, r);
    shape(c, rind, lw);
    c.ellipse(cx, cy, r * 0.82, r * 0.82);
    c.fill({1, 0.98, 0.9, 1});
    cairo_new_path(c.cr());
    for (int i = 0; i < 8; ++i) {
        // A segment is 45 degrees less 0.06 radians at both ends. The first runs from 0.06 to
        // about 0.725 and the next starts at about 0.845, which leaves thin spokes of pith between
        // them. The ring of pith outside them is the space between 0.72r and 0.82r.
        double a0 = i * M_PI / 4 + 0.06, a1 = a0 + M_PI / 4 - 0.12;
        cairo_new_path(c.cr());
        // Starting at the centre makes the arc add a line out to its first point, and closing the
        // path adds the line back, so the result is a wedge.
        cairo_move_to(c.cr(), cx, cy);
        cairo_arc(c.cr(), cx, cy, r * 0.72, a0, a1);
        cairo_close_path(c.cr());
        c.fill(flesh);
    }
    cairo_new_path(c.cr());
}

// One fruit or herb drawn to fill the box (w, h).
void drawFruit(Canvas& c, const std::string& kind, double w, double h, double lw) {
    // Drawing starts at the current origin, so a caller that wants the fruit elsewhere translates
    // first. The radius is half the shorter side less the line width, which must stay positive. A
    // kind that matches none of the branches draws nothing at all.
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - lw;
    if (kind == "apple") {
        c.blob({{cx, cy - r * 0.6}, {cx + r * 0.9, cy - r * 0.75}, {cx + r, cy + r * 0.2}, {cx + r * 0.45, cy + r * 0.95},
                {cx, cy + r * 0.8}, {cx - r * 0.45, cy + r * 0.95}, {cx - r, cy + r * 0.2}, {cx - r * 0.9, cy - r * 0.75}});
        shape(c, {0.9, 0.2, 0.2, 1}, lw);
        c.polyline({{cx, cy - r * 0.55}, {cx + r * 0.1, cy - r * 1.0}});
        c.stroke({0.45, 0.3, 0.15, 1}, lw * 1.2);
        cairo_new_path(c.cr());
        leafAt(c, cx + r * 0.1, cy - r * 0.85, r * 0.6, -0.5, lw * 0.6);
        dot(c, cx - r * 0.45, cy - r * 0.2, r * 0.18, {1, 0.75, 0.75, 0.9});
    } else if (kind == "banana") {
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, lw, h * 0.3);
        // This curve is the lower, outer edge from left to right, and the next one comes back
        // along the inner edge to close the shape. At their middles they pass 0.775h and about
        // 0.51h, so the banana is about a quarter of the box thick there.
        cairo_curve_to(cr, w * 0.25, h * 0.95, w * 0.75, h * 0.95, w - lw, h * 0.2);
        cairo_curve_to(cr, w * 0.7, h * 0.6, w * 0.3, h * 0.6, lw, h * 0.3);
        cairo_close_path(cr);
        shape(c, {1, 0.86, 0.25, 1}, lw);
        dot(c, w - lw * 1.5, h * 0.22, lw * 1.2, {0.45, 0.3, 0.15, 1});
    } else if (kind == "strawberry") {
        c.blob({{cx, cy + r}, {cx - r * 0.85, cy - r * 0.1}, {cx - r * 0.6, cy - r * 0.6}, {cx, cy - r * 0.5},
                {cx + r * 0.6, cy - r * 0.6}, {cx + r * 0.85, cy - r * 0.1}});
        shape(c, {0.92, 0.15, 0.25, 1}, lw);
        // The seeds lie on a flat ellipse, 1.3 radians apart. The minimum radius of 0.8 keeps them
        // visible in small pictures: at r = 8 the scaled size would be only 0.56. The minimum
        // stops mattering at about r = 11.4.
        for (int i = 0; i < 5; ++i) dot(c, cx + r * 0.45 * std::cos(i * 1.3), cy + r * 0.25 * std::sin(i * 1.3) + r * 0.1,
                                        std::max(0.8, r * 0.07), {1, 0.9, 0.5, 1});
        // The green cap is drawn last so that it covers the dip in the top of the berry.
        c.polygon({{cx - r * 0.6, cy - r * 0.55}, {cx, cy - r * 0.95}, {cx + r * 0.6, cy - r * 0.55}, {cx, cy - r * 0.35}});
        shape(c, kLeafGreen, lw * 0.6);
    } else if (kind == "blueberry") {
        c.ellipse(cx, cy, r, r);
        shape(c, {0.3, 0.35, 0.75, 1}, lw);
        dot(c, cx - r * 0.35, cy - r * 0.35, r * 0.22, {0.7, 0.75, 1, 0.9});
        c.ellipse(cx + r * 0.2, cy - r * 0.45, r * 0.28, r * 0.2);
        c.fill({0.18, 0.2, 0.45, 1});
        cairo_new_path(c.cr());
    } else if (kind == "orange") {
        c.ellipse(cx, cy, r, r);
        shape(c, {1, 0.6, 0.12, 1}, lw);
        dot(c, cx - r * 0.35, cy - r * 0.35, r * 0.2, {1, 0.85, 0.55, 1});
        leafAt(c, cx, cy - r * 0.9, r * 0.55, -0.4, lw * 0.6);
    } else if (kind == "lemon") {
        // The two tips follow the width of the box while the height follows r, so a wide box gives
        // a long lemon. At 120 by 80 with lw = 4 the tips are at x = 4 and 116 and r is 36.
        c.blob({{lw, cy}, {cx * 0.5, cy - r * 0.85}, {cx, cy - r}, {w - cx * 0.5, cy - r * 0.85}, {w - lw, cy},
                {w - cx * 0.5, cy + r * 0.85}, {cx, cy + r}, {cx * 0.5, cy + r * 0.85}});
        shape(c, {1, 0.9, 0.2, 1}, lw);
        dot(c, cx - r * 0.4, cy - r * 0.3, r * 0.2, {1, 0.97, 0.7, 1});
    } else if (kind == "lemonslice") {
        slice(c, cx, cy, r, {1, 0.88, 0.2, 1}, {1, 0.93, 0.45, 1}, lw);
    } else if (kind == "orangeslice") {
        slice(c, cx, cy, r, {1, 0.58, 0.1, 1}, {1, 0.7, 0.3, 1}, lw);
    } else if (kind == "onion") {
        c.blob({{cx, lw}, {cx + r * 0.3, cy - r * 0.55}, {cx + r, cy + r * 0.2}, {cx + r * 0.5, cy + r * 0.95},
                {cx - r * 0.5, cy + r * 0.95}, {cx - r, cy + r * 0.2}, {cx - r * 0.3, cy - r * 0.55}});
        shape(c, {0.8, 0.5, 0.72, 1}, lw);
        for (double k : {-0.45, 0.0, 0.45}) {
            // The lines bow out with the bulb: k scales their distance from the middle, so the one
            // with k = 0 runs straight down.
            c.polyline({{cx + k * r * 0.3, cy - r * 0.55}, {cx + k * r, cy + r * 0.2}, {cx + k * r * 0.6, cy + r * 0.9}});
            c.stroke({0.6, 0.32, 0.52, 1}, lw * 0.5);
        }
        cairo_new_path(c.cr());
        for (int i = -2; i <= 2; ++i) {
            // Five roots start 0.08r apart under the bulb and spread to 0.14r apart at the bottom
            // of the box.
            c.polyline({{cx + i * r * 0.08, cy + r * 0.95}, {cx + i * r * 0.14, h - lw * 0.5}});
            c.stroke({0.85, 0.8, 0.65, 1}, lw * 0.5);
        }
        cairo_new_path(c.cr());
    } else if (kind == "ginger") {  // a knobbly root
        c.blob({{w * 0.08, h * 0.55}, {w * 0.2, h * 0.3}, {w * 0.35, h * 0.38}, {w * 0.45, h * 0.12}, {w * 0.6, h * 0.32},
                {w * 0.8, h * 0.2}, {w * 0.94, h * 0.45}, {w * 0.8, h * 0.8}, {w * 0.5, h * 0.88}, {w * 0.2, h * 0.82}});
        shape(c, {0.85, 0.66, 0.38, 1}, lw);
        for (double x : {0.3, 0.55, 0.75}) {
            c.polyline({{w * x, h * 0.5}, {w * (x + 0.05), h * 0.7}});
            c.stroke({0.6, 0.42, 0.22, 1}, lw * 0.6);
        }
        cairo_new_path(c.cr());
    } else if (kind == "leaf") {  // a sprig of big green leaves
        // The sprig's middle is where it is picked up.
        c.polyline({{w * 0.1, h * 0.9}, {w * 0.5, h * 0.5}, {w * 0.85, h * 0.3}});
        c.stroke({0.3, 0.5, 0.2, 1}, lw);
        cairo_new_path(c.cr());
        // Leaf length follows the shorter side, while the places along the stem are fractions of
        // the box. The turns are all negative, so the leaves point upwards to different degrees;
        // -1.7 radians is just past vertical, leaning left.
        double len = std::min(w, h) * 0.42;
        leafAt(c, w * 0.3, h * 0.74, len, -1.7, lw);
        leafAt(c, w * 0.42, h * 0.66, len, -0.2, lw);
        leafAt(c, w * 0.46, h * 0.56, len, -1.2, lw);
        leafAt(c, w * 0.7, h * 0.44, len * 0.9, -0.3, lw);
        leafAt(c, w * 0.84, h * 0.32, len * 0.7, -1.1, lw);
    } else if (kind == "gingerbits" || kind == "onionbits" || kind == "leafbits") {  // chopped pieces
        // The three chopped kinds share one set of pieces and differ only in colour. A further
        // chopped kind has to be added both to the condition above and to this choice, or it would
        // fall through to the leaf green.
        Colour fill = kind == "gingerbits" ? Colour{0.85, 0.66, 0.38, 1}
                      : kind == "onionbits" ? Colour{0.82, 0.55, 0.75, 1}
                                            : kLeafGreen;
        // A row holds the centre as fractions of the box, then the size as a fraction of its
        // shorter side. In a 100 by 100 box the second row gives a piece centred at (45, 40) with
        // s = 26.4. Later rows are painted over earlier ones where they overlap.
        const double at[5][3] = {{0.2, 0.6, 0.2}, {0.45, 0.4, 0.22}, {0.7, 0.62, 0.2}, {0.35, 0.78, 0.16}, {0.8, 0.35, 0.15}};
        for (const auto& a : at) {
            double x = w * a[0], y = h * a[1], s = std::min(w, h) * a[2] * 1.2;
            c.polygon({{x - s, y - s * 0.6}, {x + s * 0.8, y - s * 0.8}, {x + s, y + s * 0.5}, {x - s * 0.6, y + s * 0.8}});
            shape(c, fill, std::max(1.5, lw * 0.6));
        }
    }
}

}  // namespace

// --- Fruit and bowls -------------------------------------------------------------------------

ASSETGEN_PART(fruit, "kind=apple|banana|strawberry|blueberry|orange|lemon|lemonslice|orangeslice|onion|ginger|leaf|"
                     "gingerbits|onionbits|leafbits: one fruit or herb filling the box") {
    // The liquid part below draws its floating fruit through the same function, so a kind added
    // there becomes available to both parts.
    drawFruit(c, p.str("kind", "apple"), p.w, p.h, p.num("lw", Style::line(p.w, p.h)));
}

ASSETGEN_PART(fruitbowl, "fill top: a round bowl in the lower part of the box, from top (0..1) down; clear above, "
                         "so fruit in it shows over its rim") {
    // The top parameter is a fraction and is turned into box units here, so the rest of the
    // function can use it as a plain y position.
    double w = p.w, h = p.h, lw = p.num("lw", 3), top = h * p.num("top", 0.45);
    Colour fill = p.colour("fill", {0.95, 0.7, 0.5, 1});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, lw, top);
    // Both control points lie on the bottom edge, but the curve gets only three quarters of the
    // way to them. With h = 100 and top = 45 the bowl ends at 86.25.
    cairo_curve_to(cr, lw, h, w - lw, h, w - lw, top);
    cairo_close_path(cr);
    shape(c, fill, lw);
    // The rim is centred on the bowl's flat upper edge and drawn after it to hide that edge. It
    // reaches 0.06h above top, so the parameter marks the middle of the rim and not its highest
    // point.
    c.roundRect(lw * 0.5, top - h * 0.06, w - lw, h * 0.12, h * 0.06);
    shape(c, shade(fill, 0.3), lw);
    c.polyline({{w * 0.2, top + (h - top) * 0.45}, {w * 0.8, top + (h - top) * 0.45}});
    c.stroke(withAlpha(shade(fill, 0.6), 0.9), lw);
    cairo_new_path(cr);
}

// --- Juice and glasses ----------------------------------------------------------------------

ASSETGEN_PART(liquid, "fill fruit=KIND: a body of drink filling the box, its surface at the top, the fruit it is "
                      "made of floating in it") {
    double w = p.w, h = p.h, lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {1, 0.6, 0.2, 1});
    // This is the middle line of the surface, limited by both sides so that a tall narrow drink
    // does not get a deep ellipse. At 100 by 200 it is 12, and the ellipse of half height 9.6
    // spans 2.4 to 21.6.
    double top = std::min(h * 0.12, w * 0.12);
    c.roundRect(lw / 2, top, w - lw, h - top - lw / 2, w * 0.08);
    c.fillStroke(fill, shade(fill, -0.3), lw);
    // The surface goes on after the body because it has to cover the body's straight upper edge.
    c.ellipse(w / 2, top, w / 2 - lw / 2, top * 0.8);
    c.fillStroke(shade(fill, 0.3), shade(fill, -0.3), lw);
    // The seed should not be negative, since converting a double of -1 or less to unsigned is
    // undefined.
    kit::Scatter scatter{unsigned(p.num("seed", 5))};
    for (int i = 0; i < 6; ++i) {
        // x takes its number before y, an order that comma-separated declarations guarantee. An
        // extra draw in this loop would shift the bubbles that follow. Two draws of 0.5 put a
        // bubble at 0.5w and 0.65h.
        double x = w * (0.15 + 0.7 * scatter.next()), y = h * (0.4 + 0.5 * scatter.next());
        c.ellipse(x, y, w * 0.035, w * 0.035);
        c.fillStroke(withAlpha(shade(fill, 0.6), 0.8), {}, 0);
    }
    std::string kind = p.str("fruit", "");
    if (!kind.empty()) {
        double s = std::min(w, h) * 0.5;
        c.save();
        // The fruit is drawn from the origin in a square of side s, so this shift centres it at
        // half the width and 42% of the height. At 100 by 200, s is 50 and the corner goes to (25,
        // 59).
        cairo_translate(c.cr(), w / 2 - s / 2, h * 0.42 - s / 2);
        // The line narrows with the fruit but stops at 2, which takes over when s is below 44.
        drawFruit(c, kind, s, s, std::max(2.0, s / 22));
        c.restore();
    }
}

ASSETGEN_PART(tumbler, "rim base: the clear front of a drinking glass, a little wider at the top") {
    double w = p.w, h = p.h, lw = p.num("lw", 4), taper = w * p.num("taper", 0.06);
    // The bottom corners move in by taper on both sides. At w = 100 with the defaults the glass
    // runs from 4 to 96 at the top and from 10 to 90 at the bottom. A taper near half the width
    // would make the sides meet.
    c.polygon({{lw, lw}, {w - lw, lw}, {w - lw - taper, h - lw}, {lw + taper, h - lw}});
    c.fillStroke(kGlass, kGlassLine, lw);
    c.roundRect(lw + taper * 0.6, h - h * 0.07, w - 2 * lw - taper * 1.2, h * 0.07 - lw, 4);
    c.fillStroke({0.8, 0.92, 1, 0.8}, kGlassLine, lw * 0.7);
    c.polyline({{w * 0.18, h * 0.12}, {w * 0.22, h * 0.75}});
    c.stroke({1, 1, 1, 0.75}, w * 0.05);
    c.polyline({{w * 0.3, h * 0.12}, {w * 0.32, h * 0.3}});
    c.stroke({1, 1, 1, 0.6}, w * 0.03);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(rimring, "fill solid=0|1: the round rim of a glass or jug seen a little from above") {
    double lw = p.num("lw", 3.5);
    Colour fill = p.colour("fill", kGlass);
    c.ellipse(p.w / 2, p.h / 2, p.w / 2 - lw, p.h / 2 - lw);
    c.fillStroke(fill, kGlassLine, lw);
    // The patch is raised by 8% of the height above the ring's centre, and it is drawn only when
    // solid is not zero.
    if (p.num("solid", 0) != 0) {
        c.ellipse(p.w / 2, p.h / 2 - p.h * 0.08, p.w * 0.3, p.h * 0.18);
        c.fillStroke(shade(fill, 0.4), {}, 0);
    }
}

ASSETGEN_PART(straw, "fill stripe: a striped drinking straw, bent at the top") {
    double w = p.w, h = p.h, lw = p.num("lw", 2);
    Colour fill = p.colour("fill", {1, 1, 1, 1}), stripe = p.colour("stripe", {0.95, 0.3, 0.45, 1});
    c.roundRect(lw, h * 0.12, w - 2 * lw, h * 0.88 - lw, w / 2);
    shape(c, fill, lw);
    // Stripes are 0.7w high and start 1.6w apart, and the limit keeps the last one inside the
    // straw. A 10 by 100 straw gets them at 16, 32, 48, 64 and 80. The width must be above zero,
    // because it is also the loop's step.
    for (double y = h * 0.16; y < h - w; y += w * 1.6) {
        c.roundRect(lw * 1.5, y, w - 3 * lw, w * 0.7, 2);
        c.fill(stripe);
        cairo_new_path(c.cr());
    }
    // The top piece reaches down past 0.14h while the straw's body begins at 0.12h, so drawing it
    // last hides the start of the body.
    c.roundRect(lw, lw, w - 2 * lw, h * 0.14, w / 2);
    shape(c, stripe, lw);
}

ASSETGEN_PART(pour, "fill frame=0|1|2: a falling stream of liquid down the box, wavy, with drops") {
    double w = p.w, h = p.h;
    int frame = int(p.num("frame", 0));
    Colour fill = p.colour("fill", {0.5, 0.8, 1, 1});
    double half = w * 0.3;
    std::vector<Point> left, right;
    for (int i = 0; i <= 12; ++i) {
        // One wave is added to both edges, so the stream sways without changing its thickness. A
        // frame shifts it by 2.1 radians, close to a third of a full turn, so after frames 0, 1
        // and 2 the motion runs back into frame 0 almost without a jump.
        double y = h * i / 12, wave = std::sin(i * 1.1 + frame * 2.1) * w * 0.06;
        // The stream narrows to 75% on its way down. At w = 100, leaving the wave aside, it spans
        // 20 to 80 at the top and 27.5 to 72.5 at the bottom.
        double k = 1 - 0.25 * i / 12;
        left.push_back({w / 2 - half * k + wave, y});
        right.push_back({w / 2 + half * k + wave, y});
    }
    std::vector<Point> outline = left;
    // The right edge is added from the bottom up, so the outline goes down one side and back up
    // the other. In its stored order the polygon would cross itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    c.polygon(outline);
    c.fillStroke(fill, shade(fill, -0.3), std::max(1.5, w / 16));
    c.polyline({{w / 2 - half * 0.3, h * 0.05}, {w / 2 - half * 0.25, h * 0.9}});
    c.stroke(withAlpha(shade(fill, 0.6), 0.8), w * 0.08);
    cairo_new_path(c.cr());
    // Both drops step through the heights 0.3, 0.65 and 1.0 of the box as the frame rises, one
    // step apart, then start again at the top. In frame 0 they are at 0.3 and 0.65.
    for (int i = 0; i < 2; ++i) dot(c, w * (0.2 + 0.6 * i), h * (0.3 + 0.35 * ((i + frame) % 3)), w * 0.1, fill);
}

// --- Jugs, the blender and the water pitcher ----------------------------------------------

ASSETGEN_PART(jug, "handle=0|1 front=0|1: a clear blender jug with a handle at the right; front draws only its "
                   "glassy front and marks") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    bool front = p.num("front", 0) != 0;
    // The body's right edge leaves 18% of the width for a handle. Without one it is exactly w -
    // lw, which is what makes the test further down skip the handle.
    double body = p.num("handle", 1) != 0 ? w * 0.82 : w - lw;
    // The front is only marks and a shine on a clear ground, so it can be laid over whatever is
    // shown in the jug. The walls and handle come from the other call, and both need the same box
    // and handle value to line up.
    if (front) {
        for (int i = 1; i <= 3; ++i) {
            double y = h * (0.25 + 0.18 * i);
            c.polyline({{body * 0.12, y}, {body * 0.26, y}});
            c.stroke(kGlassLine, lw * 0.7);
        }
        c.polyline({{body * 0.8, h * 0.12}, {body * 0.76, h * 0.85}});
        c.stroke({1, 1, 1, 0.8}, body * 0.05);
        cairo_new_path(c.cr());
        return;
    }
    // The handle also disappears when lw is 18% of the width or more, since no room is left for
    // it. At w = 100 and lw = 4 the test is 82 < 96.
    if (body < w - lw) {
        // The loop starts 2 * lw inside the body, so the glass drawn later overlaps its inner
        // side. Its right side is at w - 2 * lw, and with the stroke of 3.5 * lw it ends a quarter
        // of lw inside the box.
        c.roundRect(body - lw * 2, h * 0.22, w - body, h * 0.5, w * 0.06);
        c.stroke({0.4, 0.5, 0.6, 1}, lw * 3.5);
        c.stroke({0.75, 0.82, 0.9, 1}, lw * 2);
        cairo_new_path(c.cr());
    }
    c.polygon({{lw, lw}, {body, lw}, {body - body * 0.08, h - lw}, {body * 0.08, h - lw}});
    c.fillStroke(withAlpha(kGlass, p.num("glass", 0.35)), kGlassLine, lw);
}

ASSETGEN_PART(blenderbase, "fill: the motor base of a blender") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.55, 0.62, 0.78, 1});
    // The collar is drawn first and runs down behind the housing, which begins at 0.1h, so the two
    // join without a gap.
    c.roundRect(w * 0.3, lw, w * 0.4, h * 0.12, 8);
    shape(c, shade(fill, -0.25), lw);
    c.polygon({{w * 0.14, h * 0.1}, {w * 0.86, h * 0.1}, {w * 0.96, h - lw}, {w * 0.04, h - lw}});
    shape(c, fill, lw);
    c.roundRect(w * 0.25, h * 0.4, w * 0.5, h * 0.36, 12);
    shape(c, shade(fill, 0.45), lw * 0.8);
}

ASSETGEN_PART(blades, "frame=0|1|2: the blender's blades, turning through the frames") {
    double w = p.w, h = p.h, lw = p.num("lw", 2.5);
    int frame = int(p.num("frame", 0));
    Colour steel{0.8, 0.84, 0.9, 1};
    c.roundRect(w * 0.44, h * 0.3, w * 0.12, h * 0.7 - lw, 3);
    shape(c, {0.5, 0.52, 0.58, 1}, lw);
    for (int i = 0; i < 2; ++i) {
        // The cosine shortens the blades as they turn, which shows a flat spin from the side. They
        // reach 0.42w in frame 0 and 0.21w in frame 1; in frame 2 the cosine is negative and the
        // two change sides.
        double a = (frame * 60 + i * 180) * M_PI / 180, len = w * 0.42 * std::cos(a);
        // One blade is bent up and the other down, and the bend stays with the blade as it changes
        // sides.
        double tilt = h * 0.2 * (i == 0 ? -1 : 1);
        c.polygon({{w / 2, h * 0.4}, {w / 2 + len, h * 0.4 + tilt - h * 0.12}, {w / 2 + len, h * 0.4 + tilt + h * 0.12}});
        shape(c, steel, lw);
    }
    // The hub is painted last to cover the point where the blades meet.
    dot(c, w / 2, h * 0.4, h * 0.12, {0.4, 0.42, 0.5, 1});
}

ASSETGEN_PART(knob, "fill: a round switch with a pointer"){
    // The line width grows with the knob unless it is given. A 50 by 50 knob has r = 25 and lw =
    // 3, so the disc starts at y = 3 and the pointer stops at 7.5. The pointer's end is measured
    // from the top of the box, which suits a square one.
    double r = std::min(p.w, p.h) / 2, lw = p.num("lw", r * 0.12);
    Colour fill = p.colour("fill", {0.9, 0.3, 0.3, 1});
    c.ellipse(p.w / 2, p.h / 2, r - lw, r - lw);
    shape(c, fill, lw);
    c.polyline({{p.w / 2, p.h / 2}, {p.w / 2, lw * 2.5}});
    c.stroke({1, 1, 1, 1}, r * 0.25);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(lid, "fill: a lid with a little knob on top, seen from the side") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour fill = p.colour("fill", {0.45, 0.55, 0.7, 1});
    // The small knob goes down to 0.4h and a little more, behind the lid's plate that starts at
    // 0.35h, so it has to be drawn before the plate.
    c.roundRect(w * 0.4, lw, w * 0.2, h * 0.4, h * 0.12);
    shape(c, fill, lw);
    c.roundRect(lw, h * 0.35, w - 2 * lw, h * 0.6, h * 0.25);
    shape(c, fill, lw);
}

ASSETGEN_PART(pitcher, "part=back|front glass: a water pitcher, its spout up at the left and its handle at the right") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    std::string part = p.str("part", "back");
    // Only the exact name "front" gives the shine and the pale patch; other values draw the handle
    // and the glass.
    if (part == "front") {
        c.polyline({{w * 0.25, h * 0.2}, {w * 0.22, h * 0.8}});
        c.stroke({1, 1, 1, 0.75}, w * 0.07);
        cairo_new_path(c.cr());
        c.roundRect(w * 0.35, h * 0.5, w * 0.3, h * 0.2, 6);
        c.fillStroke({1, 1, 1, 0.5}, kGlassLine, lw * 0.5);
        return;
    }
    double body = w * 0.78;
    // The handle begins 3 * lw inside the body and goes under the glass. Its right side is at w -
    // 2 * lw, and half of the wide stroke reaches w - 0.5 * lw, still within the box.
    c.roundRect(body - lw * 3, h * 0.25, w - body + lw, h * 0.45, w * 0.1);
    c.stroke({0.35, 0.55, 0.7, 1}, lw * 3);
    c.stroke({0.8, 0.9, 1, 1}, lw * 1.7);
    cairo_new_path(c.cr());
    // The first corner, further left than the one at (0.06w, 0.2h), forms the spout. Moving either
    // of them changes how far it juts out.
    c.polygon({{lw, lw}, {w * 0.3, h * 0.08}, {body, h * 0.06}, {body - w * 0.03, h - lw}, {w * 0.1, h - lw},
               {w * 0.06, h * 0.2}});
    c.fillStroke(withAlpha(kGlass, p.num("glass", 0.35)), kGlassLine, lw);
}

// --- Bottles, tins and spoons ---------------------------------------------------------------

ASSETGEN_PART(babybottle, "part=front|cap turn fill: a baby's feeding bottle: the clear front with marks, or the teat "
                          "cap (turn moves its ring, for the screwing frames)") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    if (p.str("part", "front") == "cap") {
        Colour fill = p.colour("fill", {1, 0.6, 0.72, 1});
        // The teat is drawn down to 0.45h and the ring starts at 0.42h, so the ring, painted
        // second, covers its base.
        c.blob({{w * 0.5, lw}, {w * 0.64, h * 0.15}, {w * 0.66, h * 0.45}, {w * 0.34, h * 0.45}, {w * 0.36, h * 0.15}});
        shape(c, {1, 0.85, 0.7, 1}, lw);
        c.roundRect(w * 0.08, h * 0.42, w * 0.84, h * 0.55 - lw, 10);
        shape(c, fill, lw);
        double t = p.num("turn", 0);
        for (int i = 0; i < 4; ++i) {
            // One unit of turn slides the grooves by 0.08w. They are 0.2w apart, so 2.5 units move
            // them by one whole place. The last groove starts at 0.78w and the ring ends at 0.92w,
            // which keeps it on the ring up to a turn of 1.75.
            double x = w * (0.18 + 0.2 * i + 0.08 * t);
            c.polyline({{x, h * 0.5}, {x, h * 0.9}});
            c.stroke(shade(fill, -0.25), lw * 0.8);
        }
        cairo_new_path(c.cr());
        return;
    }
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, w * 0.16);
    c.fillStroke(kGlass, kGlassLine, lw);
    for (int i = 1; i <= 4; ++i) {
        // The marks fall at 0.23, 0.41, 0.59 and 0.77 of the height.
        double y = h * (0.18 * i + 0.05);
        c.polyline({{w * 0.68, y}, {w * 0.82, y}});
        c.stroke(kGlassLine, lw * 0.7);
    }
    c.polyline({{w * 0.2, h * 0.12}, {w * 0.2, h * 0.85}});
    c.stroke({1, 1, 1, 0.7}, w * 0.06);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(tin, "part=back|front fill opening: a tin of milk powder, open at the top (back: its inside; front: "
                   "the wall with its label, clear above opening)") {
    double w = p.w, h = p.h, lw = p.num("lw", 5), open = h * p.num("opening", 0.3);
    Colour fill = p.colour("fill", {0.45, 0.6, 0.9, 1});
    // The back takes the full height and does not use opening. The front leaves the space above
    // open unpainted, so something placed between the two layers looks as if it stands in the tin.
    if (p.str("part", "back") == "back") {
        c.roundRect(lw, lw * 2, w - 2 * lw, h - 3 * lw, w * 0.1);
        shape(c, shade(fill, -0.35), lw);
        c.ellipse(w / 2, lw * 2 + h * 0.06, w / 2 - lw, h * 0.06);
        shape(c, {0.95, 0.95, 0.97, 1}, lw);
        return;
    }
    c.roundRect(lw, open, w - 2 * lw, h - open - lw, w * 0.08);
    shape(c, fill, lw);
    // A label: a bottle of milk on a white band.
    double ly = open + (h - open) * 0.25, lh = (h - open) * 0.45;
    // The label is placed by the height of the front wall and not of the box, so it moves with
    // opening. At h = 200 and opening 0.3 the wall is 140 high, and the label starts at 95 and is
    // 63 high.
    c.roundRect(w * 0.12, ly, w * 0.76, lh, 12);
    shape(c, {1, 1, 1, 1}, lw * 0.7);
    c.roundRect(w * 0.42, ly + lh * 0.2, w * 0.16, lh * 0.65, 8);
    shape(c, {0.95, 0.95, 1, 1}, lw * 0.6);
    c.roundRect(w * 0.45, ly + lh * 0.08, w * 0.1, lh * 0.16, 4);
    shape(c, {1, 0.6, 0.72, 1}, lw * 0.5);
    // The rim goes from lw above the wall's top edge to 1.4 * lw below it and is drawn last to
    // cover the wall's corners.
    c.roundRect(lw * 0.5, open - lw, w - lw, lw * 2.4, lw);
    shape(c, shade(fill, 0.3), lw * 0.6);
}

ASSETGEN_PART(powderheap, "fill: a heap of white powder") {
    double w = p.w, h = p.h;
    Colour fill = p.colour("fill", {1, 0.98, 0.93, 1});
    c.blob({{w * 0.02, h * 0.98}, {w * 0.1, h * 0.2}, {w * 0.35, h * 0.05}, {w * 0.65, h * 0.04}, {w * 0.9, h * 0.18},
            {w * 0.98, h * 0.98}});
    // The outline is a thirtieth of the shorter side but at least 1.5, a floor that applies to
    // heaps under 45 units.
    c.fillStroke(fill, {0.8, 0.78, 0.7, 1}, std::max(1.5, std::min(w, h) / 30));
    for (int i = 0; i < 5; ++i) dot(c, w * (0.2 + 0.15 * i), h * (0.3 + 0.08 * (i % 2)), std::min(w, h) * 0.03, {0.9, 0.88, 0.8, 1});
}

ASSETGEN_PART(bigspoon, "bowl=left|right centre=x,y rx ry fill: a big spoon lying on its side, its bowl at one end") {
    double w = p.w, h = p.h, lw = p.num("lw", 3.5);
    bool right = p.str("bowl", "left") == "right";
    Colour fill = p.colour("fill", {0.8, 0.83, 0.9, 1});
    c.save();
    if (right) {
        // The move and the flip together turn x into w - x, so one set of shapes serves both
        // directions. The flip also applies to centre: with w = 200, centre=40,30 and the bowl at
        // the right, the bowl lands at x = 160.
        cairo_translate(c.cr(), w, 0);
        cairo_scale(c.cr(), -1, 1);
    }
    std::vector<double> bowl = p.list("centre");
    // The centre counts only if it has exactly two numbers; otherwise both coordinates fall back
    // to the default together.
    double bx = bowl.size() == 2 ? bowl[0] : w * 0.2, by = bowl.size() == 2 ? bowl[1] : h * 0.5;
    double rx = p.num("rx", w * 0.19), ry = p.num("ry", h * 0.3);
    // The handle runs along the middle of the box, where the spoon is held.
    c.polygon({{bx + rx * 0.7, by - ry * 0.25}, {w - lw, h * 0.38}, {w - lw, h * 0.62}, {bx + rx * 0.7, by + ry * 0.25}});
    shape(c, fill, lw);
    c.ellipse(bx, by, rx, ry);
    shape(c, fill, lw);
    c.ellipse(bx, by + ry * 0.08, rx * 0.75, ry * 0.62);
    shape(c, shade(fill, -0.1), lw * 0.6);
    c.restore();
}

ASSETGEN_PART(syrupbottle, "fill part=whole|back|front|fill spoon=0|1: a bottle of syrup with a cap and a label (back: the clear "
                           "back and the neck; front: the glassy front with the label's frame; fill: what fills its "
                           "inside, for the liquids in it)") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    std::string part = p.str("part", "whole");
    Colour fill = p.colour("fill", {0.75, 0.3, 0.55, 1});
    double neck = h * 0.28;
    // The contents are inset by twice lw and the glass by lw. At w = 100 and lw = 4 the liquid
    // spans 8 to 92 inside a body from 4 to 96, so both calls should be given the same lw.
    if (part == "fill") {
        double in = lw * 2;
        c.blob({{w * 0.4, h * 0.12}, {w * 0.6, h * 0.12}, {w * 0.61, neck}, {w - in, h * 0.44}, {w - in, h - in},
                {in, h - in}, {in, h * 0.44}, {w * 0.39, neck}});
        c.fillStroke(fill, shade(fill, -0.25), lw * 0.6);
        return;
    }
    Colour glass = withAlpha(kGlass, p.num("glass", 0.35));
    // The two tests are written as exclusions, so "whole" passes both and gets the bottle as well
    // as the label. The back stops after the bottle, and the front has only the label's frame and
    // the shine.
    if (part != "front") {
        c.roundRect(w * 0.36, lw, w * 0.28, h * 0.1, 6);
        shape(c, p.colour("cap", {0.95, 0.75, 0.25, 1}), lw);
        c.polygon({{w * 0.38, h * 0.09}, {w * 0.62, h * 0.09}, {w * 0.64, neck}, {w * 0.36, neck}});
        // The back is see-through glass with the glass line, while the whole bottle is painted in
        // the syrup's colour with no separate liquid. The body below repeats the same choice.
        c.fillStroke(part == "back" ? glass : fill, part == "back" ? kGlassLine : Style::outline(fill), lw);
        c.blob({{w * 0.36, neck}, {w * 0.64, neck}, {w - lw, h * 0.42}, {w - lw, h - lw}, {lw, h - lw}, {lw, h * 0.42}});
        c.fillStroke(part == "back" ? glass : fill, part == "back" ? kGlassLine : Style::outline(fill), lw);
    }
    if (part != "back") {
        double ly = h * 0.5, lh = h * 0.3;
        c.roundRect(w * 0.16, ly, w * 0.68, lh, 8);
        // On the front the label is only a faint tint, so the liquid behind it still shows. Just
        // the whole bottle gets a white label with a picture on it.
        c.fillStroke(part == "front" ? Colour{1, 1, 1, 0.25} : Colour{1, 1, 1, 1}, {0.5, 0.4, 0.4, 1}, lw * 0.6);
        if (part == "whole" && p.num("spoon", 0) != 0) {  // a spoon on the label: medicine
            c.ellipse(w * 0.38, ly + lh / 2, w * 0.1, lh * 0.22);
            shape(c, fill, lw * 0.5);
            c.polyline({{w * 0.46, ly + lh / 2}, {w * 0.72, ly + lh * 0.4}});
            c.stroke(Style::outline(fill), lw);
            cairo_new_path(c.cr());
        } else if (part == "whole") {
            c.ellipse(w / 2, ly + lh / 2, w * 0.12, lh * 0.3);
            shape(c, fill, lw * 0.5);
        }
        c.polyline({{w * 0.22, h * 0.45}, {w * 0.24, h * 0.9}});
        c.stroke({1, 1, 1, 0.6}, w * 0.06);
        cairo_new_path(c.cr());
    }
}

ASSETGEN_PART(honeyjar, "fill: a jar of golden honey with a dipper") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour fill = p.colour("fill", {1, 0.72, 0.15, 1});
    // The dipper's stick is drawn first, because its lower end at 0.25h has to disappear behind
    // the lid, which covers 0.18h to 0.3h. The jar then covers the lid's lower edge from 0.28h.
    c.polyline({{w * 0.62, h * 0.25}, {w * 0.85, lw * 2}});
    c.stroke({0.6, 0.4, 0.2, 1}, lw * 2);
    cairo_new_path(c.cr());
    c.roundRect(w * 0.12, h * 0.18, w * 0.76, h * 0.12, 6);
    shape(c, {0.95, 0.45, 0.35, 1}, lw);
    c.roundRect(lw, h * 0.28, w - 2 * lw, h * 0.72 - lw, w * 0.25);
    shape(c, fill, lw);
    c.blob({{w * 0.15, h * 0.3}, {w * 0.35, h * 0.42}, {w * 0.5, h * 0.35}, {w * 0.7, h * 0.45}, {w * 0.85, h * 0.3}});
    shape(c, shade(fill, -0.15), lw * 0.6);
    dot(c, w * 0.3, h * 0.6, w * 0.07, {1, 0.9, 0.6, 1});
}

ASSETGEN_PART(pot, "fill: a small saucepan with a spout at the upper right and a handle at the left") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.55, 0.62, 0.75, 1});
    c.roundRect(lw, h * 0.44, w * 0.22, h * 0.12, h * 0.06);
    shape(c, {0.3, 0.3, 0.35, 1}, lw);
    c.polygon({{w * 0.7, h * 0.42}, {w * 0.86, h * 0.04}, {w - lw, h * 0.06}, {w * 0.94, h * 0.5}});
    shape(c, fill, lw);
    // The body is drawn last and covers the inner ends of the handle and the spout: it starts at
    // 0.2w, where the handle still runs, and ends at 0.82w, past the spout's root at 0.7w.
    c.roundRect(w * 0.2, h * 0.4, w * 0.62, h * 0.58 - lw, w * 0.08);
    shape(c, fill, lw);
    c.polyline({{w * 0.3, h * 0.5}, {w * 0.3, h * 0.85}});
    c.stroke({1, 1, 1, 0.6}, w * 0.04);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(shakearrow, "fill: a curved double arrow that says shake") {
    double w = p.w, h = p.h, lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.95, 0.35, 0.35, 1});
    // The arc hangs from a centre near the top edge, so the radius is limited by both sides. At
    // 200 by 100 it is min(68, 62) = 62, and with a band of 16 and its outline the curve ends at y
    // = 75.
    double cx = w / 2, cy = h * 0.02, r = std::min(w * 0.34, h * 0.62), band = h * 0.16;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI / 6, M_PI * 5 / 6);
    // The arrowheads bring their own outline and are drawn after the band, so they cover its cut
    // ends.
    c.stroke(Style::outline(fill), band + lw * 2);
    c.stroke(fill, band);
    cairo_new_path(cr);
    for (int side = -1; side <= 1; side += 2) {
        // At each end the arrow points on along the curve, up and outwards.
        double a = side > 0 ? M_PI / 6 : M_PI * 5 / 6;
        Point end{cx + r * std::cos(a), cy + r * std::sin(a)};
        // This is the unit direction of the curve at its end, 30 degrees up from level at the
        // centre, and across is at right angles to it. The numbers are the sine and cosine of 30
        // degrees, so they have to change along with the arc's angles.
        Point dir{side * 0.5, -0.866};
        Point across{0.866, side * 0.5};
        // The head is 2.2 bands wide at its base, more than twice the band, so it stands out on
        // both sides.
        double len = band * 1.3, half = band * 1.1;
        c.polygon({{end.x + dir.x * len, end.y + dir.y * len}, {end.x + across.x * half, end.y + across.y * half},
                   {end.x - across.x * half, end.y - across.y * half}});
        shape(c, fill, lw);
    }
}

// --- The fridge -----------------------------------------------------------------------------

ASSETGEN_PART(fridge, "shelves=Y,Y,... fill: an open fridge without its door: the light inside and its shelves") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour fill = p.colour("fill", {0.92, 0.95, 0.98, 1});
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, 24);
    shape(c, fill, lw);
    c.roundRect(w * 0.07, h * 0.05, w * 0.86, h * 0.82, 14);
    // The gradient's ends match the inside's top and bottom, 0.05h and 0.05h + 0.82h = 0.87h.
    c.fillVertical({0.86, 0.95, 1, 1}, {0.75, 0.86, 0.95, 1}, h * 0.05, h * 0.87);
    c.stroke({0.5, 0.62, 0.75, 1}, lw * 0.7);
    cairo_new_path(c.cr());
    // Shelf positions are in box units and mark a shelf's upper edge. At h = 400 the inside runs
    // from 20 to 348, so useful values lie in between. An empty list gives a fridge without
    // shelves.
    for (double y : p.list("shelves")) {
        c.roundRect(w * 0.07, y, w * 0.86, h * 0.025, 4);
        shape(c, {0.7, 0.85, 0.95, 1}, lw * 0.5);
    }
    c.roundRect(w * 0.07, h * 0.9, w * 0.86, h * 0.06, 8);
    shape(c, shade(fill, -0.1), lw * 0.6);
}

ASSETGEN_PART(fridgedoor, "handle=x,y0,y1 fill: a fridge door with a long handle") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour fill = p.colour("fill", {0.8, 0.88, 0.95, 1});
    std::vector<double> hd = p.list("handle");
    // The handle needs three numbers, its middle x and its upper and lower y; with another count
    // the default replaces all three. The lower y must be the larger, as the height is their
    // difference.
    if (hd.size() != 3) hd = {w * 0.85, h * 0.3, h * 0.6};
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, 24);
    shape(c, fill, lw);
    c.roundRect(w * 0.08, h * 0.06, w * 0.84, h * 0.26, 16);
    c.fillStroke(shade(fill, 0.3), Style::outline(fill), lw * 0.5);
    c.roundRect(w * 0.08, h * 0.36, w * 0.84, h * 0.58, 16);
    c.fillStroke(shade(fill, 0.3), Style::outline(fill), lw * 0.5);
    // The handle is centred on x and is 0.06w wide: at w = 200 the default goes from 164 to 176.
    // It is painted after the two panels because by default it crosses the gap between them.
    c.roundRect(hd[0] - w * 0.03, hd[1], w * 0.06, hd[2] - hd[1], w * 0.03);
    shape(c, {0.55, 0.6, 0.7, 1}, lw);
    // A magnet or two on the door.
    dot(c, w * 0.25, h * 0.15, w * 0.05, {1, 0.45, 0.45, 1});
    kit::dot(c, w * 0.4, h * 0.2, w * 0.04, {0.45, 0.7, 1, 1});
}

}  // namespace assetgen::art
