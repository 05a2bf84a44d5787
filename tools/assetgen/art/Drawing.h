#pragma once
// Drawings: how each picture looks, as lines of parts in the files of
// assets/drawings/ (any *.tsv there, read in name order).
//
//   PICTURE<TAB>PART key=value key=value ...
//   <TAB>PART key=value ...          (a line with no name goes on drawing the picture above)
//   # a comment
//
// A picture's lines draw in order, each over the ones before. Every part
// takes these keys besides its own:
//   at=x,y,w,h     the box it draws into (default: the whole picture); the
//                  part sees (0, 0) at the box's top-left and w, h as its size;
//                  at=x,y moves it only (for `use`, the box is the used picture's size)
//   flip=x|y|xy    mirrors the part inside its box
//   rot=DEG        turns it about the box's centre, clockwise
//   scale=S        draws it S times its size from the box's top-left (the part
//                  sees a box of w/S, h/S): a picture drawn small inside another
//   alpha=A        draws it at opacity A (0..1) as one layer
// The part `use pic=NAME` draws another picture's lines, so frames of one
// animation share their registration and a variant is one line.
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/art/Canvas.h"

namespace assetgen::art {

struct DrawStep {
    std::string where;  // "file:line", for messages
    std::string part;
    std::map<std::string, std::string> values;
};

struct Drawings {
    std::map<std::string, std::vector<DrawStep>> steps;
    // Every picture's manifest size, for `use`.
    std::map<std::string, std::pair<int, int>> sizes;
};

// Reads every *.tsv of dir (a missing dir is no drawings). False with the
// reason on the first bad line.
bool readDrawings(const std::string& dir, Drawings& out, std::string& error);

// Draws a picture's steps onto the canvas; empty on success, else the reason.
std::string drawSteps(Canvas& canvas, const Drawings& all, const std::vector<DrawStep>& steps);

}  // namespace assetgen::art
