// The kitchen and the close-up faces: rooms, furniture, the baby's head, her
// mouth in its moods, her top and hands, the panel and its badges.
#include <cmath>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/parts/Kit.h"

namespace assetgen::art {
namespace {

// Default tones shared by the parts below, so pieces drawn separately match. The head, lids and
// hand let "skin" override kSkin; the top's neck uses kSkin directly.
const Colour kSkin{0.99, 0.82, 0.7, 1};
const Colour kHair{0.55, 0.33, 0.18, 1};
const Colour kInk{0.3, 0.18, 0.14, 1};

using kit::dot;
using kit::shape;

// Paints a pink glow whose opacity falls from 0.55 at the centre to 0 at radius r, so the circle
// filled with it shows no edge.
void blush(Canvas& c, double x, double y, double r) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.5, 0.55, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.5, 0.55, 0);
    cairo_set_source(c.cr(), g);
    // Drops leftover path points first; otherwise cairo_arc would join them to the circle with a
    // straight line.
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), x, y, r, 0, 2 * M_PI);
    cairo_fill(c.cr());
    // Gives up the reference from the create call. The context holds its own reference while the
    // pattern is its source.
    cairo_pattern_destroy(g);
}

// Boxes "x,y,w,h,x,y,w,h,..." as numbers in fours.
std::vector<std::vector<double>> boxes(const Params& p, const std::string& key) {
    std::vector<std::vector<double>> out;
    std::vector<double> v = p.list(key);
    // Writing i + 3 < size, not i < size - 3, keeps an empty list from wrapping the unsigned
    // subtraction. An incomplete last group is dropped: ten numbers give two boxes.
    for (size_t i = 0; i + 3 < v.size(); i += 4) out.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
    return out;
}

}  // namespace

// --- Rooms -------------------------------------------------------------------------------

ASSETGEN_PART(backdrop, "wall floor horizon tiles=0|1 window=x,y,w,h shelf=x,y,w: a room: wall, floor, a window and a shelf") {
    // The horizon is a height in the part's own units, not a fraction; only its default is taken
    // from h.
    double w = p.w, h = p.h, horizon = p.num("horizon", h * 0.7);
    Colour wall = p.colour("wall", {0.99, 0.92, 0.8, 1});
    Colour floor = p.colour("floor", {0.8, 0.62, 0.45, 1});
    cairo_t* cr = c.cr();
    c.roundRect(0, 0, w, horizon, 0);
    c.fillVertical(shade(wall, 0.25), wall, 0, horizon);
    cairo_new_path(cr);
    if (p.num("tiles", 0) != 0) {  // a tiled splashback band
        Colour tile = shade(wall, -0.08);
        // Tiles of 58 on a 64 grid leave gaps of 6. The last row may reach below the horizon, and
        // the floor painted afterwards covers it. With horizon 420 the rows start at 189, 253, 317
        // and 381, so the last tile spans 384 to 442 and its lower 22 are hidden.
        for (double x = 0; x < w; x += 64)
            for (double y = horizon * 0.45; y < horizon; y += 64) {
                c.roundRect(x + 3, y + 3, 58, 58, 6);
                c.fillStroke(tile, shade(wall, -0.18), 2);
            }
    }
    c.roundRect(0, horizon, w, h - horizon, 0);
    c.fillVertical(floor, shade(floor, -0.2), horizon, h);
    cairo_new_path(cr);
    // The skirting board runs from 10 above the horizon to 6 below it, so it has to follow both
    // wall and floor to cover their seam.
    c.roundRect(0, horizon - 10, w, 16, 0);
    shape(c, shade(wall, -0.3), 3);
    std::vector<double> win = p.list("window");
    // The window is drawn only for exactly four numbers; an absent or incomplete list leaves a
    // plain wall.
    if (win.size() == 4) {
        c.roundRect(win[0], win[1], win[2], win[3], 10);
        c.fillVertical({0.6, 0.85, 1, 1}, {0.85, 0.95, 1, 1}, win[1], win[1] + win[3]);
        // The pane's path is still current here, so the wide frame and the thin dark line follow
        // the same rectangle, the thin one running along the middle of the frame.
        c.stroke({0.95, 0.95, 0.98, 1}, 14);
        c.stroke(shade(wall, -0.45), 3);
        cairo_new_path(cr);
        c.polyline({{win[0] + win[2] / 2, win[1]}, {win[0] + win[2] / 2, win[1] + win[3]}});
        c.stroke({0.95, 0.95, 0.98, 1}, 10);
        c.polyline({{win[0], win[1] + win[3] / 2}, {win[0] + win[2], win[1] + win[3] / 2}});
        c.stroke({0.95, 0.95, 0.98, 1}, 10);
        cairo_new_path(cr);
        // A sun and a cloud outside.
        dot(c, win[0] + win[2] * 0.25, win[1] + win[3] * 0.25, win[3] * 0.1, {1, 0.9, 0.4, 1});
    }
    std::vector<double> shelf = p.list("shelf");
    if (shelf.size() == 3) {
        c.roundRect(shelf[0], shelf[1], shelf[2], 16, 4);
        shape(c, {0.75, 0.55, 0.38, 1}, 3);
        for (int i = 0; i < 3; ++i) {  // jars on it
            // Jars start at 15%, 45% and 75% of the shelf, so a shelf 400 wide puts them at 60,
            // 180 and 300 from its left end. Their size is fixed: on a shelf 150 wide they would
            // start 45 apart and the 50 wide lids would overlap.
            double x = shelf[0] + shelf[2] * (0.15 + 0.3 * i);
            Colour jar = i == 0 ? Colour{0.95, 0.6, 0.4, 1} : i == 1 ? Colour{0.6, 0.8, 0.5, 1} : Colour{0.6, 0.7, 0.95, 1};
            c.roundRect(x, shelf[1] - 56, 44, 56, 8);
            shape(c, jar, 3);
            // The lid sticks out 3 on each side and overlaps the top 4 of the jar, so no gap shows
            // between them.
            c.roundRect(x - 3, shelf[1] - 64, 50, 12, 4);
            shape(c, shade(jar, -0.2), 3);
        }
    }
}

ASSETGEN_PART(dinnertable, "fill top: a table seen from the front, its top's front edge at height top") {
    double w = p.w, h = p.h, lw = p.num("lw", 5), top = p.num("top", h * 0.35);
    Colour fill = p.colour("fill", {0.86, 0.62, 0.4, 1});
    // The legs come first so that the table top, painted next, hides their upper ends. Their
    // height stops lw short of the box to leave room for the outline.
    for (double x : {w * 0.08, w * 0.88}) {
        c.roundRect(x, top, w * 0.04, h - top - lw, 6);
        shape(c, shade(fill, -0.15), lw);
    }
    c.roundRect(lw, lw, w - 2 * lw, top, 14);
    shape(c, fill, lw);
    // The front edge straddles top: with h 200 and the default top of 70 it spans 46 to 74.
    c.roundRect(lw, top - h * 0.12, w - 2 * lw, h * 0.14, 8);
    shape(c, shade(fill, -0.12), lw);
    c.roundRect(w * 0.1, lw * 2.2, w * 0.8, top * 0.18, 6);
    c.fill(withAlpha(shade(fill, 0.4), 0.6));
    cairo_new_path(c.cr());
}

ASSETGEN_PART(highchair, "fill: a baby's high chair seen from the front") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.7, 0.48, 0.32, 1});
    // Painted from back to front: legs, backrest, cushion, tray. The backrest reaches past 0.75h
    // and hides the leg tops at 0.55h; the tray crosses the cushion's lower end, so it must stay
    // last.
    for (double x : {w * 0.06, w * 0.86}) {
        c.roundRect(x, h * 0.55, w * 0.08, h * 0.45 - lw, 6);
        shape(c, shade(fill, -0.15), lw);
    }
    c.roundRect(w * 0.08, lw, w * 0.84, h * 0.75, w * 0.2);
    shape(c, fill, lw);
    c.roundRect(w * 0.16, h * 0.06, w * 0.68, h * 0.6, w * 0.15);
    shape(c, p.colour("cushion", {0.6, 0.82, 0.95, 1}), lw * 0.8);
    c.roundRect(lw, h * 0.55, w - 2 * lw, h * 0.08, 8);
    shape(c, shade(fill, 0.15), lw);
}

// --- The baby ------------------------------------------------------------------------------

ASSETGEN_PART(closeuphead, "skin hair eyes=Y fringe=Y brows=sad|none holes=x,y,w,h,... bow: a round baby head, hair on "
                        "top, rosy cheeks below the eye line Y; holes are cut where eyes show through") {
    // Layers build up in a fixed order: ears, skin, hair, outline, bow, face, and finally the eye
    // holes, which must come after everything they cut through. Eyes and fringe are heights in the
    // part's units, and the cheeks, nose and brows take their default heights from the eye line.
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour skin = p.colour("skin", kSkin), hair = p.colour("hair", kHair);
    double eyes = p.num("eyes", h * 0.6), fringe = p.num("fringe", h * 0.3);
    double cx = w / 2;
    // Ears, then the head.
    for (int side = -1; side <= 1; side += 2) {
        // An ear's outer edge lands on the box side, and the head painted next hides its inner
        // part. For w 200 the ear spans 76 to 100 from the centre, while the head reaches 86 at
        // its widest.
        c.ellipse(cx + side * (w / 2 - w * 0.06), eyes + h * 0.03, w * 0.06, h * 0.08);
        shape(c, skin, lw);
    }
    c.ellipse(cx, h / 2, w / 2 - w * 0.07, h / 2 - lw);
    shape(c, skin, lw);
    // Hair: a cap down to the fringe, with curls over the forehead.
    cairo_t* cr = c.cr();
    // The cap's outline overshoots the box by 10, so it is clipped to the head. The clip can only
    // be lifted by the matching restore, which must come before the outline and bow.
    cairo_save(cr);
    c.ellipse(cx, h / 2, w / 2 - w * 0.07, h / 2 - lw);
    cairo_clip(cr);
    cairo_new_path(cr);
    std::vector<Point> cap{{-10, -10}, {w + 10, -10}, {w + 10, fringe + h * 0.12}};
    int curls = 7;
    // Goes from right to left to carry on from the cap's right-hand corner, giving eight points
    // for seven steps.
    for (int i = curls; i >= 0; --i) {
        double x = w * (0.08 + 0.84 * i / curls);
        // Odd points hang lower and even ones sit higher, which makes the waves; the squared term
        // lowers the hairline towards the temples. With h 200 and fringe 60, point 3 near the
        // middle lies at about 66, point 4 at 56 and point 7 at the right edge at 83.
        double y = fringe + (i % 2 ? h * 0.03 : -h * 0.02) + std::pow((x - cx) / (w / 2), 2) * h * 0.12;
        cap.push_back({x, y});
    }
    cap.push_back({-10, fringe + h * 0.12});
    c.blob(cap);
    c.fill(hair);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The hair has covered the inner half of the head's outline, so the outline is stroked again.
    c.ellipse(cx, h / 2, w / 2 - w * 0.07, h / 2 - lw);
    c.stroke(Style::outline(skin), lw);
    cairo_new_path(cr);
    // The bow is on unless bow=0, and its colour comes from the separate key "bowfill". The knot
    // goes last to cover the point where the two triangles meet.
    if (p.num("bow", 1) != 0) {  // a bow in her hair
        Colour bow = p.colour("bowfill", {1, 0.45, 0.65, 1});
        double bx = cx + w * 0.22, by = h * 0.12, r = w * 0.07;
        c.polygon({{bx, by}, {bx - r * 1.4, by - r * 0.9}, {bx - r * 1.4, by + r * 0.9}});
        shape(c, bow, lw * 0.7);
        c.polygon({{bx, by}, {bx + r * 1.4, by - r * 0.9}, {bx + r * 1.4, by + r * 0.9}});
        shape(c, bow, lw * 0.7);
        c.ellipse(bx, by, r * 0.45, r * 0.45);
        shape(c, bow, lw * 0.7);
    }
    // Rosy cheeks, a small nose, brows.
    double cheekY = eyes + h * 0.1;
    // The clip is a little smaller than the head, so the blush cannot tint the outline where the
    // face narrows.
    cairo_save(cr);
    c.ellipse(cx, h / 2, w / 2 - w * 0.07 - lw, h / 2 - lw * 2);
    cairo_clip(cr);
    blush(c, cx - w * 0.27, cheekY, w * 0.1);
    blush(c, cx + w * 0.27, cheekY, w * 0.1);
    cairo_restore(cr);
    double noseY = p.num("nose", eyes + h * 0.1);
    if (noseY > 0) {  // nose=0: no nose
        cairo_new_path(cr);
        // Angles run clockwise on screen because y grows downwards, so this arc is the lower part
        // of a circle.
        cairo_arc(cr, cx, noseY, w * 0.03, 0.2, M_PI - 0.2);
        c.stroke(Style::outline(skin), lw * 0.7);
        cairo_new_path(cr);
    }
    std::string brows = p.str("brows", "sad");
    // Any value other than "sad" leaves the brows out.
    if (brows == "sad") {
        double by = p.num("browy", eyes - h * 0.09), bx = p.num("browx", w * 0.17);
        for (int side = -1; side <= 1; side += 2) {
            double x = cx + side * bx;
            // Multiplying by side mirrors the brow. The end nearer the nose is the higher one,
            // which gives the worried look.
            c.polyline({{x - side * w * 0.06, by - h * 0.025}, {x + side * w * 0.05, by + h * 0.005}});
            c.stroke(shade(hair, -0.1), lw * 0.9);
        }
        cairo_new_path(cr);
    }
    // Holes where the eyes under the face show through.
    cairo_save(cr);
    // CLEAR erases to transparency whatever the source colour, so whatever lies beneath this image
    // shows through. The restore brings the normal operator back before the rims are stroked,
    // hence the second loop.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const std::vector<double>& b : boxes(p, "holes")) {
        // Turns a corner and size into a centre and radii: 40,60,30,20 becomes centre 55,70 with
        // radii 15 and 10.
        c.ellipse(b[0] + b[2] / 2, b[1] + b[3] / 2, b[2] / 2, b[3] / 2);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (const std::vector<double>& b : boxes(p, "holes")) {
        c.ellipse(b[0] + b[2] / 2, b[1] + b[3] / 2, b[2] / 2, b[3] / 2);
        c.stroke(kInk, lw * 0.8);
        cairo_new_path(cr);
    }
}

// Reads "holes" in the same form as closeuphead, and needs matching boxes for the lids to land on
// the eyes. Open lids leave the hole itself unpainted, so the eye stays visible. Width and height
// must not be zero, since the open lid scales by them.
ASSETGEN_PART(lidlashes, "holes=x,y,w,h,... closed=0|1 skin: the lids and lashes over eye holes; closed shuts them") {
    double lw = p.num("lw", 4);
    Colour skin = p.colour("skin", kSkin);
    bool closed = p.num("closed", 0) != 0;
    cairo_t* cr = c.cr();
    for (const std::vector<double>& b : boxes(p, "holes")) {
        double x = b[0], y = b[1], w = b[2], h = b[3];
        if (closed) {
            // The lid is slightly larger than the hole to hide its rim too. At default widths it
            // extends 2.4 beyond the hole, and the rim drawn by the head extends 2.
            c.ellipse(x + w / 2, y + h / 2, w / 2 + lw * 0.6, h / 2 + lw * 0.6);
            c.fill(skin);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y + h * 0.4);
            // The curve's lowest point is at 0.25 * 0.4 + 0.75 * 1.1 = 0.925 of the height, which
            // is why the middle lash starts at 0.92.
            cairo_curve_to(cr, x + w * 0.3, y + h * 1.1, x + w * 0.7, y + h * 1.1, x + w, y + h * 0.4);
            c.stroke(kInk, lw);
            cairo_new_path(cr);
            for (int i = 0; i < 3; ++i) {
                double lx = x + w * (0.3 + 0.2 * i);
                // Lashes fan out in proportion to their distance from the middle: for w 50 the
                // tips shift by -2, 0 and 2.
                c.polyline({{lx, y + h * 0.92}, {lx + (lx - x - w / 2) * 0.2, y + h * 1.35}});
                c.stroke(kInk, lw * 0.7);
            }
            cairo_new_path(cr);
            continue;
        }
        // The heavy upper lid line, lashes curling up from it.
        cairo_save(cr);
        // Cairo arcs are circular, so a unit circle is stretched to the eye's shape. The restore
        // comes before the stroke to keep the pen from being stretched as well; the path survives
        // it.
        cairo_translate(cr, x + w / 2, y + h / 2);
        cairo_scale(cr, w / 2, h / 2);
        // With y downwards, these angles pass over the top of the eye and stop just short of its
        // corners.
        cairo_arc(cr, 0, 0, 1, M_PI * 1.05, M_PI * 1.95);
        cairo_restore(cr);
        c.stroke(kInk, lw * 1.4);
        cairo_new_path(cr);
        for (int i = 0; i < 3; ++i) {
            double lx = x + w * (0.28 + 0.22 * i);
            c.polyline({{lx, y + h * 0.05}, {lx + (lx - x - w / 2) * 0.25, y - h * 0.4}});
            c.stroke(kInk, lw * 0.7);
        }
        cairo_new_path(cr);
    }
}

ASSETGEN_PART(mouthmood, "mood=sad|smile|open|cry|o fill: a mouth in one mood, filling its box") {
    // The line scales with the height but never gets thinner by default than 2.5: h 60 gives 4.8,
    // while h 20 would give 1.6 and gets 2.5.
    double w = p.w, h = p.h, lw = p.num("lw", std::max(2.5, h * 0.08));
    Colour fill = p.colour("fill", {0.85, 0.3, 0.38, 1});
    std::string mood = p.str("mood", "sad");
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    if (mood == "smile") {
        cairo_move_to(cr, w * 0.1, h * 0.25);
        cairo_curve_to(cr, w * 0.3, h * 0.35, w * 0.7, h * 0.35, w * 0.9, h * 0.25);
        cairo_curve_to(cr, w * 0.75, h * 0.95, w * 0.25, h * 0.95, w * 0.1, h * 0.25);
        cairo_close_path(cr);
        c.fillStroke(fill, Style::outline(fill), lw);
        c.ellipse(w / 2, h * 0.66, w * 0.18, h * 0.12);
        c.fill({1, 0.6, 0.65, 1});
        cairo_new_path(cr);
    } else if (mood == "sad") {
        cairo_move_to(cr, w * 0.12, h * 0.82);
        // Both edges arch above the corners at 0.82h: the upper peaks at 0.28h and the lower at
        // about 0.62h, so the corners droop.
        cairo_curve_to(cr, w * 0.3, h * 0.1, w * 0.7, h * 0.1, w * 0.88, h * 0.82);
        cairo_curve_to(cr, w * 0.7, h * 0.55, w * 0.3, h * 0.55, w * 0.12, h * 0.82);
        cairo_close_path(cr);
        c.fillStroke(fill, Style::outline(fill), lw);
    } else if (mood == "cry") {  // wide open and wailing, pulled down at the corners
        cairo_move_to(cr, w * 0.08, h * 0.85);
        // The upper edge peaks at about 0.21h and the lower sinks to about 0.95h, an opening more
        // than twice as tall as the sad one.
        cairo_curve_to(cr, w * 0.2, h * 0.0, w * 0.8, h * 0.0, w * 0.92, h * 0.85);
        cairo_curve_to(cr, w * 0.7, h * 0.98, w * 0.3, h * 0.98, w * 0.08, h * 0.85);
        cairo_close_path(cr);
        c.fillStroke(shade(fill, -0.45), Style::outline(fill), lw);
        c.ellipse(w / 2, h * 0.78, w * 0.22, h * 0.13);
        c.fill({1, 0.55, 0.6, 1});
        cairo_new_path(cr);
    } else {  // open or o: a round open mouth, as when drinking
        // An unknown mood also ends up here and gets the wider "open" shape. In a box 100 wide the
        // half-width is 30 for "o" and 42 otherwise; the tongue scales along.
        double k = mood == "o" ? 0.3 : 0.42;
        c.ellipse(w / 2, h / 2, w * k, h * 0.4);
        c.fillStroke(shade(fill, -0.4), Style::outline(fill), lw);
        c.ellipse(w / 2, h * 0.68, w * k * 0.6, h * 0.14);
        c.fill({1, 0.55, 0.6, 1});
        cairo_new_path(cr);
    }
}

ASSETGEN_PART(babytop, "fill neck=W collar=0..1: a baby's top with a round collar at height collar, the neck's skin above") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.97, 0.6, 0.72, 1});
    // The neck is a width in the part's units, whereas the collar is a fraction of the height.
    double neck = p.num("neck", w * 0.3), collar = h * p.num("collar", 0.2);
    // The neck runs on below the collar line so that the top, painted over it, leaves no gap.
    c.roundRect(w / 2 - neck / 2, lw, neck, collar + h * 0.1, neck * 0.3);
    shape(c, kSkin, lw);
    // The sides begin 40% of the way from collar to hem: h 200 with the default collar gives
    // collar 40, shoulder 32 and side 104.
    double shoulder = collar - h * 0.04, side = collar + (h - collar) * 0.4;
    c.blob({{w * 0.5, shoulder}, {w * 0.85, shoulder + h * 0.04}, {w - lw, side}, {w - lw, h - lw}, {lw, h - lw},
            {lw, side}, {w * 0.15, shoulder + h * 0.04}});
    shape(c, fill, lw);
    c.ellipse(w / 2, collar, neck * 0.62, h * 0.08);
    shape(c, {1, 1, 1, 1}, lw * 0.8);
    // A smaller skin ellipse over the white one leaves a ring as the collar: for neck 60 the
    // half-widths are 37.2 and 27.
    c.ellipse(w / 2, collar, neck * 0.45, h * 0.05);
    c.fill(kSkin);
    cairo_new_path(c.cr());
    for (int i = 0; i < 3; ++i)
        dot(c, w / 2, collar + (h - collar) * (0.25 + 0.2 * i), std::min(w, h) * 0.025, {1, 1, 1, 1});
}

ASSETGEN_PART(babyhand, "skin sleeve=0..1: a small hand at the top of the box, its arm and sleeve below") {
    double w = p.w, h = p.h, lw = p.num("lw", 3.5);
    Colour skin = p.colour("skin", kSkin);
    double sleeve = h * p.num("sleeve", 0);
    // Without a sleeve there is no arm either, and the hand fills the box. Arm, sleeve and hand
    // are painted in that order so the hand covers the arm's top end.
    if (sleeve > 0) {
        c.roundRect(w * 0.18, h * 0.35, w * 0.64, h * 0.65 - lw, w * 0.25);
        shape(c, skin, lw);
        c.roundRect(w * 0.12, h - sleeve, w * 0.76, sleeve - lw, w * 0.2);
        shape(c, p.colour("fill", {0.97, 0.6, 0.72, 1}), lw);
    }
    // With a sleeve the hand's height follows the width. It meets the arm, which starts at 0.35h,
    // as long as the box is not much taller than 2.4 times its width.
    double hh = sleeve > 0 ? w * 0.85 : h - 2 * lw;
    c.roundRect(lw, lw, w - 2 * lw, hh, std::min(w, hh) * 0.45);
    shape(c, skin, lw);
    for (int i = 1; i <= 3; ++i) {
        // Three lines split the hand into four equal fingers: w 60 with lw 3.5 puts them at 16.75,
        // 30 and 43.25.
        double x = lw + (w - 2 * lw) * i / 4;
        c.polyline({{x, lw + hh * 0.1}, {x, lw + hh * 0.35}});
        c.stroke(Style::outline(skin), lw * 0.6);
    }
    cairo_new_path(c.cr());
}

ASSETGEN_PART(softshadow, "alpha: a soft shadow under something") {
    c.fillRadial(p.w / 2, p.h / 2, p.w / 2, p.h / 2, {0.3, 0.2, 0.15, 1}, p.num("alpha", 0.35));
}

// --- The panel and its badges -------------------------------------------------------------

ASSETGEN_PART(panelboard, "fill: a soft rounded board the choices sit on") {
    double lw = p.num("lw", 6);
    Colour fill = p.colour("fill", {0.93, 0.85, 0.97, 1});
    // Insetting by the full line width keeps the outline, half of which falls outside the path,
    // within the box.
    c.roundRect(lw, lw, p.w - 2 * lw, p.h - 2 * lw, 30);
    shape(c, fill, lw);
    c.roundRect(lw * 3, lw * 3, p.w - 6 * lw, p.h - 6 * lw, 22);
    c.stroke(withAlpha(shade(fill, 0.5), 0.9), lw * 0.8);
    cairo_new_path(c.cr());
}

ASSETGEN_PART(badge, "fill: a round badge a choice is drawn on") {
    double lw = p.num("lw", 5), r = std::min(p.w, p.h) / 2 - lw;
    Colour fill = p.colour("fill", {1, 0.95, 0.8, 1});
    // The radii stretch with the box, so the badge is round only when the box is square: 200 by
    // 100 with lw 5 gives r 45 and radii 90 and 45.
    c.ellipse(p.w / 2, p.h / 2, r * p.w / std::min(p.w, p.h), r * p.h / std::min(p.w, p.h));
    shape(c, fill, lw);
}

ASSETGEN_PART(tick, "fill: a round green badge with a white tick: done") {
    double r = std::min(p.w, p.h) / 2, lw = p.num("lw", r * 0.1);
    Colour fill = p.colour("fill", {0.3, 0.75, 0.35, 1});
    // The disc stays circular in any box, but the tick's points are fractions of width and height,
    // so the two fit together best in a square one. At 100 by 100 the disc's radius is 45 and the
    // tick's line is 11 wide.
    c.ellipse(p.w / 2, p.h / 2, r - lw, r - lw);
    shape(c, fill, lw);
    c.polyline({{p.w * 0.28, p.h * 0.52}, {p.w * 0.44, p.h * 0.68}, {p.w * 0.74, p.h * 0.34}});
    c.stroke({1, 1, 1, 1}, r * 0.22);
    cairo_new_path(c.cr());
}

}  // namespace assetgen::art
