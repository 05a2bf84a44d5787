/*
 * Turns pictures into coloured corners in output pixels and walks the tree to draw them. visit
 * joins each node's transform to its parent's and hands the result to draw and to the children;
 * alpha goes down unchanged.
 */
#include "engine/scene/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

uint8_t unitToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Opacity 128 under alpha 0.5 gives 0.251, which comes out as 64.
uint8_t paintAlpha(uint8_t opacity, float alpha) { return unitToByte(opacity / 255.0f * alpha); }

void quadCorners(const Affine& toOutput, Rect local, float u0, float v0, float u1, float v1, Rgba8 colour,
                 PaintVertex (&out)[4]) {
    out[0] = {apply(toOutput, Vec2(local.minX(), local.minY())), u0, v0, colour};
    out[1] = {apply(toOutput, Vec2(local.maxX(), local.minY())), u1, v0, colour};
    out[2] = {apply(toOutput, Vec2(local.maxX(), local.maxY())), u1, v1, colour};
    out[3] = {apply(toOutput, Vec2(local.minX(), local.maxY())), u0, v1, colour};
}

void paintQuad(Painter& painter, Texture* texture, const Affine& toOutput, Rect local, float u0, float v0, float u1,
               float v1, Rgba8 colour) {
    PaintVertex corners[4];
    quadCorners(toOutput, local, u0, v0, u1, v1, colour, corners);
    painter.quads(texture, corners, 1);
}

void Node::visit(Painter& painter, const Affine& parentToOutput, float alpha) {
    if (!isVisible()) return;
    Affine toOutput = concat(nodeToParentTransform(), parentToOutput);
    const std::vector<Node*>& children = getChildren();
    size_t i = 0;
    // getChildren is sorted by order, so the loop can stop at the first child that is not
    // negative; orders -2, 0 and 3 draw one child before the node's picture and two after.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) children[i]->visit(painter, toOutput, alpha);
    draw(painter, toOutput, alpha);
    for (; i < children.size(); ++i) children[i]->visit(painter, toOutput, alpha);
}

}  // namespace engine
