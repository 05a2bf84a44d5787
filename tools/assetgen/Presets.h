/*
 * Holds the table of particle presets and the ordered list of real-valued keys that a particle
 * file carries. parseRow calls findPreset to accept or reject a manifest row, with presetNames for
 * the error text; writeParticles finds the preset again, walks plistRealKeys and looks each key up
 * in the preset's reals. The key list thus fixes what is written and in which order, while a
 * preset supplies only values. Both tables are built on first use and then stay constant for the
 * rest of the run.
 */
#pragma once
// Particle presets the generator knows. A manifest row names one; the file gets
// every key of the property list, those a preset leaves out as 0.
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// The real-valued keys, in the order they are written.
inline const std::vector<std::string>& plistRealKeys() {
    // The lambda fills the list once, so it can be const although a loop makes part of it. Callers
    // get a reference to the one static copy, which lasts until the program ends.
    static const std::vector<std::string> keys = [] {
        // A key added here appears in the file of every preset, as 0 where the preset does not set
        // it. The blend factors and the texture entries are not in this list, because
        // writeParticles adds them itself with integer and string types.
        std::vector<std::string> k = {"maxParticles",
                                      "duration",
                                      "emitterType",
                                      "angle",
                                      "angleVariance",
                                      "speed",
                                      "speedVariance",
                                      "gravityx",
                                      "gravityy",
                                      "radialAcceleration",
                                      "radialAccelVariance",
                                      "tangentialAcceleration",
                                      "tangentialAccelVariance",
                                      "maxRadius",
                                      "maxRadiusVariance",
                                      "minRadius",
                                      "rotatePerSecond",
                                      "rotatePerSecondVariance",
                                      "particleLifespan",
                                      "particleLifespanVariance",
                                      "startParticleSize",
                                      "startParticleSizeVariance",
                                      "finishParticleSize",
                                      "finishParticleSizeVariance",
                                      "rotationStart",
                                      "rotationStartVariance",
                                      "rotationEnd",
                                      "rotationEndVariance",
                                      "sourcePositionx",
                                      "sourcePositiony",
                                      "sourcePositionVariancex",
                                      "sourcePositionVariancey"};
        // Joins each group with each channel, so "startColor" and "Red" give "startColorRed". The
        // four groups of four add 16 keys after the 32 above, 48 in all, with the channels of a
        // group side by side.
        for (const char* group : {"startColor", "startColorVariance", "finishColor", "finishColorVariance"})
            for (const char* c : {"Red", "Green", "Blue", "Alpha"}) k.push_back(std::string(group) + c);
        return k;
    }();
    return keys;
}

// An aggregate filled by position: name, reals, source factor, destination factor. The two factors
// are both int, so swapping them in an entry still compiles.
struct ParticlePreset {
    // The text a manifest row gives as its preset, matched exactly and with case.
    std::string name;
    // The order of the pairs does not matter to the file. If a key is listed twice, writeParticles
    // keeps the last value. A key that plistRealKeys lacks is never written and raises no error,
    // so the spelling must match that list.
    std::vector<std::pair<std::string, double>> reals;
    // Written to the file as decimal integers: kSrcAlpha, 0x0302, becomes 770 and
    // kOneMinusSrcAlpha, 0x0303, becomes 771.
    int blendSource, blendDestination;  // OpenGL blend factor codes
};

namespace gl {
constexpr int kOne = 1, kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303;
}

inline const std::vector<ParticlePreset>& particlePresets() {
    // Each preset goes from start alpha 1 to finish alpha 0, so particles fade out instead of
    // vanishing at full strength. The endless ones have duration -1. Emitter type 1, in "radial",
    // goes with the radius and rotatePerSecond keys; the type 0 presets set speed instead. Colour
    // channels run from 0 to 1, not to 255.
    static const std::vector<ParticlePreset> presets = {
        // A short blast in every direction that falls: 30 particles over 0.5 s.
        {"burst",
         {{"maxParticles", 60},        {"duration", 0.5},
          {"emitterType", 0},          {"angle", 90},
          {"angleVariance", 180},      {"speed", 200},
          {"speedVariance", 60},       {"gravityx", 0},
          {"gravityy", -300},          {"particleLifespan", 1.0},
          {"particleLifespanVariance", 0.3},
          {"startParticleSize", 32},   {"startParticleSizeVariance", 8},
          {"finishParticleSize", 8},   {"rotationStartVariance", 180},
          {"rotationEnd", 360},        {"sourcePositionVariancex", 10},
          {"sourcePositionVariancey", 10},
          {"startColorRed", 1},        {"startColorGreen", 0.9},
          {"startColorBlue", 0.3},     {"startColorAlpha", 1},
          {"startColorVarianceGreen", 0.1},
          {"startColorVarianceBlue", 0.2},
          {"finishColorRed", 1},       {"finishColorGreen", 0.5},
          {"finishColorBlue", 0.1},    {"finishColorAlpha", 0}},
         gl::kSrcAlpha,
         gl::kOne},
        // Twinkling stars drifting up for ever; the finish size -1 keeps the start size.
        {"stars",
         {{"maxParticles", 40},        {"duration", -1},
          {"emitterType", 0},          {"angle", 90},
          {"angleVariance", 30},       {"speed", 60},
          {"speedVariance", 20},       {"gravityy", -40},
          {"particleLifespan", 2.0},   {"particleLifespanVariance", 0.5},
          {"startParticleSize", 24},   {"startParticleSizeVariance", 8},
          {"finishParticleSize", -1},  {"rotationEnd", 180},
          {"rotationEndVariance", 90}, {"sourcePositionVariancex", 60},
          {"sourcePositionVariancey", 10},
          {"startColorRed", 1},        {"startColorGreen", 1},
          {"startColorBlue", 0.6},     {"startColorAlpha", 1},
          {"finishColorRed", 1},       {"finishColorGreen", 1},
          {"finishColorBlue", 1},      {"finishColorAlpha", 0}},
         gl::kSrcAlpha,
         gl::kOneMinusSrcAlpha},
        // A jet upwards that falls back, for ever.
        {"fountain",
         {{"maxParticles", 100},       {"duration", -1},
          {"emitterType", 0},          {"angle", 90},
          {"angleVariance", 15},       {"speed", 350},
          {"speedVariance", 50},       {"gravityy", -600},
          {"particleLifespan", 1.2},   {"particleLifespanVariance", 0.2},
          {"startParticleSize", 20},   {"startParticleSizeVariance", 4},
          {"finishParticleSize", 6},   {"sourcePositionVariancex", 8},
          {"startColorRed", 0.4},      {"startColorGreen", 0.7},
          {"startColorBlue", 1},       {"startColorAlpha", 1},
          {"finishColorRed", 0.8},     {"finishColorGreen", 0.9},
          {"finishColorBlue", 1},      {"finishColorAlpha", 0}},
         gl::kSrcAlpha,
         gl::kOne},
        // Slow floating upwards with a sideways sway: notes, bubbles.
        {"rise",
         {{"maxParticles", 12},        {"duration", -1},
          {"emitterType", 0},          {"angle", 90},
          {"angleVariance", 20},       {"speed", 50},
          {"speedVariance", 15},       {"gravityy", 10},
          {"tangentialAcceleration", 0},
          {"tangentialAccelVariance", 30},
          {"particleLifespan", 3.0},   {"particleLifespanVariance", 0.5},
          {"startParticleSize", 40},   {"startParticleSizeVariance", 8},
          {"finishParticleSize", 30},  {"rotationStartVariance", 20},
          {"sourcePositionVariancex", 40},
          {"startColorRed", 1},        {"startColorGreen", 1},
          {"startColorBlue", 1},       {"startColorAlpha", 1},
          {"finishColorRed", 1},       {"finishColorGreen", 1},
          {"finishColorBlue", 1},      {"finishColorAlpha", 0}},
         gl::kSrcAlpha,
         gl::kOneMinusSrcAlpha},
        // Particles circling out from the centre, for ever.
        {"radial",
         {{"maxParticles", 40},        {"duration", -1},
          {"emitterType", 1},          {"angle", 0},
          {"angleVariance", 360},      {"maxRadius", 120},
          {"maxRadiusVariance", 20},   {"minRadius", 0},
          {"rotatePerSecond", 90},     {"rotatePerSecondVariance", 30},
          {"particleLifespan", 2.0},   {"particleLifespanVariance", 0.5},
          {"startParticleSize", 28},   {"startParticleSizeVariance", 6},
          {"finishParticleSize", 4},   {"startColorRed", 1},
          {"startColorGreen", 0.5},    {"startColorBlue", 0.8},
          {"startColorAlpha", 1},      {"finishColorRed", 0.6},
          {"finishColorGreen", 0.2},   {"finishColorBlue", 1},
          {"finishColorAlpha", 0}},
         gl::kSrcAlpha,
         gl::kOne},
        // A quick twinkle around a point: 20 particles over 0.25 s, drawn inwards.
        {"sparkle",
         {{"maxParticles", 40},        {"duration", 0.25},
          {"emitterType", 0},          {"angle", 90},
          {"angleVariance", 180},      {"speed", 120},
          {"speedVariance", 40},       {"radialAcceleration", -150},
          {"particleLifespan", 0.6},   {"particleLifespanVariance", 0.2},
          {"startParticleSize", 24},   {"startParticleSizeVariance", 8},
          {"finishParticleSize", 0},   {"rotationEnd", 270},
          {"startColorRed", 1},        {"startColorGreen", 1},
          {"startColorBlue", 0.8},     {"startColorAlpha", 1},
          {"finishColorRed", 1},       {"finishColorGreen", 1},
          {"finishColorBlue", 1},      {"finishColorAlpha", 0}},
         gl::kSrcAlpha,
         gl::kOne},
    };
    return presets;
}

inline const ParticlePreset* findPreset(const std::string& name) {
    // The pointer leads into the static table, so it stays valid and must not be freed. Names
    // should be unique, since the first match hides any later one.
    for (const ParticlePreset& p : particlePresets())
        if (p.name == name) return &p;
    // Null is the normal answer for an unknown name; callers test it before use.
    return nullptr;
}

inline std::string presetNames() {
    std::string s;
    // The separator is chosen while s still lacks the new name, so the first gets none: "burst",
    // then "burst, stars", and so on in table order. A preset added to the table shows up in the
    // manifest error without further change.
    for (const ParticlePreset& p : particlePresets()) s += (s.empty() ? "" : ", ") + p.name;
    return s;
}

}  // namespace assetgen
