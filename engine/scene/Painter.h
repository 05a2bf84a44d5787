#pragma once
// What nodes draw with. Each node kind draws its own picture through
// Node::draw in a handful of calls on a Painter, which the platform
// implements (the SDL renderer on the desktop and for screenshots).
//
// Drawing order, the same for every painter (Node::visit): a node's children
// with negative local order, the node's own picture, then the rest of its
// children; an invisible node hides its subtree. Opacity and tint apply to
// the node's own picture only.
//
// Positions are output pixels, y down; u and v run across and down the
// picture.
#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

class Label;
class Texture;

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba8&) const = default;
};

struct PaintVertex {
    Vec2 at;
    float u = 0, v = 0;
    Rgba8 color;
};

// OpenGL blend factor codes, as particle files give them; the default is
// plain alpha blending.
struct BlendFactors {
    int source = 0x0302, destination = 0x0303;
};

class Painter {
public:
    virtual ~Painter() = default;
    // Quads of four corners each, counter-clockwise from the picture's
    // bottom-left. A null texture paints plain colour.
    virtual void quads(Texture* texture, const PaintVertex* corners, int quadCount, BlendFactors blend = {}) = 0;
    // Indexed triangles in plain colour.
    virtual void triangles(const PaintVertex* vertices, int count, const int* indices, int indexCount) = 0;
    // A regular grid over the picture: (columns + 1) × (rows + 1) vertices,
    // row by row, each cell two triangles.
    virtual void mesh(Texture& texture, const PaintVertex* vertices, int columns, int rows) = 0;
    // A label's text, laid out and rendered by the platform's fonts.
    virtual void text(Label& label, const Affine& toOutput, float alpha) = 0;
};

// A 0..1 value as a byte, rounded.
uint8_t unitToByte(float v);
// The node's opacity times the subtree's alpha, as a byte.
uint8_t paintAlpha(uint8_t opacity, float alpha);
// The corners of a picture over `local` (node space), v0 at its bottom edge.
void quadCorners(const Affine& toOutput, Rect local, float u0, float v0, float u1, float v1, Rgba8 colour,
                 PaintVertex (&out)[4]);
// One picture over `local` (node space), v0 at its bottom edge.
void paintQuad(Painter& painter, Texture* texture, const Affine& toOutput, Rect local, float u0, float v0, float u1,
               float v1, Rgba8 colour);

}  // namespace engine
