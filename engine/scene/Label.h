#pragma once
// Text from a TrueType font. Anchor (0.5, 0.5); the content size is the text's
// size measured through the font, or the box when one is given.
#include "engine/scene/Node.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

class Label : public Node {
public:
    static RefPtr<Label> create(const std::string& text, const std::string& font, float size,
                                Size box = {}, TextAlign align = TextAlign::Center,
                                VerticalAlign valign = VerticalAlign::Center);
    Label();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFont() const { return font_; }
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color3 c) { textColor_ = c; ++version_; }
    Color3 getTextColor() const { return textColor_; }
    TextAlign getAlignment() const { return align_; }
    VerticalAlign getVerticalAlignment() const { return valign_; }
    Size getBox() const { return box_; }
    // Changes whenever what is drawn changes (the drawing code caches by it).
    unsigned version() const { return version_; }

    const char* kindName() const override { return "Label"; }
    std::string describe() const override;
    void draw(Painter& painter, const Affine& toOutput, float alpha) override;

private:
    void measure();
    std::string text_, font_;
    float fontSize_ = 12;
    Size box_;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign valign_ = VerticalAlign::Center;
    Color3 textColor_;
    unsigned version_ = 0;
};

}  // namespace engine
