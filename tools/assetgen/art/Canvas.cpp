/*
 * Turns the text keys of a drawing line into numbers, colours and points, wraps a cairo surface in
 * path, fill and text helpers, and keeps the table of named parts. A bad value doesn't stop a
 * reader: it hands back the fallback or an empty list and keeps the first message for the caller
 * to check later. The helpers share cairo's one current path, so a path builder comes first and
 * fill or stroke after it.
 */
#include "tools/assetgen/art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tools/assetgen/Manifest.h"

namespace assetgen::art {
namespace {

using ::assetgen::detail::hexDigit;

bool parseNumber(const std::string& s, double& out) {
    return ::assetgen::detail::parseReal(s, out) && std::isfinite(out);
}

// Each character of seps separates on its own, and empty pieces are dropped: "1,2; 3,4" split on
// "; " gives "1,2" and "3,4", with nothing for the gap between semicolon and space.
std::vector<std::string> splitOn(const std::string& s, const std::string& seps) {
    std::vector<std::string> out;
    std::string cur;
    for (char ch : s) {
        if (seps.find(ch) != std::string::npos) {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// A function-local static is built on first use. Parts register from static objects in other
// source files, whose order of construction is unspecified, so a plain global might not exist yet.
std::map<std::string, std::pair<PartFn, const char*>>& registry() {
    static std::map<std::string, std::pair<PartFn, const char*>> parts;
    return parts;
}

}  // namespace

bool parseColour(const std::string& text, Colour& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so the seven-character form, which fills only three slots, comes out
    // opaque: "#ff8000" gives about 1, 0.5, 0, 1. out is written only after every digit has
    // passed.
    double v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        v[i] = hi * 16 + lo;
    }
    out = {v[0] / 255, v[1] / 255, v[2] / 255, v[3] / 255};
    return true;
}

Colour shade(Colour c, double k) {
    // The sign of k picks the target, 0 for black or 1 for white, and its size says how far to go:
    // 0.8 with k = -0.25 becomes 0.6, with k = 0.5 it becomes 0.9. Sizes above 1 count as 1.
    double t = k < 0 ? 0.0 : 1.0, m = std::min(1.0, std::abs(k));
    return {c.r + (t - c.r) * m, c.g + (t - c.g) * m, c.b + (t - c.b) * m, c.a};
}

Colour withAlpha(Colour c, double a) { return {c.r, c.g, c.b, a}; }

// --- Params ---------------------------------------------------------------------

const std::string* Params::find(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    // Marked before the value is parsed, so a key with a bad value is reported as bad and not as
    // unused.
    used_[key] = true;
    return &it->second;
}

double Params::num(const std::string& key, double fallback) const {
    const std::string* v = find(key);
    if (!v) return fallback;
    double out;
    if (!parseNumber(*v, out)) {
        fail("key '" + key + "' is not a number: '" + *v + "'");
        return fallback;
    }
    return out;
}

Colour Params::colour(const std::string& key, Colour fallback) const {
    const std::string* v = find(key);
    if (!v) return fallback;
    Colour out;
    if (*v == "none") return {0, 0, 0, 0};
    if (!parseColour(*v, out)) {
        fail("key '" + key + "' is not #rrggbb, #rrggbbaa or none: '" + *v + "'");
        return fallback;
    }
    return out;
}

std::string Params::str(const std::string& key, const std::string& fallback) const {
    const std::string* v = find(key);
    return v ? *v : fallback;
}

std::vector<double> Params::list(const std::string& key) const {
    std::vector<double> out;
    const std::string* v = find(key);
    if (!v) return out;
    for (const std::string& piece : splitOn(*v, ",")) {
        double d;
        if (!parseNumber(piece, d)) {
            fail("key '" + key + "' holds a non-number: '" + piece + "'");
            // One bad piece discards the whole list, so the result looks the same as for a missing
            // key; only error() tells them apart.
            return {};
        }
        out.push_back(d);
    }
    return out;
}

std::vector<Point> Params::points(const std::string& key) const {
    std::vector<Point> out;
    const std::string* v = find(key);
    if (!v) return out;
    // Words of a drawings file are cut at blanks, so a value there has to use the semicolon:
    // "10,20;30,40".
    for (const std::string& pair : splitOn(*v, "; ")) {
        std::vector<std::string> xy = splitOn(pair, ",");
        Point pt;
        if (xy.size() != 2 || !parseNumber(xy[0], pt.x) || !parseNumber(xy[1], pt.y)) {
            fail("key '" + key + "' holds a bad point: '" + pair + "'");
            return {};
        }
        out.push_back(pt);
    }
    return out;
}

Point Params::point(const std::string& key, Point fallback) const {
    std::vector<Point> pts = points(key);
    return pts.empty() ? fallback : pts.front();
}

std::vector<std::string> Params::unused() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values)
        if (!used_.count(k)) out.push_back(k);
    return out;
}

// --- Style ----------------------------------------------------------------------

double Style::line(double w, double h) { return std::clamp(std::min(w, h) / 28.0, 1.5, 6.0); }

Colour Style::outline(Colour fill) {
    // Weighted brightness, green counting most. Below 0.2 a darker line would hardly show, so the
    // outline is lightened instead: black gets a grey of 0.35, while white gets 0.45, 0.42, 0.45.
    double lum = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
    if (lum < 0.2) return shade(fill, 0.35);
    return {fill.r * 0.45, fill.g * 0.42, fill.b * 0.45, 1};
}

// --- Canvas ---------------------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::ok() const {
    return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

std::string Canvas::savePng(const std::string& path) {
    cairo_surface_flush(surface_);
    cairo_status_t s = cairo_surface_write_to_png(surface_, path.c_str());
    return s == CAIRO_STATUS_SUCCESS ? std::string() : std::string("cannot write PNG: ") + cairo_status_to_string(s);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    // The radii go to cairo_scale, where a zero would put the context into an error state that
    // stops all later drawing. The path just stays empty.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // The path is already held in device space, so dropping the scale here keeps the ellipse's
    // shape and gives a later stroke an even width.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Canvas::roundRect(double x, double y, double w, double h, double r) {
    cairo_new_path(cr_);
    // The radius is cut to half the shorter side so that corners can't overlap: r = 40 on a height
    // of 30 becomes 15. Neither w nor h may be negative, as std::clamp needs ordered bounds.
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    // With y down, -90 degrees points up: the arcs run clockwise from the top-right corner, and
    // cairo joins each to the one before with a straight side.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::polygon(const std::vector<Point>& pts) {
    polyline(pts);
    if (!pts.empty()) cairo_close_path(cr_);
}

void Canvas::polyline(const std::vector<Point>& pts) {
    cairo_new_path(cr_);
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr_, pts[i].x, pts[i].y);
        else
            cairo_line_to(cr_, pts[i].x, pts[i].y);
    }
}

void Canvas::blob(const std::vector<Point>& pts) {
    cairo_new_path(cr_);
    const size_t n = pts.size();
    if (n < 3) return polygon(pts);
    cairo_move_to(cr_, pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i) {
        // This piece runs from p1 to p2, with p0 and p3 setting the slope at its ends, so
        // neighbouring pieces meet smoothly. Indices wrap round, and adding n before taking 1
        // keeps the unsigned value from going below zero. With n = 4 and i = 0 the points are 3,
        // 0, 1, 2.
        const Point &p0 = pts[(i + n - 1) % n], &p1 = pts[i], &p2 = pts[(i + 1) % n], &p3 = pts[(i + 2) % n];
        cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr_);
}

void Canvas::fill(Colour c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_fill_preserve(cr_);
}

void Canvas::stroke(Colour c, double lw) {
    if (lw <= 0 || c.a <= 0) return;
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr_, lw);
    cairo_stroke_preserve(cr_);
}

void Canvas::fillStroke(Colour f, Colour line, double lw) {
    if (f.a > 0) fill(f);
    stroke(line, lw);
    cairo_new_path(cr_);
}

void Canvas::fillVertical(Colour top, Colour bottom, double y0, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
}

void Canvas::fillRadial(double cx, double cy, double rx, double ry, Colour c, double inner, double start) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, start, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, inner);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    // The pattern is tied to the coordinates in force now, so it has to be set while the scale is
    // active; that is what stretches the round gradient into an ellipse.
    cairo_set_source(cr_, g);
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    cairo_restore(cr_);
}

void Canvas::text(const std::string& s, double cx, double cy, double size, Colour c, bool bold) {
    cairo_save(cr_);
    cairo_select_font_face(cr_, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, s.c_str(), &e);
    // Centres the inked box, not the advance width: an ink width of 20 with a bearing of 2 at cx =
    // 50 puts the origin at 38, so the ink covers 40 to 60.
    cairo_move_to(cr_, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_show_text(cr_, s.c_str());
    // cairo_show_text leaves a current point behind, and cairo_restore doesn't touch the path.
    cairo_new_path(cr_);
    cairo_restore(cr_);
}

// --- Registry -------------------------------------------------------------------

// Two part files naming a part alike would leave one of them drawing the
// other's pictures, whichever registered last: stop the generator instead.
PartRegistration::PartRegistration(const char* name, PartFn fn, const char* help) {
    // emplace leaves an existing entry as it was and returns false in second. A static
    // registration has no caller to hand an error to, hence the exit.
    if (!registry().emplace(name, std::make_pair(fn, help)).second) {
        std::fprintf(stderr, "assetgen: the part '%s' is defined twice; give one of them another name\n", name);
        std::exit(1);
    }
}

PartFn findPart(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second.first;
}

std::vector<std::string> partNames() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : registry()) out.push_back(name + ": " + entry.second);
    return out;
}

}  // namespace assetgen::art
