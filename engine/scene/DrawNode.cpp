#include "engine/scene/DrawNode.h"

#include <cstdio>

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

}  // namespace engine
