// Rooms and what stands in them: walls, floors, windows, beds and blankets,
// the house, the ambulance, the hospital's bed, curtain and trolley, and the
// small things of the nursery (duck, shoes, bottle).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/art/Canvas.h"
#include "tools/assetgen/art/parts/Kit.h"

namespace assetgen::art {
namespace {

using kit::shape;

// Clears the path after stroking, because callers go on with raw cairo calls such as
// cairo_rectangle, which add to the current path instead of starting a new one.
void plainLine(Canvas& c, Point a, Point b, Colour colour, double lw) {
    c.polyline({a, b});
    c.stroke(colour, lw);
    cairo_new_path(c.cr());
}

}  // namespace

// Painted from back to front: wall, stripes, dots, floor, boards, skirting. Stripes and dots are
// separate options, and with both given the dots lie over the stripes. The spacing of dots and
// boards is in fixed pixels, so a larger room shows more of them, not bigger ones.
ASSETGEN_PART(room, "wall floor floory (0..1 from the top) stripes=#colour skirting: a room's back wall and floor") {
    double w = p.w, h = p.h;
    Colour wall = p.colour("wall", {0.86, 0.93, 1, 1});
    Colour floor = p.colour("floor", {0.85, 0.68, 0.5, 1});
    // From here on the floor line is in pixels: 0.78 of a 1000 high box is 780.
    double fy = p.num("floory", 0.78) * h;
    cairo_rectangle(c.cr(), 0, 0, w, fy);
    c.fillVertical(shade(wall, 0.25), wall, 0, fy);
    cairo_new_path(c.cr());
    if (p.has("stripes")) {
        Colour s = p.colour("stripes", {1, 1, 1, 0.4});
        double sw = p.num("stripew", 40);
        // Stripe and gap are equally wide, and the first stripe starts half a stripe in: a width
        // of 40 gives 20 to 60, 100 to 140 and so on. The width is also the loop's step, so
        // stripew must be above 0.
        for (double x = sw / 2; x < w; x += sw * 2) {
            cairo_rectangle(c.cr(), x, 0, sw, fy);
            c.fillStroke(s, {}, 0);
        }
    }
    if (p.has("dots")) {
        Colour d = p.colour("dots", {1, 1, 1, 0.5});
        // Rows go on while their centre, j * 60 + 30, is above the floor line. A dot in the last
        // row may hang a few pixels over it, which the floor painted next covers.
        for (int j = 0; j * 60 < fy - 30; ++j)
            for (int i = 0; i * 80 < w + 80; ++i) {
                // Odd rows move by 40, half the spacing: row 0 has dots at 20 and 100, row 1 at 60
                // and 140. The extra 80 in the loop's bound carries the pattern past the right
                // edge.
                c.ellipse(i * 80 + (j % 2) * 40 + 20, j * 60 + 30, 6, 6);
                c.fillStroke(d, {}, 0);
            }
    }
    cairo_rectangle(c.cr(), 0, fy, w, h - fy);
    c.fillVertical(floor, shade(floor, -0.15), fy, h);
    cairo_new_path(c.cr());
    std::string boards = p.str("boards", "planks");
    // Planks are level lines. Tiles are lines that spread towards the viewer: in a room 800 wide
    // the one at x = 0 ends at -120, the one at 400 goes straight down and the one at 720 ends at
    // 816. Another word leaves the floor plain.
    if (boards == "planks")
        for (double y = fy + 30; y < h; y += 34) plainLine(c, {0, y}, {w, y}, shade(floor, -0.2), 2);
    else if (boards == "tiles")
        for (double x = 0; x < w; x += 80) plainLine(c, {x, fy}, {x + (x - w / 2) * 0.3, h}, shade(floor, -0.15), 2);
    Colour skirt = p.colour("skirting", {1, 1, 1, 1});
    // The skirting runs from 14 above the floor line to 2 below it and comes last, so it hides the
    // seam between wall and floor.
    cairo_rectangle(c.cr(), 0, fy - 14, w, 16);
    c.fillStroke(skirt, Style::outline(skirt), 2);
}

ASSETGEN_PART(window, "frame sky curtains=#colour|none: a window with a cross frame and curtains") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour frame = p.colour("frame", {1, 1, 1, 1});
    Colour sky = p.colour("sky", {0.6, 0.85, 1, 1});
    // m is both the frame's width and the thickness of the cross bars, so the two stay in
    // proportion when the box changes.
    double m = std::min(w, h) * 0.08;
    c.roundRect(lw, lw, w - 2 * lw, h - 2 * lw, m);
    shape(c, frame, lw);
    cairo_rectangle(c.cr(), m + lw, m + lw, w - 2 * (m + lw), h - 2 * (m + lw));
    // The stroke below outlines this same rectangle, so the path must survive the gradient fill
    // and is cleared only after it.
    c.fillVertical(shade(sky, -0.05), shade(sky, 0.5), m, h - m);
    c.stroke(Style::outline(frame), lw * 0.8);
    cairo_new_path(c.cr());
    // A cloud and the sun, so it is plainly outside.
    c.ellipse(w * 0.72, h * 0.3, w * 0.09, w * 0.09);
    c.fillStroke({1, 0.88, 0.35, 1}, {}, 0);
    for (double dx : {-0.08, 0.0, 0.08}) {
        // Three overlapping puffs make the cloud, with the middle one raised by 0.04 of the
        // height. Comparing dx with 0 is exact here, because the value comes straight from the
        // list.
        c.ellipse(w * (0.32 + dx), h * (0.5 - (dx == 0 ? 0.04 : 0)), w * 0.08, h * 0.07);
        c.fillStroke({1, 1, 1, 1}, {}, 0);
    }
    // The bars come after the sun and the cloud so that they cross in front of them.
    plainLine(c, {w / 2, m}, {w / 2, h - m}, frame, m);
    plainLine(c, {m, h / 2}, {w - m, h / 2}, frame, m);
    // Curtains are there unless told otherwise: a missing value still draws them in the default
    // pink, and just the word "none" leaves them out. The same value is read again below as the
    // colour.
    if (p.str("curtains", "") != "none") {
        Colour cu = p.colour("curtains", {1, 0.7, 0.75, 1});
        for (int s : {0, 1}) {
            // x0 is the outer edge and x1 the inner one. The point at half height pulls the
            // curtain in towards its own side: with w = 200 and lw = 4 the left one hangs from 4
            // to 44 and narrows to 18 there, and the right one mirrors it.
            double x0 = s ? w - lw : lw, x1 = s ? w * 0.78 : w * 0.22;
            c.blob({{x0, lw}, {x1, lw}, {(x0 + x1) / 2 + (s ? 6 : -6), h * 0.5}, {x1, h - lw}, {x0, h - lw}});
            shape(c, cu, lw);
        }
    }
}

ASSETGEN_PART(bed, "wood sheet pillow headtop (px) pillowat=x,y,w,h legs: a child's bed seen from the foot: "
                   "headboard, pillow, mattress and legs") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour wood = p.colour("wood", {0.78, 0.52, 0.32, 1});
    Colour sheet = p.colour("sheet", {0.95, 0.97, 1, 1});
    Colour pillow = p.colour("pillow", {1, 1, 1, 1});
    // headtop is a fixed number of pixels while the other two follow the height. They must keep
    // the order top, mat, legs, since legs - mat is the thickness of the mattress: at a height of
    // 400 that is 300 - 200 = 100.
    double top = p.num("headtop", 20), mat = p.num("mattress", h * 0.5), legs = p.num("legs", h * 0.75);
    double post = w * 0.065;
    // The headboard, a rounded board between two posts.
    c.blob({{post, top + h * 0.12}, {w * 0.3, top + h * 0.03}, {w * 0.5, top}, {w * 0.7, top + h * 0.03},
            {w - post, top + h * 0.12}, {w - post, legs}, {post, legs}});
    shape(c, wood, lw);
    c.blob({{post * 2, top + h * 0.16}, {w * 0.5, top + h * 0.06}, {w - post * 2, top + h * 0.16},
            {w - post * 2, mat}, {post * 2, mat}});
    shape(c, shade(wood, 0.2), lw * 0.7);
    for (int s : {0, 1}) {
        // The half line keeps the posts' outlines inside the box. With w = 200 and lw = 5 a post
        // is 13 wide, and the right one stands from 184.5 to 197.5 with its outline ending at 200.
        // The posts run down to the bottom of the box and so serve as the legs too.
        double x = s ? w - post - lw / 2 : lw / 2;
        c.roundRect(x, top + h * 0.06, post, h - top - h * 0.06 - lw / 2, post * 0.4);
        shape(c, shade(wood, -0.1), lw);
        c.ellipse(x + post / 2, top + h * 0.06, post * 0.7, post * 0.6);
        shape(c, shade(wood, -0.1), lw);
    }
    // Mattress with its sheet.
    c.roundRect(post, mat, w - 2 * post, legs - mat, 18);
    shape(c, sheet, lw);
    std::vector<double> pa = p.list("pillowat");
    // The pillow has no default place. Without exactly four numbers the bed is drawn bare.
    if (pa.size() == 4) {
        c.roundRect(pa[0], pa[1], pa[2], pa[3], pa[3] * 0.45);
        shape(c, pillow, lw);
    }
}

ASSETGEN_PART(quilt, "fill pattern=#colour top (px) bump=0..1 hem: a blanket whose top edge is at `top`") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.5, 0.72, 0.95, 1});
    // bump becomes pixels here, as a share of the blanket's height. At h = 300 top is 90 and the
    // default bump is 0.5 * 210 * 0.4 = 42, so the middle of the edge rises to 48 while the
    // corners sit at 100.
    double top = p.num("top", h * 0.3), bump = p.num("bump", 0.5) * (h - top) * 0.4;
    // Kept in a variable because the same outline is first painted and then used as the clip for
    // the dots; two separate copies could drift apart.
    std::vector<Point> edge{{lw, top + 10},        {w * 0.25, top - bump * 0.4}, {w * 0.5, top - bump},
                            {w * 0.75, top - bump * 0.4}, {w - lw, top + 10}, {w - lw, h - lw},
                            {w * 0.5, h - lw * 2}, {lw, h - lw}};
    c.blob(edge);
    shape(c, fill, lw);
    c.save();
    c.blob(edge);
    // The clip keeps the dots inside the blanket. The restore after the loop has to come before
    // the hem, which would otherwise be cut to the same shape.
    cairo_clip(c.cr());
    Colour pat = p.colour("pattern", shade(fill, 0.45));
    for (double x = 0; x < w; x += 70)
        for (double y = top - bump; y < h; y += 60) {
            // y grows by 60, so this test flips from row to row and moves each second one by 35,
            // half of the 70 between columns. From y = 48 the rows at 48, 108 and 168 get 0, 35
            // and 0.
            double ox = std::fmod(y, 120) < 60 ? 0 : 35;
            c.ellipse(x + ox + 20, y + 30, 9, 9);
            c.fillStroke(pat, {}, 0);
        }
    c.restore();
    // The turned-down hem along the top.
    Colour hem = p.colour("hem", {1, 1, 1, 1});
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, lw, top + 10);
    cairo_curve_to(cr, w * 0.25, top - bump * 1.0, w * 0.75, top - bump * 1.0, w - lw, top + 10);
    cairo_line_to(cr, w - lw, top + 40);
    // The lower edge is the upper one moved down by 30 and drawn backwards, so the hem has the
    // same depth all along. Change the numbers of both curves together.
    cairo_curve_to(cr, w * 0.75, top + 30 - bump * 1.0, w * 0.25, top + 30 - bump * 1.0, lw, top + 40);
    cairo_close_path(cr);
    shape(c, hem, lw * 0.8);
}

ASSETGEN_PART(plank, "fill r grain=0|1: a wooden board, the box's own, with a little grain") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.78, 0.52, 0.32, 1});
    // Moving the board in by half a line makes the outline end exactly at the edge of the box.
    c.roundRect(lw / 2, lw / 2, w - lw, h - lw, p.num("r", 12));
    shape(c, fill, lw);
    // Grain lines start at 0.3 of the height, follow every quarter of it and stop 10 short of the
    // bottom: a board 40 high gets them at 12 and 22, and one 14 high gets none.
    if (p.num("grain", 1) != 0)
        for (double y = h * 0.3; y < h - 10; y += h * 0.25) {
            cairo_new_path(c.cr());
            cairo_move_to(c.cr(), w * 0.1, y);
            cairo_curve_to(c.cr(), w * 0.35, y - 5, w * 0.6, y + 5, w * 0.9, y);
            c.stroke(shade(fill, -0.2), 2);
            cairo_new_path(c.cr());
        }
}

ASSETGEN_PART(table, "fill top (px) legs: a small table seen from the front") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour fill = p.colour("fill", {0.75, 0.5, 0.3, 1});
    double top = p.num("top", h * 0.1), th = p.num("thick", h * 0.2);
    for (int s : {0, 1}) {
        // The legs start halfway down the table top, which is painted afterwards and hides the
        // joint. At h = 100 the top covers 10 to 30 and the legs begin at 20.
        c.roundRect(s ? w * 0.8 : w * 0.1, top + th / 2, w * 0.1, h - top - th / 2 - lw / 2, 4);
        shape(c, shade(fill, -0.1), lw);
    }
    c.roundRect(lw / 2, top, w - lw, th, th * 0.35);
    shape(c, fill, lw);
}

ASSETGEN_PART(duck, "fill beak: a yellow rubber duck facing left") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour fill = p.colour("fill", {1, 0.85, 0.2, 1});
    Colour beak = p.colour("beak", {1, 0.55, 0.15, 1});
    c.blob({{w * 0.05, h * 0.6}, {w * 0.3, h * 0.55}, {w * 0.55, h * 0.5}, {w * 0.95, h * 0.35},
            {w * 0.9, h * 0.8}, {w * 0.55, h * 0.95}, {w * 0.15, h * 0.88}});
    shape(c, fill, lw);
    // The head comes after the body and overlaps it, so the body's outline does not show across
    // the neck.
    c.ellipse(w * 0.35, h * 0.32, w * 0.24, h * 0.26);
    shape(c, fill, lw);
    c.blob({{w * 0.14, h * 0.33}, {w * 0.0 + lw, h * 0.38}, {w * 0.14, h * 0.46}});
    c.ellipse(w * 0.1, h * 0.4, w * 0.1, h * 0.06);
    shape(c, beak, lw);
    // The eye takes both radii from the width, so it stays round when the box is not square.
    c.ellipse(w * 0.32, h * 0.26, w * 0.045, w * 0.045);
    c.fillStroke({0.15, 0.1, 0.1, 1}, {}, 0);
    c.ellipse(w * 0.33, h * 0.245, w * 0.015, w * 0.015);
    c.fillStroke({1, 1, 1, 1}, {}, 0);
    // The wing.
    c.blob({{w * 0.5, h * 0.62}, {w * 0.72, h * 0.55}, {w * 0.82, h * 0.66}, {w * 0.65, h * 0.78}});
    shape(c, shade(fill, -0.08), lw * 0.8);
}

ASSETGEN_PART(shoes, "fill: a pair of baby shoes side by side") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour fill = p.colour("fill", {0.95, 0.45, 0.6, 1});
    for (int i = 0; i < 2; ++i) {
        // Both shoes have the same shape and point right; they are not mirrored. With w = 200 and
        // lw = 4 the first spans 4 to 100 and the second 100 to 196.
        double x0 = i * w * 0.48 + lw;
        double sw = w * 0.5 - lw;
        c.blob({{x0 + sw * 0.1, h * 0.3}, {x0 + sw * 0.45, h * 0.2}, {x0 + sw * 0.6, h * 0.45},
                {x0 + sw * 0.98, h * 0.62}, {x0 + sw * 0.9, h * 0.9}, {x0 + sw * 0.05, h * 0.9}});
        shape(c, fill, lw);
        c.roundRect(x0 + sw * 0.02, h * 0.82, sw * 0.98, h * 0.12, 5);  // the sole
        shape(c, {1, 1, 1, 1}, lw * 0.8);
        c.polyline({{x0 + sw * 0.15, h * 0.45}, {x0 + sw * 0.55, h * 0.4}});  // strap
        c.stroke(shade(fill, -0.3), lw * 1.2);
        cairo_new_path(c.cr());
        c.ellipse(x0 + sw * 0.55, h * 0.4, lw, lw);
        c.fillStroke({1, 1, 1, 1}, {}, 0);
    }
}

ASSETGEN_PART(feedbottle, "fill milk teat level=0..1: a baby's bottle standing up, teat at the top") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h));
    Colour teat = p.colour("teat", {1, 0.75, 0.4, 1});
    Colour cap = p.colour("fill", {0.55, 0.75, 1, 1});
    Colour milk = p.colour("milk", {1, 1, 0.97, 1});
    double cx = w / 2;
    c.blob({{cx, lw}, {cx + w * 0.17, h * 0.12}, {cx + w * 0.25, h * 0.22}, {cx - w * 0.25, h * 0.22},
            {cx - w * 0.17, h * 0.12}});
    shape(c, teat, lw);
    // The cap overlaps the lower end of the teat, from 0.2 to 0.22 of the height, and hides its
    // edge.
    c.roundRect(cx - w * 0.4, h * 0.2, w * 0.8, h * 0.12, 4);
    shape(c, cap, lw);
    // Glass body, with the milk up to its level.
    double top = h * 0.32, bottom = h - lw;
    // The same glass outline is built three times: to fill the body, to clip the milk, and to draw
    // the line last so the milk cannot cover it. All three calls must keep the same numbers.
    c.roundRect(cx - w * 0.42, top, w * 0.84, bottom - top, w * 0.18);
    c.fillStroke({0.9, 0.96, 1, 1}, {}, 0);
    c.save();
    c.roundRect(cx - w * 0.42, top, w * 0.84, bottom - top, w * 0.18);
    cairo_clip(c.cr());
    // A level of 1 puts the surface at the top of the glass and 0 at the bottom. With h = 200 and
    // lw = 4 the glass runs from 64 to 196, and 0.75 gives 64 + 132 * 0.25 = 97.
    double level = top + (bottom - top) * (1 - p.num("level", 0.75));
    // This rectangle is larger than the bottle and relies on the clip to give the milk its round
    // corners.
    cairo_rectangle(c.cr(), 0, level, w, h);
    c.fillStroke(milk, {}, 0);
    c.restore();
    c.roundRect(cx - w * 0.42, top, w * 0.84, bottom - top, w * 0.18);
    // A fill with zero alpha leaves the milk visible, so just the line is added.
    c.fillStroke({0, 0, 0, 0}, {0.35, 0.45, 0.6, 1}, lw);
    for (double t : {0.45, 0.6, 0.75}) plainLine(c, {cx - w * 0.42, h * t}, {cx - w * 0.2, h * t}, {0.35, 0.45, 0.6, 1}, lw * 0.6);
}

ASSETGEN_PART(sparkle, "fill points: a four-pointed twinkle") {
    double w = p.w, h = p.h, lw = p.num("lw", Style::line(w, h) * 0.6);
    Colour fill = p.colour("fill", {1, 0.95, 0.5, 1});
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - lw, ri = r * 0.22;
    std::vector<Point> pts;
    for (int i = 0; i < 8; ++i) {
        // Eight points, 45 degrees apart, starting at the top. Odd ones lie on the small inner
        // radius; of the even ones, top and bottom reach the full r and the sides 0.75 of it. With
        // r = 50 the distances go 50, 11, 37.5, 11 and repeat, which makes the star taller than it
        // is wide.
        double a = -M_PI / 2 + i * M_PI / 4, rr = i % 2 ? ri : r * (i % 4 == 0 ? 1 : 0.75);
        pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    c.polygon(pts);
    c.fillStroke(fill, shade(fill, -0.3), lw);
}

ASSETGEN_PART(house, "wall roof door: a little house with a pitched roof, a door and two windows") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour wall = p.colour("wall", {1, 0.93, 0.8, 1});
    Colour roof = p.colour("roof", {0.85, 0.35, 0.3, 1});
    Colour door = p.colour("door", {0.6, 0.38, 0.25, 1});
    double eaves = h * 0.38;
    c.roundRect(w * 0.08, eaves, w * 0.84, h - eaves - lw / 2, 6);
    shape(c, wall, lw);
    // The roof's base lies 6 below the top of the wall and reaches further out on both sides, so
    // it covers the wall's upper edge.
    c.polygon({{lw, eaves + 6}, {w / 2, lw}, {w - lw, eaves + 6}});
    shape(c, roof, lw);
    // 0.62 and 0.38 add up to the full height, which puts the foot of the door level with the foot
    // of the wall.
    c.roundRect(w * 0.42, h * 0.62, w * 0.16, h * 0.38 - lw / 2, 10);
    shape(c, door, lw);
    c.ellipse(w * 0.55, h * 0.82, lw, lw);
    c.fillStroke({1, 0.85, 0.3, 1}, {}, 0);
    for (double x : {0.16, 0.66}) {
        c.roundRect(w * x, h * 0.52, w * 0.18, h * 0.2, 6);
        shape(c, {0.65, 0.85, 1, 1}, lw);
        // 0.09 is half the window's width and 0.62 the middle between 0.52 and 0.72; the bars have
        // to move along if the window changes.
        plainLine(c, {w * (x + 0.09), h * 0.52}, {w * (x + 0.09), h * 0.72}, {1, 1, 1, 1}, lw);
        plainLine(c, {w * x, h * 0.62}, {w * (x + 0.18), h * 0.62}, {1, 1, 1, 1}, lw);
    }
}

ASSETGEN_PART(tree, "leaves trunk: a round tree") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour leaves = p.colour("leaves", {0.45, 0.78, 0.4, 1});
    // The trunk reaches up behind the leaves, which are painted over its upper end.
    c.roundRect(w * 0.42, h * 0.5, w * 0.16, h * 0.5 - lw / 2, 6);
    shape(c, p.colour("trunk", {0.6, 0.4, 0.25, 1}), lw);
    c.blob({{w * 0.5, lw}, {w * 0.85, h * 0.15}, {w - lw, h * 0.42}, {w * 0.75, h * 0.65}, {w * 0.25, h * 0.65},
            {lw, h * 0.42}, {w * 0.15, h * 0.15}});
    shape(c, leaves, lw);
}

// The ambulance seen from behind: the back wall with its red cross, the
// light bar, the bumper and wheels. `hole` leaves the door opening clear,
// so what lies under it (the stretcher) shows only there.
ASSETGEN_PART(ambulance, "body stripe hole=x,y,w,h inside=#colour: an ambulance seen from behind") {
    double w = p.w, h = p.h, lw = p.num("lw", 10);
    Colour body = p.colour("body", {0.98, 0.98, 1, 1});
    Colour red = p.colour("stripe", {0.9, 0.2, 0.25, 1});
    cairo_t* cr = c.cr();
    std::vector<double> hole = p.list("hole");
    if (hole.size() == 4) {  // everything below is drawn around the opening
        cairo_rectangle(cr, 0, 0, w, h);
        // The negative width makes this rectangle run against the outer one. Under cairo's default
        // winding rule the two cancel inside the opening, so the clip leaves it out; drawn in the
        // same direction it would count as inside. A hole of 100,50,200,300 starts at x = 300 and
        // runs back to 100.
        cairo_rectangle(cr, hole[0] + hole[2], hole[1], -hole[2], hole[3]);
        cairo_clip(cr);
    }
    double top = h * 0.1, bottom = h * 0.9;
    // Light bar on the roof.
    c.roundRect(w * 0.18, top - h * 0.06, w * 0.26, h * 0.07, 14);
    shape(c, {1, 0.3, 0.3, 1}, lw * 0.8);
    c.roundRect(w * 0.56, top - h * 0.06, w * 0.26, h * 0.07, 14);
    shape(c, {0.35, 0.6, 1, 1}, lw * 0.8);
    // Wheels under the body.
    for (double x : {0.08, 0.72}) {
        // The wheels start 30 above the lower edge of the body, which then covers their tops, and
        // end at h - 5. With the default line of 10 the outline just reaches the bottom of the
        // box.
        c.roundRect(w * x, bottom - 30, w * 0.2, h - bottom + 25, 24);
        shape(c, {0.25, 0.25, 0.3, 1}, lw);
    }
    c.roundRect(lw / 2, top, w - lw, bottom - top, 40);
    shape(c, body, lw);
    if (p.has("inside")) {  // the dark inside behind the doors
        c.roundRect(w * 0.08, h * 0.36, w * 0.84, h * 0.5, 20);
        shape(c, p.colour("inside", {0.45, 0.5, 0.62, 1}), lw * 0.8);
    }
    // The red stripe and the red cross high on the back.
    cairo_rectangle(cr, lw, h * 0.3, w - 2 * lw, h * 0.04);
    c.fillStroke(red, {}, 0);
    // a is half the thickness of an arm and b half the length of the cross. Both follow the
    // height, so the arms stay equal in a wide box. At h = 1000 the cross spans 100 to 300 and its
    // foot meets the top of the stripe.
    double cx = w / 2, cy = h * 0.2, a = h * 0.035, b = h * 0.1;
    c.polygon({{cx - a, cy - b}, {cx + a, cy - b}, {cx + a, cy - a}, {cx + b, cy - a}, {cx + b, cy + a},
               {cx + a, cy + a}, {cx + a, cy + b}, {cx - a, cy + b}, {cx - a, cy + a}, {cx - b, cy + a},
               {cx - b, cy - a}, {cx - a, cy - a}});
    shape(c, red, lw * 0.6);
    // Bumper with its two tail lights.
    c.roundRect(lw / 2, bottom - h * 0.045, w - lw, h * 0.06, 14);
    shape(c, {0.6, 0.62, 0.7, 1}, lw);
    for (double x : {0.03, 0.87}) {
        c.roundRect(w * x, h * 0.62, w * 0.1, h * 0.1, 10);
        shape(c, {1, 0.45, 0.2, 1}, lw * 0.7);
    }
    // This lifts the clip around the opening so that later drawing is not cut by it. It runs
    // without a hole too, and also drops a clip that was set before this part began.
    cairo_reset_clip(cr);
}

ASSETGEN_PART(reardoors, "fill: the two closed back doors side by side, each with its window; symmetric") {
    double w = p.w, h = p.h, lw = p.num("lw", 8);
    Colour fill = p.colour("fill", {0.95, 0.96, 1, 1});
    for (int s : {0, 1}) {
        // The two doors share the edge at w / 2, where their outlines fall on each other as one
        // line. With w = 400 and lw = 8 they span 4 to 200 and 200 to 396.
        double x = s ? w / 2 : lw / 2, dw = w / 2 - lw / 2;
        c.roundRect(x, lw / 2, dw, h - lw, 14);
        shape(c, fill, lw);
        c.roundRect(x + dw * 0.15, h * 0.12, dw * 0.7, h * 0.35, 12);
        shape(c, {0.6, 0.8, 0.95, 1}, lw * 0.8);
        // 0.72 on the left door and 0.08 on the right leave the same distance to the middle,
        // because the handle is 0.2 wide: 0.72 + 0.2 + 0.08 = 1.
        c.roundRect(x + (s ? dw * 0.08 : dw * 0.72), h * 0.58, dw * 0.2, h * 0.08, 6);  // the handle
        shape(c, {0.6, 0.62, 0.7, 1}, lw * 0.6);
        cairo_rectangle(c.cr(), x + lw / 2, h * 0.75, dw - lw, h * 0.06);
        c.fillStroke(p.colour("stripe", {0.9, 0.2, 0.25, 1}), {}, 0);
    }
}

ASSETGEN_PART(doorleaf, "fill: one back door swung open, its hinge on the left edge") {
    double w = p.w, h = p.h, lw = p.num("lw", 8);
    Colour fill = p.colour("fill", {0.9, 0.92, 0.98, 1});
    double skew = h * 0.12;
    // The free edge is shorter than the hinge edge by skew at both ends, which makes the door look
    // turned away. At h = 500 it runs from 60 to 440. The leaf takes up just the left 0.6 of the
    // box.
    c.polygon({{lw, lw}, {w * 0.6, skew}, {w * 0.6, h - skew}, {lw, h - lw}});
    shape(c, fill, lw);
    c.polygon({{w * 0.1, h * 0.14}, {w * 0.48, h * 0.2}, {w * 0.48, h * 0.45}, {w * 0.1, h * 0.45}});
    shape(c, {0.6, 0.8, 0.95, 1}, lw * 0.8);
    c.polygon({{lw * 1.5, h * 0.74}, {w * 0.6 - lw, h * 0.75}, {w * 0.6 - lw, h * 0.8}, {lw * 1.5, h * 0.8}});
    c.fillStroke(p.colour("stripe", {0.9, 0.2, 0.25, 1}), {}, 0);
}

ASSETGEN_PART(stretcher, "from to (y px) sheet: a stretcher's mattress on its frame, running down the box") {
    double w = p.w, h = p.h, lw = p.num("lw", 8);
    // Both ends are in pixels, and `to` must lie more than 40 below `from`, or the mattress, set
    // in by 20 at each end, has no height left. At h = 400 the frame runs from 100 to 392 and the
    // mattress is 252 long.
    double y0 = p.num("from", h * 0.25), y1 = p.num("to", h - lw);
    Colour sheet = p.colour("sheet", {0.75, 0.9, 1, 1});
    c.roundRect(w * 0.08, y0, w * 0.84, y1 - y0, 30);
    shape(c, {0.7, 0.72, 0.78, 1}, lw);
    c.roundRect(w * 0.14, y0 + 20, w * 0.72, y1 - y0 - 40, 40);
    shape(c, sheet, lw);
    c.roundRect(w * 0.24, y0 + 40, w * 0.52, (y1 - y0) * 0.12, 30);  // pillow
    shape(c, {1, 1, 1, 1}, lw);
}

ASSETGEN_PART(curtain, "fill folds: a hospital curtain hanging from its rail, in soft folds") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    Colour fill = p.colour("fill", {0.6, 0.78, 0.95, 1});
    // A fraction is cut off, so 4.7 counts as 4.
    int folds = int(p.num("folds", 4));
    c.blob({{lw, 20}, {w - lw, 20}, {w * 0.85, h * 0.5}, {w - lw, h - lw}, {lw, h - lw}});
    shape(c, fill, lw);
    // Lines are drawn between folds, not at the edges: 4 folds give three lines, at a quarter, a
    // half and three quarters of the width. With 1 or less the loop does not run, so a count of 0
    // is never divided by.
    for (int i = 1; i < folds; ++i) {
        double x = w * i / folds;
        cairo_new_path(c.cr());
        cairo_move_to(c.cr(), x, 30);
        cairo_curve_to(c.cr(), x + 10, h * 0.4, x - 10, h * 0.7, x, h - 10);
        c.stroke(shade(fill, -0.2), lw * 0.8);
        cairo_new_path(c.cr());
    }
    // The rail covers 4 to 22 and the cloth starts at 20, so painting the rail last hides the
    // curtain's upper edge.
    c.roundRect(0, 4, w, 18, 8);
    shape(c, {0.75, 0.77, 0.85, 1}, lw * 0.8);
}

ASSETGEN_PART(hospitalbed, "frame sheet pillowat=x,y,w,h mattress (y px): a hospital bed seen from its foot: metal "
                           "head rails, pillow, mattress") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour frame = p.colour("frame", {0.72, 0.76, 0.85, 1});
    Colour sheet = p.colour("sheet", {0.82, 0.92, 1, 1});
    double mat = p.num("mattress", h * 0.15);
    // Head rails behind everything.
    c.roundRect(w * 0.04, lw, w * 0.92, h * 0.3, 30);
    shape(c, frame, lw);
    // The panel is set in by 22 at the top and 18 at the bottom, so 0.3 of the height has to be
    // more than 40 for it to show.
    c.roundRect(w * 0.09, lw + 22, w * 0.82, h * 0.3 - 40, 20);
    shape(c, shade(frame, 0.6), lw * 0.7);
    for (double x : {0.3, 0.5, 0.7}) plainLine(c, {w * x, lw + 22}, {w * x, h * 0.3 - 18}, Style::outline(frame), lw * 0.8);
    // The mattress starts above the lower end of the head rails and covers it. At h = 600 the
    // rails run from 6 to 186 and the mattress begins at 90, so moving `mattress` changes how much
    // of them is seen.
    c.roundRect(w * 0.03, mat, w * 0.94, h - mat - lw / 2, 30);
    shape(c, sheet, lw);
    std::vector<double> pa = p.list("pillowat");
    if (pa.size() == 4) {
        c.roundRect(pa[0], pa[1], pa[2], pa[3], pa[3] * 0.4);
        shape(c, {1, 1, 1, 1}, lw);
    }
}

ASSETGEN_PART(railboard, "frame top (px): the foot of a hospital bed, a metal rail over a panel") {
    double w = p.w, h = p.h, lw = p.num("lw", 6);
    Colour frame = p.colour("frame", {0.72, 0.76, 0.85, 1});
    double top = p.num("top", 10);
    c.roundRect(lw / 2, top, w - lw, h - top - lw / 2, 20);
    shape(c, frame, lw);
    // The panel keeps 18 clear of the board's top and of the bottom of the box, whatever `top` is.
    c.roundRect(w * 0.08, top + 18, w * 0.84, h - top - 36, 14);
    shape(c, shade(frame, 0.5), lw * 0.7);
    // The badge sits midway between `top` and the bottom of the box, and its size is fixed.
    c.ellipse(w / 2, (top + h) / 2, 16, 16);
    shape(c, {0.95, 0.35, 0.4, 1}, lw * 0.6);
}

ASSETGEN_PART(redcross, "fill: a red cross on a white round sign") {
    double w = p.w, h = p.h, lw = p.num("lw", 5);
    c.ellipse(w / 2, h / 2, w / 2 - lw, h / 2 - lw);
    shape(c, {1, 1, 1, 1}, lw);
    // Both measures come from the width, so the cross keeps equal arms even if the sign is oval.
    // At w = 100 it is 60 long and 20 thick.
    double cx = w / 2, cy = h / 2, a = w * 0.1, b = w * 0.3;
    c.polygon({{cx - a, cy - b}, {cx + a, cy - b}, {cx + a, cy - a}, {cx + b, cy - a}, {cx + b, cy + a},
               {cx + a, cy + a}, {cx + a, cy + b}, {cx - a, cy + b}, {cx - a, cy + a}, {cx - b, cy + a},
               {cx - b, cy - a}, {cx - a, cy - a}});
    shape(c, p.colour("fill", {0.92, 0.25, 0.3, 1}), lw * 0.6);
}

}  // namespace assetgen::art
