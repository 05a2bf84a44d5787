#pragma once
// A particle system read from a property list (see the asset notes in the
// README). It emits maxParticles / particleLifespan a second from the engine's
// random source and moves its particles once a frame.
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

struct ParticleConfig {
    int maxParticles = 0;
    double duration = 0;  // -1: for ever
    int emitterType = 0;  // 0 gravity, 1 radial
    float angle = 0, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    float life = 0, lifeVariance = 0;
    float startSize = 0, startSizeVariance = 0, endSize = 0, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Vec2 sourcePosition, sourcePositionVariance;
    float startColor[4] = {}, startColorVariance[4] = {};
    float endColor[4] = {}, endColorVariance[4] = {};
    int blendSource = 1, blendDestination = 0x0303;  // GL_ONE, GL_ONE_MINUS_SRC_ALPHA
    std::string textureFileName;
    std::string textureImageData;  // base64 of gzip or zlib PNG data
    std::string texturePng;        // what it unpacks to, once a file is read
};

// Parses a property list; false (with the reason) when it is not one, when a
// number is not one, or when a value lies outside its key's bounds, which
// make the file a broken one, not a design:
//   maxParticles 0..10000 (whole), emitterType 0..1 (whole), duration -1..1e5
//   (-1: for ever), particleLifespan and its variance 0..1e4, start sizes and
//   all size variances 0..1e4, finishParticleSize -1..1e4 (-1: the start
//   size), colours and their variances 0..1, blend factors 0..65535 (whole),
//   every other number (angles, speeds, accelerations, radii, spins,
//   positions and their variances) -1e6..1e6; nan and inf are out of every
//   bound, and textureImageData must be base64 of gzip or zlib data of a PNG
//   within the pictures' size bound (unpacking stops past it).
bool parseParticlePlist(const std::string& xml, ParticleConfig& out, std::string& error);

struct Particle {
    Vec2 pos, startPos, dir;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    float color[4] = {}, deltaColor[4] = {};
    float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
};

class ParticleSystem : public Node {
public:
    // A missing or broken file is logged and gives an empty system.
    static RefPtr<ParticleSystem> create(const std::string& plist);
    static RefPtr<ParticleSystem> createWithConfig(const ParticleConfig& config, const std::string& name);
    // More than this is a broken file, not a picture: it is logged and capped.
    static constexpr int kMaxParticles = 10000;
    ParticleSystem();
    ~ParticleSystem() override;

    void update(float dt);
    void stopSystem() { active_ = false; }
    bool isActive() const { return active_; }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }
    Texture* getTexture() const { return texture_.get(); }
    const std::string& getFile() const { return file_; }

    const char* kindName() const override { return "Particles"; }
    std::string describe() const override;
    void draw(Painter& painter, const Affine& toOutput, float alpha) override;

private:
    void setConfig(const ParticleConfig& c);
    void emit();
    ParticleConfig config_;
    std::string file_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    double emitCounter_ = 0, elapsed_ = 0;
    bool active_ = true;
};

}  // namespace engine
