// Things every screen shows: round buttons with their symbol and the hint hand.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {
namespace {

// Draws in a frame turned by `deg` (clockwise, 0 = pointing up) about (x, y).
struct Turned {
    // Moves the origin to (x, y) before rotating, so the turn is about that point and not about
    // the canvas corner. Cairo's positive angles run clockwise on screen because y grows
    // downwards: with deg 90, a point 10 below the origin lands 10 to the left of (x, y).
    Turned(Canvas& c, double x, double y, double deg) : c(c) {
        c.save();
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), deg * M_PI / 180);
    }
    // Undoes the save() of the constructor, so the turned frame lasts just as long as the object.
    // It has to be a named local: a temporary would bring the old frame back before anything is
    // drawn.
    ~Turned() { c.restore(); }
    Canvas& c;
};

}  // namespace

// Paints from back to front: the disc, a paler highlight, then one symbol picked by name. A name
// that matches no branch, "none" included, leaves the plain disc.
ASSETGEN_PART(button, "symbol=back|next|play|star|apps|phone|cross|none fill: a round button with a white symbol") {
    double lw = p.num("lw", Style::line(p.w, p.h));
    // The outline is centred on the path, so half its width is taken off the radius to keep it in
    // the box: a 100 by 100 box with lw 4 gives r = 48 and an outer edge at 50.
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
        // The triangle reaches s to the right but 0.6 s to the left, which puts its centre of mass
        // close to cx; centred by its width it would look shifted to the left.
        c.polygon({{cx - s * 0.6, cy - s}, {cx + s, cy}, {cx - s * 0.6, cy + s}});
        c.fillStroke(white, Style::outline(fill), lw * 0.6);
    } else if (symbol == "back" || symbol == "next") {
        double k = symbol == "next" ? 1 : -1;
        // A fat arrow: shaft and head as one outline.
        c.polygon({{cx - k * s, cy - s * 0.32}, {cx + k * s * 0.1, cy - s * 0.32}, {cx + k * s * 0.1, cy - s * 0.8},
                   {cx + k * s, cy}, {cx + k * s * 0.1, cy + s * 0.8}, {cx + k * s * 0.1, cy + s * 0.32},
                   {cx - k * s, cy + s * 0.32}});
        c.fillStroke(white, Style::outline(fill), lw * 0.6);
    } else if (symbol == "star") {
        std::vector<Point> pts;
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? s * 0.45 : s * 1.1;
            pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
        }
        c.polygon(pts);
        c.fillStroke(white, Style::outline(fill), lw * 0.6);
    } else if (symbol == "apps") {  // four little squares: more games
        for (int i = 0; i < 4; ++i) {
            // i % 2 is the column and i / 2, in whole numbers, the row: i = 2 gives column 0, row
            // 1. Squares of 0.85 s at a pitch of s leave gaps of 0.15 s.
            c.roundRect(cx - s * 0.95 + (i % 2) * s, cy - s * 0.95 + (i / 2) * s, s * 0.85, s * 0.85, s * 0.2);
            c.fillStroke(white, Style::outline(fill), lw * 0.5);
        }
    } else if (symbol == "cross") {
        for (int k : {-1, 1}) {
            c.polyline({{cx - s * 0.75, cy - k * s * 0.75}, {cx + s * 0.75, cy + k * s * 0.75}});
            c.stroke(white, s * 0.45);
            cairo_new_path(c.cr());
        }
    } else if (symbol == "phone") {  // a handset
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.9, cy - s * 0.5);
        cairo_curve_to(cr, cx - s * 0.6, cy + s * 0.5, cx - s * 0.2, cy + s * 0.8, cx + s * 0.6, cy + s * 0.95);
        c.stroke(white, s * 0.45);
        cairo_new_path(cr);
        c.roundRect(cx - s * 1.1, cy - s * 0.95, s * 0.55, s * 0.7, s * 0.2);
        c.fillStroke(white, {}, 0);
        c.roundRect(cx + s * 0.3, cy + s * 0.55, s * 0.75, s * 0.55, s * 0.2);
        c.fillStroke(white, {}, 0);
    }
}

ASSETGEN_PART(hand, "tip=x,y dir=DEG size skin: a pointing hand whose fingertip is at tip, the arm away from it "
                    "(dir: the way the finger points, 0 up, clockwise)") {
    Point tip = p.point("tip", {p.w * 0.3, p.h * 0.05});
    double dir = p.num("dir", -20);
    Colour skin = p.colour("skin", {1.0, 0.85, 0.72, 1});
    Colour line = Style::outline(skin);
    double size = p.num("size", std::min(p.w, p.h));  // the hand's own size, so a margin can lie around it
    double lw = p.num("lw", Style::line(size, size));
    double fw = size * 0.16;  // finger width
    // The tip is the pivot, so the fingertip stays at the same spot whatever dir is. The frame
    // holds until the function ends.
    Turned t(c, tip.x, tip.y, dir);
    // In this frame the fingertip is at (0, 0) and the hand lies below it (y down).
    double fl = size * 0.42;  // finger length
    // The finger runs fl + fw down, past the palm's top at 0.85 fl, and the palm painted next
    // hides its lower end.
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

namespace assetgen::art {

ASSETGEN_PART(bubble, "tail=bl|br|none fill: a speech bubble with room for its text, the tail in the bottom "
                      "tail-height pixels") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    double th = p.num("tailh", h * 0.15);
    Colour fill = p.colour("fill", {1, 1, 1, 1});
    Colour line = p.colour("line", {0.35, 0.35, 0.45, 1});
    std::string tail = p.str("tail", "bl");
    double bottom = h - th;
    c.roundRect(lw / 2, lw / 2, w - lw, bottom - lw / 2, std::min(w, h) * 0.2);
    c.fillStroke(fill, line, lw);
    if (tail != "none") {
        double k = tail == "bl" ? 1 : -1, x0 = tail == "bl" ? w * 0.16 : w * 0.84;
        // Starts 1.5 lw above the body's lower edge so that this fill wipes out the outline across
        // the tail's mouth. Only the two slanting sides are then stroked, which leaves body and
        // tail as one shape.
        c.polygon({{x0 - k * w * 0.05, bottom - lw * 1.5}, {x0 + k * w * 0.07, bottom - lw * 1.5},
                   {x0 - k * w * 0.1, h - lw / 2}});
        c.fillStroke(fill, {}, 0);
        c.polyline({{x0 - k * w * 0.05, bottom - lw / 2}, {x0 - k * w * 0.1, h - lw / 2}, {x0 + k * w * 0.07, bottom - lw / 2}});
        c.stroke(line, lw);
        cairo_new_path(c.cr());
    }
}

ASSETGEN_PART(phonekey, "label pressed=0|1 fill: one key of a phone's dial pad showing its own sign") {
    double w = p.w, h = p.h, lw = p.num("lw", 4);
    bool pressed = p.num("pressed", 0) != 0;
    Colour fill = p.colour("fill", pressed ? Colour{0.55, 0.6, 0.85, 1} : Colour{0.95, 0.95, 1, 1});
    double dy = pressed ? 4 : 0;
    // A raised key shows a darker copy 6 px lower as its edge; a pressed one drops that and moves
    // its face 4 px down.
    if (!pressed) {
        c.roundRect(lw, lw + 6, w - 2 * lw, h - 2 * lw - 6, 18);
        c.fillStroke(shade(fill, -0.3), {}, 0);
    }
    c.roundRect(lw, lw + dy, w - 2 * lw, h - 2 * lw - 6, 18);
    c.fillStroke(fill, Style::outline(fill), lw);
    std::string label = p.str("label", "");
    // An asterisk usually sits small and high in a font, so it gets a larger size and 10 px extra:
    // for h = 100 it is drawn at 80, other labels at 50.
    c.text(label, w / 2, (h - 6) / 2 + dy + (label == "*" ? 10 : 0), label == "*" ? h * 0.8 : h * 0.5,
           pressed ? Colour{1, 1, 1, 1} : Colour{0.3, 0.25, 0.45, 1});
}

ASSETGEN_PART(bars, "n (of 4) fill: signal bars, the first n of four rising bars") {
    double w = p.w, h = p.h;
    int n = int(p.num("n", 4));
    Colour fill = p.colour("fill", {0.3, 0.75, 0.35, 1});
    for (int i = 0; i < n && i < 4; ++i) {
        double bw = w / 4 - 4, bh = h * (0.3 + 0.22 * i);
        c.roundRect(2 + i * w / 4, h - 2 - bh, bw, bh, 2);
        c.fillStroke(fill, Style::outline(fill), 2);
    }
}

// Zero draws the case alone and 1 to 4 the segments alone, so a charged battery is made by laying
// one over the other. n above 4 counts as 4, and a negative n draws nothing.
ASSETGEN_PART(battery, "n (of 4; 0 for the empty case) fill: a battery lying down, n segments full") {
    double w = p.w, h = p.h;
    int n = int(p.num("n", 0));
    Colour fill = p.colour("fill", {0.3, 0.75, 0.35, 1});
    if (n == 0) {
        c.roundRect(2, 2, w - 12, h - 4, 5);
        c.fillStroke({0, 0, 0, 0}, {0.35, 0.35, 0.4, 1}, 3);
        c.roundRect(w - 10, h * 0.3, 7, h * 0.4, 2);
        c.fillStroke({0.35, 0.35, 0.4, 1}, {}, 0);
        return;
    }
    // With w = 122 a segment's pitch is 25: the segments start at 6, 31, 56 and 81 and are 22
    // wide, the last ending at 103, short of the case's right edge at 112.
    double sw = (w - 22) / 4;
    for (int i = 0; i < n && i < 4; ++i) {
        c.roundRect(6 + i * sw, 6, sw - 3, h - 12, 2);
        c.fillStroke(fill, {}, 0);
    }
}

ASSETGEN_PART(phone, "case screen=x,y,w,h: a mobile phone standing up, with its screen") {
    double w = p.w, h = p.h, lw = p.num("lw", 8);
    Colour body = p.colour("case", {0.95, 0.45, 0.6, 1});
    c.roundRect(lw / 2, lw / 2, w - lw, h - lw, w * 0.14);
    c.fillStroke(body, Style::outline(body), lw);
    std::vector<double> s = p.list("screen");
    if (s.size() != 4) s = {w * 0.14, h * 0.24, w * 0.72, h * 0.68};
    c.roundRect(s[0], s[1], s[2], s[3], 24);
    c.fillStroke(p.colour("glass", {0.25, 0.3, 0.45, 1}), Style::outline(body), lw * 0.8);
    // Speaker and camera are measured from s[1], the screen's top edge, so they stay in the band
    // above it: for s[1] = 100 they cover y 45 to 57 and 66 to 78.
    c.roundRect(w * 0.38, s[1] * 0.45, w * 0.24, s[1] * 0.12, s[1] * 0.06);  // the speaker
    c.fillStroke(shade(body, -0.5), {}, 0);
    c.ellipse(w * 0.5, s[1] * 0.72, s[1] * 0.06, s[1] * 0.06);  // the camera
    c.fillStroke(shade(body, -0.6), {}, 0);
}

ASSETGEN_PART(led, "on=0|1 fill: a small round light, lit or off") {
    bool on = p.num("on", 0) != 0;
    Colour fill = on ? p.colour("fill", {0.3, 1, 0.35, 1}) : Colour{0.45, 0.45, 0.5, 1};
    double r = std::min(p.w, p.h) / 2 - 2;
    if (on) {
        c.ellipse(p.w / 2, p.h / 2, r + 1, r + 1);
        c.fillStroke(withAlpha(fill, 0.35), {}, 0);
    }
    c.ellipse(p.w / 2, p.h / 2, r * 0.7, r * 0.7);
    c.fillStroke(fill, Style::outline(fill), 2);
}

ASSETGEN_PART(arrow, "dir=left|right|up|down fill: a fat arrow filling the box") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    std::string dir = p.str("dir", "right");
    Colour fill = p.colour("fill", {1, 0.88, 0.25, 1});
    bool vertical = dir == "up" || dir == "down";
    double L = vertical ? h : w, T = vertical ? w : h;  // length and thickness
    double k = (dir == "left" || dir == "up") ? -1 : 1;
    // Turns a point of a right-pointing arrow into box coordinates. k = -1 mirrors it lengthwise
    // about L / 2, so for L = 100 a point at 10 moves to 90; for vertical arrows the two axes
    // swap. An unknown dir gives the right-pointing one.
    auto pt = [&](double along, double across) {
        double a = L / 2 + k * (along - L / 2);
        return vertical ? Point{T / 2 + across, a} : Point{a, T / 2 + across};
    };
    double m = lw;
    c.polygon({pt(m, -T * 0.18), pt(L * 0.55, -T * 0.18), pt(L * 0.55, -T / 2 + m), pt(L - m, 0),
               pt(L * 0.55, T / 2 - m), pt(L * 0.55, T * 0.18), pt(m, T * 0.18)});
    c.fillStroke(fill, Style::outline(fill), lw);
}

ASSETGEN_PART(skipbutton, "fill: a pill-shaped button with the skip-ahead sign (two triangles and a bar)") {
    double w = p.w, h = p.h, lw = p.num("lw", 3);
    Colour fill = p.colour("fill", {0.95, 0.63, 0.2, 1});
    c.roundRect(lw / 2, lw / 2, w - lw, h - lw, (h - lw) / 2);
    c.fillStroke(fill, Style::outline(fill), lw);
    double cx = w / 2, cy = h / 2, s = h * 0.28;
    // The triangles are 1.1 s wide and 1.1 s apart, so the tip of the first touches the back of
    // the second, both at -0.5 s from cx.
    for (double dx : {-s * 1.1, 0.0}) {
        c.polygon({{cx + dx - s * 0.5, cy - s}, {cx + dx + s * 0.6, cy}, {cx + dx - s * 0.5, cy + s}});
        c.fillStroke({1, 1, 1, 1}, {}, 0);
    }
    c.roundRect(cx + s * 0.75, cy - s, s * 0.35, 2 * s, 2);
    c.fillStroke({1, 1, 1, 1}, {}, 0);
}

}  // namespace assetgen::art
