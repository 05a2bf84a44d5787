// The fishing game: the pond and its ripples, the fish and their houses, the
// rod with its line and hook, the basket, the timer and the pop-ups' pieces.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {
ASSETGEN_PART(meadow, "grass sky: grass all round with flowers, a strip of sky at the top") {
    double w = p.w, h = p.h;
    Colour grass = p.colour("grass", {0.55, 0.82, 0.42, 1}), sky = p.colour("sky", {0.62, 0.86, 1, 1});
    // The sky is painted over the whole box and the grass then covers it from 14% of the height
    // down. The sky's gradient runs on to 18%, so it is still changing where the grass cuts it
    // off: at h = 500 the sky shows down to 70 and its gradient ends at 90.
    c.roundRect(0, 0, w, h, 0);
    c.fillVertical(sky, shade(sky, 0.4), 0, h * 0.18);
    cairo_new_path(c.cr());
    c.roundRect(0, h * 0.14, w, h * 0.86, 0);
    c.fillVertical(shade(grass, 0.15), shade(grass, -0.1), h * 0.14, h);
    cairo_new_path(c.cr());
    const Colour petals[3] = {{1, 1, 1, 1}, {1, 0.85, 0.3, 1}, {1, 0.6, 0.75, 1}};
    for (int i = 0; i < 40; ++i) {
        // Fixed steps wrapped by fmod scatter the flowers without a random source, so the picture
        // comes out the same on each run. At w = 1000, flower 6 has x = 1038 mod 1000 = 38. The
        // centres stay between 20% and 98% of the height, clear of the sky. A zero width or height
        // would make fmod return NaN.
        double x = std::fmod(i * 173.0, w), y = h * 0.2 + std::fmod(i * 97.0, h * 0.78);
        for (int k = 0; k < 5; ++k) {
            // Neighbouring petals sit 72 degrees apart on a circle of radius 6, about 7 units from
            // each other, so with a radius of 4.5 they overlap. The yellow middle must come after
            // them to cover the gap they leave in the centre.
            double a = k * 2 * M_PI / 5;
            c.ellipse(x + std::cos(a) * 6, y + std::sin(a) * 6, 4.5, 4.5);
            c.fillStroke(petals[i % 3], {}, 0);
        }
        c.ellipse(x, y, 3.5, 3.5);
        c.fillStroke({1, 0.75, 0.2, 1}, {}, 0);
    }
}

ASSETGEN_PART(pond, "water: a round pond with a stone rim") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour water = p.colour("water", {0.35, 0.65, 0.9, 1});
    // The radii are cut by lw so that the outer half of the rim's outline stays inside the box.
    c.ellipse(w / 2, h / 2, w / 2 - lw, h / 2 - lw);
    c.fillStroke({0.75, 0.72, 0.68, 1}, {0.45, 0.42, 0.4, 1}, lw);
    // The rim's width is fixed at 26 and 22 units whatever lw is, so the box must be more than 52
    // wide and 44 high for the water's radii to stay positive. The gradient below runs from 22 to
    // h - 22, just the top and bottom of this ellipse.
    c.ellipse(w / 2, h / 2, w / 2 - 26, h / 2 - 22);
    c.fillVertical(shade(water, 0.25), shade(water, -0.15), 22, h - 22);
    // The water's ellipse is still the current path after the gradient fill, so this line outlines
    // it without building it again. The path then has to be cleared by hand.
    c.stroke(shade(water, -0.4), lw * 0.6);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(ripples, "faint light ripples on the water, clear elsewhere") {
    double w = p.w, h = p.h;
    cairo_t* cr = c.cr();
    for (int i = 0; i < 14; ++i) {
        // The fractional parts of i * 0.37 and i * 0.53 spread the ripples evenly enough to look
        // random. For i = 3 they are 0.11 and 0.59, which gives x = 0.25w and y = 0.563h. The
        // ranges, 0.18 to 0.82 of the width and 0.15 to 0.85 of the height, keep them off the
        // edges.
        double x = w * (0.18 + 0.64 * std::fmod(i * 0.37, 1.0)), y = h * (0.15 + 0.7 * std::fmod(i * 0.53, 1.0));
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The squashing applies only while the arc is added to the path. It is undone before the
        // stroke, so the line keeps an even width of 3; stroked under this scale it would come out
        // thinner where it runs level.
        cairo_scale(cr, 1, 0.35);
        // With y pointing down, angles between pi and 2 pi lie in the upper half of the circle, so
        // this is a shallow hump from 198 to 342 degrees.
        cairo_arc(cr, 0, 0, 26, M_PI * 1.1, M_PI * 1.9);
        cairo_restore(cr);
        c.stroke({1, 1, 1, 0.45}, 3);
    }
    cairo_new_path(cr);
}

ASSETGEN_PART(fish_house, "a round hole in the water with a ring of pebbles, where a fish lives") {
    double w = p.w, h = p.h;
    c.ellipse(w / 2, h / 2, w * 0.47, h * 0.47);
    c.fillStroke({0.15, 0.35, 0.6, 1}, {0.1, 0.25, 0.45, 1}, 4);
    for (int i = 0; i < 14; ++i) {
        double a = i * 2 * M_PI / 14;
        // The pebbles are centred at 0.44 of the box and are 0.05w by 0.04h in radius, so they
        // straddle the hole's edge at 0.47 and reach out to 0.49w. That leaves 1% of the width for
        // their outline, which needs 1 unit, so a box 100 wide just holds it.
        c.ellipse(w / 2 + std::cos(a) * w * 0.44, h / 2 + std::sin(a) * h * 0.44, w * 0.05, h * 0.04);
        c.fillStroke({0.8, 0.76, 0.7, 1}, {0.45, 0.42, 0.4, 1}, 2);
    }
}

ASSETGEN_PART(fish_face, "body fin pattern=none|stripes|spots eyes=closed|whites eye1=x,y eye2=x,y: "
                         "a round fish looking out, fins on both sides") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour body = p.colour("body", {1, 0.5, 0.25, 1}), fin = p.colour("fin", shade(body, -0.15));
    cairo_t* cr = c.cr();
    // Side fins and a top fin behind the body.
    c.blob({{w * 0.14, h * 0.5}, {w * 0.01, h * 0.32}, {w * 0.03, h * 0.72}});
    c.fillStroke(fin, Style::outline(fin), lw);
    c.blob({{w * 0.86, h * 0.5}, {w * 0.99, h * 0.32}, {w * 0.97, h * 0.72}});
    c.fillStroke(fin, Style::outline(fin), lw);
    c.blob({{w * 0.35, h * 0.14}, {w * 0.5, h * 0.01}, {w * 0.65, h * 0.14}, {w * 0.5, h * 0.2}});
    c.fillStroke(fin, Style::outline(fin), lw);
    // The body spans 0.12w to 0.88w, so it covers the inner points of the side fins at 0.14w and
    // 0.86w. The fins must therefore be painted before it.
    c.ellipse(w / 2, h * 0.55, w * 0.38, h * 0.42);
    c.fill(body);
    cairo_save(cr);
    // The fill left the body's ellipse on the path, and the clip uses it up. Until the restore
    // below, the pattern can be drawn past the body's edge and is trimmed to it; the stripes rely
    // on this, as they run the full height of the box.
    cairo_clip(cr);
    std::string pattern = p.str("pattern", "none");
    if (pattern == "stripes")
        for (double k : {0.3, 0.7}) {
            c.roundRect(w * k - w * 0.05, 0, w * 0.1, h, 0);
            c.fillStroke(withAlpha(shade(body, 0.55), 0.9), {}, 0);
        }
    if (pattern == "spots")
        for (int i = 0; i < 6; ++i) {
            // The six spots go from 0.25w to 0.75w, with heights cycling through 0.8, 0.75 and 0.7
            // of the box.
            c.ellipse(w * (0.25 + 0.1 * i), h * (0.8 - 0.05 * (i % 3)), w * 0.035, w * 0.035);
            c.fillStroke(withAlpha(shade(body, 0.5), 0.9), {}, 0);
        }
    cairo_restore(cr);
    // The ellipse is built again because the clip consumed it. The outline waits until after the
    // restore: under the clip its outer half would be cut away, and drawn before the pattern it
    // would be painted over.
    c.ellipse(w / 2, h * 0.55, w * 0.38, h * 0.42);
    c.stroke(Style::outline(body), lw);
    cairo_new_path(cr);
    // Scales on the forehead and pink cheeks.
    for (double k : {-1.0, 0.0, 1.0}) {
        cairo_new_path(cr);
        // An arc from 0 to pi is the lower half of a circle here, so the scales are three cups.
        // Their centres are 0.08w apart with a radius of 0.05w, so neighbours overlap a little.
        cairo_arc(cr, w / 2 + k * w * 0.08, h * 0.3, w * 0.05, 0, M_PI);
        c.stroke(withAlpha(Style::outline(body), 0.6), lw * 0.6);
    }
    for (double k : {0.24, 0.76}) {
        c.ellipse(w * k, h * 0.68, w * 0.05, h * 0.035);
        c.fillStroke({1, 0.55, 0.55, 0.6}, {}, 0);
    }
    // Where the eyes go: closed lids under the eye pictures, or whites the pupils roam in.
    std::string eyes = p.str("eyes", "closed");
    for (const char* key : {"eye1", "eye2"}) {
        // The eye points are in box units, not fractions. Both keys share one default on the left
        // side, so a caller that wants two separate eyes has to pass at least eye2.
        Point e = p.point(key, {w * 0.3, h * 0.45});
        if (eyes == "whites") {
            c.ellipse(e.x, e.y, w * 0.11, w * 0.11);
            c.fillStroke({1, 1, 1, 1}, Style::outline(body), lw * 0.7);
        } else {
            cairo_new_path(cr);
            // The lid is the lower part of a circle, from 27 to 153 degrees, so it curves
            // downwards. Values of eyes other than "whites" come here too.
            cairo_arc(cr, e.x, e.y - 2, w * 0.06, M_PI * 0.15, M_PI * 0.85);
            c.stroke({0.2, 0.15, 0.15, 1}, lw * 0.8);
        }
    }
    cairo_new_path(cr);
}

ASSETGEN_PART(fish_eye, "a fish's big white eye with a dark pupil") {
    // The outline is 2 wide and half of it lies outside the circle, so taking off 1.5 leaves half
    // a unit of margin. A 40 by 30 box gives r = 13.5.
    double r = std::min(p.w, p.h) / 2 - 1.5;
    c.ellipse(p.w / 2, p.h / 2, r, r);
    c.fillStroke({1, 1, 1, 1}, {0.2, 0.2, 0.25, 1}, 2);
    c.ellipse(p.w / 2, p.h * 0.55, r * 0.5, r * 0.5);
    c.fillStroke({0.1, 0.1, 0.15, 1}, {}, 0);
    // The highlight comes last because it lies partly over the pupil.
    c.ellipse(p.w * 0.42, p.h * 0.42, r * 0.18, r * 0.18);
    c.fillStroke({1, 1, 1, 1}, {}, 0);
}

ASSETGEN_PART(fish_mouth, "open=0|1: a fish's mouth, a small smile or a round open O") {
    double w = p.w, h = p.h;
    cairo_t* cr = c.cr();
    // A non-zero value draws the open mouth with a tongue inside it and returns, so the smile
    // below is not drawn over it.
    if (p.num("open", 0) != 0) {
        c.ellipse(w / 2, h / 2, w * 0.3, h * 0.4);
        c.fillStroke({0.55, 0.1, 0.15, 1}, {0.9, 0.4, 0.45, 1}, 3.5);
        c.ellipse(w / 2, h * 0.62, w * 0.16, h * 0.15);
        c.fillStroke({1, 0.55, 0.6, 1}, {}, 0);
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.2, h * 0.35);
    // The control points at 0.85h only pull the curve down. Its middle reaches 0.25 * 0.35 + 0.75
    // * 0.85 = 0.725 of the height.
    cairo_curve_to(cr, w * 0.35, h * 0.85, w * 0.65, h * 0.85, w * 0.8, h * 0.35);
    c.stroke({0.55, 0.1, 0.15, 1}, 3.5);
    cairo_new_path(cr);
}

ASSETGEN_PART(rod, "tip=x,y grip=x,y: a fishing rod from its grip to its tip, with a reel") {
    Point tip = p.point("tip", {p.w * 0.85, p.h * 0.27}), grip = p.point("grip", {p.w * 0.2, p.h * 0.98});
    double lw = p.num("lw", 4);
    Colour wood{0.55, 0.35, 0.2, 1};
    double dx = tip.x - grip.x, dy = tip.y - grip.y;
    // The handle ends 30% of the way from grip to tip. With the default points in a 200 by 300
    // box, grip (40, 294) and tip (170, 81) put it at (79, 230.1).
    Point handle{grip.x + dx * 0.3, grip.y + dy * 0.3};
    c.polyline({handle, tip});
    // The same path is stroked twice, dark and wide, then light and narrower, which leaves a
    // border of lw / 2 on both sides. The thick handle follows in the same way and covers the
    // start of the thin rod.
    c.stroke({0.25, 0.18, 0.12, 1}, 10 + lw);
    c.stroke({0.9, 0.75, 0.45, 1}, 10);
    cairo_new_path(c.cr());
    c.polyline({grip, handle});
    c.stroke({0.25, 0.18, 0.12, 1}, 22 + lw);
    c.stroke(wood, 22);
    cairo_new_path(c.cr());
    // The reel sits just beyond the handle, at 36% of the rod, moved by a fixed 16 right and 6
    // down. It follows the rod's direction but not its size.
    Point reel{grip.x + dx * 0.36 + 16, grip.y + dy * 0.36 + 6};
    c.ellipse(reel.x, reel.y, 18, 18);
    c.fillStroke({0.75, 0.78, 0.85, 1}, {0.3, 0.32, 0.4, 1}, lw);
    c.ellipse(tip.x, tip.y, 6, 6);
    c.fillStroke({0.9, 0.3, 0.3, 1}, {0.4, 0.1, 0.1, 1}, 2);
}

ASSETGEN_PART(fishing_line, "hook=0|1: a line hanging from the top, with a red float and a hook at the bottom") {
    double w = p.w, h = p.h;
    cairo_t* cr = c.cr();
    bool hook = p.num("hook", 1) != 0;
    // With a hook the line stops at 0.86h, below the top of the shank at 0.8h. Without one it runs
    // to the bottom edge and the function returns before the float as well.
    c.polyline({{w / 2, 0}, {w / 2, hook ? h * 0.86 : h}});
    c.stroke({0.25, 0.25, 0.3, 1}, 2.5);
    cairo_new_path(cr);
    if (!hook) return;
    // Float.
    c.ellipse(w / 2, h * 0.55, w * 0.42, h * 0.05);
    c.fillStroke({0.95, 0.25, 0.25, 1}, {0.4, 0.1, 0.1, 1}, 1.5);
    // Hook: the shank down the middle, the bend at the bottom and the point
    // turned up along the left edge, with a barb.
    cairo_new_path(cr);
    // The bend reaches down to 0.93h + 0.28w plus half the stroke, so the box has to be more than
    // four times as tall as it is wide. At 30 by 200 the lowest point is 194.4, or 196.15 with the
    // stroke.
    double bend = h * 0.93, r = w * 0.28;
    cairo_move_to(cr, w / 2 + r * 0.4, h * 0.8);
    cairo_line_to(cr, w / 2 + r * 0.4, bend);
    // The centre is one radius left of the shank, so angle 0 meets the shank's end. The sweep to
    // pi passes through the bottom and ends two radii to the left, where the point turns up.
    cairo_arc(cr, w / 2 + r * 0.4 - r, bend, r, 0, M_PI);
    cairo_line_to(cr, w / 2 + r * 0.4 - 2 * r, h * 0.84);
    c.stroke({0.45, 0.45, 0.5, 1}, 3.5);
    cairo_new_path(cr);
    c.polygon({{w / 2 + r * 0.4 - 2 * r, h * 0.83}, {w / 2 + r * 0.4 - r, h * 0.87}, {w / 2 + r * 0.4 - 2 * r, h * 0.88}});
    c.fillStroke({0.45, 0.45, 0.5, 1}, {}, 0);
}

ASSETGEN_PART(basket, "a woven basket with a handle") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour cane{0.78, 0.55, 0.3, 1};
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The handle's ends at 0.45h are hidden by the body and the rim, which are drawn later. Its
    // top needs 0.34w plus half the stroke above that height: a basket 200 wide with lw = 6 needs
    // 80 units there, so h of about 178.
    cairo_arc(cr, w / 2, h * 0.45, w * 0.34, M_PI, 2 * M_PI);
    c.stroke(Style::outline(cane), 18 + lw);
    c.stroke(cane, 18);
    cairo_new_path(cr);
    c.polygon({{w * 0.06, h * 0.42}, {w * 0.94, h * 0.42}, {w * 0.82, h * 0.97}, {w * 0.18, h * 0.97}});
    c.fillStroke(cane, Style::outline(cane), lw);
    for (int i = 1; i < 4; ++i) {
        // The hoops shorten with the sloping sides, whose left edge moves from 0.06w to 0.18w.
        // Hoop 2 lies at 0.695h and runs from 0.12w to 0.88w.
        double y = h * (0.42 + 0.55 * i / 4);
        c.polyline({{w * (0.06 + 0.12 * i / 4), y}, {w * (0.94 - 0.12 * i / 4), y}});
        c.stroke(Style::outline(cane), 3);
        cairo_new_path(cr);
    }
    for (int i = 1; i < 8; ++i) {
        double x = w * (0.06 + 0.88 * i / 8);
        // The lower ends are drawn in to 78% of their distance from the middle, so the canes lean
        // like the sides. The first goes from 0.17w at the top to about 0.243w, inside the body's
        // bottom corner at 0.18w.
        c.polyline({{x, h * 0.42}, {w / 2 + (x - w / 2) * 0.78, h * 0.97}});
        c.stroke(withAlpha(Style::outline(cane), 0.6), 2.5);
        cairo_new_path(cr);
    }
    c.roundRect(w * 0.03, h * 0.38, w * 0.94, h * 0.09, 10);
    c.fillStroke(shade(cane, 0.15), Style::outline(cane), lw);
}

ASSETGEN_PART(board, "fill: a wooden sign board for a counter") {
    Colour fill = p.colour("fill", {0.45, 0.28, 0.16, 1});
    double lw = p.num("lw", 4);
    c.roundRect(lw, lw, p.w - 2 * lw, p.h - 2 * lw, 12);
    c.fillStroke(fill, shade(fill, -0.5), lw);
    // The inner line is inset by 3 * lw on both sides, so the board must be larger than 6 * lw
    // each way, 24 units at the default.
    c.roundRect(lw * 3, lw * 3, p.w - 6 * lw, p.h - 6 * lw, 8);
    c.stroke(shade(fill, 0.25), 2);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(stopwatch, "a round stopwatch with a button on top") {
    double w = p.w, h = p.h;
    c.roundRect(w * 0.42, h * 0.02, w * 0.16, h * 0.14, 3);
    c.fillStroke({0.8, 0.8, 0.85, 1}, {0.3, 0.3, 0.35, 1}, 2);
    // The case starts at 0.14h and overlaps the button, which ends at 0.16h, so no gap shows
    // between them. The hands drawn later are fixed; no parameter moves them.
    c.ellipse(w / 2, h * 0.56, w * 0.42, h * 0.42);
    c.fillStroke({1, 0.82, 0.3, 1}, {0.45, 0.3, 0.1, 1}, 3);
    c.ellipse(w / 2, h * 0.56, w * 0.31, h * 0.31);
    c.fillStroke({1, 1, 1, 1}, {0.45, 0.3, 0.1, 1}, 1.5);
    c.polyline({{w / 2, h * 0.56}, {w / 2, h * 0.33}});
    c.stroke({0.8, 0.2, 0.2, 1}, 2.5);
    c.polyline({{w / 2, h * 0.56}, {w * 0.66, h * 0.6}});
    c.stroke({0.2, 0.2, 0.25, 1}, 2.5);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(tube, "fill glass: an upright tube, filled or empty glass") {
    double lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.35, 0.82, 0.35, 1});
    c.roundRect(lw, lw, p.w - 2 * lw, p.h - 2 * lw, p.w / 2);
    // The glass variant ignores fill and has no shine.
    if (p.num("glass", 0) != 0) {
        c.fillStroke({1, 1, 1, 0.35}, {0.25, 0.3, 0.4, 1}, lw);
        return;
    }
    c.fillStroke(fill, Style::outline(fill), lw);
    // The shine is spaced from the ends by the width, so h must exceed 0.6 * w. A 20 by 100 tube
    // gets a strip 3.2 wide and 88 high, starting 6 down.
    c.roundRect(p.w * 0.22, p.w * 0.3, p.w * 0.16, p.h - p.w * 0.6, p.w * 0.08);
    c.fillStroke(withAlpha(shade(fill, 0.6), 0.8), {}, 0);
}

ASSETGEN_PART(panel, "fill line plaque=x,y,w,h plaquefill: a pop-up card with a round frame; "
                     "a dark plaque where a number is written over it") {
    Colour fill = p.colour("fill", {1, 0.95, 0.8, 1}), line = p.colour("line", {0.55, 0.35, 0.2, 1});
    double lw = p.num("lw", 6);
    c.roundRect(lw, lw, p.w - 2 * lw, p.h - 2 * lw, 26);
    c.fillStroke(fill, line, lw);
    c.roundRect(lw * 3, lw * 3, p.w - 6 * lw, p.h - 6 * lw, 18);
    c.stroke(withAlpha(line, 0.4), 3);
    cairo_new_path(c.cr());
    std::vector<double> plaque = p.list("plaque");
    // The plaque needs exactly four numbers, in box units; with another count the card is drawn
    // without it. Half its height as corner radius gives it round ends.
    if (plaque.size() == 4) {
        Colour pf = p.colour("plaquefill", {0.3, 0.22, 0.45, 1});
        c.roundRect(plaque[0], plaque[1], plaque[2], plaque[3], plaque[3] / 2);
        c.fillStroke(pf, shade(pf, -0.4), 4);
    }
}

ASSETGEN_PART(ribbon, "fill mark=check|cross: a ribbon banner with a big mark in the middle") {
    Colour fill = p.colour("fill", {1, 0.8, 0.1, 1});
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    for (double k : {-1.0, 1.0}) {
        double x = k < 0 ? 0 : w;
        // Multiplying by k mirrors one tail onto both sides. A tail reaches 0.16w inwards while
        // the banner starts at 0.1w, so the banner, drawn later, hides the join. The last point
        // cuts the notch.
        c.polygon({{x, h * 0.3}, {x - k * w * 0.16, h * 0.3}, {x - k * w * 0.16, h * 0.95}, {x, h * 0.95},
                   {x - k * w * 0.06, h * 0.62}});
        c.fillStroke(shade(fill, -0.2), Style::outline(fill), lw);
    }
    c.roundRect(w * 0.1, h * 0.08, w * 0.8, h * 0.7, 12);
    c.fillStroke(fill, Style::outline(fill), lw);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (p.str("mark", "check") == "check") {
        cairo_move_to(cr, w * 0.4, h * 0.42);
        cairo_line_to(cr, w * 0.48, h * 0.62);
        cairo_line_to(cr, w * 0.62, h * 0.2);
    } else {
        cairo_move_to(cr, w * 0.42, h * 0.2);
        cairo_line_to(cr, w * 0.58, h * 0.62);
        // A second move starts a separate stroke of the cross, so the two bars are not joined.
        // Marks other than "check" come this way.
        cairo_move_to(cr, w * 0.58, h * 0.2);
        cairo_line_to(cr, w * 0.42, h * 0.62);
    }
    // The dark stroke of 14 has to come before the white one of 8 on the same path, leaving a
    // border of 3 around the mark.
    c.stroke(Style::outline(fill), 14);
    c.stroke({1, 1, 1, 1}, 8);
    cairo_new_path(cr);
    for (double k : {0.22, 0.78}) {
        c.ellipse(w * k, h * 0.43, h * 0.1, h * 0.1);
        c.fillStroke({1, 1, 1, 0.8}, {}, 0);
    }
}

ASSETGEN_PART(hippo, "mood=smile|sad: a friendly purple hippo's head") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour skin{0.68, 0.62, 0.88, 1};
    for (double k : {0.25, 0.75}) {
        c.ellipse(w * k, h * 0.16, w * 0.09, h * 0.09);
        c.fillStroke(skin, Style::outline(skin), lw);
    }
    c.ellipse(w / 2, h * 0.42, w * 0.36, h * 0.32);
    c.fillStroke(skin, Style::outline(skin), lw);
    c.ellipse(w / 2, h * 0.7, w * 0.44, h * 0.26);
    c.fillStroke(shade(skin, 0.25), Style::outline(skin), lw);
    for (double k : {0.36, 0.64}) {
        c.ellipse(w * k, h * 0.66, w * 0.04, h * 0.05);
        c.fillStroke(Style::outline(skin), {}, 0);
        // One pass draws a nostril and an eye, whose place is chosen by side. The pupils at 0.39
        // and 0.61 sit slightly inside the eyes at 0.38 and 0.62, so the hippo looks inwards and a
        // little down.
        c.ellipse(w * (k < 0.5 ? 0.38 : 0.62), h * 0.35, w * 0.07, w * 0.07);
        c.fillStroke({1, 1, 1, 1}, Style::outline(skin), lw * 0.6);
        c.ellipse(w * (k < 0.5 ? 0.39 : 0.61), h * 0.36, w * 0.03, w * 0.03);
        c.fillStroke({0.1, 0.1, 0.15, 1}, {}, 0);
    }
    cairo_new_path(c.cr());
    if (p.str("mood", "smile") == "sad") {
        // The sad mouth is the upper part of a circle centred below it, which turns the corners
        // down. The smile further on uses the lower part of a circle instead. Only the sad face
        // gets a tear, by its left eye.
        cairo_arc(c.cr(), w / 2, h * 0.9, w * 0.14, M_PI * 1.2, M_PI * 1.8);
        c.stroke(Style::outline(skin), lw);
        cairo_new_path(c.cr());
        c.blob({{w * 0.3, h * 0.42}, {w * 0.33, h * 0.5}, {w * 0.3, h * 0.53}, {w * 0.27, h * 0.5}});
        c.fillStroke({0.45, 0.7, 1, 1}, {0.2, 0.4, 0.7, 1}, 1.5);
    } else {
        cairo_arc(c.cr(), w / 2, h * 0.72, w * 0.16, M_PI * 0.2, M_PI * 0.8);
        c.stroke(Style::outline(skin), lw);
    }
    cairo_new_path(c.cr());
}

ASSETGEN_PART(glow, "col: a round soft glow") {
    Colour col = p.colour("col", {1, 0.9, 0.5, 1});
    c.fillRadial(p.w / 2, p.h / 2, p.w / 2, p.h / 2, col, 0.95, 0.2);
    // Rays.
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart and are 0.16 radians wide, about 9 degrees. They meet
        // only at the centre, so their see-through colour does not build up between them.
        double a = i * M_PI / 6;
        c.polygon({{p.w / 2, p.h / 2},
                   {p.w / 2 + std::cos(a - 0.08) * p.w * 0.48, p.h / 2 + std::sin(a - 0.08) * p.h * 0.48},
                   {p.w / 2 + std::cos(a + 0.08) * p.w * 0.48, p.h / 2 + std::sin(a + 0.08) * p.h * 0.48}});
        c.fillStroke(withAlpha(col, 0.35), {}, 0);
    }
}

ASSETGEN_PART(icon_button, "symbol=home|refresh|more fill: a round button with a white picture") {
    double lw = p.num("lw", 4), r = std::min(p.w, p.h) / 2 - lw;
    double cx = p.w / 2, cy = p.h / 2;
    Colour fill = p.colour("fill", {0.3, 0.65, 0.95, 1}), white{1, 1, 1, 1}, ink = Style::outline(fill);
    c.ellipse(cx, cy, r, r);
    c.fillStroke(fill, ink, lw);
    std::string symbol = p.str("symbol", "home");
    cairo_t* cr = c.cr();
    // Symbols are laid out in units of s around the centre. A 100 by 100 button with lw = 4 has r
    // = 46 and s = 25.3.
    double s = r * 0.55;
    if (symbol == "home") {
        c.polygon({{cx - s, cy}, {cx, cy - s}, {cx + s, cy}, {cx + s * 0.7, cy}, {cx + s * 0.7, cy + s * 0.8},
                   {cx - s * 0.7, cy + s * 0.8}, {cx - s * 0.7, cy}});
        c.fillStroke(white, ink, lw * 0.6);
        // The door is painted in the button's own colour, so it looks cut out. It ends at 0.8s,
        // level with the foot of the walls.
        c.roundRect(cx - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.5, 2);
        c.fillStroke(fill, {}, 0);
    } else if (symbol == "refresh") {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, s * 0.8, M_PI * 0.1, M_PI * 1.6);
        c.stroke(white, lw * 2.2);
        cairo_new_path(cr);
        // This must match the end angle of the arc above, or the arrowhead leaves the line. At 288
        // degrees the tip of the arc is about 0.25s right of the centre and 0.76s above it.
        double a = M_PI * 1.6;
        Point e{cx + std::cos(a) * s * 0.8, cy + std::sin(a) * s * 0.8};
        c.polygon({{e.x - s * 0.4, e.y - s * 0.2}, {e.x + s * 0.35, e.y - s * 0.3}, {e.x + s * 0.05, e.y + s * 0.45}});
        c.fillStroke(white, {}, 0);
    } else {
        for (int i = 0; i < 4; ++i) {
            // The column comes from i % 2 and the row from i / 2. The squares span -0.9s to -0.1s
            // and 0.1s to 0.9s, leaving a gap of 0.2s. Symbols other than home and refresh end up
            // here.
            double x = cx + (i % 2 ? 0.1 : -0.9) * s, y = cy + (i / 2 ? 0.1 : -0.9) * s;
            c.roundRect(x, y, s * 0.8, s * 0.8, 4);
            c.fillStroke(white, {}, 0);
        }
    }
}

}  // namespace assetgen::art
