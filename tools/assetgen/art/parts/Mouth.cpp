// The mouth and eye close-ups: the open mouth with its teeth and tongue, the
// germs, the dental tools, and the big eyes with the tools that treat them.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/parts/Kit.h"

namespace assetgen::art {
namespace {

// critterFace draws its outlines, pupils, crosses and mouths in this ink, so a germ's features
// keep the same colour whatever fill the germ gets.
const Colour kInk{0.28, 0.16, 0.16, 1};
const Colour kSteel{0.78, 0.82, 0.88, 1};
const Colour kTooth{0.99, 0.98, 0.94, 1};
// The default for `gums` in both mouthinside and teethrow, so the mouth and the tooth rows match
// when neither is given a colour.
const Colour kGum{0.96, 0.55, 0.6, 1};

using kit::dot;
using kit::shape;

// A rounder-cornered oval (|x/a|^n + |y/b|^n = 1) as the current sub-path:
// a wide-open mouth is squarer than an ellipse.
void superellipse(Canvas& c, double cx, double cy, double a, double b, double n) {
    // Adds its outline to the current path and neither clears nor paints it, which lets mouthring
    // put two outlines in one path. The caller therefore starts the fresh path itself.
    cairo_t* cr = c.cr();
    for (int i = 0; i <= 96; ++i) {
        // With n = 2 this is a plain ellipse; a larger n pushes the corners out. At 45 degrees and
        // n = 2.6, the point lies at 0.707^(2/2.6) = 0.766 of each half-axis instead of 0.707.
        double t = i * 2 * M_PI / 96, ct = std::cos(t), st = std::sin(t);
        // pow of a negative base with a fractional exponent is not a number, so the power is taken
        // of the absolute value and copysign puts the quadrant's sign back.
        double x = cx + a * std::copysign(std::pow(std::abs(ct), 2 / n), ct);
        double y = cy + b * std::copysign(std::pow(std::abs(st), 2 / n), st);
        // The first point must be a move: a line here would tie this outline to whatever sub-path
        // came before it.
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// A cartoon eye pair with a small mouth, for the germs; `dead` crosses the eyes.
void critterFace(Canvas& c, double cx, double cy, double s, bool dead, const std::string& mood) {
    // Everything in the face scales with s. For s = 100 the eye centres lie 32 to each side and
    // the eyes are 20 in radius, which leaves 24 between them.
    double ex = s * 0.32, er = s * 0.2;
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * ex;
        if (dead) {
            double d = er * 0.8;
            c.polyline({{x - d, cy - d}, {x + d, cy + d}});
            c.stroke(kInk, s * 0.09);
            c.polyline({{x - d, cy + d}, {x + d, cy - d}});
            c.stroke(kInk, s * 0.09);
            // Drops the finished cross, so it can't be painted again with the next eye or the
            // mouth.
            cairo_new_path(c.cr());
            continue;
        }
        c.ellipse(x, cy, er, er * 1.15);
        c.fillStroke({1, 1, 1, 1}, kInk, s * 0.05);
        // The pupil's shift has the same sign in both eyes, so they look the same way, down and to
        // the right, instead of squinting. The white glint goes on last, over the pupil.
        dot(c, x + er * 0.2, cy + er * 0.2, er * 0.5, kInk);
        dot(c, x + er * 0.35, cy, er * 0.16, {1, 1, 1, 1});
    }
    cairo_t* cr = c.cr();
    double my = cy + s * 0.42;
    // cairo_arc draws a line from the current point to its start if there is one, so the path has
    // to be empty before the mouth.
    cairo_new_path(cr);
    // Cairo's y axis points down. The negative arc runs over the top of its circle and gives a
    // frown whose peak is exactly at my; the other runs under the bottom and gives a smile. A mood
    // other than "sad" smiles, unless the germ is dead.
    if (dead || mood == "sad")
        cairo_arc_negative(cr, cx, my + s * 0.22, s * 0.22, -0.3, -M_PI + 0.3);
    else
        cairo_arc(cr, cx, my - s * 0.12, s * 0.24, 0.35, M_PI - 0.35);
    c.stroke(kInk, s * 0.07);
    cairo_new_path(cr);
}

}  // namespace

// --- The mouth -------------------------------------------------------------------------

ASSETGEN_PART(mouthinside, "gum round: the dark inside of a wide-open mouth, with the gums along top and bottom") {
    double w = p.w, h = p.h, gum = p.num("gum", 70);
    Colour dark = p.colour("fill", {0.55, 0.12, 0.18, 1});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    superellipse(c, w / 2, h / 2, w / 2 - 4, h / 2 - 4, p.num("round", 2.6));
    c.fill(dark);
    // The outline just filled is still the current path and now becomes the clip, so the throat
    // and gums are cut to the mouth's shape. No new path may come between the fill and the clip,
    // and the restore below is what ends the clipping.
    cairo_save(cr);
    cairo_clip(cr);
    // The throat, darker at the back.
    c.ellipse(w / 2, h * 0.5, w * 0.3, h * 0.28);
    c.fill(shade(dark, -0.35));
    cairo_new_path(cr);
    Colour g = p.colour("gums", kGum);
    // The gums are plain bars across the whole width, `gum` pixels deep; their rounded outer edge
    // comes from the clip alone.
    c.roundRect(0, 0, w, gum, 0);
    c.fill(g);
    cairo_new_path(cr);
    c.roundRect(0, h - gum, w, gum, 0);
    c.fill(g);
    cairo_new_path(cr);
    cairo_restore(cr);
}

ASSETGEN_PART(mouthring, "lip round hole: full lips round a wide-open mouth, clear inside") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    double lip = p.num("lip", 44);
    Colour fill = p.colour("fill", {0.93, 0.42, 0.48, 1});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // Both outlines run the same way round, so the winding rule would fill the hole as well.
    // Even-odd leaves the inner one clear. The rule is part of the context's state, so it is set
    // back after painting.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    double n = p.num("round", 2.6);
    superellipse(c, w / 2, h / 2, w / 2 - lw, h / 2 - lw, n);
    // The hole is inset 1.5 times as far at the sides, which makes the lips fuller at the corners.
    // With a 400 by 300 box, lip 44 and lw 5, the outer half-axes are 195 and 145 and the hole's
    // 134 and 106: a band of 61 at the sides and 39 above and below.
    superellipse(c, w / 2, h / 2, w / 2 - lip * 1.5, h / 2 - lip, n + 0.6);
    c.fillStroke(fill, Style::outline(fill), lw);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A shine on the lower lip and a soft line where the lips meet at the corners.
    c.ellipse(w / 2, h - lip * 0.55, w * 0.18, lip * 0.16);
    c.fill(withAlpha(shade(fill, 0.6), 0.8));
    cairo_new_path(cr);
}

// Both rows are worked out as distances from one edge of the box: the top for the upper row, the
// bottom for the lower. Only the last step turns a distance y into h - y, so a change to the shape
// has to be made in both branches of each `up` choice.
ASSETGEN_PART(teethrow, "n down=0|1 curve gum: a row of teeth on a strip of gum; down=1 stands them up from the bottom") {
    int n = int(p.num("n", 8));
    bool up = p.num("down", 0) == 0;  // upper row: hangs from the top
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    double curve = p.num("curve", 40), gum = p.num("gum", 26), len = p.num("len", 80);
    auto edge = [&](double x) {  // distance of the gum line from the box's edge
        // u runs from -1 at the left edge to 1 at the right, so the gum line is a parabola. With
        // curve 40 and lw 4 it lies 4 from the edge in the middle, 14 halfway out and 44 at the
        // ends.
        double u = (x - w / 2) / (w / 2);
        return curve * u * u + lw;
    };
    // Teeth first, so the gum overlaps their roots.
    double tw = (w - 2 * lw) / n;
    for (int i = 0; i < n; ++i) {
        // Two pixels come off each side of a tooth's slot. With w = 408, lw = 4 and n = 8 a slot
        // is 50 wide: the first tooth runs from 6 to 52 and the second starts at 56.
        double x0 = lw + i * tw + 2, x1 = x0 + tw - 4, mid = (x0 + x1) / 2;
        double u = std::abs(mid - w / 2) / (w / 2);
        // Teeth shorten towards the corners, down to 65% at the very edge: a len of 80 gives 80 in
        // the middle and nears 52 at the ends.
        double l = len * (1 - 0.35 * u);
        double base = edge(mid) + gum * 0.6;
        // The root starts behind the gum strip. With gum 26 it begins 9.6 past the gum line's edge
        // while the strip reaches 26, so 16.4 pixels of it are covered once the strip is painted.
        double y0 = up ? base - 6 : h - base + 6, y1 = up ? base + l : h - base - l;
        // In the lower row y1 is above y0, so the two are put in order here; the rectangle needs
        // its top and a positive height.
        double top = std::min(y0, y1), height = std::abs(y1 - y0);
        c.roundRect(x0, top, x1 - x0, height, tw * 0.3);
        shape(c, kTooth, lw);
        // A soft shade down one side.
        c.roundRect(x1 - (x1 - x0) * 0.3, top + lw, (x1 - x0) * 0.22, height - 2 * lw, 3);
        c.fill({0.88, 0.88, 0.86, 1});
        cairo_new_path(c.cr());
    }
    // The gum strip following the curve.
    std::vector<Point> strip;
    // The strip's outline goes left to right along one edge and, in the next loop, right to left
    // along the other, so the polygon closes without crossing itself.
    for (int i = 0; i <= 24; ++i) {
        double x = lw + (w - 2 * lw) * i / 24;
        double y = edge(x);
        strip.push_back({x, up ? y : h - y});
    }
    for (int i = 24; i >= 0; --i) {
        double x = lw + (w - 2 * lw) * i / 24;
        double y = edge(x) + gum;
        strip.push_back({x, up ? y : h - y});
    }
    c.polygon(strip);
    shape(c, p.colour("gums", kGum), lw);
}

ASSETGEN_PART(tongue, "top: a tongue filling the lower part of the box, from top (0..1) down") {
    double w = p.w, h = p.h, top = h * p.num("top", 0.45), lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.95, 0.45, 0.52, 1});
    // The middle point of the upper edge sits 8 pixels below its neighbours, which makes the
    // shallow dip between the tongue's two halves.
    c.blob({{w * 0.12, h - lw}, {w * 0.1, top + (h - top) * 0.45}, {w * 0.3, top}, {w * 0.5, top + 8},
            {w * 0.7, top}, {w * 0.9, top + (h - top) * 0.45}, {w * 0.88, h - lw}, {w * 0.5, h - lw * 0.5}});
    shape(c, fill, lw);
    // The groove starts a fixed 44 pixels below the top but ends at 60% of the tongue's depth: on
    // a tongue 200 deep it runs from 44 to 120.
    c.polyline({{w * 0.5, top + 44}, {w * 0.5, top + (h - top) * 0.6}});
    c.stroke(Style::outline(fill), lw * 0.8);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(smudge, "n seed fill alpha top bottom curve inset: blotches of dirt over a band of the box (top, bottom: "
                      "0..1), bending down by curve at the ends, inset from the sides by inset (0..0.5)") {
    int n = int(p.num("n", 9));
    unsigned seed = unsigned(p.num("seed", 1));
    Colour fill = p.colour("fill", {0.62, 0.52, 0.22, 1});
    double y0 = p.h * p.num("top", 0), y1 = p.h * p.num("bottom", 1);
    double a = p.num("alpha", 0.9);
    kit::Scatter scatter{seed};
    // Each blotch takes ten draws in a fixed order: two for its radii, one for its height and
    // seven for its rim. Adding, removing or moving a draw changes the look of the blotches that
    // follow for the same seed.
    auto rnd = [&scatter]() { return scatter.next(); };
    for (int i = 0; i < n; ++i) {
        // Widths follow the slot each blotch gets. With p.w = 900, n = 9 and no inset a slot is
        // 100, so draws from 0 to 1 give a half-width of 47 to 82, and neighbours mostly run into
        // each other.
        double rx = p.w * (1 - 2 * p.num("inset", 0)) / n * (0.45 + 0.35 * rnd()) + 2, ry = (y1 - y0) * (0.22 + 0.2 * rnd());
        double inset = p.num("inset", 0), u = (i + 0.5) / n;
        // The blotch's centre is kept ry away from both edges of the band, before the curve is
        // added.
        double cx = p.w * (inset + (1 - 2 * inset) * u), cy = y0 + ry + (y1 - y0 - 2 * ry) * rnd();
        // Bends the band as teethrow bends its gum line: nothing in the middle, most at the ends.
        // With n = 9 and curve 40, the fifth blotch has u = 0.5 and stays put, while the first has
        // u = 1/18 and drops by about 31.6.
        cy += p.num("curve", 0) * (2 * u - 1) * (2 * u - 1);
        std::vector<Point> pts;
        for (int k = 0; k < 7; ++k) {
            double t = k * 2 * M_PI / 7, rr = 0.75 + 0.35 * rnd();
            pts.push_back({cx + rx * rr * std::cos(t), cy + ry * rr * std::sin(t)});
        }
        c.blob(pts);
        c.fillStroke(withAlpha(i % 2 ? shade(fill, 0.15) : fill, a), withAlpha(Style::outline(fill), a * 0.6), 2);
    }
}

ASSETGEN_PART(foam, "n seed: a band of white toothpaste foam bubbles") {
    int n = int(p.num("n", 30));
    unsigned seed = unsigned(p.num("seed", 3));
    kit::Scatter scatter{seed};
    auto rnd = [&scatter]() { return scatter.next(); };
    double r0 = p.h * 0.22;
    // A solid bar lies under the bubbles, so the band holds together where they leave gaps.
    c.roundRect(r0, p.h * 0.3, p.w - 2 * r0, p.h * 0.4, p.h * 0.2);
    c.fillStroke({1, 1, 1, 0.9}, {}, 0);
    for (int i = 0; i < n; ++i) {
        double r = r0 * (0.45 + 0.55 * rnd());
        // Bubble i is placed at random within its own share of the width, so the bubbles spread
        // over the whole band instead of bunching. The range is shortened by r at both ends, which
        // keeps each circle inside the box.
        double x = r + (p.w - 2 * r) * (i + rnd()) / n, y = r + (p.h - 2 * r) * rnd();
        c.ellipse(x, y, r, r);
        c.fillStroke({1, 1, 1, 0.95}, {0.7, 0.82, 0.95, 1}, 2);
        dot(c, x - r * 0.35, y - r * 0.35, r * 0.22, {0.85, 0.93, 1, 1});
    }
}

ASSETGEN_PART(closeskin, "fill cheeks=x,y;x,y nose=x,y: a close-up of soft skin with rosy cheeks and a nose tip") {
    Colour fill = p.colour("fill", {0.98, 0.8, 0.72, 1});
    c.roundRect(0, 0, p.w, p.h, 0);
    c.fillVertical(shade(fill, 0.12), shade(fill, -0.04), 0, p.h);
    // The cheeks below build their arcs straight on the current path, so the background rectangle
    // must be gone first. After that cairo_fill empties the path for the next cheek.
    cairo_new_path(c.cr());
    double r = std::min(p.w, p.h) * 0.16;
    for (Point q : p.points("cheeks")) {
        cairo_pattern_t* g = cairo_pattern_create_radial(q.x, q.y, 0, q.x, q.y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.55, 0.6, 0.55);
        // Alpha falls to 0 exactly at the radius of the circle being filled, so the blush has no
        // visible rim.
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.55, 0.6, 0);
        cairo_set_source(c.cr(), g);
        cairo_arc(c.cr(), q.x, q.y, r, 0, 2 * M_PI);
        cairo_fill(c.cr());
        cairo_pattern_destroy(g);
    }
    for (Point q : p.points("nose")) {
        c.ellipse(q.x, q.y, r * 0.55, r * 0.4);
        c.fillStroke(shade(fill, -0.05), Style::outline(fill), 4);
        dot(c, q.x - r * 0.2, q.y + r * 0.12, r * 0.09, Style::outline(fill));
        dot(c, q.x + r * 0.2, q.y + r * 0.12, r * 0.09, Style::outline(fill));
    }
}

// --- Germs -------------------------------------------------------------------------------

ASSETGEN_PART(germ, "fill frame=0|1|2 dead=0|1: a round fuzzy germ with a face; frames wobble its spikes") {
    double w = p.w, h = p.h, cx = w / 2, cy = h / 2;
    int frame = int(p.num("frame", 0));
    bool dead = p.num("dead", 0) != 0;
    Colour fill = p.colour("fill", {0.35, 0.7, 0.3, 1});
    if (dead) fill = shade(fill, 0.45);
    double r = std::min(w, h) * 0.36, lw = p.num("lw", 3);
    std::vector<Point> pts;
    int spikes = 12;
    for (int i = 0; i < spikes * 2; ++i) {
        // Points are 15 degrees apart and a frame turns them by 0.33 of that, about 5 degrees.
        double t = (i + frame * 0.33) * M_PI / spikes;
        // Even points are spikes, and i / 2 is the spike's number. Lengths cycle through 1.22,
        // 1.27 and 1.32 times r, and the frame moves the cycle on by one spike. The longest tip is
        // 0.36 * 1.32 = 0.475 of the shorter side, just inside the half-box.
        double rr = i % 2 ? r : r * (1.22 + 0.05 * ((i / 2 + frame) % 3));
        pts.push_back({cx + rr * std::cos(t), cy + rr * std::sin(t) * (1 - 0.04 * frame)});
    }
    c.blob(pts);
    shape(c, fill, lw);
    c.ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.22);
    c.fill(withAlpha(shade(fill, 0.5), 0.7));
    cairo_new_path(c.cr());
    critterFace(c, cx, cy - r * 0.1 + frame * 1.0, r, dead, p.str("mood", "grin"));
}

ASSETGEN_PART(jellygerm, "fill: a wobbly jelly germ with a drip and a face") {
    double w = p.w, h = p.h, lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.45, 0.82, 0.3, 1});
    c.blob({{w * 0.5, h * 0.08}, {w * 0.82, h * 0.2}, {w * 0.94, h * 0.6}, {w * 0.7, h * 0.9},
            {w * 0.5, h * 0.95}, {w * 0.3, h * 0.9}, {w * 0.06, h * 0.62}, {w * 0.18, h * 0.2}});
    c.fillStroke(withAlpha(fill, 0.92), Style::outline(fill), lw);
    c.ellipse(w * 0.35, h * 0.28, w * 0.12, h * 0.08);
    c.fill({1, 1, 1, 0.7});
    cairo_new_path(c.cr());
    // This face is fixed: unlike germ, the part reads neither `mood` nor `dead`.
    critterFace(c, w * 0.5, h * 0.48, std::min(w, h) * 0.3, false, "sad");
}

// --- Dental tools -------------------------------------------------------------------------

ASSETGEN_PART(tweezerarm, "fill: one steel arm of the tweezers, its pointed working end at the left") {
    double w = p.w, h = p.h, lw = p.num("lw", 2.5);
    Colour fill = p.colour("fill", kSteel);
    c.polygon({{lw, h * 0.35}, {w * 0.12, h * 0.15}, {w - lw, lw}, {w - lw, h - lw}, {w * 0.12, h * 0.85},
               {lw, h * 0.7}});
    shape(c, fill, lw);
    c.polyline({{w * 0.15, h * 0.38}, {w - 6, h * 0.3}});
    c.stroke({1, 1, 1, 0.8}, h * 0.12);
    cairo_new_path(c.cr());
    // The rough grip at the hinge end.
    for (int i = 0; i < 5; ++i) {
        // Five ridges, from 0.62 to 0.86 of the width: in a box 200 wide they stand at 124, 136,
        // 148, 160 and 172.
        double x = w * 0.62 + i * w * 0.06;
        c.polyline({{x, h * 0.25}, {x, h * 0.75}});
        c.stroke(Style::outline(fill), 2);
    }
    cairo_new_path(c.cr());
}

ASSETGEN_PART(hinge, "fill: the rounded hinge where tool arms meet") {
    double lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.45, 0.55, 0.85, 1});
    // A stroke reaches half its width beyond the path, so the inset by lw keeps the outline inside
    // the box.
    c.roundRect(lw, lw, p.w - 2 * lw, p.h - 2 * lw, p.h * 0.45);
    shape(c, fill, lw);
    c.ellipse(p.w * 0.62, p.h / 2, p.h * 0.16, p.h * 0.16);
    shape(c, kSteel, lw * 0.7);
}

ASSETGEN_PART(kidneydish, "fill: a shallow steel dish seen from above and in front") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour fill = p.colour("fill", kSteel);
    // Body below the rim, then the rim and the hollow.
    c.blob({{w * 0.04, h * 0.42}, {w * 0.5, h * 0.34}, {w * 0.96, h * 0.42}, {w * 0.82, h * 0.85},
            {w * 0.5, h * 0.95}, {w * 0.18, h * 0.85}});
    shape(c, shade(fill, -0.12), lw);
    c.ellipse(w / 2, h * 0.45, w * 0.47, h * 0.3);
    shape(c, fill, lw);
    // The hollow's centre is a little lower than the rim's, so the rim shows 0.12 of the height at
    // the back and 0.06 at the front. That tilts the dish towards the viewer.
    c.ellipse(w / 2, h * 0.48, w * 0.38, h * 0.21);
    shape(c, shade(fill, 0.35), lw * 0.6);
}

ASSETGEN_PART(toothbrush, "fill back=0|1 paste=0|1: a toothbrush with its head at the left, bristles up") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour fill = p.colour("fill", {0.3, 0.62, 0.98, 1});
    bool back = p.num("back", 0) != 0;
    // Handle, neck and head.
    c.roundRect(w * 0.3, h * 0.46, w * 0.68, h * 0.3, h * 0.15);
    shape(c, fill, lw);
    c.roundRect(w * 0.36, h * 0.54, w * 0.5, h * 0.1, h * 0.05);
    c.fill(withAlpha(shade(fill, 0.5), 0.9));
    cairo_new_path(c.cr());
    // The head is painted after the handle and overlaps its left end, which hides the join.
    c.roundRect(lw, h * 0.5, w * 0.4, h * 0.2, h * 0.1);
    shape(c, fill, lw);
    // Bristles in tufts.
    Colour bristle{0.96, 0.97, 1, 1};
    // `back` changes the tint of the bristles and nothing else; their shape and place stay the
    // same.
    if (back) bristle = {0.8, 0.92, 1, 1};
    int tufts = 6;
    double bw = (w * 0.34) / tufts;
    for (int i = 0; i < tufts; ++i) {
        // Tufts end at 0.54 of the height while the head starts at 0.5, so they look rooted in it.
        // In a box 600 wide each slot is 34, giving tufts of 31 with gaps of 3.
        c.roundRect(lw + 4 + i * bw, h * 0.12, bw - 3, h * 0.42, 3);
        c.fillStroke(bristle, {0.45, 0.6, 0.8, 1}, 2);
    }
}

ASSETGEN_PART(pasteline, "fill stripe: a worm of striped toothpaste lying along the box") {
    double w = p.w, h = p.h;
    Colour fill = p.colour("fill", {1, 1, 1, 1});
    // The corner radius is half the rectangle's own height, h - 3, so both ends are full half
    // circles.
    c.roundRect(1.5, 1.5, w - 3, h - 3, h / 2 - 1.5);
    c.fillStroke(fill, {0.55, 0.7, 0.85, 1}, 2);
    Colour stripe = p.colour("stripe", {0.3, 0.65, 1, 1});
    // The limit keeps the leaning stripes off the rounded end. With h = 20 and w = 200 they start
    // at 12, 30 and so on up to 174; the next would be at 192, past the limit of 190.
    for (double x = h * 0.6; x < w - h * 0.5; x += h * 0.9) {
        c.polyline({{x, h * 0.3}, {x + h * 0.35, h * 0.7}});
        c.stroke(stripe, h * 0.2);
    }
    cairo_new_path(c.cr());
}

ASSETGEN_PART(pastetube, "fill squeezed=0|1: a toothpaste tube standing on its cap-less end, nozzle up") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour fill = p.colour("fill", {1, 0.42, 0.42, 1});
    bool squeezed = p.num("squeezed", 0) != 0;
    // The pinch pulls in both sides at mid-height, so a squeezed tube's waist goes from 0.76 to
    // 0.52 of the width while its shoulders and crimped end stay as they are.
    double pinch = squeezed ? w * 0.12 : 0;
    // Nozzle, shoulder, body tapering to the crimped end at the bottom.
    c.roundRect(w * 0.38, lw, w * 0.24, h * 0.14, 4);
    shape(c, {1, 1, 1, 1}, lw);
    c.polygon({{w * 0.2, h * 0.2}, {w * 0.36, h * 0.13}, {w * 0.64, h * 0.13}, {w * 0.8, h * 0.2},
               {w * 0.88 - pinch, h * 0.5}, {w * 0.94, h * 0.86}, {w * 0.06, h * 0.86}, {w * 0.12 + pinch, h * 0.5}});
    shape(c, fill, lw);
    c.roundRect(w * 0.04, h * 0.85, w * 0.92, h * 0.12, 3);
    shape(c, shade(fill, -0.2), lw);
    // A white band with a tooth on it: the label of a toothpaste, no words.
    c.roundRect(w * 0.22, h * 0.38, w * 0.56, h * 0.26, 6);
    shape(c, {1, 1, 1, 1}, lw * 0.6);
    c.blob({{w * 0.38, h * 0.43}, {w * 0.5, h * 0.45}, {w * 0.62, h * 0.43}, {w * 0.6, h * 0.58}, {w * 0.54, h * 0.6},
            {w * 0.5, h * 0.53}, {w * 0.46, h * 0.6}, {w * 0.4, h * 0.58}});
    shape(c, {0.85, 0.93, 1, 1}, 2);
    // The bit of paste goes on last, over the nozzle's opening.
    if (squeezed) {
        c.blob({{w * 0.42, h * 0.02}, {w * 0.5, 0}, {w * 0.58, h * 0.02}, {w * 0.56, h * 0.06}, {w * 0.44, h * 0.06}});
        shape(c, {1, 1, 1, 1}, 2);
    }
}

ASSETGEN_PART(swab, "tip=x,y r fill: a sponge swab on a stick, its sponge round the working point tip") {
    Point tip = p.point("tip", {p.w / 2, p.h * 0.25});
    double r = p.num("r", p.w * 0.36), lw = p.num("lw", 4);
    Colour stick = p.colour("stick", {0.35, 0.7, 0.95, 1});
    // The stick starts at the working point itself and is drawn first, so the sponge painted round
    // `tip` covers its upper end. Moving `tip` changes the stick's length, as its foot stays lw
    // above the bottom.
    c.roundRect(tip.x - p.w * 0.09, tip.y, p.w * 0.18, p.h - tip.y - lw, p.w * 0.09);
    shape(c, stick, lw);
    Colour fill = p.colour("fill", {0.55, 0.9, 0.7, 1});
    c.blob({{tip.x, tip.y - r}, {tip.x + r * 0.9, tip.y - r * 0.4}, {tip.x + r, tip.y + r * 0.4},
            {tip.x, tip.y + r}, {tip.x - r, tip.y + r * 0.4}, {tip.x - r * 0.9, tip.y - r * 0.4}});
    shape(c, fill, lw);
    for (int i = 0; i < 6; ++i) {
        // Steps of 1.1 radians take the six dots to 5.5, short of a full turn of 6.28, so no two
        // of them coincide.
        double t = i * 1.1;
        dot(c, tip.x + r * 0.5 * std::cos(t), tip.y + r * 0.45 * std::sin(t), r * 0.1, shade(fill, -0.2));
    }
}

ASSETGEN_PART(spinring, "fill dashes: a bright dashed ring that shows where to go when it turns") {
    double r = std::min(p.w, p.h) / 2, lw = p.num("lw", r * 0.16);
    int n = int(p.num("dashes", 10));
    Colour fill = p.colour("fill", {1, 0.84, 0.2, 1});
    cairo_t* cr = c.cr();
    for (int i = 0; i < n; ++i) {
        // A dash fills 60% of its slot: with 10 dashes a slot is 36 degrees, the dash 21.6 and the
        // gap 14.4.
        double a0 = i * 2 * M_PI / n, a1 = a0 + M_PI / n * 1.2;
        cairo_new_path(cr);
        cairo_arc(cr, p.w / 2, p.h / 2, r - lw, a0, a1);
        // The outline is a stroke 3 wider laid underneath, so 1.5 pixels of it show on either side
        // of the bright one.
        c.stroke(Style::outline(fill), lw + 3);
        cairo_new_path(cr);
        cairo_arc(cr, p.w / 2, p.h / 2, r - lw, a0, a1);
        c.stroke(fill, lw);
    }
    cairo_new_path(cr);
}

// --- The eye close-up ----------------------------------------------------------------------

ASSETGEN_PART(eyering, "lashes fill: the outline of an eye with its lashes, clear inside") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour ink = p.colour("fill", {0.3, 0.18, 0.14, 1});
    double rx = w / 2 - lw * 2, ry = h / 2 - lw * 2;
    c.ellipse(w / 2, h / 2, rx, ry);
    c.stroke(ink, lw);
    cairo_new_path(c.cr());
    // Upper lid a little heavier, lashes up from it.
    cairo_t* cr = c.cr();
    // The scale turns a unit circle into the eye's ellipse. It must be undone before the stroke,
    // or the pen would be stretched too; the path itself keeps its place when the state is
    // restored.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI * 1.08, M_PI * 1.92);
    cairo_restore(cr);
    c.stroke(ink, lw * 1.8);
    cairo_new_path(cr);
    int n = int(p.num("lashes", 5));
    for (int i = 0; i < n; ++i) {
        // Angles past pi lie in the upper half, since y points down. Five lashes stand at 1.2,
        // 1.35, 1.5, 1.65 and 1.8 times pi.
        double t = M_PI * (1.2 + 0.6 * i / (n - 1));
        double x = w / 2 + rx * std::cos(t), y = h / 2 + ry * std::sin(t);
        // The sideways lean grows with the distance from the middle, so the lashes fan out and a
        // central one stands straight.
        c.polyline({{x, y}, {x + (x - w / 2) * 0.12, y - ry * 0.28}});
        c.stroke(ink, lw * 0.9);
    }
    cairo_new_path(cr);
}

ASSETGEN_PART(sorepatch, "fill: a red, sore patch with little veins over the white of an eye") {
    double w = p.w, h = p.h;
    Colour fill = p.colour("fill", {0.95, 0.3, 0.3, 1});
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w * 0.45);
    // The red gets stronger outwards, from 0.35 to 0.75 alpha, so the middle of the eye shows
    // through the most.
    cairo_pattern_add_color_stop_rgba(g, 0, fill.r, fill.g, fill.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.7, fill.r, fill.g, fill.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, fill.r, fill.g, fill.b, 0.75);
    c.ellipse(w / 2, h / 2, w * 0.42, h * 0.4);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Colour vein = shade(fill, -0.25);
    for (int i = 0; i < 6; ++i) {
        // Six veins, 60 degrees apart, run inwards from near the rim and stop at about 0.22 of the
        // width from the centre. Turning the angle by 0.2 one way and then 0.1 the other makes
        // them crooked.
        double t = i * M_PI / 3 + 0.4, x0 = w / 2 + w * 0.4 * std::cos(t), y0 = h / 2 + h * 0.38 * std::sin(t);
        c.polyline({{x0, y0}, {w / 2 + w * 0.28 * std::cos(t + 0.2), h / 2 + h * 0.26 * std::sin(t + 0.2)},
                    {w / 2 + w * 0.22 * std::cos(t - 0.1), h / 2 + h * 0.2 * std::sin(t - 0.1)}});
        c.stroke(withAlpha(vein, 0.85), 1.6);
    }
    cairo_new_path(cr);
}

ASSETGEN_PART(iris, "fill: the coloured part of an eye with its pupil and a shine") {
    double r = std::min(p.w, p.h) / 2 - 1.5;
    Colour fill = p.colour("fill", {0.45, 0.28, 0.15, 1});
    c.ellipse(p.w / 2, p.h / 2, r, r);
    c.fillStroke(fill, Style::outline(fill), 2);
    dot(c, p.w / 2, p.h / 2, r * 0.5, {0.1, 0.06, 0.05, 1});
    // The shine's centre is about half a radius from the middle, up and to the right, so it
    // straddles the pupil's edge.
    dot(c, p.w / 2 + r * 0.35, p.h / 2 - r * 0.35, r * 0.25, {1, 1, 1, 1});
}

ASSETGEN_PART(teardrop, "fill: a drop, pointed at the top") {
    double w = p.w, h = p.h, lw = p.num("lw", 1.5);
    Colour fill = p.colour("fill", {0.45, 0.72, 1, 1});
    cairo_t* cr = c.cr();
    // The radius is bounded by the height as well as the width, which leaves room for the point. A
    // 30 by 45 box with lw 1.5 gives r = 13.5 and a circle centred at y = 30 that ends at 43.5.
    double r = std::min(w / 2, h / 3) - lw;
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, lw);
    cairo_curve_to(cr, w / 2 + r * 0.3, h * 0.35, w / 2 + r * 1.1, h - r * 1.6, w / 2 + r, h - r - lw);
    // The curve before it ends at the circle's rightmost point, where this arc begins, and the arc
    // ends at the leftmost, where the mirrored curve takes over. Move one and the others must
    // follow, or a straight joining line appears.
    cairo_arc(cr, w / 2, h - r - lw, r, 0, M_PI);
    cairo_curve_to(cr, w / 2 - r * 1.1, h - r * 1.6, w / 2 - r * 0.3, h * 0.35, w / 2, lw);
    cairo_close_path(cr);
    c.fillStroke(fill, Style::outline(fill), lw);
    dot(c, w / 2 - r * 0.35, h - r * 1.2, r * 0.25, {1, 1, 1, 0.85});
}

ASSETGEN_PART(speck, "fill seed: a little fluffy speck of dirt") {
    unsigned seed = unsigned(p.num("seed", 1));
    Colour fill = p.colour("fill", {0.42, 0.3, 0.18, 1});
    std::vector<Point> pts;
    double r = std::min(p.w, p.h) / 2 - 1;
    for (int i = 0; i < 9; ++i) {
        // A linear congruential step; unsigned arithmetic wraps by definition, so a seed gives the
        // same speck on every platform. The next line skips the low eight bits, which repeat
        // quickly in such generators.
        seed = seed * 1103515245u + 12345u;
        // The remainder runs from 0 to 99, so the rim varies between 0.6 and 0.996 of r and stays
        // within it.
        double rr = r * (0.6 + 0.4 * double((seed >> 8) % 100) / 100), t = i * 2 * M_PI / 9;
        pts.push_back({p.w / 2 + rr * std::cos(t), p.h / 2 + rr * std::sin(t)});
    }
    c.blob(pts);
    c.fillStroke(fill, shade(fill, -0.5), 1.2);
}

ASSETGEN_PART(sleepylid, "skin lash: an eyelid come half down over an eye: skin over the upper half, lashes at its edge") {
    double w = p.w, h = p.h;
    Colour skin = p.colour("skin", {0.99, 0.82, 0.7, 1});
    Colour ink = p.colour("lash", {0.3, 0.18, 0.14, 1});
    cairo_t* cr = c.cr();
    // The lid: the eye's upper half, rounded over the top, down to the lash line.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h * 0.55);
    cairo_curve_to(cr, w * 0.2, h * 0.62, w * 0.8, h * 0.62, w, h * 0.55);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.55);
    cairo_scale(cr, w / 2, h * 0.55);
    // Goes from the right end of the lash line back over the top to its left end, so lid edge and
    // arc form one loop. The scale equals the centre's height, so the lid's crown touches the top
    // of the box.
    cairo_arc_negative(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
    c.fill(skin);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.04, h * 0.56);
    cairo_curve_to(cr, w * 0.2, h * 0.63, w * 0.8, h * 0.63, w * 0.96, h * 0.56);
    // The floor of 3 pixels keeps the lash line visible on small lids: a height of 30 would give
    // 2.1, while 100 gives 7.
    c.stroke(ink, std::max(3.0, h * 0.07));
    cairo_new_path(cr);
    for (int i = 0; i < 5; ++i) {
        double x = w * (0.2 + 0.15 * i), y = h * 0.61;
        // These lashes hang down from the lid's edge, unlike those of eyering, and lean outwards
        // in the same way.
        c.polyline({{x, y}, {x + (x - w / 2) * 0.15, y + h * 0.12}});
        c.stroke(ink, std::max(2.0, h * 0.04));
    }
    cairo_new_path(cr);
}

ASSETGEN_PART(dropbottle, "tip fill: an eye-drop bottle, its nozzle's end at height tip (pixels from the top)") {
    double w = p.w, h = p.h, tip = p.num("tip", 10), lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.85, 0.92, 1, 1});
    // The nozzle's end stays exactly at `tip`, and the rest shares out the height below it. With h
    // = 210 and tip 10 the cap starts at 58 and the body at 82.
    double neck = tip + (h - tip) * 0.24, body = neck + (h - tip) * 0.12;
    c.polygon({{w * 0.42, tip}, {w * 0.58, tip}, {w * 0.66, neck}, {w * 0.34, neck}});
    shape(c, {1, 1, 1, 1}, lw);
    c.roundRect(w * 0.22, neck, w * 0.56, body - neck, 4);
    shape(c, p.colour("cap", {0.4, 0.75, 0.95, 1}), lw);
    c.roundRect(w * 0.1, body, w * 0.8, h - body - lw, w * 0.18);
    shape(c, fill, lw);
    // The label: a drop on a white band.
    double ly = body + (h - body) * 0.3, lh = (h - body) * 0.36;
    c.roundRect(w * 0.16, ly, w * 0.68, lh, 4);
    shape(c, {1, 1, 1, 1}, lw * 0.6);
    c.ellipse(w / 2, ly + lh * 0.55, w * 0.12, lh * 0.26);
    shape(c, {0.4, 0.7, 1, 1}, lw * 0.5);
}

ASSETGEN_PART(laserwand, "from=x,y to=x,y fill: a laser pen lying from its back end to its glowing front end") {
    Point p0 = p.point("from", {10, p.h - 10}), p1 = p.point("to", {p.w - 10, 10});
    double dx = p1.x - p0.x, dy = p1.y - p0.y, len = std::hypot(dx, dy);
    double th = p.num("thick", std::min(p.w, p.h) * 0.26), lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.4, 0.45, 0.6, 1});
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // From here the pen is drawn as if it lay flat: x runs from 0 at `from` to len at `to`, and y
    // = 0 is its axis. Going from (10, 90) to (90, 10) gives a length of about 113 and a turn of
    // -45 degrees.
    cairo_translate(cr, p0.x, p0.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    c.roundRect(0, -th / 2, len * 0.86, th, th / 2);
    shape(c, fill, lw);
    c.roundRect(len * 0.3, -th / 2, len * 0.14, th, 2);
    shape(c, shade(fill, -0.3), lw);
    // The steel nose starts at 0.84 of the length, before the barrel ends at 0.86, so the two
    // overlap without a gap. It stops lw short of `to`, which leaves room for the outline.
    c.polygon({{len * 0.84, -th * 0.4}, {len - lw, -th * 0.22}, {len - lw, th * 0.22}, {len * 0.84, th * 0.4}});
    shape(c, kSteel, lw);
    dot(c, len - lw * 1.5, 0, th * 0.2, {1, 0.2, 0.2, 1});
    c.roundRect(len * 0.5, -th / 2 - th * 0.18, len * 0.1, th * 0.26, 2);
    shape(c, {1, 0.35, 0.35, 1}, lw * 0.6);
    cairo_restore(cr);
}

ASSETGEN_PART(beam, "from=x,y to=x,y fill wide: a glowing laser ray") {
    Point p0 = p.point("from", {0, p.h}), p1 = p.point("to", {p.w, 0});
    Colour fill = p.colour("fill", {1, 0.2, 0.2, 1});
    double wide = p.num("wide", 10);
    c.polyline({p0, p1});
    // One path is stroked three times, widest first, so each stroke leaves the last one showing at
    // its sides. With wide 10 that is a 22 pixel glow, a 10 pixel ray and a 3.5 pixel pale core.
    // The path must not be cleared in between.
    c.stroke(withAlpha(fill, 0.35), wide * 2.2);
    c.stroke(fill, wide);
    c.stroke({1, 0.9, 0.9, 1}, wide * 0.35);
    cairo_new_path(c.cr());
    dot(c, p1.x, p1.y, wide * 1.1, withAlpha(fill, 0.7));
}

ASSETGEN_PART(tissue, "fill: a soft, folded paper tissue") {
    double w = p.w, h = p.h, lw = p.num("lw", 2.5);
    Colour fill = p.colour("fill", {1, 1, 1, 1});
    c.blob({{w * 0.06, h * 0.2}, {w * 0.35, h * 0.06}, {w * 0.7, h * 0.1}, {w * 0.95, h * 0.25}, {w * 0.9, h * 0.6},
            {w * 0.94, h * 0.9}, {w * 0.5, h * 0.95}, {w * 0.08, h * 0.88}, {w * 0.05, h * 0.55}});
    // The edge colour is fixed and doesn't follow `fill`, so white paper still shows against
    // white. pasteline and tissuebox use the same one.
    c.fillStroke(fill, {0.55, 0.7, 0.85, 1}, lw);
    Colour fold{0.75, 0.85, 0.95, 1};
    c.polyline({{w * 0.3, h * 0.3}, {w * 0.45, h * 0.55}, {w * 0.4, h * 0.8}});
    c.stroke(fold, lw);
    c.polyline({{w * 0.65, h * 0.25}, {w * 0.7, h * 0.6}});
    c.stroke(fold, lw);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(tissuebox, "fill: a box of tissues with one sticking out of the top") {
    double w = p.w, h = p.h, lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.5, 0.78, 0.92, 1});
    c.blob({{w * 0.3, h * 0.32}, {w * 0.42, h * 0.04}, {w * 0.55, h * 0.14}, {w * 0.68, h * 0.02}, {w * 0.72, h * 0.32}});
    c.fillStroke({1, 1, 1, 1}, {0.55, 0.7, 0.85, 1}, lw * 0.8);
    // The box is painted over the tissue's lower edge, which ends at 0.32 of the height while the
    // box begins at 0.3; the tissue therefore seems to come out of it.
    c.roundRect(lw, h * 0.3, w - 2 * lw, h * 0.7 - lw, 6);
    shape(c, fill, lw);
    c.roundRect(w * 0.28, h * 0.3 - lw, w * 0.44, lw * 2.5, lw);
    shape(c, shade(fill, -0.3), lw * 0.5);
    for (int i = 0; i < 3; ++i) dot(c, w * (0.25 + 0.25 * i), h * 0.68, h * 0.08, shade(fill, 0.5));
}

ASSETGEN_PART(walllamp, "on=0|1 head=x,y arm=x0,x1,y stand=0|1 pole=x: an examination lamp on the wall (or on a stand), its round "
                  "head shining to the right") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    bool on = p.num("on", 0) != 0;
    Point head = p.point("head", {w * 0.62, h * 0.3});
    std::vector<double> arm = p.list("arm");
    // `arm` holds the left end, the right end and the height of the arm. A list of any other
    // length is replaced as a whole, never filled up; a 400 by 300 box then gets 100, 272 and 138.
    if (arm.size() != 3) arm = {w * 0.25, w * 0.68, h * 0.46};
    double pole = p.num("pole", w * 0.3);
    Colour metal = p.colour("fill", {0.72, 0.76, 0.84, 1});
    cairo_t* cr = c.cr();
    if (on) {  // the light spreading from the head
        // The light goes on before the lamp, so the head covers its source. It fades to nothing at
        // the right edge level with the head, and the cone widens from 0.2 to 0.8 of the height,
        // reaching further down than up.
        cairo_pattern_t* g = cairo_pattern_create_radial(head.x, head.y, 10, head.x, head.y, w - head.x);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.6, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.6, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, head.x, head.y - h * 0.1);
        cairo_line_to(cr, w, head.y - h * 0.3);
        cairo_line_to(cr, w, head.y + h * 0.5);
        cairo_line_to(cr, head.x, head.y + h * 0.1);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // A wall plate (or feet and a pole), the arm where the switch sits, the neck and head.
    if (p.num("stand", 0) != 0) {
        c.roundRect(pole - w * 0.18, h - h * 0.05 - lw, w * 0.36, h * 0.05, h * 0.025);
        shape(c, shade(metal, -0.2), lw);
        // The pole starts at the arm's height and ends at 0.95 * h - lw, which is exactly the top
        // of the foot.
        c.roundRect(pole - lw * 1.5, arm[2], lw * 3, h * 0.95 - arm[2] - lw, lw);
        shape(c, metal, lw * 0.8);
    } else {
        c.roundRect(arm[0] - w * 0.05, arm[2] - h * 0.14, w * 0.07, h * 0.3, w * 0.03);
        shape(c, shade(metal, -0.2), lw);
    }
    c.roundRect(arm[0], arm[2] - h * 0.04, arm[1] - arm[0], h * 0.12, h * 0.04);
    shape(c, metal, lw);
    c.polyline({{arm[1] - h * 0.03, arm[2]}, {head.x - w * 0.04, head.y + h * 0.04}});
    // The neck is an open line, so its outline is a wider stroke beneath: with lw 5, 13 under 8
    // leaves 2.5 on each side. The head is painted later and covers the neck's end.
    c.stroke(Style::outline(metal), lw * 2.6);
    c.stroke(metal, lw * 1.6);
    cairo_new_path(cr);
    double r = std::min(w, h) * 0.13;
    c.ellipse(head.x, head.y, r * 0.9, r * 1.15);
    shape(c, metal, lw);
    // The lens is shifted by 0.35 r and is 0.55 r in half-width, so its right edge meets the
    // head's at 0.9 r and the lamp seems turned to the right.
    c.ellipse(head.x + r * 0.35, head.y, r * 0.55, r * 0.95);
    shape(c, on ? Colour{1, 0.95, 0.5, 1} : Colour{0.85, 0.86, 0.8, 1}, lw * 0.8);
    if (on) dot(c, head.x + r * 0.4, head.y - r * 0.2, r * 0.25, {1, 1, 1, 0.9});
}

ASSETGEN_PART(wallswitch, "on=0|1: a switch on a plate, its button green and up when on") {
    double w = p.w, h = p.h, lw = p.num("lw", 3);
    bool on = p.num("on", 0) != 0;
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, 8);
    shape(c, {0.96, 0.96, 0.94, 1}, lw);
    Colour key = on ? Colour{0.35, 0.8, 0.35, 1} : Colour{0.6, 0.6, 0.62, 1};
    // The button keeps its height of 0.4 and only moves: it covers 0.18 to 0.58 of the plate when
    // on and 0.42 to 0.82 when off.
    double ky = on ? h * 0.18 : h * 0.42;
    c.roundRect(w * 0.25, ky, w * 0.5, h * 0.4, 6);
    shape(c, key, lw);
    if (on) dot(c, w / 2, ky + h * 0.1, w * 0.09, {1, 1, 0.7, 1});
}

ASSETGEN_PART(lidholder, "hook=x,y open=0|1 fill: a rod from the left edge to a small hook that holds an eyelid at hook") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Point hook = p.point("hook", {w * 0.92, h * 0.9});
    bool open = p.num("open", 0) != 0;
    Colour fill = p.colour("fill", kSteel);
    double rodY = h * 0.5, th = h * 0.11;
    // Handle at the left, the rod, then the bend down to the hook.
    c.roundRect(0, rodY - th, w * 0.45, th * 2, th);
    shape(c, p.colour("grip", {0.45, 0.62, 0.95, 1}), lw);
    // The rod bends 0.12 of the width before the hook and stops above it; the spoon drawn at
    // `hook` is separate, so opening it leaves the rod still.
    c.polyline({{w * 0.44, rodY}, {hook.x - w * 0.12, rodY}, {hook.x, hook.y - h * 0.18}});
    c.stroke(Style::outline(fill), th + lw * 1.6);
    c.stroke(fill, th);
    cairo_new_path(c.cr());
    // The hook: a little spoon that lifts the lid; open turns it out.
    double r = h * 0.1;
    c.save();
    cairo_translate(c.cr(), hook.x, hook.y);
    // With the origin moved to `hook`, the spoon turns about its own centre. The -0.5 radians are
    // about 29 degrees anticlockwise on screen.
    cairo_rotate(c.cr(), open ? -0.5 : 0);
    c.roundRect(-r * 1.6, -r * 0.7, r * 3.2, r * 1.4, r * 0.7);
    shape(c, fill, lw);
    c.restore();
}

ASSETGEN_PART(tooltrolley, "top fill: a hospital trolley, its tray's top at height top (pixels from the top)") {
    double w = p.w, h = p.h, lw = p.num("lw", 5), top = p.num("top", h * 0.5);
    Colour fill = p.colour("fill", {0.82, 0.86, 0.94, 1});
    double r = h * 0.07;
    for (double x : {w * 0.14, w * 0.86}) {
        // The leg runs lw into the wheel, which is painted over it. With h = 400 and lw 5 the leg
        // ends at 344, and the wheel spans 339 to 395.
        c.roundRect(x - lw, top, lw * 2, h - top - r * 2, lw);
        shape(c, shade(fill, -0.2), lw * 0.6);
        c.ellipse(x, h - r - lw, r, r);
        shape(c, {0.35, 0.35, 0.4, 1}, lw);
    }
    c.roundRect(w * 0.1, top + (h - top) * 0.55, w * 0.8, h * 0.05, 4);
    shape(c, fill, lw);
    // The tray comes last, so it covers the tops of the legs.
    c.roundRect(lw, top, w - 2 * lw, h * 0.1, 8);
    shape(c, fill, lw);
}

}  // namespace assetgen::art
