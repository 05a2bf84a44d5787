#pragma once
// What the generated pictures show where the game tests a point: a tool's
// working end, a zone, a hint's fingertip must be drawn where the code looks.
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

// Alpha, 0..255, of the built picture at pixel (x, y) counted from its
// top-left corner; -1 outside it or when the picture does not load.
int pictureAlpha(const std::string& picture, int x, int y);
// Red, green, blue and alpha, 0..255 each, of that pixel; all -1 outside it.
struct Rgba {
    int r = -1, g = -1, b = -1, a = -1;
};
Rgba pictureColour(const std::string& picture, int x, int y);
// Alpha of what a sprite shows at a point in window space, through its whole
// transform and its flips; -1 when the point lies outside its picture.
int alphaUnder(const engine::Sprite* sprite, engine::Vec2 window);
