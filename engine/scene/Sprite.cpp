#include "engine/scene/Sprite.h"

#include "engine/runtime/Director.h"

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

}  // namespace engine
