#pragma once
// The one random source: the system's arc4random, or std::mt19937 when seeded
// (raw 32-bit outputs only, so runs replay the same on every standard library).
#include <cstdint>
#include <memory>
#include <random>

namespace engine {

class Random {
public:
    void useSystem() { seeded_ = false; }
    void seed(uint32_t s) { seeded_ = true; mt_.seed(s); }
    uint32_t next();

private:
    bool seeded_ = false;
    std::mt19937 mt_;
};

Random& rng();
inline uint32_t random32() { return rng().next(); }

}  // namespace engine
