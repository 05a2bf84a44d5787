#pragma once
// Line drawing: a node that keeps a list of segments, each a thick line with
// round ends, drawn in its own space. It has no picture and no per-frame work;
// clearing it drops every segment.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color4F&) const = default;
};

class DrawNode : public Node {
public:
    struct Segment {
        Vec2 from, to;
        float radius = 1;
        Color4F color;
    };

    static RefPtr<DrawNode> create();

    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    void clear() { segments_.clear(); }
    const std::vector<Segment>& segments() const { return segments_; }

    // Width of plain lines; segments carry their own radius.
    void setLineWidth(float width) { lineWidth_ = width; }
    float getLineWidth() const { return lineWidth_; }

    const char* kindName() const override { return "Lines"; }
    std::string describe() const override;
    void draw(Painter& painter, const Affine& toOutput, float alpha) override;

private:
    std::vector<Segment> segments_;
    float lineWidth_ = 1;
};

}  // namespace engine
