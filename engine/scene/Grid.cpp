#include "engine/scene/Grid.h"

#include <cmath>
#include <cstdio>

namespace engine {

float Grid::waveDisplacement(const Wave3D& wave, double progress, Vec2 p) {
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
        grid->setWaveProgress(0);
    }
}

void Waves3D::update(double progress) {
    if (auto* grid = dynamic_cast<Grid*>(target_)) grid->setWaveProgress(progress);
}

}  // namespace engine
