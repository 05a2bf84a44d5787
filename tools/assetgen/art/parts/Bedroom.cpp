// Bedtime: the cot and its bars, the baby lying asleep, her sleepy eyes, the
// blanket, the cupboard and shelf, the music box, the lamp, the mosquitoes.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {
namespace {

// Default for both cot and cot_bars, so the two match when neither line gives wood=.
const Colour kWood{0.93, 0.78, 0.58, 1};
// Also the default lid colour in sleepy_eyes, so a shut eye blends into the sleeper's face.
const Colour kSkin{1.0, 0.84, 0.72, 1};

}  // namespace

// Painted back to front: the board reaches down to 0.92h, the mattress covers it from 0.42h, and
// the pillow lies on the mattress. Most measures are fractions of the box, but lw and the
// bedding's corner radii are pixels and don't grow with it.
ASSETGEN_PART(cot, "wood sheet: a baby's cot seen from the front: head and foot boards, mattress and pillow") {
    Colour wood = p.colour("wood", kWood), sheet = p.colour("sheet", {0.85, 0.92, 1, 1});
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    // Head board behind, with a rounded top.
    c.roundRect(w * 0.08, h * 0.02, w * 0.84, h * 0.9, w * 0.1);
    c.fillStroke(wood, Style::outline(wood), lw);
    c.roundRect(w * 0.14, h * 0.08, w * 0.72, h * 0.3, w * 0.07);
    c.fillStroke(shade(wood, 0.25), Style::outline(wood), lw * 0.6);
    // Hearts on the board.
    for (double k : {0.3, 0.5, 0.7}) {
        double x = w * k, y = h * 0.2, r = h * 0.035;
        // Six points make a heart: bottom tip, left side, left lobe, notch, right lobe, right
        // side. With h = 400, r is 14 and the points run from y = 66 down to 102.4.
        c.blob({{x, y + r * 1.6}, {x - r * 1.6, y}, {x - r, y - r}, {x, y - r * 0.3}, {x + r, y - r}, {x + r * 1.6, y}});
        // {} is opaque black, not transparent; it is the width of 0 that keeps the outline away.
        c.fillStroke({1, 0.6, 0.7, 1}, {}, 0);
    }
    // Mattress and pillow.
    c.roundRect(w * 0.1, h * 0.42, w * 0.8, h * 0.56, 20);
    c.fillStroke(sheet, Style::outline(sheet), lw * 0.6);
    c.roundRect(w * 0.28, h * 0.7, w * 0.44, h * 0.26, 40);
    c.fillStroke({1, 1, 1, 1}, {0.6, 0.65, 0.8, 1}, lw * 0.6);
}

// top is a fraction of the height measured down from the box's top, so a smaller value gives
// higher sides. The rails are drawn after the bars to cover their ends.
ASSETGEN_PART(cot_bars, "wood top=0..1 bars=N: the cot's front posts and rail, with N bars (0: open, no bottom rail)") {
    Colour wood = p.colour("wood", kWood);
    double w = p.w, h = p.h, lw = p.num("lw", 5), top = h * p.num("top", 0.62);
    // Posts at both ends, the top rail and a bottom rail; bars between.
    for (double x : {w * 0.04, w * 0.9}) {
        c.roundRect(x, top - h * 0.06, w * 0.06, h - top + h * 0.06 - lw, 12);
        c.fillStroke(wood, Style::outline(wood), lw);
        c.ellipse(x + w * 0.03, top - h * 0.07, w * 0.035, w * 0.035);
        c.fillStroke(shade(wood, 0.2), Style::outline(wood), lw);
    }
    const int bars = int(p.num("bars", 11));
    for (int i = 0; i < bars; ++i) {
        // Spreads the bars from 0.14w to 0.86w: at w = 500, eleven bars stand 36 apart, from 70 to
        // 430. The max avoids dividing by zero for a single bar, which then stands at 0.14w.
        double x = w * 0.14 + i * w * 0.72 / std::max(1, bars - 1);
        c.roundRect(x - 6, top, 12, h - top - h * 0.04, 6);
        c.fillStroke(shade(wood, 0.15), Style::outline(wood), lw * 0.6);
    }
    c.roundRect(w * 0.08, top - 8, w * 0.84, 18, 9);
    c.fillStroke(wood, Style::outline(wood), lw);
    if (bars == 0) return;
    c.roundRect(w * 0.08, h - h * 0.07, w * 0.84, 18, 9);
    c.fillStroke(wood, Style::outline(wood), lw);
}

// The shoulders hang from head.y and r while the lower end stays at 0.99h, so moving the head
// stretches or squeezes the body. The order matters: body, then ears, whose inner parts the head
// hides, then hair and cheeks over the skin.
ASSETGEN_PART(sleeper, "head=x,y r pyjamas hair: a baby lying on her back, seen from above, "
                       "her face left bare for the eyes and lips laid over it") {
    Point head = p.point("head", {p.w / 2, p.h * 0.36});
    double r = p.num("r", p.w * 0.36), lw = p.num("lw", 5);
    Colour pj = p.colour("pyjamas", {0.72, 0.8, 1, 1}), hair = p.colour("hair", {0.55, 0.33, 0.18, 1});
    double w = p.w, h = p.h;
    // Body in pyjamas with little stars.
    c.blob({{w * 0.5, head.y + r * 0.7}, {w * 0.9, head.y + r * 1.1}, {w * 0.95, h * 0.8}, {w * 0.8, h * 0.99},
            {w * 0.2, h * 0.99}, {w * 0.05, h * 0.8}, {w * 0.1, head.y + r * 1.1}});
    c.fillStroke(pj, Style::outline(pj), lw);
    for (int i = 0; i < 6; ++i) {
        // i % 3 picks the column and the whole-number i / 3 the row: i = 4 lands at 0.5w in the
        // second row, 0.13h below the first.
        double x = w * (0.25 + 0.25 * (i % 3)), y = head.y + r * 1.5 + (i / 3) * h * 0.13;
        c.ellipse(x, y, 5, 5);
        c.fillStroke({1, 1, 0.8, 1}, {}, 0);
    }
    // Ears, head, hair.
    for (double k : {-1.0, 1.0}) {
        c.ellipse(head.x + k * r * 0.95, head.y + r * 0.1, r * 0.16, r * 0.22);
        c.fillStroke(kSkin, Style::outline(kSkin), lw);
    }
    c.ellipse(head.x, head.y, r, r * 0.95);
    c.fillStroke(kSkin, Style::outline(kSkin), lw);
    c.blob({{head.x - r * 0.8, head.y - r * 0.35}, {head.x - r * 0.5, head.y - r * 0.85},
            {head.x, head.y - r * 0.97}, {head.x + r * 0.5, head.y - r * 0.85}, {head.x + r * 0.8, head.y - r * 0.35},
            {head.x + r * 0.3, head.y - r * 0.6}, {head.x - r * 0.3, head.y - r * 0.6}});
    c.fillStroke(hair, Style::outline(hair), lw * 0.8);
    // Rosy cheeks and a nose; the eyes and lips are their own pictures.
    for (double k : {-0.55, 0.55}) {
        c.ellipse(head.x + k * r, head.y + r * 0.35, r * 0.15, r * 0.1);
        c.fillStroke({1, 0.6, 0.6, 0.55}, {}, 0);
    }
    c.ellipse(head.x, head.y + r * 0.22, r * 0.07, r * 0.05);
    c.fillStroke(shade(kSkin, -0.08), Style::outline(kSkin), lw * 0.5);
}

// pts are positions in the part's box, and without them nothing is drawn. Only the exact word
// "closed" shuts the eyes; other text leaves them half open.
ASSETGEN_PART(sleepy_eyes, "pts=x,y;x,y rx ry state=half|closed skin: two eyes, half open or shut") {
    double rx = p.num("rx", 24), ry = p.num("ry", 11), lw = p.num("lw", 3.5);
    bool closed = p.str("state", "half") == "closed";
    Colour skin = p.colour("skin", kSkin), lash{0.3, 0.18, 0.12, 1};
    cairo_t* cr = c.cr();
    for (Point e : p.points("pts")) {
        if (closed) {
            c.ellipse(e.x, e.y, rx, ry);
            c.fillStroke(skin, {}, 0);
            cairo_new_path(cr);
            cairo_move_to(cr, e.x - rx * 0.85, e.y - ry * 0.1);
            // Both control points sit 0.7ry below the centre, which makes the lash line dip to
            // 0.5ry in the middle: 5.5 pixels with ry = 11.
            cairo_curve_to(cr, e.x - rx * 0.4, e.y + ry * 0.7, e.x + rx * 0.4, e.y + ry * 0.7, e.x + rx * 0.85,
                           e.y - ry * 0.1);
            c.stroke(lash, lw);
            cairo_new_path(cr);
            continue;
        }
        // Half open: the lower half of the eye under a heavy lid.
        cairo_new_path(cr);
        // With y down, going backwards from 180 to 0 degrees passes through the bottom, so this is
        // the lower half of a disc. Closing it gives a flat top at the same height as the lid line
        // drawn last.
        cairo_arc_negative(cr, e.x, e.y - ry * 0.2, rx * 0.8, M_PI, 0);
        cairo_close_path(cr);
        c.fillStroke({1, 1, 1, 1}, {}, 0);
        c.ellipse(e.x, e.y + ry * 0.05, rx * 0.35, ry * 0.5);
        c.fillStroke({0.3, 0.2, 0.12, 1}, {}, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, e.x - rx * 0.85, e.y - ry * 0.2);
        cairo_line_to(cr, e.x + rx * 0.85, e.y - ry * 0.2);
        c.stroke(lash, lw);
        cairo_new_path(cr);
    }
}

ASSETGEN_PART(blanket, "colour: a soft blanket with a pattern of hearts and a stitched hem") {
    Colour col = p.colour("colour", {0.62, 0.8, 0.98, 1});
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, 40);
    c.fillStroke(col, Style::outline(col), lw);
    c.roundRect(w * 0.04, h * 0.07, w * 0.92, h * 0.86, 30);
    c.stroke({1, 1, 1, 0.8}, 3);
    cairo_new_path(c.cr());
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 6; ++k) {
            // Odd rows shift by 0.076w, half of the 0.152w step, so their hearts sit between those
            // above: at w = 500 the first row runs from 60 to 440 and the second from 98 to 478.
            double x = w * (0.12 + 0.152 * k) + (row % 2) * w * 0.076, y = h * (0.28 + 0.24 * row), r = h * 0.05;
            c.blob({{x, y + r * 1.5}, {x - r * 1.5, y}, {x - r, y - r}, {x, y - r * 0.3}, {x + r, y - r},
                    {x + r * 1.5, y}});
            c.fillStroke(shade(col, 0.55), {}, 0);
        }
}

ASSETGEN_PART(cupboard, "wood: a tall cupboard with two doors, knobs and a drawer") {
    Colour wood = p.colour("wood", {0.78, 0.55, 0.32, 1});
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, 14);
    c.fillStroke(wood, Style::outline(wood), lw);
    for (double x : {w * 0.08, w * 0.52}) {
        c.roundRect(x, h * 0.05, w * 0.4, h * 0.62, 10);
        c.fillStroke(shade(wood, 0.15), Style::outline(wood), lw * 0.7);
    }
    // The doors meet around 0.5w, so these two places are near their inner edges. Drawn before the
    // doors, the knobs would be hidden.
    for (double x : {w * 0.42, w * 0.58}) {
        c.ellipse(x, h * 0.38, 7, 7);
        c.fillStroke({1, 0.85, 0.4, 1}, Style::outline(wood), 2);
    }
    c.roundRect(w * 0.08, h * 0.72, w * 0.84, h * 0.2, 10);
    c.fillStroke(shade(wood, 0.15), Style::outline(wood), lw * 0.7);
    c.roundRect(w * 0.4, h * 0.8, w * 0.2, h * 0.04, 6);
    c.fillStroke({1, 0.85, 0.4, 1}, Style::outline(wood), 2);
}

ASSETGEN_PART(shelf, "wood: a wooden wall shelf") {
    Colour wood = p.colour("wood", {0.72, 0.5, 0.3, 1});
    c.roundRect(2, 2, p.w - 4, p.h - 4, 5);
    c.fillStroke(wood, Style::outline(wood), 3);
    c.roundRect(6, p.h * 0.3, p.w - 12, 3, 1);
    c.fillStroke(shade(wood, 0.3), {}, 0);
}

ASSETGEN_PART(music_box, "turn=0|1|2: a music box with a crank and a little merry-go-round on top") {
    int turn = int(p.num("turn", 0));
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour box{0.9, 0.45, 0.65, 1}, lid{1, 0.7, 0.82, 1}, gold{1, 0.82, 0.3, 1};
    cairo_t* cr = c.cr();
    // Box.
    c.roundRect(w * 0.1, h * 0.52, w * 0.8, h * 0.44, 10);
    c.fillStroke(box, Style::outline(box), lw);
    c.roundRect(w * 0.06, h * 0.46, w * 0.88, h * 0.1, 6);
    c.fillStroke(lid, Style::outline(box), lw);
    c.ellipse(w * 0.5, h * 0.74, w * 0.1, w * 0.1);
    c.fillStroke(gold, Style::outline(gold), lw * 0.6);
    // Crank on the side, turned by the frame.
    double a = turn * 2 * M_PI / 3;
    Point hub{w * 0.92, h * 0.74}, grip{hub.x + std::cos(a) * w * 0.07, hub.y + std::sin(a) * w * 0.07};
    c.polyline({hub, grip});
    c.stroke(Style::outline(gold), lw * 1.2);
    cairo_new_path(cr);
    c.ellipse(grip.x, grip.y, w * 0.035, w * 0.035);
    c.fillStroke(gold, Style::outline(gold), lw * 0.6);
    // Merry-go-round: pole, roof, and horses that move round with the frame.
    c.polyline({{w * 0.5, h * 0.46}, {w * 0.5, h * 0.12}});
    c.stroke(gold, lw * 1.2);
    cairo_new_path(cr);
    c.polygon({{w * 0.2, h * 0.2}, {w * 0.5, h * 0.03}, {w * 0.8, h * 0.2}});
    c.fillStroke({0.55, 0.75, 1, 1}, Style::outline({0.55, 0.75, 1, 1}), lw);
    for (int k = 0; k < 3; ++k) {
        // Each frame moves a horse one place to the right, and the last one back to the left,
        // while the height switches between 0.32h and 0.36h. For turn = 1, horse 0 is at 0.5w and
        // horse 2 at 0.28w, both at 0.36h.
        double x = w * (0.28 + 0.22 * ((k + turn) % 3)), y = h * (0.32 + 0.04 * ((k + turn) % 2));
        c.polyline({{x, h * 0.2}, {x, h * 0.46}});
        c.stroke(gold, lw * 0.5);
        cairo_new_path(cr);
        c.ellipse(x, y, w * 0.07, h * 0.045);
        c.fillStroke({1, 1, 1, 1}, Style::outline({0.8, 0.8, 0.9, 1}), lw * 0.6);
    }
}

// The halo goes first and the shade last, so that the shade hides the upper part of the bulb: in a
// 100 by 100 box the bulb spans y 23 to 63 and the shade 6 to 36.
ASSETGEN_PART(lamp, "glow: a bedside lamp with a glowing bulb under its shade") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour glow = p.colour("glow", {1, 0.95, 0.55, 1}), shadeC{0.98, 0.7, 0.45, 1};
    c.ellipse(w / 2, h * 0.42, w * 0.45, h * 0.2);
    c.fillStroke(withAlpha(glow, 0.45), {}, 0);
    // A wall lamp: an arm from a plate on the wall.
    c.polyline({{w / 2, h * 0.5}, {w / 2, h * 0.7}, {w * 0.8, h * 0.85}});
    c.stroke({0.55, 0.4, 0.3, 1}, lw * 1.5);
    cairo_new_path(c.cr());
    c.roundRect(w * 0.72, h * 0.74, w * 0.18, h * 0.22, 6);
    c.fillStroke({0.55, 0.4, 0.3, 1}, Style::outline({0.55, 0.4, 0.3, 1}), lw);
    c.ellipse(w / 2, h * 0.43, w * 0.2, w * 0.2);
    c.fillStroke(glow, Style::outline(glow), lw * 0.7);
    c.polygon({{w * 0.22, h * 0.36}, {w * 0.34, h * 0.06}, {w * 0.66, h * 0.06}, {w * 0.78, h * 0.36}});
    c.fillStroke(shadeC, Style::outline(shadeC), lw);
}

ASSETGEN_PART(mosquito, "frame=0|1|2: a mosquito in profile, slim body, long legs and a sharp nose, facing left") {
    int frame = int(p.num("frame", 0));
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    Colour body{0.35, 0.35, 0.4, 1}, stripe{0.85, 0.85, 0.9, 1};
    cairo_t* cr = c.cr();
    // Legs, bending a little differently in each frame.
    for (int k = 0; k < 3; ++k) {
        // Frame 1 is the rest pose. In frame 0 the outer legs swing 6 pixels right and the middle
        // one 6 left, in frame 2 the reverse. kick moves only the knee and foot; the top of the
        // leg stays at x.
        double x = w * (0.38 + 0.1 * k), kick = (frame - 1) * 6 * (k % 2 ? 1 : -1);
        c.polyline({{x, h * 0.58}, {x - w * 0.06 + kick, h * 0.78}, {x - w * 0.1 + kick, h * 0.97}});
        c.stroke(body, lw * 0.7);
        cairo_new_path(cr);
    }
    // Sharp nose.
    c.polyline({{w * 0.2, h * 0.5}, {w * 0.02, h * 0.62}});
    c.stroke({0.2, 0.2, 0.25, 1}, lw * 0.7);
    cairo_new_path(cr);
    // Striped tail.
    c.ellipse(w * 0.66, h * 0.56, w * 0.2, h * 0.1);
    c.fillStroke(body, Style::outline(body), lw);
    for (double x : {0.58, 0.66, 0.74}) {
        c.polyline({{w * x, h * 0.47}, {w * x, h * 0.65}});
        c.stroke(stripe, lw * 0.8);
        cairo_new_path(cr);
    }
    // Chest and head with a big eye.
    c.ellipse(w * 0.4, h * 0.53, w * 0.09, h * 0.1);
    c.fillStroke(body, Style::outline(body), lw);
    c.ellipse(w * 0.27, h * 0.5, w * 0.07, h * 0.1);
    c.fillStroke(body, Style::outline(body), lw);
    c.ellipse(w * 0.255, h * 0.47, w * 0.03, h * 0.055);
    c.fillStroke({1, 1, 1, 1}, {}, 0);
    c.ellipse(w * 0.25, h * 0.48, w * 0.014, h * 0.03);
    c.fillStroke({0.1, 0.1, 0.1, 1}, {}, 0);
}

ASSETGEN_PART(wing, "tilt: a clear insect wing rising from its base at the bottom") {
    double w = p.w, h = p.h;
    c.save();
    // The origin moves to the wing's base, so tilt swings the wing about that point, clockwise for
    // positive values. Untilted, the ellipse reaches from 0.93h up to 0.03h of the box.
    cairo_translate(c.cr(), w / 2, h * 0.9);
    cairo_rotate(c.cr(), p.num("tilt", 0) * M_PI / 180);
    c.ellipse(0, -h * 0.42, w * 0.2, h * 0.45);
    c.fillStroke({0.85, 0.95, 1, 0.7}, {0.45, 0.6, 0.75, 1}, 2.5);
    c.polyline({{0, 0}, {0, -h * 0.8}});
    c.stroke({0.45, 0.6, 0.75, 0.8}, 1.5);
    // The path isn't part of the state that restore brings back, so the stroked vein has to be
    // cleared by hand.
    cairo_new_path(c.cr());
    c.restore();
}

ASSETGEN_PART(zzz, "count=1..4 col: sleepy letters rising to the upper right") {
    int n = int(p.num("count", 3));
    Colour col = p.colour("col", {0.8, 0.85, 1, 1});
    for (int i = 0; i < n; ++i) {
        // Letters grow as they rise: with h = 100 the first three have sizes 22, 30 and 38 and
        // centres at y = 82, 60 and 38.
        double s = p.h * (0.22 + 0.08 * i);
        double x = p.w * (0.2 + 0.2 * i), y = p.h * (0.82 - 0.22 * i);
        // A letter 15% larger in the outline tone goes underneath, so its rim shows around the
        // coloured one.
        c.text("Z", x, y, s * 1.15, Style::outline(col));
        c.text("Z", x, y, s, col);
    }
}

// fillRadial takes the strength at the centre as a number of its own, so only the red, green and
// blue of col count. With start left at 0 the fade begins right at the middle.
ASSETGEN_PART(shade_blob, "col alpha: a soft round shadow, dark in the middle and fading out") {
    Colour col = p.colour("col", {0.05, 0.07, 0.2, 1});
    c.fillRadial(p.w / 2, p.h / 2, p.w / 2, p.h / 2, col, p.num("alpha", 0.6));
}

}  // namespace assetgen::art
