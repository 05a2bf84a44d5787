// The people: the baby's (and her mother's) head, eyes, lips, tears, body and
// arms. Each eye and mouth picture is whole on its own, since the screens lay
// one state over another on the same spot: a closed eye covers the open one.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/parts/Kit.h"

namespace assetgen::art {
namespace {

// Shared default, so that a head, an eyelid, a closed eye and an arm drawn without a skin value
// match. A lid blends into the face only if both have the same skin.
const Colour kSkin{1.0, 0.84, 0.72, 1};
const Colour kInk{0.30, 0.18, 0.14, 1};

using kit::strokeOnly;

}  // namespace

// Paints from back to front: bun, ears, face, hair, bow, cheeks, nose. Hair that crosses the face
// is clipped to the face's ellipse, whose outline is then stroked again, because the hair fill
// covers its inner half.
ASSETGEN_PART(babyhead, "skin hair style=baby|bun|none bow=#colour nose=x,y cheeks=y ears=0|1: a round head "
                    "without eyes or mouth (those are pictures of their own)") {
    double lw = p.num("lw", Style::line(p.w, p.h));
    Colour skin = p.colour("skin", kSkin);
    Colour line = Style::outline(skin);
    Colour hair = p.colour("hair", {0.55, 0.33, 0.18, 1});
    std::string style = p.str("style", "baby");
    double w = p.w, h = p.h;
    double ear = std::min(w, h) * p.num("ear", 0.09);
    bool ears = p.num("ears", 1) != 0;
    // Ears take width from the face: in a 200 by 200 box with lw 4, ear is 18 and rx = 100 - 4 -
    // 10.8 = 85.2; with ears=0 it is 96.
    double rx = w / 2 - lw - (ears ? ear * 0.6 : 0), ry = h / 2 - lw;
    double cx = w / 2, cy = h / 2;
    if (style == "bun") {  // hair gathered on top, drawn behind the face
        ry = h * 0.42;
        // Puts the chin lw above the box's bottom, which frees space at the top for the bun: h =
        // 200 and lw = 4 give ry = 84, cy = 112 and a face from 28 to 196.
        cy = h - ry - lw;
        c.ellipse(cx, cy - ry * 1.02, rx * 0.42, ry * 0.32);
        c.fillStroke(hair, Style::outline(hair), lw);
    }
    if (ears)
        for (int s : {-1, 1}) {
            // Drawn before the face, which then hides the inner part of each ear.
            c.ellipse(cx + s * rx * 0.96, cy + ry * 0.12, ear, ear * 1.25);
            c.fillStroke(skin, line, lw);
            c.ellipse(cx + s * rx * 0.98, cy + ry * 0.12, ear * 0.5, ear * 0.7);
            c.fillStroke(shade(skin, -0.12), {}, 0);
        }
    c.ellipse(cx, cy, rx, ry);
    c.fillStroke(skin, line, lw);
    cairo_t* cr = c.cr();
    if (style == "baby") {
        // A cap of hair with a wavy fringe, and one curl on top.
        c.save();
        c.ellipse(cx, cy, rx, ry);
        // cairo_clip uses up the path, so the hair is built from scratch after it. The clip holds
        // until restore() and lets the hair shape overshoot the head by a tenth at the sides and
        // top.
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx * 1.1, cy + ry * 0.05);
        cairo_line_to(cr, cx - rx * 1.1, cy - ry * 1.1);
        cairo_line_to(cr, cx + rx * 1.1, cy - ry * 1.1);
        cairo_line_to(cr, cx + rx * 1.1, cy + ry * 0.05);
        cairo_curve_to(cr, cx + rx * 0.95, cy - ry * 0.2, cx + rx * 0.85, cy - ry * 0.35, cx + rx * 0.6, cy - ry * 0.4);
        for (int i = 0; i < 4; ++i) {  // scallops right to left
            double x0 = cx + rx * (0.6 - i * 0.4), x1 = x0 - rx * 0.4;
            // Both control points lie below the ends, so each scallop sags; four steps of 0.4 rx
            // lead from 0.6 rx to -1.0 rx.
            cairo_curve_to(cr, x0 - rx * 0.05, cy - ry * 0.2, x1 + rx * 0.05, cy - ry * 0.2, x1, cy - ry * 0.42);
        }
        cairo_curve_to(cr, cx - rx * 0.85, cy - ry * 0.35, cx - rx * 0.95, cy - ry * 0.2, cx - rx * 1.1, cy + ry * 0.05);
        cairo_close_path(cr);
        c.fillStroke(hair, Style::outline(hair), lw * 0.8);
        c.restore();
        c.ellipse(cx, cy, rx, ry);
        strokeOnly(c, line, lw);
        cairo_new_path(cr);
        // The curl rises above the head, so it has to wait until the clip is gone.
        cairo_move_to(cr, cx - rx * 0.05, cy - ry * 0.95);
        cairo_curve_to(cr, cx - rx * 0.15, cy - ry * 1.2, cx + rx * 0.25, cy - ry * 1.22, cx + rx * 0.15, cy - ry * 1.02);
        strokeOnly(c, Style::outline(hair), lw * 1.6);
    } else if (style == "bun") {
        c.save();
        c.ellipse(cx, cy, rx, ry);
        cairo_clip(cr);
        c.blob({{cx - rx * 1.1, cy}, {cx - rx * 0.7, cy - ry * 1.05}, {cx + rx * 0.7, cy - ry * 1.05},
                {cx + rx * 1.1, cy}, {cx + rx * 0.8, cy - ry * 0.35}, {cx, cy - ry * 0.6},
                {cx - rx * 0.8, cy - ry * 0.35}});
        c.fillStroke(hair, {}, 0);
        c.restore();
        c.ellipse(cx, cy, rx, ry);
        strokeOnly(c, line, lw);
    }
    // The key's presence switches the bow on; its value is the colour.
    if (p.has("bow")) {
        Colour bow = p.colour("bow", {1, 0.45, 0.6, 1});
        double bx = cx + rx * 0.45, by = cy - ry * 0.78, s = std::min(w, h) * 0.09;
        for (int k : {-1, 1}) {
            c.polygon({{bx, by}, {bx + k * s * 1.6, by - s}, {bx + k * s * 1.6, by + s}});
            c.fillStroke(bow, Style::outline(bow), lw * 0.8);
        }
        c.ellipse(bx, by, s * 0.5, s * 0.5);
        c.fillStroke(shade(bow, -0.1), Style::outline(bow), lw * 0.8);
    }
    // Cheeks and nose sit where the screen puts the eyes and mouth over them.
    double cheekY = p.num("cheeks", h * 0.8);
    // Given cheeks, cheekdx and nose values are box pixels and do not follow the face when its
    // size changes; the defaults come from the box and rx.
    double cheekDx = p.num("cheekdx", rx * 0.62);
    Colour blush = p.colour("blush", {1, 0.55, 0.55, 0.45});
    for (int s : {-1, 1}) {
        c.ellipse(cx + s * cheekDx, cheekY, rx * 0.16, ry * 0.09);
        c.fillStroke(blush, {}, 0);
    }
    // Adds to the normal blush instead of replacing it: with the default colours, opacities 0.45
    // and 0.55 build up to about 0.75 where they overlap.
    if (p.num("fever", 0) != 0) {  // hot red cheeks and a drop of sweat
        for (int s : {-1, 1}) {
            c.ellipse(cx + s * cheekDx, cheekY, rx * 0.2, ry * 0.12);
            c.fillStroke({1, 0.3, 0.3, 0.55}, {}, 0);
        }
        double sx = cx + rx * 0.7, sy = cy - ry * 0.15, sr = std::min(w, h) * 0.04;
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy - sr * 2);
        // Two mirrored curves, down the right side and up the left, share the tip 2 sr above sy
        // and the bottom sr below it.
        cairo_curve_to(cr, sx + sr, sy - sr * 0.5, sx + sr, sy + sr, sx, sy + sr);
        cairo_curve_to(cr, sx - sr, sy + sr, sx - sr, sy - sr * 0.5, sx, sy - sr * 2);
        c.fillStroke({0.6, 0.85, 1, 1}, {0.3, 0.5, 0.8, 1}, lw * 0.6);
    }
    Point nose = p.point("nose", {cx, h * 0.78});
    if (p.num("nosesize", 1) > 0) {
        double ns = std::min(w, h) * 0.035 * p.num("nosesize", 1);
        cairo_new_path(cr);
        // With y downwards, angles between 0 and pi lie on the lower half, so this is a shallow
        // cup open at the top. The path is emptied first because cairo_arc joins itself to a
        // current point with a line.
        cairo_arc(cr, nose.x, nose.y, ns, M_PI * 0.15, M_PI * 0.85);
        strokeOnly(c, line, lw * 0.8);
    }
}

// Erases to transparent what has been drawn so far inside the circles, so it has to run after the
// cover; later drawing can fill the holes again.
ASSETGEN_PART(holes, "circles=x,y,r,x,y,r,...: clears round holes through what is drawn, for eyes seen through a cover") {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    std::vector<double> v = p.list("circles");
    // Takes whole groups of three: seven numbers give two circles and the last is ignored; an
    // empty list clears nothing.
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        c.ellipse(v[i], v[i + 1], v[i + 2], v[i + 2]);
        cairo_fill(cr);
    }
    // Brings back the former operator; with CLEAR still set, later shapes would erase instead of
    // paint.
    cairo_restore(cr);
}

ASSETGEN_PART(brows, "mood=worried|squeeze col: a pair of eyebrows across the box") {
    double w = p.w, h = p.h, lw = p.num("lw", std::max(3.0, h / 7));
    Colour col = p.colour("col", {0.45, 0.28, 0.16, 1});
    bool squeeze = p.str("mood", "worried") == "squeeze";
    for (int s : {-1, 1}) {
        double cx = w / 2 + s * w * 0.28;
        // s points away from the nose, so inner is the end near it. Worried brows rise towards the
        // nose (0.3 h against 0.6 h, as y grows downwards), squeezed ones drop towards it (0.55 h
        // against 0.4 h).
        double inner = squeeze ? h * 0.55 : h * 0.3, outer = squeeze ? h * 0.4 : h * 0.6;
        c.polyline({{cx - s * w * 0.16, inner}, {cx, (inner + outer) / 2 - h * 0.08}, {cx + s * w * 0.16, outer}});
        strokeOnly(c, col, lw);
    }
}

ASSETGEN_PART(eyelids, "skin eyes=x,y,rx,ry,... drop=0..1: upper eyelids come down over each eye by `drop`") {
    double lw = p.num("lw", 4);
    Colour skin = p.colour("skin", kSkin);
    std::vector<double> e = p.list("eyes");
    double drop = p.num("drop", 0.35);
    cairo_t* cr = c.cr();
    for (size_t i = 0; i + 3 < e.size(); i += 4) {
        double x = e[i], y = e[i + 1], rx = e[i + 2], ry = e[i + 3];
        // drop 0 puts the edge at the eye's top and 1 at its bottom; for y = 50, ry = 20 and drop
        // 0.35 it is 30 + 14 = 44.
        double edge = y - ry + 2 * ry * drop;
        c.save();
        // Widened by lw so that the lid also covers the outline around the eye. The same clip
        // trims the lash line, drawn across the full width, to the eye's shape.
        c.ellipse(x, y, rx + lw, ry + lw);
        cairo_clip(cr);
        cairo_rectangle(cr, x - rx - lw, y - ry - lw, 2 * (rx + lw), edge - (y - ry - lw));
        c.fillStroke(skin, {}, 0);
        c.polyline({{x - rx - lw, edge}, {x + rx + lw, edge}});
        strokeOnly(c, kInk, lw);
        c.restore();
    }
}

ASSETGEN_PART(ear, "skin canal=x,y rim=0|1: a big ear seen from the side, the helix on the left and the canal "
                   "near the face; rim=1 draws the rim alone, to lie over what sits in the canal") {
    double w = p.w, h = p.h, lw = p.num("lw", 8);
    Colour skin = p.colour("skin", kSkin);
    Colour inner = shade(skin, -0.12);
    std::vector<double> cn = p.list("canal");
    double cx = cn.size() == 2 ? cn[0] : w * 0.65, cy = cn.size() == 2 ? cn[1] : h * 0.55;
    bool rimOnly = p.num("rim", 0) != 0;
    // Both modes use these two outlines, which is what makes the rim drawn alone fit over the full
    // ear.
    std::vector<Point> outer{{w * 0.95, h * 0.12}, {w * 0.5, lw}, {w * 0.12, h * 0.15}, {lw, h * 0.45},
                             {w * 0.15, h * 0.78}, {w * 0.45, h - lw}, {w * 0.8, h * 0.92}, {w * 0.95, h * 0.75}};
    std::vector<Point> bowl{{w * 0.9, h * 0.22}, {w * 0.52, h * 0.14}, {w * 0.28, h * 0.27}, {w * 0.22, h * 0.5},
                            {w * 0.3, h * 0.72}, {w * 0.5, h * 0.85}, {w * 0.75, h * 0.82}, {w * 0.92, h * 0.66}};
    cairo_t* cr = c.cr();
    if (rimOnly) {  // the band between the outline and the bowl
        c.save();
        c.blob(outer);
        cairo_clip(cr);
        c.blob(bowl);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, w, 0, -w, h);
        // With even-odd, a point in the box but outside the bowl lies in one shape and is kept,
        // while one in the bowl lies in both and is left out. Cairo clips intersect, so together
        // with the first clip only the band remains.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        c.blob(outer);
        // Doubled because the clip cuts off the outer half of the stroke, leaving lw visible.
        c.fillStroke(skin, Style::outline(skin), lw * 2);
        c.restore();
        // Stroked after restore(), since the clip would cut away the half of the line that lies in
        // the bowl.
        c.blob(bowl);
        strokeOnly(c, Style::outline(skin), lw * 0.7);
        return;
    }
    c.blob(outer);
    c.fillStroke(skin, Style::outline(skin), lw);
    c.blob(bowl);
    c.fillStroke(inner, Style::outline(skin), lw * 0.7);
    c.ellipse(cx, cy, w * 0.13, h * 0.1);  // the canal
    c.fillStroke({0.55, 0.25, 0.25, 1}, Style::outline(skin), lw * 0.6);
    c.ellipse(cx - w * 0.02, cy, w * 0.08, h * 0.065);
    c.fillStroke({0.35, 0.12, 0.12, 1}, {}, 0);
}

// The closed states paint a lid and return early. The others share one path: eyeball, iris, pupil
// and shine, then the outline and lashes; a state not named here comes out as open.
ASSETGEN_PART(babyeye, "state=open|half|closed|shut|wide lid=0..1 (half) iris skin lashes=0|1 look=dx: one eye, whole, so a closed "
                   "one covers an open one laid on the same spot") {
    double w = p.w, h = p.h;
    double lw = p.num("lw", std::max(2.5, h / 14));
    std::string state = p.str("state", "open");
    Colour skin = p.colour("skin", kSkin);
    Colour iris = p.colour("iris", {0.35, 0.22, 0.12, 1});
    Colour ink = p.colour("ink", kInk);
    double cx = w / 2, cy = h / 2, rx = w / 2 - lw, ry = h / 2 - lw;
    cairo_t* cr = c.cr();
    // k = 1 sends the lashes up and -1 down. For t = 0.2, 0.5 and 0.8 they start at -0.54, 0 and
    // 0.54 rx from the middle, and the outer two lean outwards by 0.15 rx.
    auto lashes = [&](double y0, double k) {
        if (p.num("lashes", 1) == 0) return;
        for (double t : {0.2, 0.5, 0.8}) {
            double x = cx + rx * (t * 2 - 1) * 0.9;
            c.polyline({{x, y0}, {x + (t - 0.5) * rx * 0.5, y0 - k * ry * 0.45}});
            strokeOnly(c, ink, lw * 0.8);
        }
    };
    if (state == "closed" || state == "shut") {
        // A lid the colour of her skin over the whole eye, and the lash line.
        c.ellipse(cx, cy, w / 2 - 0.5, h / 2 - 0.5);
        // Reaches to half a pixel from the box edge, further than the outline of an open eye, so
        // nothing of that eye's rim shows.
        c.fillStroke(skin, {}, 0);
        cairo_new_path(cr);
        if (state == "closed") {  // calm: a smile-shaped line with lashes below
            cairo_move_to(cr, cx - rx * 0.85, cy - ry * 0.1);
            cairo_curve_to(cr, cx - rx * 0.4, cy + ry * 0.6, cx + rx * 0.4, cy + ry * 0.6, cx + rx * 0.85, cy - ry * 0.1);
            strokeOnly(c, ink, lw * 1.2);
            lashes(cy + ry * 0.35, -1);
        } else {  // squeezed tight, as in crying
            cairo_move_to(cr, cx - rx * 0.85, cy + ry * 0.25);
            cairo_curve_to(cr, cx - rx * 0.3, cy - ry * 0.55, cx + rx * 0.3, cy - ry * 0.55, cx + rx * 0.85, cy + ry * 0.25);
            strokeOnly(c, ink, lw * 1.3);
            c.polyline({{cx + rx * 0.6, cy - ry * 0.05}, {cx + rx * 0.95, cy - ry * 0.45}});
            strokeOnly(c, ink, lw);
            c.polyline({{cx - rx * 0.6, cy - ry * 0.05}, {cx - rx * 0.95, cy - ry * 0.45}});
            strokeOnly(c, ink, lw);
        }
        return;
    }
    // The white, the iris and its shine, clipped to the eye's shape.
    double ery = state == "wide" ? ry : ry * 0.92;
    c.ellipse(cx, cy, rx, ery);
    c.fillStroke({1, 1, 1, 1}, {}, 0);
    c.save();
    c.ellipse(cx, cy, rx, ery);
    cairo_clip(cr);
    double look = p.num("look", 0);
    // lid runs from 0 at the eye's top to 1 at its bottom; the default 0.5 gives cy. Only the
    // "half" state uses it.
    double lidY = cy - ery + 2 * ery * p.num("lid", 0.5);
    double ir = std::min(rx * 0.62, ery * 0.95);
    // look shifts iris, pupil and shine together, in pixels, positive to the right; the clip cuts
    // off what passes the eye's edge.
    c.ellipse(cx + look, cy + ery * 0.08, ir, ir);
    c.fillStroke(iris, shade(iris, -0.4), lw * 0.6);
    c.ellipse(cx + look, cy + ery * 0.08, ir * 0.52, ir * 0.52);
    c.fillStroke({0.08, 0.05, 0.05, 1}, {}, 0);
    c.ellipse(cx + look + ir * 0.35, cy - ery * 0.2, ir * 0.25, ir * 0.25);
    c.fillStroke({1, 1, 1, 1}, {}, 0);
    if (state == "half") {  // the upper lid comes half way down
        // Covers the eye above lidY with skin. It must come after the iris and before restore(),
        // which ends the clip that keeps the skin inside the eye.
        cairo_rectangle(cr, 0, 0, w, lidY);
        c.fillStroke(skin, {}, 0);
    }
    c.restore();
    c.ellipse(cx, cy, rx, ery);
    strokeOnly(c, ink, lw);
    if (state == "half") {
        // Half the eye's width at height lidY, from the ellipse equation: lid 0.5 gives rx, lid
        // 0.25 gives rx * sqrt(0.75), about 0.87 rx. The max keeps a lid outside 0..1 from taking
        // the root of a negative number.
        double half = rx * std::sqrt(std::max(0.0, 1 - std::pow((lidY - cy) / ery, 2)));
        c.polyline({{cx - half, lidY}, {cx + half, lidY}});
        strokeOnly(c, ink, lw * 1.4);
    } else {
        cairo_new_path(cr);
        // From 1.1 to 1.9 pi the arc passes over the top, as y grows downwards: a heavier upper
        // lash line.
        cairo_arc(cr, cx, cy + ery * 0.2, rx * 1.02, M_PI * 1.1, M_PI * 1.9);
        strokeOnly(c, ink, lw * 1.6);
        lashes(cy - ery * 0.75, 1);
    }
}

// Each group of moods draws its shape and returns; what falls through to the end is a curved line,
// so an unknown mood gives a smile.
ASSETGEN_PART(babymouth, "mood=cry|wail|smile|grin|sad|o|flat|pout col: a mouth, whole on its own") {
    double w = p.w, h = p.h;
    double lw = p.num("lw", Style::line(w, h) * 1.2);
    std::string mood = p.str("mood", "smile");
    Colour lip = p.colour("col", {0.85, 0.3, 0.38, 1});
    Colour ink = shade(lip, -0.55);
    Colour inside{0.45, 0.08, 0.12, 1};
    double cx = w / 2, cy = h / 2, rx = w / 2 - lw, ry = h / 2 - lw;
    cairo_t* cr = c.cr();
    if (mood == "cry" || mood == "wail" || mood == "o") {
        // An open mouth: wide and square-ish when crying, round for "o".
        double mrx = mood == "o" ? std::min(rx, ry) * 0.8 : rx, mry = mood == "o" ? std::min(rx, ry) * 0.8 : ry;
        if (mood == "cry") {
            c.blob({{cx - mrx, cy + mry * 0.2}, {cx - mrx * 0.5, cy - mry * 0.75}, {cx + mrx * 0.5, cy - mry * 0.75},
                    {cx + mrx, cy + mry * 0.2}, {cx + mrx * 0.5, cy + mry}, {cx - mrx * 0.5, cy + mry}});
        } else {
            c.ellipse(cx, cy, mrx, mry);
        }
        c.fillStroke(inside, lip, lw * 1.4);
        c.save();
        // The outline is built again because it now serves as a clip; it has to match the shape
        // filled above, or the tongue would spill over or be cut short.
        if (mood == "cry")
            c.blob({{cx - mrx, cy + mry * 0.2}, {cx - mrx * 0.5, cy - mry * 0.75}, {cx + mrx * 0.5, cy - mry * 0.75},
                    {cx + mrx, cy + mry * 0.2}, {cx + mrx * 0.5, cy + mry}, {cx - mrx * 0.5, cy + mry}});
        else
            c.ellipse(cx, cy, mrx, mry);
        cairo_clip(cr);
        // Reaches 1.35 mry below the middle, past the lower lip at mry; the clip trims it.
        c.ellipse(cx, cy + mry * 0.85, mrx * 0.6, mry * 0.5);  // tongue
        c.fillStroke({0.95, 0.45, 0.5, 1}, {}, 0);
        c.restore();
        return;
    }
    cairo_new_path(cr);
    double k = (mood == "sad") ? -1 : 1;
    if (mood == "flat" || mood == "pout") {
        c.ellipse(cx, cy, rx * (mood == "pout" ? 0.5 : 0.8), ry * 0.45);
        c.fillStroke(lip, ink, lw * 0.8);
        c.polyline({{cx - rx * (mood == "pout" ? 0.4 : 0.7), cy}, {cx + rx * (mood == "pout" ? 0.4 : 0.7), cy}});
        strokeOnly(c, ink, lw * 0.8);
        return;
    }
    if (mood == "grin") {  // an open smile
        cairo_move_to(cr, cx - rx, cy - ry * 0.4);
        cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 0.1, cx + rx * 0.5, cy - ry * 0.1, cx + rx, cy - ry * 0.4);
        cairo_curve_to(cr, cx + rx * 0.7, cy + ry * 1.1, cx - rx * 0.7, cy + ry * 1.1, cx - rx, cy - ry * 0.4);
        cairo_close_path(cr);
        c.fillStroke(inside, lip, lw * 1.3);
        return;
    }
    // A curved lip line: a smile or, upside down, a sad mouth.
    double y0 = cy - k * ry * 0.45, y1 = cy + k * ry * 0.55;
    // With cy = 50 and ry = 40 a smile has its corners at y 32 and its control points at 72; for
    // "sad", k = -1 turns these into 68 and 28.
    cairo_move_to(cr, cx - rx * 0.9, y0);
    cairo_curve_to(cr, cx - rx * 0.4, y1, cx + rx * 0.4, y1, cx + rx * 0.9, y0);
    // The wide lip goes first and the thin ink line on top. No path is built in between, so both
    // follow the same curve.
    c.stroke(lip, lw * 2.6);
    strokeOnly(c, ink, lw);
}

ASSETGEN_PART(tear, "fill: a drop of water, pointed at the top") {
    double w = p.w, h = p.h;
    double lw = p.num("lw", std::max(1.0, Style::line(w, h) * 0.8));
    Colour fill = p.colour("fill", {0.45, 0.75, 1, 1});
    // The smaller limit wins: w = 40, h = 60 and lw = 2 give min(18, 18.56) = 18, and cy = 41
    // rests the round end lw / 2 above the bottom.
    double r = std::min(w / 2 - lw, (h - lw) * 0.32);
    double cx = w / 2, cy = h - lw / 2 - r;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, lw / 2);
    cairo_curve_to(cr, cx + r * 0.3, cy - r * 1.2, cx + r, cy - r * 0.6, cx + r, cy);
    cairo_arc(cr, cx, cy, r, 0, M_PI);
    cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.3, cy - r * 1.2, cx, lw / 2);
    cairo_close_path(cr);
    c.fillStroke(fill, Style::outline(fill), lw);
    c.ellipse(cx - r * 0.35, cy - r * 0.2, r * 0.22, r * 0.35);
    c.fillStroke({1, 1, 1, 0.8}, {}, 0);
}

ASSETGEN_PART(babybody, "fill skin collar style=onesie|dress|sit: a child's body from the neck down, arms left to the "
                    "hand pictures") {
    double w = p.w, h = p.h;
    double lw = p.num("lw", Style::line(w, h));
    Colour fill = p.colour("fill", {1, 0.7, 0.8, 1});
    Colour skin = p.colour("skin", kSkin);
    Colour collar = p.colour("collar", {1, 1, 1, 1});
    std::string style = p.str("style", "onesie");
    double cx = w / 2;
    // From here on h is the clothes' length, and the heights below scale with it; lw was taken
    // from the full box before.
    h = p.num("bottom", h);  // where the clothes end: the rest stays clear
    // Neck, then the torso with round shoulders.
    c.roundRect(cx - w * 0.1, lw, w * 0.2, h * 0.2, w * 0.05);
    c.fillStroke(skin, Style::outline(skin), lw);
    if (style == "dress") {
        c.blob({{cx, h * 0.1}, {cx + w * 0.3, h * 0.14}, {cx + w * 0.36, h * 0.4}, {cx + w * 0.47, h - lw},
                {cx - w * 0.47, h - lw}, {cx - w * 0.36, h * 0.4}, {cx - w * 0.3, h * 0.14}});
    } else {
        c.blob({{cx, h * 0.1}, {cx + w * 0.38, h * 0.16}, {cx + w * 0.47, h * 0.55}, {cx + w * 0.4, h - lw},
                {cx - w * 0.4, h - lw}, {cx - w * 0.47, h * 0.55}, {cx - w * 0.38, h * 0.16}});
    }
    c.fillStroke(fill, Style::outline(fill), lw);
    // Collar and buttons, so it reads as clothes.
    cairo_t* cr = c.cr();
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, h * 0.12);
        cairo_curve_to(cr, cx + s * w * 0.08, h * 0.1, cx + s * w * 0.18, h * 0.12, cx + s * w * 0.2, h * 0.14);
        cairo_curve_to(cr, cx + s * w * 0.16, h * 0.26, cx + s * w * 0.06, h * 0.27, cx, h * 0.2);
        cairo_close_path(cr);
        c.fillStroke(collar, Style::outline(collar), lw * 0.8);
    }
    if (style != "dress")
        for (double y : {0.38, 0.55, 0.72}) {
            c.ellipse(cx, h * y, w * 0.025, w * 0.025);
            c.fillStroke(shade(fill, 0.6), Style::outline(fill), lw * 0.6);
        }
    if (p.has("dots")) {
        Colour dot = p.colour("dots", {1, 1, 1, 1});
        c.save();
        c.blob({{cx, h * 0.1}, {cx + w * 0.38, h * 0.16}, {cx + w * 0.47, h * 0.55}, {cx + w * 0.4, h - lw},
                {cx - w * 0.4, h - lw}, {cx - w * 0.47, h * 0.55}, {cx - w * 0.38, h * 0.16}});
        cairo_clip(cr);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 5; ++j) {
                double x = w * (0.12 + 0.16 * i + (j % 2) * 0.08), y = h * (0.3 + 0.16 * j);
                // Leaves a strip in the middle clear, where the buttons of a onesie sit: with w =
                // 100, odd rows have dots at 20, 36, 52 and so on, and the one at 52 is skipped.
                if (std::abs(x - cx) < w * 0.05) continue;
                c.ellipse(x, y, w * 0.018, w * 0.018);
                c.fillStroke(withAlpha(dot, 0.8), {}, 0);
            }
        c.restore();
    }
}

ASSETGEN_PART(babyarm, "from=x,y to=x,y r sleeve skin open=0|1: an arm in its sleeve from the shoulder end to a "
                   "small hand at `to`") {
    double lw = p.num("lw", Style::line(p.w, p.h));
    Point a = p.point("from", {p.w * 0.85, p.h * 0.85});
    Point b = p.point("to", {p.w * 0.3, p.h * 0.3});
    double r = p.num("r", std::min(p.w, p.h) * 0.2);
    Colour sleeve = p.colour("sleeve", {1, 0.7, 0.8, 1});
    Colour skin = p.colour("skin", kSkin);
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Turns the x axis so that it points from the shoulder to the hand. If both points coincide,
    // atan2(0, 0) is 0 and the arm is drawn unturned.
    double ang = std::atan2(dy, dx);
    cairo_t* cr = c.cr();
    c.save();
    cairo_translate(cr, a.x, a.y);
    cairo_rotate(cr, ang);
    // In this frame the arm runs along +x from 0 to len.
    double aw = r * 0.9;
    c.roundRect(-aw * 0.3, -aw, len * 0.62 + aw * 0.3, 2 * aw, aw);
    c.fillStroke(sleeve, Style::outline(sleeve), lw);
    c.roundRect(len * 0.5, -aw * 0.75, len * 0.3, aw * 1.5, aw * 0.6);  // wrist
    c.fillStroke(skin, Style::outline(skin), lw);
    c.roundRect(len * 0.55, -aw * 1.05, len * 0.06, aw * 2.1, aw * 0.2);  // cuff
    c.fillStroke(shade(sleeve, 0.5), Style::outline(sleeve), lw * 0.8);
    // Centred 0.1 r short of `to`, so the fist reaches 0.9 r beyond that point.
    c.ellipse(len - r * 0.1, 0, r, r * 0.95);  // the little fist
    c.fillStroke(skin, Style::outline(skin), lw);
    // The thumb lies on the -y side of the turned frame: on the upper side of an arm that points
    // right, on the lower side of one that points left.
    c.ellipse(len - r * 0.35, -r * 0.75, r * 0.35, r * 0.28);  // thumb
    c.fillStroke(skin, Style::outline(skin), lw * 0.8);
    for (double t : {-0.35, 0.05, 0.45}) {
        cairo_new_path(cr);
        cairo_move_to(cr, len + r * 0.35, t * r);
        cairo_line_to(cr, len + r * 0.75, t * r);
        strokeOnly(c, Style::outline(skin), lw * 0.6);
    }
    c.restore();
}


ASSETGEN_PART(personback, "hair dress skin headat=cx,cy,r shoulders (y px) waist hem: a grown-up seen from "
                          "behind: the back of the head, the neck and a dress") {
    double w = p.w, h = p.h;
    double lw = p.num("lw", Style::line(w, h));
    Colour hair = p.colour("hair", {0.45, 0.27, 0.15, 1});
    Colour dress = p.colour("dress", {0.85, 0.35, 0.55, 1});
    Colour skin = p.colour("skin", kSkin);
    std::vector<double> hd = p.list("headat");
    double hx = hd.size() == 3 ? hd[0] : w / 2, hy = hd.size() == 3 ? hd[1] : h * 0.15;
    double hr = hd.size() == 3 ? hd[2] : w * 0.24;
    double sh = p.num("shoulders", h * 0.33), waist = p.num("waist", h * 0.6), hem = p.num("hem", h - lw);
    double cx = w / 2;
    // Ends 10 px below the shoulder line, so that the dress painted next covers the neck's lower
    // end.
    c.roundRect(hx - hr * 0.35, hy, hr * 0.7, sh - hy + 10, hr * 0.2);  // neck
    c.fillStroke(skin, Style::outline(skin), lw);
    c.blob({{cx - w * 0.18, sh - 8}, {cx, sh - 14}, {cx + w * 0.18, sh - 8}, {cx + w * 0.3, sh + 20},
            {cx + w * 0.2, waist}, {cx + w * 0.46, hem - 10}, {cx, hem}, {cx - w * 0.46, hem - 10},
            {cx - w * 0.2, waist}, {cx - w * 0.3, sh + 20}});
    c.fillStroke(dress, Style::outline(dress), lw);
    // A sash at the waist tied in a bow at the back.
    Colour sash = p.colour("sash", {1, 1, 1, 1});
    c.roundRect(cx - w * 0.22, waist - 12, w * 0.44, 22, 8);
    c.fillStroke(sash, Style::outline(sash), lw * 0.8);
    for (int s : {-1, 1}) {
        c.blob({{cx, waist}, {cx + s * w * 0.16, waist - 18}, {cx + s * w * 0.16, waist + 16}});
        c.fillStroke(sash, Style::outline(sash), lw * 0.8);
        c.blob({{cx, waist + 4}, {cx + s * w * 0.1, waist + 50}, {cx + s * w * 0.02, waist + 52}});
        c.fillStroke(sash, Style::outline(sash), lw * 0.8);
    }
    c.ellipse(hx, hy + hr * 0.1, hr * 1.08, hr);  // the back of the head: all hair
    c.fillStroke(hair, Style::outline(hair), lw);
    // Painted after the hair: each ear is centred at 1.02 hr and reaches 1.16 hr, past the hair's
    // edge at 1.08 hr.
    for (int s : {-1, 1}) {  // ears peeking out
        c.ellipse(hx + s * hr * 1.02, hy + hr * 0.35, hr * 0.14, hr * 0.22);
        c.fillStroke(skin, Style::outline(skin), lw * 0.8);
    }
    c.ellipse(hx, hy + hr * 0.1, hr * 1.08, hr);
    // The strands start above the head and end below its edge; the clip trims them to the hair.
    cairo_clip(c.cr());
    for (double t : {-0.5, 0.0, 0.5}) {
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), hx + t * hr * 0.5, hy - hr);
        cairo_curve_to(c.cr(), hx + t * hr * 1.3, hy - hr * 0.2, hx + t * hr * 1.2, hy + hr * 0.5, hx + t * hr, hy + hr * 1.1);
        strokeOnly(c, Style::outline(hair), lw * 0.6);
    }
    cairo_reset_clip(c.cr());
}

ASSETGEN_PART(ponytail, "hair sway=dx: long hair hanging from the top of the box") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour hair = p.colour("hair", {0.45, 0.27, 0.15, 1});
    double cx = w / 2, s = p.num("sway", 0), hw = p.num("width", w * 0.32);
    // The top stays put while the sway grows downwards: half of it at 0.45 h, all of it from 0.8 h
    // to the tip.
    c.blob({{cx - hw, 0}, {cx + hw, 0}, {cx + hw * 0.9 + s * 0.5, h * 0.45}, {cx + hw * 0.5 + s, h * 0.8},
            {cx + s, h - lw}, {cx - hw * 0.5 + s, h * 0.8}, {cx - hw * 0.9 + s * 0.5, h * 0.45}});
    c.fillStroke(hair, Style::outline(hair), lw);
    for (double t : {-0.4, 0.0, 0.4}) {
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), cx + t * hw, h * 0.05);
        cairo_curve_to(c.cr(), cx + t * hw * 1.2 + s * 0.3, h * 0.4, cx + t * hw * 0.8 + s * 0.7, h * 0.7, cx + t * hw * 0.3 + s, h * 0.9);
        strokeOnly(c, Style::outline(hair), lw * 0.6);
    }
}

ASSETGEN_PART(hairbow, "fill: a ribbon bow, the box's own") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour fill = p.colour("fill", {1, 0.5, 0.65, 1});
    double cx = w / 2, cy = h / 2;
    for (int s : {-1, 1}) {
        c.blob({{cx, cy}, {cx + s * w * 0.45, cy - h * 0.4}, {cx + s * w * 0.45, cy + h * 0.4}});
        c.fillStroke(fill, Style::outline(fill), lw);
    }
    // Painted last, so the knot hides the point where the two loops meet.
    c.ellipse(cx, cy, w * 0.1, h * 0.3);
    c.fillStroke(shade(fill, -0.15), Style::outline(fill), lw);
}

ASSETGEN_PART(flower, "fill heart: a small five-petal flower") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour fill = p.colour("fill", {1, 0.6, 0.75, 1});
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - lw;
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // The centre's distance of 0.55 r and the petal's radius of 0.45 r add up to r, so the
        // petals stay within the margin of lw.
        c.ellipse(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45, r * 0.45);
        c.fillStroke(fill, Style::outline(fill), lw);
    }
    c.ellipse(cx, cy, r * 0.35, r * 0.35);
    c.fillStroke(p.colour("heart", {1, 0.85, 0.3, 1}), Style::outline(fill), lw);
}

ASSETGEN_PART(limb, "skin shoe sock top: a leg hanging down the box, its shoe at the bottom") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour skin = p.colour("skin", kSkin);
    Colour shoe = p.colour("shoe", {0.75, 0.2, 0.3, 1});
    double lwid = p.num("width", w * 0.42), cx = w / 2;
    c.roundRect(cx - lwid / 2, lw, lwid, h * 0.85, lwid * 0.4);
    c.fillStroke(skin, Style::outline(skin), lw);
    // Starts at about 0.82 h, above the leg's lower end, which it covers; the longer right side is
    // the toe.
    c.blob({{cx - lwid * 0.7, h - lw}, {cx - lwid * 0.6, h * 0.84}, {cx + lwid * 0.4, h * 0.82},
            {cx + w * 0.48, h * 0.93}, {cx + w * 0.45, h - lw}});
    c.fillStroke(shoe, Style::outline(shoe), lw);
}

}  // namespace assetgen::art
