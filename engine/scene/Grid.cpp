/*
 * Ripples a node's children with a sine wave whose progress an action drives. Starting the action
 * copies its parameters to the grid, and its updates move the progress that the next visit reads.
 * The wave stays on the grid until clearWave is called.
 */
#include "engine/scene/Grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/scene/Painter.h"
#include "engine/scene/Sprite.h"

namespace engine {

float Grid::waveDisplacement(const Wave3D& wave, double progress, Vec2 p) {
    // With one wave, progress 0.25 at the origin gives sin(π/2), the full amplitude. The wave
    // count is whole, so progress 0 and 1 give the same shape and repeated rounds join without a
    // jump.
    return float(std::sin(M_PI * progress * wave.waves * 2 + (p.x + p.y) * 0.01) * wave.amplitude);
}

float Grid::displacement(Vec2 p) const { return hasWave_ ? waveDisplacement(wave_, progress_, p) : 0.0f; }

std::string Grid::describe() const {
    if (!hasWave_) return "wave=none";
    char buf[128];
    std::snprintf(buf, sizeof buf, "wave=%dx%d waves=%d amplitude=%g duration=%g progress=%.3f", wave_.gridX,
                  wave_.gridY, wave_.waves, double(wave_.amplitude), wave_.duration, progress_);
    return buf;
}

Waves3D::Waves3D(double duration, Size gridSize, int waves, float amplitude) : Action(duration) {
    wave_.duration = duration;
    // Fractions are dropped, so 15.9 becomes 15, and anything below 1 becomes one cell.
    wave_.gridX = gridSize.width >= 1 ? int(gridSize.width) : 1;
    wave_.gridY = gridSize.height >= 1 ? int(gridSize.height) : 1;
    wave_.waves = waves;
    wave_.amplitude = amplitude;
}

ActionPtr Waves3D::create(double duration, Size gridSize, int waves, float amplitude) {
    return ActionPtr(new Waves3D(duration, gridSize, waves, amplitude));
}

ActionPtr Waves3D::clone() const {
    return tagged(ActionPtr(new Waves3D(wave_.duration, Size(float(wave_.gridX), float(wave_.gridY)), wave_.waves,
                                        wave_.amplitude)));
}

void Waves3D::start(Node* target) {
    Action::start(target);
    if (auto* grid = dynamic_cast<Grid*>(target)) {
        grid->setWave(wave_);
        // The grid may still hold the progress of an earlier round.
        grid->setWaveProgress(0);
    }
}

void Waves3D::update(double progress) {
    if (auto* grid = dynamic_cast<Grid*>(target_)) grid->setWaveProgress(progress);
}

void Grid::visit(Painter& painter, const Affine& parentToOutput, float alpha) {
    if (!hasWave_) return Node::visit(painter, parentToOutput, alpha);
    // This path bypasses Node::visit, so visibility and the node's own transform have to be
    // handled here.
    if (!isVisible()) return;
    const Affine toOutput = concat(nodeToParentTransform(), parentToOutput);
    // The grid has no picture of its own; its plain sprites become meshes,
    // anything else draws as usual.
    for (Node* child : getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        // A sprite with children takes the usual path, because drawWavy draws just the sprite's
        // own texture and would lose them.
        if (sprite && sprite->isVisible() && sprite->childCount() == 0)
            drawWavy(painter, *sprite, toOutput, alpha);
        else
            child->visit(painter, toOutput, alpha);
    }
}

void Grid::drawWavy(Painter& painter, Sprite& sprite, const Affine& gridToOutput, float alpha) const {
    uint8_t a = paintAlpha(sprite.getOpacity(), alpha);
    Texture* texture = sprite.getTexture();
    if (a == 0 || !texture) return;
    // setWave accepts any numbers, so the cells are bounded here: zero would divide by zero below,
    // and 256 each way caps a sprite at 257 × 257 = 66049 vertices.
    const int nx = std::clamp(wave_.gridX, 1, 256), ny = std::clamp(wave_.gridY, 1, 256);
    const Affine toGrid = sprite.nodeToParentTransform();
    const Size size = sprite.getContentSize();
    // Vertices start at the bottom row, where v is 1, and end at the top, where it is 0. Flipping
    // swaps the texture ends and leaves the geometry alone.
    float u0 = 0, u1 = 1, vBottom = 1, vTop = 0;
    if (sprite.isFlippedX()) std::swap(u0, u1);
    if (sprite.isFlippedY()) std::swap(vBottom, vTop);
    Color3 tint = sprite.getColor();
    Rgba8 c{tint.r, tint.g, tint.b, a};
    std::vector<PaintVertex> vertices;
    vertices.reserve(size_t(nx + 1) * size_t(ny + 1));
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            float fx = float(i) / nx, fy = float(j) / ny;
            Vec2 g = apply(toGrid, Vec2(fx * size.width, fy * size.height));
            // Displaced in grid space, before the output transform, so touching sprites move alike
            // along a shared edge.
            g.y += displacement(g);
            vertices.push_back({apply(gridToOutput, g), u0 + (u1 - u0) * fx, vBottom + (vTop - vBottom) * fy, c});
        }
    }
    painter.mesh(*texture, vertices.data(), nx, ny);
}

}  // namespace engine
