/*
 * Reads drawing lines from .tsv files into a list of steps per picture, then replays a picture's
 * list onto a canvas. Each step gets its own Params; the placing keys are read here and become a
 * cairo transform, under which the named part draws. A "use" step goes back into the same list
 * walker for another picture, with a depth count to end loops. Drawing errors travel as text,
 * empty meaning success, and the first one ends the picture.
 */
#include "tools/assetgen/art/Drawing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace assetgen::art {
namespace {

// Uses may nest eight deep below the picture being drawn; a picture that uses itself ends there
// with a message instead of recursing for ever.
constexpr int kMaxUseDepth = 8;

std::string drawAll(Canvas& canvas, const Drawings& all, const std::vector<DrawStep>& steps, double w, double h,
                    int depth);

// One step inside its box; the common keys are taken here, the rest go to the part.
std::string drawStep(Canvas& canvas, const Drawings& all, const DrawStep& step, double w, double h, int depth) {
    Params p(w, h);
    p.values = step.values;
    std::vector<double> box = p.list("at");
    if (!box.empty() && box.size() != 2 && box.size() != 4) return step.where + ": at= takes x,y or x,y,w,h";
    double bx = box.size() >= 2 ? box[0] : 0, by = box.size() >= 2 ? box[1] : 0;
    std::string pic = step.part == "use" ? p.str("pic", "") : "";
    if (auto size = all.sizes.find(pic); size != all.sizes.end() && box.size() != 4)
        p.w = size->second.first, p.h = size->second.second;
    if (box.size() == 4) {
        bx = box[0], by = box[1], p.w = box[2], p.h = box[3];
        if (!(p.w > 0 && p.h > 0)) return step.where + ": at= needs a positive width and height";
    }
    std::string flip = p.str("flip", "");
    if (flip != "" && flip != "x" && flip != "y" && flip != "xy") return step.where + ": flip= takes x, y or xy";
    double rot = p.num("rot", 0), alpha = std::clamp(p.num("alpha", 1), 0.0, 1.0), scale = p.num("scale", 1);
    if (!(scale > 0)) return step.where + ": scale= must be above 0";

    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, bx, by);
    // Cairo applies these to a point last call first: centre to the origin, mirror, turn, and
    // back. With p.w = 100 and flip=x, x = 10 goes to -40, then 40, then 90. This needs the box
    // size from before the scale divides it.
    if (rot != 0 || !flip.empty()) {
        cairo_translate(cr, p.w / 2, p.h / 2);
        cairo_rotate(cr, rot * M_PI / 180);
        cairo_scale(cr, flip.find('x') != std::string::npos ? -1 : 1, flip.find('y') != std::string::npos ? -1 : 1);
        cairo_translate(cr, -p.w / 2, -p.h / 2);
    }
    if (scale != 1) {
        cairo_scale(cr, scale, scale);
        p.w /= scale;
        p.h /= scale;
    }
    // Drawing into a group lets the overlapping shapes of a part cover each other first and then
    // fade once as a whole.
    if (alpha < 1) cairo_push_group(cr);
    // Failures below are kept here instead of being returned at once, so that the group is still
    // popped and the context restored.
    std::string why;
    if (step.part == "use") {
        auto it = all.steps.find(pic);
        if (pic.empty() || it == all.steps.end())
            why = step.where + ": use pic= names no drawn picture: '" + pic + "'";
        else if (depth >= kMaxUseDepth)
            why = step.where + ": use nests too deep (a picture uses itself?)";
        else
            why = drawAll(canvas, all, it->second, p.w, p.h, depth + 1);
    } else if (PartFn fn = findPart(step.part)) {
        fn(canvas, p);
    } else {
        why = step.where + ": unknown part '" + step.part + "'";
    }
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    if (!why.empty()) return why;
    if (!p.error().empty()) return step.where + ": " + p.error();
    // Reading is what marks a key as used, so this check makes sense only after the part has run;
    // by then the canvas already holds its drawing.
    std::vector<std::string> unused = p.unused();
    if (!unused.empty()) return step.where + ": part '" + step.part + "' takes no key '" + unused.front() + "'";
    return {};
}

std::string drawAll(Canvas& canvas, const Drawings& all, const std::vector<DrawStep>& steps, double w, double h,
                    int depth) {
    for (const DrawStep& step : steps)
        if (std::string why = drawStep(canvas, all, step, w, h, depth); !why.empty()) return why;
    return {};
}

bool readFile(const fs::path& file, Drawings& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string line, current;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string where = file.filename().string() + ":" + std::to_string(n);
        size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            error = where + ": expected PICTURE<tab>PART ...";
            return false;
        }
        // A tab in the first column keeps the picture named above. current is local to the call,
        // so the name doesn't carry over into the next file.
        if (tab > 0) current = line.substr(0, tab);
        if (current.empty()) {
            error = where + ": a continued line with no picture above it";
            return false;
        }
        std::istringstream words(line.substr(tab + 1));
        DrawStep step;
        step.where = where;
        words >> step.part;
        if (step.part.empty()) {
            error = where + ": no part named";
            return false;
        }
        for (std::string word; words >> word;) {
            size_t eq = word.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = where + ": '" + word + "' is not key=value";
                return false;
            }
            // Only the first '=' splits, so a value may hold more of them; a repeated key keeps
            // its last value.
            step.values[word.substr(0, eq)] = word.substr(eq + 1);
        }
        out.steps[current].push_back(std::move(step));
    }
    return true;
}

}  // namespace

bool readDrawings(const std::string& dir, Drawings& out, std::string& error) {
    // Only steps is reset; sizes stays as the caller left it.
    out.steps.clear();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return true;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    // Directory order is unspecified, and steps for one picture found in several files are
    // appended in reading order, so sorting fixes what is drawn on top.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files)
        if (!readFile(f, out, error)) return false;
    return true;
}

std::string drawSteps(Canvas& canvas, const Drawings& all, const std::vector<DrawStep>& steps) {
    return drawAll(canvas, all, steps, canvas.width(), canvas.height(), 0);
}

}  // namespace assetgen::art
