// Toys and instruments, and the thought bubble the baby wishes them in.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {

// Each part reads its colours and numbers from `p`, then paints layers back to front, so that
// later shapes cover the joins and open ends of earlier ones. Positions are mostly fractions of
// the box and scale with it, while the default `lw` is a fixed width. State such as `struck`,
// `band` or `pressed` changes only a few shapes, so pictures of one toy in different states line
// up. Parts that draw through cairo directly share the canvas's current path and clear it between
// shapes.
ASSETGEN_PART(drum, "body top struck=0|1: a toy drum seen from the front, its skin on top") {
    Colour body = p.colour("body", {0.9, 0.25, 0.25, 1}), skin = p.colour("top", {1, 0.96, 0.88, 1});
    bool struck = p.num("struck", 0) != 0;
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    // The bottom curve reaches the box's lower edge, since 0.84 + 0.16 = 1; the skin's upper rim
    // lies at 0.22 - 0.16 = 0.06 of the height.
    double rx = w * 0.46, ry = h * 0.16, top = h * 0.22, bottom = h * 0.84;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - rx, top);
    cairo_line_to(cr, w / 2 - rx, bottom);
    cairo_save(cr);
    cairo_translate(cr, w / 2, bottom);
    cairo_scale(cr, rx, ry);
    // A unit circle stretched to rx by ry. Going from pi down to 0 passes through pi / 2, which is
    // downward here, so this is the front of the bottom rim, left to right. The scale is undone
    // before stroking, or the outline would be stretched as well.
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, w / 2 + rx, top);
    cairo_close_path(cr);
    c.fillStroke(body, Style::outline(body), lw);
    // The gold zigzag cord round the drum.
    std::vector<Point> zig;
    // Nine points rx / 4 apart run exactly from the left side to the right, even ones high and odd
    // ones low. At h = 100 they alternate between y = 34 and y = 82.
    for (int i = 0; i <= 8; ++i) zig.push_back({w / 2 - rx + i * rx / 4, i % 2 ? bottom - h * 0.02 : top + h * 0.12});
    c.polyline(zig);
    c.stroke({1, 0.85, 0.3, 1}, lw * 0.9);
    cairo_new_path(cr);
    // Comes after the body, whose path is closed by a straight line at `top`; the skin covers that
    // line.
    c.ellipse(w / 2, top, rx, ry);
    c.fillStroke(struck ? shade(skin, -0.12) : skin, Style::outline(body), lw);
    if (struck) {  // a flash where the hand hit
        for (int i = 0; i < 6; ++i) {
            // Angles from pi to 2 pi are the upper half, so the six rays fan out from left to
            // right over the skin, 36 degrees apart.
            double a = M_PI + i * M_PI / 5;
            cairo_new_path(cr);
            cairo_move_to(cr, w / 2 + std::cos(a) * rx * 0.35, top + std::sin(a) * ry * 0.9);
            cairo_line_to(cr, w / 2 + std::cos(a) * rx * 0.6, top + std::sin(a) * ry * 1.6 - h * 0.02);
            c.stroke({1, 0.8, 0.2, 1}, lw * 0.8);
        }
        cairo_new_path(cr);
    }
}

ASSETGEN_PART(guitar, "band=0..5 body: a little guitar lying across the box, neck to the right; "
                      "band > 0 shows the strings shaking") {
    Colour body = p.colour("body", {0.95, 0.6, 0.25, 1});
    int band = int(p.num("band", 0));
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    cairo_t* cr = c.cr();
    // Neck and head.
    c.roundRect(w * 0.42, h * 0.42, w * 0.45, h * 0.16, h * 0.05);
    c.fillStroke({0.6, 0.38, 0.2, 1}, Style::outline(body), lw);
    c.roundRect(w * 0.85, h * 0.32, w * 0.12, h * 0.36, h * 0.08);
    c.fillStroke({0.5, 0.3, 0.15, 1}, Style::outline(body), lw);
    // Body: two bulges.
    c.blob({{w * 0.05, h * 0.5}, {w * 0.12, h * 0.08}, {w * 0.28, h * 0.18}, {w * 0.44, h * 0.12},
            {w * 0.5, h * 0.5}, {w * 0.44, h * 0.88}, {w * 0.28, h * 0.82}, {w * 0.12, h * 0.92}});
    c.fillStroke(body, Style::outline(body), lw);
    // Both radii come from the height, which keeps the hole round in a box of any proportions.
    c.ellipse(w * 0.3, h * 0.5, h * 0.14, h * 0.14);
    c.fillStroke({0.3, 0.18, 0.1, 1}, {}, 0);
    // Strings; shaken ones bow out by their band.
    for (int s = 0; s < 3; ++s) {
        double y = h * (0.45 + 0.05 * s);
        // The remainder gives each string -1, 0 or 1. For band 1 the strings get 0, 1 and -1: one
        // stays straight and two bend opposite ways. The pattern repeats every three bands, so 4
        // looks like 1. Band 0 leaves them all straight.
        double bow = band ? h * 0.04 * ((band + s) % 3 - 1) : 0;
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.16, y);
        // The two controls move in opposite directions, so a shaken string makes an S between
        // fixed ends.
        cairo_curve_to(cr, w * 0.4, y + bow, w * 0.65, y - bow, w * 0.9, y);
        c.stroke({1, 1, 0.9, 1}, lw * 0.45);
    }
    cairo_new_path(cr);
}

ASSETGEN_PART(piano, "pressed=-1..7: a toy piano keyboard; the pressed key shows down and coloured") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    // Keys count from 0; -1 matches none, so no key shows as pressed.
    int pressed = int(p.num("pressed", -1));
    Colour case_ = p.colour("body", {0.35, 0.55, 0.95, 1});
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, h * 0.15);
    c.fillStroke(case_, Style::outline(case_), lw);
    const int keys = 8;
    double kx = w * 0.08, kw = (w * 0.84) / keys, ky = h * 0.3, kh = h * 0.6;
    const Colour rainbow[keys] = {{1, 0.4, 0.4, 1}, {1, 0.65, 0.3, 1}, {1, 0.9, 0.3, 1}, {0.5, 0.85, 0.4, 1},
                                  {0.35, 0.8, 0.9, 1}, {0.45, 0.55, 1, 1}, {0.75, 0.5, 0.95, 1}, {1, 0.55, 0.8, 1}};
    for (int k = 0; k < keys; ++k) {
        bool down = k == pressed;
        // A pressed key's top drops by as much as its height shrinks, so its lower edge stays put:
        // at h = 100 it spans 36 to 90 instead of 30 to 90.
        c.roundRect(kx + k * kw + 1, ky + (down ? h * 0.06 : 0), kw - 2, kh - (down ? h * 0.06 : 0), 4);
        c.fillStroke(down ? rainbow[k] : Colour{1, 1, 1, 1}, {0.2, 0.2, 0.3, 1}, lw * 0.6);
    }
    for (int k = 1; k < keys; ++k) {
        // Black key k sits across the border between white keys k - 1 and k. Skipping 3 and 7
        // leaves out E-F and B-C, as on a real octave from C to C.
        if (k == 3 || k == 7) continue;
        c.roundRect(kx + k * kw - kw * 0.25, ky, kw * 0.5, kh * 0.55, 3);
        c.fillStroke({0.15, 0.15, 0.2, 1}, {}, 0);
    }
    // Coloured dots along the top, like a child's piano.
    for (int k = 0; k < keys; ++k) {
        // The half centres the dot over its key, in the colour that key takes when pressed.
        c.ellipse(kx + (k + 0.5) * kw, h * 0.17, h * 0.05, h * 0.05);
        c.fillStroke(rainbow[k], {}, 0);
    }
}

ASSETGEN_PART(rattle, "head=x,y r handle=x,y colour second: a baby's rattle, a round head on a handle") {
    Point head = p.point("head", {p.w / 2, p.h * 0.3}), end = p.point("handle", {p.w / 2, p.h * 0.95});
    double r = p.num("r", p.w * 0.3), lw = p.num("lw", 3);
    Colour col = p.colour("colour", {1, 0.5, 0.75, 1}), second = p.colour("second", {1, 1, 1, 1});
    c.polyline({head, end});
    c.stroke(Style::outline(col), r * 0.5 + lw * 2);
    // Strokes the same path over the wider dark one, leaving `lw` of outline on either side: for r
    // = 30 and lw = 3 the widths are 21 and 15. The knob and head then cover the handle's ends.
    c.stroke(second, r * 0.5);
    cairo_new_path(c.cr());
    c.ellipse(end.x, end.y, r * 0.4, r * 0.4);
    c.fillStroke(col, Style::outline(col), lw);
    c.ellipse(head.x, head.y, r, r);
    c.fillStroke(col, Style::outline(col), lw);
    // Beads round the head.
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        // The beads reach out to 0.55 + 0.2 = 0.75 of the radius, so they stay inside the head.
        c.ellipse(head.x + std::cos(a) * r * 0.55, head.y + std::sin(a) * r * 0.55, r * 0.2, r * 0.2);
        c.fillStroke(second, {}, 0);
    }
}

ASSETGEN_PART(ball, "colour stripe: a beach ball with curved stripes and a shine") {
    Colour col = p.colour("colour", {0.95, 0.3, 0.3, 1}), stripe = p.colour("stripe", {1, 1, 1, 1});
    double lw = p.num("lw", 3), r = std::min(p.w, p.h) / 2 - lw;
    double cx = p.w / 2, cy = p.h / 2;
    cairo_t* cr = c.cr();
    c.ellipse(cx, cy, r, r);
    c.fill(col);
    cairo_save(cr);
    // The clip takes the ball's circle, still the current path after the fill. The stripes are
    // taller than the ball (1.1 r) and are cut to its curve. The restore must come before the
    // outline, or the clip would cut off its outer half.
    cairo_clip(cr);
    for (double k : {-0.45, 0.45}) {
        c.ellipse(cx + k * r * 1.2, cy, r * 0.35, r * 1.1);
        c.fill(stripe);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    c.ellipse(cx, cy, r, r);
    c.stroke(Style::outline(col), lw);
    cairo_new_path(cr);
    c.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.13);
    c.fillStroke({1, 1, 1, 0.85}, {}, 0);
}

ASSETGEN_PART(ring_toy, "a round spinning toy: a rainbow ring with a star in the middle") {
    double lw = p.num("lw", 3), r = std::min(p.w, p.h) / 2 - lw;
    double cx = p.w / 2, cy = p.h / 2;
    cairo_t* cr = c.cr();
    const Colour seg[6] = {{1, 0.4, 0.4, 1}, {1, 0.7, 0.3, 1}, {1, 0.9, 0.3, 1},
                           {0.5, 0.85, 0.4, 1}, {0.4, 0.65, 1, 1}, {0.8, 0.5, 0.95, 1}};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Starting at the centre makes each arc a 60 degree pie slice; the white disc painted last
        // hides where the slices meet.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        c.fill(seg[i]);
    }
    c.ellipse(cx, cy, r, r);
    c.stroke({0.3, 0.2, 0.3, 1}, lw);
    cairo_new_path(cr);
    c.ellipse(cx, cy, r * 0.38, r * 0.38);
    c.fillStroke({1, 1, 1, 1}, {0.3, 0.2, 0.3, 1}, lw * 0.8);
}

ASSETGEN_PART(thought, "fill: a thought cloud filling the box, its little puffs toward the bottom-left") {
    Colour fill = p.colour("fill", {1, 1, 1, 1});
    Colour line = p.colour("line", {0.55, 0.6, 0.75, 1});
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    std::vector<Point> lobes;
    const int n = 9;
    // Adding the lobes' own radii, the cloud spans 0.19 to 0.97 of the width and starts at 0.02 of
    // the height, which leaves the lower left corner for the puffs.
    double cx = w * 0.58, cy = h * 0.42, rx = w * 0.27, ry = h * 0.26;
    for (int i = 0; i < n; ++i) {
        double a = i * 2 * M_PI / n;
        lobes.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    // Lobes outlined first, then filled over, so only the cloud's rim shows.
    for (Point q : lobes) {
        c.ellipse(q.x, q.y, w * 0.12, h * 0.14);
        // Twice the width, because the later fill hides the inner half: with lw 4 the stroke is 8
        // wide and 4 remain visible.
        c.stroke(line, lw * 2);
        cairo_new_path(c.cr());
    }
    c.ellipse(w * 0.14, h * 0.9, w * 0.04, h * 0.045);
    c.fillStroke(fill, line, lw);
    c.ellipse(w * 0.24, h * 0.8, w * 0.06, h * 0.065);
    c.fillStroke(fill, line, lw);
    for (Point q : lobes) {
        c.ellipse(q.x, q.y, w * 0.12, h * 0.14);
        c.fillStroke(fill, {}, 0);
    }
    // Fills the middle, which the ring of lobes does not reach.
    c.ellipse(cx, cy, rx, ry);
    c.fillStroke(fill, {}, 0);
}

}  // namespace assetgen::art
