/*
 * Shows a texture as one quad that fills the node's content box. Both create functions and the
 * setTexture that takes a file name end in the setTexture that takes a texture, where picture and
 * content size change together. A null texture gives an empty size, an empty picture name and no
 * drawing.
 */
#include "engine/scene/Sprite.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Painter.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    auto s = make<Sprite>();
    s->setTexture(file);
    return s;
}

RefPtr<Sprite> Sprite::createWithTexture(const RefPtr<Texture>& texture) {
    auto s = make<Sprite>();
    s->setTexture(texture);
    return s;
}

void Sprite::setTexture(const std::string& file) { setTexture(director().textures().get(file)); }

void Sprite::setTexture(const RefPtr<Texture>& texture) {
    texture_ = texture;
    setContentSize(texture_ ? texture_->size() : Size());
}

const std::string& Sprite::getPicture() const {
    static const std::string none;
    return texture_ ? texture_->name() : none;
}

std::string Sprite::describe() const { return "picture=" + getPicture(); }

void Sprite::draw(Painter& painter, const Affine& toOutput, float alpha) {
    uint8_t a = paintAlpha(getOpacity(), alpha);
    if (a == 0 || !texture_) return;
    Size size = getContentSize();
    // Flips swap texture coordinates and leave the rectangle alone, so the sprite's box and
    // transform stay as they were. With flipX_, u runs from 1 at the left edge to 0 at the right.
    float u0 = 0, u1 = 1, vBottom = 1, vTop = 0;
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(vBottom, vTop);
    Color3 c = getColor();
    paintQuad(painter, texture_.get(), toOutput, Rect(0, 0, size.width, size.height), u0, vBottom, u1, vTop,
              {c.r, c.g, c.b, a});
}

}  // namespace engine
