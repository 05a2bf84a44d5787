#pragma once
// The picture generator's drawing kit: a cairo canvas the size of one picture,
// the parameters a drawing line gives a part, and the registry of parts.
//
// Coordinates are the picture's own pixels, x right and y DOWN from the
// top-left corner, as in the PNG file. (The game's space has y up: a point the
// game tests at (x, y) in a sprite's own space is pixel (x, H - y) here.)
//
// A part is a function that draws one thing into the box it is given; the
// drawings files compose parts, so a new picture is a line or a few of them.
#include <cairo.h>

#include <map>
#include <string>
#include <vector>

namespace assetgen::art {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

// "#rrggbb" or "#rrggbbaa"; false when it is neither.
bool parseColour(const std::string& text, Colour& out);
// Mixes towards black (k < 0) or white (k > 0) by |k|, 0..1.
Colour shade(Colour c, double k);
Colour withAlpha(Colour c, double a);

struct Point {
    double x = 0, y = 0;
};

// key=value words of a drawing line, with typed, defaulted readers. Reading a
// key marks it used, so a misspelt key is reported instead of ignored.
class Params {
public:
    Params() = default;
    // w, h: the box the part draws into.
    Params(double w, double h) : w(w), h(h) {}

    double w = 0, h = 0;
    std::map<std::string, std::string> values;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    double num(const std::string& key, double fallback) const;
    Colour colour(const std::string& key, Colour fallback) const;
    std::string str(const std::string& key, const std::string& fallback) const;
    // "x1,y1 x2,y2 ..." (or ';' between points).
    std::vector<Point> points(const std::string& key) const;
    // The first point of key, or the fallback.
    Point point(const std::string& key, Point fallback) const;
    // "a,b,c,..." numbers.
    std::vector<double> list(const std::string& key) const;
    // Keys given but never read, for the error message.
    std::vector<std::string> unused() const;
    // The first reading that failed ("key 'x' is not a number"), or empty.
    const std::string& error() const { return error_; }

private:
    mutable std::map<std::string, bool> used_;
    mutable std::string error_;
    const std::string* find(const std::string& key) const;
    void fail(const std::string& why) const {
        if (error_.empty()) error_ = why;
    }
};

// The style every part shares: bold dark outlines, soft fills.
struct Style {
    // Outline width for a thing of this size.
    static double line(double w, double h);
    // The outline colour for a fill: a darker tone of it.
    static Colour outline(Colour fill);
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    bool ok() const;
    // Writes the PNG; empty on success, else the reason.
    std::string savePng(const std::string& path);

    // Path builders (the current path is replaced).
    void ellipse(double cx, double cy, double rx, double ry);
    void roundRect(double x, double y, double w, double h, double r);
    void polygon(const std::vector<Point>& pts);
    // A smooth closed curve through the points (Catmull-Rom as Béziers).
    void blob(const std::vector<Point>& pts);
    void polyline(const std::vector<Point>& pts);

    // Fill the current path, then outline it (lw 0: no outline), then clear
    // the path. fill and stroke keep it, for a following call.
    void fillStroke(Colour fill, Colour line, double lw);
    void fill(Colour c);
    void stroke(Colour c, double lw);
    // A soft round spot: the colour at alpha `inner` from the centre out to
    // `start` (0..1 of the radius), fading to nothing at the edge.
    void fillRadial(double cx, double cy, double rx, double ry, Colour c, double inner, double start = 0);
    // Fill with a vertical gradient from top to bottom colour.
    void fillVertical(Colour top, Colour bottom, double y0, double y1);

    // Text centred on (cx, cy): the only text a picture carries is what the
    // object itself shows (a digit, a reading).
    void text(const std::string& s, double cx, double cy, double size, Colour c, bool bold = true);

    void save() { cairo_save(cr_); }
    void restore() { cairo_restore(cr_); }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

using PartFn = void (*)(Canvas&, const Params&);

// Registers a part under a name at start-up; see ASSETGEN_PART.
struct PartRegistration {
    PartRegistration(const char* name, PartFn fn, const char* help);
};
PartFn findPart(const std::string& name);
std::vector<std::string> partNames();

// Defines and registers a part: ASSETGEN_PART(star, "five-pointed star") { ... }
// with `Canvas& c` and `const Params& p` in scope.
#define ASSETGEN_PART(name, help)                                                  \
    static void part_##name(::assetgen::art::Canvas& c, const ::assetgen::art::Params& p); \
    static const ::assetgen::art::PartRegistration reg_##name(#name, part_##name, help); \
    static void part_##name([[maybe_unused]] ::assetgen::art::Canvas& c,           \
                            [[maybe_unused]] const ::assetgen::art::Params& p)

}  // namespace assetgen::art
