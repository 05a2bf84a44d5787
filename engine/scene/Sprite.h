#pragma once
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

// A picture with anchor (0.5, 0.5); its content size is the picture's size.
// Flips mirror the picture inside its own box, not the children.
class Sprite : public Node {
public:
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> createWithTexture(const RefPtr<Texture>& texture);
    Sprite();

    // Takes the new picture's size and keeps the flips.
    void setTexture(const std::string& file);
    void setTexture(const RefPtr<Texture>& texture);
    Texture* getTexture() const { return texture_.get(); }
    // The file name the picture came from.
    const std::string& getPicture() const;

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    const char* kindName() const override { return "Sprite"; }
    std::string describe() const override;
    void draw(Painter& painter, const Affine& toOutput, float alpha) override;

private:
    RefPtr<Texture> texture_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
