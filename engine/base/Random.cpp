/*
 * Draws from mt_ once seeded, otherwise from arc4random.
 */
#include "engine/base/Random.h"

#include <stdlib.h>

namespace engine {

uint32_t Random::next() { return seeded_ ? uint32_t(mt_()) : arc4random(); }

Random& rng() {
    static Random r;
    return r;
}

}  // namespace engine
