#pragma once
// A node that draws its children through a grid with a 3D wave: each grid
// vertex is displaced by sin(2π × waves × t + (x + y) × 0.01) × amplitude,
// with t the wave's progress 0..1 through its duration and (x, y) the vertex
// in the grid node's space. Without a wave the children draw as usual.
// Headless it only keeps the wave's parameters and time.
#include <string>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

struct Wave3D {
    double duration = 0;
    int gridX = 1, gridY = 1;  // cells across each child's picture
    int waves = 0;
    float amplitude = 0;
};

class Grid : public Node {
public:
    static RefPtr<Grid> create() { return make<Grid>(); }

    void setWave(const Wave3D& wave) { wave_ = wave; hasWave_ = true; }
    void clearWave() { hasWave_ = false; progress_ = 0; }
    bool hasWave() const { return hasWave_; }
    const Wave3D& wave() const { return wave_; }
    // 0..1 through the current round of the wave.
    void setWaveProgress(double p) { progress_ = p; }
    double waveProgress() const { return progress_; }
    // The displacement at a point of the grid node's space, now.
    float displacement(Vec2 p) const;
    static float waveDisplacement(const Wave3D& wave, double progress, Vec2 p);

    const char* kindName() const override { return "Grid"; }
    std::string describe() const override;
    // With a wave, its plain sprites are drawn as meshes the wave displaces.
    void visit(Painter& painter, const Affine& parentToOutput, float alpha) override;

private:
    void drawWavy(Painter& painter, Sprite& sprite, const Affine& gridToOutput, float alpha) const;

    Wave3D wave_;
    bool hasWave_ = false;
    double progress_ = 0;
};

// The wave as an action on a Grid: one round of `duration` seconds (repeat it
// for ever for a pond). On any other node it does nothing.
class Waves3D : public Action {
public:
    static ActionPtr create(double duration, Size gridSize, int waves, float amplitude);
    ActionPtr clone() const override;
    void start(Node* target) override;

protected:
    Waves3D(double duration, Size gridSize, int waves, float amplitude);
    void update(double progress) override;
    Wave3D wave_;
};

}  // namespace engine
