/*
 * Turns stored segments into coloured triangles and hands them to the painter in a single call per
 * draw. Shapes are worked out in the node's own space and vertices are transformed as they are
 * added, so a segment's thickness scales with the node.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/scene/Painter.h"

namespace engine {

RefPtr<DrawNode> DrawNode::create() { return make<DrawNode>(); }

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color) {
    segments_.push_back({from, to, radius, color});
}

// The segment count and the last segment, so a tree dump shows what is drawn.
std::string DrawNode::describe() const {
    std::string out = "segments=" + std::to_string(segments_.size());
    if (!segments_.empty()) {
        const Segment& s = segments_.back();
        char buf[96];
        std::snprintf(buf, sizeof buf, " last=%.0f,%.0f-%.0f,%.0f", s.from.x, s.from.y, s.to.x, s.to.y);
        out += buf;
    }
    return out;
}

// Each segment is a band with a round cap at each end, all in one batch.
void DrawNode::draw(Painter& painter, const Affine& toOutput, float alpha) {
    const float opacity = getOpacity() / 255.0f * alpha;
    if (segments().empty() || opacity <= 0) return;
    constexpr int kCapSteps = 12;
    std::vector<PaintVertex> vertices;
    std::vector<int> indices;
    auto add = [&](Vec2 local, Rgba8 c) {
        // Gives back the new vertex's index, by which the triangles below refer to it.
        vertices.push_back({apply(toOutput, local), 0.5f, 0.5f, c});
        return int(vertices.size() - 1);
    };
    for (const Segment& seg : segments()) {
        Rgba8 c{unitToByte(seg.color.r), unitToByte(seg.color.g), unitToByte(seg.color.b),
                unitToByte(seg.color.a * opacity)};
        if (c.a == 0 || seg.radius <= 0) continue;
        Vec2 d = seg.to - seg.from;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // The normal is as long as the radius: from (0,0) to (10,0) with radius 2 it is (0,2), so
        // the band spans y from -2 to 2. A segment of no length has no direction, and the fixed
        // normal avoids a division by zero while its caps still draw a dot.
        Vec2 n = len > 0 ? Vec2(-d.y / len, d.x / len) * seg.radius : Vec2(0, seg.radius);
        int a = add(seg.from + n, c), b = add(seg.from - n, c), e = add(seg.to - n, c), f = add(seg.to + n, c);
        indices.insert(indices.end(), {a, b, e, a, e, f});
        for (Vec2 centre : {seg.from, seg.to}) {
            int mid = add(centre, c), first = -1, prev = -1;
            for (int k = 0; k <= kCapSteps; ++k) {
                float t = float(2 * M_PI * k / kCapSteps);
                // The last step reuses the first rim vertex, which closes the circle exactly. A
                // cap thus adds 13 vertices and 12 triangles.
                int v = k == kCapSteps ? first : add(centre + Vec2(std::cos(t), std::sin(t)) * seg.radius, c);
                if (k == 0) first = v;
                if (prev >= 0) indices.insert(indices.end(), {mid, prev, v});
                prev = v;
            }
        }
    }
    if (!vertices.empty())
        painter.triangles(vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

}  // namespace engine
