/*
 * Keeps a label's content size in step with its text and leaves the drawing to the painter.
 * Creation and text changes both go through measure, which also raises the version.
 */
#include "engine/scene/Label.h"

#include <cstdio>

#include "engine/base/Trace.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Painter.h"

namespace engine {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Label> Label::create(const std::string& text, const std::string& font, float size, Size box,
                            TextAlign align, VerticalAlign valign) {
    auto l = make<Label>();
    l->text_ = text;
    l->font_ = font;
    l->fontSize_ = size;
    l->box_ = box;
    l->align_ = align;
    l->valign_ = valign;
    l->measure();
    return l;
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs no measuring and leaves the version, and so any cached
    // drawing, valid.
    if (text == text_) return;
    text_ = text;
    measure();
}

void Label::measure() {
    ++version_;
    // Both sides must be positive: a box of 200 by 0 counts as none. The font size is rounded for
    // measuring, 12.5 to 13.
    if (box_.width > 0 && box_.height > 0)
        setContentSize(box_);
    else
        setContentSize(director().fonts().measure(font_, int(fontSize_ + 0.5f), text_));
}

std::string Label::describe() const {
    char size[32];
    std::snprintf(size, sizeof size, "%g", fontSize_);
    return "text=\"" + escapeText(text_) + "\" font=" + font_ + " size=" + size;
}

void Label::draw(Painter& painter, const Affine& toOutput, float alpha) { painter.text(*this, toOutput, alpha); }

}  // namespace engine
