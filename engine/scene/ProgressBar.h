#pragma once
// A progress bar made from a picture: at a percentage p it shows the part of
// the picture that a bar of p percent covers. The bar grows from its midpoint
// (0..1 in the picture, (0, 0) the bottom-left) along the axes whose change
// rate is 1; an axis with rate 0 always shows whole. Its content size is the
// picture's; anchor (0.5, 0.5) as for sprites.
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace engine {

class ProgressBar : public Node {
public:
    // Only the bar kind exists.
    enum class Kind { Bar };

    static RefPtr<ProgressBar> create(const std::string& picture);
    // Takes the sprite's picture; the sprite itself is not drawn by the bar.
    static RefPtr<ProgressBar> createWithSprite(const Sprite* source);
    ProgressBar();

    void setTexture(const RefPtr<Texture>& texture);
    Texture* getTexture() const { return texture_.get(); }
    const std::string& getPicture() const;

    Kind getKind() const { return Kind::Bar; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 getBarChangeRate() const { return rate_; }

    // The shown part in unit coordinates of the picture (y up).
    Rect shownPart() const { return barShownPart(percentage_, midpoint_, rate_); }
    static Rect barShownPart(float percentage, Vec2 midpoint, Vec2 rate);

    const char* kindName() const override { return "ProgressBar"; }
    std::string describe() const override;
    void draw(Painter& painter, const Affine& toOutput, float alpha) override;

private:
    RefPtr<Texture> texture_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace engine
