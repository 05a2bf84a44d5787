/*
 * Checks the arithmetic of node placement: boxes under position, anchor, scale and rotation,
 * points carried to the world and back, and the order of children. Transforms are tested first as
 * plain functions, from values without a node, and then through real parent and child nodes.
 * Coordinates are compared within a thousandth, because they pass through float rotation and
 * scaling.
 */
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

void expectRect(const Rect& r, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(r.minX(), x0, 1e-3);
    EXPECT_NEAR(r.minY(), y0, 1e-3);
    EXPECT_NEAR(r.maxX(), x1, 1e-3);
    EXPECT_NEAR(r.maxY(), y1, 1e-3);
}

// The placement of one node and the box it must cover in its parent, as lower left and upper right
// corners. The anchor is a fraction of the content size.
struct BoxCase {
    const char* name;
    Vec2 position, anchor;
    Size content;
    float sx, sy, rotation;
    float x0, y0, x1, y1;
};

}  // namespace

TEST(Geometry, BoundingBoxUnderTheNodeTransform) {
    // The anchor point lands on the position. With anchor (2, -1) in a 10 × 10 box that point is
    // (20, -10), so the left edge is at -20 and the bottom at 10. Mirroring swaps the edges, yet
    // the lower one still comes first: from 10 towards -30 gives -30..10. A thin strip along x
    // turned by 90 ends at y = -10, so positive angles turn clockwise.
    const BoxCase cases[] = {
        {"centred anchor", {100, 50}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, 80, 40, 120, 60},
        {"corner anchor", {100, 50}, {0, 0}, {40, 20}, 1, 1, 0, 100, 50, 140, 70},
        {"anchor outside", {0, 0}, {2, -1}, {10, 10}, 1, 1, 0, -20, 10, -10, 20},
        {"scaled", {0, 0}, {0.5f, 0.5f}, {40, 20}, 2, 0.5f, 0, -40, -5, 40, 5},
        {"mirrored x", {10, 0}, {0, 0}, {40, 20}, -1, 1, 0, -30, 0, 10, 20},
        {"mirrored y", {0, 10}, {0, 0}, {40, 20}, 1, -1, 0, 0, -10, 40, 10},
        {"quarter turn", {0, 0}, {0.5f, 0.5f}, {40, 20}, 1, 1, 90, -10, -20, 10, 20},
        {"clockwise turn", {0, 0}, {0, 0}, {10, 0.0001f}, 1, 1, 90, 0, -10, 0.0001f, 0},
        {"zero scale", {5, 5}, {0.5f, 0.5f}, {40, 20}, 0, 0, 0, 5, 5, 5, 5},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Affine t = nodeToParent(c.position, c.anchor, c.content, c.sx, c.sy, c.rotation);
        expectRect(apply(t, Rect(0, 0, c.content.width, c.content.height)), c.x0, c.y0, c.x1, c.y1);
    }
}

TEST(Geometry, ContainsAndIntersects) {
    Rect r(0, 0, 10, 10);
    // The edges belong to the box, on both the near and the far side.
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    EXPECT_FALSE(Rect(5, 5, 0, 0).containsPoint({5, 5}));  // an empty box holds nothing
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));      // touching counts
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
    // A box without width meets nothing, even when it lies inside the other.
    EXPECT_FALSE(r.intersectsRect(Rect(5, 5, 0, 3)));
}

TEST(Geometry, InverseUndoesTransform) {
    // Mirrored, unevenly scaled and turned at once, so a mistake in any one part would show.
    // Neither scale is zero, as such a transform has no inverse.
    Affine t = nodeToParent({30, -7}, {0.3f, 0.8f}, {50, 70}, -1.5f, 0.75f, 33);
    Vec2 p = apply(invert(t), apply(t, Vec2(12, 34)));
    EXPECT_NEAR(p.x, 12, 1e-3);
    EXPECT_NEAR(p.y, 34, 1e-3);
}

TEST(Geometry, ChildCountsFromParentsBottomLeftWhateverItsAnchor) {
    director().reset();
    auto parent = Node::create();
    parent->setContentSize({200, 100});
    parent->setAnchorPoint({0.5f, 0.5f});
    parent->setPosition(300, 200);
    parent->setScale(2);
    auto child = Node::create();
    child->setContentSize({10, 10});
    child->setPosition(10, 20);
    parent->addChild(child);
    // Parent's bottom-left in world: 300 - 200, 200 - 100.
    Vec2 w = child->convertToWorldSpace({0, 0});
    // The child sits at (10, 20) in a parent scaled by 2, which adds (20, 40) to the parent's
    // corner. This takes the child's anchor, left at its default, to be its own corner.
    EXPECT_NEAR(w.x, 100 + 20, 1e-3);
    EXPECT_NEAR(w.y, 100 + 40, 1e-3);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // The bounding box is in the parent's space, not the world's.
    expectRect(child->getBoundingBox(), 10, 20, 20, 30);
}

TEST(Geometry, DrawingOrderKeepsTiesInArrivalOrder) {
    director().reset();
    auto root = Node::create();
    Node* a = root->addChild(Node::create(), 1);
    Node* b = root->addChild(Node::create(), -1);
    Node* c = root->addChild(Node::create(), 1);
    Node* d = root->addChild(Node::create(), 0);
    // Order -1 comes first, then 0, then the two with 1 as they were added: a before c. Raising a
    // to 2 moves it behind c, without a frame in between.
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{b, d, a, c}));
    a->setLocalZOrder(2);
    EXPECT_EQ(root->getChildren(), (std::vector<Node*>{b, d, c, a}));
}
