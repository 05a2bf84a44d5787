// The baby as a puppet of separate pieces, for the screens that move her
// limbs, eyes and lips one by one (the play room, bedtime): a face with eye
// holes, the whites and pupils behind them, lids, lips, arms, legs and torso.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {
namespace {

// Fallbacks for a part that is given no colour of its own. Face, lids, arm and leg start from the
// same skin, and sleeve, dress and puff from the same pink, so pieces drawn one by one still match
// when put together.
const Colour kSkin{1.0, 0.84, 0.72, 1};
const Colour kHair{0.55, 0.33, 0.18, 1};
const Colour kDress{0.96, 0.55, 0.72, 1};

// A limb: a rounded band from a to b of width w, with a round end at b.
void limb(Canvas& c, Point a, Point b, double w, Colour fill, double lw) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // With a zero length the divisions below would be 0/0 and hand cairo coordinates that are not
    // numbers, so such a limb draws nothing.
    if (len <= 0) return;
    // (nx, ny) is the limb's direction turned by a quarter and scaled to half the width, so adding
    // and subtracting it gives the two sides. For a = (0,0), b = (10,0) and w = 4 it is (0,2), and
    // the sides run along y = 2 and y = -2.
    double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, a.x + nx, a.y + ny);
    cairo_line_to(cr, b.x + nx, b.y + ny);
    double ang = std::atan2(dy, dx);
    // The angle falls from ang + 90 to ang - 90 degrees and passes through ang, so the cap bulges
    // away from a: in the example from (10,2) over (12,0) to (10,-2). A plain cairo_arc would go
    // the other way and cut a notch into the band.
    cairo_arc_negative(cr, b.x, b.y, w / 2, ang + M_PI / 2, ang - M_PI / 2);
    cairo_line_to(cr, a.x - nx, a.y - ny);
    // Cairo lowers the end angle by a full turn here, so the arc passes behind a and rounds that
    // end too. The limb is therefore w longer than the distance from a to b.
    cairo_arc_negative(cr, a.x, a.y, w / 2, ang - M_PI / 2, ang + M_PI / 2);
    cairo_close_path(cr);
    c.fillStroke(fill, Style::outline(fill), lw);
}

}  // namespace

// Order matters: the head hides the inner part of the ears, and the holes come last because they
// erase whatever was painted there. Hole centres and eye radii are used as given, not scaled with
// the box.
ASSETGEN_PART(puppet_face, "holes=x,y;x,y eye=rx,ry skin hair: a round baby head filling the box, "
                           "with eye holes the whites and pupils show through") {
    Colour skin = p.colour("skin", kSkin), hair = p.colour("hair", kHair);
    double lw = p.num("lw", 5);
    double w = p.w, h = p.h;
    cairo_t* cr = c.cr();
    // Ears behind the head.
    for (double ex : {w * 0.08, w * 0.92}) {
        c.ellipse(ex, h * 0.58, w * 0.07, h * 0.1);
        c.fillStroke(skin, Style::outline(skin), lw);
    }
    c.ellipse(w / 2, h * 0.52, w * 0.43, h * 0.46);
    c.fillStroke(skin, Style::outline(skin), lw);
    // A tuft of hair and a curl on top.
    c.blob({{w * 0.26, h * 0.2}, {w * 0.4, h * 0.07}, {w * 0.5, h * 0.12}, {w * 0.62, h * 0.05},
            {w * 0.74, h * 0.2}, {w * 0.5, h * 0.16}});
    c.fillStroke(hair, Style::outline(hair), lw * 0.8);
    // cairo_arc draws a line from the current point to its own start, so a leftover path would add
    // a stray stroke to the curl.
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.52, h * 0.06, w * 0.035, M_PI * 0.2, M_PI * 1.7);
    c.stroke(Style::outline(hair), lw * 0.8);
    cairo_new_path(cr);
    // Cheeks and a button nose.
    for (double cx : {w * 0.24, w * 0.76}) {
        c.ellipse(cx, h * 0.8, w * 0.06, h * 0.04);
        c.fillStroke({1.0, 0.6, 0.6, 0.55}, {}, 0);
    }
    c.ellipse(w * 0.49, h * 0.8, w * 0.03, h * 0.022);
    c.fillStroke(shade(skin, -0.08), Style::outline(skin), lw * 0.5);
    // The eye holes, with a rim so they read as eyes open.
    std::vector<double> eye = p.list("eye");
    // Only a list of exactly two numbers counts; otherwise the fallback applies. The fallbacks
    // grow from 30 by 26 here to 32 by 28 for the lids and 34 by 30 for the whites, and a caller
    // that passes its own sizes has to keep that order.
    double rx = eye.size() == 2 ? eye[0] : 30, ry = eye.size() == 2 ? eye[1] : 26;
    for (Point e : p.points("holes")) {
        // The rim's ellipse is half a line larger than the hole, so its stroke ends exactly at the
        // hole's edge. With rx 30 and lw 5 it is centred on 32.5 and covers 30 to 35, and the
        // clearing below takes nothing off it.
        c.ellipse(e.x, e.y, rx + lw / 2, ry + lw / 2);
        c.stroke(Style::outline(skin), lw);
        cairo_new_path(cr);
        cairo_save(cr);
        // CLEAR makes the pixels transparent instead of painting them, which lets the layers
        // behind show. The save and restore around it keep the operator from erasing what is drawn
        // afterwards.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        c.ellipse(e.x, e.y, rx, ry);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Meant to lie under the face. At the fallback sizes the whites reach 34 sideways and the face's
// rim covers 30 to 35, so their edge stays hidden and no gap opens around the hole.
ASSETGEN_PART(eye_whites, "pts=x,y;x,y eye=rx,ry: the whites of both eyes, a little larger than the holes") {
    std::vector<double> eye = p.list("eye");
    double rx = eye.size() == 2 ? eye[0] : 34, ry = eye.size() == 2 ? eye[1] : 30;
    for (Point e : p.points("pts")) {
        c.ellipse(e.x, e.y, rx, ry);
        c.fillStroke({1, 1, 1, 1}, {}, 0);
    }
}

ASSETGEN_PART(pupil, "iris: a round dark eye with a shine") {
    // The 1 taken off leaves room for the outer half of the outline. In a 40 by 40 box r is 19,
    // and the 1.5 wide line ends at 19.75; a line wider than 2 would pass the edge.
    double r = std::min(p.w, p.h) / 2 - 1;
    Colour iris = p.colour("iris", {0.35, 0.22, 0.12, 1});
    c.ellipse(p.w / 2, p.h / 2, r, r);
    c.fillStroke(iris, shade(iris, -0.5), p.num("lw", 1.5));
    c.ellipse(p.w / 2, p.h / 2, r * 0.5, r * 0.5);
    c.fillStroke(shade(iris, -0.6), {}, 0);
    c.ellipse(p.w * 0.36, p.h * 0.34, r * 0.28, r * 0.28);
    c.fillStroke({1, 1, 1, 1}, {}, 0);
}

ASSETGEN_PART(lids, "pts=x,y;x,y eye=rx,ry state=half|closed skin: lids over both eyes") {
    std::vector<double> eye = p.list("eye");
    double rx = eye.size() == 2 ? eye[0] : 32, ry = eye.size() == 2 ? eye[1] : 28;
    Colour skin = p.colour("skin", shade(kSkin, -0.05));
    // A missing state means closed, and a word other than "closed" gives the half lid.
    bool closed = p.str("state", "closed") == "closed";
    double lw = p.num("lw", 4);
    cairo_t* cr = c.cr();
    for (Point e : p.points("pts")) {
        cairo_new_path(cr);
        if (closed) {
            c.ellipse(e.x, e.y, rx, ry);
        } else {  // the upper half
            // With y pointing down, the angles from 180 to 360 degrees run over the top, and
            // closing the path gives the lid a flat lower edge level with the eye's centre.
            cairo_arc(cr, e.x, e.y, rx, M_PI, 2 * M_PI);
            cairo_close_path(cr);
        }
        c.fillStroke(skin, {}, 0);
        // Lashes along the lid's edge, curving down.
        cairo_new_path(cr);
        double ly = closed ? e.y + ry * 0.1 : e.y;
        cairo_move_to(cr, e.x - rx * 0.9, ly - ry * 0.1);
        // The middle of this curve lies at ly + 0.3125 ry, three quarters of the way from its ends
        // to its control points. The middle lash starts at 0.33 ry, so it touches the line; change
        // the two together.
        cairo_curve_to(cr, e.x - rx * 0.4, ly + ry * 0.45, e.x + rx * 0.4, ly + ry * 0.45, e.x + rx * 0.9,
                       ly - ry * 0.1);
        c.stroke({0.3, 0.18, 0.12, 1}, lw);
        for (double k : {-0.5, 0.0, 0.5}) {
            cairo_new_path(cr);
            cairo_move_to(cr, e.x + rx * k, ly + ry * 0.33);
            // The factor 1.15 fans the lashes out: the outer ones lean from 0.5 to 0.575 of rx,
            // while the middle one, at k = 0, stays upright.
            cairo_line_to(cr, e.x + rx * k * 1.15, ly + ry * 0.62);
            c.stroke({0.3, 0.18, 0.12, 1}, lw * 0.6);
        }
        cairo_new_path(cr);
    }
}

ASSETGEN_PART(lips, "mood=smile|grin|laugh|o|sad|cry|sleep: a baby's mouth filling the box") {
    std::string mood = p.str("mood", "smile");
    double w = p.w, h = p.h, lw = p.num("lw", std::max(2.0, h / 12));
    Colour lip = p.colour("fill", {0.88, 0.33, 0.4, 1}), dark{0.45, 0.1, 0.15, 1}, tongue{1, 0.55, 0.6, 1};
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (mood == "smile" || mood == "sleep") {
        // The curve sinks by three quarters of depth * 1.4, so a smile's lowest point is near 0.82
        // of the height and a sleeping mouth's near 0.61.
        double depth = mood == "sleep" ? 0.25 : 0.45;
        cairo_move_to(cr, w * 0.15, h * 0.35);
        cairo_curve_to(cr, w * 0.35, h * (0.35 + depth * 1.4), w * 0.65, h * (0.35 + depth * 1.4), w * 0.85,
                       h * 0.35);
        c.stroke(lip, lw * 1.6);
    } else if (mood == "sad") {
        cairo_move_to(cr, w * 0.2, h * 0.7);
        cairo_curve_to(cr, w * 0.38, h * 0.3, w * 0.62, h * 0.3, w * 0.8, h * 0.7);
        c.stroke(lip, lw * 1.6);
    } else if (mood == "o") {
        c.ellipse(w / 2, h / 2, w * 0.2, h * 0.32);
        c.fillStroke(dark, lip, lw);
    } else {  // grin, laugh, cry: an open mouth
        // This branch also takes a mood the tests above do not know, which then gets the same
        // mouth as a laugh.
        bool cry = mood == "cry";
        double top = cry ? 0.45 : 0.2, bottom = cry ? 0.2 : 0.95;
        cairo_move_to(cr, w * 0.12, h * (cry ? 0.85 : 0.25));
        cairo_curve_to(cr, w * 0.3, h * top, w * 0.7, h * top, w * 0.88, h * (cry ? 0.85 : 0.25));
        cairo_curve_to(cr, w * 0.7, h * bottom, w * 0.3, h * bottom, w * 0.12, h * (cry ? 0.85 : 0.25));
        cairo_close_path(cr);
        // The outline reuses this path, so the fill has to leave it in place; it is cleared by
        // hand after the stroke.
        c.fill(dark);
        c.stroke(lip, lw);
        cairo_new_path(cr);
        if (mood != "grin") {
            c.ellipse(w / 2, h * (cry ? 0.72 : 0.72), w * 0.18, h * 0.14);
            c.fillStroke(tongue, {}, 0);
        }
    }
    cairo_new_path(cr);
}

ASSETGEN_PART(arm, "shoulder=x,y hand=x,y sleeve skin width: an arm from the shoulder to a round hand") {
    Point a = p.point("shoulder", {p.w / 2, p.h * 0.85});
    Point b = p.point("hand", {p.w / 2, p.h * 0.15});
    double w = p.num("width", std::min(p.w, p.h) * 0.55), lw = p.num("lw", 3);
    Colour skin = p.colour("skin", kSkin), sleeve = p.colour("sleeve", kDress);
    // The layers go from bare arm to sleeve to hand. The sleeve is wider than the arm (w against
    // 0.8 w) and so covers its upper part, and the hand hides the arm's round end.
    limb(c, a, b, w * 0.8, skin, lw);
    Point mid{a.x + (b.x - a.x) * 0.35, a.y + (b.y - a.y) * 0.35};
    limb(c, a, mid, w, sleeve, lw);
    c.ellipse(b.x, b.y, w * 0.55, w * 0.55);
    c.fillStroke(skin, Style::outline(skin), lw);
    // A thumb on the hand, so it reads as a hand.
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // When shoulder and hand coincide, limb draws nothing and there is no direction for a thumb,
    // but the round hand is still there.
    if (len > 0) {
        // The thumb sits a quarter turn from the arm's direction, so it follows the arm around.
        // With the default upright arm it is on the right; it reaches 0.65 w from the hand's
        // centre, 0.1 w past the hand.
        Point t{b.x - dy / len * w * 0.45, b.y + dx / len * w * 0.45};
        c.ellipse(t.x, t.y, w * 0.2, w * 0.2);
        c.fillStroke(skin, Style::outline(skin), lw * 0.8);
    }
}

ASSETGEN_PART(leg, "hip=x,y foot=x,y skin sock: a chubby leg and foot") {
    Point a = p.point("hip", {p.w * 0.7, p.h * 0.15});
    Point b = p.point("foot", {p.w * 0.35, p.h * 0.8});
    double w = p.num("width", p.w * 0.5), lw = p.num("lw", 3);
    Colour skin = p.colour("skin", kSkin), sock = p.colour("sock", {1, 1, 1, 1});
    limb(c, a, b, w, skin, lw);
    // The foot is pushed to the left whichever way the leg runs, so the toes point left. A leg
    // facing right has to be mirrored by whoever places it.
    c.ellipse(b.x - w * 0.15, b.y + w * 0.05, w * 0.55, w * 0.4);
    c.fillStroke(sock, Style::outline(shade(sock, -0.3)), lw);
}

ASSETGEN_PART(torso, "dress collar: a round little body in a dress") {
    Colour dress = p.colour("dress", kDress);
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    // The points go clockwise from the neck and mirror each other about the middle, as 0.86 and
    // 0.14 do. Move them in pairs to keep the body even.
    c.blob({{w * 0.5, h * 0.04}, {w * 0.86, h * 0.2}, {w * 0.97, h * 0.7}, {w * 0.8, h * 0.96},
            {w * 0.5, h * 0.99}, {w * 0.2, h * 0.96}, {w * 0.03, h * 0.7}, {w * 0.14, h * 0.2}});
    c.fillStroke(dress, Style::outline(dress), lw);
    // A white collar and three dots.
    Colour collar = p.colour("collar", {1, 1, 1, 1});
    c.blob({{w * 0.32, h * 0.08}, {w * 0.5, h * 0.2}, {w * 0.68, h * 0.08}, {w * 0.5, h * 0.03}});
    c.fillStroke(collar, Style::outline(dress), lw * 0.6);
    for (double k : {0.4, 0.55, 0.7}) {
        // Both radii come from the width, so the dots stay round in a tall box.
        c.ellipse(w * 0.5, h * k, w * 0.02, w * 0.02);
        c.fillStroke(collar, {}, 0);
    }
}

ASSETGEN_PART(puff, "dress: a puffed sleeve on a shoulder") {
    Colour dress = p.colour("dress", kDress);
    c.ellipse(p.w / 2, p.h / 2, p.w * 0.46, p.h * 0.44);
    c.fillStroke(dress, Style::outline(dress), p.num("lw", 4));
    // The highlight is partly see-through, so it takes on the colour of the dress beneath it.
    c.ellipse(p.w * 0.4, p.h * 0.38, p.w * 0.18, p.h * 0.14);
    c.fillStroke(withAlpha(shade(dress, 0.5), 0.7), {}, 0);
}

}  // namespace assetgen::art
