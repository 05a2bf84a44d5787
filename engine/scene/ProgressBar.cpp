/*
 * Draws the part of a picture that a percentage uncovers. The setters only store state; at draw
 * time barShownPart turns percentage, midpoint and rate into a rectangle in unit coordinates. draw
 * uses that rectangle twice, for the place inside the content box and for the texture coordinates,
 * so the picture is cropped and not squeezed.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/runtime/Director.h"
#include "engine/scene/Painter.h"

namespace engine {

ProgressBar::ProgressBar() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<ProgressBar> ProgressBar::create(const std::string& picture) {
    auto bar = make<ProgressBar>();
    bar->setTexture(director().textures().get(picture));
    return bar;
}

RefPtr<ProgressBar> ProgressBar::createWithSprite(const Sprite* source) {
    auto bar = make<ProgressBar>();
    if (source && source->getTexture()) bar->setTexture(RefPtr<Texture>(source->getTexture()));
    return bar;
}

void ProgressBar::setTexture(const RefPtr<Texture>& texture) {
    texture_ = texture;
    setContentSize(texture_ ? texture_->size() : Size());
}

const std::string& ProgressBar::getPicture() const {
    // A static string, so that the returned reference stays valid after the call when there is no
    // texture.
    static const std::string none;
    return texture_ ? texture_->name() : none;
}

void ProgressBar::setPercentage(float p) {
    // NaN needs its own test: it fails every comparison, so clamp would hand it back unchanged.
    percentage_ = std::isnan(p) ? 0 : std::clamp(p, 0.0f, 100.0f);
}

// Along each axis the shown length is 1 - rate + rate × fraction, centred on
// the midpoint and pushed back inside 0..1 where it would stick out.
Rect ProgressBar::barShownPart(float percentage, Vec2 midpoint, Vec2 rate) {
    const float fraction = std::clamp(percentage, 0.0f, 100.0f) / 100.0f;
    auto axis = [fraction](float mid, float r, float& lo, float& hi) {
        r = std::clamp(r, 0.0f, 1.0f);
        mid = std::clamp(mid, 0.0f, 1.0f);
        // With midpoint 0, rate 1 and 25 percent, half is 0.125 and the span -0.125..0.125; the
        // shift below makes it 0..0.25, a bar growing from the left edge. With rate 0, half is 0.5
        // at any percentage and the whole axis shows.
        const float half = (1 - r + r * fraction) * 0.5f;
        lo = mid - half;
        hi = mid + half;
        if (lo < 0) { hi -= lo; lo = 0; }
        if (hi > 1) { lo -= hi - 1; hi = 1; }
        lo = std::max(lo, 0.0f);
    };
    float x0, x1, y0, y1;
    axis(midpoint.x, rate.x, x0, x1);
    axis(midpoint.y, rate.y, y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::string ProgressBar::describe() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(percentage_));
    return "picture=" + getPicture() + " percentage=" + buf;
}

// The shown part of the picture in its own place inside the bar's box.
void ProgressBar::draw(Painter& painter, const Affine& toOutput, float alpha) {
    uint8_t a = paintAlpha(getOpacity(), alpha);
    if (a == 0 || !texture_) return;
    Rect part = shownPart();
    // At 0 percent an axis with rate 1 has no length, so there is nothing to paint.
    if (part.empty()) return;
    Size size = getContentSize();
    Rect local(part.minX() * size.width, part.minY() * size.height, part.size.width * size.width,
               part.size.height * size.height);
    Color3 c = getColor();
    // v runs down the picture.
    paintQuad(painter, texture_.get(), toOutput, local, part.minX(), 1 - part.minY(), part.maxX(), 1 - part.maxY(),
              {c.r, c.g, c.b, a});
}

}  // namespace engine
