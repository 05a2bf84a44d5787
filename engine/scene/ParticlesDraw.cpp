// A particle system draws as one batch of quads, one a particle.
#include <cmath>
#include <vector>

#include "engine/scene/Painter.h"
#include "engine/scene/Particles.h"

namespace engine {

void ParticleSystem::draw(Painter& painter, const Affine& toOutput, float alpha) {
    float opacity = getOpacity() / 255.0f * alpha;
    // Nothing is built for an empty system or one faded out, since opacity here is the node's own
    // times the alpha passed in.
    if (particles_.empty() || opacity <= 0) return;
    Color3 tint = getColor();
    std::vector<PaintVertex> corners;
    corners.reserve(particles_.size() * 4);
    for (const Particle& p : particles_) {
        float half = p.size * 0.5f;
        if (half <= 0) continue;
        // Rotation in degrees, clockwise positive, as for nodes.
        float rad = p.rotation * float(M_PI / 180.0);
        // Multiplying by half makes cs and sn the quad's half-axes, so each corner needs only
        // sums. With size 10 and rotation 90, cs is about 0 and sn is 5: corner (-1, -1) lands at
        // pos + (-5, 5), a clockwise turn.
        float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        Rgba8 c{unitToByte(p.color[0] * tint.r / 255.0f), unitToByte(p.color[1] * tint.g / 255.0f),
                unitToByte(p.color[2] * tint.b / 255.0f), unitToByte(p.color[3] * opacity)};
        if (c.a == 0) continue;
        const float quad[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
        for (const float* q : quad) {
            Vec2 local(p.pos.x + q[0] * cs + q[1] * sn, p.pos.y - q[0] * sn + q[1] * cs);
            corners.push_back({apply(toOutput, local), q[2], q[3], c});
        }
    }
    if (corners.empty()) return;
    // Skipped particles push no corners and the others push four each, so the quad count comes
    // from corners and not from particles_.
    painter.quads(texture_.get(), corners.data(), int(corners.size() / 4),
                  {config_.blendSource, config_.blendDestination});
}

}  // namespace engine
